#include "dynamics/engine_pages.h"

#include "dynamics/forces_model.h"
#include "dynamics/indicator_model.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "dynamics/tsum_model.h"
#include "shell/detail_forms.h"
#include "shell/done_flags.h"
#include "shell/edit_readers.h"
#include "shell/modal_seam.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "shell/wizard_pages.h"
#include "thermal/motor_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace {

// Each page's done flag and what the page is done with: the thermal
// calculation run in the wizard on the window's inputs, the page's graph
// seen for the data it is drawn from.
struct PageDone {
    DoneFlag flag;
    std::uint64_t (*basis)(const SharedState&);
};

const PageDone kDone[] = {
    {&SharedState::bMotor, [](const SharedState&) { return fmMotor->InputsBasis(); }},
    {&SharedState::bMotorPV, IndicatorBasis},
    {&SharedState::bMotorTZ, ForcesBasis},
    {&SharedState::bMotorTsum, TsumBasis},
};

// The windows whose graph opens a page's "Далее"; the thermal page waits for
// its calculation instead.
GraphPageWindow* (*const kGraphWindow[])() = {
    nullptr,
    []() -> GraphPageWindow* { return fmMotorPV; },
    []() -> GraphPageWindow* { return fmMotorTZ; },
    []() -> GraphPageWindow* { return fmMotorTsum; },
};

} // namespace

EnginePages::EnginePages(QWidget* wizard, QTabWidget* pcAT, const std::array<EnginePage, 4>& pages,
                         const EngineTaskControls& task, EngineTaskSteps& steps)
    : wizard_(wizard), pcAT_(pcAT), pages_(pages), task_(task), steps_(steps)
{
}

QWidget* EnginePages::window(Page page) const
{
    const std::array<QWidget*, 4> windows{fmMotor, fmMotorPV, fmMotorTZ, fmMotorTsum};
    return windows[page];
}

GraphPage EnginePages::graphPage(Page page) const
{
    return {pages_[page].sheet, pages_[page].forward, kGraphWindow[page], kDone[page].flag, kDone[page].basis};
}

// The windows enable the wizard's "Далее" once their graphs have been seen.
void EnginePages::connectWindows()
{
    if (windowsConnected_)
        return;
    windowsConnected_ = true;
    for (Page page : {MotorPV, MotorTZ, MotorTsum})
        ConnectGraphPage(graphPage(page), wizard_);
}

void EnginePages::FormShow()
{
    connectWindows();
    const SharedState& st = state();
    for (const EnginePage& page : pages_)
        pcAT_->setTabVisible(pcAT_->indexOf(page.sheet), st.bCalcMotor);
    task_.bbtnMotor->setVisible(st.bCalcMotor && st.bDevMode);
}

void EnginePages::embed(Page page)
{
    EmbedInPage(window(page), pages_[page].sheet);
}

// The page's results are carried on only while what they were computed from
// stands: an earlier page changed since clears the page's flag.
bool EnginePages::done(Page page) const
{
    SharedState& st = state();
    return StillDone(st, kDone[page].flag, kDone[page].basis(st));
}

// The thermal page's "Далее" stays on: it refuses with a message instead.
void EnginePages::enter(Page page)
{
    if (page == Motor)
        embed(Motor);
    else
        EnterGraphPage(graphPage(page));
}

void EnginePages::release(Page page)
{
    unSetActiveDetailForm(window(page), nullptr);
}

// ---------------------------------------------------------------- the task

void EnginePages::InputMotor()
{
    SharedState& st = state();
    st.icil = EditToWhole(task_.eicil);
    st.e = EditToFloat(task_.ee);
    st.SD = EditToFloat(task_.eSD);
    st.RL = EditToFloat(task_.eRL);
    st.vp = EditToFloat(task_.evp);
}

void EnginePages::readTask()
{
    SharedState& st = state();
    if (!st.bCalcMotor) {
        st.gen = EditToFloat(task_.egen);
        return;
    }
    st.mFiPsi = EditToWhole(task_.emFiPsi);
    st.mmp = EditToFloat(task_.emmp);
    st.mms = EditToFloat(task_.emms);
    st.bVobr = task_.rgmVobr->itemIndex() == 1;
    if (st.bVobr)
        st.mFiTeta = EditToWhole(task_.emFiTeta);
    fmMotor->cbNadduv->setChecked(task_.cbNadduv->isChecked());
    task_.cbOhl->setVisible(task_.cbNadduv->isChecked());
    fmMotor->cbOhl->setChecked(task_.cbOhl->isChecked());
    InputMotor();
    prepareThermalWindow();
}

// The thermal window works on the task's engine and power: the kind as a
// user would choose it (its own handlers run), the engine data copied.
void EnginePages::prepareThermalWindow()
{
    fmMotor->bbtnMiniAT->hide();
    fmMotor->L_Nen->show();
    fmMotor->rgMotor->setItemIndex(task_.rgMotor->itemIndex());
    fmMotor->rgKamera->setItemIndex(task_.rgKamera->itemIndex());
    const std::pair<const char*, QLineEdit*> copies[] = {
        {"i", task_.eicil}, {"E", task_.ee},   {"SD", task_.eSD},
        {"RL", task_.eRL},  {"Vp", task_.evp}, {"nnMot", task_.enn},
    };
    for (const auto& [name, from] : copies)
        fmMotor->inputEdit(name)->setText(from->text());
    fmMotor->L_nd->setText(state().Measure == 1 ? "Угловая скорость ωн, рад/с" : "Частота вращения nн, мин-¹");
    fmMotor->cbDemo->setChecked(true); // keeps the data given to it
    lockThermalInput(true);
}

void EnginePages::lockThermalInput(bool locked)
{
    fmMotor->pInput->setEnabled(!locked);
    fmMotor->cbDemo->setEnabled(!locked);
}

QString EnginePages::bringGenBack()
{
    const auto* field = fmMotor->findChild<QLabel*>("S_gen");
    const QString gen = field ? field->text().trimmed() : QString();
    if (!gen.isEmpty())
        task_.egen->setText(gen);
    return gen;
}

void EnginePages::forwardFromTask()
{
    ShowNextPage(pcAT_);
    if (!state().bCalcMotor)
        return;
    // Shown anywhere, even on the other wizard's page, it is taken out first.
    if (fmMotor->isVisible() || !fmMotor->isWindow())
        release(Motor);
    enter(Motor);
}

void EnginePages::backFromData()
{
    ShowPreviousPage(pcAT_);
    if (state().bCalcMotor)
        embed(MotorTsum);
}

// ---------------------------------------------------------------- page buttons

void EnginePages::bbtnMotorBackClick()
{
    release(Motor);
    ShowPreviousPage(pcAT_);
}

void EnginePages::bbtnMotorForwardClick()
{
    SharedState& st = state();
    // Done when the thermal calculation has run in the wizard on the inputs
    // the window holds now: gе has just been brought back into the task's edit.
    const bool calculated = !bringGenBack().isEmpty() && done(Motor);
    if (!calculated && !st.bDevMode) {
        // Still a page: the engine kind stays the task's.
        Seam::message(Seam::MessageKind::Warning, "Не выполнен тепловой расчет двигателя!", wizard_);
        return;
    }
    lockThermalInput(false);
    st.gen = EditToFloat(task_.egen);
    release(Motor);
    ShowNextPage(pcAT_);
    enter(MotorPV);
}

void EnginePages::bbtnMotorPVBackClick()
{
    release(MotorPV);
    ShowPreviousPage(pcAT_);
    embed(Motor);
    lockThermalInput(true);
}

void EnginePages::bbtnMotorPVForwardClick()
{
    release(MotorPV);
    ShowNextPage(pcAT_);
    enter(MotorTZ);
}

void EnginePages::bbtnMotorTZBackClick()
{
    release(MotorTZ);
    ShowPreviousPage(pcAT_);
    embed(MotorPV);
}

// The flywheel inputs of the forces window are read here: ΣT sizes the
// flywheel from them.
void EnginePages::bbtnMotorTZForwardClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    st.mDeln = EditToFloat(fmMotorTZ->emDeln);
    st.mkIm = EditToFloat(fmMotorTZ->emkIm);
    st.mkDm = EditToFloat(fmMotorTZ->emkDm);
    if (InputRefused(wizard_))
        return;
    if (const std::string refusal = FlywheelRefusal(st); !refusal.empty()) {
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(refusal), wizard_);
        const std::string focus = FlywheelInputRefusal(st).focus;
        for (QLineEdit* edit : {fmMotorTZ->emDeln, fmMotorTZ->emkIm, fmMotorTZ->emkDm})
            if (edit->objectName().toStdString() == "e" + focus)
                FocusWholeText(edit);
        return;
    }
    release(MotorTZ);
    ShowNextPage(pcAT_);
    enter(MotorTsum);
}

void EnginePages::bbtnMotorTsumBackClick()
{
    release(MotorTsum);
    ShowPreviousPage(pcAT_);
    embed(MotorTZ);
}

void EnginePages::bbtnMotorTsumForwardClick()
{
    release(MotorTsum);
    ShowNextPage(pcAT_);
}

void EnginePages::bbtnMotorClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    InputMotor();
    steps_.InputNe();
    if (InputRefused(wizard_) || !steps_.CalcNe())
        return;
    prepareThermalWindow();
    if (!fmMotor->isWindow())
        release(Motor);
    Seam::showModal(fmMotor);
    bringGenBack();
}
