#include "graphs/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

QImage BlankImage(int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void SetPen(Canvas& canvas, QRgb colour, Qt::PenStyle style, int width)
{
    canvas.pen.setColor(QColor(colour));
    canvas.pen.setStyle(style);
    canvas.pen.setWidth(width);
}

PenAndFontKeeper::PenAndFontKeeper(Canvas& canvas)
    : canvas_(canvas), pen_(canvas.pen), font_(canvas.font), fontColor_(canvas.fontColor)
{
}

PenAndFontKeeper::~PenAndFontKeeper()
{
    canvas_.pen = pen_;
    canvas_.font = font_;
    canvas_.fontColor = fontColor_;
}

QPen ScaledPen(const Canvas& canvas)
{
    QPen pen = canvas.pen;
    if (canvas.lineScale > 1) {
        pen.setWidth(std::max(pen.width(), 1) * canvas.lineScale);
        if (pen.style() == Qt::DotLine)
            pen.setDashPattern({1, 1});
    }
    return pen;
}

int TextWidth(const Canvas& canvas, const QString& text)
{
    return QFontMetrics(canvas.font, &canvas.image).horizontalAdvance(text);
}

int TextHeight(const Canvas& canvas)
{
    return QFontMetrics(canvas.font, &canvas.image).height();
}

namespace {

// Pixels 0 … n − 1 of the line from (x0, y0) that takes n = max(|dx|, |dy|)
// steps along its major axis; only those whose major coordinate lies inside
// the image are visited, so a line reaching far outside costs nothing extra.
void SetLinePixels(QImage& image, QPoint from, QPoint to, QRgb colour, bool dotted)
{
    const bool xMajor = std::abs(static_cast<long long>(to.x()) - from.x()) >=
                        std::abs(static_cast<long long>(to.y()) - from.y());
    const long long major0 = xMajor ? from.x() : from.y();
    const long long minor0 = xMajor ? from.y() : from.x();
    const long long majorDelta = (xMajor ? to.x() : to.y()) - major0;
    const long long minorDelta = (xMajor ? to.y() : to.x()) - minor0;
    const std::uint64_t n = std::llabs(majorDelta);
    const std::uint64_t rise = std::llabs(minorDelta);
    const long long majorSign = majorDelta < 0 ? -1 : 1;
    const long long minorSign = minorDelta < 0 ? -1 : 1;
    const long long majorLimit = xMajor ? image.width() : image.height();
    const long long minorLimit = xMajor ? image.height() : image.width();

    // Steps i for which major0 + majorSign·i lies in [0, majorLimit).
    long long first = majorSign > 0 ? -major0 : major0 - majorLimit + 1;
    long long last = majorSign > 0 ? majorLimit - 1 - major0 : major0;
    first = std::max(first, 0LL);
    last = std::min(last, static_cast<long long>(n) - 1);

    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const long long stride = image.bytesPerLine() / 4;
    const std::uint32_t pixel = 0xFF000000u | colour;
    for (long long i = first; i <= last; ++i) {
        if (dotted && i % 2 != 0)
            continue;
        // The minor coordinate nearest the ideal line, halves away from the start.
        const auto offset = static_cast<long long>((2 * static_cast<std::uint64_t>(i) * rise + n) / (2 * n));
        const long long minor = minor0 + minorSign * offset;
        if (minor < 0 || minor >= minorLimit)
            continue;
        const long long major = major0 + majorSign * i;
        const long long x = xMajor ? major : minor;
        const long long y = xMajor ? minor : major;
        bits[y * stride + x] = pixel;
    }
}

} // namespace

void DrawLine(Canvas& canvas, QPoint from, QPoint to)
{
    const QPen& pen = canvas.pen;
    if (pen.style() == Qt::NoPen || from == to || canvas.image.isNull())
        return;
    const bool simple = pen.width() <= 1 && canvas.lineScale <= 1 &&
                        (pen.style() == Qt::SolidLine || pen.style() == Qt::DotLine);
    if (!simple) {
        QPainter painter(&canvas.image);
        painter.setPen(ScaledPen(canvas));
        painter.drawLine(from, to);
        return;
    }
    if (canvas.image.format() != QImage::Format_RGB32)
        canvas.image = canvas.image.convertToFormat(QImage::Format_RGB32);
    SetLinePixels(canvas.image, from, to, pen.color().rgb() & 0xFFFFFF, pen.style() == Qt::DotLine);
}

void DrawEllipse(Canvas& canvas, int x1, int y1, int x2, int y2)
{
    if (canvas.image.isNull())
        return;
    QPainter painter(&canvas.image);
    painter.setPen(ScaledPen(canvas));
    painter.setBrush(canvas.brush);
    // The outline of a QRect reaches one pixel past its width and height.
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void DrawText(Canvas& canvas, int x, int y, const QString& text)
{
    if (canvas.image.isNull() || text.isEmpty())
        return;
    QPainter painter(&canvas.image);
    painter.setPen(canvas.fontColor);
    painter.setFont(canvas.font);
    painter.drawText(x, y + QFontMetrics(canvas.font, &canvas.image).ascent(), text);
}
