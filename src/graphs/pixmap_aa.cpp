/*
 * Draws smoothed lines into a pixel buffer that is copied from a canvas image and back again. The
 * order is ImageToPixmap, then LineAA for the lines, then PixmapToImage; the last reads the shared
 * state().Pixmap, so only lines drawn into that buffer reach the image. LineAA scales and orders
 * the end points, WuLine walks along the longer axis, and PlotAA mixes each pixel with the colour
 * by its coverage. On a vector canvas both copies do nothing and LineAA draws through the painter
 * instead.
 */
#include "graphs/pixmap_aa.h"

#include "graphs/pixel_round.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The copies treat each pixel as one 32-bit word, which this format guarantees.
QImage AsRgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

// Fractional part with the sign of the number.
double Frac(double value)
{
    return value - std::trunc(value);
}

std::uint32_t Blend(std::uint32_t old, int line, double c)
{
    // Coverage c weighs the new channel against the old: black over 255 at c = 0.25 gives 191.25,
    // stored as 191.
    return static_cast<std::uint32_t>(std::nearbyint(old * (1 - c) + line * c));
}

// Plots along the major axis, exchanging the coordinates back for steep lines.
struct WuPlotter {
    TPixmap& pixmap;
    QSize image;
    QRgb colour;
    bool steep;

    // The pair below shares one step between two neighbours: a minor position of 10.3 gives pixel
    // 10 a weight of 0.7 and pixel 11 a weight of 0.3.
    void operator()(double major, double minor, double c) const
    {
        const int a = RoundPixel(major);
        const int b = RoundPixel(minor);
        if (steep)
            PlotAA(pixmap, image, colour, c, b, a);
        else
            PlotAA(pixmap, image, colour, c, a, b);
    }

    // Both pixels across the line at `major`, split by the position `minor`.
    void pair(double major, double minor, double gap) const
    {
        (*this)(major, std::floor(minor), (1 - Frac(minor)) * gap);
        (*this)(major, std::floor(minor) + 1, Frac(minor) * gap);
    }
};

// Longer runs before the image are jumped over instead of summed step by step.
constexpr double kLongRun = 1 << 16;

} // namespace

void ImageToPixmap(const Canvas& canvas, TPixmap& pixmap)
{
    if (IsVector(canvas))
        return; // a vector page smooths its lines itself
    const QImage image = AsRgb32(canvas.image);
    const int width = image.width();
    pixmap.resize(image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        pixmap[y].assign(line, line + width);
    }
}

void PixmapToImage(Canvas& canvas)
{
    if (IsVector(canvas))
        return;
    if (canvas.image.format() != QImage::Format_RGB32)
        canvas.image = AsRgb32(canvas.image);
    const TPixmap& pixmap = state().Pixmap;
    // Only the area common to image and buffer is copied, since their sizes may differ; the rest
    // of the image stays as it was.
    const int rows = std::min<int>(canvas.image.height(), static_cast<int>(pixmap.size()));
    for (int y = 0; y < rows; ++y) {
        const std::size_t count = std::min<std::size_t>(canvas.image.width(), pixmap[y].size());
        std::memcpy(canvas.image.scanLine(y), pixmap[y].data(), count * sizeof(std::uint32_t));
    }
}

void PlotAA(TPixmap& pixmap, QSize image, QRgb colour, double c, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    // The buffer's rows are sized separately from the image, so they are checked as well.
    if (static_cast<std::size_t>(y) >= pixmap.size() ||
        static_cast<std::size_t>(x) >= pixmap[y].size())
        return;
    // Held within 0 to 1, with NaN becoming 0, so that a blended channel stays within its byte and
    // cannot spill into the next one.
    c = c > 1 ? 1 : (c >= 0 ? c : 0);
    std::uint32_t& pixel = pixmap[y][x];
    pixel = (pixel & 0xFF000000u) | Blend((pixel >> 16) & 0xFF, qRed(colour), c) << 16 |
            Blend((pixel >> 8) & 0xFF, qGreen(colour), c) << 8 | Blend(pixel & 0xFF, qBlue(colour), c);
}

namespace {

// One Wu line along the major axis from (x0, y0) to (x1, y1), x0 ≤ x1.
void WuLine(const Canvas& canvas, TPixmap& pixmap, QRgb colour, bool steep, double x0, double y0,
            double x1, double y1)
{
    const double dx = x1 - x0;
    // The caller makes the x axis the longer one, so the gradient lies within ±1, and dx is 0 only
    // when both ends coincide.
    const double gradient = dx == 0 ? 0 : (y1 - y0) / dx;
    const WuPlotter plot{pixmap, canvas.image.size(), colour, steep};

    const double first = RoundHalfEven(x0);
    const double firstY = y0 + gradient * (first - x0);
    // An end pixel is weighted by how much of it the line covers. A start at 2.25 lies in pixel 2,
    // which spans 1.5 to 2.5, and gets 0.25; an end at 7.25 gives pixel 7 a weight of 0.75.
    plot.pair(first, firstY, 1 - Frac(x0 + 0.5));

    const double last = RoundHalfEven(x1);
    const double lastY = y1 + gradient * (last - x1);
    plot.pair(last, lastY, Frac(x1 + 0.5));

    double intery = firstY + gradient;
    double major = first + 1;
    if (major < -kLongRun) {
        const double to = std::min(0.0, last);
        // The minor position must advance by the same distance: jumping from -100000 to 0 at
        // gradient 0.5 adds 50000 to it.
        intery += gradient * (to - major);
        major = to;
    }
    const double extent = steep ? canvas.image.height() : canvas.image.width();
    // Stops before the end pixel, which is already drawn, and at the image's edge, beyond which
    // nothing would show.
    for (; major <= last - 1 && major < extent; ++major) {
        plot.pair(major, intery, 1);
        intery += gradient;
    }
}

} // namespace

void LineAA(const Canvas& canvas, TPixmap& pixmap, QRgb colour, double x0, double y0, double x1,
            double y1)
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    // Recorded in layout coordinates, before the scaling below changes the end points.
    RecordLine(canvas, QLineF(x0, y0, x1, y1), std::max(canvas.lineScale, 1));
    if (IsVector(canvas)) {
        QPainter& painter = *canvas.painter;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(colour), std::max(canvas.lineScale, 1), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(x0, y0, x1, y1));
        return;
    }
    // On a finer image the line runs through the same layout pixels' centres,
    // as wide as a layout pixel there.
    const double ratio = PixelRatio(canvas);
    if (ratio != 1) {
        // At ratio 3, layout pixel 10 covers image pixels 30 to 32; 10 * 3 + 1 gives 31, the
        // middle one.
        const double centre = (ratio - 1) / 2;
        for (double* c : {&x0, &y0, &x1, &y1})
            *c = *c * ratio + centre;
    }
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    // After both swaps x is the longer axis and runs upwards, as WuLine requires; its plotter
    // turns steep lines back.
    if (steep) {
        SwapReal(x0, y0);
        SwapReal(x1, y1);
    }
    if (x0 > x1) {
        SwapReal(x0, x1);
        SwapReal(y0, y1);
    }
    // A wider line: neighbouring lines across the major axis, centred.
    const int lines = std::max(static_cast<int>(std::lround(std::max(canvas.lineScale, 1) * ratio)), 1);
    for (int k = 0; k < lines; ++k) {
        // Three lines lie at -1, 0 and 1, two at -0.5 and 0.5, so the width stays centred on the
        // line.
        const double across = k - (lines - 1) / 2.0;
        WuLine(canvas, pixmap, colour, steep, x0, y0 + across, x1, y1 + across);
    }
}

void SwapReal(double& a, double& b)
{
    std::swap(a, b);
}
