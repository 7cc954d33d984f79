// The fuel economy graph: Qs against v on the direct gear, one curve per
// road, with the construction lines "a", "b", "c" for three roads.
#pragma once

#include "graphs/a4_graph_window.h"
#include "shell/form_instance.h"

#include <QPoint>

class TfmGrEcon : public A4GraphWindow {
    Q_OBJECT
public:
    using A4GraphWindow::A4GraphWindow;

    void DrawGr(bool bShowPoint1) override;

private:
    void DrawConstructionLines(int yb, int th, double sx, double sy, double vb);
};

extern FormInstance<TfmGrEcon> fmGrEcon;
