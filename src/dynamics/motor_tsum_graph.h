// The total tangential force over one period with the cylinders' curves,
// Tср and the hatched areas; for a V engine the pair above it.
#pragma once

#include "graphs/graph_window.h"
#include "shell/form_instance.h"

class TfmGrMotorTsum : public GraphWindow {
    Q_OBJECT
public:
    explicit TfmGrMotorTsum(QWidget* parent = nullptr);

    // Set by the ΣT window before showing.
    int Item = 5;                  // its radio group "Диаграмма ΣT"
    bool OnlySum = false;          // "ΣT на все окно" checked
    bool AlternateChecked = true;  // "Альтернативное построение" checked
    bool AlternateEnabled = true;  // … and enabled

    void DrawGr(bool bShowPoint1) override;
};

extern FormInstance<TfmGrMotorTsum> fmGrMotorTsum;
