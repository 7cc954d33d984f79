/*
 * Draws the whole characteristic on one sheet, with the force axes across its middle. DrawGr fits
 * the sheet to the window and calls DrawTractionSheet, which checks the gear data, computes the
 * curves and hands them to a Sheet. The order inside Sheet::draw matters: the force axes fix kx
 * and the shift I, the vertical axes supply the other scales, and then the curves are drawn. Gear
 * numbers and labels follow the marks because they look for clear places among what is already
 * there.
 */
#include "tractor/traction_graph.h"

#include "graphs/graph_toolkit.h"
#include "graphs/palette.h"
#include "shell/state.h"
#include "tractor/traction_curves.h"
#include "tractor/traction_table.h"
#include "shell/units.h"
#include "speed/speed_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

FormInstance<TfmGrTag> fmGrTag;

namespace {

constexpr double kPortrait = 0.70721357850070721353; // width / height of an A sheet

constexpr QRgb kGreen = qRgb(0x00, 0x80, 0x00);
constexpr QRgb kTeal = qRgb(0x00, 0x80, 0x80);
constexpr QRgb kMaroon = qRgb(0x80, 0x00, 0x00);
constexpr QRgb kOlive = qRgb(0x80, 0x80, 0x00);

int rnd(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// One vertical or horizontal axis as drawn: where its values lie.
struct Axis {
    int x = 0;        // the x of a value 0 of the abscissa in this field
    int base = 0;     // pixel of the origin
    int end = 0;      // the other end
    double k = 0;     // pixels per unit
    double v0 = 0;    // origin value
};

// A series of one field against its force.
struct Series {
    std::vector<double> X, Y;
    void add(double x, double y)
    {
        X.push_back(x);
        Y.push_back(y);
    }
};

// Holds references only, so the canvas, state and curves must outlive it. The helpers line and
// mark read kx, which stays 0 until draw has laid out the Pк axis.
class Sheet {
public:
    Sheet(Canvas& canvas, const SharedState& st, const TagCurves& c, int W, int H)
        : cv(canvas), st(st), c(c), W(W), H(H), colour(st.bColorLines)
    {
    }

    void draw(bool points);

private:
    QRgb tint(QRgb rgb) const { return colour ? rgb : kBlack; }
    int px(int n) const { return Px(cv, n); }
    void text(int x, int y, const QString& s, QRgb rgb)
    {
        PenAndFontKeeper keep(cv);
        cv.fontColor = QColor(rgb);
        DrawText(cv, x, y, s);
    }
    Axis vertical(int x, int from, int to, double min, double max, int side, bool first, QRgb rgb,
                  const Axis* given = nullptr);
    void line(const Axis& ax, const Series& s, QRgb rgb)
    {
        DrawPolyline(cv, pixmapRef(), s.X, s.Y, ax.x, ax.base, ax.end, kx, ax.k, 0, ax.v0, rgb, Qt::SolidLine, 0);
    }
    void mark(const Axis& ax, double xValue, double yValue, QRgb rgb)
    {
        // DrawDataPoint takes the vertical scale, origin and value ahead of the horizontal ones,
        // the reverse of DrawPolyline above and of this method's own parameters.
        DrawDataPoint(cv, ax.x, ax.base, rgb, ax.end, ax.k, kx, ax.v0, 0, yValue, xValue);
    }
    TPixmap& pixmapRef() { return state().Pixmap; }
    void beginCurves()
    {
        // With anti-aliasing on, the curves go by way of the shared Pixmap, so calls of line
        // belong between this and endCurves.
        if (st.bAntiAliasing)
            ImageToPixmap(cv, state().Pixmap);
    }
    void endCurves()
    {
        if (st.bAntiAliasing)
            PixmapToImage(cv);
    }
    // Every gear's curve of one quantity over all fine points.
    template <class X, class Y>
    void perGear(const Axis& ax, QRgb rgb, X xOf, Y yOf, bool skipNoConsumption = false)
    {
        // The gкр curves have to leave out points at kNoConsumption, which would lie far beyond
        // the axis range; the remaining neighbours are joined directly.
        for (const auto& gear : c.gear) {
            Series s;
            for (const FinePoint& p : gear)
                if (!skipNoConsumption || p.gkr < kNoConsumption)
                    s.add(xOf(p), yOf(p));
            line(ax, s, rgb);
        }
    }
    // ηт or δ chained across the gears.
    template <class Y>
    Series chained(int j, Y yOf) const;

    Canvas& cv;
    const SharedState& st;
    const TagCurves& c;
    int W, H;
    bool colour;
    int x0 = 0, x1 = 0, ym = 0, I = 0, th = 0;
    int m1 = 0, m2 = 0, m3 = 0, m4 = 0;
    double kx = 0;
};

// The pixel from is the origin even where the axis grows downwards. A given axis lends its scale
// and origin value, so that two quantities can be compared by length. The returned x is the zero
// of Pк, wherever the axis itself stands, so callers plotting against Pкр must set it to x0 + I.
Axis Sheet::vertical(int x, int from, int to, double min, double max, int side, bool first, QRgb rgb,
                     const Axis* given)
{
    AxisStepParams p;
    p.a = from;
    p.b = to;
    p.vertical = true;
    p.computeScale = given == nullptr;
    p.computeOrigin = given == nullptr;
    if (given) {
        p.scale = given->k;
        p.origin = given->v0;
    }
    p.keepEveryLabel = true;
    p.labelFirst = first;
    p.colour = rgb;
    p.side = side;
    p.d = x;
    p.min = min;
    p.max = max;
    AxisStep(cv, p);
    return {x0, from, to, p.scale, p.origin};
}

// Splits one curve over all gears into a series per gear. Gear 0 gives its points up to the
// nominal one; each later gear starts at the previous gear's nominal point, so that the pieces
// join, and adds only points of smaller pull. The last gear also runs on past its nominal point.
template <class Y>
Series Sheet::chained(int j, Y yOf) const
{
    Series s;
    const int last = st.z - 1;
    if (j == 0) {
        for (int i = 0; i < c.M; ++i)
            s.add(c.gear[0][i].Pkr, yOf(c.gear[0][i]));
    } else {
        const FinePoint& previous = c.gear[j - 1][c.M - 1];
        s.add(previous.Pkr, yOf(previous));
        for (int i = 0; i < c.M; ++i) {
            const FinePoint& p = c.gear[j][i];
            // Hook force is 0 for any Pk below Pf, so such points are compared as if at Pf. With
            // the previous nominal at 20 kN, points at 24 and 21 are dropped and one at 19 is
            // kept.
            if (std::max(p.Pk, st.Pf) < previous.Pk)
                s.add(p.Pkr, yOf(p));
        }
    }
    if (j == last) {
        if (st.bDiz)
            for (const FinePoint& p : c.continuation)
                s.add(p.Pkr, yOf(p));
        else
            for (int i = c.M; i < c.N; ++i)
                s.add(c.gear[j][i].Pkr, yOf(c.gear[j][i]));
    }
    return s;
}

void Sheet::draw(bool points)
{
    x0 = px(35);
    x1 = W - TextWidth(cv, "Pкр, кН") - px(12);
    ym = rnd(H * 0.5) - 1;
    th = TextHeight(cv);
    // Captions above an axis end keep clear of its top number, and their two
    // lines a pixel apart.
    m1 = rnd(th / 2.0) + 2 * th + px(3);
    m2 = rnd(th / 2.0) + th + px(2);
    m3 = rnd(th / 2.0) - th;
    m4 = rnd(th / 2.0) - 2 * th;
    const int yt = m1;
    const int last = st.z - 1;
    const FinePoint& g1a = c.gear[0][0];
    const FinePoint& g10 = c.gear[0][10];
    const FinePoint& g1n = c.gear[0][c.M - 1];

    // Force axes on the middle line: one step and scale, Pкр starting at Pf.
    AxisStepParams pk;
    pk.a = x0;
    pk.b = x1;
    pk.computeScale = pk.computeOrigin = true;
    pk.keepEveryLabel = true;
    pk.side = kLabelsBelow;
    pk.d = ym;
    pk.max = st.Mmax * st.Aj[0];
    AxisStep(cv, pk);
    kx = pk.scale;
    const QPoint pkAt = CaptionAfterAxis(cv, pk, {x1 + px(10), ym + px(2)}, "Pк, кН");
    text(pkAt.x(), pkAt.y(), "Pк, кН", kBlack);
    I = rnd(kx * st.Pf);
    // Copied only after AxisStep has filled in the scale and origin, since this axis reuses them.
    AxisStepParams pkr = pk;
    pkr.a = x0 + I;
    pkr.computeScale = pkr.computeOrigin = false;
    pkr.keepEveryLabel = false;
    pkr.side = kLabelsAbove;
    pkr.max = pk.max - st.Pf;
    AxisStep(cv, pkr);
    text(x1 + px(10), ym - th - px(2), "Pкр, кН", kBlack);
    SetPen(cv, kBlack, Qt::SolidLine, 1);
    DrawLine(cv, {x0 + I, yt}, {x0 + I, ym});
    DrawLine(cv, {x0, H - px(20)}, {x0, ym});

    const QRgb green = tint(kGreen), teal = tint(kTeal), maroon = tint(kMaroon), navy = tint(kNavy),
               olive = tint(kOlive);
    const int yNe = rnd(H * 0.7) - 1;
    Axis Ne = vertical(x0, ym, yNe, 0, st.Nen, kLabelsLeft, true, green);
    text(x0 - TextWidth(cv, "кВт") - px(2), yNe - m3, "Ne,", green);
    text(x0 - TextWidth(cv, "кВт") - px(2), yNe - m4, "кВт", green);
    // Sized so that Nкр can share the Ne scale with 5 percent to spare. If 100 kW of Ne takes 200
    // pixels, an Nkrmax of 80 gets 168 instead of 160.
    const int yNk = ym - rnd((yNe - ym) * st.Nkrmax * 1.05 / st.Nen);
    // Its 0 is the Ne axis's 0, numbered once.
    Axis Nkr = vertical(x0, ym, yNk, 0, st.Nkrmax, kLabelsLeft, false, green, &Ne);
    Nkr.x = x0 + I;
    text(x0 - TextWidth(cv, "Nкр,") - px(2), yNk - m1, "Nкр,", green);
    text(x0 - TextWidth(cv, "Nкр,") - px(2), yNk - m2, "кВт", green);
    const int yE = yNk + rnd((yNk - ym) * st.Nkrmax * 0.3 / st.Nen);
    Axis E = vertical(x0, ym, yE, 0, st.KPDtmax, kLabelsRight, false, teal);
    E.x = x0 + I;
    text(x0 + px(5), yE - m2, "ηт", teal);
    const int gTop = rnd(H * 0.09) + m1;
    Axis g = vertical(x1 + px(2), yE - rnd(H * 0.01), gTop, st.gkrmin, st.gkrmax, kLabelsRight, true, maroon);
    g.x = x0 + I;
    text(x1 + px(7), gTop - m1, "gкр,", maroon);
    text(x1 + px(7), gTop - m2, "г/кВт·ч", maroon);
    const QString speedUnit = st.Measure == 1 ? "м/с" : "км/ч";
    Axis v = vertical(x0 + I, rnd(H * 0.25), yt, 0, st.vrmax, kLabelsLeft, true, navy);
    v.x = x0 + I;
    text(x0 + I - TextWidth(cv, speedUnit) - px(2), yt - m1, "vр,", navy);
    text(x0 + I - TextWidth(cv, speedUnit) - px(2), yt - m2, speedUnit, navy);
    const int dTop = rnd(H * 0.3) + m1;
    Axis d = vertical(x0 + I, ym, dTop, 0, st.Delmax, kLabelsLeft, false, olive);
    d.x = x0 + I;
    text(x0 + I - TextWidth(cv, "δ,%") - px(2), dTop - m2, "δ,%", olive);
    Axis n = vertical(x0, rnd(H * 0.83), H - px(20), st.nMmax, st.nx, kLabelsLeft, true, navy);
    text(x0 - TextWidth(cv, "2222") - px(4), (H - px(20)) - m3, st.Measure == 1 ? "ωд, рад/с" : "nд, мин-¹",
         navy);
    const int gtBottom = rnd(H * 0.83) - px(3);
    // The diesel's regulator lines start from Gtx at zero pull, so the axis has to include it.
    const double Gtmin = st.bDiz ? std::min(st.Gtmin, st.Gtx) : st.Gtmin;
    Axis Gt = vertical(x1 + px(2), st.bDiz ? rnd(H * 0.6) : rnd(H * 0.7) + px(3), gtBottom, Gtmin, st.Gtmax,
                       kLabelsRight, true, maroon);
    text(x1 + px(7), gtBottom - m3, "Gт, кг/ч", maroon);

    auto Pk = [](const FinePoint& p) { return p.Pk; };
    auto Pkr = [](const FinePoint& p) { return p.Pkr; };
    const double kv = Kv[st.Measure];
    auto nominal = [&](int j) -> const FinePoint& { return c.gear[j][c.M - 1]; };

    // Nothing else is drawn between the curves: one pass through the pixel
    // matrix serves them all.
    beginCurves();
    perGear(Ne, green, Pk, [](const FinePoint& p) { return p.Ne; });
    perGear(Nkr, green, Pkr, [](const FinePoint& p) { return p.Nkr; });
    if (st.bDiz)
        for (int j = 0; j <= last; ++j) {
            // On the regulator, power is drawn proportional to pull, hence a straight line from
            // the origin to the nominal point.
            line(Ne, {{0, nominal(j).Pk}, {0, st.Nen}}, green);
            line(Nkr, {{0, nominal(j).Pkr}, {0, nominal(j).Nkr}}, green);
        }

    for (int j = 0; j <= last; ++j)
        line(E, chained(j, [](const FinePoint& p) { return p.KPDt; }), teal);

    perGear(g, maroon, Pkr, [](const FinePoint& p) { return p.gkr; }, true);
    if (st.bDiz)
        for (const auto& branch : c.regulator) {
            Series s;
            for (const FinePoint& p : branch)
                if (p.gkr < kNoConsumption)
                    s.add(p.Pkr, p.gkr);
            line(g, s, maroon);
        }

    perGear(v, navy, Pkr, [](const FinePoint& p) { return p.vr; });
    // The speed at zero hook force is the vr formula taken at n5 with no slip, joined straight to
    // the nominal speed.
    if (st.bDiz)
        for (int j = 0; j <= last; ++j)
            line(v, {{0, nominal(j).Pkr}, {kv * c.n5[j] * st.rk / st.iz[j], nominal(j).vr}}, navy);

    for (int j = 0; j <= last; ++j)
        line(d, chained(j, [](const FinePoint& p) { return p.Del; }), olive);

    perGear(n, navy, Pk, [](const FinePoint& p) { return p.n; });
    if (st.bDiz)
        for (int j = 0; j <= last; ++j)
            line(n, {{0, nominal(j).Pk}, {st.nx, st.nn}}, navy);

    perGear(Gt, maroon, Pk, [](const FinePoint& p) { return p.Gt; });
    if (st.bDiz)
        for (int j = 0; j <= last; ++j)
            line(Gt, {{0, nominal(j).Pk}, {st.Gtx, st.Gtn}}, maroon);
    endCurves();

    // Point marks first: the numbers and labels then keep clear of them.
    if (points) {
        // Every tenth fine point is a table point: 0, 10 and 20 for the diesel, on to 40 for
        // petrol.
        for (const auto& gear : c.gear)
            for (int i = 0; i < c.N; i += 10) {
                const FinePoint& p = gear[i];
                mark(Ne, p.Pk, p.Ne, green);
                mark(Nkr, p.Pkr, p.Nkr, green);
                if (p.gkr < kNoConsumption)
                    mark(g, p.Pkr, p.gkr, maroon);
                mark(v, p.Pkr, p.vr, navy);
                mark(n, p.Pk, p.n, navy);
                mark(Gt, p.Pk, p.Gt, maroon);
            }
        mark(E, g1a.Pkr, g1a.KPDt, teal);
        mark(d, g1a.Pkr, g1a.Del, olive);
        for (int j = 0; j <= last; ++j) {
            mark(E, nominal(j).Pkr, nominal(j).KPDt, teal);
            mark(d, nominal(j).Pkr, nominal(j).Del, olive);
        }
        if (st.bDiz) {
            const FinePoint& top = nominal(last);
            // The hook force at n4 follows the linear law of the regulator branches. Power and
            // efficiency use the proportions of the continuation, so these marks agree with the
            // continued curves.
            const double Pkr4 = st.Mn * st.Aj[last] * (st.nx - c.n4[last]) / (st.nx - st.nn) - st.Pf;
            const double Ne4 = st.Nen * (Pkr4 + st.Pf) / (top.Pkr + st.Pf);
            const double Nkr4 = top.Nkr * Pkr4 / top.Pkr;
            mark(E, Pkr4, Ne4 > 0 ? Nkr4 / Ne4 : 0, kTeal);
            mark(d, Pkr4, Slip(st, Pkr4), olive);
            const QRgb zero = colour ? kGreen : kBlack;
            DrawDataPoint(cv, x0 + I, ym, zero, ym - 1, 1, 1, 0, 0, 0, 0);
            DrawDataPoint(cv, x0, ym, zero, ym - 1, 1, 1, 0, 0, 0, 0);
        } else {
            const FinePoint& end = c.gear[last][c.N - 1];
            mark(E, end.Pkr, end.KPDt, kTeal);
            mark(d, end.Pkr, end.Del, olive);
        }
    }
    if (st.bDiz)
        for (int j = 0; j <= last; ++j) {
            // The branch ends at i = 9, where the speed is n4, so its last element is point 4.
            // These marks do not depend on the points flag.
            const FinePoint& p4 = c.regulator[j].back();
            if (p4.gkr < kNoConsumption)
                mark(g, p4.Pkr, p4.gkr, maroon);
            mark(v, 0, kv * c.n5[j] * st.rk / st.iz[j], navy);
            mark(n, 0, st.nx, navy);
            mark(Gt, 0, st.Gtx, maroon);
        }

    // Gear numbers at every gear's nominal point or, where a curve or a mark
    // lies there, moved the least that clears them.
    for (int j = 0; j <= last; ++j) {
        // Mn · Aj is the nominal Pк, so both numbers of a gear aim for the same vertical, one
        // under the power curves and one at the speed curves.
        const int x = x0 + rnd(st.Mn * st.Aj[j] * kx + 1);
        const QString number = QString::fromStdString(std::to_string(j + 1));
        TextOutClear(cv, x + px(2), ym + rnd(st.Nen * Ne.k), 3, 5, number, kBlack);
        TextOutClear(cv, x + px(2), rnd(H * 0.25) - rnd(nominal(j).vr * v.k), 2, 5, number, kBlack);
    }

    // Curve labels at the first gear's point 10, or where that label would
    // meet a text, an axis, a curve or a mark, at the nearest point to it
    // that keeps clear: 10, 9, 11, 8, 12 …
    auto label = [&](const char* name, QRgb rgb, auto place, bool consumption = false) {
        const std::vector<FinePoint>& first = c.gear[0];
        const int count = static_cast<int>(first.size());
        std::vector<QPoint> order;
        for (int k = 0; k < 2 * count; ++k) {
            // k = 0, 1, 2, 3 gives 10, 9, 11, 8. Running k to 2 · count reaches both ends of the
            // list although 10 is not always its middle; indices outside it are skipped.
            const int i = 10 + (k % 2 == 0 ? k / 2 : -(k + 1) / 2);
            if (i >= 0 && i < count && (!consumption || first[i].gkr < kNoConsumption))
                order.push_back(place(first[i]));
        }
        const auto clear = std::find_if(order.begin(), order.end(),
                                        [&](QPoint p) { return InkIsClear(cv, TextInk(cv, p.x(), p.y(), name)); });
        // When no place is clear the label falls back to the first candidate; with no candidates
        // it is left out.
        if (!order.empty())
            text(clear != order.end() ? clear->x() : order.front().x(), clear != order.end() ? clear->y() : order.front().y(),
                 name, rgb);
    };
    // Pк also serves the curves plotted against Pкр, because x0 + Pк · kx equals x0 + I + Pкр · kx
    // up to rounding, as long as Pкр is not held at 0.
    auto lx = [&](const FinePoint& p) { return x0 + rnd(p.Pk * kx + px(5)); };
    label("Ne", green, [&](const FinePoint& p) { return QPoint(lx(p), ym + rnd(p.Ne * Ne.k) + px(2)); });
    label("Nкр", green, [&](const FinePoint& p) { return QPoint(lx(p), ym - rnd(p.Nkr * Ne.k) - th); });
    TextOutClear(cv, x0 + rnd(g1n.Pk * kx + px(5)), ym - rnd(g1n.KPDt * E.k) - th - px(2), 9, 9, "ηт", teal);
    if (g10.gkr < kNoConsumption)
        label(
            "gкр", maroon, [&](const FinePoint& p) { return QPoint(lx(p), g.base - rnd((p.gkr - g.v0) * g.k) + px(2)); },
            true);
    label("Vр", navy, [&](const FinePoint& p) { return QPoint(lx(p), rnd(H * 0.25) - rnd(p.vr * v.k) - th); });
    TextOutClear(cv, x0 + rnd(g1a.Pk * kx) - TextWidth(cv, "δ") - px(5), ym - rnd(g1a.Del * d.k) - th, 9, 9, "δ",
                 olive);
    // The curve's name as its axis writes it: ω in rad/s.
    label(st.Measure == 1 ? "ωд" : "nд", navy,
          [&](const FinePoint& p) { return QPoint(lx(p), rnd(H * 0.83) + rnd((p.n - n.v0) * n.k) + px(2)); });
    label("Gт", maroon, [&](const FinePoint& p) { return QPoint(lx(p), Gt.base + rnd((p.Gt - Gt.v0) * Gt.k) + px(2)); });
}

} // namespace

TfmGrTag::TfmGrTag(QWidget* parent) : GraphWindow(parent)
{
    setWindowTitle("Тяговая характеристика трактора");
}

QSize TfmGrTag::NormalSize() const
{
    return {zoom == 1 ? 1186 : 592, 835};
}

void TfmGrTag::DrawGr(bool bShowPoint1)
{
    BeginDrawGr();
    const int CW = ClientSize().width(), CH = ClientSize().height();
    // At zoom 1 the sheet may be almost twice as high as the window; otherwise it has to fit
    // inside. The side too long for the proportions is then cut. A client area of 1186 by 835 at
    // zoom 1 first gives 1160 by 1635; 1635 · kPortrait rounds to 1156, so w becomes 1156 and the
    // sheet is placed 2 pixels from the left.
    int w = zoom == 1 ? CW - 26 : CW - 4;
    int h = zoom == 1 ? 2 * CH - 35 : CH - 4;
    if (rnd(h * kPortrait) < w)
        w = rnd(h * kPortrait);
    else
        h = rnd(w / kPortrait);
    SetImageSize(w, h);
    if (h < CH - 4)
        SetImagePosition(0, rnd((CH - h - 4) * 0.5));
    if (w < CW - 4)
        SetImagePosition(zoom == 1 ? rnd((CW - w - 26) * 0.5) : rnd((CW - w - 4) * 0.5), 0);
    DrawTractionSheet(imgGr->canvas(), w, h, bShowPoint1);
}

void DrawTractionSheet(Canvas& canvas, int W, int H, bool bShowPoint1)
{
    const AxisNumbersLast numbersLast(canvas);
    const SharedState& st = state();
    // ComputeTagCurves indexes Aj and iz up to z - 1 without checking, and the sheet needs a first
    // gear, so with no gears or short lists nothing may be drawn.
    if (st.z < 1 || static_cast<int>(st.Aj.size()) < st.z || static_cast<int>(st.iz.size()) < st.z)
        return;
    const TagCurves curves = ComputeTagCurves(st);
    Sheet(canvas, st, curves, W, H).draw(bShowPoint1);
}
