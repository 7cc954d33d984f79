// The program's own pictures: SVG files built into the program (resources/),
// drawn at the size they are shown at and at the screen's resolution, so
// that they stay sharp on a scaled screen. A picture is read when it is
// first drawn, not at start.
#pragma once

#include <QIcon>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// An icon drawn from the SVG file at the resource path (":/…").
QIcon SvgIcon(const QString& resource);

// name: the file name of a picture, "tractor.svg".
QIcon PictureIcon(const QString& name);

// Shows a picture filling the widget.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(const QString& name, QWidget* parent = nullptr);
    ~PictureView() override;

    // The picture at this size and device pixel ratio, white where it
    // draws nothing; a null image when there is no such picture.
    QImage render(QSize size, double pixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer& renderer() const;

    QString name_;
    mutable std::unique_ptr<QSvgRenderer> renderer_;
};
