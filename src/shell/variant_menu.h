// The "Файл" menu of every window a variant is worked in: the main window,
// both wizards and the thermal window on its own. The program gives the
// commands; each window hands itself as the parent of their dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

struct VariantCommands {
    std::function<void(QWidget* window)> open;
    std::function<void(QWidget* window, const QString& path)> openRecent;
    std::function<QStringList()> recent; // the last variants opened or saved, newest first
    std::function<void(QWidget* window)> save;
    std::function<void(QWidget* window)> saveAs;
    std::function<void(QWidget* window)> titlePage; // the student and the group
};

void SetVariantCommands(VariantCommands commands);

// The menu bar with its "Файл" menu, a child of the window for its layout to
// place (Ctrl+O, Ctrl+S, Ctrl+Shift+S act in the window).
QMenuBar* NewVariantMenuBar(QWidget* window);
// Its "Файл" menu, for a window to add its own commands to.
QMenu* VariantFileMenu(const QMenuBar* bar);

// The height the menu bar takes above the window's own area: none when it is
// hidden (an embedded window) or the desktop shows it apart.
int MenuBarHeight(const QMenuBar* bar);
