#include "shell/program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

// Outside any namespace: the resource's registration function is global.
static bool RegisterIcon()
{
    Q_INIT_RESOURCE(pictures);
    return true;
}

namespace {

// Draws the picture at the size asked when it is first asked for: the start
// loads no icon plugin and reads no file for it.
class SvgIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        if (!renderer_) {
            [[maybe_unused]] static const bool registered = RegisterIcon();
            renderer_ = std::make_unique<QSvgRenderer>(QStringLiteral(":/icons/tracauto.svg"));
        }
        renderer_->render(painter, rect);
    }

    QIconEngine* clone() const override { return new SvgIconEngine; }

private:
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace

QIcon ProgramIcon()
{
    return QIcon(new SvgIconEngine);
}
