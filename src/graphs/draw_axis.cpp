/*
 * Works out the numbers of an axis and, when asked, draws its line and hands the ticks to
 * DrawAxisTicks. Everything passes through DrawAxisParams in one direction: data range, first
 * scale, step, low and high ends as multiples of that step, tick count, final scale, pixel of
 * zero. A computed scale is set twice, first as an estimate for choosing the step and again once
 * both ends have settled, so the order of the blocks matters.
 */
#include "graphs/axis_steps.h"
#include "graphs/axis_ticks.h"
#include "graphs/graph_axis.h"
#include "graphs/pixel_round.h"
#include "shell/numeric_text.h"

#include <algorithm>
#include <cmath>

namespace {

int WholeSteps(double span, double step)
{
    // Both ends are multiples of the step in floating point, so the quotient can miss a whole
    // number: 0.3 / 0.1 comes out just under 3, which a plain cast would cut to 2. The finite test
    // guards the cast, as infinity and NaN have no int value.
    const double n = RoundHalfEven(span / step);
    return std::isfinite(n) ? static_cast<int>(std::clamp<double>(n, 0, kMaxTicks)) : 0;
}

} // namespace

void DrawAxis(Canvas& canvas, DrawAxisParams& p)
{
    PenAndFontKeeper keep(canvas);
    canvas.font = Tahoma8();
    if (!std::isfinite(p.max) || !std::isfinite(p.min))
        return;

    const bool holdsZero = p.min <= 0 && 0 <= p.max;
    double range = std::abs(p.max - p.min);
    if (holdsZero)
        range = p.computeScale ? std::max(p.max, 0.0) - std::min(p.min, 0.0)
                               : std::max(std::abs(p.min), std::abs(p.max));
    if (!(range > 0))
        range = 1;
    AxisStepChoice choice = FirstStep(p.computeStep ? range : p.step);
    const int k = choice.k;
    // Keeps its sign, so that a minus counts in the measured width.
    const double largest = std::abs(p.min) > std::abs(p.max) ? p.min : p.max;
    const QString sample = QString::fromStdString(FloatToStrExp(largest, k + 2, 0, true));
    const double labelSize = p.vertical ? TextHeight(canvas) : TextWidth(canvas, sample);

    if (p.computeScale) {
        const int from = holdsZero ? std::min(p.start, p.zeroPixel) : p.start;
        p.scale = std::abs(p.end - from) / range;
    }
    if (p.computeStep) {
        WidenStep(choice, p.scale, labelSize);
        p.step = choice.step;
    }
    if (!(p.step > 0) || !std::isfinite(p.step))
        return;

    // Low end: the start pixel is the bottom of a vertical axis, the left end
    // of a horizontal one; "outwards" is down or left.
    const int outwards = p.vertical ? 1 : -1;
    if (holdsZero && p.min >= 0) {
        p.low = 0;
    } else {
        const double below = StepsBelow(p.min, p.step, k);
        if (p.snapLow) {
            p.low = below * p.step;
            // With a computed scale the pixels stay and the scale is refitted below; a given scale
            // must move start instead. For min 13, low 10 and scale 4, start goes 12 pixels
            // outwards.
            if (!p.computeScale)
                p.start += outwards * RoundPixel(std::abs(p.min - p.low) * p.scale);
        } else {
            p.low = (p.min >= 0 ? below + 1 : below) * p.step;
            p.start -= outwards * RoundPixel(std::abs(p.min - p.low) * p.scale);
        }
    }

    // High end: "outwards" is up or right.
    p.high = !holdsZero || p.max > 0 ? StepsAbove(p.max, p.step, k) * p.step : 0;
    const int move = RoundPixel(std::abs(p.max - p.high) * p.scale);
    if (!p.snapHigh)
        p.end += outwards * move;
    else if (!p.computeScale)
        p.end -= outwards * move;

    const double span = std::abs(p.high - p.low);
    p.ticks = WholeSteps(span, p.step);
    if (p.computeScale && span > 0)
        p.scale = std::abs(p.end - p.start) / span;
    // Zero lies −low units from start, and y falls as values rise: start 400, low −20 and scale 4
    // give 320 on a vertical axis.
    if (holdsZero)
        p.zeroPixel = RoundPixel(p.vertical ? p.start + p.low * p.scale : p.start - p.low * p.scale);

    if (!p.draw)
        return;
    SetPen(canvas, p.colour, Qt::SolidLine, 1);
    canvas.fontColor = QColor(p.colour);
    // For a label size of 20, steps under 22 pixels switch the font.
    if (!p.computeStep && RoundN(k + 4, p.step * p.scale) < 1.1 * labelSize)
        canvas.font.setFamily(p.vertical ? "Calibri" : "Arial Narrow");
    {
        const DrawingAs axis(canvas, DrawnKind::Axis);
        if (p.vertical)
            DrawLine(canvas, {p.cross, p.start}, {p.cross, p.end});
        else
            DrawLine(canvas, {p.start, p.cross}, {p.end, p.cross});
    }
    DrawAxisTicks(canvas, {.a = p.start,
                           .b = p.end,
                           .d = p.cross,
                           .side = p.side,
                           .vertical = p.vertical,
                           .keepEveryLabel = p.keepEveryLabel,
                           .labelFirst = p.labelFirst,
                           .first = p.low,
                           .step = p.step,
                           .scale = p.scale,
                           .count = p.ticks,
                           .decimals = k + 2});
}
