#include "graphs/graph_marks.h"

#include "graphs/pixel_round.h"
#include "graphs/pixmap_aa.h"

#include <algorithm>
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
    return {RoundPixel(x0 + RoundHalfEven((x - xMin) * kx)),
            RoundPixel(y0 + w * RoundHalfEven((y - yMin) * ky))};
}

void Circle(Canvas& canvas, int x, int y, QRgb colour)
{
    SetPen(canvas, colour, Qt::SolidLine, 1);
    // 2 on screen; on a print page a pixel more per scale step, the wider
    // pen doing the rest, so that the mark stays close round its point.
    const int r = 1 + canvas.lineScale;
    DrawEllipse(canvas, x - r, y - r, x + r + 1, y + r + 1);
}

// Text in Tahoma 8 pt of the colour, with its top-left corner moved from
// (x, y) by the offsets that the codes pick from its size.
template <typename Offsets>
void WriteBeside(Canvas& canvas, int x, int y, const QString& text, QRgb colour, Offsets offsets)
{
    canvas.font = Tahoma8();
    canvas.fontColor = QColor(colour);
    const auto [dx, dy] = offsets(TextWidth(canvas, text), TextHeight(canvas));
    DrawText(canvas, x + dx, y - dy, text);
}

int Half(int size)
{
    return RoundPixel(size / 2.0);
}

} // namespace

QPoint DrawPolyline(Canvas& canvas, TPixmap& pixmap, std::span<const double> X,
                    std::span<const double> Y, int x0, int y0, int yEnd, double kx, double ky,
                    double xMin, double yMin, QRgb colour, Qt::PenStyle style, int index)
{
    const std::size_t count = std::min(X.size(), Y.size());
    const int w = YDirection(y0, yEnd);
    std::vector<QPoint> points;
    points.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        points.push_back(DataPixel(x0, y0, w, kx, ky, xMin, yMin, X[k], Y[k]));
    if (points.empty())
        return {x0, y0};

    if (state().bAntiAliasing) {
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            LineAA(canvas, pixmap, colour, points[k].x(), points[k].y(), points[k + 1].x(),
                   points[k + 1].y());
    } else {
        PenAndFontKeeper keep(canvas);
        SetPen(canvas, colour, style, 1);
        for (std::size_t k = 0; k + 1 < points.size(); ++k)
            DrawLine(canvas, points[k], points[k + 1]);
        // A line leaves out its end pixel: one more line to draw the last one.
        const QPoint last = points.back();
        const int below = RoundPixel(y0 + w * (RoundHalfEven((Y[count - 1] - yMin) * ky) + 1));
        DrawLine(canvas, last, {last.x() + 1, below});
    }
    return index >= 0 && static_cast<std::size_t>(index) < points.size() ? points[index]
                                                                            : QPoint(x0, y0);
}

void TextOutAt(Canvas& canvas, int x, int y, int v, int h, const QString& text, QRgb colour)
{
    if (text.isEmpty())
        return;
    PenAndFontKeeper keep(canvas);
    const int s = canvas.lineScale;
    WriteBeside(canvas, x, y, text, colour, [v, h, s](int width, int height) {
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
        return std::pair{dx, dy};
    });
}

void DrawLabelPoint(Canvas& canvas, int x, int y, int v, int h, const QString& text,
                    QRgb textColour, QRgb circleColour)
{
    PenAndFontKeeper keep(canvas);
    if (!text.isEmpty()) {
        const int s = canvas.lineScale;
        WriteBeside(canvas, x, y, text, textColour, [v, h, s](int width, int height) {
            int dx = 0;
            if (h == 0)
                dx = -width - 2 * s;
            else if (h == 1)
                dx = 5 * s;
            else if (h == 4)
                dx = s - Half(width);
            int dy = 0;
            if (v == 2)
                dy = height + 2 * s;
            else if (v == 3)
                dy = -s;
            else if (v == 4)
                dy = Half(height) + s;
            return std::pair{dx, dy};
        });
    }
    Circle(canvas, x, y, circleColour);
}

void DrawDataPoint(Canvas& canvas, int x0, int y0, QRgb colour, int yEnd, double ky, double kx,
                   double yMin, double xMin, double yValue, double xValue)
{
    PenAndFontKeeper keep(canvas);
    const QPoint p = DataPixel(x0, y0, YDirection(y0, yEnd), kx, ky, xMin, yMin, xValue, yValue);
    Circle(canvas, p.x(), p.y(), colour);
}
