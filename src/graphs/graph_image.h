// The image control of a graph window: shows its canvas at its own size.
#pragma once

#include "graphs/canvas.h"

#include <QWidget>

class GraphImage : public QWidget {
    Q_OBJECT

public:
    explicit GraphImage(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }

    // A white image of this size; the control takes the same size.
    void SetImageSize(int width, int height);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Canvas canvas_;
};
