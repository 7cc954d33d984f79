/*
 * Draws the engine's three graph windows at one fixed size and judges them mostly by counting
 * pixels of exact colours. Each test first calls engine(), which fills the shared state and
 * computes it, then sets a window's Item and calls draw(), which renders into that window's own
 * canvas. Both the state and the canvas outlive a single drawing, so a picture needed after the
 * next draw() of the same window has to be copied. The last test saves the layouts as pictures to
 * be looked at.
 */
#include "dynamics_window_support.h"
#include "gallery.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tz_graph.h"

#include <QImage>

namespace {

class DynamicsGraphs : public DynamicsWindowTest {
protected:
    // The graph window (its instance) at a fixed window size, drawn directly.
    template <class Graph>
    const QImage& draw(const FormInstance<Graph>& graph, bool points = true)
    {
        // The window leaves a maximised or full-screen state before the resize, since in such a
        // state the size asked for would not be the size drawn.
        graph->setWindowState(Qt::WindowNoState);
        graph->resize(1200, 850);
        graph->DrawGr(points);
        // The result refers to the window's canvas and not to a copy: the next draw() of the same
        // window changes what the reference shows.
        return graph->imgGr->canvas().image;
    }

    // The mask drops the alpha byte, and the match is exact. Pixels blended by anti-aliasing
    // therefore do not count, which is why engine() leaves anti-aliasing off unless asked.
    static int count(const QImage& image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }

    void engine(bool diesel, bool colour = true, bool antiAliased = false)
    {
        useEngine(diesel);
        state().bColorLines = colour;
        state().bAntiAliasing = antiAliased;
        // The computation comes last, after the engine has been chosen, so that the graphs find
        // results belonging to this engine.
        computeAll();
    }
};

const QRgb kRed = qRgb(0xFF, 0, 0), kBlue = qRgb(0, 0, 0xFF), kMagenta = qRgb(0xFF, 0, 0xFF);
const QRgb kSkyBlue = qRgb(0xA6, 0xCA, 0xF0);

TEST_F(DynamicsGraphs, IndicatorItemsDrawWhatTheyName)
{
    engine(true);
    fmGrMotorPV->Item = 0;
    // Held by value: QImage shares its pixels until one side is painted on, so this copy keeps the
    // first drawing while the window goes on to the next Item.
    const QImage polytropes = draw(fmGrMotorPV);
    EXPECT_GT(count(polytropes, kBlue), 100);
    EXPECT_EQ(count(polytropes, kSkyBlue), 0);
    fmGrMotorPV->Item = 2;
    const QImage halfCircle = draw(fmGrMotorPV);
    EXPECT_EQ(count(halfCircle, kBlue), 0);
    EXPECT_GT(count(halfCircle, kSkyBlue), 50);
    fmGrMotorPV->Item = 5;
    EXPECT_GT(count(draw(fmGrMotorPV), qRgb(0x32, 0xCD, 0x32)), 100);
    fmGrMotorPV->Item = 8;
    const QImage developed = draw(fmGrMotorPV);
    EXPECT_EQ(count(developed, kSkyBlue), 0);
    EXPECT_GT(count(developed, kMagenta), 100);
}

TEST_F(DynamicsGraphs, WithoutPointsNoLabelIsDrawn)
{
    engine(false);
    fmGrMotorPV->Item = 5;
    // Two copies are needed here, for both calls paint the same canvas; two references would
    // compare the second drawing with itself.
    const QImage with = draw(fmGrMotorPV, true);
    const QImage without = draw(fmGrMotorPV, false);
    EXPECT_NE(with, without);
    fmGrMotorPV->Item = 0;
    const QImage polytropes = draw(fmGrMotorPV, false);
    // Fewer white pixels than the sheet has in all means that something is still drawn when the
    // points are off.
    EXPECT_LT(count(polytropes, qRgb(0xFF, 0xFF, 0xFF)), polytropes.width() * polytropes.height());
}

TEST_F(DynamicsGraphs, BlackAndWhiteLeavesNoColour)
{
    engine(true, false);
    for (int item : {0, 5, 8}) {
        fmGrMotorPV->Item = item;
        const QImage image = draw(fmGrMotorPV);
        // Counts cannot be negative, so a sum of zero proves that each of the three colours is
        // absent.
        EXPECT_EQ(count(image, kRed) + count(image, kBlue) + count(image, kSkyBlue), 0) << item;
    }
    fmGrMotorTZ->Item = 0;
    const QImage forces = draw(fmGrMotorTZ);
    EXPECT_EQ(count(forces, kRed) + count(forces, kMagenta), 0);
}

TEST_F(DynamicsGraphs, ForcesShowTAndZOrOneAlone)
{
    engine(true);
    fmGrMotorTZ->Item = 0;
    const QImage both = draw(fmGrMotorTZ);
    EXPECT_GT(count(both, kRed), 100);
    EXPECT_GT(count(both, kMagenta), 100);
    fmGrMotorTZ->Item = 1;
    const QImage tAlone = draw(fmGrMotorTZ);
    EXPECT_GT(count(tAlone, kRed), 100);
    EXPECT_EQ(count(tAlone, kMagenta), 0);
    fmGrMotorTZ->Item = 2;
    EXPECT_EQ(count(draw(fmGrMotorTZ), kRed), 0);
}

TEST_F(DynamicsGraphs, TotalForceItemsAndTheStateUntouched)
{
    engine(false);
    // Taken before the first drawing and compared exactly at the end: drawing may read the
    // extremes and the mean but must not change them, whichever Item is shown.
    const double low = state().TsumMin, high = state().TsumMax, mean = state().mTsr;
    fmGrMotorTsum->Item = 0;
    const QImage bare = draw(fmGrMotorTsum);
    EXPECT_EQ(count(bare, kBlue), 0);
    fmGrMotorTsum->Item = 1;
    EXPECT_GT(count(draw(fmGrMotorTsum), kBlue), 50);
    fmGrMotorTsum->Item = 3;
    EXPECT_GT(count(draw(fmGrMotorTsum), qRgb(0xFF, 0, 0x80)), 50);
    EXPECT_EQ(state().TsumMin, low);
    EXPECT_EQ(state().TsumMax, high);
    EXPECT_EQ(state().mTsr, mean);
}

TEST_F(DynamicsGraphs, GraphsBeforeAnyCalculationDrawSafely)
{
    engine(false);
    // Only the total force's array and its period are emptied after a full calculation, so the
    // window meets a state that is otherwise filled. It must then leave every pixel white, without
    // even axes.
    state().TsumFi.clear();
    state().FiPeriod = 0;
    const QImage image = draw(fmGrMotorTsum);
    EXPECT_EQ(count(image, qRgb(0xFF, 0xFF, 0xFF)), image.width() * image.height());
    // The other two before any calculation: axes only, no fault.
    state() = SharedState{};
    // Each Item is tried, because each may read other parts of the state, here all at their
    // initial values.
    for (int item = 0; item <= 8; ++item) {
        fmGrMotorPV->Item = item;
        EXPECT_FALSE(draw(fmGrMotorPV).isNull());
    }
    EXPECT_FALSE(draw(fmGrMotorTZ).isNull());
}

TEST_F(DynamicsGraphs, ImageNarrowerThanTheWindowIsCentred)
{
    engine(true);
    fmGrMotorTZ->Item = 0;
    draw(fmGrMotorTZ);
    const QRect image = fmGrMotorTZ->imgGr->geometry();
    // The image may take the window's size less 4 pixels each way.
    const int W = fmGrMotorTZ->width() - 4, H = fmGrMotorTZ->height() - 4;
    // Centring can be checked only where a margin is left; an image that fills the width is held
    // just by the upper bounds below.
    if (image.width() < W) {
        // An image 1000 wide in a window of 1200 should start at (1200 − 1000 − 4) / 2 = 98; the
        // tolerance of 1 allows for rounding to whole pixels.
        EXPECT_NEAR(image.left(), (fmGrMotorTZ->width() - image.width() - 4) / 2.0, 1);
    }
    if (image.height() < H) {
        EXPECT_NEAR(image.top(), (fmGrMotorTZ->height() - image.height() - 4) / 2.0, 1);
    }
    EXPECT_LE(image.width(), W);
    EXPECT_LE(image.height(), H);
}

// Every layout for a look, coloured and anti-aliased, and some plain black.
TEST_F(DynamicsGraphs, Gallery)
{
    for (bool diesel : {false, true}) {
        const QString kind = diesel ? "diesel" : "petrol";
        engine(diesel, true, true);
        for (int item = 0; item <= 8; ++item) {
            fmGrMotorPV->Item = item;
            EXPECT_TRUE(SaveToGallery(QString("graph_pv_%1_item%2").arg(kind).arg(item), draw(fmGrMotorPV)));
        }
        for (int item = 0; item <= 2; ++item) {
            fmGrMotorTZ->Item = item;
            EXPECT_TRUE(SaveToGallery(QString("graph_tz_%1_item%2").arg(kind).arg(item), draw(fmGrMotorTZ)));
        }
        engine(diesel, false, false);
        fmGrMotorPV->Item = 5;
        EXPECT_TRUE(SaveToGallery("graph_pv_" + kind + "_black_plain", draw(fmGrMotorPV)));
        // From here the flags are switched directly, without another engine() call, so the same
        // calculated diagram is drawn and just its look differs. Colour is turned off again before
        // anti-aliasing is turned on, to show one setting at a time.
        state().bColorLines = true;
        EXPECT_TRUE(SaveToGallery("graph_pv_" + kind + "_colour_plain", draw(fmGrMotorPV)));
        state().bColorLines = false;
        state().bAntiAliasing = true;
        EXPECT_TRUE(SaveToGallery("graph_pv_" + kind + "_black_antialiased", draw(fmGrMotorPV)));
        state().bAntiAliasing = false;
        fmGrMotorTZ->Item = 0;
        EXPECT_TRUE(SaveToGallery("graph_tz_" + kind + "_black_plain", draw(fmGrMotorTZ)));
    }
    for (const TsumLayout& l : kTsumLayouts) {
        engine(false, true, true);
        // A fatal failure inside a helper returns only from that helper; this wrapper ends the
        // test as well, so no picture is saved under the name of a layout that was not set up.
        ASSERT_NO_FATAL_FAILURE(useTsumLayout(l));
        for (int item = 0; item <= 5; ++item) {
            fmGrMotorTsum->Item = item;
            EXPECT_TRUE(SaveToGallery(QString("graph_tsum_%1_item%2").arg(l.name).arg(item), draw(fmGrMotorTsum)));
        }
    }
    // Heavy pistons: an inertia force reaching far below the half-circle.
    useEngine(false);
    // The masses are replaced after the engine is chosen and before computeAll(), so that the
    // forces are computed from them.
    state().mmp = 300;
    state().mms = 450;
    computeAll();
    // Confirms that the case is as extreme as intended; with a smaller inertia force the check of
    // the bottom row would prove little.
    EXPECT_LT(state().PjMin, -2);
    for (int item : {4, 5}) {
        fmGrMotorPV->Item = item;
        // A reference is enough here, for the image is saved and examined before the next draw().
        const QImage& image = draw(fmGrMotorPV);
        EXPECT_TRUE(SaveToGallery(QString("graph_pv_petrol_heavy_item%1").arg(item), image));
        // The lowest number of the developed diagram's scale is on the sheet.
        const int bottomRow = image.height() - 1;
        // A number cut off by the end of the sheet would leave ink in the last pixel row, so a
        // wholly white row shows that the scale ends above it. The alpha byte is ignored here too.
        bool inkAtTheEdge = false;
        for (int x = 0; x < image.width(); ++x)
            inkAtTheEdge = inkAtTheEdge || (image.pixel(x, bottomRow) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_FALSE(inkAtTheEdge) << item;
    }
    engine(true, false, false);
    fmGrMotorTsum->Item = 4;
    EXPECT_TRUE(SaveToGallery("graph_tsum_inline4_black_plain", draw(fmGrMotorTsum)));
    fmGrMotorPV->DrawGrTest();
    EXPECT_TRUE(SaveToGallery("graph_pv_test_page", fmGrMotorPV->imgGr->canvas().image));
}

} // namespace
