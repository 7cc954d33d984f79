// The specific tangential force T and normal force Z of one cylinder over
// the 720° cycle, one above the other or one alone.
#pragma once

#include "graphs/graph_window.h"
#include "shell/form_instance.h"

class TfmGrMotorTZ : public GraphWindow {
    Q_OBJECT
public:
    explicit TfmGrMotorTZ(QWidget* parent = nullptr);

    int Item = 0; // set by the forces window: 0 T and Z, 1 T alone, 2 Z alone

    void DrawGr(bool bShowPoint1) override;
};

extern FormInstance<TfmGrMotorTZ> fmGrMotorTZ;
