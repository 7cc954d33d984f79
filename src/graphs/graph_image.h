// The image control of a graph window: shows its canvas at its own size.
#pragma once

#include "graphs/canvas.h"

#include <QRectF>
#include <QTransform>
#include <QWidget>

class GraphImage : public QWidget {
    Q_OBJECT

public:
    explicit GraphImage(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }

    // A white image of this size; the control takes the same size, except
    // while drawing off screen. On the screen the image has the screen's
    // device pixel ratio: as many more pixels, the size in logical pixels.
    void SetImageSize(int width, int height);

    // Drawing off screen (for a file or a page) at this resolution: new
    // images carry it, so point-sized text keeps its size on paper, and the
    // control keeps its size. 0 is back to the screen.
    // Lines widen in proportion to the screen's 96 dpi.
    void SetOffscreenDpi(int dotsPerInch);
    bool IsOffscreen() const { return offscreenDpi_ > 0; }

    // Drawing through the painter instead, laid out at this resolution in
    // an area of `layout` pixels that fills `target` (the painter's
    // coordinates, which are its device's pixels): each new image size
    // becomes a sheet centred in that area. A null painter is back to the
    // image, as it was before.
    void SetVectorTarget(QPainter* painter, QRectF target, QSize layout, int dotsPerInch);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Canvas canvas_;
    int offscreenDpi_ = 0;
    Canvas raster_;            // the image's canvas while drawing through a painter
    QTransform painterBase_;   // the painter's own transform then
    QRectF target_;
    QSize layout_;
};
