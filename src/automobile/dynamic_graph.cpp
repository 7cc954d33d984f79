/*
 * Draws D against speed for each gear from what DinTable left in the shared state, which must
 * therefore be computed first: vmaxDin and Dmax end the axes, Gscale ends the load scale, and vDin
 * and DDin give the marks. DrawGr lays out the axes, adds one of the two load scales for the
 * universal form, then samples the engine's curve and draws the gears' lines, marks and numbers.
 * AxisStep fills in the scale, origin and step of its parameters, and the later drawing works with
 * those values, so the axes come before the curves.
 */
#include "automobile/dynamic_graph.h"

#include "graphs/graph_toolkit.h"
#include "graphs/palette.h"
#include "graphs/pixel_round.h"
#include "shell/numeric_text.h"
#include "shell/state.h"
#include "shell/units.h"
#include "speed/speed_model.h"

#include <cmath>
#include <vector>

FormInstance<TfmGrDin> fmGrDin;

void TfmGrDin::DrawGr(bool bShowPoint1)
{
    const AxisNumbersLast numbersLast(imgGr->canvas());
    BeginA4Drawing();
    SharedState& st = state();
    Canvas& cv = imgGr->canvas();
    const int W = SheetSize(cv).width();
    const int H = SheetSize(cv).height();
    const int th = TextHeight(cv);
    // Room above the plot: one and a half text heights, or two and a half where the load scale of
    // the empty automobile stands there. With th = 16 these are 24 and 40 pixels.
    const int m1 = RoundPixel(th / 2.0) + th;
    const int m2 = RoundPixel(th / 2.0) + 2 * th;
    const bool loadedUnivers = st.bUniversDin && st.bGruzDin;
    const bool emptyUnivers = st.bUniversDin && !st.bGruzDin;
    // The loaded form moves the D axis right by a third of the sheet, which leaves the left part
    // to the payload scale.
    const int a = loadedUnivers ? Px(cv, 30) + RoundPixel(W / 3.0) : Px(cv, 30);
    const int f = emptyUnivers ? m2 : m1;
    const int xr = W - Px(cv, 49);
    const int yb = H - Px(cv, 20);
    // The same choice of weight as in DinTable; with another one the curves would miss the table's
    // points.
    const double G = st.bGruzDin ? st.Go : st.Ga;

    AxisStepParams sx{.a = a, .b = xr, .computeScale = true, .computeOrigin = true, .vertical = false,
                      .keepEveryLabel = true, .labelFirst = !loadedUnivers, .colour = kBlack,
                      .side = kLabelsBelow, .d = yb, .max = st.vmaxDin, .min = 0};
    AxisStep(cv, sx);
    const QString speed = st.Measure == 0 ? "v, км/ч" : "v, м/с";
    const QPoint speedAt = CaptionAfterAxis(cv, sx, {W - Px(cv, 37), H - Px(cv, 18)}, speed);
    DrawText(cv, speedAt.x(), speedAt.y(), speed);
    // One sample for about 15 pixels of the speed axis: if vmaxDin lies 900 pixels from zero, N is
    // 60.
    const int N = RoundPixel(st.vmaxDin * sx.scale / 15);

    const QRgb C = st.bColorLines ? kNavy : kBlack;
    cv.fontColor = QColor(C);
    AxisStepParams sy{.a = yb, .b = f, .computeScale = true, .computeOrigin = true, .vertical = true,
                      .keepEveryLabel = !emptyUnivers, .labelFirst = !loadedUnivers, .colour = C,
                      .side = kLabelsLeft, .d = a, .max = st.Dmax, .min = 0};
    AxisStep(cv, sy);
    DrawText(cv, a - TextWidth(cv, "D") - Px(cv, 8), emptyUnivers ? f - Px(cv, 3) : f - m1, "D");
    cv.fontColor = Qt::black;

    if (st.bUniversDin) {
        const double speedScale = sx.scale;
        const double speedOrigin = sx.origin;
        if (loadedUnivers)
            DrawLoadedScale(a, f, yb, m1, sy.step, sy.scale);
        else
            DrawEmptyScale(a, f, xr, yb, th, sy.step, sy.scale, sy.ticks);
        sx.scale = speedScale;
        sx.origin = speedOrigin;
    }

    // Samples of the external characteristic; a diesel's curve ends at nн.
    const EngineCoefficients& k = EngineCoefficientsOf(st.MotorType);
    const double nend = st.bDiz ? st.nn : st.nx;
    // A negative N must not reach the vector's size, where it would turn into a huge unsigned
    // number.
    std::vector<double> n(std::max(N, 0)), M(n.size());
    for (int j = 0; j < N; ++j) {
        // The samples include both ends: from 800 to 2600 with N = 10 the step is 1800 / 9 = 200.
        // A single sample stands at no, which also avoids dividing by zero.
        n[j] = N > 1 ? st.no + j * (nend - st.no) / (N - 1) : st.no;
        const double x = n[j] / st.nn;
        // Power is a cubic in the relative shaft speed x; at n = nn, x is 1 and Ne is Nen * (a + b
        // + c). The torque then follows from power over shaft speed.
        const double Ne = st.Nen * x * (k.a + k.b * x + k.c * x * x);
        M[j] = ::KM[st.Measure] * Ne / n[j];
    }

    // A diesel's governor lines fall below D = 0 at nх: they end at the
    // speed axis, and nothing goes over its numbers.
    SetPlotArea(cv, QRect(QPoint(a, f), QPoint(xr, yb)));
    if (st.bAntiAliasing)
        ImageToPixmap(cv, st.Pixmap);
    const double Kv = ::Kv[st.Measure];
    const double KN = ::KN[st.Measure];
    // The pixels of each curve are kept for placing the gear numbers after all curves are drawn.
    std::vector<std::vector<QPoint>> curves(st.z);
    for (int g = 1; g <= st.z && g <= static_cast<int>(st.iz.size()); ++g) {
        const double iz = st.iz[g - 1];
        // vGr and DGr are working arrays in the shared state: each gear overwrites them, and the
        // last gear drawn stays there.
        st.vGr.assign(n.size(), 0);
        st.DGr.assign(n.size(), 0);
        for (std::size_t j = 0; j < n.size(); ++j) {
            const double v = Kv * n[j] * st.rk / iz;
            const double Pk = M[j] * iz * st.KPDtr / st.rk;
            const double Pv = v * (st.K * st.Flob * v) / (KN * KN);
            st.vGr[j] = v;
            // The tractive force left after air resistance, per unit of weight: Pk = 5000, Pv =
            // 500 and G = 15000 give D = 0.3. D turns negative once Pv exceeds Pk.
            st.DGr[j] = (Pk - Pv) / G;
        }
        // The governor line joins the gear's fifth and seventh table points. The sizes are checked
        // because the table may be empty or hold fewer gears than z.
        if (st.bDiz && st.vDin.size() == 7 && static_cast<int>(st.vDin[4].size()) >= g) {
            const double vs[] = {st.vDin[4][g - 1], st.vDin[6][g - 1]};
            const double Ds[] = {st.DDin[4][g - 1], st.DDin[6][g - 1]};
            DrawPolyline(cv, st.Pixmap, vs, Ds, a, yb, f, sx.scale, sy.scale, sx.origin, sy.origin, C,
                         Qt::SolidLine, 0);
        }
        DrawPolyline(cv, st.Pixmap, st.vGr, st.DGr, a, yb, f, sx.scale, sy.scale, sx.origin, sy.origin, C,
                     Qt::SolidLine, 0);
        curves[g - 1] = SeriesPixels(st.vGr, st.DGr, a, yb, f, sx.scale, sy.scale, sx.origin, sy.origin);
    }
    // Has to follow the last polyline and precede the marks and numbers, which are drawn after the
    // curves are back on the canvas.
    if (st.bAntiAliasing)
        PixmapToImage(cv);

    if (bShowPoint1 && st.vDin.size() == 7)
        for (int g = 1; g <= st.z && g <= static_cast<int>(st.vDin[0].size()); ++g)
            for (int p = 0; p < 7; ++p)
                DrawDataPoint(cv, a, yb, C, f, sy.scale, sx.scale, sy.origin, sx.origin, st.DDin[p][g - 1],
                              st.vDin[p][g - 1]);

    // At the curve's first point or, where another gear's curve, a mark or a
    // text lies there, moved the least that clears it.
    for (int g = 1; g <= st.z; ++g) {
        const QString number = QString::fromStdString(RoundToStr(0, g)) + " ";
        // A gear without samples has its number placed from the plot's lower left corner.
        const QPoint at = curves[g - 1].empty() ? QPoint(a, yb) : curves[g - 1].front();
        TextOutClear(cv, at.x(), at.y(), 2, 0, number, C);
    }
}

// Lines of constant D from the D0 scale of the empty automobile on the left
// to the D axis, over the payload axis in per cent.
void TfmGrDin::DrawLoadedScale(int a, int f, int yb, int m1, double stepD, double scaleD)
{
    const SharedState& st = state();
    Canvas& cv = imgGr->canvas();
    const int x0 = Px(cv, 30);
    SetPen(cv, kSilver, Qt::DotLine, 1);
    // A line is drawn only while the previous one ended at least a full step below f, so the right
    // ends stay within the plot. The loop needs a positive step to end.
    const int top = f + RoundPixel(stepD * scaleD);
    int right = yb;
    for (int i = 1; right >= top; ++i) {
        right = RoundPixel(yb - i * stepD * scaleD);
        // Both ends stand for the same D, because the D0 scale is the D scale divided by Gmax.
        // With Gmax = 2 and 100 pixels per step, the first line rises from 50 pixels on the left
        // to 100 on the right.
        DrawLine(cv, {x0 + Px(cv, 1), RoundPixel(yb - i * stepD * scaleD / st.Gmax)}, {a, right});
    }
    SetPen(cv, kBlack, Qt::SolidLine, 1);
    // Dmax on the D0 axis, by the same division: yb = 500, f = 100 and Gmax = 2 give 500 - 200 =
    // 300.
    const int f0 = RoundPixel(yb - (yb - f) / st.Gmax);
    DrawText(cv, x0 - TextWidth(cv, "D0") - Px(cv, 8), f0 - m1, "D0");
    AxisStepParams d0{.a = yb, .b = f0, .computeScale = false, .computeOrigin = true, .vertical = true,
                      .keepEveryLabel = true, .labelFirst = true, .colour = kBlack, .side = kLabelsLeft,
                      .d = x0, .max = st.Dmax, .min = 0, .scale = scaleD / st.Gmax};
    AxisStep(cv, d0);
    const int H = SheetSize(cv).height();
    DrawText(cv, a - RoundPixel(TextWidth(cv, "%") / 2.0), H - Px(cv, 18), "%");
    AxisStepParams load{.a = x0, .b = a, .computeScale = true, .computeOrigin = true, .vertical = false,
                        .keepEveryLabel = false, .labelFirst = true, .colour = kBlack, .side = kLabelsBelow,
                        .d = yb, .max = 100, .min = 0};
    AxisStep(cv, load);
}

// The load factor scale Г above the graph and the D2 axis on the right,
// joined by lines of constant D.
void TfmGrDin::DrawEmptyScale(int a, int f, int xr, int yb, int th, double stepD, double scaleD, int ticks)
{
    const SharedState& st = state();
    Canvas& cv = imgGr->canvas();
    DrawText(cv, xr + Px(cv, 8), f - Px(cv, 3), "D2");
    // The scale is given, not computed, so that it stays tied to the D axis: with Gscale = 1.5, D
    // = 0.2 here is level with D = 0.3 on the left.
    AxisStepParams d2{.a = yb, .b = f, .computeScale = false, .computeOrigin = true, .vertical = true,
                      .keepEveryLabel = false, .labelFirst = false, .colour = kBlack, .side = kLabelsRight,
                      .d = xr, .max = st.Dmax, .min = 0, .scale = scaleD * st.Gscale};
    AxisStep(cv, d2);
    DrawText(cv, xr + Px(cv, 15), f - th - Px(cv, 2), "Г");
    AxisStepParams load{.a = a, .b = xr, .computeScale = true, .computeOrigin = true, .vertical = false,
                        .keepEveryLabel = true, .labelFirst = true, .colour = kBlack, .side = kLabelsAbove,
                        .d = f, .max = st.Gscale, .min = 1};
    AxisStep(cv, load);
    const double sG = load.scale;
    // The load axis begins at 1, the empty automobile, hence the subtraction: Gmax = 1.4 at 400
    // pixels per unit lies 160 pixels right of a.
    const int xGmax = a + RoundPixel((st.Gmax - 1) * sG);
    SetPen(cv, kSilver, Qt::DotLine, 1);
    // At equal values the line would fall on the right axis, so it is left out; the rounding
    // matches that of LoadScale.
    if (RoundN(7, st.Gscale) > RoundN(7, st.Gmax))
        DrawLine(cv, {xGmax, yb}, {xGmax, f});
    DrawText(cv, xGmax - RoundPixel(TextWidth(cv, "Гmax") / 2.0), f - 2 * th - Px(cv, 2), "Гmax");
    const int sGr = RoundPixel(sG);
    for (int i = 1; i <= ticks; ++i) {
        const double rise = i * stepD * scaleD;
        QPoint end{xr, RoundPixel(yb - rise * st.Gscale)};
        // A line that would leave through the top is cut there. All lines, continued to the left,
        // meet the base at load factor 0, sGr pixels left of a, so similar triangles give the x.
        // With a = 100, xr = 300, sGr = 400, Gscale = 1.5, yb - f = 360 and rise = 300: 360 * 600
        // / 450 = 480, and 480 + 100 - 400 - 1 = 179.
        if (end.y() <= f)
            end = {RoundPixel((yb - f) * (xr - a + sGr) / (rise * st.Gscale)) + a - sGr - 1, f + 1};
        DrawLine(cv, {a + 1, RoundPixel(yb - rise)}, end);
    }
}
