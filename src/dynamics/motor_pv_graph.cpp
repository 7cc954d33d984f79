/*
 * Draws an engine's indicator diagram as pressure over volume, as pressure over crank angle, or as
 * both side by side, with a half-circle that ties angles to volumes. It reads the volumes,
 * pressures, angles and curve arrays from the shared state, so these must be computed beforehand.
 * A silent scale pass first finds the widest image whose layout fits the window, then the drawing
 * pass puts down axes, curves, and finally texts and marks. The scales that come back from the
 * axes place everything after them, so axes cannot be moved behind curves or marks. A separate
 * test sheet shows label positions, colours and image corners.
 */
#include "dynamics/motor_pv_graph.h"

#include "graphs/graph_axis.h"
#include "graphs/graph_marks.h"
#include "graphs/palette.h"
#include "graphs/pixel_round.h"
#include "graphs/pixmap_aa.h"
#include "shell/numeric_text.h"
#include "shell/state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

FormInstance<TfmGrMotorPV> fmGrMotorPV;

namespace {

constexpr int kX0 = 30; // the P axis, in screen pixels
const QRgb kRed = qRgb(0xFF, 0, 0);
const QRgb kBlue = qRgb(0, 0, 0xFF);
const QRgb kMagenta = qRgb(0xFF, 0, 0xFF);
const QRgb kLime = qRgb(0x32, 0xCD, 0x32);
const QRgb kSkyBlue = qRgb(0xA6, 0xCA, 0xF0);

// Both ends widened, automatic step, scale from the pixel length.
DrawAxisParams autoAxis(bool vertical, double min, double max, int start, int end)
{
    // Zero is put at the start pixel, which holds for the direct callers here because they all
    // pass 0 as min. Axes that reach below zero come through fixedAxis, and Item 8 reads zeroPixel
    // again after its axis is drawn.
    DrawAxisParams p;
    p.vertical = vertical;
    p.computeStep = p.computeScale = true;
    p.snapHigh = p.snapLow = true;
    p.min = min;
    p.max = max;
    p.start = start;
    p.end = end;
    p.zeroPixel = start;
    return p;
}

// Given step and scale, both ends widened.
DrawAxisParams fixedAxis(bool vertical, double min, double max, int start, int end, double step, double scale)
{
    // The angle axes pass a scale of 0 and then switch computeScale back on: that keeps the 30°
    // step but takes the scale from the pixel length.
    DrawAxisParams p = autoAxis(vertical, min, max, start, end);
    p.computeStep = p.computeScale = false;
    p.step = step;
    p.scale = scale;
    return p;
}

// The layout numbers of the p–V part that depend on the image width.
struct PvLayout {
    int xv = 0; // right end of the V axis
    int xd = 0; // left end of the developed diagram
};

} // namespace

TfmGrMotorPV::TfmGrMotorPV(QWidget* parent) : GraphWindow(parent) {}

void TfmGrMotorPV::DrawPicture()
{
    if (TestPage)
        DrawGrTest();
    else
        DrawGr(state().bShowPoint);
}

void TfmGrMotorPV::DrawGr(bool bShowPoint1)
{
    const AxisNumbersLast numbersLast(imgGr->canvas());
    SharedState& st = state();
    const bool colour = st.bColorLines;
    // With bColorLines off, every colour that goes through pick turns black. kSilver is used
    // without pick, so construction lines and background curves stay grey in both modes.
    auto pick = [colour](QRgb coloured) { return colour ? coloured : kBlack; };
    // Items 0 to 7 contain the p–V part, and 6 and 7 give it the whole image. Items 3, 4 and 5 set
    // the developed diagram beside it, while Item 8 shows the developed diagram alone. A new Item
    // must be placed in each of these four conditions.
    const bool pv = Item <= 7;
    const bool whole = Item == 6 || Item == 7;
    const bool developed = Item == 3 || Item == 4 || Item == 5 || Item == 8;
    const bool rounded = (Item >= 1 && Item <= 5) || Item == 7;

    BeginDrawGr();
    const int CW = ClientSize().width(), CH = ClientSize().height();
    const int W = CW - 4, H = CH - 4;
    Canvas& canvas = imgGr->canvas();
    const int x0 = Px(canvas, kX0);
    const int th = TextHeight(canvas);
    const int mt = RoundPixel(th * 3 / 2.0);
    const int wV = TextWidth(canvas, "V, дм³");
    // wl adds up the texts and gaps across the side-by-side layout, so width − wl is pure axis
    // length. wr is the same allowance to the right of the angle axis when Item 8 stands alone.
    const int wl = wV + Px(canvas, 30) + TextWidth(canvas, "-0.0") + TextWidth(canvas, "φ,º") + Px(canvas, 37);
    const int wr = TextWidth(canvas, "φ,º") + Px(canvas, 47);
    // One third of the free length goes to the V axis and two thirds to the angle axis. With width
    // 1000 and wl 250, V gets 250 pixels and the angles (2000 − 500) / 3 = 500.
    auto layout = [&](int width) {
        PvLayout l;
        l.xv = whole ? x0 + width - (wV + Px(canvas, 47)) : x0 + RoundPixel((width - wl) / 3.0);
        l.xd = wV + l.xv + TextWidth(canvas, "-0.0") + Px(canvas, 20);
        return l;
    };

    // Scale pass: the axes' numbers, without drawing, for an image of this
    // width, and the height its layout needs.
    double step = 0, kp = 0, r = 0;
    double lo = 0, hi = 0;
    // Besides returning a height, each call overwrites step, kp, r, lo and hi. The last call
    // before drawing must therefore be for the final width, or the drawing pass would use the
    // scales of another size.
    auto scalePass = [&](int width) {
        lo = std::min(st.PsumMin, st.PjMin);
        // The developed diagram counts pressure from 0.1 MPa, so its upper limit is the peak less
        // 0.1. The lower limit is the smaller of the two force minima.
        hi = st.Pzd - 0.1;
        // The whole-image p–V diagram needs only its proportions: a width of 900 asks for a height
        // of 1000. step and kp stay 0 here and are first set when the P axis is drawn.
        if (whole)
            return RoundPixel(width / 0.9);
        const PvLayout l = layout(width);
        // The P axis is 1.25 times as long as the V axis: 240 pixels of V give 300 of P.
        const int yb = mt + RoundPixel((l.xv - x0) / 0.8);
        DrawAxisParams p = autoAxis(true, 0, st.Pz, yb, mt);
        DrawAxis(canvas, p);
        step = p.step;
        kp = p.scale;
        if (Item == 8) {
            // Item 8 measures the axes as they would stand beside the p–V part and keeps two
            // ratios: r, pixels per degree over pixels per MPa, and D, width over height.
            // Enlarging by these ratios leaves the curves with the same shape as in the combined
            // view.
            const int dx = RoundPixel((2 * width - 2 * wl) / 3.0);
            DrawAxisParams a = fixedAxis(false, 0, 720, x0, x0 + dx, 30, 0);
            a.computeScale = true;
            DrawAxis(canvas, a);
            r = a.scale / kp;
            // Step and scale are given and nothing is drawn, so the pixel ends 1000 and 0 are
            // placeholders. Only low and high, widened to whole steps, are read back.
            DrawAxisParams v = fixedAxis(true, lo, hi, 1000, 0, step, kp);
            DrawAxis(canvas, v);
            lo = v.low;
            hi = v.high;
            const double D = dx / (std::abs(hi - lo) * kp);
            return RoundPixel((width - wr) / D + 2 * th);
        }
        DrawAxisParams v = autoAxis(false, 0, st.Va, x0, l.xv);
        DrawAxis(canvas, v);
        const int lift = st.bDiz ? RoundPixel(kp * 0.1) : 0; // the diesel's room above z
        // Room for the half-circle, whose radius is v.scale * Vh / 2, is counted for Items 0 and 1
        // too, though they do not draw it. Items 0 to 2 thus share one layout, and the diagram
        // does not change size between them.
        int height = RoundPixel(th / 2.0) + yb + RoundPixel(v.scale * st.Vh / 2) + 2 * mt + th + Px(canvas, 4) + lift;
        if (developed) {
            // The developed diagram reaches below the half-circle when its
            // inertia force is large: its lowest number must fit too.
            DrawAxisParams d = fixedAxis(true, lo, hi, 1000, 0, step, kp);
            DrawAxis(canvas, d);
            // This must match the drawing pass, where y0 lies 0.1 MPa above yb. With yb 400, lift
            // 4, kp 40 and low −3, the lowest number stands at 400 + 4 − 4 + 120 = 520.
            const int bottom = yb + lift - RoundPixel(0.1 * kp) - RoundPixel(d.low * kp);
            height = std::max(height, bottom + th + Px(canvas, 4));
        }
        return height;
    };

    // The widest image, up to the window's, whose layout fits its height:
    // the height grows along a straight line with the width, text aside.
    int w = W;
    if (scalePass(W) > H && W > 1) {
        // The line through the heights at half and full width gives a first guess. For W 1000, H
        // 600 and heights 400 and 800, the slope is 0.8 and the guess 200 / 0.8 + 500 = 750.
        // Rounding and fixed text sizes make it inexact, so the loops then move it pixel by pixel
        // to the last width that fits, never below 1.
        const int half = W / 2, hHalf = scalePass(half);
        const double slope = (scalePass(W) - hHalf) / static_cast<double>(W - half);
        w = slope > 0 ? std::clamp(static_cast<int>((H - hHalf) / slope) + half, 1, W) : 1;
        while (w < W && scalePass(w + 1) <= H)
            ++w;
        while (w > 1 && scalePass(w) > H)
            --w;
    }
    const int h = scalePass(w); // leaves the numbers of this width
    SetImageSize(w, h);
    SetImagePosition(w < W ? RoundPixel((CW - w - 4) / 2.0) : 0, h < H ? RoundPixel((CH - h - 4) / 2.0) : 0);

    // Drawing pass.
    const int top = mt + (st.bDiz && !whole ? RoundPixel(kp * 0.1) : 0);
    const PvLayout l = layout(w);
    const int yb = whole ? h - Px(canvas, 20) : top + RoundPixel((l.xv - x0) / 0.8);
    // Axes first, then every curve in one pass through the pixel matrix,
    // then the texts and marks on top.
    double kv = 0;
    // kv and kp are captured by reference and are filled in by the two axes below, so at() gives
    // right pixels only after both have been drawn.
    auto at = [&](double V, double P) { return QPoint(x0 + RoundPixel(V * kv), yb - RoundPixel(P * kp)); };
    if (pv) {
        DrawText(canvas, l.xv + Px(canvas, 15), yb + Px(canvas, 2), "V, дм³");
        DrawAxisParams v = autoAxis(false, 0, st.Va, x0, l.xv);
        v.draw = true;
        v.side = kLabelsBelow;
        v.cross = yb;
        DrawAxis(canvas, v);
        kv = v.scale;
        DrawText(canvas, x0 - TextWidth(canvas, "P,М") - Px(canvas, 2), top - mt, "P, МПа");
        DrawAxisParams p = autoAxis(true, 0, st.Pz, yb, top);
        p.draw = true;
        p.labelFirst = true;
        p.cross = x0;
        DrawAxis(canvas, p);
        kp = p.scale;
        step = p.step;
        PenAndFontKeeper keep(canvas);
        // These thin lines are the constant-volume changes at Vc and Va, plus the diesel's
        // constant-pressure stretch from Vc to Vz.
        SetPen(canvas, kSilver, Qt::SolidLine, 1);
        DrawLine(canvas, at(st.Vc, st.Pc), at(st.Vc, st.Pz));
        if (st.bDiz)
            DrawLine(canvas, at(st.Vc, st.Pz), at(st.Vz, st.Pz));
        DrawLine(canvas, at(st.Va, st.Pb), at(st.Va, st.Pa));
    }

    int xStart = 0, y0 = 0, yTop = 0;
    double kf = 0;
    if (Item == 8) {
        const int length = w - wr;
        xStart = x0;
        kf = length / 720.0;
        // Dividing by r restores the pressure scale that belongs to the longer angle axis. The P
        // axis is drawn first because the angle axis crosses it at the zero pixel read back from
        // it.
        kp = kf / r;
        yTop = mt;
        const int bottom = mt + RoundPixel(std::abs(hi - lo) * kp);
        DrawAxisParams v = fixedAxis(true, lo, hi, bottom, yTop, step, kp);
        v.draw = true;
        v.labelFirst = true;
        v.cross = x0;
        DrawAxis(canvas, v);
        DrawText(canvas, x0 - TextWidth(canvas, "P,М") - Px(canvas, 2), v.end - mt, "P, МПа");
        y0 = v.zeroPixel;
        DrawText(canvas, xStart + length + Px(canvas, 15), y0 + Px(canvas, 2), "φ,º");
        DrawAxisParams a = fixedAxis(false, 0, 720, xStart, xStart + length, 30, kf);
        a.draw = true;
        a.side = kLabelsBelow;
        a.cross = y0;
        DrawAxis(canvas, a);
    } else if (developed) {
        xStart = l.xd;
        // Step and kp come from the P axis just drawn, so equal pressures lie at equal heights in
        // both diagrams. Zero here is 0.1 MPa there: with kp 40, y0 is 4 pixels above yb, and a lo
        // of −2 puts bottom 80 pixels below y0.
        y0 = RoundPixel(yb - 0.1 * kp);
        const int bottom = RoundPixel(y0 - lo * kp);
        yTop = std::max(RoundPixel(y0 - hi * kp), mt);
        const int length = RoundPixel((2 * w - 2 * wl) / 3.0);
        DrawText(canvas, xStart + length + Px(canvas, 15), y0 + Px(canvas, 2), "φ,º");
        DrawAxisParams a = fixedAxis(false, 0, 720, xStart, xStart + length, 30, 0);
        a.computeScale = true;
        a.draw = true;
        a.side = kLabelsBelow;
        a.cross = y0;
        DrawAxis(canvas, a);
        kf = a.scale;
        DrawAxisParams v = fixedAxis(true, lo, hi, bottom, yTop, step, kp);
        v.draw = true;
        v.labelFirst = true;
        v.cross = xStart;
        DrawAxis(canvas, v);
        // Above the axis's end, widened to a whole step past the data.
        DrawText(canvas, xStart - TextWidth(canvas, "P,М") - Px(canvas, 2), v.end - mt, "P, МПа");
    }

    // The unrounded cycle is the subject only in Items 0 and 6. Elsewhere it turns silver and
    // serves as background to the rounded curve.
    const bool bright = Item == 0 || Item == 6;
    QPoint gas, inertia, total;
    if (st.bAntiAliasing)
        ImageToPixmap(canvas, st.Pixmap);
    if (pv) {
        auto line = [&](std::span<const double> X, std::span<const double> Y, QRgb c) {
            DrawPolyline(canvas, st.Pixmap, X, Y, x0, yb, top, kv, kp, 0, 0, c, Qt::SolidLine, 0);
        };
        line(st.VcLine, st.PcLine, bright ? pick(kBlue) : kSilver);
        line(st.VzLine, st.PzLine, bright ? pick(kRed) : kSilver);
        if (rounded)
            line(st.VRound, st.PRound, pick(kRed));
    }
    if (developed) {
        // The last argument selects the sample whose pixel is returned, and the curve's name is
        // later written there. The arrays hold one value per degree, so 390 and 510 are crank
        // angles.
        auto curve = [&](const std::array<double, 721>& values, QRgb c, int index) {
            return DrawPolyline(canvas, st.Pixmap, st.FiDeg, values, xStart, y0, yTop, kf, kp, 0, 0, c,
                                Qt::SolidLine, index);
        };
        gas = curve(st.dPgFi, pick(kRed), 390);
        if (Item != 3)
            inertia = curve(st.PjFi, pick(kMagenta), 390);
        if (Item == 5 || Item == 8)
            total = curve(st.PsumFi, pick(kLime), 510);
    }
    if (st.bAntiAliasing)
        PixmapToImage(canvas);

    if (pv && bShowPoint1) {
        // The circles follow the curves: a and b match the compression and expansion lines, c the
        // points that lie on the rounded curve when it is shown.
        const QRgb a = bright ? pick(kBlue) : kSilver;
        const QRgb b = bright ? pick(kRed) : kSilver;
        const QRgb c = bright ? pick(kBlue) : pick(kRed);
        std::vector<LabelPoint> points;
        auto label = [&](double V, double P, int vCode, int hCode, const char* text, QRgb circle) {
            const QPoint q = at(V, P);
            points.push_back({q.x(), q.y(), vCode, hCode, text, kBlack, circle});
        };
        label(st.Vc, st.Pc, 4, 0, "c", a);
        // A diesel reaches Pz at Vc and holds it to Vz, so it has both z′ and z. A petrol engine
        // has a single z at Vc.
        if (st.bDiz) {
            label(st.Vc, st.Pz, 4, 0, "z′", kSilver);
            label(st.Vz, st.Pz, 4, 1, "z", b);
        } else {
            label(st.Vc, st.Pz, 4, 0, "z", b);
        }
        label(st.Va, st.Pb, 2, 1, "b", b);
        label(st.Va, st.Pa, 4, 1, "a", c);
        if (rounded) {
            if (st.bDiz)
                label(st.VzdMid, st.Pz, 2, 4, "zд", c);
            else
                label(st.Vzd, st.Pzd, 2, 1, "zд", c);
            label(st.Vc, st.Pg, 2, 0, "r", c);
            label(st.Vc1, st.Pc1, 2, 1, "c′", c);
            label(st.Vc, st.Pc2, 4, 0, "c″", c);
            label(st.Vb1, st.Pb1, 2, 4, "b′", c);
            label(st.Va, st.Pb2, 4, 1, "b″", c);
        }
        if (st.bDevMode && Item >= 1) {
            if (st.bDiz)
                label(st.Vz2, st.Pz2, 5, 5, "", kSilver);
            if (rounded) {
                label(st.Va1, st.Pa, 5, 5, "", kSilver);
                label(st.Vr1, st.Pg, 5, 5, "", kSilver);
            }
        }
        DrawLabelPoints(canvas, points);
    }
    // The half-circle starts below Vc and uses the V axis's own scale, so its diameter is Vh in
    // pixels and a point on it lies straight below the matching volume.
    if (Item >= 2 && Item <= 5)
        DrawHalfCircle(x0 + RoundPixel(st.Vc * kv), yb + mt + th, kv, pick(kSkyBlue), kBlack);

    if (!developed)
        return;
    // The conditions repeat those under which the curves were drawn, because inertia and total
    // remain at (0, 0) when their curve was skipped.
    TextOutClear(canvas, gas.x() + Px(canvas, 3), gas.y(), 2, 5, "Pг", pick(kRed));
    if (Item != 3)
        TextOutClear(canvas, inertia.x() + Px(canvas, 3), inertia.y(), 3, 5, "Pj", pick(kMagenta));
    if (Item == 5 || Item == 8)
        TextOutClear(canvas, total.x() + Px(canvas, 3), total.y() - Px(canvas, 2), 2, 5, "PΣ", pick(kLime));
    if (!bShowPoint1)
        return;
    std::vector<LabelPoint> points;
    // Marks take absolute pressure and subtract 0.1 to sit on the developed curve. With y0 300 and
    // kp 40, P = 5.1 lands at 300 − 200 = 100.
    auto mark = [&](int fi, double P, int vCode, int hCode, const char* text, QRgb circle) {
        points.push_back(
            {xStart + RoundPixel(fi * kf), RoundPixel(y0 - (P - 0.1) * kp), vCode, hCode, text, kBlack, circle});
    };
    const QRgb red = pick(kRed);
    if (st.bDiz)
        mark(st.FiZd, st.Pz, 2, 4, "zд", red);
    else
        mark(st.FiZd, st.Pzd, 2, 1, "zд", red);
    mark(st.FiR, st.Pg, 2, 1, "r", red);
    mark(st.FiA, st.Pa, 2, 4, "a", red);
    mark(st.FiC1, st.Pc1, 2, 0, "c′", red);
    mark(st.FiC, st.Pc2, 2, 0, "c″", red);
    mark(st.FiB1, st.Pb1, 3, 0, "b′", red);
    mark(st.FiB, st.Pb2, 2, 1, "b″", red);
    // Point r is marked a second time at 720°, where the cycle closes.
    mark(720, st.Pg, 2, 4, "r", red);
    if (st.bDevMode) {
        if (st.bDiz)
            mark(st.FiZ2, st.Pz2, 5, 5, "", kSilver);
        mark(st.FiA1, st.Pa, 5, 5, "", kSilver);
        mark(st.FiR1, st.Pg, 5, 5, "", kSilver);
    }
    DrawLabelPoints(canvas, points);
}

// Draws the Brix half-circle: Ц is its centre, and Б is shifted from it by mCB in the scale of the
// V axis. Rays leave Б at crank angles, and where they meet the circle gives the piston position
// with the finite rod length allowed for.
void TfmGrMotorPV::DrawHalfCircle(int iXLeft1, int iYLeft1, double AngleMasX1, QRgb PenColor1, QRgb FontColor1)
{
    const SharedState& st = state();
    Canvas& canvas = imgGr->canvas();
    PenAndFontKeeper keep(canvas);
    const QBrush brush = canvas.brush;
    SetPen(canvas, PenColor1, Qt::SolidLine, 1);
    canvas.brush = QBrush(Qt::white);
    canvas.font = Tahoma8();
    canvas.fontColor = QColor(FontColor1);
    const int h = RoundPixel(TextHeight(canvas) / 2.0);

    const double D = AngleMasX1 * st.Vh, R = D / 2, c = AngleMasX1 * st.mCB;
    const int Rr = RoundPixel(R);
    const int y = iYLeft1;
    const int xc = iXLeft1 + Rr, xb = iXLeft1 + RoundPixel(R + c);
    DrawLine(canvas, {iXLeft1, y}, {iXLeft1 + 2 * Rr, y});
    // Qt counts arcs in sixteenths of a degree from three o'clock, and a negative span runs
    // clockwise, so this is the lower half.
    DrawArc(canvas, QRect(xc - Rr, y - Rr, 2 * Rr, 2 * Rr), 0, -180 * 16);
    // R − c is the largest radius about Б that stays inside the main circle. Four scaled pixels
    // less keeps the arcs apart, and a tiny drawing omits the inner one.
    const int rb = RoundPixel(R - c) - Px(canvas, 4);
    if (rb > 0)
        DrawArc(canvas, QRect(xb - rb, y - rb, 2 * rb, 2 * rb), 0, -180 * 16);

    struct Ray {
        double alpha;
        const char* upper;
        const char* lower;
    };
    // alpha is measured from the right-hand, 180° end, so the crank angle is 180 − alpha. Each
    // point is passed four times in 720°: alpha 30 gives 150, 210, 510 and 570. The last ray is
    // 15°, labelled for the second turn as 360 + 15 = 375.
    const Ray rays[] = {{30, "150, 210,", "510, 570"}, {60, "120, 240,", "480, 600"}, {90, "90, 270,", "450, 630"},
                        {120, "60, 300,", "420, 660"},  {150, "30, 330,", "390, 690"}, {165, "375", ""}};
    const int r = Px(canvas, 2), s2 = r, s3 = Px(canvas, 3), s5 = Px(canvas, 5);
    auto dot = [&](int x, int yy) { DrawEllipse(canvas, x - r, yy - r, x + r + 1, yy + r + 1); };
    auto text = [&](int x, int yy, const QString& t) { DrawText(canvas, x, yy, t); };
    auto width = [&](const QString& t) { return TextWidth(canvas, t); };
    for (const Ray& ray : rays) {
        const double t = std::tan(ray.alpha * std::numbers::pi / 180);
        // s is the distance of the end point to the left of Б, from (s − c)² + (s·t)² = R². The
        // negative root serves rays to the right, the positive one rays to the left, and 90° is
        // set to 0 directly. For R 100, c 10 and alpha 60, F is 398.5 and s = (20 − 398.5) / 8 =
        // −47.3, so the ray ends 47 pixels right of Б and 82 below.
        const double a = 1 + t * t, b = -2 * c, e = c * c - R * R;
        const double F = std::sqrt(b * b - 4 * a * e);
        const double s = ray.alpha < 90 ? (-F - b) / (2 * a) : ray.alpha == 90 ? 0 : (F - b) / (2 * a);
        // max keeps a rounding error from putting a negative number under the root near the ends
        // of the diameter.
        const double depth = std::sqrt(std::max(R * R - (s - c) * (s - c), 0.0));
        const QPoint end(RoundPixel(xb - s), RoundPixel(y + depth));
        DrawLine(canvas, {xb, y}, end);
        dot(end.x(), end.y());
        const int px = end.x(), py = end.y();
        switch (static_cast<int>(ray.alpha)) {
        case 30:
            text(px + s5, py - h, ray.upper);
            text(px + s5, py + h, ray.lower);
            break;
        case 60:
            text(px + s2, py, ray.upper);
            text(px + s2, py + 2 * h, ray.lower);
            break;
        case 90:
            text(px + width(" 270,") - width(ray.upper), py + s3, ray.upper);
            text(px + width(" 630") - width(ray.lower), py + 2 * h + s3, ray.lower);
            break;
        case 120:
            text(px - width(ray.upper), py, ray.upper);
            // The upper text ends in a comma and the lower does not, so the lower is measured with
            // one added. Its digits then line up under those above.
            text(px - width(QString(ray.lower) + ","), py + 2 * h, ray.lower);
            break;
        case 150:
            text(px - s2 - width(ray.upper), py, ray.upper);
            text(px - s2 - width(QString(ray.lower) + ","), py + 2 * h, ray.lower);
            break;
        default:
            text(px - s2 - width(ray.upper), py, ray.upper);
        }
    }
    const int xr = iXLeft1 + 2 * Rr;
    dot(xr, y);
    text(xr + s5, y - 2 * h, "180,");
    text(xr + s5, y, "540");
    dot(iXLeft1, y);
    text(iXLeft1 - s5 - width("0, 360,"), y - 2 * h, "0, 360,");
    text(iXLeft1 - s5 - width("720,"), y, "720");
    for (const auto& [x, name] : {std::pair{xc, "Ц"}, std::pair{xb, "Б"}}) {
        text(x - width(name) / 2, y - s2 - TextHeight(canvas), name);
        dot(x, y);
    }
    // The brush was saved by hand on entry, apart from the pen and font keeper, and has to be put
    // back on the way out.
    canvas.brush = brush;
}

void TfmGrMotorPV::DrawGrTest()
{
    const AxisNumbersLast numbersLast(imgGr->canvas());
    BeginDrawGr();
    Canvas& canvas = imgGr->canvas();
    const int w = SheetSize(canvas).width(), h = SheetSize(canvas).height();
    const int vCodes[3] = {2, 4, 3}, hCodes[3] = {0, 4, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            DrawLabelPoint(canvas, 80 + 90 * j, 40 + 40 * i, vCodes[i], hCodes[j], "m|M|m", kBlack, kRed);

    const QRgb samples[27] = {
        0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x000000, 0x808080, 0xC0C0C0,
        0x800000, 0x008000, 0x000080, 0x800080, 0x008080, 0x808000, 0x32CD32, 0xA6CAF0, 0xFF0080,
        0xEEAAAA, 0xAACCAA, 0xEECCAA, 0xCCAACC, 0xEEAACC, 0xAAEECC, 0xEECCEE, 0xAAEEEE, 0xFFBBBB};
    for (int i = 0; i < 27; ++i)
        FillRect(canvas, QRect(360 + (i % 9) * 60, 20 + (i / 9) * 40, 50, 18), samples[i]);
    for (int i = 0; i < 27; ++i) {
        const int x = 360 + (i % 9) * 60, y = 20 + (i / 9) * 40;
        // The samples carry no alpha byte, so six padded hex digits show the whole value: 0x0000FF
        // is written as 0000FF.
        DrawText(canvas, x, y + 19, QString("%1").arg(samples[i], 6, 16, QChar('0')).toUpper());
    }
    // The scale 200 / Vh makes the diameter 200 pixels for any engine. Without engine data Vh may
    // be 0, and the check avoids dividing by it.
    if (state().Vh > 0)
        DrawHalfCircle(100, 240, 200 / state().Vh, kSkyBlue, kBlack);
    DrawText(canvas, 2, 2, "X=0,Y=0");
    const QString right = "X=" + QString::number(w - 1) + ",Y=0";
    DrawText(canvas, w - 3 - TextWidth(canvas, right), 2, right);
    const QString bottomLeft = "X=0,Y=" + QString::number(h - 1);
    DrawText(canvas, 2, h - 3 - TextHeight(canvas), bottomLeft);
    const QString bottomRight = "X=" + QString::number(w - 1) + ",Y=" + QString::number(h - 1);
    DrawText(canvas, w - 3 - TextWidth(canvas, bottomRight), h - 3 - TextHeight(canvas), bottomRight);
}
