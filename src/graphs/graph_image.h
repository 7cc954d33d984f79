// The image control of a graph window: shows its canvas at its own size.
#pragma once

#include "graphs/canvas.h"

#include <QWidget>

class GraphImage : public QWidget {
    Q_OBJECT

public:
    explicit GraphImage(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }

    // A white image of this size; the control takes the same size, except
    // while drawing off screen.
    void SetImageSize(int width, int height);

    // Drawing off screen (for a file or a page) at this resolution: new
    // images carry it, so point-sized text keeps its size on paper, and the
    // control keeps its size. 0 is back to the screen.
    // Lines widen in proportion to the screen's 96 dpi.
    void SetOffscreenDpi(int dotsPerInch);
    bool IsOffscreen() const { return offscreenDpi_ > 0; }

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
};
