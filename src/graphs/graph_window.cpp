/*
 * Runs the dialog around a graph: it keeps the image in a scroll area and decides when the graph
 * is redrawn. Showing the window, moving it to another screen, resizing it while maximised and
 * clicking in it all end in DrawPicture, which hands over to the subclass's DrawGr. BeginDrawGr
 * takes its image size from ClientSize, which answers with renderSize_ during an off-screen
 * drawing and with the window's size otherwise. Work that depends on the final window size is
 * queued, so it checks again that the window is still visible before drawing.
 */
#include "graphs/graph_window.h"

#include "shell/fonts.h"
#include "shell/state.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

GraphWindow::GraphWindow(QWidget* parent)
    : QDialog(parent), imgGr(nullptr), scrlbxGr(new QScrollArea(this)),
      scrollContents_(new QWidget)
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrlbxGr);
    // The contents keep the size FitScrollContents gives them, so an image larger than the
    // viewport can be scrolled.
    scrlbxGr->setWidgetResizable(false);
    scrlbxGr->setWidget(scrollContents_);
    scrlbxGr->setToolTip(Hint());
    scrlbxGr->viewport()->installEventFilter(this);

    imgGr = new GraphImage(scrollContents_);
    imgGr->setToolTip(Hint());
    connect(imgGr, &GraphImage::doubleClicked, this, &GraphWindow::imgGrDblClick);
    CreateGraphMenu();

    resize(903, 640);
    setWindowState(Qt::WindowMaximized);
}

QString GraphWindow::Hint()
{
    return QStringLiteral("Двойной клик левой кнопки мыши -") + "\n" +
           QStringLiteral("перерисовка графика на все окно") + "\n" +
           QStringLiteral("Правая кнопка мыши - копировать,") + "\n" +
           QStringLiteral("сохранить или напечатать график");
}

void GraphWindow::FormActivate()
{
    // The window must have its new size before DrawPicture, because the layout is taken from it.
    if (state().bDevMode)
        PlaceNormal(NormalSize());
    DrawPicture();
    imgGr->update();
}

void GraphWindow::PlaceNormal(QSize size)
{
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(size);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The frame is centred, title bar included, since move() positions the frame's corner and not
    // the client area's.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void GraphWindow::imgGrDblClick()
{
    DrawPicture();
    imgGr->update();
}

void GraphWindow::DrawPicture()
{
    DrawGr(state().bShowPoint);
}

QSize GraphWindow::ClientSize() const
{
    // A default QSize is (-1, -1) and so not valid, which means no off-screen drawing is running.
    // The 4 added here are taken off again in BeginDrawGr: a renderSize_ of 1000 × 700 gives an
    // image of exactly 1000 × 700, a window of 903 × 640 one of 899 × 636.
    return renderSize_.isValid() ? renderSize_ + QSize(4, 4) : size();
}

void GraphWindow::BeginDrawGr()
{
    SetImagePosition(0, 0);
    const QSize area = ClientSize() - QSize(4, 4);
    SetImageSize(area.width(), area.height());
    Canvas& canvas = imgGr->canvas();
    canvas.font = Tahoma8();
    canvas.fontColor = Qt::black;
    SetPen(canvas, qRgb(0, 0, 0), Qt::SolidLine, 1);
}

void GraphWindow::SetImageSize(int width, int height)
{
    imgGr->SetImageSize(width, height);
    FitScrollContents();
}

void GraphWindow::SetImagePosition(int left, int top)
{
    // Off screen the widget stays where it is, so the picture in the window does not jump.
    if (imgGr->IsOffscreen())
        return;
    imgGr->move(left, top);
    FitScrollContents();
}

void GraphWindow::FitScrollContents()
{
    if (imgGr->IsOffscreen())
        return;
    const QRect image = imgGr->geometry();
    // QRect::right() is left + width - 1, hence the + 1: an image 899 wide at left 10 needs
    // contents 909 wide.
    scrollContents_->resize(std::max(image.right() + 1, 0), std::max(image.bottom() + 1, 0));
}

// Drawn once the show has been processed, so that a size the platform
// applies on showing is there.
void GraphWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window returns; the
    // picture is still there then.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &GraphWindow::DrawShown, Qt::QueuedConnection);
}

void GraphWindow::DrawShown()
{
    if (!isVisible())
        return;
    // Moved to a screen of another resolution, the picture is drawn for it.
    if (!followsScreen_ && windowHandle()) {
        // The native window exists only once shown, so the connection waits until here. The flag
        // keeps later openings from connecting again and drawing several times per change.
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            if (isVisible())
                imgGrDblClick();
        });
    }
    FormActivate();
}

// A window manager may settle the maximised size only after the window has
// shown; a maximised window (which the user cannot resize) follows it.
void GraphWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible() && (windowState() & Qt::WindowMaximized) && !followPending_) {
        // A burst of resize events queues one redraw. The flag is cleared before drawing, so a
        // resize during the drawing can queue the next.
        followPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                followPending_ = false;
                if (isVisible() && (windowState() & Qt::WindowMaximized))
                    imgGrDblClick();
            },
            Qt::QueuedConnection);
    }
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool click = event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (watched == scrlbxGr->viewport() && click &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        imgGrDblClick();
    return QDialog::eventFilter(watched, event);
}

void GraphWindow::setVisible(bool visible)
{
    if (visible && !isVisible() && !state().bDevMode)
        setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::setVisible(visible);
}

// A window manager restores a window that was shown maximised to the whole
// screen: the student could not get a smaller window from the title bar.
// Restored to (nearly) the screen's size, it takes its normal size instead.
void GraphWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Developer mode opens the window normal, at its normal size.
    if (event->type() != QEvent::WindowStateChange || state().bDevMode ||
        !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            const QSize available = screen->availableGeometry().size();
            // Either side is enough: on 1920 × 1040 available, a width from 1728 or a height from
            // 936 counts as the whole screen. The check for WindowNoState leaves out a maximised
            // window that was only minimised.
            const bool wholeScreen = width() >= available.width() * 0.9 || height() >= available.height() * 0.9;
            if (isVisible() && windowState() == Qt::WindowNoState && wholeScreen)
                PlaceNormal(NormalSize().boundedTo(available * 0.85));
        },
        Qt::QueuedConnection);
}

void GraphWindow::done(int result)
{
    // Runs before the base class hides the window and sends its finished signals.
    FormClose();
    QDialog::done(result);
}
