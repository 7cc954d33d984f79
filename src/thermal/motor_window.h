// The thermal calculation window: engine data, cycle parameters with their
// limits and steppers, every result with its typical range.
#pragma once

#include "shell/form_instance.h"
#include "shell/page_contents.h"
#include "thermal/thermal_model.h"

#include <QDialog>

#include <cstdint>
#include <map>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class RadioGroup;
class UpDown;

class TfmMotor : public QDialog {
    Q_OBJECT
public:
    explicit TfmMotor(QWidget* parent = nullptr);

    QMenuBar* MainMenu = nullptr; // "Файл": the variant, while a window of its own
    QFrame* pInput;
    RadioGroup* rgMotor;
    RadioGroup* rgKamera;
    QCheckBox* cbNadduv;
    QCheckBox* cbOhl;
    QPushButton* bbtnMiniAT;
    QLabel* L_Nen;
    QLabel* L_nd;
    QWidget* Panel_nadduv;
    QLabel* lTz;
    QPushButton* bbtnCalc;
    QPushButton* bbtnDemo;
    QPushButton* bbtnReset;
    QPushButton* bbtnNote;   // «Расчет с формулами»: calculates, then the steps
    QPushButton* bbtnReport; // "Отчет PDF…": calculates, then the document; on its own only
    QPushButton* bbtnNoteOdt; // "Записка (ODT)…", alike
    QCheckBox* cbDemo;

    // The edit of an input by its name ("Nen", "Pg" …).
    QLineEdit* inputEdit(const std::string& name) const;
    // What a calculation now would be computed from: every input as typed,
    // the engine kind and the unit of the speed.
    std::uint64_t InputsBasis() const;

    void TipMotor();
    void ProgInput();
    bool ProgCalc(); // false when the model refused (the user was told why)
    void ProgOutput();
    void ProgDemoInit();
    void ProgDemoReset();

    bool bbtnCalcClick(); // true when calculated
    void bbtnDemoClick();
    void bbtnResetClick();
    void bbtnMiniATClick();
    // Each stepper at the number its edit holds (a text that is no number
    // leaves it): after a variant is opened, a step goes on from there.
    void setSteppersFromEdits();

    // What the results panel shows: the fields column by column, the
    // residual gas check, the combustion equation.
    PageContents contents() const;

protected:
    void showEvent(QShowEvent* event) override; // FormShow
    bool event(QEvent* event) override;         // FormActivate

private:
    // A cycle parameter: caption, edit, stepper (none for To and Po), limits.
    struct CycleRow {
        QLabel* caption = nullptr;
        QLineEdit* edit = nullptr;
        UpDown* stepper = nullptr;
        QLabel* limits = nullptr;
    };
    // A result: caption, field and the range label beside it (none for the
    // residual gas check).
    struct ResultRow {
        QLabel* caption = nullptr;
        QLabel* field = nullptr;
        QLabel* range = nullptr;
        ShownField shown; // what the three labels say
        bool onPage = true;
        void setVisible(bool visible);
        void setCaption(const QString& text);
    };

    void buildInputPanel();
    QWidget* buildCycleParameters();
    QWidget* buildResults();
    void addCycleRow(class QGridLayout* grid, int row, const char* name);
    void addResultRow(class QGridLayout* grid, int row, int column, const char* field);
    void applyTooltips();

    void FormShow();
    void FormActivate();
    void stepperChanged(const std::string& name, int position);
    void setStepperLimits();
    void setSteppersFromValues();
    void demoValues(bool writeEngineData, bool alwaysPlainPetrol);
    bool engineDataEmpty() const;

    ThermalSwitches switches() const;

    std::map<std::string, QLineEdit*> edits_;
    std::map<std::string, CycleRow> cycle_;
    std::map<std::string, ResultRow> results_; // by field name S_…

    ThermalInputs values_; // what was last read or loaded
    ThermalKind kind_;
    double Po_ = 0.1;      // ambient pressure of the limit labels
    ThermalOutcome shown_; // the results on the window
    std::string equation_; // as lTz shows it
};

extern FormInstance<TfmMotor> fmMotor;
