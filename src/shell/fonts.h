// The program's fonts: Tahoma 8 pt everywhere (Wine's Tahoma when present,
// else a sans font), with stand-ins for the narrow label fonts of graphs.
#pragma once

#include <QFont>

// Registers Tahoma and the stand-ins; call once after the application exists.
void LoadFonts();

QFont Tahoma8();

// Wine's Tahoma draws "№" as an N with a dot beside it; a text with the sign
// is set in Liberation Sans of the same size instead.
QFont FontForNumeroSign(const QFont& font);
bool HasNumeroSign(const QString& text);
