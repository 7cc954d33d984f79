#include "graphs/canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

// The pen's width in layout pixels, as it is drawn.
double PenWidth(const Canvas& canvas)
{
    return std::max(canvas.pen.width(), 1) * canvas.lineScale;
}

// A drawn line's pixels, from the centre of the first to the centre of the
// last, widened by half the pen each way.
QRectF LineExtent(QLineF line, double width)
{
    const double half = width / 2;
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-half, -half, half, half);
}

void RecordDrawnLine(const Canvas& canvas, QLineF line, double width)
{
    DrawingRecord* record = canvas.record;
    record->lines.push_back({line, canvas.drawing, width, canvas.plotArea});
    record->Add(LineExtent(line, width));
}

// The painter of a vector canvas, set for drawing smooth shapes.
QPainter& Vector(const Canvas& canvas)
{
    canvas.painter->setRenderHint(QPainter::Antialiasing);
    canvas.painter->setRenderHint(QPainter::TextAntialiasing);
    return *canvas.painter;
}

// The pen drawn with on a vector target: widened by the line scale as on an
// image, dotted with a dot and a gap of one pen width each.
QPen VectorPen(const Canvas& canvas)
{
    QPen pen = canvas.pen;
    pen.setWidthF(PenWidth(canvas));
    if (pen.style() == Qt::DotLine)
        pen.setDashPattern({1, 1});
    return pen;
}

// The canvas font for the painter's device: point sizes are measured at the
// layout's resolution, so that text keeps its size against the lines
// whatever the device's own resolution.
QFont DeviceFont(const Canvas& canvas)
{
    QFont font = canvas.font;
    const int deviceDpi = canvas.painter->device()->logicalDpiY();
    if (font.pointSizeF() > 0 && deviceDpi > 0)
        font.setPointSizeF(font.pointSizeF() * canvas.image.logicalDpiY() / deviceDpi);
    return font;
}

bool Blank(const Canvas& canvas)
{
    return SheetSize(canvas).isEmpty();
}

// Shapes on an image finer than the layout: a layout pixel's centre, where
// a shape's pixel coordinates put its line, is half a layout pixel in; its
// lines as wide as one layout pixel is there, and round shapes smooth.
bool Finer(const Canvas& canvas)
{
    return PixelRatio(canvas) != 1;
}

void CentreOnPixels(QPainter& painter)
{
    painter.translate(0.5, 0.5);
    painter.setRenderHint(QPainter::Antialiasing);
}

} // namespace

QSize SheetSize(const Canvas& canvas)
{
    if (IsVector(canvas))
        return canvas.vectorSheet;
    const double ratio = PixelRatio(canvas);
    return ratio == 1 ? canvas.image.size() : (QSizeF(canvas.image.size()) / ratio).toSize();
}

Canvas VectorCanvas(QPainter& painter, QSize sheet, int dotsPerInch)
{
    Canvas canvas;
    canvas.image = QImage(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    canvas.image.setDotsPerMeterX(dotsPerMeter);
    canvas.image.setDotsPerMeterY(dotsPerMeter);
    canvas.painter = &painter;
    canvas.vectorSheet = sheet;
    canvas.lineScale = std::max(1, qRound(dotsPerInch / 96.0));
    return canvas;
}

void ClearTaken(Canvas& canvas)
{
    canvas.taken.clear();
    canvas.curves.clear();
    canvas.axisNumbers.clear();
    canvas.words.clear();
}

void SetPlotArea(Canvas& canvas, QRect area)
{
    canvas.plotArea = area;
    if (canvas.record && area.isValid())
        canvas.record->plotAreas.push_back(area);
}

void RecordLine(const Canvas& canvas, QLineF line, double width)
{
    if (canvas.record)
        RecordDrawnLine(canvas, line, width);
}

QImage BlankImage(int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage BlankImageAt(QSize layout, double pixelRatio)
{
    QImage image = BlankImage(qRound(layout.width() * pixelRatio), qRound(layout.height() * pixelRatio));
    image.setDevicePixelRatio(pixelRatio);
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
    if (pen.style() == Qt::NoPen || from == to || Blank(canvas))
        return;
    if (canvas.record)
        RecordDrawnLine(canvas, QLineF(from, to), PenWidth(canvas));
    if (canvas.drawing == DrawnKind::Axis)
        canvas.taken.push_back(LineExtent(QLineF(from, to), PenWidth(canvas)).toAlignedRect());
    if (IsVector(canvas)) {
        QPainter& painter = Vector(canvas);
        painter.setPen(VectorPen(canvas));
        painter.drawLine(QLineF(from, to));
        return;
    }
    const bool simple = pen.width() <= 1 && canvas.lineScale <= 1 &&
                        (pen.style() == Qt::SolidLine || pen.style() == Qt::DotLine);
    if (Finer(canvas)) {
        // Unsmoothed, as on the plain image: solid lines reach over their
        // end pixels (the next line starts there), dots as on the plain one.
        QPainter painter(&canvas.image);
        painter.translate(0.5, 0.5);
        QPen finer = ScaledPen(canvas);
        if (finer.style() == Qt::DotLine)
            finer.setDashPattern({1, 1});
        else
            finer.setCapStyle(Qt::SquareCap);
        painter.setPen(finer);
        painter.drawLine(QLineF(from, to));
        return;
    }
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
    if (Blank(canvas))
        return;
    // The outline of a QRect reaches one pixel past its width and height.
    const QRect box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    const double half = PenWidth(canvas) / 2;
    const QRectF drawn = QRectF(box.left(), box.top(), box.width(), box.height()).adjusted(-half, -half, half, half);
    if (canvas.drawing == DrawnKind::Mark)
        canvas.taken.push_back(drawn.toAlignedRect());
    if (canvas.record) {
        if (canvas.drawing == DrawnKind::Mark)
            canvas.record->marks.push_back({QPoint((x1 + x2 - 1) / 2, (y1 + y2 - 1) / 2), drawn.toAlignedRect(),
                                            canvas.plotArea});
        canvas.record->Add(drawn);
    }
    if (IsVector(canvas)) {
        QPainter& painter = Vector(canvas);
        painter.setPen(VectorPen(canvas));
        painter.setBrush(canvas.brush);
        painter.drawEllipse(QRectF(box.left(), box.top(), box.width(), box.height()));
        return;
    }
    QPainter painter(&canvas.image);
    painter.setPen(ScaledPen(canvas));
    painter.setBrush(canvas.brush);
    if (Finer(canvas)) {
        CentreOnPixels(painter);
        painter.drawEllipse(QRectF(box.left(), box.top(), box.width(), box.height()));
        return;
    }
    painter.drawEllipse(box);
}

namespace {

void Write(Canvas& canvas, int x, int y, const QString& text, bool word)
{
    if (Blank(canvas) || text.isEmpty())
        return;
    const QFontMetrics metrics(canvas.font, &canvas.image);
    const int baseline = y + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(x, baseline);
    canvas.taken.push_back(ink);
    if (word)
        canvas.words.push_back(ink);
    if (canvas.record) {
        canvas.record->texts.push_back({text, QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ink});
        // Pixel indices to the pixels' own extent, as the lines are kept.
        canvas.record->Add(QRectF(ink).translated(-0.5, -0.5));
    }
    if (IsVector(canvas)) {
        QPainter& painter = Vector(canvas);
        painter.setPen(canvas.fontColor);
        painter.setFont(DeviceFont(canvas));
        painter.drawText(QPointF(x, baseline), text);
        return;
    }
    QPainter painter(&canvas.image);
    painter.setPen(canvas.fontColor);
    painter.setFont(canvas.font);
    painter.drawText(x, baseline, text);
}

// Every move within reach, in steps, nearest first; of equally near ones,
// the least sideways, then upwards, then leftwards. The same few grids are
// asked for over and over, each of thousands of moves on a print page:
// ordered once.
const std::vector<QPoint>& MovesNearestFirst(int reach, int step)
{
    thread_local std::map<std::pair<int, int>, std::vector<QPoint>> ordered;
    std::vector<QPoint>& moves = ordered[{reach, step}];
    if (!moves.empty())
        return moves;
    for (int dy = -reach; dy <= reach; dy += step)
        for (int dx = -reach; dx <= reach; dx += step)
            moves.emplace_back(dx, dy);
    std::sort(moves.begin(), moves.end(), [](QPoint a, QPoint b) {
        const int da = a.x() * a.x() + a.y() * a.y(), db = b.x() * b.x() + b.y() * b.y();
        if (da != db)
            return da < db;
        if (std::abs(a.x()) != std::abs(b.x()))
            return std::abs(a.x()) < std::abs(b.x());
        if (a.y() != b.y())
            return a.y() < b.y();
        return a.x() < b.x();
    });
    return moves;
}

} // namespace

void DrawText(Canvas& canvas, int x, int y, const QString& text)
{
    Write(canvas, x, y, text, true);
}

void DrawNumber(Canvas& canvas, int x, int y, const QString& text)
{
    Write(canvas, x, y, text, false);
}

QRect TextInk(const Canvas& canvas, int x, int y, const QString& text)
{
    const QFontMetrics metrics(canvas.font, &canvas.image);
    return metrics.tightBoundingRect(text).translated(x, y + metrics.ascent());
}

bool InkIsClear(const Canvas& canvas, QRect ink, QRect own)
{
    return LeastClearMove(canvas, ink, 0, own, [](QPoint) { return true; }).has_value();
}

std::optional<QPoint> LeastClearMove(const Canvas& canvas, QRect ink, int reach, QRect own,
                                     const std::function<bool(QPoint)>& allowed)
{
    // Only what lies within reach can be met: found once, tried for every move.
    const int widening = canvas.lineScale / 2;
    const int margin = reach + 1 + widening;
    const QRect region = ink.adjusted(-margin, -margin, margin, margin);
    std::vector<QRect> near;
    for (const QRect& other : canvas.taken)
        if (other != own && other.intersects(region))
            near.push_back(other);
    std::vector<QLineF> crossing;
    for (const QLineF& segment : canvas.curves) {
        QPointF p = segment.p1(), q = segment.p2();
        if (ClipSegment(p, q, region))
            crossing.emplace_back(p, q);
    }
    // In steps of a line's width: on a print page, one screen pixel.
    const std::vector<QPoint>& moves = MovesNearestFirst(reach, std::max(canvas.lineScale, 1));
    const QRect sheet(QPoint(0, 0), SheetSize(canvas));
    // Whether a move is allowed is asked only of the ones tried: most texts
    // are clear where they stand, and the grid of moves is large on a print page.
    for (const QPoint move : moves) {
        const QRect moved = ink.translated(move);
        if (!sheet.contains(moved) || !allowed(move))
            continue;
        const QRect apart = moved.adjusted(-1, -1, 1, 1);
        // A curve is as wide as the lines of the sheet.
        const QRect beside = apart.adjusted(-widening, -widening, widening, widening);
        const bool met = std::any_of(near.begin(), near.end(), [&](const QRect& r) { return r.intersects(apart); }) ||
                         std::any_of(crossing.begin(), crossing.end(), [&](const QLineF& segment) {
                             QPointF p = segment.p1(), q = segment.p2();
                             return ClipSegment(p, q, beside);
                         });
        if (!met)
            return move;
    }
    return std::nullopt;
}

bool ClipSegment(QPointF& p, QPointF& q, const QRect& area)
{
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    double enter = 0, leave = 1;
    const double edges[4][2] = {{-dx, p.x() - area.left()},
                                {dx, area.right() - p.x()},
                                {-dy, p.y() - area.top()},
                                {dy, area.bottom() - p.y()}};
    for (const auto& [toward, room] : edges) {
        if (toward == 0) {
            if (room < 0)
                return false;
            continue;
        }
        const double t = room / toward;
        if (toward < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return false;
    const QPointF start = p;
    p = start + enter * QPointF(dx, dy);
    q = start + leave * QPointF(dx, dy);
    return true;
}

void DrawArc(Canvas& canvas, QRect box, int startAngle, int spanAngle)
{
    if (Blank(canvas))
        return;
    if (canvas.record) {
        const double half = PenWidth(canvas) / 2;
        canvas.record->Add(QRectF(box).adjusted(-half, -half, half, half));
    }
    if (IsVector(canvas)) {
        QPainter& painter = Vector(canvas);
        painter.setPen(VectorPen(canvas));
        painter.drawArc(QRectF(box), startAngle, spanAngle);
        return;
    }
    QPainter painter(&canvas.image);
    painter.setPen(ScaledPen(canvas));
    if (Finer(canvas)) {
        CentreOnPixels(painter);
        painter.drawArc(QRectF(box), startAngle, spanAngle);
        return;
    }
    painter.drawArc(box, startAngle, spanAngle);
}

void FillPolygon(Canvas& canvas, const QPolygon& area, QRgb colour, Qt::BrushStyle style)
{
    if (Blank(canvas) || area.isEmpty())
        return;
    if (canvas.record)
        canvas.record->Add(QRectF(area.boundingRect()).adjusted(-0.5, -0.5, 0.5, 0.5));
    QBrush brush(QColor(colour), style);
    if (canvas.lineScale > 1) // the hatching keeps its spacing on paper
        brush.setTransform(QTransform::fromScale(canvas.lineScale, canvas.lineScale));
    if (IsVector(canvas)) {
        QPainter& painter = Vector(canvas);
        painter.setPen(QPen(Qt::white, canvas.lineScale));
        painter.setBrush(brush);
        painter.drawPolygon(area);
        return;
    }
    QPainter painter(&canvas.image);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(brush);
    if (Finer(canvas))
        painter.translate(0.5, 0.5);
    painter.drawPolygon(area);
}

void FillRect(Canvas& canvas, QRect rect, QRgb colour)
{
    if (Blank(canvas))
        return;
    if (canvas.record)
        canvas.record->Add(QRectF(rect).translated(-0.5, -0.5));
    if (IsVector(canvas)) {
        Vector(canvas).fillRect(QRectF(rect), QColor(colour));
        return;
    }
    QPainter(&canvas.image).fillRect(rect, QColor(colour));
}
