// The dynamic characteristic graph: D against v, one curve per gear, plain
// or universal with the load scale of the empty or the loaded automobile.
#pragma once

#include "graphs/a4_graph_window.h"
#include "shell/form_instance.h"

class TfmGrDin : public A4GraphWindow {
    Q_OBJECT
public:
    using A4GraphWindow::A4GraphWindow;

    void DrawGr(bool bShowPoint1) override;

private:
    // The load scale of the universal characteristic.
    void DrawLoadedScale(int a, int f, int yb, int m1, double stepD, double scaleD);
    void DrawEmptyScale(int a, int f, int xr, int yb, int th, double stepD, double scaleD, int ticks);
};

extern FormInstance<TfmGrDin> fmGrDin;
