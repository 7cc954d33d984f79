/*
 * Draws SVG resources as icons and as a widget. Both ways get their QSvgRenderer from Renderer,
 * which registers the resources first, and both keep it after the first drawing. SvgIconEngine
 * serves QIcon, while PictureView paints itself or renders to an image.
 */
#include "shell/pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace: the resource's registration function is global.
static bool RegisterPictures()
{
    Q_INIT_RESOURCE(pictures);
    return true;
}

namespace {

std::unique_ptr<QSvgRenderer> Renderer(const QString& resource)
{
    // A local static is initialised once, so the registration runs before the first renderer loads
    // and is not repeated.
    [[maybe_unused]] static const bool registered = RegisterPictures();
    return std::make_unique<QSvgRenderer>(resource);
}

QString PicturePath(const QString& name)
{
    return ":/pictures/" + name;
}

// Draws the picture at the size asked, in device pixels, when it is first
// asked for.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& resource) : resource_(resource) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        if (!renderer_)
            renderer_ = Renderer(resource_);
        renderer_->render(painter, rect);
    }

    // On a transparent ground: the engine's own pixmap starts from garbage.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        // The painter must let go of the image before it is converted.
        painter.end();
        return QPixmap::fromImage(image);
    }

    // The copy shares only the path; it loads a renderer of its own when first painted.
    QIconEngine* clone() const override { return new SvgIconEngine(resource_); }

private:
    QString resource_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace

QIcon SvgIcon(const QString& resource)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(resource));
}

QIcon PictureIcon(const QString& name)
{
    return SvgIcon(PicturePath(name));
}

PictureView::PictureView(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {}

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr's deleter requires.
PictureView::~PictureView() = default;

QSvgRenderer& PictureView::renderer() const
{
    if (!renderer_)
        renderer_ = Renderer(PicturePath(name_));
    return *renderer_;
}

QImage PictureView::render(QSize size, double pixelRatio) const
{
    if (!renderer().isValid())
        return {};
    // The size is in logical pixels: 100×50 at ratio 2 makes an image of 200×100. With the ratio
    // set on the image, the painter still works in the logical 100×50.
    QImage image(size * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer().render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    renderer().render(&painter, rect());
}
