#include "shell/first_idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Watches for the window's first paint, then quits when the event loop is
// about to wait for more events: everything the start posted is done.
class FirstIdle : public QObject {
public:
    explicit FirstIdle(QWidget* window) : QObject(window)
    {
        window->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (painted)
                QCoreApplication::exit(0);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted = false;
};

} // namespace

void QuitAtFirstIdleWhenAsked(QWidget* window)
{
    if (!qEnvironmentVariableIsEmpty("TRACAUTO_QUIT_AT_IDLE"))
        new FirstIdle(window);
}
