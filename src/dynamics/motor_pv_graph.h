// The indicator diagram in the p–V plane with the Brix half-circle and the
// developed diagram over the crank angle, in nine layouts.
#pragma once

#include "graphs/graph_window.h"
#include "shell/form_instance.h"

#include <QRgb>

class TfmGrMotorPV : public GraphWindow {
    Q_OBJECT
public:
    explicit TfmGrMotorPV(QWidget* parent = nullptr);

    // Set by the indicator diagram window before showing.
    int Item = 5;          // its radio group "Индикаторная диаграмма"
    bool TestPage = false; // its "TEST PLOT" check box

    void DrawGr(bool bShowPoint1) override;
    void DrawGrTest();
    // The Brix construction, top dead centre at (iXLeft1, iYLeft1).
    void DrawHalfCircle(int iXLeft1, int iYLeft1, double AngleMasX1, QRgb PenColor1, QRgb FontColor1);

protected:
    void DrawPicture() override;
};

extern FormInstance<TfmGrMotorPV> fmGrMotorPV;
