// The program's own pictures: PNG files built into the program (resources/).
#pragma once

#include <QPixmap>

// name: the file name, "tractor.png". A null pixmap when there is none.
QPixmap Picture(const QString& name);
