#include "shell/detail_forms.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QWidget>

QWidget* ActiveDetailForm = nullptr;

namespace {

// An embedded window spans the full width of its page.
class PageWidthFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && ActiveDetailForm && watched == ActiveDetailForm->parentWidget())
            ActiveDetailForm->resize(ActiveDetailForm->parentWidget()->width(), ActiveDetailForm->height());
        return false;
    }
};

PageWidthFilter* pageWidthFilter()
{
    static PageWidthFilter filter;
    return &filter;
}

// An embedded window stays on its page: Esc and close requests would hide it
// and leave the page empty. A window of its own closes as ever.
class StayOnPage : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (static_cast<QWidget*>(watched)->isWindow())
            return false;
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept(); // nor does it reach the wizard
            return true;
        }
        return false;
    }
};

StayOnPage* stayOnPage()
{
    static StayOnPage filter;
    return &filter;
}

// The embedded window is forgotten when it is destroyed, so that nothing
// later hides a window that is gone.
void watchActive(QWidget* form)
{
    static QMetaObject::Connection gone;
    QObject::disconnect(gone);
    if (form)
        gone = QObject::connect(form, &QObject::destroyed, [form] {
            if (ActiveDetailForm == form)
                ActiveDetailForm = nullptr;
        });
}

} // namespace

void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void SetActiveDetailForm(QWidget* Form1, QWidget* ParentControl)
{
    if (Form1 == ActiveDetailForm)
        return;
    if (ActiveDetailForm)
        ActiveDetailForm->hide();
    Form1->setParent(ParentControl, Qt::Widget);
    // Only fonts and borders follow the style; the page itself is white.
    QPalette white = Form1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Form1->setPalette(white);
    Form1->setAutoFillBackground(true);
    const int height = Form1->height();
    Form1->setMinimumSize(0, 0);
    Form1->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Form1->setGeometry(0, 0, ParentControl->width(), height);
    ParentControl->installEventFilter(pageWidthFilter());
    Form1->installEventFilter(stayOnPage());
    ActiveDetailForm = Form1;
    watchActive(Form1);
    Form1->show();
}

void unSetActiveDetailForm(QWidget* Form1, QWidget* /*ParentControl*/)
{
    if (ActiveDetailForm)
        ActiveDetailForm->hide();
    if (QWidget* page = Form1->parentWidget())
        page->removeEventFilter(pageWidthFilter());
    Form1->removeEventFilter(stayOnPage());
    Form1->setParent(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint);
    Form1->setPalette(QPalette());
    Form1->setAutoFillBackground(false);
    CentreOnScreen(Form1);
    ActiveDetailForm = nullptr;
    watchActive(nullptr);
}
