// The program's own graph windows get the common export without work of
// their own: each draws its print page anew, laid out for the page, and
// keeps the picture it shows.
#include "dynamics/dynamics_window_support.h"
#include "gallery.h"
#include "graphs/motor_pv_graph.h"
#include "graphs/motor_tsum_graph.h"
#include "graphs/motor_tz_graph.h"
#include "graphs/speed_graph.h"
#include "speed/speed_model.h"
#include "speed/speed_support.h"
#include "speed/speed_table.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

class ProgramGraphsExport : public DynamicsWindowTest {
protected:
    // Opens the graph as the user does and checks its print-quality page.
    void CheckPrintPage(GraphWindow* graph, const QString& galleryName = {})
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
        if (!galleryName.isEmpty())
            SaveToGallery(galleryName, page);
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
    CheckPrintPage(fmGrSkor, "graph_print_quality_speed");
}

TEST_F(ProgramGraphsExport, EngineDynamics)
{
    state().bDevMode = true;
    useEngine(true);
    computeAll();
    fmGrMotorPV->Item = 5;
    CheckPrintPage(fmGrMotorPV, "graph_print_quality_pv");
    fmGrMotorPV->Item = 6; // the whole cycle: taller than wide
    CheckPrintPage(fmGrMotorPV);
    CheckPrintPage(fmGrMotorTZ);
    CheckPrintPage(fmGrMotorTsum);
}

// Every graph window the program creates lays its graph out in ClientSize():
// drawn for a page twice the window's size, the picture grows with it.
TEST_F(ProgramGraphsExport, EveryGraphWindowIsLaidOutForThePage)
{
    int graphs = 0;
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
