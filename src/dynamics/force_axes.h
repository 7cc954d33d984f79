// The layout pieces the force graphs share: the scale pass that fixes the
// pressure step and the ratio of the two scales, ranges widened to whole
// steps, and a value axis with its crank angle axis at its zero row.
#pragma once

#include "graphs/canvas.h"

#include <QString>

struct ForceScale {
    int th = 0;     // text height of the canvas font
    int mt = 0;     // room above a value axis for its caption
    int wl = 0;     // width reserved beside the p–V diagram
    int dx = 0;     // length of the 720° axis in the scale pass
    int dy = 0;
    double step = 0; // pressure step, MPa
    double ky = 0;   // pixels per MPa of the scale pass
    double kx = 0;   // pixels per degree of the scale pass
    double r = 0;    // kx / ky, kept when the image is resized
};

inline constexpr int kAxisX0 = 30; // in screen pixels

// The pixel column of the value axes on this canvas.
inline int AxisX0(const Canvas& canvas)
{
    return Px(canvas, kAxisX0);
}

// Pressure axis 0…Pz over (W − wl)/3/0.8 pixels, the 720° axis over
// (W − wl)·2/3 pixels (W the image width).
ForceScale ForceScalePass(Canvas& canvas, int W, double Pz);

struct ValueSpan {
    double low = 0;
    double high = 0;
    double height(double ky) const; // |high − low|·ky, unrounded
};

// min…max widened to whole steps on the given step and scale.
ValueSpan Widened(Canvas& canvas, double min, double max, double step, double ky);

// The caption above, the vertical axis at x0 from bottom up to top over the
// span, and at its zero row the angle axis 0…angleMax (30° steps) up to xEnd.
// Returns the zero row.
int ValueAxis(Canvas& canvas, const QString& caption, int top, int bottom, ValueSpan span, double step, double ky,
              int xEnd, double angleMax, double kx);

// The pixel row of the value 0 of an axis from bottom up (no drawing).
int ZeroRow(Canvas& canvas, int top, int bottom, ValueSpan span, double step, double ky);
