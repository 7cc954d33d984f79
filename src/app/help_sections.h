// Which section of the user guide tells about a window: by the window's
// class (or object name) and, in a wizard, by the page in front. A dialog
// of a window (a message, the title page) takes its window's section.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

struct HelpPlace {
    QWidget* window = nullptr; // the program's window the section is about; none when unknown
    QString section;           // the guide's anchor; "" for its beginning
};
HelpPlace HelpPlaceOf(QWidget* window);

// Every section the table names, for the guide to hold.
QStringList HelpSectionsNamed();
