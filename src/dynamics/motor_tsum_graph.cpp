/*
 * Draws ΣT over one period and, for a V engine, the Tп and Tл diagrams over 720° above it. DrawGr
 * picks a layout from the engine and the options, measures the value spans, solves for an image
 * size that keeps the force and angle scales in proportion, and then paints axes, hatching, curves
 * and the mean line in that order. Curves are queued as closures while the axes are laid out and
 * run together in one pass. The forces come from the shared state and must have been summed
 * beforehand; the options are fields set by the page.
 */
#include "dynamics/motor_tsum_graph.h"

#include "dynamics/force_axes.h"
#include "graphs/graph_axis.h"
#include "graphs/graph_marks.h"
#include "graphs/palette.h"
#include "graphs/pixel_round.h"
#include "graphs/pixmap_aa.h"
#include "shell/state.h"

#include <QPolygon>

#include <algorithm>
#include <functional>
#include <vector>
#include <span>

FormInstance<TfmGrMotorTsum> fmGrMotorTsum;

namespace {

// Curve colours by cylinder index modulo 8, so a ninth cylinder would reuse the first colour.
const QRgb kPastel[8] = {qRgb(0xEE, 0xAA, 0xAA), qRgb(0xAA, 0xCC, 0xAA), qRgb(0xEE, 0xCC, 0xAA),
                         qRgb(0xCC, 0xAA, 0xCC), qRgb(0xEE, 0xAA, 0xCC), qRgb(0xAA, 0xEE, 0xCC),
                         qRgb(0xEE, 0xCC, 0xEE), qRgb(0xAA, 0xEE, 0xEE)};

} // namespace

TfmGrMotorTsum::TfmGrMotorTsum(QWidget* parent) : GraphWindow(parent) {}

void TfmGrMotorTsum::DrawGr(bool /*bShowPoint1*/)
{
    // This must stay a named local: it then lives until DrawGr returns, including the early return
    // below.
    const AxisNumbersLast numbersLast(imgGr->canvas());
    SharedState& st = state();
    const bool colour = st.bColorLines;
    auto pick = [colour](QRgb coloured, QRgb plain) { return colour ? coloured : plain; };
    // Both flags are needed because the page can disable the box while leaving it checked.
    const bool alternate = AlternateChecked && AlternateEnabled;
    // Layout codes. For a V engine 3 is ΣT alone, 1 has the Tп+Tл diagram as well, and 2 is the
    // two-cylinder case without it. Otherwise 4 stretches ΣT over the full width and 5, for two
    // cylinders, keeps the 720° scale. A V engine with icil = 6 and OnlySum off gives 1.
    const int m = st.bVobr ? (OnlySum ? 3 : st.icil > 2 ? 1 : 2) : (st.icil != 2 ? 4 : 5);
    const int period = st.FiPeriod;

    double sumMin = st.TsumMin, sumMax = st.TsumMax;
    // The ΣT axis is widened to hold the other curves that may share it. Only the two-cylinder V
    // engine without the alternative construction keeps the plain ΣT range.
    if (!(st.bVobr && st.icil == 2 && !alternate)) {
        sumMin = std::min(sumMin, st.Tmin);
        sumMax = std::max(sumMax, st.Tmax);
        if (st.bVobr) {
            sumMin = std::min(sumMin, st.TplMin);
            sumMax = std::max(sumMax, st.TplMax);
        }
    }

    BeginDrawGr();
    // Nothing to draw until the page has summed the forces for this engine.
    const bool summed = period > 0 && st.TsumFi.size() == static_cast<std::size_t>(period) + 1 &&
                        st.Tcyl.size() == static_cast<std::size_t>(st.nT) && (!st.bVobr || st.TlFi.size() == 721);
    // The loop below reads TsumFi from 0 through period, hence period + 1 values: a period of 240
    // needs 241.
    if (!summed)
        return;
    const int CW = ClientSize().width(), CH = ClientSize().height();
    const int W = CW - 4, H = CH - 4;
    Canvas& canvas = imgGr->canvas();
    const ForceScale s = ForceScalePass(canvas, W, st.Pz);

    // With the alternative construction checked, Tп and Tл are drawn inside a sum diagram and get
    // no axes of their own.
    const bool singles = (m == 1 || m == 2) && !AlternateChecked;
    ValueSpan T, P, S;
    double hP = 0, hQ = 0;
    int A = 0;
    if (singles) {
        T = Widened(canvas, st.Tmin, st.Tmax, s.step, s.ky);
        // Doubled because Tп and Tл get one diagram each with the same span.
        hP = 2 * T.height(s.ky);
        // A counts the diagrams above ΣT; each adds a fixed s.mt + s.th to the height, which does
        // not scale with the width.
        A += 2;
    }
    if (m == 1) {
        // When the separate curves share these axes, the span has to cover them as well as their
        // sum.
        P = AlternateChecked ? Widened(canvas, std::min(st.TplMin, st.Tmin), std::max(st.Tmax, st.TplMax), s.step, s.ky)
                             : Widened(canvas, st.TplMin, st.TplMax, s.step, s.ky);
        hQ = P.height(s.ky);
        A += 1;
    }
    S = Widened(canvas, sumMin, sumMax, s.step, s.ky);
    double hS = S.height(s.ky);
    const bool wide = m == 3 || m == 4;
    // Stretching one period over the full width enlarges the force scale equally: for a period of
    // 240 the diagram becomes 720 / 240 = 3 times as high.
    if (wide)
        hS = RoundPixel(hS * 720 / period);

    // Width to height ratio of the plotted part. The full width is tried first; with W − wr = 700,
    // D = 2, s.th = 15 and A = 0 the height is 350 + 30 + 1 = 381. If H is only 300, the height is
    // fixed there and the width becomes (300 − 30 − 1) · 2 + wr = 538 + wr.
    const double D = s.dx / (hP + hQ + hS);
    const int wr = TextWidth(canvas, "φ,º") + Px(canvas, 47);
    auto heightFor = [&] { return RoundPixel((W - wr) / D + 2 * s.th + (s.mt + s.th) * A) + 1; };
    int h = heightFor(), w = W;
    if (h >= H) {
        h = H;
        w = RoundPixel((H - 2 * s.th - (s.mt + s.th) * A - 1) * D + wr);
        // Rounding can push the width back to the limit or past it; then the full width wins and
        // the height is worked out again.
        if (w >= W) {
            w = W;
            h = heightFor();
        }
    }
    SetImageSize(w, h);
    SetImagePosition(w < W ? RoundPixel((CW - w - 4) / 2.0) : 0, h < H ? RoundPixel((CH - h - 4) / 2.0) : 0);

    const int x0 = AxisX0(canvas), lx = w - wr, xe = x0 + lx;
    // ky is derived from kx, so the ratio s.r between the two scales holds whatever image size was
    // chosen.
    const double kx = lx / 720.0, ky = kx / s.r;
    auto antiAliased = [&](auto draw) {
        if (st.bAntiAliasing)
            ImageToPixmap(canvas, st.Pixmap);
        draw();
        if (st.bAntiAliasing)
            PixmapToImage(canvas);
    };
    auto curve = [&](std::span<const double> X, std::span<const double> Y, ValueSpan span, int top, int bottom,
                     double kxc, double kyc, QRgb c) {
        DrawPolyline(canvas, st.Pixmap, X, Y, x0, bottom, top, kxc, kyc, 0, span.low, c, Qt::SolidLine, 0);
    };

    // Axes first; every curve waits for the one pass through the pixel matrix.
    std::vector<std::function<void()>> curves;
    int top = s.mt;
    // Draws an axis at once but only queues its curve. The top and bottom rows are captured by
    // value, since top moves on to the next diagram before the queue runs.
    auto cycleAxis = [&](const QString& caption, ValueSpan span, std::function<void(int, int)> draw) {
        const int bottom = top + RoundPixel(span.height(ky));
        ValueAxis(canvas, caption, top, bottom, span, s.step, ky, xe, 720, kx);
        curves.push_back([draw, t = top, bottom] { draw(t, bottom); });
        top = bottom + s.mt + s.th;
    };
    if (singles) {
        cycleAxis("Tп, МПа", T, [&](int t, int b) { curve(st.FiDeg, st.TFi, T, t, b, kx, ky, pick(qRgb(0xFF, 0, 0), kBlack)); });
        cycleAxis("Tл, МПа", T, [&](int t, int b) { curve(st.FiDeg, st.TlFi, T, t, b, kx, ky, pick(qRgb(0xFF, 0, 0xFF), kBlack)); });
    }
    if (m == 1)
        cycleAxis("Tп+Tл, МПа", P, [&](int t, int b) {
            // The pale Tп and Tл go first, so their sum lies on top of them.
            if (AlternateChecked) {
                curve(st.FiDeg, st.TFi, P, t, b, kx, ky, pick(qRgb(0xEE, 0xCC, 0xAA), kSilver));
                curve(st.FiDeg, st.TlFi, P, t, b, kx, ky, pick(qRgb(0xEE, 0xCC, 0xEE), kSilver));
                curve(st.FiDeg, st.TplFi, P, t, b, kx, ky, qRgb(0, 0x80, 0));
            } else {
                curve(st.FiDeg, st.TplFi, P, t, b, kx, ky, pick(qRgb(0x32, 0xCD, 0x32), kBlack));
            }
        });

    // ΣT over one period, stretched over the whole width when alone.
    const double kxS = wide ? lx / static_cast<double>(period) : kx;
    const double kyS = wide ? kxS / s.r : ky;
    const int xEnd = wide ? xe : x0 + RoundPixel(period * kx);
    const int bottom = top + RoundPixel(S.height(kyS));
    const int y0 = ZeroRow(canvas, top, bottom, S, s.step, kyS);
    // Pixel rows grow downwards, so a positive mean lies above the zero row.
    const int yT = y0 - RoundPixel(kyS * st.mTsr);

    // Each outline gets a point for every degree and is clamped to its base line where it does not
    // apply. With y0 = 300, kyS = 100, ΣT = 0.5 and a mean of 0.2, y is 250 and yT is 280:
    // positive and excess take 250, negative stays at 300.
    QPolygon positive, negative, excess;
    for (int i = 0; i <= period; ++i) {
        const int x = x0 + RoundPixel(i * kxS);
        const int y = y0 - RoundPixel(st.TsumFi[i] * kyS);
        const bool above = st.TsumFi[i] > 0;
        positive << QPoint(x, above ? y : y0);
        negative << QPoint(x, above ? y0 : y);
        excess << QPoint(x, st.TsumFi[i] - st.mTsr > 0 ? y : yT);
    }
    // Two more points along the base line close each outline, the last one at yT instead of y0.
    positive << QPoint(xEnd, y0) << QPoint(x0, y0);
    negative << QPoint(xEnd, y0) << QPoint(x0, y0);
    excess << QPoint(xEnd, yT) << QPoint(x0, yT);
    // Item is the page's radio index: 2 to 4 hatch the positive and negative areas, 4 and 5 the
    // excess over the mean.
    if (Item >= 2 && Item <= 4) {
        FillPolygon(canvas, negative, pick(qRgb(0xFF, 0xBB, 0xBB), kSilver), Qt::FDiagPattern);
        FillPolygon(canvas, positive, pick(qRgb(0xBB, 0xFF, 0xBB), kSilver), Qt::BDiagPattern);
    }
    if (Item == 4 || Item == 5)
        FillPolygon(canvas, excess, pick(qRgb(0, 0, 0xFF), kBlack), Qt::FDiagPattern);

    // Drawn after the hatching so that the fills do not cover the axis.
    ValueAxis(canvas, "ΣT, МПа", top, bottom, S, s.step, kyS, xEnd, period, kxS);
    const std::span<const double> phi(st.FiTsum.data(), period + 1);
    antiAliased([&] {
        for (const auto& draw : curves)
            draw();
        // Cylinder curves come before ΣT, which therefore stays on top.
        if (st.nT > 1)
            for (int k = 0; k < st.nT; ++k)
                curve(phi, st.Tcyl[k], S, top, bottom, kxS, kyS, pick(kPastel[k % 8], kSilver));
        // These layouts have no Tп+Tл diagram, so the alternative construction puts both curves
        // here, cut to the first period + 1 values.
        if (alternate && (m == 2 || m == 3)) {
            curve(phi, std::span<const double>(st.TFi.data(), period + 1), S, top, bottom, kxS, kyS,
                  pick(qRgb(0xEE, 0xCC, 0xAA), kSilver));
            curve(phi, std::span<const double>(st.TlFi.data(), period + 1), S, top, bottom, kxS, kyS,
                  pick(qRgb(0xEE, 0xCC, 0xEE), kSilver));
        }
        if (Item >= 1)
            curve(phi, st.TsumFi, S, top, bottom, kxS, kyS, pick(qRgb(0, 0, 0xFF), kBlack));
    });
    if (Item >= 3) {
        PenAndFontKeeper keep(canvas);
        SetPen(canvas, pick(qRgb(0xFF, 0, 0x80), kBlack), Qt::SolidLine, 1);
        DrawLine(canvas, {x0, yT}, {xEnd, yT});
        DrawText(canvas, xEnd + Px(canvas, 4), yT - RoundPixel(TextHeight(canvas) / 2.0) - Px(canvas, 1), "Tср");
    }
}
