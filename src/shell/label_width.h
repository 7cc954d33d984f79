// A label whose text switches (a unit by the unit switch, a caption by the
// engine kind) keeps the width of its widest text, so that the edits beside
// it stay where they are.
#pragma once

#include <QStringList>

class QLabel;

void KeepWidthFor(QLabel* label, const QStringList& texts);
