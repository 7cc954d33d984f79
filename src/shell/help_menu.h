// The menu "Справка" of the windows with a menu bar: the user guide at the
// section of the window or page in front, or at its contents. The program
// gives the command that opens it.
#pragma once

#include <functional>

class QMenuBar;
class QWidget;

// window: the window whose menu was used; contents: the guide's beginning
// rather than the window's section.
using HelpCommand = std::function<void(QWidget* window, bool contents)>;
void SetHelpCommand(HelpCommand command);

// "Справка" after the bar's other menus. F1 itself is the program's key in
// every window, the menu only names it.
void AddHelpMenu(QMenuBar* bar, QWidget* window);
