// What the canvas keeps of a drawing while asked, the plot area that cuts
// curves at its edges, and the layout check that reads the record.
#include "canvas_fixture.h"
#include "graph_layout_check.h"
#include "graphs/graph_toolkit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Owns the canvas and its record together, since the canvas holds just a pointer to the record. A
// test that replaces the canvas has to attach the record again.
class DrawingRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state() = SharedState{};
        canvas = WhiteCanvas(200, 120);
        // The record takes the sheet size before anything is drawn; the layout check later judges
        // from the record alone whether a text or line leaves the sheet.
        record.Clear(canvas.image.size());
        canvas.record = &record;
    }
    void TearDown() override { state() = SharedState{}; }

    Canvas canvas;
    DrawingRecord record;
};

TEST_F(DrawingRecordTest, KeepsTextsAxesTicksCurvesAndMarks)
{
    // AxisStep writes its results back into these parameters: the scale and the tick count it
    // works out are read from y further down.
    AxisStepParams y{.a = 100, .b = 10, .computeScale = true, .computeOrigin = true, .vertical = true,
                     .keepEveryLabel = true, .labelFirst = true, .side = kLabelsLeft, .d = 40, .max = 10, .min = 0};
    AxisStep(canvas, y);
    DrawText(canvas, 60, 20, "Ne, кВт");
    const double xs[] = {0, 1, 2}, ys[] = {1, 5, 3};
    DrawPolyline(canvas, state().Pixmap, xs, ys, 40, 100, 10, 30, y.scale, 0, 0, 0xFF0000, Qt::SolidLine, 0);
    // The y scale comes before the x scale here, and the y value before the x value, the reverse
    // of DrawPolyline above. So 5 is the height and 1 the abscissa, which gives x = 40 + 1 * 30 =
    // 70.
    DrawDataPoint(canvas, 40, 100, 0xFF0000, 10, y.scale, 30, 0, 0, 5, 1);

    auto count = [&](DrawnKind kind) {
        return std::count_if(record.lines.begin(), record.lines.end(), [&](const DrawnLine& l) { return l.kind == kind; });
    };
    EXPECT_EQ(count(DrawnKind::Axis), 1);
    // The tick count is a number of intervals, so the marks are one more, both ends included.
    EXPECT_EQ(count(DrawnKind::Tick), y.ticks + 1);
    // A polyline is kept segment by segment: three points give two lines.
    EXPECT_EQ(count(DrawnKind::Curve), 2);
    ASSERT_EQ(record.marks.size(), 1u);
    EXPECT_EQ(record.marks[0].centre, QPoint(70, 100 - qRound(5 * y.scale)));

    const auto caption = std::find_if(record.texts.begin(), record.texts.end(),
                                      [](const DrawnText& t) { return t.text == "Ne, кВт"; });
    // Fatal, because the iterator is dereferenced from here on.
    ASSERT_NE(caption, record.texts.end());
    // The point given to DrawText is the top left corner of the line of text, not its baseline.
    EXPECT_EQ(caption->box.topLeft(), QPoint(60, 20));
    EXPECT_EQ(caption->box.size(), QSize(TextWidth(canvas, "Ne, кВт"), TextHeight(canvas)));
    // One pixel of slack on each side, as a glyph may reach slightly past its advance box.
    EXPECT_TRUE(caption->box.adjusted(-1, -1, 1, 1).contains(caption->ink)) << "the glyphs lie in the line of text";
    EXPECT_TRUE(HasInk(canvas.image, caption->ink));
    EXPECT_EQ(record.texts.size(), static_cast<std::size_t>(y.ticks) + 1 + 1) << "every number and the caption";
    EXPECT_TRUE(QRectF(0, 0, 200, 120).contains(record.extent));
    EXPECT_TRUE(layout_check::Faults(record).isEmpty()) << layout_check::Faults(record).join("\n").toStdString();
}

TEST_F(DrawingRecordTest, NothingIsKeptOrChangedWithoutARecord)
{
    Canvas plain = WhiteCanvas(200, 120);
    for (Canvas* c : {&canvas, &plain}) {
        DrawText(*c, 10, 10, "P, МПа");
        SetPen(*c, 0x000080, Qt::SolidLine, 1);
        DrawLine(*c, {5, 5}, {150, 90});
    }
    // The two canvases differ in nothing but the attached record, so equal pictures show that
    // recording leaves the drawing alone.
    EXPECT_EQ(canvas.image, plain.image);
    EXPECT_EQ(record.texts.size(), 1u);
    EXPECT_EQ(record.lines.size(), 1u);
}

// A curve that leaves its plot area ends at the area's edge, drawn plain,
// anti-aliased or through a painter; its points outside are not marked.
class PlotAreaTest : public DrawingRecordTest, public ::testing::WithParamInterface<int> {};

// With origin 40, 40 and scales 60 and 1 the points fall at (40, 30), (100, 70), (160, 130) and
// (220, 160). The area ends at y = 100, so the second segment is cut at x = 130 and the third lies
// wholly outside.
TEST_P(PlotAreaTest, CurvesEndAtTheEdgeAndPointsOutsideAreLeftOut)
{
    const int mode = GetParam(); // 0 plain, 1 anti-aliased, 2 vector
    state().bAntiAliasing = mode == 1;
    QImage page(200, 120, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    if (mode == 2) {
        canvas = VectorCanvas(painter, page.size(), 96);
        // The assignment above replaced the whole canvas, its record pointer included.
        canvas.record = &record;
    }
    const QRect area(QPoint(20, 10), QPoint(180, 100));
    SetPlotArea(canvas, area);
    // Falls through the bottom edge (y = 100) halfway between x = 100 and 160.
    const double xs[] = {0, 1, 2, 3}, ys[] = {10, -30, -90, -120};
    if (mode == 1)
        ImageToPixmap(canvas, state().Pixmap);
    // An anti-aliased curve goes by way of the shared pixmap, hence the transfer before it and the
    // one back after it; without the second, canvas.image checked below would lack the curve.
    DrawPolyline(canvas, state().Pixmap, xs, ys, 40, 40, 10, 60, 1, 0, 0, 0x000000, Qt::SolidLine, 0);
    if (mode == 1)
        PixmapToImage(canvas);
    // This point lands at (160, 130), below the area, and the next at (100, 70), inside it. One
    // mark is therefore expected.
    DrawDataPoint(canvas, 40, 40, 0x000000, 10, 1, 60, 0, 0, -90, 2);
    DrawDataPoint(canvas, 40, 40, 0x000000, 10, 1, 60, 0, 0, -30, 1);
    painter.end();
    const QImage& drawn = mode == 2 ? page : canvas.image;

    // An empty record would let the loop below pass without checking anything.
    ASSERT_FALSE(record.lines.empty());
    double right = 0;
    for (const DrawnLine& l : record.lines) {
        EXPECT_TRUE(QRectF(area).adjusted(-0.01, -0.01, 0.01, 0.01).contains(l.line.p2()));
        right = std::max(right, l.line.p2().x());
    }
    // The slack of one also covers the edge itself: a QRect made from corner points includes them,
    // so as a QRectF this area reaches down to y = 101.
    EXPECT_NEAR(right, 130, 1) << "cut where it crosses y = 100";
    EXPECT_EQ(record.marks.size(), 1u);
    // The falling segment has slope 1 and runs through about (125, 95) to (129, 99), within this
    // box.
    EXPECT_TRUE(HasInk(drawn, QRect(120, 95, 10, 5)));
    EXPECT_FALSE(HasInk(drawn, QRect(0, 102, 200, 18))) << "nothing below the area";
    EXPECT_TRUE(layout_check::Faults(record).isEmpty()) << layout_check::Faults(record).join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(PlainAntiAliasedVector, PlotAreaTest, ::testing::Values(0, 1, 2));

// A picture's axis numbers are written last: where nothing lies on them,
// exactly where their axis puts them; where a curve or a mark does, moved
// the least that clears them, still at their ticks. A label placed on a
// curve moves the least that clears it too.
TEST(NumbersLastTest, MoveTheLeastThatClearsThem)
{
    // Values 0 to 100 spread over x = 20 to 180, 1.6 pixels a unit, along y = 60.
    const auto axis = [](Canvas& c) {
        AxisStepParams x{.a = 20, .b = 180, .computeScale = true, .computeOrigin = true, .keepEveryLabel = true,
                         .labelFirst = true, .side = kLabelsBelow, .d = 60, .max = 100, .min = 0};
        AxisStep(c, x);
    };
    Canvas atOnce = WhiteCanvas(200, 120);
    axis(atOnce);
    Canvas last = WhiteCanvas(200, 120);
    {
        // The block bounds the life of this object; the picture is compared after it has gone,
        // when the held back numbers have been written.
        const AxisNumbersLast numbersLast(last);
        axis(last);
    }
    EXPECT_EQ(last.image, atOnce.image) << "nothing on them: where the axis puts them";

    Canvas crossed = WhiteCanvas(200, 120);
    DrawingRecord record;
    record.Clear(crossed.image.size());
    crossed.record = &record;
    {
        const AxisNumbersLast numbersLast(crossed);
        axis(crossed);
        // A curve along the numbers' row, a mark on one of them, a label on the curve.
        const double xs[] = {0, 160}, ys[] = {0, 0};
        // A level line at y = 66 from x = 20 to 180, just under the axis.
        DrawPolyline(crossed, state().Pixmap, xs, ys, 20, 66, 120, 1, 1, 0, 0, 0x800000, Qt::SolidLine, 0);
        // The far end, 120, is greater than the start, 0, so values run down the sheet and the
        // mark lands at (100, 70), below where 50 stands on the axis.
        DrawDataPoint(crossed, 0, 0, 0x000080, 120, 1, 1, 0, 0, 70, 100);
        TextOutClear(crossed, 150, 66, 0, 1, "Gт", 0x800000);
    }
    EXPECT_TRUE(layout_check::Faults(record).isEmpty()) << layout_check::Faults(record).join("\n").toStdString();
    const int line = TextHeight(crossed);
    int numbers = 0;
    for (const DrawnText& t : record.texts) {
        if (!layout_check::IsNumber(t.text))
            continue;
        ++numbers;
        // The number read back gives its own tick: 50 stands at 20 + 50 * 160 / 100 = 100.
        const int tick = 20 + t.text.toInt() * 160 / 100;
        // Half the width of the ink plus a pixel: the tick must still point at some part of its
        // number.
        EXPECT_LE(std::abs(t.ink.center().x() - tick), t.ink.width() / 2 + 1) << t.text.toStdString() << " at its tick";
        EXPECT_LE(std::abs(t.ink.top() - 65), 3 * line) << t.text.toStdString();
    }
    // Guards against numbers being dropped rather than moved, which the loop above would not
    // notice.
    EXPECT_GE(numbers, 5);
}

// The check names each kind of fault it is there for, and only those.
TEST(LayoutCheckTest, FindsEachKindOfFault)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture; whatever they need comes
        // through the canvas or the shared state.
        void (*draw)(Canvas&);
        const char* found; // "" for a sound drawing
    };
    const Case cases[] = {
        {"apart", [](Canvas& c) { DrawText(c, 10, 10, "180"); DrawText(c, 60, 10, "v, км/ч"); }, ""},
        {"overlapping", [](Canvas& c) { DrawText(c, 10, 10, "Gт"); DrawText(c, 14, 13, "ge"); }, "overlap"},
        {"touching", [](Canvas& c) {
             // The glyphs of the second start right after those of the first.
             const QFontMetrics m(c.font, &c.image);
             DrawText(c, 10, 10, "180");
             // right() is the last inked column of the number, so + 1 is the first free one;
             // taking off the left bearing of v puts its ink exactly there, without a gap or an
             // overlap.
             DrawText(c, 10 + m.tightBoundingRect("180").right() + 1 - m.tightBoundingRect("v").left(), 10, "v, км/ч");
         }, "touch"},
        {"on an axis", [](Canvas& c) {
             {
                 // Lines drawn while this object lives are recorded as an axis; the block closes
                 // before the text is written.
                 const DrawingAs axis(c, DrawnKind::Axis);
                 DrawLine(c, {50, 5}, {50, 110});
             }
             DrawText(c, 30, 40, "P, МПа");
         }, "crosses"},
        {"a curve across a text", [](Canvas& c) {
             DrawText(c, 30, 40, "Gт");
             // Runs from (20, 30) to (80, 90), through the text placed at (30, 40).
             const double xs[] = {0, 60}, ys[] = {0, 60};
             DrawPolyline(c, state().Pixmap, xs, ys, 20, 30, 100, 1, 1, 0, 0, 0x800000, Qt::SolidLine, 0);
         }, "crosses the text"},
        {"a curve beside a text", [](Canvas& c) {
             DrawText(c, 30, 40, "Gт");
             const double xs[] = {0, 100}, ys[] = {0, 0};
             DrawPolyline(c, state().Pixmap, xs, ys, 20, 80, 100, 1, 1, 0, 0, 0x800000, Qt::SolidLine, 0);
         }, ""},
        {"a mark on a text", [](Canvas& c) {
             DrawText(c, 30, 40, "4");
             // Lands at x = 32, y = 46, on the digit.
             DrawDataPoint(c, 0, 0, 0x808000, 100, 1, 1, 0, 0, 46, 32);
         }, "lies on the text"},
        {"a number run into a caption", [](Canvas& c) {
             DrawText(c, 10, 10, "100");
             // One space of clearance: the two do not touch, yet they read as a single phrase.
             DrawText(c, 10 + TextWidth(c, "100 "), 10, "v, км/ч");
         }, "from the caption"},
        {"a number under a caption", [](Canvas& c) {
             DrawText(c, 10, 10, "л/100км");
             // Stacked a line apart, a number and a caption are accepted although they are close.
             DrawText(c, 10, 10 + TextHeight(c) + 2, "100");
         }, ""},
        {"off the sheet", [](Canvas& c) { DrawText(c, 190, 50, "nд, мин-¹"); }, "leaves the sheet"},
        {"line off the sheet", [](Canvas& c) { DrawLine(c, {10, 60}, {10, 160}); }, "leaves the sheet"},
    };
    for (const Case& k : cases) {
        // A new canvas and record for each case, so faults do not carry over.
        Canvas canvas = WhiteCanvas(200, 120);
        DrawingRecord record;
        record.Clear(canvas.image.size());
        canvas.record = &record;
        k.draw(canvas);
        const QStringList faults = layout_check::Faults(record);
        // An empty expectation means no faults at all; otherwise exactly one, so a drawing that
        // also trips a second rule fails.
        if (*k.found == 0)
            EXPECT_TRUE(faults.isEmpty()) << k.name << ": " << faults.join("\n").toStdString();
        else
            EXPECT_TRUE(faults.size() == 1 && faults[0].contains(k.found))
                << k.name << ": " << faults.join("\n").toStdString();
    }
}

} // namespace
