// The program's visual styles: the built-in theme "Light3D" and the
// system look "Windows".
#pragma once

#include <QStringList>

// The names of the styles on offer.
QStringList AvailableStyles();

// Switches the whole application to the named style; false when unknown.
bool SetAppStyle(const QString& name);
