// What a graph drew, kept by the canvas while someone asks for it: the texts
// with their boxes, the lines by what they are, the point marks, the plot
// areas and the extent of everything. Tests read it to find texts drawn over
// each other or over an axis, and anything drawn off the sheet or out of its
// plot area.
#pragma once

#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

// What the lines being drawn are.
enum class DrawnKind { Other, Axis, Tick, Curve, Mark };

struct DrawnText {
    QString text;
    QRect box; // the line of text: advance × font height
    QRect ink; // the glyphs themselves
};

struct DrawnLine {
    QLineF line;
    DrawnKind kind = DrawnKind::Other;
    double width = 1;   // of the pen
    QRect plotArea;     // the area it belongs to; none when not valid
};

struct DrawnMark {
    QPoint centre;
    QRect box;
    QRect plotArea;
};

struct DrawingRecord {
    QSize sheet; // the size of the image or page drawn on
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    std::vector<DrawnMark> marks;
    std::vector<QRect> plotAreas;
    QRectF extent; // of everything drawn, in pixels

    void Clear(QSize newSheet)
    {
        *this = DrawingRecord{};
        sheet = newSheet;
    }
    void Add(const QRectF& drawn) { extent = extent.isNull() ? drawn : extent.united(drawn); }
};
