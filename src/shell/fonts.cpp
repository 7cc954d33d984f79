/*
 * Registers font files with Qt, names substitutes for families that may be absent, and picks the
 * font for texts with the numero sign.
 */
#include "shell/fonts.h"

#include <QFontDatabase>
#include <QString>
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

QFont FontForNumeroSign(const QFont& font)
{
    QFont sign(font);
    sign.setFamily("Liberation Sans");
    return sign;
}

bool HasNumeroSign(const QString& text)
{
    return text.contains(QChar(0x2116));
}
