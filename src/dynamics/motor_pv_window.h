// The indicator diagram page: characteristic points, polytropes and inertia
// forces, recomputed from the thermal results every time it is shown.
#pragma once

#include "dynamics/dynamics_widgets.h"
#include "dynamics/indicator_model.h"
#include "shell/form_instance.h"
#include "shell/graph_page_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class PictureView;
class QPushButton;
class RadioGroup;
class StringGrid;

class TfmMotorPV : public GraphPageWindow {
    Q_OBJECT
public:
    explicit TfmMotorPV(QWidget* parent = nullptr);

    // The widgets are raw pointers created once in the constructor and owned through Qt's parent
    // chain, so they are not deleted by hand.
    StringGrid* sgPoint;
    StringGrid* sgPoli;
    StringGrid* sgPj;
    QLabel* txtmmvp;
    QLabel* txtmmsk;
    QLabel* txtmPs;
    QLabel* txtmCB;
    // Four pictures for the combinations of bDiz and bNadduv; one is visible after FormShow.
    PictureView* imgB;
    PictureView* imgBN;
    PictureView* imgD;
    PictureView* imgDN;
    RadioGroup* rgGrMotorPV;
    QCheckBox* cbShowPoint;
    QPushButton* bbtnGrMotorPV;
    QPushButton* bbtnNote; // «Расчет с формулами»
    // The group and the test box below are shown in developer mode only.
    QGroupBox* gbBezie;
    QLineEdit* eKmVc1;
    QLineEdit* eKmPc1;
    QLineEdit* eKmPc2;
    QPushButton* bbtnCalcP;
    QPushButton* bbtnReset;
    QCheckBox* cbTestGr;

    // Recomputes and refills the page; it can be called again at any time after construction.
    void FormShow();
    void bbtnCalcPClick();
    void bbtnResetClick();
    void bbtnGrMotorPVClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Gives defaults unless developer mode is on.
    BezierCoefs coefs() const;
    void showTexts(const IndicatorTexts& texts);
    // Takes the same texts as showTexts, so the stored contents match the screen.
    void keepContents(const IndicatorTexts& texts);
    void resetBezier();
};

extern FormInstance<TfmMotorPV> fmMotorPV;
