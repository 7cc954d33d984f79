#include "graphs/axis_ticks.h"

#include "graphs/graph_axis.h"
#include "graphs/pixel_round.h"
#include "shell/numeric_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// One pixel away from the axis line, on the side of the numbers.
QPoint Away(int side)
{
    switch (side) {
    case kLabelsLeft:
        return {-1, 0};
    case kLabelsRight:
        return {1, 0};
    case kLabelsAbove:
        return {0, -1};
    default:
        return {0, 1};
    }
}

} // namespace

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
            last = TextInk(canvas, x, y, label);
            if (!canvas.numbersLast) {
                DrawNumber(canvas, x, y, label);
                return;
            }
            canvas.taken.push_back(last);
            canvas.axisNumbers.push_back({{x, y}, label, canvas.font, canvas.fontColor, Away(t.side), last});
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

void WriteAxisNumbers(Canvas& canvas)
{
    PenAndFontKeeper keep(canvas);
    const std::vector<AxisNumber> numbers = std::exchange(canvas.axisNumbers, {});
    for (const AxisNumber& n : numbers) {
        canvas.font = n.font;
        canvas.fontColor = n.colour;
        // Where its axis puts it or, where something drawn since lies there
        // or a caption stands on its line closer than half a line, moved the
        // least that clears it: away from the axis or over to its other side
        // (up to three lines), aside by no more than half its size, so that
        // it still stands at its tick.
        const int half = (n.away.x() == 0 ? n.ink.width() : n.ink.height()) / 2;
        const int halfLine = (TextHeight(canvas) + 1) / 2;
        const auto allowed = [&](QPoint move) {
            if (std::abs(move.x() * n.away.y() + move.y() * n.away.x()) > half)
                return false;
            const QRect ink = n.ink.translated(move);
            return std::none_of(canvas.words.begin(), canvas.words.end(), [&](const QRect& word) {
                const bool oneLine = ink.bottom() >= word.top() && word.bottom() >= ink.top();
                const int gap = std::max(word.left() - ink.right(), ink.left() - word.right()) - 1;
                return oneLine && gap >= 0 && gap < halfLine;
            });
        };
        const QPoint move =
            LeastClearMove(canvas, n.ink, 3 * TextHeight(canvas), n.ink, allowed).value_or(QPoint(0, 0));
        DrawNumber(canvas, n.at.x() + move.x(), n.at.y() + move.y(), n.text);
    }
}
