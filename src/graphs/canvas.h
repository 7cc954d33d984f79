// A canvas: an image plus the pen, font and brush that stay set between
// drawing calls, the way graph code expects of a canvas. It draws either on
// its image, pixel by pixel, or through a painter on any paint device (a PDF,
// a printer, an SVG picture): lines as paths and texts as text. Graph code
// draws the same calls on both and does not ask which.
#pragma once

#include "graphs/drawing_record.h"
#include "shell/fonts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QLineF>
#include <QPoint>
#include <QPolygon>
#include <QRgb>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// A number of an axis, kept to be written when the rest of the picture is
// there (WriteAxisNumbers, graph_axis.h).
struct AxisNumber {
    QPoint at;     // the top-left corner where its axis puts it
    QString text;
    QFont font;
    QColor colour;
    QPoint away;   // one pixel away from its axis: (0, 1) for a number below it
    QRect ink;     // its glyphs there
    int axis = 0;  // the same for the numbers of one axis
};

struct Canvas {
    // The raster target. On a vector target a 1 × 1 image that only carries
    // the resolution the layout is measured in. On a scaled screen the image
    // has the screen's device pixel ratio: the layout, the record and every
    // coordinate stay in layout pixels, while texts, shapes and lines are
    // drawn at the image's own, finer resolution.
    QImage image{};
    // The vector target when set: everything is drawn through it, in
    // layout pixels, which its transform carries onto the device.
    QPainter* painter = nullptr;
    QSize vectorSheet{}; // the sheet's size on a vector target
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
    // Kept while a test asks for it; nothing is kept, and nothing costs,
    // while it is null.
    DrawingRecord* record = nullptr;
    DrawnKind drawing = DrawnKind::Other; // what the lines drawn now are
    // Where a graph's curves and data points belong: when valid, curves are
    // cut at its edges and points outside it are left out.
    QRect plotArea{};
    // The glyphs of every text, the axis lines and the point marks drawn on
    // this sheet, the places kept for the axes' numbers, and the curves'
    // segments, so that labels placed later can keep clear of them.
    std::vector<QRect> taken{};
    std::vector<QLineF> curves{};
    // The axes' numbers kept to be written last, while a picture asks for it
    // (AxisNumbersLast); written at once otherwise.
    bool numbersLast = false;
    std::vector<AxisNumber> axisNumbers{};
    // The glyphs of the texts that are no axis numbers: the captions.
    std::vector<QRect> words{};
};

// A fresh sheet: nothing taken, no number waiting.
void ClearTaken(Canvas& canvas);

// The size drawn on, in layout pixels: the image's, or the vector sheet's.
QSize SheetSize(const Canvas& canvas);
inline bool IsVector(const Canvas& canvas)
{
    return canvas.painter != nullptr;
}

// Image pixels per layout pixel: 1 unless the screen is scaled.
inline double PixelRatio(const Canvas& canvas)
{
    return canvas.image.devicePixelRatio();
}

// A vector canvas of the sheet size at the resolution, drawing through the
// painter; lines widen as on an image of that resolution.
Canvas VectorCanvas(QPainter& painter, QSize sheet, int dotsPerInch);

// Marks what the lines drawn while it lives are, for the record.
class DrawingAs {
public:
    DrawingAs(Canvas& canvas, DrawnKind kind) : canvas_(canvas), kind_(canvas.drawing) { canvas.drawing = kind; }
    ~DrawingAs() { canvas_.drawing = kind_; }
    DrawingAs(const DrawingAs&) = delete;
    DrawingAs& operator=(const DrawingAs&) = delete;

private:
    Canvas& canvas_;
    DrawnKind kind_;
};

// The plot area of the curves and data points drawn next, kept in the record.
void SetPlotArea(Canvas& canvas, QRect area);

// A layout distance of n screen pixels, grown with the canvas's line scale.
inline int Px(const Canvas& canvas, int n)
{
    return n * canvas.lineScale;
}

// A white RGB32 image of the given size; nothing for a size below 1.
QImage BlankImage(int width, int height);
// The same for a size in layout pixels, at the pixel ratio of a screen.
QImage BlankImageAt(QSize layout, double pixelRatio);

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
// The same for an axis's number, which is not kept among the words.
void DrawNumber(Canvas& canvas, int x, int y, const QString& text);

// The glyphs' rectangle of a text drawn there in the canvas font.
QRect TextInk(const Canvas& canvas, int x, int y, const QString& text);

// Whether glyphs there would lie on the sheet with a pixel of white between
// them and every text, axis line, point mark and curve drawn on it so far
// (and the places kept for the axes' numbers); `own`, when given, is left
// out: a number's own place.
bool InkIsClear(const Canvas& canvas, QRect ink, QRect own = {});

// The least move of glyphs from `ink` that makes them clear (InkIsClear):
// whole pixels, the nearest first, no more than `reach` each way, only
// moves that `allowed` lets; none when no such move is clear.
std::optional<QPoint> LeastClearMove(const Canvas& canvas, QRect ink, int reach, QRect own,
                                     const std::function<bool(QPoint)>& allowed);

// The part of the segment p–q inside the area (edges included), by Liang
// and Barsky; false when none is.
bool ClipSegment(QPointF& p, QPointF& q, const QRect& area);

// An arc in the canvas pen inside the box: angles in 1/16 degree, counter-
// clockwise from three o'clock, as QPainter takes them.
void DrawArc(Canvas& canvas, QRect box, int startAngle, int spanAngle);

// A filled polygon, outlined in white, hatched or solid in the colour; the
// hatching keeps its spacing under a line scale.
void FillPolygon(Canvas& canvas, const QPolygon& area, QRgb colour, Qt::BrushStyle style);

// A rectangle filled with the colour, no outline.
void FillRect(Canvas& canvas, QRect rect, QRgb colour);

// Records a line drawn by other means (the anti-aliased lines).
void RecordLine(const Canvas& canvas, QLineF line, double width);
