#include "automobile/economy_graph.h"

#include "automobile/economy_model.h"
#include "graphs/graph_toolkit.h"
#include "graphs/palette.h"
#include "graphs/pixel_round.h"
#include "shell/numeric_text.h"
#include "shell/state.h"
#include "shell/units.h"

#include <vector>

FormInstance<TfmGrEcon> fmGrEcon;

void TfmGrEcon::DrawGr(bool bShowPoint1)
{
    const AxisNumbersLast numbersLast(imgGr->canvas());
    BeginA4Drawing();
    SharedState& st = state();
    Canvas& cv = imgGr->canvas();
    const int W = SheetSize(cv).width();
    const int H = SheetSize(cv).height();
    const int th = TextHeight(cv);
    // Room for the caption's two lines, a pixel apart and clear of the top number.
    const int f = RoundPixel(th / 2.0) + 2 * th + Px(cv, 3);
    const int x0 = Px(cv, 30);
    const int xr = W - Px(cv, 49);
    const int yb = H - Px(cv, 20);
    const int lines = std::min<int>(st.LinEcon, static_cast<int>(st.PsiEcon.size()));
    const int direct = st.z - st.PramUskor + 1;
    if (direct < 0 || direct >= static_cast<int>(st.iz.size()) || static_cast<int>(st.vmaxLin.size()) < lines)
        return;
    const double iDirect = st.iz[direct];
    const double Kv = ::Kv[st.Measure];

    AxisStepParams sx{.a = x0, .b = xr, .computeScale = true, .computeOrigin = true, .vertical = false,
                      .keepEveryLabel = true, .labelFirst = true, .colour = kBlack, .side = kLabelsBelow,
                      .d = yb, .max = st.vmaxEcon, .min = 0};
    AxisStep(cv, sx);
    const QString speed = st.Measure == 0 ? "v, км/ч" : "v, м/с";
    const QPoint speedAt = CaptionAfterAxis(cv, sx, {xr + Px(cv, 12), yb + Px(cv, 2)}, speed);
    DrawText(cv, speedAt.x(), speedAt.y(), speed);

    const QRgb C = st.bColorLines ? kNavy : kBlack;
    cv.fontColor = QColor(C);
    // At print resolution the Q rises above the font's ascent: room for it.
    const int captionTop = cv.lineScale - 1;
    DrawText(cv, RoundPixel((TextWidth(cv, "л/100км") - TextWidth(cv, "Qs,")) * 0.5) + Px(cv, 2), captionTop, "Qs,");
    DrawText(cv, Px(cv, 2), f - (RoundPixel(th / 2.0) + th) - Px(cv, 2), "л/100км");
    AxisStepParams sy{.a = yb, .b = f, .computeScale = true, .computeOrigin = true, .vertical = true,
                      .keepEveryLabel = true, .labelFirst = true, .colour = C, .side = kLabelsLeft, .d = x0,
                      .max = st.Qsmax, .min = 0};
    AxisStep(cv, sy);

    st.QsminLin.assign(lines, st.Qsmax);
    st.vQsminLin.assign(lines, st.vmaxEcon);
    if (lines == 3)
        st.Qs0Lin.assign(lines, 0);
    const int N = RoundPixel(st.vmaxEcon * sx.scale / 15);

    if (st.bAntiAliasing)
        ImageToPixmap(cv, st.Pixmap);
    // Curves, and with them the table's points, stay above the speed axis.
    SetPlotArea(cv, QRect(QPoint(x0, f), QPoint(xr, yb)));
    std::vector<std::vector<QPoint>> curves(lines);
    double vb = 0;
    for (int i = 1; i <= lines; ++i) {
        const double psi = st.PsiEcon[i - 1];
        const double nL = st.vmaxLin[i - 1] * iDirect / (Kv * st.rk);
        const bool governor = st.bDiz && RoundN(7, nL) >= RoundN(7, st.nn);
        const double nend = governor ? st.nn : nL;
        st.vGr.assign(std::max(N, 0), 0);
        st.QsGr.assign(st.vGr.size(), 0);
        for (int j = 0; j < N; ++j) {
            const double n = N > 1 ? st.no + j * (nend - st.no) / (N - 1) : st.no;
            const EconRow row = CurveRow(st, psi, n);
            const double v = row.v, Qs = row.Qs;
            st.vGr[j] = v;
            st.QsGr[j] = Qs;
            if (Qs < st.QsminLin[i - 1]) {
                st.QsminLin[i - 1] = Qs;
                st.vQsminLin[i - 1] = v;
            }
        }
        if (lines == 3 && N > 0) {
            st.Qs0Lin[i - 1] = st.QsGr[0];
            vb = st.vGr[0];
        }
        if (governor) {
            // The governor branch is no straight line: its consumption is
            // worked out along it as the table works out its points there.
            const int count = std::max(2, RoundPixel((nL - st.nn) * Kv * st.rk / iDirect * sx.scale / 3) + 1);
            std::vector<double> vs(count), Qs(count);
            for (int j = 0; j < count; ++j) {
                const EconRow row = CurveRow(st, psi, st.nn + j * (nL - st.nn) / (count - 1));
                vs[j] = row.v;
                Qs[j] = row.Qs;
            }
            DrawPolyline(cv, st.Pixmap, vs, Qs, x0, yb, f, sx.scale, sy.scale, sx.origin, sy.origin, C,
                         Qt::SolidLine, 0);
        }
        DrawPolyline(cv, st.Pixmap, st.vGr, st.QsGr, x0, yb, f, sx.scale, sy.scale, sx.origin, sy.origin, C,
                     Qt::SolidLine, 0);
        curves[i - 1] = SeriesPixels(st.vGr, st.QsGr, x0, yb, f, sx.scale, sy.scale, sx.origin, sy.origin);
    }
    if (st.bAntiAliasing)
        PixmapToImage(cv);

    cv.fontColor = Qt::black;
    if (bShowPoint1)
        for (int i = 0; i < lines; ++i)
            for (int r = 0; r < 8 && r < static_cast<int>(st.QsEcon.size()); ++r)
                if (st.QsEcon[r][i] > 0.001)
                    DrawDataPoint(cv, x0, yb, kNavy, f, sy.scale, sx.scale, sy.origin, sx.origin, st.QsEcon[r][i],
                                  st.vEcon[r][i]);

    // The construction lines and the marks first: the line names then find
    // room beside their letters, at the curve's first point or moved the
    // least that clears them.
    if (lines == 3) {
        DrawConstructionLines(yb, th, sx.scale, sy.scale, vb);
        for (int i = 1; i <= lines; ++i) {
            const QString name = "ψ" + QString::fromStdString(RoundToStr(0, i)) + "  ";
            const QPoint at = curves[i - 1].empty() ? QPoint(x0, yb) : curves[i - 1].front();
            TextOutClear(cv, at.x(), at.y(), 0, 0, name, C);
        }
    }
}

// "a" through the lines' top speeds, "b" through their first samples,
// "c" through their least consumptions.
void TfmGrEcon::DrawConstructionLines(int yb, int th, double sx, double sy, double vb)
{
    const SharedState& st = state();
    Canvas& cv = imgGr->canvas();
    PenAndFontKeeper keep(cv);
    SetPen(cv, kSilver, Qt::DotLine, 1);
    const int x0 = Px(cv, 30);
    const auto at = [&](double v, double Qs) { return QPoint(x0 + RoundPixel(v * sx), yb - RoundPixel(Qs * sy)); };
    const auto through = [&](const QPoint p[3]) {
        DrawLine(cv, p[0], p[1]);
        DrawLine(cv, p[1], p[2]);
    };
    QPoint a[3], b[3], c[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = at(st.vmaxLin[i], st.QsmaxLin[i]);
        b[i] = at(vb, st.Qs0Lin[i]);
        c[i] = at(st.vQsminLin[i], st.QsminLin[i]);
    }
    through(a);
    through(b);
    through(c);

    // Each letter where it belongs or, where a curve or a mark lies there,
    // moved the least that clears it.
    const auto letter = [&](int x, int top, const QString& text) { TextOutClear(cv, x, top, 9, 9, text, kBlack); };
    const int wa = TextWidth(cv, "a");
    letter(a[0].x() + wa, a[0].y() - Px(cv, 4), "a");
    letter(a[2].x() - wa - Px(cv, 3), a[2].y() - th, "a");
    const auto centred = [&](const QString& text, QPoint p, int top) {
        letter(p.x() - RoundPixel(TextWidth(cv, text) / 2.0), top, text);
    };
    // Below the points of line 1 and above those of line 3; one "bc" where
    // the two would touch.
    for (const int i : {0, 2}) {
        const int bRight = b[i].x() + RoundPixel(TextWidth(cv, "b") / 2.0);
        const int cLeft = c[i].x() - RoundPixel(TextWidth(cv, "c") / 2.0);
        const bool apart = bRight < cLeft;
        const int shift = i == 0 ? Px(cv, 3) : -(th + Px(cv, 2));
        if (apart) {
            centred("b", b[i], b[i].y() + shift);
            centred("c", c[i], c[i].y() + shift);
        } else {
            centred("bc", b[i], b[i].y() + shift);
        }
    }
}
