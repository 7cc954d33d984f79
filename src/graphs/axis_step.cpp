#include "graphs/axis_steps.h"
#include "graphs/axis_ticks.h"
#include "graphs/graph_axis.h"
#include "graphs/pixel_round.h"
#include "shell/numeric_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole steps from the origin until max is reached; at least one, so that a
// flat series still gets an axis with a finite scale.
int TickCount(double origin, double step, double max)
{
    const double first = RoundHalfEven((max - origin) / step);
    int n = std::isfinite(first) ? static_cast<int>(std::clamp<double>(first, 0, kMaxTicks)) : 0;
    while (n < kMaxTicks && origin + n * step < max)
        ++n;
    return std::max(n, 1);
}

} // namespace

void AxisStep(Canvas& canvas, AxisStepParams& p)
{
    PenAndFontKeeper keep(canvas);
    canvas.font = Tahoma8();
    if (!std::isfinite(p.max) || !std::isfinite(p.min))
        return;

    const double range = p.max - p.min;
    AxisStepChoice choice = FirstStep(range);
    const QString sample = QString::fromStdString(FloatToStrExp(p.max, choice.k + 2, 0, true));
    const double labelSize = p.vertical ? TextHeight(canvas) : TextWidth(canvas, sample);
    const double length = std::abs(p.b - p.a);
    if (p.computeScale)
        p.scale = length / (range > 0 ? range : 1);
    WidenStep(choice, p.scale, labelSize);
    p.step = choice.step;
    if (p.computeOrigin)
        p.origin = StepsBelow(p.min, p.step, choice.k) * p.step;
    p.ticks = TickCount(p.origin, p.step, p.max);
    if (p.computeScale)
        p.scale = length / (p.ticks * p.step);

    SetPen(canvas, p.colour, Qt::SolidLine, 1);
    canvas.fontColor = QColor(p.colour);
    {
        const DrawingAs axis(canvas, DrawnKind::Axis);
        if (p.vertical)
            DrawLine(canvas, {p.d, p.a}, {p.d, p.b});
        else
            DrawLine(canvas, {p.a, p.d}, {p.b, p.d});
    }
    p.lastLabel = DrawAxisTicks(canvas, {.a = p.a,
                           .b = p.b,
                           .d = p.d,
                           .side = p.side,
                           .vertical = p.vertical,
                           .keepEveryLabel = p.keepEveryLabel,
                           .labelFirst = p.labelFirst,
                           .first = p.origin,
                           .step = p.step,
                           .scale = p.scale,
                           .count = p.ticks,
                           .decimals = choice.k + 2});
}

QPoint CaptionAfterAxis(const Canvas& canvas, const AxisStepParams& axis, QPoint at, const QString& caption)
{
    if (axis.lastLabel.isNull())
        return at;
    const QRect ink = TextInk(canvas, at.x(), at.y(), caption);
    const QRect& number = axis.lastLabel;
    if (ink.top() > number.bottom() + 1 || ink.bottom() < number.top() - 1)
        return at; // not on the number's line
    // A line's height of white after the number: far more than between the
    // words of one caption.
    const int clear = number.right() + 1 + TextHeight(canvas);
    const int rightmost = SheetSize(canvas).width() - TextWidth(canvas, caption) - 1;
    const int x = at.x() + std::max(0, clear - ink.left());
    if (x <= rightmost)
        return {x, at.y()};
    // No room on the line: lifted above the number, no further than that.
    return {std::min(at.x(), rightmost), at.y() - (ink.bottom() - (number.top() - 2))};
}
