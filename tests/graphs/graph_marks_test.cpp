// Polylines, texts beside points and point marks.
#include "canvas_fixture.h"
#include "graphs/graph_marks.h"
#include "graphs/pixmap_aa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Draws polylines, texts and point circles on small white canvases and checks single pixels, pixel
// counts or whole images against positions worked out by hand. The polyline cases run through the
// shared state, whose bAntiAliasing flag decides whether a curve goes straight to the image or
// into the Pixmap matrix, which has to be filled from the image before drawing and copied back
// afterwards. Text cases build a reference picture at the expected offset and compare against it.
// Point circles are probed at their edge, centre and just outside.
constexpr QRgb kRed = 0xFF0000;

// The mask drops the alpha byte, so only the colour has to match exactly; a half-covered
// anti-aliased pixel doesn't count as red.
bool IsRed(const QImage& image, int x, int y)
{
    return (RawPixel(image, x, y) & 0xFFFFFF) == kRed;
}

int CountRed(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += IsRed(image, x, y);
    return count;
}

class PolylineTest : public ::testing::Test {
protected:
    // The anti-aliasing flag and the matrix outlive a test, so both are reset before and after;
    // otherwise a flag set in one test would change how the next one draws.
    void SetUp() override { state() = SharedState{}; }
    void TearDown() override { state() = SharedState{}; }

    Canvas canvas = WhiteCanvas(60, 120);
};

TEST_F(PolylineTest, PlainCurveIncludesItsLastPixel)
{
    // (0, 0), (10, 5), (20, 5) at 1 px per x unit, 2 px per y unit, from
    // (10, 50) upwards: pixels (10, 50), (20, 40), (30, 40).
    const std::vector<double> X{0, 10, 20};
    const std::vector<double> Y{0, 5, 5};
    // The last argument is the index of the point whose pixel is returned: index 1 is (10, 5), so
    // x = 10 + 10·1 = 20 and y = 50 − 5·2 = 40.
    const QPoint second =
        DrawPolyline(canvas, state().Pixmap, X, Y, 10, 50, 0, 1, 2, 0, 0, kRed, Qt::SolidLine, 1);
    EXPECT_EQ(second, QPoint(20, 40));
    EXPECT_TRUE(IsRed(canvas.image, 10, 50));
    EXPECT_TRUE(IsRed(canvas.image, 15, 45));
    EXPECT_TRUE(IsRed(canvas.image, 20, 40));
    EXPECT_TRUE(IsRed(canvas.image, 30, 40)) << "the last pixel, by the extra line";
    EXPECT_FALSE(IsRed(canvas.image, 31, 39));
    // One red pixel per column from x = 10 to x = 30 makes 21; a gap, a doubled pixel or an
    // overshoot would change the count.
    EXPECT_EQ(CountRed(canvas.image), 21);
}

TEST_F(PolylineTest, ValuesGrowDownwardsWhenTheAxisEndsBelowTheOrigin)
{
    const std::vector<double> X{1, 3};
    const std::vector<double> Y{-1, 4};
    // y: 50 + round((4 + 1)·4) = 70; x: 5 + round((3 − 1)·2.25 = 4.5) = 5 + 4 (halves to even).
    const QPoint last =
        DrawPolyline(canvas, state().Pixmap, X, Y, 5, 50, 50, 2.25, 4, 1, -1, kRed, Qt::SolidLine, 1);
    EXPECT_EQ(last, QPoint(9, 70));
    EXPECT_TRUE(IsRed(canvas.image, 9, 70));
    EXPECT_FALSE(IsRed(canvas.image, 10, 71)) << "the extra line stops short";
}

TEST_F(PolylineTest, PlainCurveTakesThePenStyle)
{
    const std::vector<double> X{0, 10};
    const std::vector<double> Y{0, 0};
    DrawPolyline(canvas, state().Pixmap, X, Y, 10, 20, 0, 1, 1, 0, 0, kRed, Qt::DotLine, 0);
    EXPECT_TRUE(IsRed(canvas.image, 10, 20));
    // Dots and gaps are one pixel each at this pen width, so column 11 stays blank between 10 and
    // 12.
    EXPECT_FALSE(IsRed(canvas.image, 11, 20));
    EXPECT_TRUE(IsRed(canvas.image, 12, 20));
}

TEST_F(PolylineTest, AntiAliasedCurveLandsInTheMatrixAndBackOnTheImage)
{
    state().bAntiAliasing = true;
    // The anti-aliased curve is blended into the matrix, so the matrix must first hold the white
    // canvas.
    ImageToPixmap(canvas, state().Pixmap);
    const std::vector<double> X{0, 10};
    const std::vector<double> Y{3, 3};
    // The axis end 100 lies below the origin 0, so the value 3 lands on row 3. The dotted style
    // passed here has no effect on the anti-aliased line.
    DrawPolyline(canvas, state().Pixmap, X, Y, 0, 0, 100, 1, 1, 0, 0, kRed, Qt::DotLine, 0);
    EXPECT_EQ(CountRed(canvas.image), 0) << "nothing on the image yet";
    for (int x = 1; x <= 9; ++x)
        EXPECT_EQ(state().Pixmap[3][x], 0xFFFF0000u) << "full colour, no dots, at x = " << x;
    EXPECT_EQ(state().Pixmap[3][0], 0xFFFF8080u) << "half covered end: 127.5 → 128";
    EXPECT_EQ(state().Pixmap[4][5], kWhite);

    PixmapToImage(canvas);
    EXPECT_TRUE(IsRed(canvas.image, 5, 3));
    // Columns 1 to 9 are pure red; the half-covered ends are paler and are not counted.
    EXPECT_EQ(CountRed(canvas.image), 9);
}

TEST_F(PolylineTest, UsesTheShorterSeriesAndDrawsNothingForNone)
{
    for (bool antiAliased : {false, true}) {
        state().bAntiAliasing = antiAliased;
        Canvas blank = WhiteCanvas(60, 60);
        // Refilling the matrix for the new canvas gives the NonWhite check below a clean start in
        // both rounds.
        ImageToPixmap(blank, state().Pixmap);
        const std::vector<double> none;
        const std::vector<double> three{1, 2, 3};
        const std::vector<double> two{1, 2};
        EXPECT_EQ(DrawPolyline(blank, state().Pixmap, none, three, 7, 8, 0, 10, 10, 0, 0, kRed,
                               Qt::SolidLine, 0),
                  QPoint(7, 8));
        EXPECT_FALSE(HasInk(blank.image, blank.image.rect()));
        EXPECT_EQ(NonWhite(state().Pixmap), 0);

        // Three X but two Y values leave the points (17, 48) and (27, 38). Index 2 has no point,
        // so the origin comes back.
        const QPoint past = DrawPolyline(blank, state().Pixmap, three, two, 7, 58, 0, 10, 10, 0,
                                         0, kRed, Qt::SolidLine, 2);
        EXPECT_EQ(past, QPoint(7, 58)) << "no third point";
        // In the anti-aliased round the curve exists only in the matrix until this copy, and the
        // checks below read the image.
        if (antiAliased)
            PixmapToImage(blank);
        // Continuing the series to (3, 3) would give x = 7 + 30 = 37 and y = 58 − 30 = 28.
        EXPECT_FALSE(IsRed(blank.image, 37, 28)) << "no point from the third X";
        EXPECT_TRUE(HasInk(blank.image, QRect(17, 38, 11, 11)));
    }
}

// Texts are compared with the same text set by hand at the offset that the
// codes call for, worked out from the text's size.
class TextPlacementTest : public ::testing::Test {
protected:
    static constexpr int kX = 100;
    static constexpr int kY = 60;

    void SetUp() override
    {
        // Text is only measured here, never drawn, so a single pixel is enough.
        Canvas measure = WhiteCanvas(1, 1);
        measure.font = Tahoma8();
        w = TextWidth(measure, kText);
        h = TextHeight(measure);
    }

    static Canvas TextAt(int x, int y, QRgb colour)
    {
        Canvas canvas = WhiteCanvas(200, 120);
        canvas.font = Tahoma8();
        canvas.fontColor = QColor(colour);
        DrawText(canvas, x, y, kText);
        return canvas;
    }

    // Halves round to even, as in the expected offsets: 5 gives 2, 7 gives 4.
    static int Half(int size) { return static_cast<int>(std::nearbyint(size / 2.0)); }

    static inline const QString kText = "Mg,5";
    int w = 0;
    int h = 0;
};

TEST_F(TextPlacementTest, TextOutAtPlacesTheTextByItsCodes)
{
    struct Code {
        int v, h, dx, dy; // dy is subtracted from y
    };
    // Code 9 leaves its direction unshifted. With h 0 the text ends left of the point, at x = 100
    // − w − 1; with v 2 it rises by its full height. The last row checks that both shifts combine.
    const Code codes[] = {
        {9, 0, -w - 1, 0}, {9, 1, 2, 0},       {9, 2, -Half(w), 0}, {9, 3, -Half(w), 0},
        {9, 4, -Half(w), 0}, {9, 9, 0, 0},     {0, 9, 0, Half(h)},  {1, 9, 0, Half(h)},
        {4, 9, 0, Half(h)},  {2, 9, 0, h},     {3, 9, 0, -1},       {2, 0, -w - 1, h},
    };
    for (const Code& c : codes) {
        Canvas canvas = WhiteCanvas(200, 120);
        TextOutAt(canvas, kX, kY, c.v, c.h, kText, 0x008000);
        EXPECT_EQ(canvas.image, TextAt(kX + c.dx, kY - c.dy, 0x008000).image)
            << "v " << c.v << ", h " << c.h;
    }
}

// The text goes where its codes put it when that keeps a pixel of white
// between it and its circle; where the codes put it on the circle (or
// touching it), it moves the least that clears it, no more than half a line.
TEST_F(TextPlacementTest, DrawLabelPointKeepsTheTextClearOfItsCircle)
{
    struct Code {
        int v, h, dx, dy;
    };
    const Code codes[] = {
        {9, 0, -w - 2, 0}, {9, 1, 5, 0},  {9, 2, 0, 0},     {9, 3, 0, 0},
        {9, 4, 1 - Half(w), 0}, {2, 9, 0, h + 2}, {3, 9, 0, -1}, {4, 9, 0, Half(h) + 1},
        {0, 9, 0, 0},      {1, 9, 0, 0},  {2, 4, 1 - Half(w), h + 2},
    };
    int moved = 0;
    for (const Code& c : codes) {
        SCOPED_TRACE("v " + std::to_string(c.v) + ", h " + std::to_string(c.h));
        Canvas canvas = WhiteCanvas(200, 120);
        DrawingRecord record;
        // The record must be sized and attached before drawing, since the text and circle boxes
        // are read from it afterwards.
        record.Clear(canvas.image.size());
        canvas.record = &record;
        DrawLabelPoint(canvas, kX, kY, c.v, c.h, kText, 0x000080, kRed);
        ASSERT_EQ(record.texts.size(), 1u);
        ASSERT_EQ(record.marks.size(), 1u);
        const QRect ink = record.texts[0].ink;
        const QRect circle = record.marks[0].box;
        // Growing the ink box by one pixel makes mere touching count as overlap, which enforces
        // the white pixel between text and circle.
        EXPECT_FALSE(ink.adjusted(-1, -1, 1, 1).intersects(circle));
        const QPoint asked = TextInk(canvas, kX + c.dx, kY - c.dy, kText).topLeft();
        // The same test on the unmoved position decides the case: if it was already clear, the
        // whole image must match; otherwise only the size of the move is limited.
        if (!TextInk(canvas, kX + c.dx, kY - c.dy, kText).adjusted(-1, -1, 1, 1).intersects(circle)) {
            Canvas expected = TextAt(kX + c.dx, kY - c.dy, 0x000080);
            expected.pen.setColor(QColor(kRed));
            DrawEllipse(expected, kX - 2, kY - 2, kX + 3, kY + 3);
            EXPECT_EQ(canvas.image, expected.image) << "where the codes put it";
        } else {
            ++moved;
            const QPoint move = ink.topLeft() - asked;
            EXPECT_LE(std::max(std::abs(move.x()), std::abs(move.y())), Half(h));
        }
        EXPECT_TRUE(IsRed(canvas.image, kX - 2, kY)) << "the circle";
    }
    // Guards against the moved branch never running, which would leave the limit above unchecked.
    EXPECT_GE(moved, 4) << "the codes that put the text on its circle: 9 2, 9 3, 0 9, 1 9";
}

TEST_F(TextPlacementTest, EmptyTextWritesNothing)
{
    Canvas canvas = WhiteCanvas(200, 120);
    TextOutAt(canvas, kX, kY, 2, 0, "", kRed);
    EXPECT_FALSE(HasInk(canvas.image, canvas.image.rect()));
    DrawLabelPoint(canvas, kX, kY, 2, 0, "", kRed, kRed);
    // The circle's top row is kY − 2 = 58, so rows 0 to 56 must stay blank.
    EXPECT_FALSE(HasInk(canvas.image, QRect(0, 0, 200, kY - 3))) << "only the circle";
    EXPECT_TRUE(IsRed(canvas.image, kX - 2, kY));
}

TEST(DataPointTest, CirclesThePointInItsOwnPenWithTheCanvasBrush)
{
    struct Case {
        int yEnd;
        double xValue, yValue;
        int px, py;
    };
    // Origin (50, 80), 2 px per x unit from 1, 3 px per y unit from −2.
    const Case cases[] = {
        {10, 11, 4, 70, 62},     // values up: 80 − 18
        {200, 11, 4, 70, 98},    // values down
        {80, 11.25, 4, 70, 98},  // 20.5 px rounds to the even 20; the end at the origin counts as down
        {10, 11.75, 4, 72, 62},  // 21.5 → 22
    };
    for (const Case& c : cases) {
        Canvas canvas = WhiteCanvas(140, 140);
        // A thick green dashed pen would show at once if the circle were drawn with the canvas
        // pen.
        canvas.pen = QPen(QBrush(Qt::green), 3, Qt::DashDotLine);
        canvas.brush = QBrush(QColor(0x0000FF));
        // The y value comes before the x value. For the first case x = 50 + (11 − 1)·2 = 70 and y
        // = 80 − (4 + 2)·3 = 62.
        DrawDataPoint(canvas, 50, 80, kRed, c.yEnd, 3, 2, -2, 1, c.yValue, c.xValue);
        for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
            EXPECT_TRUE(IsRed(canvas.image, c.px + dx, c.py + dy)) << c.yEnd << " " << dx << dy;
        EXPECT_EQ(RawPixel(canvas.image, c.px, c.py) & 0xFFFFFF, 0x0000FFu) << "filled with the brush";
        // White three pixels out fixes the radius at 2, and the white corner at (−2, −2) rules out
        // a square.
        for (auto [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}, {-2, -2}})
            EXPECT_EQ(RawPixel(canvas.image, c.px + dx, c.py + dy), kWhite) << c.yEnd << " " << dx << dy;
    }
}

} // namespace
