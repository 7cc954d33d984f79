// A raster canvas: an image plus the pen, font and brush that stay set
// between drawing calls, the way graph code expects of a canvas. Lines leave
// out their end pixel and ellipses take a box whose right and bottom edges
// lie outside, so that a polyline of joined lines draws each vertex once.
#pragma once

#include "shell/fonts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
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
};

// A white RGB32 image of the given size; nothing for a size below 1.
QImage BlankImage(int width, int height);

// Pen of the given colour, style and width; the end-pixel rule is kept.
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

// Text size in the canvas font, as it will be drawn on the canvas image.
int TextWidth(const Canvas& canvas, const QString& text);
int TextHeight(const Canvas& canvas); // the same for every text of a font

// Draws on the canvas image with the canvas's current pen, font and brush
// (read at every call, so changes between calls take effect).
class CanvasPainter {
public:
    explicit CanvasPainter(Canvas& canvas);

    void line(QPoint from, QPoint to);           // `to` itself is not drawn
    void ellipse(int x1, int y1, int x2, int y2); // inside the box, x2 and y2 excluded
    void text(int x, int y, const QString& text); // top-left corner at (x, y)

private:
    Canvas& canvas_;
    QPainter painter_;
};
