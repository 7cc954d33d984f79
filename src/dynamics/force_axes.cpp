/*
 * Lays out the axes of the force graphs by filling a DrawAxisParams, calling DrawAxis and reading
 * the snapped limits, scale or zero row back from the same struct. ForceScalePass lets DrawAxis
 * choose the pressure step and scale, while the other functions take both as given.
 */
#include "dynamics/force_axes.h"

#include "graphs/graph_axis.h"
#include "graphs/pixel_round.h"

#include <cmath>

namespace {

// Pixel rows grow downward, so the axis starts at bottom and ends at top.
DrawAxisParams valueAxis(const Canvas& canvas, int top, int bottom, ValueSpan span, double step, double ky)
{
    DrawAxisParams p;
    p.vertical = true;
    p.step = step;
    p.scale = ky;
    p.snapHigh = p.snapLow = true;
    p.labelFirst = true;
    p.side = kLabelsLeft;
    p.cross = AxisX0(canvas);
    p.min = span.low;
    p.max = span.high;
    p.start = bottom;
    p.end = top;
    p.zeroPixel = bottom;
    return p;
}

} // namespace

double ValueSpan::height(double ky) const
{
    return std::abs(high - low) * ky;
}

ForceScale ForceScalePass(Canvas& canvas, int W, double Pz)
{
    ForceScale s;
    s.th = TextHeight(canvas);
    // Dividing by 2.0 keeps the half that integer division would drop before rounding: a text
    // height of 15 gives 22.5, not 22.
    s.mt = RoundPixel(s.th * 3 / 2.0);
    s.wl = TextWidth(canvas, "V, дм³") + Px(canvas, 30) + TextWidth(canvas, "-0.0") + TextWidth(canvas, "φ,º") +
           Px(canvas, 37);
    // The width left over is split two to one: 600 pixels give dx = 400 and dy = 200, and the
    // pressure axis below is then 200 / 0.8 = 250 pixels long.
    s.dx = RoundPixel((W - s.wl) * 2 / 3.0);
    s.dy = RoundPixel((W - s.wl) / 3.0);

    DrawAxisParams p;
    p.vertical = true;
    p.computeStep = p.computeScale = true;
    p.snapHigh = p.snapLow = true;
    p.min = 0;
    p.max = Pz;
    p.start = s.mt + RoundPixel(s.dy / 0.8);
    p.end = s.mt;
    p.zeroPixel = p.start;
    DrawAxis(canvas, p);
    s.step = p.step;
    s.ky = p.scale;

    DrawAxisParams a;
    a.computeScale = true;
    a.step = 30;
    a.snapHigh = a.snapLow = true;
    a.min = 0;
    a.max = 720;
    a.start = AxisX0(canvas);
    a.end = a.start + s.dx;
    a.zeroPixel = a.start;
    DrawAxis(canvas, a);
    s.kx = a.scale;
    s.r = s.kx / s.ky;
    return s;
}

ValueSpan Widened(Canvas& canvas, double min, double max, double step, double ky)
{
    // The rows 0 and 1000 are placeholders, since nothing but the widened limits is read back.
    DrawAxisParams p = valueAxis(canvas, 0, 1000, {min, max}, step, ky);
    DrawAxis(canvas, p);
    return {p.low, p.high};
}

int ZeroRow(Canvas& canvas, int top, int bottom, ValueSpan span, double step, double ky)
{
    DrawAxisParams p = valueAxis(canvas, top, bottom, span, step, ky);
    DrawAxis(canvas, p);
    // A span of 2…5 does not contain zero, so its bottom row stands in; −1…4 uses the row found by
    // DrawAxis.
    return span.low <= 0 && 0 <= span.high ? p.zeroPixel : bottom;
}

int ValueAxis(Canvas& canvas, const QString& caption, int top, int bottom, ValueSpan span, double step, double ky,
              int xEnd, double angleMax, double kx)
{
    const int mt = RoundPixel(TextHeight(canvas) * 3 / 2.0);
    DrawText(canvas, AxisX0(canvas) - TextWidth(canvas, caption.left(1) + ",М") - Px(canvas, 2), top - mt, caption);
    DrawAxisParams p = valueAxis(canvas, top, bottom, span, step, ky);
    p.draw = true;
    DrawAxis(canvas, p);
    // The same rule as in ZeroRow, so that both name the same row for the angle axis.
    const int y0 = span.low <= 0 && 0 <= span.high ? p.zeroPixel : bottom;

    DrawText(canvas, xEnd + Px(canvas, 15), y0 + Px(canvas, 2), "φ,º");
    DrawAxisParams a;
    a.draw = true;
    a.step = 30;
    a.scale = kx;
    a.snapHigh = a.snapLow = true;
    a.side = kLabelsBelow;
    a.cross = y0;
    a.min = 0;
    a.max = angleMax;
    a.start = AxisX0(canvas);
    a.end = xEnd;
    a.zeroPixel = a.start;
    DrawAxis(canvas, a);
    return y0;
}
