// The colours several graphs draw with: curves in navy when lines are
// coloured, else black; grids in silver.
#pragma once

#include <QColor>

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kNavy = qRgb(0, 0, 0x80);
inline constexpr QRgb kSilver = qRgb(0xC0, 0xC0, 0xC0);
