// The tangential and normal forces page, with the three flywheel inputs.
#pragma once

#include "dynamics/dynamics_widgets.h"
#include "shell/form_instance.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class RadioGroup;
class StringGrid;

class TfmMotorTZ : public QDialog {
    Q_OBJECT
public:
    explicit TfmMotorTZ(QWidget* parent = nullptr);

    StringGrid* sgTZ;
    QLineEdit* emDeln;
    QLineEdit* emkIm;
    QLineEdit* emkDm;
    RadioGroup* rgGrMotorTZ;
    QPushButton* bbtnGrMotorTZ;

    // Run when the page is done: the wizards enable their "Далее".
    ForwardHooks bbtnMotorTZForward;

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
