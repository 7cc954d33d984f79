#include "gallery.h"
#include "speed/speed_graph.h"
#include "gui_fixture.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"
#include "speed_support.h"

#include <QImage>


namespace {

struct Look {
    bool colour = true;
    bool antiAliasing = false;
    bool points = true;
    QSize window{1200, 850};
};

int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return count;
}

} // namespace

class SpeedGraphTest : public WindowTest {
protected:
    QImage Render(const SharedState& engine, const Look& look)
    {
        UseState(engine);
        EXPECT_TRUE(CalcSkor(state()).ok);
        EXPECT_TRUE(sgSkorFill(state()).ok);
        state().bColorLines = look.colour;
        state().bAntiAliasing = look.antiAliasing;
        fmGrSkor->resize(look.window);
        fmGrSkor->DrawGr(look.points);
        return fmGrSkor->imgGr->canvas().image;
    }
};

// The image keeps the landscape proportion √2 : 1 and is centred along the
// side it does not fill.
TEST(SkorImage, ProportionAndCentring)
{
    struct Case {
        int CW, CH;
        QRect image;
    } cases[] = {
        {1604, 604, {376, 0, 848, 600}},   // wide: 600·1.414 = 848.4, centred across
        {904, 1004, {0, 182, 900, 636}},   // tall: 900 / 1.414 = 636.5 → 636, centred down
        {1418, 1004, {0, 0, 1414, 1000}},  // the proportion itself fills the window
        {1924, 1084, {196, 0, 1527, 1080}}, // 196.5: halves to even, as all pixel rounding
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkorImageRect(c.CW, c.CH), c.image) << c.CW << "x" << c.CH;
}

TEST_F(SpeedGraphTest, ImageIsPlacedInTheWindow)
{
    Render(speed_test::Diesel(), {.window = {1604, 604}});
    EXPECT_EQ(fmGrSkor->imgGr->geometry(), QRect(376, 0, 848, 600));
    Render(speed_test::Diesel(), {.window = {904, 1004}});
    EXPECT_EQ(fmGrSkor->imgGr->geometry(), QRect(0, 182, 900, 636));
}

// Colour off: curves, axes, captions and labels black, guide lines silver;
// nothing else but white and the greys of smoothed text.
TEST_F(SpeedGraphTest, BlackGraphHasOnlyGreys)
{
    for (bool aa : {false, true}) {
        const QImage image = Render(speed_test::Diesel(), {.colour = false, .antiAliasing = aa});
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y << " aa " << aa;
            }
        EXPECT_GT(CountColour(image, 0xC0C0C0), 100);
    }
    const QImage coloured = Render(speed_test::Diesel(), {.colour = true});
    for (QRgb c : {0x008000u, 0x000080u, 0x800000u, 0x800080u, 0xC0C0C0u})
        EXPECT_GT(CountColour(coloured, c), 100) << std::hex << c;
}

// Point marks are the only difference the switch makes.
TEST_F(SpeedGraphTest, PointMarksOnlyWhenAsked)
{
    const QImage with = Render(speed_test::Petrol(), {.points = true});
    const QImage without = Render(speed_test::Petrol(), {.points = false});
    EXPECT_NE(with, without);
    EXPECT_GT(CountColour(with, 0x008000), CountColour(without, 0x008000));
    EXPECT_GT(CountColour(without, 0xC0C0C0), 100); // guide lines stay
}

// The diesel's ge axis reaches the top; the petrol's three quarters.
TEST_F(SpeedGraphTest, GeAxisHeightByEngineKind)
{
    const QImage diesel = Render(speed_test::Diesel(), {});
    const int W = diesel.width(), H = diesel.height();
    const int xr = W - 35, yb = H - 20;
    const int high = yb - (yb - 40) * 9 / 10; // above three quarters, below the top
    EXPECT_EQ(diesel.pixel(xr, high) & 0xFFFFFF, 0x800080u);
    const QImage petrol = Render(speed_test::Petrol(), {});
    EXPECT_EQ(petrol.pixel(xr, high) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(petrol.pixel(xr, yb - (yb - 40) / 2) & 0xFFFFFF, 0x800080u);
}

TEST_F(SpeedGraphTest, TestLinesAndTestPattern)
{
    const QImage plain = Render(speed_test::Diesel(), {});
    fmGrSkor->testLines = true;
    const QImage lines = Render(speed_test::Diesel(), {});
    EXPECT_GT(CountColour(lines, 0xFF0000), 50);
    EXPECT_GT(CountColour(lines, 0x00FF00), 50);
    EXPECT_EQ(CountColour(plain, 0xFF0000), 0);
    fmGrSkor->testPattern = true;
    fmGrSkor->resize(903, 640);
    fmGrSkor->imgGrDblClick();
    const QImage pattern = fmGrSkor->imgGr->canvas().image;
    EXPECT_EQ(pattern.size(), QSize(899, 636));
    EXPECT_EQ(CountColour(pattern, 0x008000), 0);
    SaveToGallery("graph_print_quality_speed_pattern", fmGrSkor->PrintQualityImage());
    fmGrSkor->testPattern = false;
    fmGrSkor->testLines = false;
}

// A double click after resizing draws the characteristic for the new size.
TEST_F(SpeedGraphTest, DoubleClickRedrawsAtTheNewSize)
{
    Render(speed_test::Petrol(), {});
    fmGrSkor->resize(1000, 900);
    fmGrSkor->imgGrDblClick();
    EXPECT_EQ(fmGrSkor->imgGr->geometry(), SkorImageRect(1000, 900));
    EXPECT_EQ(fmGrSkor->imgGr->canvas().image.size(), QSize(996, 704));
    EXPECT_GT(CountColour(fmGrSkor->imgGr->canvas().image, 0x008000), 100);
}
