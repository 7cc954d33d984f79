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
    const int axis = canvas.axisNumbers.empty() ? 0 : canvas.axisNumbers.back().axis + 1;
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
            canvas.axisNumbers.push_back({{x, y}, label, canvas.font, canvas.fontColor, Away(t.side), last, axis});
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
    std::vector<AxisNumber> numbers = std::exchange(canvas.axisNumbers, {});
    // Two lines of text read as one where less than a line's height of
    // white stands between them on their line.
    const auto runTogether = [](const QRect& a, const QRect& b, int line) {
        const bool oneLine = a.bottom() >= b.top() && b.bottom() >= a.top();
        const int gap = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
        return oneLine && gap >= 0 && gap < line;
    };
    for (AxisNumber& n : numbers) {
        canvas.font = n.font;
        canvas.fontColor = n.colour;
        // Where its axis puts it or, where something drawn since lies there
        // or a caption stands on its line closer than a line's height, moved
        // the least that clears it: away from the axis or over to its other
        // side (up to three lines), aside by no more than half its size, so
        // that it still stands at its tick; moved, never within a line's
        // height of another axis's numbers, where it would read as one of
        // them. Where no such move clears it, it stays where its axis puts it.
        const int half = (n.away.x() == 0 ? n.ink.width() : n.ink.height()) / 2;
        const int line = TextHeight(canvas);
        const auto allowed = [&](QPoint move) {
            if (std::abs(move.x() * n.away.y() + move.y() * n.away.x()) > half)
                return false;
            const QRect ink = n.ink.translated(move);
            const bool byCaption = std::any_of(canvas.words.begin(), canvas.words.end(),
                                               [&](const QRect& word) { return runTogether(ink, word, line); });
            const QRect apart = ink.adjusted(-line, -line, line, line);
            const bool byNumber = move != QPoint(0, 0) &&
                                  std::any_of(numbers.begin(), numbers.end(), [&](const AxisNumber& other) {
                                      return other.axis != n.axis && apart.intersects(other.ink);
                                  });
            return !byCaption && !byNumber;
        };
        const QPoint move = LeastClearMove(canvas, n.ink, 3 * line, n.ink, allowed).value_or(QPoint(0, 0));
        n.ink.translate(move);
        DrawNumber(canvas, n.at.x() + move.x(), n.at.y() + move.y(), n.text);
    }
}
