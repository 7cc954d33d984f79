// The program's own icon, the one its desktop entry shows, for its windows.
#pragma once

#include <QIcon>

// Drawn from the SVG picture in the program's resources, at any size.
QIcon ProgramIcon();
