// Anti-aliased lines, pixel by pixel. Expected levels are worked out by hand
// from Wu's rules: end pixels get the gap left by rounding the end, pixels
// between get the coverage split across two rows, and every channel becomes
// round(old·(1 − c) + line·c), halves to even.
#include "canvas_fixture.h"
#include "graphs/pixmap_aa.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace {

using Pixels = std::map<std::pair<int, int>, std::uint32_t>; // (x, y) → pixel

constexpr QRgb kBlack = 0x000000;

struct WuCase {
    const char* name;
    double x0, y0, x1, y1;
    Pixels expected; // every other pixel stays white
};

void PrintTo(const WuCase& line, std::ostream* os)
{
    *os << line.name;
}

class WuLine : public ::testing::TestWithParam<WuCase> {};

TEST_P(WuLine, PlotsExactlyTheHandWorkedPixels)
{
    const WuCase& line = GetParam();
    Canvas canvas = WhiteCanvas(12, 10);
    TPixmap pixmap;
    ImageToPixmap(canvas, pixmap);
    LineAA(canvas, pixmap, kBlack, line.x0, line.y0, line.x1, line.y1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const auto found = line.expected.find({x, y});
            const std::uint32_t want = found == line.expected.end() ? kWhite : found->second;
            EXPECT_EQ(pixmap[y][x], want) << line.name << " at (" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WuLine,
    ::testing::Values(
        // Gradient 0: the row of the line gets full colour, the next one nothing;
        // both ends are half covered (xgap 0.5), 127.5 rounding to 128.
        WuCase{"horizontal", 1.0, 3.0, 8.0, 3.0,
               {{{1, 3}, Grey(128)}, {{2, 3}, Grey(0)}, {{3, 3}, Grey(0)}, {{4, 3}, Grey(0)},
                {{5, 3}, Grey(0)}, {{6, 3}, Grey(0)}, {{7, 3}, Grey(0)}, {{8, 3}, Grey(128)}}},
        WuCase{"vertical", 4.0, 1.0, 4.0, 7.0,
               {{{4, 1}, Grey(128)}, {{4, 2}, Grey(0)}, {{4, 3}, Grey(0)}, {{4, 4}, Grey(0)},
                {{4, 5}, Grey(0)}, {{4, 6}, Grey(0)}, {{4, 7}, Grey(128)}}},
        // Equal extents keep x as the major axis; end points given in reverse.
        WuCase{"diagonal", 6.0, 6.0, 1.0, 1.0,
               {{{1, 1}, Grey(128)}, {{2, 2}, Grey(0)}, {{3, 3}, Grey(0)}, {{4, 4}, Grey(0)},
                {{5, 5}, Grey(0)}, {{6, 6}, Grey(128)}}},
        // y is the major axis, gradient 0.5: every other row splits 0.5/0.5.
        WuCase{"steep", 2.0, 1.0, 5.0, 7.0,
               {{{2, 1}, Grey(128)}, {{2, 2}, Grey(128)}, {{3, 2}, Grey(128)}, {{3, 3}, Grey(0)},
                {{3, 4}, Grey(128)}, {{4, 4}, Grey(128)}, {{4, 5}, Grey(0)}, {{4, 6}, Grey(128)},
                {{5, 6}, Grey(128)}, {{5, 7}, Grey(128)}}},
        // Ends at 1.3 and 6.8 round to 1 and 7 with gaps 0.2 and 0.3; y = 2.25
        // splits 0.75 / 0.25: 255·0.85 = 216.75, 255·0.95 = 242.25,
        // 255·0.775 = 197.625, 255·0.925 = 235.875, 255·0.25 = 63.75, 255·0.75 = 191.25.
        WuCase{"fractional ends", 1.3, 2.25, 6.8, 2.25,
               {{{1, 2}, Grey(217)}, {{1, 3}, Grey(242)}, {{2, 2}, Grey(64)}, {{2, 3}, Grey(191)},
                {{3, 2}, Grey(64)}, {{3, 3}, Grey(191)}, {{4, 2}, Grey(64)}, {{4, 3}, Grey(191)},
                {{5, 2}, Grey(64)}, {{5, 3}, Grey(191)}, {{6, 2}, Grey(64)}, {{6, 3}, Grey(191)},
                {{7, 2}, Grey(198)}, {{7, 3}, Grey(236)}}},
        // Both end treatments on the same two pixels, nothing between: gaps 0.3
        // then 0.7, y = 4.7 splits 0.3 / 0.7. (3,4): 255·0.91 = 232.05, then
        // 232·0.79 = 183.28; (3,5): 255·0.79 = 201.45, then 201·0.51 = 102.51.
        WuCase{"single point", 3.2, 4.7, 3.2, 4.7, {{{3, 4}, Grey(183)}, {{3, 5}, Grey(103)}}},
        // Clipped at every edge: only the part inside is plotted.
        WuCase{"through the left and right edges", -3.0, 9.0, 14.0, 9.0,
               {{{0, 9}, Grey(0)}, {{1, 9}, Grey(0)}, {{2, 9}, Grey(0)}, {{3, 9}, Grey(0)},
                {{4, 9}, Grey(0)}, {{5, 9}, Grey(0)}, {{6, 9}, Grey(0)}, {{7, 9}, Grey(0)},
                {{8, 9}, Grey(0)}, {{9, 9}, Grey(0)}, {{10, 9}, Grey(0)}, {{11, 9}, Grey(0)}}},
        WuCase{"through the top and bottom edges", 11.0, -4.0, 11.0, 20.0,
               {{{11, 0}, Grey(0)}, {{11, 1}, Grey(0)}, {{11, 2}, Grey(0)}, {{11, 3}, Grey(0)},
                {{11, 4}, Grey(0)}, {{11, 5}, Grey(0)}, {{11, 6}, Grey(0)}, {{11, 7}, Grey(0)},
                {{11, 8}, Grey(0)}, {{11, 9}, Grey(0)}}},
        WuCase{"wholly outside", -10.0, -10.0, -2.0, -5.0, {}},
        // A quarter above the top row: floor gives row −1 and the signed frac
        // −0.25 leaves row 0 a negative coverage, which changes nothing.
        WuCase{"a quarter above the top row", 1.0, -0.25, 8.0, -0.25, {}},
        // A billion pixels to either side: still one row, and quick.
        WuCase{"far beyond the image", -1e9, 5.0, 1e9, 5.0,
               {{{0, 5}, Grey(0)}, {{1, 5}, Grey(0)}, {{2, 5}, Grey(0)}, {{3, 5}, Grey(0)},
                {{4, 5}, Grey(0)}, {{5, 5}, Grey(0)}, {{6, 5}, Grey(0)}, {{7, 5}, Grey(0)},
                {{8, 5}, Grey(0)}, {{9, 5}, Grey(0)}, {{10, 5}, Grey(0)}, {{11, 5}, Grey(0)}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(WuLineTest, NonFiniteEndsDrawNothing)
{
    Canvas canvas = WhiteCanvas(12, 10);
    TPixmap pixmap;
    ImageToPixmap(canvas, pixmap);
    LineAA(canvas, pixmap, kBlack, 1, 1, std::nan(""), 5);
    LineAA(canvas, pixmap, kBlack, 1, 1, 5, std::numeric_limits<double>::infinity());
    EXPECT_EQ(NonWhite(pixmap), 0);
}

TEST(WuLineTest, ColourIsBlendedPerChannelAndTheFourthByteStays)
{
    Canvas canvas = WhiteCanvas(12, 10);
    TPixmap pixmap;
    ImageToPixmap(canvas, pixmap);
    for (auto& pixel : pixmap[3])
        pixel = 0x12FFFFFFu;
    LineAA(canvas, pixmap, qRgb(200, 100, 50), 1.0, 3.0, 8.0, 3.0);
    // Half cover: 127.5 + 100, 127.5 + 50, 127.5 + 25 round to the even 228, 178, 152.
    EXPECT_EQ(pixmap[3][1], 0x12000000u | 228 << 16 | 178 << 8 | 152);
    EXPECT_EQ(pixmap[3][4], 0x12000000u | 200 << 16 | 100 << 8 | 50);
    EXPECT_EQ(pixmap[3][0], 0x12FFFFFFu);
}

struct PlotCase {
    double c;
    std::uint32_t old;
    QRgb colour;
    std::uint32_t expected;
};

TEST(PlotAATest, BlendsEachChannelRoundedHalvesToEven)
{
    const PlotCase cases[] = {
        // 10·0.5 + 250·0.5 = 130; 200·0.5 = 100; 253·0.5 = 126.5 → 126.
        {0.5, 0xFF0AC8FDu, qRgb(250, 0, 0), 0xFF826400u | 126},
        // 7.5 + 62.5 = 70; 150; 189.75 → 190.
        {0.25, 0xFF0AC8FDu, qRgb(250, 0, 0), 0xFF469600u | 190},
        {1.0, 0x00112233u, qRgb(1, 2, 3), 0x00010203u},
        {0.0, 0x7F112233u, qRgb(1, 2, 3), 0x7F112233u},
        // Coverage outside 0…1 counts as its nearer end.
        {1.5, 0xFF112233u, qRgb(1, 2, 3), 0xFF010203u},
        {-0.5, 0xFF112233u, qRgb(1, 2, 3), 0xFF112233u},
    };
    for (const PlotCase& plot : cases) {
        TPixmap pixmap{{plot.old}};
        PlotAA(pixmap, QSize(1, 1), plot.colour, plot.c, 0, 0);
        EXPECT_EQ(pixmap[0][0], plot.expected) << "c = " << plot.c;
    }
}

TEST(PlotAATest, PixelsOutsideTheImageOrTheMatrixAreSkipped)
{
    TPixmap pixmap(4, std::vector<std::uint32_t>(5, kWhite));
    const QSize image(5, 4);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {-100000, 100000}})
        PlotAA(pixmap, image, kBlack, 1, x, y);
    EXPECT_EQ(NonWhite(pixmap), 0);

    // A matrix smaller than the image it is meant for.
    TPixmap small(2, std::vector<std::uint32_t>(2, kWhite));
    PlotAA(small, image, kBlack, 1, 3, 3);
    PlotAA(small, image, kBlack, 1, 1, 1);
    EXPECT_EQ(NonWhite(small), 1);
}

TEST(PixmapExchangeTest, CopiesTheImageAndBackWithAllFourBytes)
{
    Canvas canvas = WhiteCanvas(7, 3);
    canvas.image.setPixel(6, 2, qRgb(1, 2, 3));
    TPixmap& pixmap = state().Pixmap;
    pixmap = TPixmap(10, std::vector<std::uint32_t>(1, 0)); // stale size from an earlier graph
    ImageToPixmap(canvas, pixmap);
    ASSERT_EQ(pixmap.size(), 3u);
    ASSERT_EQ(pixmap[0].size(), 7u);
    EXPECT_EQ(pixmap[2][6], 0xFF010203u);
    EXPECT_EQ(pixmap[0][0], kWhite);

    pixmap[1][3] = 0x7F102030u;
    PixmapToImage(canvas);
    EXPECT_EQ(RawPixel(canvas.image, 3, 1), 0x7F102030u);
    EXPECT_EQ(RawPixel(canvas.image, 6, 2), 0xFF010203u);
}

TEST(PixmapExchangeTest, AShorterMatrixLeavesTheRestOfTheImage)
{
    Canvas canvas = WhiteCanvas(4, 3);
    state().Pixmap = {{0xFF000000u, 0xFF000000u}};
    PixmapToImage(canvas);
    EXPECT_EQ(RawPixel(canvas.image, 1, 0), 0xFF000000u);
    EXPECT_EQ(RawPixel(canvas.image, 2, 0), kWhite);
    EXPECT_EQ(RawPixel(canvas.image, 0, 1), kWhite);
}

} // namespace
