// The traction characteristic graph: a portrait sheet split by the force
// axes in the middle; above, hook power, efficiency, consumption per hook
// power, working speed and slip against the hook force; below, engine power,
// shaft speed and hourly consumption against the driving force.
#pragma once

#include "graphs/graph_window.h"
#include "shell/form_instance.h"

class TfmGrTag : public GraphWindow {
    Q_OBJECT
public:
    explicit TfmGrTag(QWidget* parent = nullptr);

    int zoom = 0; // "Масштаб": 0 "1:1", 1 "2:1" (twice the window's height)

protected:
    void DrawGr(bool bShowPoint1) override;
    // The sheet's own: 835 high, 592 wide at "1:1" and 1186 at "2:1".
    QSize NormalSize() const override;
};

extern FormInstance<TfmGrTag> fmGrTag;

struct Canvas;

// The sheet of W × H pixels drawn on the canvas image from the shared state
// (the traction table must have been computed).
void DrawTractionSheet(Canvas& canvas, int W, int H, bool bShowPoint1);
