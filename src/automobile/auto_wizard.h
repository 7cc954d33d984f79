// The automobile traction calculation wizard: the task, optionally the
// engine's thermal calculation and dynamics, the speed characteristic and
// tyre data, the traction parameters with the gear table, the dynamic and
// the fuel economy characteristics, page by page.
#pragma once

#include "dynamics/engine_pages.h"
#include "shell/form_instance.h"
#include "automobile/auto_params.h"
#include "shell/page_contents.h"
#include "shell/wizard_pages.h"

#include <memory>
#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class StringGrid;

class TfmAuto : public WizardDialog, private EngineTaskSteps, public EnginePagesOwner {
    Q_OBJECT
public:
    explicit TfmAuto(QWidget* parent = nullptr);

    QWidget *tsInput, *tsMotor, *tsMotorPV, *tsMotorTZ, *tsMotorTsum, *tsData, *tsSkor, *tsCalc, *tsDin, *tsEcon;

    // Page "Задание".
    RadioGroup *rgPramUskor, *rgUskor, *rgMotor, *rgKamera, *rgMeasure, *rgmVobr;
    QLineEdit* eUskor;
    QCheckBox *cbNadduv, *cbOhl;
    QLabel *lFPsi, *lFPsiMeas, *lFTeta, *lFTetaMeas, *lmp, *lmpMeas, *lms, *lmsMeas;
    QLineEdit *emFPsi, *emFTeta, *emmp, *emms;
    QFrame *pMotor, *pnn, *pAT, *pgen;
    QLineEdit *eicil, *ee, *eSD, *eRL, *evp;
    QLabel *lnn, *lnnMeas, *lvmaxMeas;
    QLineEdit *enn, *ez, *emg, *eGmax, *evmax, *ePsipr, *ePsimax, *eKPDtr, *eK, *eB, *eH, *egen;
    QPushButton* bbtnMotor;

    // Page "Данные".
    QLineEdit *elamkol, *edelkol, *ebkol, *edkol;
    QLabel *lTyrBMeas, *lTyrDMeas;
    RadioGroup *rgTyrB, *rgTyrD;
    QGroupBox *gbKarb, *gbDiz;
    QLineEdit *eDelnoKarb, *eDelnx, *eDelnoDiz, *eDeltareg, *eDelGtx;
    QPushButton* bbtnSkor;

    // Page "Расчет".
    QLabel *txtma, *txtGa, *txtGg, *txtGgRealy, *txtGo, *txtFlob, *txtNen, *txtio, *txtik1, *txtqz, *txtrk;
    StringGrid* sgTrans;
    // What "Расчет" shows: the texts of its last calculations, the unit as
    // the task now chooses it.
    PageContents calcContents() const;
    QCheckBox* cbUniversDin;
    RadioGroup *rgGruzDin, *rgGruzEcon, *rgLinEcon;
    QGroupBox *gbDin, *gbEcon;
    QFrame *pEcon, *pLinEcon;
    QLineEdit *ero, *eDelPsi1, *eDelPsi2, *eDelPsi3;
    QPushButton *bbtnDin, *bbtnEcon;
    QPushButton* bbtnNote; // «Расчет с формулами» of the page "Расчет"

    // Back and forward buttons of every page.
    QPushButton* bbtnInputForward;
    QPushButton *bbtnMotorBack, *bbtnMotorForward, *bbtnMotorPVBack, *bbtnMotorPVForward;
    QPushButton *bbtnMotorTZBack, *bbtnMotorTZForward, *bbtnMotorTsumBack, *bbtnMotorTsumForward;
    QPushButton *bbtnDataBack, *bbtnDataForward, *bbtnSkorBack, *bbtnSkorForward;
    QPushButton *bbtnCalcBack, *bbtnCalcForward, *bbtnDinBack, *bbtnDinForward, *bbtnEconBack, *bbtnEconForward;
    QPushButton* bbtnReport; // "Отчет PDF…" on the last page
    QPushButton* bbtnNoteOdt; // "Записка (ODT)…" beside it

    // Reading and computing methods of the traction calculation.
    void InputMotor();
    void InputNe() override;
    void InputSkor();
    void InputKol();
    bool CalcNe() override; // false when the task was refused (the user was told)
    bool CalcSkor(); // false when the speed characteristic refused (the user was told)
    bool CalcKol(); // false when refused (the user was told)

    void FormShow();

    // Page "Задание".
    void rgMotorClick();
    void rgKameraClick();
    void rgMeasureClick();
    void rgPramUskorClick();
    void rgUskorClick();
    void rgmVobrClick();
    void cbNadduvClick();
    void emFPsiExit();
    void emFTetaExit();
    void emmpExit();
    void emmsExit();
    void bbtnInputForwardClick();
    // Page "Данные" and the speed characteristic.
    void rgTyrBClick();
    void rgTyrDClick();
    void bbtnDataBackClick();
    void bbtnDataForwardClick();
    void bbtnSkorClick();
    void bbtnSkorBackClick();
    void bbtnSkorForwardClick();
    // Page "Расчет" and the characteristics.
    void rgLinEconClick();
    void bbtnCalcBackClick();
    void bbtnCalcForwardClick();
    void bbtnDinClick();
    void bbtnEconClick();
    void bbtnDinBackClick();
    void bbtnDinForwardClick();
    void bbtnEconBackClick();
    void bbtnEconForwardClick();

    // The speed characteristic belongs to the current data.
    bool SpeedCharacteristicCurrent() const;

    // The edit of an input by its name in the report's table.
    QLineEdit* taskEdit(const std::string& name) const;
    // A page's refusal: the warning, then the offending edit focused with
    // its whole text selected.
    void refuse(const std::string& message, const std::string& focus);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildInputPage();
    void buildDataPage();
    void buildCalcPage();
    void buildPageButtons();
    void connectControls();
    void FormCreate();
    void connectPageWindows();
    GraphPage skorPage() const;
    GraphPage dinPage() const;
    GraphPage econPage() const;
    void placePanels();
    void release(QWidget* window);
    void setDinOptions();
    bool setEconOptions();
    void setEconCaption();

    bool pageWindowsConnected_ = false;
    CalcNeTexts shownNe_;
    CalcKolTexts shownKol_;
};

extern FormInstance<TfmAuto> fmAuto;
