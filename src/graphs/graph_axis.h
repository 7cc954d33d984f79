// The two axis routines of the graphs: each picks a round step, a scale and
// the values at the ends of an axis, and draws the axis line with ticks and
// numbers. Text is Tahoma 8 pt; pen and font are restored afterwards. A flat
// data range counts as a range of 1; data that is not finite draws nothing.
#pragma once

#include "graphs/canvas.h"

#include <QRect>
#include <QRgb>
#include <QString>

// Label sides: 0 and 1 for a vertical axis, 2 and 3 for a horizontal one.
enum AxisSide { kLabelsLeft = 0, kLabelsRight = 1, kLabelsAbove = 2, kLabelsBelow = 3 };

struct AxisStepParams {
    int a = 0;                   // start pixel along the axis (the value `origin`)
    int b = 0;                   // end pixel
    bool computeScale = false;   // else `scale` is given
    bool computeOrigin = false;  // else `origin` is given
    bool vertical = false;
    bool keepEveryLabel = false; // also the numbers that would reach past b
    bool labelFirst = false;     // number the tick at a
    QRgb colour = 0;
    int side = kLabelsLeft;
    int d = 0;                   // position of the axis line across the axis
    double max = 0;              // data maximum
    double min = 0;              // data minimum
    double scale = 0;            // in/out: pixels per unit
    double origin = 0;           // in/out: the axis minimum, the value at a
    double step = 0;             // out
    int ticks = 0;               // out: ticks 0 … ticks, one step apart
    QRect lastLabel{};           // out: the glyphs of the last number written
};

// The axis from a to b over the data min … max; with computeOrigin its
// minimum is min rounded down to a whole step, with computeScale the whole
// steps up to max fill the length |b − a|.
void AxisStep(Canvas& canvas, AxisStepParams& p);

// Where a caption (its top-left corner) that follows the end of a
// horizontal axis goes: at `at`, or further right to leave a line's height
// of white after the axis's last number on its line, though not past the
// sheet's right edge; where there is no such room, lifted above that
// number by the least that clears it.
QPoint CaptionAfterAxis(const Canvas& canvas, const AxisStepParams& axis, QPoint at, const QString& caption);

struct DrawAxisParams {
    bool vertical = false;
    bool draw = false;           // else only the numbers are worked out
    bool computeStep = false;    // else `step` is given
    bool computeScale = false;   // else `scale` is given
    bool snapHigh = false;       // widen the high end to a whole step (else narrow it)
    bool snapLow = false;        // the same for the low end
    bool keepEveryLabel = false;
    bool labelFirst = false;
    QRgb colour = 0;
    int side = kLabelsLeft;
    int cross = 0;               // position of the axis line across the axis
    double max = 0;              // data maximum
    double min = 0;              // data minimum
    int start = 0;               // in/out: pixel of the low end (bottom or left)
    int end = 0;                 // in/out: pixel of the high end
    double step = 0;             // in/out
    double scale = 0;            // in/out: pixels per unit
    int zeroPixel = 0;           // in/out: see DrawAxis
    double low = 0;              // out: value at `start`
    double high = 0;             // out: value at `end`
    int ticks = 0;               // out: ticks 0 … ticks, one step apart
};

// An axis whose range may straddle zero and whose ends snap to whole steps:
// start and end move by the part of a step they gain or lose. When the data
// range holds zero, a computed scale is measured from the smaller of start
// and the given zeroPixel, and zeroPixel returns the pixel of the value 0.
// With a given step too tight for its numbers, they are set in a narrow font.
void DrawAxis(Canvas& canvas, DrawAxisParams& p);

// The axes' numbers kept so far, written: each where its axis puts it or,
// where a curve, a point mark or a text drawn since lies there or a caption
// stands close on its line, moved across its axis (away from it or over to
// its other side) by the least that clears it, never close to another
// axis's numbers. Every picture ends with it.
void WriteAxisNumbers(Canvas& canvas);

// While it lives, the axes' numbers are kept; they are written when the
// picture's drawing ends, however it ends.
class AxisNumbersLast {
public:
    explicit AxisNumbersLast(Canvas& canvas) : canvas_(canvas) { canvas.numbersLast = true; }
    ~AxisNumbersLast()
    {
        WriteAxisNumbers(canvas_);
        canvas_.numbersLast = false;
    }
    AxisNumbersLast(const AxisNumbersLast&) = delete;
    AxisNumbersLast& operator=(const AxisNumbersLast&) = delete;

private:
    Canvas& canvas_;
};
