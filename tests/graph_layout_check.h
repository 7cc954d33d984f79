// The faults a student would stumble on in a drawn graph, found in what the
// canvas recorded: two texts drawn over each other (or touching), a text
// crossed by an axis line, anything drawn off the sheet, a curve or data
// point outside the plot area it belongs to.
#pragma once

#include "graphs/drawing_record.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace layout_check {

inline QString Where(const QRectF& r)
{
    return QString("(%1,%2)-(%3,%4)")
        .arg(std::round(r.left()))
        .arg(std::round(r.top()))
        .arg(std::round(r.right()))
        .arg(std::round(r.bottom()));
}

// The pixels a straight line covers, its pen included.
inline QRectF LineArea(const DrawnLine& l)
{
    const double half = l.width / 2;
    return QRectF(l.line.p1(), l.line.p2()).normalized().adjusted(-half, -half, half, half);
}

// Texts apart by at least a pixel of white.
inline void OverlappingTexts(const DrawingRecord& r, QStringList& faults)
{
    for (std::size_t i = 0; i < r.texts.size(); ++i)
        for (std::size_t j = i + 1; j < r.texts.size(); ++j) {
            const DrawnText& a = r.texts[i];
            const DrawnText& b = r.texts[j];
            if (a.ink.isEmpty() || b.ink.isEmpty())
                continue;
            if (a.ink.adjusted(-1, -1, 1, 1).intersects(b.ink))
                faults << QString("texts \"%1\" %2 and \"%3\" %4 overlap or touch")
                              .arg(a.text, Where(a.ink), b.text, Where(b.ink));
        }
}

inline void TextsOnAxes(const DrawingRecord& r, QStringList& faults)
{
    for (const DrawnText& t : r.texts)
        for (const DrawnLine& l : r.lines)
            if (l.kind == DrawnKind::Axis && !t.ink.isEmpty() && LineArea(l).intersects(QRectF(t.ink)))
                faults << QString("the axis line %1 crosses the text \"%2\" %3")
                              .arg(Where(LineArea(l)), t.text, Where(t.ink));
}

// Pixel indices of the sheet run 0 … size − 1; a pixel spans ±0.5 round it.
inline void OffTheSheet(const DrawingRecord& r, QStringList& faults)
{
    const QRectF sheet = QRectF(-0.5, -0.5, r.sheet.width(), r.sheet.height()).adjusted(-0.01, -0.01, 0.01, 0.01);
    if (r.extent.isNull() || sheet.contains(r.extent))
        return;
    for (const DrawnText& t : r.texts)
        if (!sheet.contains(QRectF(t.ink).translated(-0.5, -0.5)))
            faults << QString("the text \"%1\" %2 leaves the sheet").arg(t.text, Where(t.ink));
    for (const DrawnLine& l : r.lines)
        if (!sheet.contains(LineArea(l)))
            faults << QString("a line %1 leaves the sheet").arg(Where(LineArea(l)));
    if (faults.isEmpty())
        faults << QString("a drawing %1 leaves the sheet %2x%3")
                      .arg(Where(r.extent))
                      .arg(r.sheet.width())
                      .arg(r.sheet.height());
}

inline void OutOfThePlot(const DrawingRecord& r, QStringList& faults)
{
    for (const DrawnLine& l : r.lines) {
        if (!l.plotArea.isValid() || l.kind != DrawnKind::Curve)
            continue;
        const QRectF area = QRectF(l.plotArea.left(), l.plotArea.top(), l.plotArea.width() - 1,
                                   l.plotArea.height() - 1)
                                .adjusted(-0.01, -0.01, 0.01, 0.01);
        if (!area.contains(l.line.p1()) || !area.contains(l.line.p2()))
            faults << QString("a curve %1 leaves its plot area %2").arg(Where(LineArea(l)), Where(area));
    }
    for (const DrawnMark& m : r.marks)
        if (m.plotArea.isValid() && !m.plotArea.contains(m.centre))
            faults << QString("a point mark at (%1,%2) lies outside its plot area").arg(m.centre.x()).arg(m.centre.y());
}

// Every fault, described; none for a sound layout.
inline QStringList Faults(const DrawingRecord& r)
{
    QStringList faults;
    OverlappingTexts(r, faults);
    TextsOnAxes(r, faults);
    OffTheSheet(r, faults);
    OutOfThePlot(r, faults);
    return faults;
}

} // namespace layout_check
