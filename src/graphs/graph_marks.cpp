/*
 * Turns data values into whole pixels and draws the curves, circles and texts of a graph there. A
 * curve goes from SeriesPixels through Clipped, which cuts it at the plot area, and then to one of
 * three ways of drawing. Texts get their place from an offset function that maps alignment codes
 * and text size to a shift, and the same function serves measuring and writing, so the place
 * tested is the place used. Labels look for room among what is already drawn, so curves and
 * circles have to come first.
 */
#include "graphs/graph_marks.h"

#include "graphs/pixel_round.h"
#include "graphs/pixmap_aa.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// +1 when y grows with the value (the axis runs down from y0), −1 otherwise.
int YDirection(int y0, int yEnd)
{
    return yEnd >= y0 ? 1 : -1;
}

QPoint DataPixel(int x0, int y0, int w, double kx, double ky, double xMin, double yMin, double x,
                 double y)
{
    // The offset is rounded before the start pixel is added, so an axis moved by whole pixels
    // moves its points by just as much. With y0 = 400, w = −1 and an offset of 12.4, y is 388.
    return {RoundPixel(x0 + RoundHalfEven((x - xMin) * kx)),
            RoundPixel(y0 + w * RoundHalfEven((y - yMin) * ky))};
}

void Circle(Canvas& canvas, int x, int y, QRgb colour)
{
    // Changes the canvas pen without restoring it; both callers hold a PenAndFontKeeper.
    const DrawingAs mark(canvas, DrawnKind::Mark);
    SetPen(canvas, colour, Qt::SolidLine, 1);
    // 2 on screen; on a print page a pixel more per scale step, the wider
    // pen doing the rest, so that the mark stays close round its point.
    const int r = 1 + canvas.lineScale;
    // The right and bottom edges are left out, hence the + 1: at line scale 1, r is 2 and the
    // circle covers x − 2 to x + 2, five pixels. At scale 3, r is 4 rather than 6.
    DrawEllipse(canvas, x - r, y - r, x + r + 1, y + r + 1);
}

// Text in Tahoma 8 pt of the colour, with its top-left corner moved from
// (x, y) by the offsets that the codes pick from its size.
template <typename Offsets>
void WriteBeside(Canvas& canvas, int x, int y, const QString& text, QRgb colour, Offsets offsets)
{
    // The font must be set before the text is measured. dy counts upwards, so it is subtracted
    // from y. The caller has to keep and restore the font.
    canvas.font = Tahoma8();
    canvas.fontColor = QColor(colour);
    const auto [dx, dy] = offsets(TextWidth(canvas, text), TextHeight(canvas));
    DrawText(canvas, x + dx, y - dy, text);
}

int Half(int size)
{
    return RoundPixel(size / 2.0);
}

// The polyline's pieces inside the area, or the whole polyline when the area
// is not valid.
std::vector<QPolygonF> Clipped(const std::vector<QPoint>& points, const QRect& area)
{
    std::vector<QPolygonF> runs;
    if (!area.isValid()) {
        QPolygonF all;
        for (const QPoint& p : points)
            all << p;
        runs.push_back(all);
        return runs;
    }
    // True while the last run ends exactly at a data point, so that the next segment can continue
    // it. For points inside, outside, inside, the first segment is cut at the edge and clears it,
    // and the second starts a new run from the edge; without this the two would be joined by a
    // line that is not in the data.
    bool open = false;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        QPointF p = points[k], q = points[k + 1];
        if (!ClipSegment(p, q, area)) {
            open = false;
            continue;
        }
        // When open is true a run exists, so back() is not reached on an empty list.
        if (!open || runs.back().back() != p)
            runs.push_back(QPolygonF{p});
        runs.back() << q;
        open = q == QPointF(points[k + 1]);
    }
    // A single point has no segment and would vanish; as a run of one it still gets its end pixel
    // from DrawPolyline.
    if (points.size() == 1 && area.contains(points[0]))
        runs.push_back(QPolygonF{QPointF(points[0])});
    return runs;
}

// One piece of a curve through the painter of a vector canvas: smooth joins,
// the pen as wide as the lines of the page.
void VectorPolyline(Canvas& canvas, const QPolygonF& run, QRgb colour, Qt::PenStyle style)
{
    const double width = std::max(canvas.lineScale, 1);
    // The polyline below goes straight to the QPainter, past the canvas's own line routine, so its
    // segments are recorded here.
    for (int k = 0; k + 1 < run.size(); ++k)
        RecordLine(canvas, QLineF(run[k], run[k + 1]), width);
    QPen pen(QColor(colour), width, style, Qt::RoundCap, Qt::RoundJoin);
    if (style == Qt::DotLine)
        pen.setDashPattern({1, 1});
    QPainter& painter = *canvas.painter;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(run);
}

} // namespace

QPoint DrawPolyline(Canvas& canvas, TPixmap& pixmap, std::span<const double> X,
                    std::span<const double> Y, int x0, int y0, int yEnd, double kx, double ky,
                    double xMin, double yMin, QRgb colour, Qt::PenStyle style, int index)
{
    const std::size_t count = std::min(X.size(), Y.size());
    const int w = YDirection(y0, yEnd);
    const std::vector<QPoint> points = SeriesPixels(X, Y, x0, y0, yEnd, kx, ky, xMin, yMin);
    if (points.empty())
        return {x0, y0};

    const DrawingAs curve(canvas, DrawnKind::Curve);
    const std::vector<QPolygonF> runs = Clipped(points, canvas.plotArea);
    // The clipped pieces are kept whichever way the curve is drawn, so that texts placed later can
    // stay off them. Parts outside the plot area do not count.
    for (const QPolygonF& run : runs)
        for (int k = 0; k + 1 < run.size(); ++k)
            canvas.curves.emplace_back(run[k], run[k + 1]);
    const bool antiAliased = state().bAntiAliasing;
    for (const QPolygonF& run : runs) {
        if (IsVector(canvas)) {
            VectorPolyline(canvas, run, colour, antiAliased ? Qt::SolidLine : style);
        } else if (antiAliased) {
            for (int k = 0; k + 1 < run.size(); ++k)
                LineAA(canvas, pixmap, colour, run[k].x(), run[k].y(), run[k + 1].x(), run[k + 1].y());
        } else {
            PenAndFontKeeper keep(canvas);
            SetPen(canvas, colour, style, 1);
            for (int k = 0; k + 1 < run.size(); ++k)
                DrawLine(canvas, run[k].toPoint(), run[k + 1].toPoint());
        }
    }
    // A canvas line leaves out its end pixel: one more line draws the last
    // one, unless the curve was cut before it. (On a finer image the lines
    // reach over their ends already.)
    const QPoint last = points.back();
    if (!IsVector(canvas) && PixelRatio(canvas) == 1 && !antiAliased && !runs.empty() &&
        runs.back().back() == QPointF(last)) {
        PenAndFontKeeper keep(canvas);
        SetPen(canvas, colour, style, 1);
        // One step further along the value axis, which is upwards on screen when w is −1. From a
        // last point of (75, 388) the line aims at (76, 387); as its end is left out, only (75,
        // 388) is painted.
        const int below = RoundPixel(y0 + w * (RoundHalfEven((Y[count - 1] - yMin) * ky) + 1));
        DrawingRecord* record = canvas.record;
        canvas.record = nullptr; // the pixel is the curve's own end, kept already
        DrawLine(canvas, last, {last.x() + 1, below});
        canvas.record = record;
    }
    // The sign is tested before the cast, which would turn −1 into a huge number. The pixel
    // returned is the unclipped one and may lie outside the plot area.
    return index >= 0 && static_cast<std::size_t>(index) < points.size() ? points[index]
                                                                            : QPoint(x0, y0);
}

namespace {

// The offsets of TextOutAt's codes for a text of this size.
std::pair<int, int> TextOutOffsets(int v, int h, int s, int width, int height)
{
    // dx counts to the right and dy upwards. For a text 40 by 13 at s = 1, h = 0 gives −41 and h =
    // 1 gives 2, while v = 2 gives 13, so the box ends on the row above y, and v = 3 gives −1, so
    // it starts on the row below.
    int dx = 0;
    if (h == 0)
        dx = -width - s;
    else if (h == 1)
        dx = 2 * s;
    else if (h == 2 || h == 3 || h == 4)
        dx = -Half(width);
    int dy = 0;
    if (v == 0 || v == 1 || v == 4)
        dy = Half(height);
    else if (v == 2)
        dy = height;
    else if (v == 3)
        dy = -s;
    return {dx, dy};
}

} // namespace

void TextOutAt(Canvas& canvas, int x, int y, int v, int h, const QString& text, QRgb colour)
{
    if (text.isEmpty())
        return;
    PenAndFontKeeper keep(canvas);
    const int s = canvas.lineScale;
    WriteBeside(canvas, x, y, text, colour,
                [v, h, s](int width, int height) { return TextOutOffsets(v, h, s, width, height); });
}

QRect TextOutRect(const Canvas& canvas, int x, int y, int v, int h, const QString& text)
{
    // Measured against the image, so that its resolution counts in the size of the point-sized
    // font.
    const QFontMetrics metrics(Tahoma8(), &canvas.image);
    const int width = metrics.horizontalAdvance(text), height = metrics.height();
    const auto [dx, dy] = TextOutOffsets(v, h, canvas.lineScale, width, height);
    return {x + dx, y - dy, width, height};
}

QRect TextOutInk(const Canvas& canvas, int x, int y, int v, int h, const QString& text)
{
    const QFontMetrics metrics(Tahoma8(), &canvas.image);
    const QRect box = TextOutRect(canvas, x, y, v, h, text);
    // tightBoundingRect is relative to the baseline, which lies one ascent below the top of the
    // box: with a top of 100, an ascent of 11 and glyphs starting at −9, the ink begins at 102.
    return metrics.tightBoundingRect(text).translated(box.left(), box.top() + metrics.ascent());
}

void TextOutClear(Canvas& canvas, int x, int y, int v, int h, const QString& text, QRgb colour)
{
    const int reach = 2 * QFontMetrics(Tahoma8(), &canvas.image).height();
    // Tests the glyphs and not the taller line box, which would reject places where only white
    // space overlaps. The callback returns true for each place, so it rules nothing out.
    const QPoint move = LeastClearMove(canvas, TextOutInk(canvas, x, y, v, h, text), reach, {}, [](QPoint) {
                            return true;
                        }).value_or(QPoint(0, 0));
    TextOutAt(canvas, x + move.x(), y + move.y(), v, h, text, colour);
}

bool TextOutIsClear(const Canvas& canvas, QPoint at, int v, int h, const QString& text)
{
    return InkIsClear(canvas, TextOutInk(canvas, at.x(), at.y(), v, h, text));
}

QPoint ClearLabelPoint(const Canvas& canvas, std::span<const QPoint> points, int v, int h, const QString& text)
{
    if (points.empty())
        return {};
    // The order of the points is the order of preference.
    const auto clear = std::find_if(points.begin(), points.end(),
                                    [&](QPoint p) { return TextOutIsClear(canvas, p, v, h, text); });
    return clear != points.end() ? *clear : points.front();
}

std::vector<QPoint> SeriesPixels(std::span<const double> X, std::span<const double> Y, int x0, int y0, int yEnd,
                                 double kx, double ky, double xMin, double yMin)
{
    const std::size_t count = std::min(X.size(), Y.size());
    const int w = YDirection(y0, yEnd);
    std::vector<QPoint> points;
    points.reserve(count);
    // No point is dropped, even far outside the plot, so that position k here stays data point k
    // and DrawPolyline can look up its index.
    for (std::size_t k = 0; k < count; ++k)
        points.push_back(DataPixel(x0, y0, w, kx, ky, xMin, yMin, X[k], Y[k]));
    return points;
}

void DrawLabelPoint(Canvas& canvas, int x, int y, int v, int h, const QString& text,
                    QRgb textColour, QRgb circleColour)
{
    const LabelPoint point{x, y, v, h, text, textColour, circleColour};
    DrawLabelPoints(canvas, {&point, 1});
}

void DrawLabelPoints(Canvas& canvas, std::span<const LabelPoint> points)
{
    PenAndFontKeeper keep(canvas);
    // All circles come before the first text, or a label could settle where a later point's circle
    // goes.
    for (const LabelPoint& p : points)
        Circle(canvas, p.x, p.y, p.circleColour);
    const int s = canvas.lineScale;
    // Wider gaps than in TextOutOffsets, to leave room for the circle. At s = 1 the circle reaches
    // x + 2 and a text on the right starts at x + 5, with two pixels of white between. dy again
    // counts upwards.
    auto offsets = [s](int vc, int hc, int width, int height) {
        int dx = 0;
        if (hc == 0)
            dx = -width - 2 * s;
        else if (hc == 1)
            dx = 5 * s;
        else if (hc == 4)
            dx = s - Half(width);
        int dy = 0;
        if (vc == 2)
            dy = height + 2 * s;
        else if (vc == 3)
            dy = -s;
        else if (vc == 4)
            dy = Half(height) + s;
        return std::pair{dx, dy};
    };
    canvas.font = Tahoma8();
    const QFontMetrics metrics(canvas.font, &canvas.image);
    for (const LabelPoint& p : points) {
        if (p.text.isEmpty())
            continue;
        const int width = metrics.horizontalAdvance(p.text), height = metrics.height();
        auto ink = [&](std::pair<int, int> place) {
            const auto [dx, dy] = offsets(place.first, place.second, width, height);
            // Must use the same signs as WriteBeside, otherwise the place tested would differ from
            // the one written.
            return TextInk(canvas, p.x + dx, p.y - dy, p.text);
        };
        // Where asked, or moved from there by up to half a line, or the first
        // other free place.
        std::pair<int, int> place{p.v, p.h};
        std::optional<QPoint> move = LeastClearMove(canvas, ink(place), Half(height), {}, [](QPoint) { return true; });
        if (!move) {
            // Pairs of v and h in order of preference: above, below, right, left, then the
            // corners.
            const std::pair<int, int> others[] = {{2, 4}, {3, 4}, {4, 1}, {4, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 0}};
            const auto* free = std::find_if(std::begin(others), std::end(others),
                                            [&](auto other) { return InkIsClear(canvas, ink(other)); });
            if (free != std::end(others))
                place = *free;
        }
        // A label is either shifted or given another place, not both: place changes only when no
        // move was found, and the shift is then zero.
        const QPoint shift = move.value_or(QPoint(0, 0));
        WriteBeside(canvas, p.x + shift.x(), p.y + shift.y(), p.text, p.textColour,
                    [&](int w, int hh) { return offsets(place.first, place.second, w, hh); });
    }
}

void DrawDataPoint(Canvas& canvas, int x0, int y0, QRgb colour, int yEnd, double ky, double kx,
                   double yMin, double xMin, double yValue, double xValue)
{
    PenAndFontKeeper keep(canvas);
    // This function takes its y values before the x values, the reverse of DataPixel. They are all
    // doubles, so a swapped pair compiles without complaint.
    const QPoint p = DataPixel(x0, y0, YDirection(y0, yEnd), kx, ky, xMin, yMin, xValue, yValue);
    // Only the centre is tested, so the circle of a point on the edge may reach past the plot
    // area.
    if (canvas.plotArea.isValid() && !canvas.plotArea.contains(p))
        return; // off the plot: a curve cut at its edge shows no point there
    Circle(canvas, p.x(), p.y(), colour);
}
