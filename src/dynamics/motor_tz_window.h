// The tangential and normal forces page, with the three flywheel inputs.
#pragma once

#include "dynamics/dynamics_widgets.h"
#include "shell/form_instance.h"
#include "shell/graph_page_window.h"

class QLineEdit;
class QPushButton;
class RadioGroup;
class StringGrid;

class TfmMotorTZ : public GraphPageWindow {
    Q_OBJECT
public:
    explicit TfmMotorTZ(QWidget* parent = nullptr);

    StringGrid* sgTZ;
    QLineEdit* emDeln;
    QLineEdit* emkIm;
    QLineEdit* emkDm;
    RadioGroup* rgGrMotorTZ;
    QPushButton* bbtnGrMotorTZ;

    void FormShow();
    // Leaving a flywheel edit: false when its value was refused.
    bool emDelnExit();
    bool emkImExit();
    bool emkDmExit();
    void bbtnGrMotorTZClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern FormInstance<TfmMotorTZ> fmMotorTZ;
