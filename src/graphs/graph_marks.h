// Curves, texts and point marks of the graphs.
#pragma once

#include "graphs/canvas.h"
#include "shell/state.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <span>
#include <vector>

// A data series: point k at x = x0 + round((X[k] − xMin)·kx) and
// y = y0 ± round((Y[k] − yMin)·ky), values growing upwards unless yEnd, the
// other end of the y axis, lies at or below y0. With state().bAntiAliasing
// the points are joined by Wu lines in the matrix (style unused); otherwise
// on the canvas in the colour and style, the last pixel included. Uses the
// shorter of X and Y. Within the canvas's plot area, when it has one, the
// curve is cut at its edges. On a vector canvas the curve is one smooth path.
// Returns the pixel of point `index`, or (x0, y0) when there is no such point.
QPoint DrawPolyline(Canvas& canvas, TPixmap& pixmap, std::span<const double> X,
                    std::span<const double> Y, int x0, int y0, int yEnd, double kx, double ky,
                    double xMin, double yMin, QRgb colour, Qt::PenStyle style, int index);

// Text alignment codes around the point (x, y).
// Vertical v: 0, 1, 4 centred; 2 above; 3 below; others top at y.
// Horizontal h: 0 ending left of x; 1 starting right of x; 2, 3, 4 centred;
// others starting at x.
void TextOutAt(Canvas& canvas, int x, int y, int v, int h, const QString& text, QRgb colour);
// The box of the line of text TextOutAt writes there, and its glyphs.
QRect TextOutRect(const Canvas& canvas, int x, int y, int v, int h, const QString& text);
QRect TextOutInk(const Canvas& canvas, int x, int y, int v, int h, const QString& text);

// TextOutAt's text there or, where it would meet a text, an axis, a curve or
// a point mark drawn before, moved the least that clears it (up to two lines
// each way); there when no such move does.
void TextOutClear(Canvas& canvas, int x, int y, int v, int h, const QString& text, QRgb colour);

// Whether TextOutAt's text there keeps a pixel clear of every text, axis
// line, curve and mark on the sheet and stays on it: a label tries the
// points of its curve in turn.
bool TextOutIsClear(const Canvas& canvas, QPoint at, int v, int h, const QString& text);
// The first of the points, in their order, where it is; the first point when
// none is, (0, 0) without points.
QPoint ClearLabelPoint(const Canvas& canvas, std::span<const QPoint> points, int v, int h, const QString& text);

// The pixels DrawPolyline joins for the series.
std::vector<QPoint> SeriesPixels(std::span<const double> X, std::span<const double> Y, int x0, int y0, int yEnd,
                                 double kx, double ky, double xMin, double yMin);

// A 5-pixel circle around (x, y) in the circle colour (filled with the
// canvas brush) and the text beside it, clear of the circle:
// v: 2 above, 3 below, 4 centred, others top at y;
// h: 0 left, 1 right, 4 centred, others starting at x.
// Where the text would meet something drawn before (a text, an axis, a
// curve, a circle), it moves from where it was asked by up to half a line,
// or else goes to the first free place of: above, below, right, left, the
// four corners; it stays where asked when none is free.
void DrawLabelPoint(Canvas& canvas, int x, int y, int v, int h, const QString& text,
                    QRgb textColour, QRgb circleColour);

struct LabelPoint {
    int x = 0, y = 0, v = 0, h = 0;
    QString text;
    QRgb textColour = 0, circleColour = 0;
};

// Several labelled points: every circle first, then every text as
// DrawLabelPoint places it, clear of all the circles.
void DrawLabelPoints(Canvas& canvas, std::span<const LabelPoint> points);

// The circle of DrawLabelPoint around a data point, placed as DrawPolyline
// places its points; none when it lies outside the canvas's plot area.
void DrawDataPoint(Canvas& canvas, int x0, int y0, QRgb colour, int yEnd, double ky, double kx,
                   double yMin, double xMin, double yValue, double xValue);
