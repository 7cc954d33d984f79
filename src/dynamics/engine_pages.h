// The four engine pages a traction wizard shows between its task page and its
// data page when the thermal calculation is part of the run: "Тепловой
// расчет", "p-V, p-φ", "T, Z" and "ΣT". Both wizards hold one of these and
// hand it the controls of their own pages; the page steps, the gates and what
// the task page gives the thermal window are kept here once.
#pragma once

#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class RadioGroup;
struct GraphPage;

// The controls of a wizard's task page that the engine pages read.
struct EngineTaskControls {
    RadioGroup* rgMotor; // engine kind and chamber, given to the thermal window
    RadioGroup* rgKamera;
    QCheckBox* cbNadduv;
    QCheckBox* cbOhl;
    RadioGroup* rgmVobr; // in-line or V engine
    QLineEdit *eicil, *ee, *eSD, *eRL, *evp, *enn;
    QLineEdit *emFiPsi, *emFiTeta, *emmp, *emms;
    QLineEdit* egen;        // gе: typed without the thermal calculation, its result with it
    QPushButton* bbtnMotor; // developer shortcut to the thermal window
};

// An engine page: its tab sheet and the two buttons on it.
struct EnginePage {
    QWidget* sheet;
    QPushButton* back;
    QPushButton* forward;
};

// The pages of a wizard that names them as both wizards do.
template <class Wizard>
std::array<EnginePage, 4> EnginePagesOf(const Wizard& w)
{
    return {{{w.tsMotor, w.bbtnMotorBack, w.bbtnMotorForward},
             {w.tsMotorPV, w.bbtnMotorPVBack, w.bbtnMotorPVForward},
             {w.tsMotorTZ, w.bbtnMotorTZBack, w.bbtnMotorTZForward},
             {w.tsMotorTsum, w.bbtnMotorTsumBack, w.bbtnMotorTsumForward}}};
}

// The wizard's own reading and computing of its task page.
class EngineTaskSteps {
public:
    virtual void InputNe() = 0;
    virtual bool CalcNe() = 0; // false when refused (the user was told why)

protected:
    ~EngineTaskSteps() = default;
};

class EnginePages {
public:
    // The calculation windows are created after the wizards: nothing here
    // touches them before the wizard is first shown.
    EnginePages(QWidget* wizard, QTabWidget* pcAT, const std::array<EnginePage, 4>& pages,
                const EngineTaskControls& task, EngineTaskSteps& steps);

    // The wizard is being shown: the pages are there with the thermal
    // calculation only, the shortcut in developer mode too.
    void FormShow();

    // The engine data of the task page into the state.
    void InputMotor();
    // The engine part of leaving the task page: with the thermal calculation
    // the crank gear and the engine data into the state and the thermal
    // window given them; without it gе as typed.
    void readTask();
    // The wizard goes on from the task page (the page before these): the next
    // page, with the thermal calculation the thermal window embedded there.
    void forwardFromTask();
    // The wizard goes back from the data page (the page after these): the
    // previous page, with the thermal calculation the ΣT window embedded there.
    void backFromData();

    void bbtnMotorBackClick();
    void bbtnMotorForwardClick();
    void bbtnMotorPVBackClick();
    void bbtnMotorPVForwardClick();
    void bbtnMotorTZBackClick();
    void bbtnMotorTZForwardClick();
    void bbtnMotorTsumBackClick();
    void bbtnMotorTsumForwardClick();
    // Developer shortcut: the thermal window on the task's data, on its own.
    void bbtnMotorClick();

private:
    enum Page { Motor, MotorPV, MotorTZ, MotorTsum };

    QWidget* window(Page page) const;
    // The page's done flag, cleared when its data have changed since.
    bool done(Page page) const;
    // The page's window embedded with the page's buttons in front.
    void embed(Page page);
    // Reached going forward: its "Далее" also waits for the page's done flag.
    void enter(Page page);
    GraphPage graphPage(Page page) const;
    void release(Page page);
    void prepareThermalWindow();
    // The thermal window's own inputs: closed while it works on the task's data.
    void lockThermalInput(bool locked);
    // gе of the thermal calculation, copied into the task's edit; empty when
    // there is none.
    QString bringGenBack();
    void connectWindows();

    QWidget* wizard_;
    QTabWidget* pcAT_;
    std::array<EnginePage, 4> pages_;
    EngineTaskControls task_;
    EngineTaskSteps& steps_;
    bool windowsConnected_ = false;
};

// The engine pages' buttons as a wizard's own: a wizard derives from this
// and makes its pages once its controls exist.
class EnginePagesOwner {
public:
    void bbtnMotorBackClick() { enginePages_->bbtnMotorBackClick(); }
    void bbtnMotorForwardClick() { enginePages_->bbtnMotorForwardClick(); }
    void bbtnMotorPVBackClick() { enginePages_->bbtnMotorPVBackClick(); }
    void bbtnMotorPVForwardClick() { enginePages_->bbtnMotorPVForwardClick(); }
    void bbtnMotorTZBackClick() { enginePages_->bbtnMotorTZBackClick(); }
    void bbtnMotorTZForwardClick() { enginePages_->bbtnMotorTZForwardClick(); }
    void bbtnMotorTsumBackClick() { enginePages_->bbtnMotorTsumBackClick(); }
    void bbtnMotorTsumForwardClick() { enginePages_->bbtnMotorTsumForwardClick(); }
    void bbtnMotorClick() { enginePages_->bbtnMotorClick(); }

protected:
    ~EnginePagesOwner() = default;
    std::unique_ptr<EnginePages> enginePages_;
};
