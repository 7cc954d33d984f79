/*
 * Builds the menu bar with the variant file commands and connects its items to callbacks supplied
 * by the program. The callbacks sit in one set shared by all the bars and are looked up at the
 * moment of a click, so SetVariantCommands may be called before or after a bar is made, and a
 * later call replaces the set for existing bars too. A command that was not given does nothing.
 */
#include "shell/variant_menu.h"

#include "shell/help_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

VariantCommands& commands()
{
    static VariantCommands given;
    return given;
}

// Calls a command when the program has given it.
template <class Command, class... Args>
void run(const Command& command, const Args&... args)
{
    if (command)
        command(args...);
}

void fillRecent(QMenu* menu, QWidget* window)
{
    // Refilled on each opening; clear also deletes the old actions, which belong to this menu.
    menu->clear();
    const QStringList paths = commands().recent ? commands().recent() : QStringList();
    int number = 0;
    for (const QString& path : paths) {
        // "1 name.tav — /home/student/…", the number its accelerator.
        const QFileInfo file(path);
        const QString shown = file.fileName() + " — " + QDir::toNativeSeparators(file.path());
        // The name is joined on after arg, so a "%1" in it stays as it is. Its "&" is doubled
        // because a single one would mark an accelerator; the copy is needed as replace changes
        // the string in place.
        menu->addAction(QString("&%1 ").arg(++number) + QString(shown).replace("&", "&&"), window,
                        [window, path] { run(commands().openRecent, window, path); });
    }
    if (paths.isEmpty())
        menu->addAction(QStringLiteral("(пусто)"))->setEnabled(false);
}

} // namespace

void SetVariantCommands(VariantCommands given)
{
    commands() = std::move(given);
}

QMenuBar* NewVariantMenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName("MainMenu");
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    file->setObjectName("mnFile");
    QAction* open = file->addAction(QStringLiteral("&Открыть вариант…"), window, [window] { run(commands().open, window); });
    open->setShortcut(QKeySequence::Open);
    QMenu* recent = file->addMenu(QStringLiteral("&Последние варианты"));
    recent->setObjectName("mnRecent");
    // Filling on aboutToShow lets the list follow variants opened since the bar was made.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent, window] { fillRecent(recent, window); });
    file->addSeparator();
    QAction* save = file->addAction(QStringLiteral("&Сохранить вариант"), window, [window] { run(commands().save, window); });
    save->setShortcut(QKeySequence::Save);
    QAction* saveAs =
        file->addAction(QStringLiteral("Сохранить вариант &как…"), window, [window] { run(commands().saveAs, window); });
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    file->addAction(QStringLiteral("Студент и &группа…"), window, [window] { run(commands().titlePage, window); });
    // The shortcuts work in the active window that holds the bar, so the bars of several windows
    // do not compete for the same keys.
    for (QAction* action : {open, save, saveAs})
        action->setShortcutContext(Qt::WindowShortcut);
    AddHelpMenu(bar, window);
    return bar;
}

QMenu* VariantFileMenu(const QMenuBar* bar)
{
    // Relies on NewVariantMenuBar adding the file menu before the others; the bar itself must not
    // be null.
    return bar->actions().isEmpty() ? nullptr : bar->actions().front()->menu(); // the bar's first
}

int MenuBarHeight(const QMenuBar* bar)
{
    // A native bar is drawn outside the window and takes no room in it. isHidden, unlike
    // !isVisible, still counts a bar whose window has not been shown yet.
    if (!bar || bar->isHidden() || bar->isNativeMenuBar())
        return 0;
    return bar->sizeHint().height();
}
