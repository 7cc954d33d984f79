#include "graphs/graph_image.h"

#include <QMouseEvent>
#include <QPainter>

GraphImage::GraphImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphImage::SetImageSize(int width, int height)
{
    canvas_.image = BlankImage(width, height);
    if (IsOffscreen()) {
        const int dotsPerMeter = qRound(offscreenDpi_ / 0.0254);
        canvas_.image.setDotsPerMeterX(dotsPerMeter);
        canvas_.image.setDotsPerMeterY(dotsPerMeter);
        return;
    }
    resize(std::max(width, 0), std::max(height, 0));
    update();
}

void GraphImage::SetOffscreenDpi(int dotsPerInch)
{
    offscreenDpi_ = dotsPerInch;
    canvas_.lineScale = dotsPerInch > 0 ? std::max(1, qRound(dotsPerInch / 96.0)) : 1;
}

void GraphImage::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.image);
}

// Clicks on the image are its own: only the area around it counts as the
// scroll box's click.
void GraphImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void GraphImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void GraphImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
