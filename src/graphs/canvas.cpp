#include "graphs/canvas.h"

#include <QFontMetrics>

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

int TextWidth(const Canvas& canvas, const QString& text)
{
    return QFontMetrics(canvas.font, &canvas.image).horizontalAdvance(text);
}

int TextHeight(const Canvas& canvas)
{
    return QFontMetrics(canvas.font, &canvas.image).height();
}

CanvasPainter::CanvasPainter(Canvas& canvas) : canvas_(canvas)
{
    if (!canvas.image.isNull())
        painter_.begin(&canvas.image);
}

void CanvasPainter::line(QPoint from, QPoint to)
{
    if (!painter_.isActive())
        return;
    painter_.setPen(canvas_.pen);
    painter_.drawLine(from, to);
}

void CanvasPainter::ellipse(int x1, int y1, int x2, int y2)
{
    if (!painter_.isActive())
        return;
    painter_.setPen(canvas_.pen);
    painter_.setBrush(canvas_.brush);
    // The outline of a QRect reaches one pixel past its width and height.
    painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void CanvasPainter::text(int x, int y, const QString& text)
{
    if (!painter_.isActive() || text.isEmpty())
        return;
    painter_.setPen(canvas_.fontColor);
    painter_.setFont(canvas_.font);
    painter_.drawText(x, y + QFontMetrics(canvas_.font, &canvas_.image).ascent(), text);
}
