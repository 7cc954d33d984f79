// The tractor calculation wizard: task, optionally the engine's thermal
// calculation and dynamics, data, speed characteristic, traction parameters
// and traction characteristic, page by page with the checks of each step.
#pragma once

#include "dynamics/engine_pages.h"
#include "shell/form_instance.h"
#include "shell/page_contents.h"
#include "shell/wizard_pages.h"
#include "tractor/traction_params.h"

#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RadioGroup;
class StringGrid;

class TfmTrac : public WizardDialog, private EngineTaskSteps, public EnginePagesOwner {
    Q_OBJECT
public:
    explicit TfmTrac(QWidget* parent = nullptr);

    QWidget *tsInput, *tsMotor, *tsMotorPV, *tsMotorTZ, *tsMotorTsum, *tsData, *tsSkor, *tsCalc, *tsTag;
    QPushButton *bbtnInputForward, *bbtnMotorBack, *bbtnMotorForward, *bbtnMotorPVBack, *bbtnMotorPVForward,
        *bbtnMotorTZBack, *bbtnMotorTZForward, *bbtnMotorTsumBack, *bbtnMotorTsumForward, *bbtnDataBack,
        *bbtnDataForward, *bbtnSkorBack, *bbtnSkorForward, *bbtnCalcBack, *bbtnCalcForward, *bbtnTagBack,
        *bbtnTagForward;
    QPushButton *bbtnMotor, *bbtnSkor, *bbtnTag; // developer shortcuts
    QPushButton* bbtnNote;                      // «Расчет с формулами» of the page "Расчет"
    QPushButton* bbtnReport;                      // "Отчет PDF…" on the last page
    QPushButton* bbtnNoteOdt;                     // "Записка (ODT)…" beside it

    // "Задание"
    RadioGroup *rgTrac, *rgMotor, *rgKamera, *rgMeasure, *rgmVobr;
    QCheckBox *cbNadduv, *cbOhl;
    QWidget *pMotor, *pnn, *pgen, *pAT;
    QLineEdit *eicil, *ee, *eSD, *eRL, *evp, *emFiTeta, *emFiPsi, *emmp, *emms, *enn, *egen, *ez, *ezt, *ePn1,
        *evn1, *evtrv, *ef, *efi, *elamk, *eKPDtr, *eXe, *eKPDb;
    QLabel *lnn, *lnnMeas, *lvn1Meas, *lvtrvMeas, *lFiTeta, *lFiTetaDeg, *lFiPsi, *lFiPsiDeg, *lmp, *lmpMeas, *lms,
        *lmsMeas;

    // "Данные"
    QGroupBox *gbDiz, *gbKarb, *gbTagDiap, *gbTyre, *gbTrack;
    QWidget* pTagDiap;
    RadioGroup *rgDelTag, *rgTyrB, *rgTyrD;
    QLineEdit *eDelnoDiz, *eDeltareg, *eDelGtx, *eDelnoKarb, *eDelnx, *ePnp, *eEpsTag, *elamkol, *edelkol, *ebkol,
        *edkol, *elgus, *ezgus;
    QLabel *lTyrBMeas, *lTyrDMeas;

    // "Расчет"
    QLabel *txtmt, *txtKm, *txtXp, *txtNen, *txtDelTag, *txtDelOsn, *txtqz, *txtv1, *lv1Meas, *txtiz1, *txtrk,
        *txtrno;
    QWidget *prk, *prno;
    StringGrid* sgTrans;
    // What "Расчет" shows: the texts of its last calculations, the unit and
    // the radius as the task now chooses them.
    PageContents calcContents() const;

    // Reading and computing steps.
    void InputMotor();
    void InputNe() override;
    void InputSkor();
    void InputKol();
    bool CalcNe() override;
    bool CalcSkor();
    bool CalcKol();

    // Page buttons.
    void bbtnInputForwardClick();
    void bbtnDataBackClick();
    void bbtnDataForwardClick();
    void bbtnSkorBackClick();
    void bbtnSkorForwardClick();
    void bbtnCalcBackClick();
    void bbtnCalcForwardClick();
    void bbtnTagBackClick();
    void bbtnTagForwardClick();
    void bbtnSkorClick();
    void bbtnTagClick();

    // Switches.
    void rgTracClick();
    void rgMotorClick();
    void rgKameraClick();
    void rgMeasureClick();
    void rgmVobrClick();
    void rgDelTagClick();
    void rgTyrBClick();
    void rgTyrDClick();
    void cbNadduvClick();

    // Leaving an edit of "Задание": false when its text was refused (the
    // focus is back in it).
    bool editExit(QLineEdit* edit);
    bool eKPDbExit();

    // The edit of a task or data input by its name in the report's table.
    QLineEdit* taskEdit(const std::string& name) const;

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    bool event(QEvent* event) override;         // FormActivate
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInputPage();
    void buildDataPage();
    void buildCalcPage();
    void buildPageButtons();
    void connectControls();
    void FormCreate();
    void FormShow();
    void connectPageWindows();
    GraphPage skorPage() const;
    GraphPage tagPage() const;
    void arrangePanels();
    void showEngineGroups();
    void storeEdit(QLineEdit* edit);
    // A page's refusal: the warning, then the offending edit focused with
    // its whole text selected.
    void refuse(const std::string& message, const std::string& focus);
    QVBoxLayout* panelColumn_ = nullptr;
    tractor::NeTexts shownNe_;
    tractor::KolTexts shownKol_;
    bool pageWindowsConnected_ = false;
};

extern FormInstance<TfmTrac> fmTrac;
