// Every helper that sets its own pen or font hands the canvas back as it
// found it: the graph's next caption or line must not inherit an axis colour.
#include "canvas_fixture.h"
#include "graphs/graph_toolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Runs the drawing helpers listed in one table through the same check. Each entry pairs a name,
// used in failure messages, with a call that draws on the canvas it is given. The loop prepares a
// fresh canvas, keeps a copy, runs the call and compares pen, font and font colour with the copy.
struct Helper {
    const char* name;
    std::function<void(Canvas&)> draw;
};

// At 30 pixels per unit from (10, 150) these become (10, 150), (40, 90) and (70, 120), all inside
// the canvas.
const std::vector<double> kX{0, 1, 2};
const std::vector<double> kY{0, 2, 1};

TEST(PenAndFontTest, EveryHelperRestoresThem)
{
    const Helper helpers[] = {
        {"AxisStep", [](Canvas& c) {
             AxisStepParams p{.a = 150, .b = 20, .computeScale = true, .computeOrigin = true,
                              .vertical = true, .labelFirst = true, .colour = 0xFF0000,
                              .side = kLabelsLeft, .d = 60, .max = 9, .min = -1};
             AxisStep(c, p);
         }},
        {"DrawAxis", [](Canvas& c) {
             DrawAxisParams p{.draw = true, .computeStep = true, .computeScale = true,
                              .colour = 0x00FF00, .side = kLabelsBelow, .cross = 100, .max = 1,
                              .min = -0.5, .start = 10, .end = 190, .zeroPixel = 10};
             DrawAxis(c, p);
         }},
        {"DrawAxis with the narrow font", [](Canvas& c) {
             // Step and scale are given instead of computed: 100 units at 1.7 pixels fill the 170
             // pixels from 190 up to 20.
             DrawAxisParams p{.vertical = true, .draw = true, .colour = 0x00FF00, .cross = 50,
                              .max = 100, .min = 0, .start = 190, .end = 20, .step = 1,
                              .scale = 1.7};
             DrawAxis(c, p);
         }},
        {"DrawPolyline", [](Canvas& c) {
             DrawPolyline(c, state().Pixmap, kX, kY, 10, 150, 0, 30, 30, 0, 0, 0x0000FF,
                          Qt::DotLine, 1);
         }},
        {"TextOutAt", [](Canvas& c) { TextOutAt(c, 50, 50, 2, 0, "Ne", 0x800080); }},
        {"DrawLabelPoint", [](Canvas& c) { DrawLabelPoint(c, 50, 50, 3, 1, "z", 0x800080, 0xFF); }},
        {"DrawDataPoint", [](Canvas& c) { DrawDataPoint(c, 10, 150, 0xFF, 0, 2, 2, 0, 0, 5, 5); }},
    };
    for (const Helper& helper : helpers) {
        Canvas canvas = WhiteCanvas(200, 200);
        // Unusual settings matter: a helper that reset the canvas to plain defaults instead of
        // restoring it would pass on a default canvas.
        canvas.pen = QPen(QBrush(QColor(0x123456)), 3, Qt::DashDotLine, Qt::FlatCap);
        canvas.font = QFont("Liberation Serif", 13);
        canvas.fontColor = QColor(0x654321);
        const Canvas before = canvas;
        helper.draw(canvas);
        // A helper that returned early would leave the settings untouched and pass for nothing, so
        // ink is required first.
        EXPECT_TRUE(HasInk(canvas.image, canvas.image.rect())) << helper.name << " drew nothing";
        EXPECT_EQ(canvas.pen, before.pen) << helper.name;
        EXPECT_EQ(canvas.font, before.font) << helper.name;
        EXPECT_EQ(canvas.fontColor, before.fontColor) << helper.name;
    }
}

} // namespace
