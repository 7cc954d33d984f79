// A raster canvas: an image plus the pen, font and brush that stay set
// between drawing calls, the way graph code expects of a canvas.
#pragma once

#include "shell/fonts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRgb>
#include <QString>

struct Canvas {
    QImage image{};
    QPen pen{QBrush(Qt::black), 1, Qt::SolidLine, Qt::FlatCap};
    QFont font = Tahoma8();
    QColor fontColor{Qt::black};
    QBrush brush{Qt::white};
    // Pens and anti-aliased lines are drawn this many pixels per pixel of
    // width: more than 1 only for a page drawn at print resolution, so that
    // lines keep their weight on paper as the text keeps its size. A layout
    // with fixed pixel offsets multiplies them by it, or the point-sized
    // text outgrows them on the page.
    int lineScale = 1;
};

// A layout distance of n screen pixels, grown with the canvas's line scale.
inline int Px(const Canvas& canvas, int n)
{
    return n * canvas.lineScale;
}

// A white RGB32 image of the given size; nothing for a size below 1.
QImage BlankImage(int width, int height);

// Pen of the given colour, style and width.
void SetPen(Canvas& canvas, QRgb colour, Qt::PenStyle style, int width);

// Restores the pen and the font with its colour when it goes out of scope:
// every helper that changes them leaves the canvas as it found it.
class PenAndFontKeeper {
public:
    explicit PenAndFontKeeper(Canvas& canvas);
    ~PenAndFontKeeper();
    PenAndFontKeeper(const PenAndFontKeeper&) = delete;
    PenAndFontKeeper& operator=(const PenAndFontKeeper&) = delete;

private:
    Canvas& canvas_;
    QPen pen_;
    QFont font_;
    QColor fontColor_;
};

// The canvas pen widened by the canvas's line scale (dotted stays dot, gap).
QPen ScaledPen(const Canvas& canvas);

// Text size in the canvas font, as it will be drawn on the canvas image.
int TextWidth(const Canvas& canvas, const QString& text);
int TextHeight(const Canvas& canvas); // the same for every text of a font

// Canvas pen, line from `from` towards `to`, leaving out `to` itself, as a
// canvas line-to does: joined lines draw every vertex once. Solid and dotted
// pens of width 1 are set pixel by pixel (dotted: every other pixel); wider
// pens, and every pen under a line scale, are left to QPainter.
void DrawLine(Canvas& canvas, QPoint from, QPoint to);

// Outline in the canvas pen, filled with the canvas brush, inside the box
// from (x1, y1) to (x2, y2) with x2 and y2 outside it.
void DrawEllipse(Canvas& canvas, int x1, int y1, int x2, int y2);

// Canvas font and font colour, the top-left corner at (x, y).
void DrawText(Canvas& canvas, int x, int y, const QString& text);
