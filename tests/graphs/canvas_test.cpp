// Canvas lines leave out their end pixel whatever their direction, so that a
// polyline of joined lines sets every vertex once.
#include "canvas_fixture.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <cstdlib>
#include <set>
#include <utility>

namespace {

// Compares all 32 bits with opaque white, so a pixel whose fourth byte alone changed counts as set
// too.
std::set<std::pair<int, int>> SetPixels(const QImage& image)
{
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (RawPixel(image, x, y) != kWhite)
                pixels.insert({x, y});
    return pixels;
}

TEST(DrawLineTest, LeavesOutTheEndPixelInEveryDirection)
{
    const QPoint centre(10, 10);
    // Both ways along each axis, two diagonals, a shallow line and a steep one.
    for (QPoint to : {QPoint(16, 10), QPoint(4, 10), QPoint(10, 16), QPoint(10, 4), QPoint(16, 16),
                      QPoint(4, 4), QPoint(16, 7), QPoint(5, 18)}) {
        Canvas canvas = WhiteCanvas(21, 21);
        DrawLine(canvas, centre, to);
        const auto pixels = SetPixels(canvas.image);
        // A line sets one pixel for each step along its longer side: to (5,18) that is max(5, 8) =
        // 8, with the start counted and the end not.
        const int steps = std::max(std::abs(to.x() - 10), std::abs(to.y() - 10));
        EXPECT_EQ(static_cast<int>(pixels.size()), steps) << to.x() << "," << to.y();
        EXPECT_TRUE(pixels.count({10, 10})) << to.x() << "," << to.y();
        EXPECT_FALSE(pixels.count({to.x(), to.y()})) << to.x() << "," << to.y();
    }
}

TEST(DrawLineTest, StepsToTheNearestRowOfTheIdealLine)
{
    Canvas canvas = WhiteCanvas(8, 4);
    canvas.pen.setColor(Qt::red);
    DrawLine(canvas, {0, 0}, {4, 1}); // y = x/4: 0, 0.25, 0.5 (half: away from the start), 0.75
    const std::set<std::pair<int, int>> expected{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    EXPECT_EQ(SetPixels(canvas.image), expected);
    EXPECT_EQ(RawPixel(canvas.image, 0, 0), 0xFFFF0000u);
}

TEST(DrawLineTest, DottedPensSetEveryOtherPixelFromTheStart)
{
    Canvas canvas = WhiteCanvas(12, 2);
    canvas.pen.setStyle(Qt::DotLine);
    // Drawn from right to left, so the odd columns show that the pattern counts from the line's
    // start and not from the left edge.
    DrawLine(canvas, {9, 0}, {0, 0});
    const std::set<std::pair<int, int>> expected{{9, 0}, {7, 0}, {5, 0}, {3, 0}, {1, 0}};
    EXPECT_EQ(SetPixels(canvas.image), expected);
}

TEST(DrawLineTest, ClipsLinesReachingFarOutside)
{
    Canvas canvas = WhiteCanvas(6, 4);
    // The ends differ by 2,000,000,000, which still fits a 32-bit int; doubling that difference
    // would not.
    DrawLine(canvas, {-1000000000, 2}, {1000000000, 2});
    DrawLine(canvas, {-50, -50}, {-3, 40}); // wholly left of the image
    std::set<std::pair<int, int>> expected;
    // The end pixel left out lies far outside, so the row is filled to its last column.
    for (int x = 0; x < 6; ++x)
        expected.insert({x, 2});
    EXPECT_EQ(SetPixels(canvas.image), expected);
}

TEST(DrawLineTest, APointOrAnEmptyPenDrawsNothing)
{
    Canvas canvas = WhiteCanvas(6, 4);
    // Start and end are the same pixel, and leaving out the end leaves nothing.
    DrawLine(canvas, {2, 2}, {2, 2});
    canvas.pen.setStyle(Qt::NoPen);
    DrawLine(canvas, {0, 0}, {5, 3});
    EXPECT_TRUE(SetPixels(canvas.image).empty());
}

} // namespace
