// Getting a graph out of the common graph window: the context menu and its
// shortcuts, PNG at the window's size and at print quality, PDF and SVG as
// lines and text, printing.
// Files go to a temporary folder; the dialogs are stood in for by the seam.
#include "canvas_fixture.h"
#include "failing_write.h"
#include "gallery.h"
#include "graphs/graph_toolkit.h"
#include "graphs/graph_window.h"
#include "graphs/svg_texts.h"
#include "pdf_reader.h"
#include "shell/modal_seam.h"
#include "shell/save_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace {

// A graph laid out from its image, as every graph window does: margins from
// the text size, two axes, a curve and a caption.
class ExportSample : public GraphWindow {
public:
    // The colon and the slash are there on purpose: they cannot stand in a file name on common
    // systems, and the save tests expect an underscore for each.
    ExportSample() { setWindowTitle(QStringLiteral("Скоростная характеристика: опыт/1")); }
    // Counts calls of DrawGr. Open waits for the first one, and the print quality test uses the
    // count to tell a new drawing from a scaled one.
    int draws = 0;
    // Text height in pixels on the canvas drawn last, be it the window's or a print sheet; copy it
    // before exporting if the screen's value is needed.
    int lastTextHeight = 0;

protected:
    // Takes all its measures from the sheet and the text height of the current canvas, so the same
    // code lays out the window, a 300 dpi page and a vector picture.
    void DrawGr(bool /*bShowPoint1*/) override
    {
        BeginDrawGr();
        ++draws;
        Canvas& canvas = imgGr->canvas();
        const int w = SheetSize(canvas).width();
        const int h = SheetSize(canvas).height();
        const int text = TextHeight(canvas);
        lastTextHeight = text;
        const int left = 6 * text;
        const int bottom = h - 3 * text;
        AxisStepParams y{.a = bottom, .b = 2 * text, .computeScale = true, .computeOrigin = true,
                         .vertical = true, .labelFirst = true, .colour = 0x000080,
                         .side = kLabelsLeft, .d = left, .max = 420, .min = 0};
        AxisStep(canvas, y);
        AxisStepParams x{.a = left, .b = w - 3 * text, .computeScale = true,
                         .computeOrigin = true, .labelFirst = true, .colour = 0x000000,
                         .side = kLabelsBelow, .d = bottom, .max = 2400, .min = 800};
        AxisStep(canvas, x);
        std::vector<double> n;
        std::vector<double> m;
        std::vector<double> power;
        // 41 points from 800 to 2400 in steps of 40, the range of the x axis.
        for (int k = 0; k <= 40; ++k) {
            n.push_back(800 + 40.0 * k);
            m.push_back(380 - 0.00012 * std::pow(n.back() - 1500, 2));
            // At 2400 the first curve gives 380 - 0.00012 * 900² = 282.8, and this one 282.8 *
            // 2400 / 9550, about 71. Both fit the one y axis, 0 to 420.
            power.push_back(m.back() * n.back() / 9550);
        }
        // Comes after the axes, so that they are already in the picture the curves are drawn over.
        ImageToPixmap(canvas, state().Pixmap);
        // The point returned is on the curve; the guide line and the Mmax label below are placed
        // by it.
        const QPoint top = DrawPolyline(canvas, state().Pixmap, n, m, left, bottom, y.b, x.scale,
                                        y.scale, x.origin, y.origin, 0x800000, Qt::SolidLine, 18);
        DrawPolyline(canvas, state().Pixmap, n, power, left, bottom, y.b, x.scale, y.scale,
                     x.origin, y.origin, 0x008000, Qt::DotLine, 0);
        // Just with anti-aliasing do the curves have to be brought back from the pixmap. The guide
        // line and the texts follow this step, so they go straight onto the canvas.
        if (state().bAntiAliasing)
            PixmapToImage(canvas);
        SetPen(canvas, 0xC0C0C0, Qt::DotLine, 1);
        DrawLine(canvas, {left, top.y()}, {w - 3 * text, top.y()});
        DrawLabelPoint(canvas, top.x(), top.y(), 2, 4, QStringLiteral("Mmax"), 0x000000, 0x800000);
        TextOutAt(canvas, w / 2, text, 9, 2, QStringLiteral("Me, Н·м; Ne, кВт"), 0x000000);
    }
};

// Counts pixels that are not pure white, so pale anti-aliased edges count too. The mask drops the
// unused top byte of RGB32.
int InkPixels(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            ink += (RawPixel(rgb, x, y) & 0xFFFFFF) != 0xFFFFFF;
    return ink;
}

// A file that cannot be opened reads as empty, the same as an empty file, so callers that need
// content must check for it.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a PDF says of itself: pages counted in its page tree, and the first
// media box in points.
struct PdfFacts {
    bool valid = false;
    int pages = 0;
    // Stays at the invalid size of -1 by -1 when no box is found, which NearA4 rejects.
    QSizeF mediaBox;
};

PdfFacts ReadPdf(const QString& path)
{
    const QByteArray pdf = ReadAll(path);
    PdfFacts facts;
    // Checks both ends, so a file cut short while being written is not valid.
    facts.valid = pdf.startsWith("%PDF-1.") && pdf.trimmed().endsWith("%%EOF");
    // Latin-1 turns each byte into one character, so binary streams inside the file cannot upset
    // the search.
    const QString text = QString::fromLatin1(pdf);
    // The character after Page must not be an s, or the page tree node, /Type /Pages, would be
    // counted as a page.
    facts.pages = static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
    const QRegularExpressionMatch box =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]").match(text);
    if (box.hasMatch())
        facts.mediaBox = QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble());
    return facts;
}

// 297 by 210 mm at 72 points an inch is 841.9 by 595.3.
constexpr QSizeF kA4Landscape(842, 595); // points, rounded

// Compares side with side, so a portrait page of 595 by 842 is not near the landscape size. The
// tolerance covers writers that round to whole points.
bool NearA4(QSizeF box, QSizeF a4)
{
    return std::abs(box.width() - a4.width()) < 1.5 && std::abs(box.height() - a4.height()) < 1.5;
}

class GraphExportTest : public ::testing::Test {
protected:
    // Lines and texts, no picture: the caption and the axis numbers are
    // text a reader finds, and the drawing stands in the middle of the page.
    static void ExpectVectorPage(const QString& path)
    {
        EXPECT_FALSE(ReadAll(path).contains("/Subtype /Image")) << "no raster picture";
        const QString text = pdf_reader::Text(path);
        EXPECT_TRUE(text.contains("Me, Н·м; Ne, кВт")) << text.toStdString();
        EXPECT_TRUE(text.contains("2000")) << text.toStdString();
        const QImage page = pdf_reader::Page(path, 50);
        // Fatal for this helper alone: it returns to the test, which goes on.
        ASSERT_FALSE(page.isNull());
        const QPointF off = pdf_reader::OffCentre(page);
        EXPECT_LT(std::abs(off.x()), 0.01) << off.x();
        EXPECT_LT(std::abs(off.y()), 0.01) << off.y();
    }

    // The window is a member and so is built before this runs. It is shown later, by Open, and is
    // thus first drawn with the state set here.
    void SetUp() override
    {
        state() = SharedState{};
        state().bDevMode = true; // a normal 903 × 640 window
        Seam::clearMessages();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is saved to a
        // folder that does not exist.
        ASSERT_TRUE(folder.isValid());
    }

    // The handlers capture the fixture and locals of the test by reference. They outlive both
    // unless taken out here.
    void TearDown() override
    {
        Seam::setSaveFileHandler({});
        Seam::setPrintHandler({});
        Seam::setPrintPreviewHandler({});
        Seam::clearMessages();
        state() = SharedState{};
    }

    // Most tests begin with this, since before the first DrawGr the window has no picture to
    // export.
    void Open()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.draws > 0; }, 3000));
        // Lets events still queued after the first drawing run, so the draw count and the picture
        // have settled before a test reads them.
        QTest::qWait(20);
    }

    // The user types this name and picks this filter in the save dialog.
    void AnswerSave(const QString& name, int filter)
    {
        // The name and the filter are copied because the handler runs after this function has
        // returned.
        Seam::setSaveFileHandler([this, name, filter](const Seam::SaveFileRequest& request) {
            asked = request;
            ++saveDialogs;
            // An empty path stands for a cancelled dialog. The filter is an index from 0 in the
            // order offered: PNG, PNG at 300 dpi, PDF, SVG.
            return Seam::SaveFileAnswer{name.isEmpty() ? QString() : folder.filePath(name), filter};
        });
    }

    QStringList Messages() const
    {
        QStringList texts;
        for (const Seam::Message& m : Seam::messages())
            texts << m.text;
        return texts;
    }

    // Removes itself with its contents when destroyed. Declared before the window, it outlives it.
    QTemporaryDir folder;
    ExportSample window;
    // The latest request alone; saveDialogs tells how many there were.
    Seam::SaveFileRequest asked;
    int saveDialogs = 0;
};

TEST_F(GraphExportTest, ContextMenuOffersCopySaveAndPrintWithTheirShortcuts)
{
    Open();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(40, 40),
                            window.imgGr->mapToGlobal(QPoint(40, 40)));
    // sendEvent returns when the handler does, so the menu has to open without blocking; its
    // appearance is then waited for.
    QApplication::sendEvent(window.imgGr, &click);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pmGraph->isVisible(); }, 2000));

    QStringList texts;
    QStringList keys;
    for (const QAction* action : window.pmGraph->actions()) {
        texts << action->text();
        keys << action->shortcut().toString();
    }
    EXPECT_EQ(texts, QStringList({"Копировать", "Сохранить как…", "Печать…", "Предварительный просмотр…"}));
    EXPECT_EQ(keys, QStringList({"Ctrl+C", "Ctrl+S", "Ctrl+P", ""}));

    // The window with its menu open, as the user sees it.
    QImage seen = window.grab().toImage();
    QPainter painter(&seen);
    // The menu is a window of its own and is missing from the grab of the graph window. It is
    // painted in at its screen position, converted to the window's coordinates.
    painter.drawPixmap(window.mapFromGlobal(window.pmGraph->pos()), window.pmGraph->grab());
    painter.end();
    SaveToGallery("graph_context_menu", seen);
    // Hidden first, so that the visibility tested below comes from the second click.
    window.pmGraph->hide();

    // The scroll box around the image offers the same menu.
    QWidget* viewport = window.scrlbxGr->viewport();
    const QPoint beside(viewport->width() - 2, viewport->height() - 2);
    QContextMenuEvent besideClick(QContextMenuEvent::Mouse, beside, viewport->mapToGlobal(beside));
    QApplication::sendEvent(viewport, &besideClick);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pmGraph->isVisible(); }, 2000));
    window.pmGraph->hide();
}

TEST_F(GraphExportTest, HintTellsOfTheMenuBesideTheDoubleClick)
{
    const QString hint = window.imgGr->toolTip();
    EXPECT_TRUE(hint.startsWith("Двойной клик левой кнопки мыши -\nперерисовка графика на все окно\n"));
    EXPECT_TRUE(hint.contains("Правая кнопка мыши")) << hint.toStdString();
    EXPECT_EQ(window.scrlbxGr->toolTip(), hint);
}

TEST_F(GraphExportTest, ShortcutsCopySaveAndPrint)
{
    Open();
    // Shortcuts go to the active window, so the keys below would be lost without this.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Emptied so that the picture found afterwards can come from this copy alone.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    // QImage equality also requires the same pixel format, and the clipboard may hand back
    // another.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              window.imgGr->canvas().image);

    AnswerSave({}, 0);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveDialogs, 1);

    int printDialogs = 0;
    // The comma counts the call and then yields false, the answer of a cancelled dialog.
    Seam::setPrintHandler([&](QPrinter&) { return ++printDialogs, false; });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_TRUE(Messages().isEmpty()) << "cancelled dialogs tell nothing";
}

TEST_F(GraphExportTest, SaveDialogProposesTheTitleAsAFileName)
{
    Open();
    AnswerSave({}, 0);
    window.miSaveAsClick();
    ASSERT_EQ(saveDialogs, 1);
    EXPECT_EQ(asked.caption, "Сохранить график");
    // Shows both replacements in the title: ": опыт/1" has become "_ опыт_1".
    EXPECT_TRUE(asked.proposedPath.endsWith("/Скоростная характеристика_ опыт_1.png"))
        << asked.proposedPath.toStdString();
    // Fatal, as the entries are taken by index below.
    ASSERT_EQ(asked.filters.size(), 4);
    EXPECT_TRUE(asked.filters[0].endsWith("(*.png)"));
    EXPECT_TRUE(asked.filters[1].contains("300 dpi"));
    EXPECT_TRUE(asked.filters[2].endsWith("(*.pdf)"));
    EXPECT_EQ(asked.filters[3], "Рисунок SVG (*.svg)");
    EXPECT_TRUE(folder.isValid() && QDir(folder.path()).isEmpty()) << "cancelled: nothing written";

    // The next proposal is in the folder last saved to.
    AnswerSave("first.png", 0);
    // A save that succeeds makes its folder the starting point of the next dialog; the cancelled
    // one after it merely records the proposal.
    window.miSaveAsClick();
    AnswerSave({}, 0);
    window.miSaveAsClick();
    EXPECT_TRUE(asked.proposedPath.startsWith(folder.path() + "/")) << asked.proposedPath.toStdString();
}

// With a variant file open, the graph's file is proposed in the variant's
// folder and named after it, for saving and for printing to a file alike.
TEST_F(GraphExportTest, WithAVariantTheFileIsProposedBesideIt)
{
    Open();
    // A folder other than the fixture's, so a proposal in it can come from the variant alone.
    QTemporaryDir work;
    // The file is not created: its path is enough. The name without .tav becomes the prefix of the
    // title, with a full stop between them.
    SetExportVariant(work.filePath("Иванов, вариант 3.tav"));
    AnswerSave({}, 0);
    window.miSaveAsClick();
    EXPECT_EQ(asked.proposedPath, work.filePath("Иванов, вариант 3. Скоростная характеристика_ опыт_1.png"));
    QString printedTo, document;
    // Returning false cancels the print, but the printer already carries the names proposed, which
    // is all that is wanted here.
    Seam::setPrintHandler([&](QPrinter& printer) {
        printedTo = printer.outputFileName();
        document = printer.docName();
        return false;
    });
    window.miPrintClick();
    EXPECT_EQ(document, "Иванов, вариант 3. Скоростная характеристика_ опыт_1");
    // Without a printer Qt prints to a PDF file: it is proposed there too.
    QPrinter plain;
    // Depends on the machine: with a real default printer the format is native and no output file
    // is checked.
    if (plain.outputFormat() == QPrinter::PdfFormat) {
        EXPECT_EQ(printedTo, work.filePath("Иванов, вариант 3. Скоростная характеристика_ опыт_1.pdf"));
    }
    // An empty path ends the variant, and the proposal goes back to the title alone.
    SetExportVariant({});
    window.miSaveAsClick();
    EXPECT_TRUE(asked.proposedPath.endsWith("/Скоростная характеристика_ опыт_1.png")) << asked.proposedPath.toStdString();
}

TEST_F(GraphExportTest, PngAtTheWindowSizeIsThePictureShown)
{
    Open();
    AnswerSave("graph", 0);
    window.miSaveAsClick();
    const QImage saved(folder.filePath("graph.png"));
    ASSERT_FALSE(saved.isNull()) << "the extension of the filter is added";
    // Four pixels less each way than the 903 by 640 window.
    EXPECT_EQ(saved.size(), QSize(899, 636));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.imgGr->canvas().image);
    // Two blank pictures would also compare equal, so a fair amount of ink is asked for.
    EXPECT_GT(InkPixels(saved), 1000);
}

// The page follows the picture: wider than tall gives landscape.
struct PrintCase {
    QSize window;
    QSize png;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PrintCase. Without
// it a failing case is shown as raw bytes.
void PrintTo(const PrintCase& c, std::ostream* os)
{
    *os << "window " << c.window.width() << "x" << c.window.height();
}

class GraphPrintQualityTest : public GraphExportTest,
                              public ::testing::WithParamInterface<PrintCase> {};

TEST_P(GraphPrintQualityTest, PngIsAnA4PageAt300DpiDrawnAnew)
{
    state().bAntiAliasing = true;
    Open();
    window.resize(GetParam().window);
    // Redraws the graph to fill the resized window. The values below are read after it, so that
    // they belong to the new shape.
    window.imgGrDblClick();
    const QImage shown = window.imgGr->canvas().image;
    const QSize shownWidget = window.imgGr->size();
    // Copied now, because the export calls DrawGr again and overwrites the member.
    const int screenText = window.lastTextHeight;
    const int drawsBefore = window.draws;

    AnswerSave("print.png", 1);
    window.miSaveAsClick();
    const QImage saved(folder.filePath("print.png"));
    ASSERT_FALSE(saved.isNull());
    // A4 at 300 dpi: 297 / 25.4 * 300 is about 3508 and 210 / 25.4 * 300 about 2480.
    EXPECT_EQ(saved.size(), GetParam().png);
    // PNG keeps whole dots per metre: 11811 * 0.0254 is 299.9994, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(saved.dotsPerMeterX() * 0.0254, 300, 0.5);
    EXPECT_GT(InkPixels(saved), 10000);
    EXPECT_EQ(window.draws, drawsBefore + 1) << "drawn anew by DrawGr, not scaled";
    // Point-sized text keeps its size on paper: about 300/96 of the screen's.
    EXPECT_NEAR(window.lastTextHeight, screenText * 300.0 / 96, screenText * 0.5);

    const QPointF off = pdf_reader::OffCentre(saved);
    EXPECT_LT(std::abs(off.x()), 0.01) << "the graph is centred on the page";
    EXPECT_LT(std::abs(off.y()), 0.01);
    const QRect ink = pdf_reader::InkBounds(saved);
    // One direction is enough: a picture of another shape than the page reaches the margins along
    // one side before the other.
    EXPECT_TRUE(ink.width() > saved.width() * 3 / 4 || ink.height() > saved.height() * 3 / 4)
        << "it fills the page within its margins";

    EXPECT_EQ(window.imgGr->canvas().image, shown) << "the window keeps its picture";
    EXPECT_EQ(window.imgGr->size(), shownWidget);
    // Both cases would write the same gallery name, so the landscape one alone is kept.
    if (GetParam().png.width() > GetParam().png.height())
        SaveToGallery("graph_print_quality", saved);
}

INSTANTIATE_TEST_SUITE_P(Orientations, GraphPrintQualityTest,
                         ::testing::Values(PrintCase{{903, 640}, {3508, 2480}},
                                           PrintCase{{600, 800}, {2480, 3508}}));

TEST_F(GraphExportTest, PdfIsOneA4PageInTheGraphsOrientation)
{
    Open();
    AnswerSave("graph.pdf", 0); // the extension typed wins over the filter
    window.miSaveAsClick();
    const PdfFacts pdf = ReadPdf(folder.filePath("graph.pdf"));
    EXPECT_TRUE(pdf.valid);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(NearA4(pdf.mediaBox, kA4Landscape)) << pdf.mediaBox.width() << " x " << pdf.mediaBox.height();
    ExpectVectorPage(folder.filePath("graph.pdf"));

    // No extension is typed this time, so filter 2 has to supply .pdf.
    AnswerSave("by_filter", 2);
    window.miSaveAsClick();
    EXPECT_TRUE(ReadPdf(folder.filePath("by_filter.pdf")).valid);
    EXPECT_TRUE(Messages().isEmpty());
}

// A picture a word processor takes as lines and text: valid SVG whose texts
// are text elements, at the size of the graph laid out for an A4 page with a
// white margin; each text names stand-in fonts after Tahoma and keeps the
// width it has in Tahoma.
TEST_F(GraphExportTest, SvgIsAVectorPictureOfTheGraph)
{
    Open();
    AnswerSave("picture", 3);
    window.miSaveAsClick();
    const QByteArray svg = ReadAll(folder.filePath("picture.svg"));
    ASSERT_FALSE(svg.isEmpty()) << "the extension of the filter is added";
    QXmlStreamReader xml(svg);
    QStringList texts;
    int images = 0, paths = 0;
    QSizeF size;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"svg")
            size = QSizeF(xml.attributes().value("width").toString().remove("mm").toDouble(),
                          xml.attributes().value("height").toString().remove("mm").toDouble());
        else if (xml.name() == u"text") {
            // Taken before the text is read, since readElementText moves the reader on to the
            // closing tag.
            const QXmlStreamAttributes a = xml.attributes();
            EXPECT_TRUE(a.value("font-family").startsWith(u"Tahoma, Arial")) << a.value("font-family").toString().toStdString();
            EXPECT_EQ(a.value("lengthAdjust"), u"spacingAndGlyphs");
            const double length = a.value("textLength").toDouble();
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (texts.back() == "2000") {
                QFont tahoma("Tahoma");
                tahoma.setPixelSize(1000);
                // Measured at 1000 pixels and scaled down to the font size of the element, so that
                // rounding to whole pixels at small sizes hardly counts.
                const double expected = QFontMetricsF(tahoma).horizontalAdvance("2000") / 1000 * a.value("font-size").toDouble();
                EXPECT_NEAR(length, expected, expected * 0.02) << "the width in Tahoma";
            }
        }
        else if (xml.name() == u"image")
            ++images;
        else if (xml.name() == u"path" || xml.name() == u"polyline")
            ++paths;
    }
    // The loop also ends at the first malformed spot, so this tells a complete document from a
    // broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // A text element a word, or a run of one script.
    EXPECT_TRUE(texts.join("").remove(' ').contains("Me,Н·м;Ne,кВт")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("2000")) << texts.join("|").toStdString();
    EXPECT_EQ(images, 0);
    EXPECT_GT(paths, 10);
    // Millimetres of the A4 page's area within its margins, or nearly, and the
    // picture's own margin round it.
    const double margins = 2 * GraphWindow::kSvgMarginMm;
    // The upper limits are A4 less 19.5 mm each way, 297 - 19.5 = 277.5 and 210 - 19.5 = 190.5.
    // The lower ones catch a picture laid out far too small.
    EXPECT_TRUE(size.width() > 250 + margins && size.width() <= 277.5 + margins && size.height() > 100 + margins &&
                size.height() <= 190.5 + margins)
        << size.width() << " x " << size.height() << " mm";

    AnswerSave("typed.svg", 0); // the extension typed wins over the filter
    window.miSaveAsClick();
    EXPECT_TRUE(ReadAll(folder.filePath("typed.svg")).contains("<svg"));
    EXPECT_TRUE(Messages().isEmpty());
}

// A graph painted into a given rectangle of any painter, as a page that holds
// several graphs would ask: it stays in its rectangle, centred there, and
// keeps its layout whatever the device's resolution.
TEST_F(GraphExportTest, PaintsIntoTheRectangleItIsGiven)
{
    Open();
    const QImage shown = window.imgGr->canvas().image;
    for (const int dpi : {150, 300}) {
        // A landscape A4 page at 150 dpi, doubled to 3508 by 2480 for 300 dpi: the same paper at
        // two resolutions.
        QImage page(QSize(1754, 1240) * dpi / 150, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(qRound(dpi / 0.0254));
        page.setDotsPerMeterY(qRound(dpi / 0.0254));
        // The right half of the page, so a graph that ignored its rectangle would leave ink on the
        // left.
        const QRectF right(page.width() / 2.0, 0, page.width() / 2.0, page.height());
        QPainter painter(&page);
        ASSERT_TRUE(window.PaintGraph(painter, right));
        painter.end();
        const QRect ink = pdf_reader::InkBounds(page);
        EXPECT_TRUE(right.contains(QRectF(ink))) << dpi;
        EXPECT_NEAR(QRectF(ink).center().x(), right.center().x(), right.width() * 0.02) << dpi;
        EXPECT_GT(ink.width(), right.width() * 0.7) << dpi;
        // The text keeps its size on paper: about 8 pt at either resolution.
        EXPECT_NEAR(window.lastTextHeight, 300.0 / 72 * 8 * 1.2, 12) << "measured at 300 dpi";
    }
    EXPECT_EQ(window.imgGr->canvas().image, shown) << "the window keeps its picture";
    QPainter idle;
    // Refused through the return value, without drawing.
    EXPECT_FALSE(window.PaintGraph(idle, QRectF(0, 0, 5, 5))) << "a painter not begun";
}

TEST_F(GraphExportTest, AFileThatCannotBeWrittenIsToldAndNothingElseHappens)
{
    Open();
    // The folder "missing" is not created, so each save fails on its path. Filter 1 stays the same
    // throughout and the typed extension picks the kind of file.
    for (const QString& name : {QString("missing/graph.png"), QString("missing/graph.pdf"), QString("missing/graph.svg")}) {
        // Each round starts with no messages, so the count of one below belongs to this attempt.
        Seam::clearMessages();
        AnswerSave(name, 1);
        window.miSaveAsClick();
        ASSERT_EQ(Messages().size(), 1u) << name.toStdString();
        EXPECT_EQ(Seam::messages()[0].kind, Seam::MessageKind::Error);
        EXPECT_EQ(Messages()[0], "График не сохранен в «" + folder.filePath(name) + "»: нет такой папки «" +
                                     folder.filePath("missing") + "».");
    }
    // An export that fails must still leave the widget at its screen size, not at that of a print
    // sheet.
    EXPECT_EQ(window.imgGr->size(), QSize(899, 636));
}

// Whatever step of writing fails, for every kind of file a graph is saved
// as (a print to a file too): the old file stays byte for byte, the user is
// told why, no temporary file is left.
TEST_F(GraphExportTest, AWriteFailingAtAnyStepKeepsTheOldFile)
{
    Open();
    struct Kind {
        QString name;
        int filter; // -1: printed to a file
    } kinds[] = {{"shown.png", 0}, {"page.png", 1}, {"page.pdf", 2}, {"picture.svg", 3}, {"printed.pdf", -1}};
    for (const FailingWrite& failing : kFailingWrites)
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name.toStdString() + " " + failing.step);
            const QString path = folder.filePath(kind.name);
            // The length is given so that the zero byte in the middle is kept: 3 + 1 + 5 = 9. A
            // plain literal would end at it.
            const QByteArray old("old\0bytes", 9);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
            // The old content is on disk before the failure is switched on, which would otherwise
            // hit this write as well.
            file.close();
            Seam::clearMessages();
            {
                // The failure lasts as long as this object. The block closes before the file is
                // read back and the folder listed.
                const FailingStep step(failing);
                if (kind.filter >= 0) {
                    AnswerSave(kind.name, kind.filter);
                    window.miSaveAsClick();
                } else {
                    Seam::setPrintHandler([&](QPrinter& printer) {
                        printer.setOutputFormat(QPrinter::PdfFormat);
                        printer.setOutputFileName(path);
                        // true accepts the dialog, so the printing goes ahead and meets the
                        // failing step.
                        return true;
                    });
                    window.miPrintClick();
                }
            }
            EXPECT_EQ(ReadAll(path), old);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(Messages()[0].startsWith("График не сохранен в «" + path + "»: ")) << Messages()[0].toStdString();
            EXPECT_TRUE(Messages()[0].contains(QString::fromStdString(failing.says))) << Messages()[0].toStdString();
            EXPECT_TRUE(Messages()[0].endsWith(".\nПрежний файл не изменен.")) << Messages()[0].toStdString();
            // Looks for names with a leading dot; these count as hidden on Unix, and without the
            // Hidden flag the list would miss them.
            const QStringList temporary = QDir(folder.path()).entryList({".*"}, QDir::Files | QDir::Hidden);
            EXPECT_TRUE(temporary.isEmpty()) << temporary.join(" ").toStdString();
        }
}

TEST_F(GraphExportTest, PrintsOnePageFittedToAPdfPrinter)
{
    Open();
    const QString path = folder.filePath("printed.pdf");
    // Starts as the orientation not expected, so the check fails if the handler is not called.
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    Seam::setPrintHandler([&](QPrinter& printer) {
        // Read before the handler changes anything, to catch what the window itself proposed.
        offered = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The default page size follows the locale or the printer, so A4 is set for the size
        // check. The orientation is kept.
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    window.miPrintClick();
    EXPECT_EQ(offered, QPageLayout::Landscape);
    const PdfFacts pdf = ReadPdf(path);
    EXPECT_TRUE(pdf.valid);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(NearA4(pdf.mediaBox, kA4Landscape)) << pdf.mediaBox.width() << " x " << pdf.mediaBox.height();
    ExpectVectorPage(path);
    EXPECT_TRUE(Messages().isEmpty());

    // Cancelled: nothing printed.
    Seam::setPrintHandler([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("cancelled.pdf"));
        return false;
    });
    window.miPrintClick();
    EXPECT_FALSE(QFile::exists(folder.filePath("cancelled.pdf")));
}

// The preview shows the page the printer would get: the graph's orientation,
// one page, drawn each time the preview asks.
TEST_F(GraphExportTest, PreviewDrawsThePrintedPage)
{
    Open();
    const QString path = folder.filePath("preview.pdf");
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    int previews = 0;
    Seam::setPrintPreviewHandler([&](QPrinter& printer, const Seam::PaintPages& paint) {
        ++previews;
        offered = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Calls back as a preview would. The pages are drawn in this call, so the PDF is there to
        // be read once trigger returns.
        paint(printer);
    });
    window.miPreview->trigger();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(offered, QPageLayout::Landscape);
    const PdfFacts pdf = ReadPdf(path);
    EXPECT_TRUE(pdf.valid);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(NearA4(pdf.mediaBox, kA4Landscape)) << pdf.mediaBox.width() << " x " << pdf.mediaBox.height();
    EXPECT_TRUE(Messages().isEmpty());
}

// The texts of an SVG picture made portable: every family named with its
// stand-ins, each text as wide as in our font, its characters kept; what is
// no SVG is left as it was.
TEST(PortableSvgTexts, FamiliesWidthsAndCharacters)
{
    // A small sample of the hard cases: a family on a group and one on a text, characters written
    // as entities, a space at the end and an element that has no text.
    const QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 200\">\n"
                           "<g font-family=\"Calibri\" font-size=\"30\">\n"
                           "<text x=\"10\" y=\"50\" xml:space=\"preserve\" font-family=\"Tahoma\" "
                           "font-size=\"33.3333\" font-weight=\"400\" font-style=\"normal\">кр, кН &lt;&amp;&gt; </text>\n"
                           "<polyline points=\"10,60 210,60\"/>\n"
                           "</g></svg>\n";
    const QByteArray portable = WithPortableTexts(svg);
    QXmlStreamReader xml(portable);
    QStringList families;
    QString text;
    double length = 0;
    int polylines = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Looks at any element, so the family on the group is collected along with the one on the
        // text.
        if (xml.attributes().hasAttribute("font-family"))
            families << xml.attributes().value("font-family").toString();
        if (xml.name() == u"text") {
            length = xml.attributes().value("textLength").toDouble();
            EXPECT_EQ(xml.attributes().value("lengthAdjust"), u"spacingAndGlyphs");
            EXPECT_EQ(xml.attributes().value("xml:space"), u"preserve");
            text = xml.readElementText();
        }
        // After a text has been read the reader stands on its closing tag, whose name is still
        // text, so nothing is added for it.
        polylines += xml.name() == u"polyline";
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Document order: the group first, then the text.
    ASSERT_EQ(families.size(), 2);
    EXPECT_TRUE(families[0].startsWith("Calibri, Carlito")) << families[0].toStdString();
    EXPECT_TRUE(families[1].startsWith("Tahoma, Arial")) << families[1].toStdString();
    EXPECT_TRUE(families[1].endsWith("sans-serif"));
    // The entities come back as characters and the space at the end survives.
    EXPECT_EQ(text, "кр, кН <&> ");
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(1000);
    // The text's own size of 33.3333 counts, not the 30 of its group, and the last space is part
    // of the width.
    const double expected = QFontMetricsF(tahoma).horizontalAdvance(text) / 1000 * 33.3333;
    EXPECT_NEAR(length, expected, expected * 0.02);
    EXPECT_EQ(polylines, 1) << "everything else kept";

    // Neither element is closed, so this does not parse as XML and is expected back byte for byte.
    const QByteArray broken = "<svg><text>cut";
    EXPECT_EQ(WithPortableTexts(broken), broken);
}

} // namespace
