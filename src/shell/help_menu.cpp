#include "shell/help_menu.h"

#include <QMenu>
#include <QMenuBar>

namespace {

HelpCommand& command()
{
    static HelpCommand given;
    return given;
}

void run(QWidget* window, bool contents)
{
    if (command())
        command()(window, contents);
}

} // namespace

void SetHelpCommand(HelpCommand given)
{
    command() = std::move(given);
}

void AddHelpMenu(QMenuBar* bar, QWidget* window)
{
    QMenu* help = bar->addMenu(QStringLiteral("&Справка"));
    help->setObjectName("mnHelp");
    // The text after the tab is shown as the key; F1 is caught for every
    // window at once, so the action itself holds no shortcut.
    help->addAction(QStringLiteral("Справка по окну\tF1"), window, [window] { run(window, false); })
        ->setObjectName("acHelpWindow");
    help->addAction(QStringLiteral("&Содержание"), window, [window] { run(window, true); })->setObjectName("acHelpContents");
}
