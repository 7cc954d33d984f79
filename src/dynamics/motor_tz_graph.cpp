/*
 * Draws the T and Z curves over the 720° cycle from the forces held in the shared state. DrawGr
 * first measures the force spans, then finds an image size that fits the window, and only then
 * lays out the axes and curves, T above Z. Item decides which of the two take part. Both share one
 * vertical scale, so their heights can be compared.
 */
#include "dynamics/motor_tz_graph.h"

#include "dynamics/force_axes.h"
#include "graphs/graph_axis.h"
#include "graphs/graph_marks.h"
#include "graphs/pixel_round.h"
#include "graphs/pixmap_aa.h"
#include "shell/state.h"

FormInstance<TfmGrMotorTZ> fmGrMotorTZ;

TfmGrMotorTZ::TfmGrMotorTZ(QWidget* parent) : GraphWindow(parent) {}

void TfmGrMotorTZ::DrawGr(bool /*bShowPoint1*/)
{
    const AxisNumbersLast numbersLast(imgGr->canvas());
    SharedState& st = state();
    BeginDrawGr();
    const int CW = ClientSize().width(), CH = ClientSize().height();
    const int W = CW - 4, H = CH - 4;
    Canvas& canvas = imgGr->canvas();

    const ForceScale s = ForceScalePass(canvas, W, st.Pz);
    const bool withT = Item == 0 || Item == 1;
    const bool withZ = Item == 0 || Item == 2;
    // Ends as the number of diagrams less one, so it counts the gaps between them: 0 for one
    // alone, 1 for both.
    int A = -1;
    ValueSpan T, Z;
    double hT = 0, hZ = 0;
    if (withT) {
        T = Widened(canvas, st.Tmin, st.Tmax, s.step, s.ky);
        hT = RoundPixel(T.height(s.ky));
        ++A;
    }
    if (withZ) {
        Z = Widened(canvas, st.Zmin, st.Zmax, s.step, s.ky);
        hZ = RoundPixel(Z.height(s.ky));
        ++A;
    }

    const double D = s.dx / (hT + hZ);
    const int wr = TextWidth(canvas, "φ,º") + Px(canvas, 30 + 17);
    auto heightFor = [&] { return RoundPixel((W - wr) / D + 2 * s.th + (s.mt + s.th) * A) + 1; };
    int h = heightFor(), w = W;
    // Too tall for the window: the height is fixed and the width follows from the same ratio D.
    // Should that width not fit either, full width is taken and the height worked out again.
    if (h >= H) {
        h = H;
        w = RoundPixel((CH - 2 * s.th - (s.mt + s.th) * A - Px(canvas, 5)) * D + wr);
        if (w >= W) {
            w = W;
            h = heightFor();
        }
    }
    SetImageSize(w, h);
    SetImagePosition(w < W ? RoundPixel((CW - w - 4) / 2.0) : 0, h < H ? RoundPixel((CH - h - 4) / 2.0) : 0);

    const int lx = w - wr, xe = AxisX0(canvas) + lx;
    // The force scale is tied to the angle scale by s.r, so the curves keep their proportion at
    // any image size.
    const double kx = lx / 720.0, ky = kx / s.r;
    // Both axes first, then both curves in one pass through the pixel matrix.
    int top = s.mt, tBottom = 0, zTop = 0, zBottom = 0;
    if (withT) {
        tBottom = top + RoundPixel(T.height(ky));
        ValueAxis(canvas, "T, МПа", top, tBottom, T, s.step, ky, xe, 720, kx);
        top = tBottom + s.mt + s.th;
    }
    if (withZ) {
        zTop = top;
        zBottom = zTop + RoundPixel(Z.height(ky));
        ValueAxis(canvas, "Z, МПа", zTop, zBottom, Z, s.step, ky, xe, 720, kx);
    }
    if (st.bAntiAliasing)
        ImageToPixmap(canvas, st.Pixmap);
    auto curve = [&](const std::array<double, 721>& values, ValueSpan span, int yTop, int bottom, QRgb colour) {
        DrawPolyline(canvas, st.Pixmap, st.FiDeg, values, AxisX0(canvas), bottom, yTop, kx, ky, 0, span.low, colour,
                     Qt::SolidLine, 0);
    };
    if (withT)
        curve(st.TFi, T, s.mt, tBottom, st.bColorLines ? qRgb(0xFF, 0, 0) : qRgb(0, 0, 0));
    if (withZ)
        curve(st.ZFi, Z, zTop, zBottom, st.bColorLines ? qRgb(0xFF, 0, 0xFF) : qRgb(0, 0, 0));
    if (st.bAntiAliasing)
        PixmapToImage(canvas);
}
