/*
 * Holds the picture of a graph in a canvas and paints it unscaled onto the widget. SetImageSize
 * begins each new picture and has three ways to do so: a transform on a foreign painter, an image
 * carrying a print resolution, or a screen image that the widget is resized to. SetVectorTarget
 * swaps the canvas for one on a painter and parks the old one in raster_ until it is called with
 * null.
 */
#include "graphs/graph_image.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

GraphImage::GraphImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphImage::SetImageSize(int width, int height)
{
    canvas_.plotArea = QRect();
    ClearTaken(canvas_);
    if (canvas_.record)
        canvas_.record->Clear(QSize(std::max(width, 0), std::max(height, 0)));
    // Tested before IsOffscreen(), which is true here as well because SetVectorTarget sets
    // offscreenDpi_.
    if (IsVector(canvas_)) {
        canvas_.vectorSheet = QSize(std::max(width, 0), std::max(height, 0));
        // Layout pixels onto the target, the sheet centred in the area; a
        // pixel's centre where an image has it.
        const double toDevice = target_.width() / std::max(layout_.width(), 1);
        // The step added last acts first on a point: centre, scale, then move to the target. With
        // a layout 1000 wide on a target of 2000 and a sheet of 600, x = 0 goes to 200.5 and then
        // to left + 401.
        QTransform t;
        t.translate(target_.left(), target_.top());
        t.scale(toDevice, toDevice);
        t.translate((layout_.width() - width) / 2.0 + 0.5, (layout_.height() - height) / 2.0 + 0.5);
        canvas_.painter->setTransform(t * painterBase_);
        return;
    }
    if (IsOffscreen()) {
        canvas_.image = BlankImage(width, height);
        const int dotsPerMeter = qRound(offscreenDpi_ / 0.0254);
        canvas_.image.setDotsPerMeterX(dotsPerMeter);
        canvas_.image.setDotsPerMeterY(dotsPerMeter);
        return;
    }
    // At the screen's resolution, laid out in its logical pixels.
    canvas_.image = BlankImageAt(QSize(width, height), devicePixelRatioF());
    resize(std::max(width, 0), std::max(height, 0));
    // A resize to the same size causes no repaint, so the new image needs this.
    update();
}

void GraphImage::SetOffscreenDpi(int dotsPerInch)
{
    offscreenDpi_ = dotsPerInch;
    canvas_.lineScale = dotsPerInch > 0 ? std::max(1, qRound(dotsPerInch / 96.0)) : 1;
}

void GraphImage::SetVectorTarget(QPainter* painter, QRectF target, QSize layout, int dotsPerInch)
{
    if (!painter) {
        if (!IsVector(canvas_))
            return;
        // The painter must still be alive here, and its pointer is lost once canvas_ is
        // overwritten.
        canvas_.painter->setTransform(painterBase_);
        DrawingRecord* record = canvas_.record;
        canvas_ = raster_;
        canvas_.record = record;
        offscreenDpi_ = 0;
        return;
    }
    raster_ = canvas_;
    painterBase_ = painter->transform();
    target_ = target;
    layout_ = layout;
    offscreenDpi_ = dotsPerInch;
    Canvas vector = VectorCanvas(*painter, QSize(), dotsPerInch);
    vector.record = canvas_.record;
    canvas_ = vector;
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
