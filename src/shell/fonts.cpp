#include "shell/fonts.h"

#include <QFontDatabase>
#include <QStringList>

void LoadFonts()
{
    const QStringList tahoma = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};
    bool haveTahoma = false;
    for (const QString& file : tahoma)
        haveTahoma = QFontDatabase::addApplicationFont(file) >= 0 || haveTahoma;
    if (!haveTahoma)
        QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans", "Sans Serif"});
    QFont::insertSubstitution("Calibri", "Carlito");
    QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
}

QFont Tahoma8()
{
    return QFont("Tahoma", 8);
}
