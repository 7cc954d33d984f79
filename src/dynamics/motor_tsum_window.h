// The total tangential force page: ΣT of all cylinders, Tср, the power it
// implies and the flywheel.
#pragma once

#include "dynamics/dynamics_widgets.h"
#include "dynamics/tsum_model.h"
#include "shell/form_instance.h"
#include "shell/graph_page_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class RadioGroup;
class StringGrid;

class TfmMotorTsum : public GraphPageWindow {
    Q_OBJECT
public:
    explicit TfmMotorTsum(QWidget* parent = nullptr);

    // Its column count changes with the results; sgVobr keeps four columns and is visible for a V
    // engine only.
    StringGrid* sgTsum;
    StringGrid* sgVobr;
    QLabel* lVobr;
    QLabel* txtmTsr;
    QLabel* txtmNe;
    QLabel* txtmDelNe;
    QLabel* txtmAizb;
    QLabel* txtmIo;
    QLabel* txtmIm;
    QLabel* txtmDm;
    QLabel* txtmmm;
    // Visible in developer mode only.
    QLabel* lmFizb;
    RadioGroup* rgGrMotorTsum;
    QCheckBox* cbGrMotorTsumOnly;
    QCheckBox* cbAlternate;
    QPushButton* bbtnGrMotorTSum;
    QPushButton* bbtnNote; // «Расчет с формулами»

    void FormShow();
    // Hides the model's free function of the same name inside this class, so calls to that one
    // need the :: prefix.
    void sgTsumFill();
    void cbGrMotorTsumOnlyClick();
    void bbtnGrMotorTSumClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the previous contents_ before replacing them, to fill in result texts that came back
    // empty.
    void keepContents(const TsumTexts& texts);
};

extern FormInstance<TfmMotorTsum> fmMotorTsum;
