// The tangential and normal forces page, with the three flywheel inputs.
#pragma once

#include "dynamics/dynamics_widgets.h"
#include "shell/form_instance.h"
#include "shell/graph_page_window.h"

#include <optional>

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
    QLineEdit* eNoteFi;    // the table's angle the note works through
    QPushButton* bbtnNote; // «Расчет с формулами»

    void FormShow();
    // Leaving a flywheel edit: false when its value was refused.
    bool emDelnExit();
    bool emkImExit();
    bool emkDmExit();
    void bbtnGrMotorTZClick();
    // The angle of eNoteFi when it is one of the table's; else nothing,
    // after a message.
    std::optional<int> noteAngle();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern FormInstance<TfmMotorTZ> fmMotorTZ;
