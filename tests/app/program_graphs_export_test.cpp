// The program's own graph windows get the common export without work of
// their own: each draws its print page anew, laid out for the page, and
// keeps the picture it shows; its PDF page and SVG picture hold its texts as
// text.
#include "automobile/auto_support.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_model.h"
#include "dynamics/dynamics_window_support.h"
#include "gallery.h"
#include "pdf_reader.h"
#include "automobile/dynamic_graph.h"
#include "automobile/economy_graph.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tz_graph.h"
#include "speed/speed_graph.h"
#include "tractor/traction_graph.h"
#include "speed/speed_model.h"
#include "speed/speed_support.h"
#include "speed/speed_table.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor/tractor_support.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The smallest rectangle holding every non-white pixel of the image.
QRect InkBounds(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRect bounds;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The SVG picture as a viewer outside the program draws it (rsvg-convert,
// which knows neither our Tahoma nor textLength), on white.
QImage ViewedWithoutOurFonts(const QString& svg)
{
    QTemporaryDir folder;
    const QString png = folder.filePath("viewed.png");
    QProcess rsvg;
    rsvg.start(RSVG_CONVERT, {"--background-color", "white", "--zoom", "2", "--output", png, svg});
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0)
        return {};
    return QImage(png);
}

class ProgramGraphsExport : public DynamicsWindowTest {
protected:
    // Opens the graph as the user does and checks its print-quality page,
    // and its PDF page and SVG picture for an axis caption as text.
    void CheckPrintPage(GraphWindow* graph, const QString& galleryName, const QString& caption)
    {
        graph->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !graph->imgGr->canvas().image.isNull(); }, 3000));
        QTest::qWait(20);
        const QImage shown = graph->imgGr->canvas().image;
        const QImage page = graph->PrintQualityImage();
        // The graph's own layout rule sets its proportion; on the page it
        // takes the whole width or the whole height.
        const bool landscape = graph->GraphOrientation() == QPageLayout::Landscape;
        const QSize a4 = landscape ? QSize(3508, 2480) : QSize(2480, 3508);
        EXPECT_TRUE(page.width() == a4.width() || page.height() == a4.height())
            << page.width() << "x" << page.height() << " " << graph->metaObject()->className();
        EXPECT_EQ(graph->imgGr->canvas().image, shown);
        const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
        int ink = 0;
        for (int y = 0; y < rgb.height(); y += 4)
            for (int x = 0; x < rgb.width(); x += 4)
                ink += (rgb.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(ink, 2000);
        // Laid out for the print's larger text, nothing reaches the page edge.
        const QRect inside = page.rect().adjusted(1, 1, -1, -1);
        const QRect drawn = InkBounds(page);
        EXPECT_TRUE(inside.contains(drawn)) << graph->metaObject()->className() << " ink " << drawn.left() << ","
                                          << drawn.top() << " to " << drawn.right() << "," << drawn.bottom() << " of "
                                          << page.width() << "x" << page.height();
        SaveToGallery(galleryName, page);

        QTemporaryDir folder;
        const QString pdf = folder.filePath("graph.pdf");
        ASSERT_TRUE(graph->SaveGraph(pdf, GraphWindow::GraphFile::Pdf));
        EXPECT_TRUE(pdf_reader::Text(pdf).contains(caption)) << caption.toStdString() << " in " << graph->metaObject()->className();
        const QImage pdfPage = pdf_reader::Page(pdf, 100);
        const QPointF off = pdf_reader::OffCentre(pdfPage);
        EXPECT_LT(std::abs(off.x()), 0.01) << graph->metaObject()->className();
        EXPECT_LT(std::abs(off.y()), 0.01) << graph->metaObject()->className();
        SaveToGallery(galleryName + "_pdf", pdfPage);
        // The files themselves beside the pictures, for a look at any zoom.
        const QString kept = GalleryPath(galleryName).chopped(4);
        QFile::remove(kept + ".pdf");
        QFile::copy(pdf, kept + ".pdf");
        const QString svg = folder.filePath("graph.svg");
        ASSERT_TRUE(graph->SaveGraph(svg, GraphWindow::GraphFile::Svg));
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList texts; // a text element a word, or a run of one script
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        QFile::remove(kept + ".svg");
        QFile::copy(svg, kept + ".svg");
        // Drawn by a viewer that has none of our fonts, every text stays whole
        // within the picture: nothing reaches its edge.
        const QImage viewed = ViewedWithoutOurFonts(svg);
        ASSERT_FALSE(viewed.isNull());
        const QRect viewedInk = InkBounds(viewed);
        EXPECT_TRUE(viewed.rect().adjusted(2, 2, -2, -2).contains(viewedInk))
            << graph->metaObject()->className() << " ink " << viewedInk.left() << "," << viewedInk.top() << " to "
            << viewedInk.right() << "," << viewedInk.bottom() << " of " << viewed.width() << "x" << viewed.height();
        SaveToGallery(galleryName + "_svg", viewed);
        EXPECT_TRUE(texts.join("").remove(' ').contains(QString(caption).remove(' ')))
            << caption.toStdString() << " in " << texts.join("|").toStdString();
        EXPECT_EQ(graph->imgGr->canvas().image, shown) << "the window keeps its picture";
        graph->hide();
    }
};

TEST_F(ProgramGraphsExport, SpeedCharacteristic)
{
    state() = speed_test::Diesel(1);
    state().bDevMode = true;
    state().bAntiAliasing = true;
    state().bColorLines = true;
    ASSERT_TRUE(CalcSkor(state()).ok);
    ASSERT_TRUE(sgSkorFill(state()).ok);
    CheckPrintPage(fmGrSkor, "graph_print_quality_speed", "кг/ч");
}

TEST_F(ProgramGraphsExport, EngineDynamics)
{
    state().bDevMode = true;
    useEngine(true);
    computeAll();
    fmGrMotorPV->Item = 5;
    CheckPrintPage(fmGrMotorPV, "graph_print_quality_pv", "P, МПа");
    state().bShowPoint = true; // the labelled points too
    fmGrMotorPV->Item = 6; // the whole cycle: taller than wide
    CheckPrintPage(fmGrMotorPV, "graph_print_quality_pv_whole", "V, дм³");
    fmGrMotorPV->Item = 8; // the developed diagram alone
    CheckPrintPage(fmGrMotorPV, "graph_print_quality_pv_developed", "φ,º");
    CheckPrintPage(fmGrMotorTZ, "graph_print_quality_tz", "Z, МПа");
    CheckPrintPage(fmGrMotorTsum, "graph_print_quality_tsum", "ΣT, МПа");
}

TEST_F(ProgramGraphsExport, TractionSheet)
{
    SharedState& st = state();
    DemoTask(st, true);
    ASSERT_EQ(tractor::CalcNe(st).refusal, "");
    ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
    SpeedCharacteristic(st);
    CalcTag(st);
    st.bColorLines = true;
    st.bShowPoint = true;
    CheckPrintPage(fmGrTag, "graph_print_quality_tag", "Pкр, кН");
}

TEST_F(ProgramGraphsExport, AutomobileCharacteristics)
{
    SharedState& st = state();
    autotest::DemoTask(st);
    autotest::Prepared(st);
    st.ro = 0.725;
    st.bColorLines = true;
    st.bShowPoint = true;
    st.LinEcon = 3;
    st.PsiEcon = {0.8 * st.Psipr, st.Psipr, 1.2 * st.Psipr};
    for (const bool loaded : {false, true}) {
        st.bUniversDin = true;
        st.bGruzDin = loaded;
        DinTable(st);
        CheckPrintPage(fmGrDin, loaded ? "graph_print_quality_din_loaded" : "graph_print_quality_din_empty", "v, км/ч");
    }
    st.bGruzEcon = true;
    EconTable(st);
    CheckPrintPage(fmGrEcon, "graph_print_quality_econ", "л/100км");
}

// Every graph window the program creates lays its graph out in ClientSize():
// drawn for a page twice the window's size, the picture grows with it.
TEST_F(ProgramGraphsExport, EveryGraphWindowIsLaidOutForThePage)
{
    int graphs = 0;
    CreateEveryForm();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* graph = qobject_cast<GraphWindow*>(widget);
        if (!graph)
            continue;
        ++graphs;
        SCOPED_TRACE(graph->metaObject()->className());
        graph->setWindowState(Qt::WindowNoState);
        graph->resize(700, 500);
        graph->imgGrDblClick();
        const QSize shown = graph->imgGr->canvas().image.size();
        const QSize page = graph->RenderGraph(QSize(1400, 1000), 96).size();
        EXPECT_TRUE(page.width() > shown.width() * 3 / 2 || page.height() > shown.height() * 3 / 2)
            << "shown " << shown.width() << "x" << shown.height() << ", page " << page.width() << "x"
            << page.height();
        EXPECT_EQ(graph->imgGr->canvas().image.size(), shown);
    }
    EXPECT_GE(graphs, 4);
}

} // namespace
