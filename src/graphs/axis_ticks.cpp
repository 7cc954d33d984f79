#include "graphs/axis_ticks.h"

#include "graphs/graph_axis.h"
#include "graphs/pixel_round.h"
#include "shell/numeric_text.h"

#include <cmath>

QRect DrawAxisTicks(Canvas& canvas, const AxisTicks& t)
{
    QRect last;
    const DrawingAs ticks(canvas, DrawnKind::Tick);
    const int height = TextHeight(canvas);
    const int tick = Px(canvas, 3);
    const double along = t.a >= t.b ? -1 : 1;
    for (int j = 0; j <= t.count; ++j) {
        const int p = RoundPixel(t.a + along * (j * t.step * t.scale));
        if (along < 0 ? p < t.b : p > t.b)
            break; // positions only move further out
        const QString label =
            QString::fromStdString(FloatToStrExp(t.first + j * t.step, t.decimals, 0, false));
        const int width = TextWidth(canvas, label);
        const double size = t.vertical ? height : width;
        auto write = [&](int x, int y) {
            DrawText(canvas, x, y, label);
            last = TextInk(canvas, x, y, label);
        };
        const bool written = (j > 0 || t.labelFirst) && (t.keepEveryLabel || std::abs(p - t.b) >= size / 2);
        switch (t.side) {
        case kLabelsLeft:
            DrawLine(canvas, {t.d, p}, {t.d - tick, p});
            if (written)
                write(t.d - width - Px(canvas, 4), p - RoundPixel(height / 2.0) - Px(canvas, 1));
            break;
        case kLabelsRight:
            DrawLine(canvas, {t.d, p}, {t.d + tick, p});
            if (written)
                write(t.d + Px(canvas, 5), p - RoundPixel(height / 2.0) - Px(canvas, 1));
            break;
        case kLabelsAbove:
            DrawLine(canvas, {p, t.d}, {p, t.d - tick});
            if (written)
                write(p - RoundPixel(width / 2.0), t.d - height - Px(canvas, 2));
            break;
        case kLabelsBelow:
            DrawLine(canvas, {p, t.d}, {p, t.d + tick});
            if (written)
                write(p - RoundPixel(width / 2.0), t.d + Px(canvas, 2));
            break;
        default:
            break;
        }
    }
    return last;
}
