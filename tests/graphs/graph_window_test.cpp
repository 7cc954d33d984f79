// The common graph window: a derived window that supplies nothing but its
// DrawGr is drawn on showing and on double clicks, at the window's size.
#include "canvas_fixture.h"
#include "gallery.h"
#include "graphs/graph_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// What DrawGr found after BeginDrawGr, per call.
struct DrawRecord {
    bool showPoint = false;
    QSize image;
    QPen pen;
    QFont font;
    QColor fontColor;
};

class SampleGraph : public GraphWindow {
public:
    std::vector<DrawRecord> draws;

protected:
    void DrawGr(bool bShowPoint1) override
    {
        BeginDrawGr();
        Canvas& canvas = imgGr->canvas();
        draws.push_back({bShowPoint1, canvas.image.size(), canvas.pen, canvas.font, canvas.fontColor});
        DrawLine(canvas, {0, 0}, {canvas.image.width(), canvas.image.height()});
        // Left behind on purpose: the next drawing must start afresh.
        canvas.pen = QPen(QBrush(Qt::red), 5, Qt::DotLine);
        canvas.font = QFont("Liberation Serif", 20);
        canvas.fontColor = Qt::blue;
    }
};

class GraphWindowTest : public ::testing::Test {
protected:
    void SetUp() override { state() = SharedState{}; }
    void TearDown() override { state() = SharedState{}; }

    // Shows the window and waits until it is drawn at its settled size.
    void Open(std::size_t expectedDraws = 1)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return window.draws.size() >= expectedDraws && window.draws.back().image == ClientLess4();
            },
            3000));
        QTest::qWait(20);
    }

    QSize ClientLess4() const { return window.size() - QSize(4, 4); }

    SampleGraph window;
};

TEST_F(GraphWindowTest, ScrollBoxAndImageCarryTheHint)
{
    const QString hint = QStringLiteral("Двойной клик левой кнопки мыши -\nперерисовка графика на все окно\n"
                                        "Правая кнопка мыши - копировать,\nсохранить или напечатать график");
    EXPECT_EQ(window.scrlbxGr->toolTip(), hint);
    EXPECT_EQ(window.imgGr->toolTip(), hint);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

// The offscreen platform maximises a window only after it has shown: the
// picture drawn on showing must follow to the maximised size.
TEST_F(GraphWindowTest, DrawsOnShowingAtTheClientSizeLessFour)
{
    state().bShowPoint = true;
    Open();
    const DrawRecord& draw = window.draws.back();
    EXPECT_TRUE(draw.showPoint);
    EXPECT_EQ(draw.image, ClientLess4());
    EXPECT_EQ(window.imgGr->size(), ClientLess4());
    EXPECT_EQ(window.imgGr->pos(), QPoint(0, 0));
    EXPECT_FALSE(window.scrlbxGr->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.scrlbxGr->verticalScrollBar()->isVisible());
    SaveToGallery("graph_window", &window);
}

TEST_F(GraphWindowTest, EveryDrawingStartsWithABlackTahomaCanvas)
{
    Open();
    window.imgGrDblClick();
    ASSERT_GE(window.draws.size(), 2u);
    for (const DrawRecord& draw : window.draws) {
        EXPECT_EQ(draw.pen.color(), QColor(Qt::black));
        EXPECT_EQ(draw.pen.style(), Qt::SolidLine);
        EXPECT_EQ(draw.pen.width(), 1);
        EXPECT_EQ(draw.font.family(), "Tahoma");
        EXPECT_EQ(draw.font.pointSize(), 8);
        EXPECT_EQ(draw.fontColor, QColor(Qt::black));
    }
    EXPECT_EQ(RawPixel(window.imgGr->canvas().image, 0, 0), 0xFF000000u) << "drawn afresh on white";
    EXPECT_EQ(RawPixel(window.imgGr->canvas().image, 5, 0), kWhite);
}

TEST_F(GraphWindowTest, DeveloperModeOpensNormal903By640Centred)
{
    state().bDevMode = true;
    Open();
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.size(), QSize(903, 640));
    EXPECT_EQ(window.draws[0].image, QSize(899, 636));
    const QPoint centre = window.screen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 2);
}

// A student who restored the window and closed it finds the next graph
// maximised again; developer mode keeps its normal window.
TEST_F(GraphWindowTest, EveryOpeningIsMaximisedOutsideDeveloperMode)
{
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer mode" : "student");
        state().bDevMode = developer;
        for (int opening = 1; opening <= 3; ++opening) {
            window.draws.clear();
            Open();
            EXPECT_EQ(bool(window.windowState() & Qt::WindowMaximized), !developer) << "opening " << opening;
            window.setWindowState(Qt::WindowNoState); // the user restores it
            window.resize(500, 400);
            window.hide();
        }
    }
}

// Restored from the title bar, a maximised window gets a normal size smaller
// than the screen, centred, also when it was maximised the time before.
TEST_F(GraphWindowTest, RestoredItIsSmallerThanTheScreen)
{
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        window.draws.clear();
        Open();
        ASSERT_TRUE(window.windowState() & Qt::WindowMaximized);
        const QRect screen = window.screen()->availableGeometry();
        window.setWindowState(Qt::WindowNoState);
        QTest::qWait(20);
        EXPECT_LT(window.width(), screen.width());
        EXPECT_LT(window.height(), screen.height());
        EXPECT_EQ(window.size(), QSize(903, 640).boundedTo(screen.size() * 0.85));
        EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 2);
        window.setWindowState(Qt::WindowMaximized); // closed maximised
        QTest::qWait(20);
        window.hide();
    }
}

TEST_F(GraphWindowTest, DoubleClickOnTheImageRedrawsAtThePresentSize)
{
    state().bDevMode = true;
    Open();
    window.resize(600, 450);
    QTest::qWait(20);
    EXPECT_EQ(window.draws.size(), 1u) << "a normal window keeps its picture when resized";
    QTest::mouseDClick(window.imgGr, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(window.draws.size(), 2u);
    EXPECT_EQ(window.draws[1].image, QSize(596, 446));

    QTest::mouseDClick(window.imgGr, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(window.imgGr, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(window.draws.size(), 2u) << "a right double click or a single click on the image";
}

TEST_F(GraphWindowTest, ClickOnTheScrollBoxAroundTheImageRedraws)
{
    state().bDevMode = true;
    Open();
    QWidget* viewport = window.scrlbxGr->viewport();
    const QPoint beside(viewport->width() - 1, viewport->height() - 1);
    ASSERT_FALSE(window.imgGr->geometry().contains(beside));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, beside);
    EXPECT_EQ(window.draws.size(), 2u);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, beside);
    EXPECT_GE(window.draws.size(), 3u);
}

TEST_F(GraphWindowTest, DrawsAgainEachTimeItIsShown)
{
    state().bDevMode = true;
    Open();
    window.hide();
    Open(2);
    EXPECT_EQ(window.draws.size(), 2u);
}

} // namespace
