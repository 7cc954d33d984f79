/*
 * Draws the speed characteristic into the window's image, which is first fitted to the client
 * area. SkorPicture draws the axes first, because each axis yields the scale and origin through
 * which the guides, curves, marks and labels turn values into pixels. Marks come before labels, so
 * that a label can look for a clear place. The regime values and the table must already be in the
 * state: they are read here, and only the fine curves are computed anew.
 */
#include "speed/speed_graph.h"

#include "graphs/graph_axis.h"
#include "graphs/graph_marks.h"
#include "graphs/pixel_round.h"
#include "graphs/pixmap_aa.h"
#include "shell/state.h"
#include "speed/speed_curves.h"
#include "speed/speed_table.h"

#include <algorithm>
#include <span>
#include <vector>

FormInstance<TfmGrSkor> fmGrSkor;

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kSilver = 0xC0C0C0;
constexpr int kTopLeft = 9; // TextOutAt code: no offset, (x, y) is the top-left corner
constexpr int kLabelPoint = 10; // the fine point that carries each curve's label

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// One value axis: its colour, the pixel of its top end and its scale.
struct ValueAxis {
    QRgb colour = kBlack;
    int top = 0;
    double ky = 0;
    double origin = 0;
};

// The characteristic being drawn: layout, shaft-speed scale and the canvas.
class SkorPicture {
public:
    // The outer axes xl and xr stand 30 units of Px outside the plot's ends x0 and x1, which
    // leaves room between them for the inner numbers and captions.
    SkorPicture(Canvas& canvas, const SharedState& st, int W, int H)
        : cv(canvas), st(st), W(W), H(H), x0(Px(canvas, 60)), x1(W - Px(canvas, 65)), yb(H - Px(canvas, 20)),
          xl(Px(canvas, 30)), xr(W - Px(canvas, 35))
    {
    }

    void draw(bool showPoints, bool testLines);

private:
    // Valid only after shaftAxis: until then kx is 0 and every speed falls on x0.
    int x(double n) const { return x0 + RoundPixel((n - ns) * kx); }
    // Pixels grow downwards, so the height is taken off yb; a value equal to the axis origin lies
    // on yb itself.
    int y(const ValueAxis& a, double value) const { return yb - RoundPixel((value - a.origin) * a.ky); }
    QRgb colour(QRgb rgb) const { return st.bColorLines ? rgb : kBlack; }

    void shaftAxis();
    ValueAxis valueAxis(QRgb rgb, int d, int top, int side, bool labelFirst, double min, double max);
    void caption(int left, int top, const char* name, const char* unit, QRgb rgb);
    void guide(double n, int top);
    void curve(std::span<const double> n, std::span<const double> v, const ValueAxis& a);
    void label(std::span<const double> v, const ValueAxis& a, int vCode, int lift, const char* name);
    void marks(const std::vector<int>& points, const std::vector<double>& v, const ValueAxis& a);

    Canvas& cv;
    const SharedState& st;
    const int W, H;
    const int x0, x1, yb, xl, xr;
    // Set at the start of draw from the text height; caption reads m1 and m2.
    int yt = 0, m1 = 0, m2 = 0;
    double kx = 0, ns = 0;
    SkorCurves fine;
};

// The start of the scale is read back from the axis routine, not taken from st.no, so that x()
// agrees with the axis as drawn even if its low end was moved.
void SkorPicture::shaftAxis()
{
    DrawAxisParams p;
    p.vertical = false;
    p.draw = true;
    p.computeStep = true;
    p.computeScale = true;
    p.snapHigh = true;
    p.snapLow = true;
    p.labelFirst = true;
    p.colour = kBlack;
    p.side = kLabelsBelow;
    p.cross = yb;
    p.min = st.no;
    p.max = st.nx;
    p.start = x0;
    p.end = x1;
    DrawAxis(cv, p);
    kx = p.scale;
    ns = p.low;
}

// Draws the axis from yb up to `top` and returns the scale and origin the routine worked out.
// Whatever is plotted against this axis must use the returned value, or it will not match the
// numbers beside it.
ValueAxis SkorPicture::valueAxis(QRgb rgb, int d, int top, int side, bool labelFirst, double min, double max)
{
    AxisStepParams p;
    p.a = yb;
    p.b = top;
    p.computeScale = true;
    p.computeOrigin = true;
    p.vertical = true;
    p.labelFirst = labelFirst;
    p.colour = rgb;
    p.side = side;
    p.d = d;
    p.min = min;
    p.max = max;
    AxisStep(cv, p);
    return {rgb, top, p.scale, p.origin};
}

// The axis caption in two lines ending at `top`.
void SkorPicture::caption(int left, int top, const char* name, const char* unit, QRgb rgb)
{
    TextOutAt(cv, left, top - m1, kTopLeft, kTopLeft, name, rgb);
    TextOutAt(cv, left, top - m2, kTopLeft, kTopLeft, unit, rgb);
}

// A dotted line from the shaft axis up to `top`; callers get `top` from y() of an axis, so that
// axis has to be drawn first.
void SkorPicture::guide(double n, int top)
{
    PenAndFontKeeper keep(cv);
    SetPen(cv, kSilver, Qt::DotLine, 1);
    DrawLine(cv, {x(n), yb}, {x(n), top});
}

void SkorPicture::curve(std::span<const double> n, std::span<const double> v, const ValueAxis& a)
{
    DrawPolyline(cv, state().Pixmap, n, v, x0, yb, a.top, kx, a.ky, ns, a.origin, a.colour, Qt::SolidLine, 0);
}

// At the fine point kLabelPoint or, where the label would meet a curve, a
// mark or a text drawn before (where the curves cross), at the nearest point
// to it that keeps clear: 10, 11, 9, 12, 8 … (the first of them when none
// does).
void SkorPicture::label(std::span<const double> v, const ValueAxis& a, int vCode, int lift, const char* name)
{
    // v may be shorter than the fine points; the smaller size keeps both indexes valid.
    const int count = static_cast<int>(std::min(fine.n.size(), v.size()));
    std::vector<QPoint> order;
    // The bound lets the search reach point 0 even on a short curve: with 3 points, k = 16, 18 and
    // 20 give points 2, 1 and 0, and the indexes outside the curve are skipped.
    for (int k = 0; k <= 2 * std::max(count, kLabelPoint); ++k) {
        const int i = kLabelPoint + (k % 2 == 0 ? -k / 2 : (k + 1) / 2);
        if (i >= 0 && i < count)
            order.emplace_back(x(fine.n[i]), y(a, v[i]) - lift);
    }
    if (order.empty())
        return;
    const QPoint at = ClearLabelPoint(cv, order, vCode, 0, name);
    TextOutAt(cv, at.x(), at.y(), vCode, 0, name, a.colour);
}

void SkorPicture::marks(const std::vector<int>& points, const std::vector<double>& v, const ValueAxis& a)
{
    // An index past the end of the values or the speeds is skipped, so callers may name rows a
    // shorter table lacks. Negative indexes are not filtered.
    for (int i : points)
        if (i < static_cast<int>(v.size()) && i < static_cast<int>(st.nd.size()))
            DrawDataPoint(cv, x0, yb, a.colour, a.top, a.ky, kx, a.origin, ns, v[i], st.nd[i]);
}

// Axes, captions and guide lines on the canvas first, then every curve
// (through the pixel matrix when anti-aliased), then marks and labels.
void SkorPicture::draw(bool showPoints, bool testLines)
{
    DrawLine(cv, {xl, yb}, {xr, yb});
    const int th = TextHeight(cv);
    // With a text height of 16 and a Px of 1, m1 is 41 and m2 is 24: the lines start 17 pixels
    // apart and the lower one ends 8 above the axis top, clear of half a number's height. Taking
    // yt = m1 puts the highest caption at the image's top edge.
    m1 = RoundPixel(th / 2.0) + 2 * th + Px(cv, 1); // a pixel between the caption's lines
    m2 = RoundPixel(th / 2.0) + th;
    yt = m1;
    // Right of the axis, on the sheet and below the right scale's 0.
    const QString shaft = text(ShaftSpeedHeader(st.Measure));
    // Bottom of a number centred on yb. With a text height of 12 and Px leaving lengths unchanged
    // it is yb + 5, so the caption starts at yb + 6, unless the image's bottom edge forces it
    // higher.
    const int zeroBottom = yb - RoundPixel(th / 2.0) - Px(cv, 1) + th;
    TextOutAt(cv, std::min(x1 + Px(cv, 15), W - TextWidth(cv, shaft) - Px(cv, 1)),
              std::min(std::max(yb + Px(cv, 2), zeroBottom + Px(cv, 1)), H - th), kTopLeft, kTopLeft, shaft, kBlack);
    // Before any guide or curve, and before the fine points are counted: they all use kx.
    shaftAxis();

    const bool diesel = st.bDiz;
    // The Gт axis takes the lower half of the height. The ge axis takes all of it for a diesel and
    // three quarters for a petrol engine: with yt = 40 and yb = 400, ym is 220 and ya is 130.
    const int ym = yt + RoundPixel((yb - yt) / 2.0);
    const int ya = diesel ? yt : yt + RoundPixel((yb - yt) / 4.0);

    caption(xl + Px(cv, 6), yt, "Ne,", "кВт", colour(0x008000));
    const ValueAxis ne = valueAxis(colour(0x008000), xl, yt, kLabelsRight, false, 0, st.Nen);
    guide(st.nn, y(ne, st.Nen));
    // A diesel's power line ends at zero at nх, where a guide up to the curve would have no
    // length, so it runs to the top instead.
    guide(st.nx, diesel ? yt : y(ne, st.Nex));

    caption(xl - TextWidth(cv, "Мд,") - Px(cv, 2), yt, "Мд,", "Н·м", colour(0x000080));
    const ValueAxis md = valueAxis(colour(0x000080), xl, yt, kLabelsLeft, true, 0, st.Mmax);
    guide(st.no, y(md, st.Mdo));
    guide(st.nMmax, y(md, st.Mmax));

    caption(xr + Px(cv, 6), ym, "Gт,", "кг/ч", colour(0x800000));
    const ValueAxis gt = valueAxis(colour(0x800000), xr, ym, kLabelsRight, true, 0, st.Gtmax);

    caption(xr - TextWidth(cv, "ge,") - Px(cv, 5), ya, "ge,", "г/кВт·ч", colour(0x800080));
    // Unlike the other three, this axis starts from gemin and not from zero, which is why y()
    // subtracts an origin.
    const ValueAxis ge = valueAxis(colour(0x800080), xr, ya, kLabelsLeft, false, st.gemin, st.gemax);
    guide(st.ngemin, y(ge, st.gemin));

    // About one point for every 15 pixels of the curve's width: 600 pixels give 40 points.
    fine = SkorFineCurves(st, RoundPixel((st.nx - st.no) * kx / 15));
    if (st.bAntiAliasing)
        ImageToPixmap(cv, state().Pixmap);
    curve(fine.n, fine.Ne, ne);
    curve(fine.n, fine.Md, md);
    curve(fine.n, fine.Gt, gt);
    curve(fine.n, fine.ge, ge);
    if (diesel) {
        const double n[] = {st.nn, st.nx};
        const double Ne[] = {st.Nen, 0}, Md[] = {st.Mn, 0}, Gt[] = {st.Gtn, st.Gtx};
        curve(n, Ne, ne);
        curve(n, Md, md);
        curve(n, Gt, gt);
        // ge is a quotient of two straight lines and so bends, which is why it needs points of its
        // own, while the other three branches are drawn from their two ends.
        const SkorCurves regulator = SkorRegulatorGe(st);
        curve(regulator.n, regulator.ge, ge);
    }
    if (testLines) {
        // Two crossing lines on the ge scale. Their colours bypass colour(), so they stay red and
        // green when coloured lines are switched off.
        const double n1[] = {900, 2400}, n2[] = {2400, 900}, g[] = {235, 305};
        curve(n1, g, {0xFF0000, ge.top, ge.ky, ge.origin});
        curve(n2, g, {0x00FF00, ge.top, ge.ky, ge.origin});
    }
    if (st.bAntiAliasing)
        PixmapToImage(cv);

    // The marks before the labels, which then keep clear of them.
    if (showPoints) {
        const std::vector<int> first7{0, 1, 2, 3, 4, 5, 6};
        marks(first7, st.Ne, ne);
        marks(first7, st.Md, md);
        marks(first7, st.Gt, gt);
        if (diesel) {
            marks({10}, st.Md, md);
            marks({10}, st.Gt, gt);
        }
        // A ge of -1 stands for a row without a value; plotted, it would land below the axis.
        std::vector<int> finiteGe;
        for (int i = 0; i < static_cast<int>(st.ge.size()); ++i)
            if (st.ge[i] != -1)
                finiteGe.push_back(i);
        marks(finiteGe, st.ge, ge);
    }
    label(fine.Ne, ne, 2, 0, "Ne");
    label(fine.Md, md, 2, Px(cv, 1), "Mд");
    label(fine.Gt, gt, 2, 0, "Gт");
    label(fine.ge, ge, 3, 0, "ge");
}

} // namespace

// A client area of 1005 × 504 leaves 1001 × 500; the height allows a width of 707, so the image is
// 707 × 500 at left 147, top 0. One of 711 × 804 is limited by its width and gives 707 × 500 at
// left 0, top 150.
QRect SkorImageRect(int CW, int CH)
{
    int w = CW - 4, h = CH - 4;
    if (RoundPixel(h * 1.414) < w)
        w = RoundPixel(h * 1.414);
    else
        h = RoundPixel(w / 1.414);
    int left = 0, top = 0;
    if (h < CH - 4)
        top = RoundPixel((CH - h - 4) / 2.0);
    if (w < CW - 4) {
        left = RoundPixel((CW - w - 4) / 2.0);
        top = 0;
    }
    return {left, top, w, h};
}

TfmGrSkor::TfmGrSkor(QWidget* parent) : GraphWindow(parent)
{
    setWindowTitle("Скоростная характеристика двигателя");
}

// The test pattern replaces the whole characteristic, while testLines only adds to it.
void TfmGrSkor::DrawPicture()
{
    if (testPattern)
        DrawGrTest();
    else
        DrawGr(state().bShowPoint);
}

void TfmGrSkor::DrawGr(bool bShowPoint1)
{
    const AxisNumbersLast numbersLast(imgGr->canvas());
    BeginDrawGr();
    const QRect image = SkorImageRect(ClientSize().width(), ClientSize().height());
    SetImageSize(image.width(), image.height());
    SetImagePosition(image.left(), image.top());
    // The picture is made anew for every drawing and fixes its layout from the size it is given,
    // so no scale is carried over from an earlier window size.
    SkorPicture(imgGr->canvas(), state(), image.width(), image.height()).draw(bShowPoint1, testLines);
    imgGr->update();
}
