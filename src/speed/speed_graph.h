// The graph of the engine's external speed characteristic: Ne, Mд, Gт and
// ge over one shaft-speed axis, with two value axes at each side.
#pragma once

#include "graphs/graph_window.h"
#include "shell/form_instance.h"

#include <QRect>

class TfmGrSkor : public GraphWindow {
    Q_OBJECT

public:
    explicit TfmGrSkor(QWidget* parent = nullptr);

    // The speed characteristic window's developer check boxes "TEST PLOT"
    // and "Тестовые линии на характеристике", handed over before it opens
    // this window.
    bool testPattern = false;
    bool testLines = false;

    void DrawGr(bool bShowPoint1) override;
    // The test pattern of the axis routine.
    void DrawGrTest();

protected:
    void DrawPicture() override;
};

// Where the image goes in a client area of CW × CH: the landscape proportion
// of an A-series page (√2 : 1, as 1.414), centred along the longer side.
QRect SkorImageRect(int CW, int CH);

extern FormInstance<TfmGrSkor> fmGrSkor;
