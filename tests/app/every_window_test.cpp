// Every window the program creates, shown in both themes: saved to the
// gallery, and no caption cut short by its control.
#include "gallery.h"
#include "gui_fixture.h"
#include "shell/styles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

namespace {

// The captions of a window that do not fit their controls.
QStringList ClippedCaptions(QWidget* window)
{
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            continue;
        const int need = label->fontMetrics().size(0, label->text()).width() + 2 * label->frameWidth() +
                         2 * label->margin();
        if (need > label->contentsRect().width() + 2 * label->frameWidth())
            clipped << label->text() + QString(" (%1 > %2)").arg(need).arg(label->width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width())
            clipped << button->text() + QString(" (%1 > %2)").arg(button->sizeHint().width()).arg(button->width());
    }
    return clipped;
}

// Top-level windows of the program (not menus, hints or message boxes),
// every one of them made.
QList<QWidget*> ProgramWindows()
{
    CreateEveryForm();
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!QString(w->metaObject()->className()).startsWith("Q") && w->isWindow())
            windows << w;
    return windows;
}

class EveryWindow : public WindowTest {};

TEST_F(EveryWindow, InBothThemesNoCaptionIsCut)
{
    const QList<QWidget*> windows = ProgramWindows();
    ASSERT_GE(windows.size(), 3);
    for (const QString theme : {"Light3D", "Windows"}) {
        ASSERT_TRUE(SetAppStyle(theme));
        for (QWidget* window : windows) {
            const QString name = window->metaObject()->className();
            SCOPED_TRACE((name + " " + theme).toStdString());
            window->show();
            QApplication::processEvents();
            EXPECT_EQ(ClippedCaptions(window), QStringList());
            EXPECT_TRUE(SaveToGallery("every_" + name + "_" + theme.toLower(), window));
            window->hide();
        }
    }
    SetAppStyle("Light3D");
}

} // namespace
