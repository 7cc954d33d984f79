// The faults a student would stumble on in a drawn graph, found in what the
// canvas recorded: two texts drawn over each other (or touching), a text
// crossed by an axis line or a curve or lying on a point mark, a number so
// close before or after a caption on its line that the two read as one
// ("100 v, км/ч"), anything drawn off the sheet, a curve or data point
// outside the plot area it belongs to.
#pragma once

#include "graphs/drawing_record.h"

#include <QRegularExpression>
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

// The pixels of the glyphs: indices to their own extent, ±0.5 round each.
inline QRectF InkArea(const DrawnText& t)
{
    return QRectF(t.ink).translated(-0.5, -0.5);
}

// Whether the segment, widened by its pen, meets the area (Liang and Barsky
// on the area grown by half the pen).
inline bool SegmentMeets(const DrawnLine& l, const QRectF& area)
{
    const QRectF r = area.adjusted(-l.width / 2, -l.width / 2, l.width / 2, l.width / 2);
    const QPointF p = l.line.p1();
    const double dx = l.line.dx(), dy = l.line.dy();
    double enter = 0, leave = 1;
    const double edges[4][2] = {{-dx, p.x() - r.left()}, {dx, r.right() - p.x()},
                                {-dy, p.y() - r.top()},  {dy, r.bottom() - p.y()}};
    for (const auto& [toward, room] : edges) {
        if (toward == 0) {
            if (room < 0)
                return false;
            continue;
        }
        const double t = room / toward;
        if (toward < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    return enter < leave;
}

inline void TextsOnCurves(const DrawingRecord& r, QStringList& faults)
{
    for (const DrawnText& t : r.texts) {
        if (t.ink.isEmpty())
            continue;
        for (const DrawnLine& l : r.lines)
            if (l.kind == DrawnKind::Curve && SegmentMeets(l, InkArea(t))) {
                faults << QString("a curve %1 crosses the text \"%2\" %3").arg(Where(LineArea(l)), t.text, Where(t.ink));
                break;
            }
    }
}

inline void TextsOnMarks(const DrawingRecord& r, QStringList& faults)
{
    for (const DrawnText& t : r.texts)
        for (const DrawnMark& m : r.marks)
            if (!t.ink.isEmpty() && QRectF(m.box).translated(-0.5, -0.5).intersects(InkArea(t)))
                faults << QString("the point mark at (%1,%2) lies on the text \"%3\" %4")
                              .arg(m.centre.x())
                              .arg(m.centre.y())
                              .arg(t.text, Where(t.ink));
}

// An axis number: digits, a separator, a sign, a power of ten.
inline bool IsNumber(const QString& text)
{
    static const QRegularExpression number("^[-−]?[0-9][0-9.,]*(·10[-⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)?\\s*$");
    return number.match(text).hasMatch();
}

// A number and a caption on the same line keep a line's height of white between
// them, as two words never do.
inline void NumbersAgainstCaptions(const DrawingRecord& r, QStringList& faults)
{
    for (const DrawnText& number : r.texts) {
        if (number.ink.isEmpty() || !IsNumber(number.text))
            continue;
        for (const DrawnText& caption : r.texts) {
            if (caption.ink.isEmpty() || IsNumber(caption.text) ||
                number.ink.adjusted(-1, -1, 1, 1).intersects(caption.ink)) // told as touching
                continue;
            const QRectF a = InkArea(number), b = InkArea(caption);
            if (a.bottom() <= b.top() || b.bottom() <= a.top())
                continue; // not on one line
            const double gap = std::max(b.left() - a.right(), a.left() - b.right());
            const double least = std::max(number.box.height(), caption.box.height());
            if (gap >= 0 && gap < least)
                faults << QString("the number \"%1\" %2 stands %3 px from the caption \"%4\" %5, less than %6")
                              .arg(number.text, Where(number.ink))
                              .arg(std::round(gap))
                              .arg(caption.text, Where(caption.ink))
                              .arg(std::round(least));
        }
    }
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
    TextsOnCurves(r, faults);
    TextsOnMarks(r, faults);
    NumbersAgainstCaptions(r, faults);
    OffTheSheet(r, faults);
    OutOfThePlot(r, faults);
    return faults;
}

} // namespace layout_check
