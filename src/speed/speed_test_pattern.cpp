// The developer's test pattern of the speed characteristic graph: the axis
// routine in every orientation, with given and computed scales and origins.
#include "graphs/graph_axis.h"
#include "graphs/pixel_round.h"
#include "speed/speed_graph.h"
#include "shell/numeric_text.h"

namespace {

// One call of the axis routine, with positions in units that Px converts to pixels. The pair picks
// one of two slots for scale and origin, through which a call hands its results to later calls
// with the same pair.
struct PatternCall {
    int a, b;
    bool computeScale, computeOrigin, vertical, keepEveryLabel, labelFirst;
    int side, d;
    double max, min;
    int pair; // which scale and origin it shares
};

// clang-format off
constexpr PatternCall kCalls[26] = {
    {500, 100, 1, 1, 1, 1, 1, 0, 160, 12.3, -0.1, 0},
    {500, 250, 1, 1, 1, 1, 1, 0, 120, -1.3, -10.1, 0},
    {500, 300, 1, 1, 1, 1, 1, 0, 80, 12.3, 0.1, 0},
    {500, 100, 1, 1, 1, 0, 0, 1, 200, 0.8, 0, 0},
    {500, 100, 1, 1, 1, 1, 1, 0, 200, 0.8, 0, 0},
    {500, 100, 0, 1, 1, 0, 0, 1, 600, 0.8, 0, 0},
    {500, 100, 0, 1, 1, 0, 0, 1, 640, 0.8, 0, 0},
    {500, 100, 0, 1, 1, 0, 0, 1, 680, 0.8, 0, 0},
    {500, 100, 0, 1, 1, 0, 0, 1, 720, 0.8, 0, 0},
    {100, 500, 0, 1, 1, 0, 0, 1, 760, 0.8, 0, 0},
    {100, 500, 1, 1, 1, 0, 0, 1, 800, -0.2, -0.8, 0},
    {200, 600, 1, 1, 0, 1, 0, 3, 600, 22, 0, 1},
    {200, 600, 1, 1, 0, 1, 0, 3, 580, 35, 0, 1},
    {200, 600, 1, 1, 0, 0, 0, 3, 560, 54.2, 0, 1},
    {200, 600, 1, 1, 0, 1, 0, 3, 540, 18.2, 0, 1},
    {200, 400, 1, 1, 0, 1, 1, 3, 620, 18.2, -23, 1},
    {200, 600, 1, 1, 0, 1, 0, 3, 520, 8.9, 0, 0},
    {200, 600, 1, 1, 0, 1, 1, 3, 500, 37, 0, 1},
    {200, 600, 0, 0, 0, 1, 1, 2, 500, 20, 0, 1}, // starts 8.5 steps of the scale of call 18 on
    {200, 600, 1, 1, 0, 0, 0, 3, 100, 1.5, 1, 1},
    {200, 600, 1, 1, 0, 1, 1, 2, 100, 1.5, 1, 1},
    {200, 600, 1, 1, 0, 1, 1, 2, 80, 2, 1, 1},
    {200, 600, 1, 1, 0, 1, 1, 2, 60, 2.5, 1, 1},
    {200, 600, 1, 1, 0, 1, 1, 2, 40, 3, 1, 1},
    {600, 200, 1, 1, 0, 1, 1, 2, 20, 3, 1, 1},
    {600, 200, 1, 1, 0, 0, 0, 3, 640, 3, -1, 1},
};
// clang-format on

} // namespace

// Runs the 26 calls strictly in order, because a call that does not compute its scale or origin
// takes what an earlier one left. Inserting or moving a row shifts the call numbers tested in the
// loop.
void TfmGrSkor::DrawGrTest()
{
    const AxisNumbersLast numbersLast(imgGr->canvas());
    BeginDrawGr();
    Canvas& cv = imgGr->canvas();
    SetPen(cv, 0xFF0000, Qt::SolidLine, 1);
    const int W = SheetSize(cv).width(), H = SheetSize(cv).height();
    const int th = TextHeight(cv);
    // The size of the sheet goes into the corner labels; those on the right and at the bottom are
    // moved in by their own width or height to stay on the sheet.
    const QString w = QString::fromStdString(RoundToStr(0, W)), h = QString::fromStdString(RoundToStr(0, H));
    const QString topRight = "X=" + w + ",Y=0", bottomRight = "X=" + w + ",Y=" + h;
    DrawText(cv, 0, 0, "X=0,Y=0");
    DrawText(cv, 0, H - th, "X=0,Y=" + h);
    DrawText(cv, W - TextWidth(cv, topRight), 0, topRight);
    DrawText(cv, W - TextWidth(cv, bottomRight), H - th, bottomRight);

    // The step passes from each call to the next whatever the pair, while scale and origin are
    // kept per pair.
    double step = 0;
    double scale[2] = {0, 0}, origin[2] = {0, 0};
    double scaleOfCall5 = 0;
    const double scaleFactors[4] = {1.5, 2, 2.5, 3}; // before calls 6 to 9
    for (int call = 1; call <= 26; ++call) {
        const PatternCall& c = kCalls[call - 1];
        // These calls have computeScale off, so the scale set here is the one used. The factors
        // apply to the scale of call 5 and not to the previous call's, so call 9 gets 3 times it.
        // Call 10 then reuses what call 9 left.
        if (call >= 6 && call <= 9)
            scale[0] = scaleOfCall5 * scaleFactors[call - 6];
        int a = Px(cv, c.a);
        // Call 19 computes neither scale nor origin. Its origin is cleared because call 18 left
        // its own in the same slot, and the start moves by 8.5 times the scale: a scale of 10
        // would shift it 85 pixels.
        if (call == 19) {
            origin[1] = 0;
            a = Px(cv, 200) + RoundPixel(scale[1] * 8.5);
        }
        AxisStepParams p;
        p.a = a;
        p.b = Px(cv, c.b);
        p.computeScale = c.computeScale;
        p.computeOrigin = c.computeOrigin;
        p.vertical = c.vertical;
        p.keepEveryLabel = c.keepEveryLabel;
        p.labelFirst = c.labelFirst;
        p.colour = 0x000000;
        p.side = c.side;
        p.d = Px(cv, c.d);
        p.max = c.max;
        p.min = c.min;
        // The scale and origin go in from the slot and are read back after AxisStep, so computed
        // values reach the next call of the pair.
        p.scale = scale[c.pair];
        p.origin = origin[c.pair];
        p.step = step;
        AxisStep(cv, p);
        step = p.step;
        scale[c.pair] = p.scale;
        origin[c.pair] = p.origin;
        // Saved at once, because the following calls overwrite slot 0.
        if (call == 5)
            scaleOfCall5 = p.scale;
    }
    imgGr->update();
}
