// Ticks and numbers along an axis, the same for both axis routines.
#pragma once

#include "graphs/canvas.h"

struct AxisTicks {
    int a = 0;          // pixel of the first tick
    int b = 0;          // the axis end: ticks beyond it are left out
    int d = 0;          // position of the axis line across the axis
    int side = 0;       // AxisSide
    bool vertical = false;
    bool keepEveryLabel = false;
    bool labelFirst = false;
    double first = 0;   // value at a
    double step = 0;
    double scale = 0;   // pixels per unit
    int count = 0;      // ticks 0 … count
    int decimals = 0;   // of the numbers
};

// In the canvas pen; the numbers in the canvas font and font colour, kept
// to be written last (WriteAxisNumbers) while the picture asks for it, their
// places kept from now on. The glyphs' rectangle of the last number (none
// without numbers).
QRect DrawAxisTicks(Canvas& canvas, const AxisTicks& ticks);
