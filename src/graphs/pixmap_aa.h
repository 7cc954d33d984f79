// Anti-aliased curves: the image is copied into a pixel matrix, curves are
// blended into it pixel by pixel (Xiaolin Wu's line) and it is copied back.
// A vector canvas has no pixels: the copies do nothing and the lines go
// straight through its painter, smoothed by the device.
#pragma once

#include "graphs/canvas.h"
#include "shell/state.h"

#include <QRgb>
#include <QSize>

// The matrix becomes height rows of width pixels, a copy of the image.
void ImageToPixmap(const Canvas& canvas, TPixmap& pixmap);

// The shared state().Pixmap back onto the image at (0, 0), all 32 bits of
// each pixel; rows or columns the matrix lacks stay as they were.
void PixmapToImage(Canvas& canvas);

// Blends pixel (x, y) of the matrix towards the colour by the coverage c
// (taken as 0 below 0 and as 1 above 1), each of red, green and blue rounded
// halves to even; the fourth byte stays. Pixels outside the image are skipped.
void PlotAA(TPixmap& pixmap, QSize image, QRgb colour, double c, int x, int y);

// Wu's anti-aliased line between two real pixel positions, into the matrix,
// clipped to the canvas image. Non-finite ends draw nothing. With a line
// scale above 1, that many such lines side by side across the major axis;
// on an image finer than the layout, at the image's resolution, as many
// side by side as make a layout pixel.
void LineAA(const Canvas& canvas, TPixmap& pixmap, QRgb colour, double x0, double y0, double x1,
            double y1);

void SwapReal(double& a, double& b);
