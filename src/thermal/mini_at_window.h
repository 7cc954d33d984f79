// The engine power estimate: the rated power a tractor or an automobile
// needs, written into the thermal calculation window.
#pragma once

#include "shell/form_instance.h"
#include "shell/note_step.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TfmMiniAT : public QDialog {
    Q_OBJECT
public:
    explicit TfmMiniAT(QWidget* parent = nullptr);

    QTabWidget* pcVelkor;
    QWidget* tsTrac;
    QWidget* tsAuto;
    // Tractor tab.
    QLineEdit* ePn1;
    QLineEdit* eVn1;
    QLineEdit* ef;
    QLineEdit* eFi;
    QLineEdit* elamk;
    QLineEdit* eKPDtrtrac;
    QLineEdit* eXe;
    QLineEdit* eKPDb;
    // Automobile tab.
    QLineEdit* emg;
    QLineEdit* eGmax;
    QLineEdit* eVmax;
    QLineEdit* ePsipr;
    QLineEdit* eKPDtrauto;
    QLineEdit* eK;
    QLineEdit* eB;
    QLineEdit* eH;
    QPushButton* bbtnNote; // «Расчет с формулами» of the selected tab
    QPushButton* bbtnOk;
    QPushButton* bbtnCancel;

    void bbtnOkClick();
    void bbtnCancelClick();

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    bool event(QEvent* event) override;         // FormActivate

private:
    void FormShow();
    // The selected tab's estimate from its edits; false after a message.
    bool estimate(double& Ne, Note note = {});
    bool estimateTractor(double& Ne, Note note);
    bool estimateAutomobile(double& Ne, Note note);
};

extern FormInstance<TfmMiniAT> fmMiniAT;
