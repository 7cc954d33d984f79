/*
 * Drives the automobile wizard: it reads the edits into the shared state, checks them, runs the
 * calculation steps and shows their texts and graph windows. The Forward handlers of the input
 * pages clear the input flags, read their edits, stop at an unreadable or refused value, compute,
 * and only then turn the page. Results travel between pages and windows through state(), so a page
 * relies on the ones before it having been computed. The thermal and dynamics pages are handed to
 * EnginePages, which gets this wizard's controls. In developer mode extra buttons open the graph
 * windows as modal dialogs.
 */
#include "automobile/auto_wizard.h"

#include "automobile/auto_params.h"
#include "automobile/auto_report_inputs.h"
#include "automobile/auto_tooltips.h"
#include "automobile/auto_units.h"
#include "automobile/calc_page_contents.h"
#include "automobile/din_window.h"
#include "automobile/dynamic_model.h"
#include "automobile/econ_window.h"
#include "automobile/economy_model.h"
#include "automobile/grid_texts.h"
#include "dynamics/motor_tz_window.h"
#include "shell/detail_forms.h"
#include "shell/edit_readers.h"
#include "shell/input_edits.h"
#include "shell/modal_seam.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "shell/string_grid.h"
#include "shell/wizard_pages.h"
#include "thermal/mini_at_window.h"
#include "thermal/power_estimate.h"
#include "speed/speed_model.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"

#include <QCheckBox>
#include <QShowEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <type_traits>

FormInstance<TfmAuto> fmAuto;

namespace {

// Indexed by the item index of the load groups rgGruzDin and rgGruzEcon.
const char* const kLoadText[] = {"порожнего автомобиля", "груженого автомобиля"};

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

void warn(const QString& text, QWidget* parent)
{
    Seam::message(Seam::MessageKind::Warning, text, parent);
}

} // namespace

// The order matters: the pages and their controls must exist before they are connected and before
// their pointers are handed to EnginePages. FormCreate comes after that because it calls click
// handlers, and rgMotorClick also reaches into fmMotor, which therefore has to be usable by then.
TfmAuto::TfmAuto(QWidget* parent) : WizardDialog("Тяговый расчет автомобиля", parent)
{
    pcAT->setFocusPolicy(Qt::NoFocus);
    tsInput = addPage("Задание", "tsInput");
    tsMotor = addPage("Тепловой расчет", "tsMotor");
    tsMotorPV = addPage("p-V, p-φ", "tsMotorPV");
    tsMotorTZ = addPage("T, Z", "tsMotorTZ");
    tsMotorTsum = addPage("ΣT", "tsMotorTsum");
    tsData = addPage("Данные", "tsData");
    tsSkor = addPage("Скоростная характеристика", "tsSkor");
    tsCalc = addPage("Расчет", "tsCalc");
    tsDin = addPage("Динамическая характеристика", "tsDin");
    tsEcon = addPage("Экономическая характеристика", "tsEcon");
    buildInputPage();
    buildDataPage();
    buildCalcPage();
    buildPageButtons();
    connectControls();
    enginePages_ = std::make_unique<EnginePages>(
        this, pcAT, EnginePagesOf(*this),
        EngineTaskControls{rgMotor, rgKamera, cbNadduv, cbOhl, rgmVobr, eicil, ee, eSD, eRL, evp, enn, emFPsi,
                           emFTeta, emmp, emms, egen, bbtnMotor},
        static_cast<EngineTaskSteps&>(*this));
    FormCreate();
    KeepAutoTooltips(*this);
}

void TfmAuto::connectControls()
{
    connect(rgMotor, &RadioGroup::clicked, this, &TfmAuto::rgMotorClick);
    connect(rgKamera, &RadioGroup::clicked, this, &TfmAuto::rgKameraClick);
    connect(rgMeasure, &RadioGroup::clicked, this, &TfmAuto::rgMeasureClick);
    connect(rgPramUskor, &RadioGroup::clicked, this, &TfmAuto::rgPramUskorClick);
    connect(rgUskor, &RadioGroup::clicked, this, &TfmAuto::rgUskorClick);
    connect(rgmVobr, &RadioGroup::clicked, this, &TfmAuto::rgmVobrClick);
    // QCheckBox::clicked is not emitted when code calls setChecked, so such code must refresh
    // cbOhl itself, as FormShow does.
    connect(cbNadduv, &QCheckBox::clicked, this, &TfmAuto::cbNadduvClick);
    connect(emFPsi, &QLineEdit::editingFinished, this, &TfmAuto::emFPsiExit);
    connect(emFTeta, &QLineEdit::editingFinished, this, &TfmAuto::emFTetaExit);
    connect(emmp, &QLineEdit::editingFinished, this, &TfmAuto::emmpExit);
    connect(emms, &QLineEdit::editingFinished, this, &TfmAuto::emmsExit);
    connect(rgTyrB, &RadioGroup::clicked, this, &TfmAuto::rgTyrBClick);
    connect(rgTyrD, &RadioGroup::clicked, this, &TfmAuto::rgTyrDClick);
    connect(rgLinEcon, &RadioGroup::clicked, this, &TfmAuto::rgLinEconClick);
    const std::pair<QPushButton*, void (TfmAuto::*)()> buttons[] = {
        {bbtnInputForward, &TfmAuto::bbtnInputForwardClick},
        {bbtnMotor, &TfmAuto::bbtnMotorClick},
        {bbtnMotorBack, &TfmAuto::bbtnMotorBackClick},
        {bbtnMotorForward, &TfmAuto::bbtnMotorForwardClick},
        {bbtnMotorPVBack, &TfmAuto::bbtnMotorPVBackClick},
        {bbtnMotorPVForward, &TfmAuto::bbtnMotorPVForwardClick},
        {bbtnMotorTZBack, &TfmAuto::bbtnMotorTZBackClick},
        {bbtnMotorTZForward, &TfmAuto::bbtnMotorTZForwardClick},
        {bbtnMotorTsumBack, &TfmAuto::bbtnMotorTsumBackClick},
        {bbtnMotorTsumForward, &TfmAuto::bbtnMotorTsumForwardClick},
        {bbtnDataBack, &TfmAuto::bbtnDataBackClick},
        {bbtnDataForward, &TfmAuto::bbtnDataForwardClick},
        {bbtnSkor, &TfmAuto::bbtnSkorClick},
        {bbtnSkorBack, &TfmAuto::bbtnSkorBackClick},
        {bbtnSkorForward, &TfmAuto::bbtnSkorForwardClick},
        {bbtnCalcBack, &TfmAuto::bbtnCalcBackClick},
        {bbtnCalcForward, &TfmAuto::bbtnCalcForwardClick},
        {bbtnDin, &TfmAuto::bbtnDinClick},
        {bbtnEcon, &TfmAuto::bbtnEconClick},
        {bbtnDinBack, &TfmAuto::bbtnDinBackClick},
        {bbtnDinForward, &TfmAuto::bbtnDinForwardClick},
        {bbtnEconBack, &TfmAuto::bbtnEconBackClick},
        {bbtnEconForward, &TfmAuto::bbtnEconForwardClick},
    };
    for (const auto& [b, handler] : buttons)
        connect(b, &QPushButton::clicked, this, handler);
}

void TfmAuto::FormCreate()
{
    pcAT->setCurrentIndex(0);
    // Both groups share one place on the page; rgMotorClick shows one of them and hides the other.
    gbKarb->move(gbDiz->pos());
    SharedState& st = state();
    st.Measure = 0;
    st.TyrB = 0;
    st.TyrD = 0;
    st.MotorType = 0;
    st.PramUskor = 2;
    st.bGruzDin = false;
    st.bGruzEcon = true;
    QStringList headers;
    for (const std::string& h : automobile::GearHeaders(0))
        headers << QString::fromStdString(h);
    GridInit(sgTrans, headers, 1);
    GridAutoWidth(sgTrans, {"Передача", "55,555", "555,555", "v, км/ч"}, 0, 0);
    // No click has happened yet, so the handlers are called directly to bring visibility, labels
    // and the state in line with the initial choices.
    rgMotorClick();
    rgPramUskorClick();
    rgLinEconClick();
    txtGgRealy->hide();
}

// The page windows are created after the wizard: they are tied to its
// Forward buttons on the first show.
void TfmAuto::connectPageWindows()
{
    // FormShow calls this on each opening of the wizard; without the guard a second opening would
    // connect the same buttons again.
    if (pageWindowsConnected_)
        return;
    pageWindowsConnected_ = true;
    for (const GraphPage& page : {skorPage(), dinPage(), econPage()})
        ConnectGraphPage(page, this);
}

GraphPage TfmAuto::skorPage() const
{
    return SpeedPage(tsSkor, bbtnSkorForward);
}

GraphPage TfmAuto::dinPage() const
{
    // The lambda looks fmDin up when it is called rather than when the page is described, so a
    // window created later is still found.
    return {tsDin, bbtnDinForward, []() -> GraphPageWindow* { return fmDin; }, &SharedState::bDin, DynamicBasis};
}

GraphPage TfmAuto::econPage() const
{
    return {tsEcon, bbtnEconForward, []() -> GraphPageWindow* { return fmEcon; }, &SharedState::bEcon,
            EconomyBasis};
}

void TfmAuto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow then would send the user back to the first page and could type
    // the demonstration values over the input.
    if (!event->spontaneous()) {
        placePages(); // the menu bar follows the style chosen since
        FormShow();
    }
}

// Without the engine calculation the pMotor panel is hidden, so pAT moves up from 270 to 120 to
// fill the gap, and pnn and pgen go below it. With the calculation pnn stands above pAT instead.
void TfmAuto::placePanels()
{
    if (state().bCalcMotor) {
        pnn->move(8, 240);
        pAT->move(8, 270);
        pgen->move(485, 270);
    } else {
        pAT->move(8, 120);
        pnn->move(8, 270);
        pgen->move(8, 300);
    }
}

void TfmAuto::FormShow()
{
    connectPageWindows();
    SharedState& st = state();
    // In developer mode the page that was open last stays open.
    if (!st.bDevMode)
        pcAT->setCurrentIndex(0);
    const bool motor = st.bCalcMotor;
    egen->setEnabled(!motor);
    for (QWidget* w : std::initializer_list<QWidget*>{pMotor, cbNadduv, rgmVobr, lFPsi, emFPsi, lFPsiMeas, lmp,
                                                      emmp, lmpMeas, lms, emms, lmsMeas})
        w->setVisible(motor);
    enginePages_->FormShow();
    pgen->setVisible(!motor);
    for (QWidget* w : {bbtnSkor, bbtnDin, bbtnEcon})
        w->setVisible(st.bDevMode);
    cbOhl->setVisible(cbNadduv->isVisible() && cbNadduv->isChecked());
    placePanels();

    // Must come before the call of rgmVobrClick below, which shows the angle's edit by this
    // choice.
    if (st.bDemo && motor)
        rgmVobr->setItemIndex(ReportValues(AutomobileReportTable()).on("bVobr") ? 1 : 0);
    rgmVobrClick();

    if (st.bDemo) {
        // The demonstration of the report's table, its speeds in the unit chosen.
        ReportValues demo(AutomobileReportTable());
        // The switches are set before any text is taken, because defaults may depend on the engine
        // kind, the unit and the thermal calculation.
        demo.set("motor", rgMotor->itemIndex() == 1 ? "diesel" : "petrol");
        demo.set("Measure", std::to_string(rgMeasure->itemIndex()));
        demo.set("thermal", motor ? "1" : "0");
        // Texts of the table are passed through WithDecSep so that they are typed with the decimal
        // separator the edits use.
        auto typed = [&demo](const char* name) { return QString::fromStdString(WithDecSep(demo.text(name))); };
        TypeDemonstration(this, demo, {"pMotor", "pnn", "pAT", "engineData", "gbTyre"});
        fmMotorTZ->emDeln->setText(typed("mDeln"));
        fmMotorTZ->emkIm->setText(typed("mkIm"));
        fmMotorTZ->emkDm->setText(typed("mkDm"));
        if (!motor)
            egen->setText(typed("gen"));
        // The power estimate takes its speeds in km/h whatever the unit.
        demo.set("Measure", "0");
        TypeValues(fmMiniAT, AutoPowerInputs(), demo);
    }
    // Comes after the demonstration values, so in developer mode 326 replaces what was typed into
    // egen. The label in the thermal window is found by its object name and skipped when there is
    // none.
    if (st.bDevMode) {
        txtGgRealy->show();
        egen->setText("326");
        if (auto* gen = fmMotor->findChild<QLabel*>("S_gen"))
            gen->setText("326");
    }
}

// --- reading and computing ------------------------------------------------

void TfmAuto::InputMotor()
{
    enginePages_->InputMotor();
}

// Takes the unit, the engine kind and the edits of two panels. MotorType is coded just as in
// AutomobileReportInto, so the wizard and the report lead to the same state. The overdrive ratio
// and the engine data are read separately by bbtnInputForwardClick.
void TfmAuto::InputNe()
{
    SharedState& st = state();
    st.Measure = rgMeasure->itemIndex();
    st.bDiz = rgMotor->itemIndex() == 1;
    st.iDiz = st.bDiz ? 1 : 0;
    st.MotorType = st.bDiz ? (rgKamera->itemIndex() == 1 ? 2 : 1) : 0;
    ReadInputEdits(this, AutomobileReportTable(), {"pnn", "pAT"});
}

// Each kind of engine has its own edits for the same state fields. For petrol Deltareg comes from
// eDelnx and DelGtx is left as it was; a diesel fills all three.
void TfmAuto::InputSkor()
{
    SharedState& st = state();
    if (rgMotor->itemIndex() == 0) {
        st.Delno = EditToFloat(eDelnoKarb);
        st.Deltareg = EditToFloat(eDelnx);
    } else {
        st.Delno = EditToFloat(eDelnoDiz);
        st.Deltareg = EditToFloat(eDeltareg);
        st.DelGtx = EditToFloat(eDelGtx);
    }
}

void TfmAuto::InputKol()
{
    SharedState& st = state();
    st.TyrB = rgTyrB->itemIndex();
    st.TyrD = rgTyrD->itemIndex();
    ReadInputEdits(this, AutomobileReportTable(), {"gbTyre"});
}

// The fields and shownNe_ change only after both checks have passed, so a refused task leaves the
// former results on the page and the kept texts still match them.
bool TfmAuto::CalcNe()
{
    const PageRefusal refusal = TaskInputRefusal(state(), rgUskor->itemIndex() == 1);
    if (!refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return false;
    }
    const CalcNeTexts t = automobile::CalcNe(state());
    if (!t.refusal.empty()) {
        refuse(t.refusal, t.focus);
        return false;
    }
    shownNe_ = t;
    txtma->setText(qs(t.txtma));
    txtGa->setText(qs(t.txtGa));
    txtGgRealy->setText(qs(t.txtGgRealy));
    txtGo->setText(qs(t.txtGo));
    txtGg->setText(qs(t.txtGg));
    txtFlob->setText(qs(t.txtFlob));
    txtNen->setText(qs(t.txtNen));
    // The nominal power also goes into the thermal window's edit, so this must run before the user
    // is taken to that page.
    if (auto* power = fmMotor->findChild<QLineEdit*>("E_Nen"))
        power->setText(qs(t.E_Nen));
    return true;
}

bool TfmAuto::CalcSkor()
{
    // The leading :: is needed: inside the class the plain name would mean this method, not the
    // calculation. The outcome names no input to blame, so a refusal always points at Delno.
    const SkorOutcome outcome = ::CalcSkor(state());
    if (!outcome.ok)
        refuse(outcome.refusal, "Delno");
    return outcome.ok;
}

bool TfmAuto::CalcKol()
{
    const CalcKolTexts t = automobile::CalcKol(state(), rgUskor->itemIndex() == 1);
    if (!t.refusal.empty()) {
        refuse(t.refusal, t.focus);
        return false;
    }
    // Kept for calcContents, which rebuilds the page's content from these texts without computing
    // again.
    shownKol_ = t;
    txtrk->setText(qs(t.txtrk));
    txtio->setText(qs(t.txtio));
    txtik1->setText(qs(t.txtik1));
    txtqz->setText(qs(t.txtqz));
    ShowGridTexts(sgTrans, t.sgTrans);
    // The last argument is the distance from the grid's top down to gbEcon, the room the grid has
    // above that group.
    GridFitSize(sgTrans, 0, gbEcon->y() - sgTrans->y());
    return true;
}

PageContents TfmAuto::calcContents() const
{
    return automobile::CalcPageContents(shownNe_, shownKol_, rgMeasure->itemIndex(), state().bDevMode);
}

// --- moving between pages -------------------------------------------------

void TfmAuto::release(QWidget* window)
{
    unSetActiveDetailForm(window, nullptr);
}

// --- page "Задание" -------------------------------------------------------

void TfmAuto::rgMotorClick()
{
    const bool diesel = rgMotor->itemIndex() == 1;
    fmMotor->rgMotor->setItemIndex(rgMotor->itemIndex());
    rgKamera->setVisible(diesel);
    gbDiz->setVisible(diesel);
    gbKarb->setVisible(!diesel);
    ero->setText(qs(FloatToStrSep(diesel ? 0.835 : 0.725)));
}

void TfmAuto::rgKameraClick()
{
    fmMotor->rgKamera->setItemIndex(rgKamera->itemIndex());
}

// Changes the state's unit and the labels only; numbers already typed into the edits are not
// converted.
void TfmAuto::rgMeasureClick()
{
    const int m = rgMeasure->itemIndex();
    state().Measure = m;
    lvmaxMeas->setText(Auto::SpeedUnit(m));
    lnnMeas->setText(m == 0 ? "мин-¹" : "рад/с");
    lnn->setText(m == 0 ? "Номинальная частота вращения коленчатого вала nн"
                        : "Номинальная угловая скорость коленчатого вала ωн");
    sgTrans->setCell(3, 0, Auto::SpeedHeader(m));
}

void TfmAuto::rgPramUskorClick()
{
    const bool overdrive = rgPramUskor->itemIndex() == 1;
    state().PramUskor = overdrive ? 3 : 2;
    rgUskor->setVisible(overdrive);
    // rgUskor keeps its choice while it is hidden, so the edit's visibility has to depend on both
    // groups.
    eUskor->setVisible(overdrive && rgUskor->itemIndex() == 1);
}

void TfmAuto::rgUskorClick()
{
    eUskor->setVisible(rgUskor->itemIndex() == 1);
}

void TfmAuto::rgmVobrClick()
{
    // isVisibleTo(tsInput) tells whether the group would be seen with its page shown, so the
    // answer also holds while another page is open. FormShow has to settle the group's visibility
    // before calling this.
    const bool v = rgmVobr->isVisibleTo(tsInput) && rgmVobr->itemIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lFTeta, emFTeta, lFTetaMeas})
        w->setVisible(v);
}

void TfmAuto::cbNadduvClick()
{
    cbOhl->setVisible(cbNadduv->isChecked());
}

namespace {

// On leaving one of the engine's edits its number is taken at once, read as
// the tractor's edits are: a bad character pointed at, a number beyond a
// double refused; an empty edit gives -1 and bEmptyInput until the page's
// step reads it anew.
template <class Number>
void takeOnExit(QLineEdit* edit, Number& to)
{
    ExitCheck([&] {
        if (EditIsFloat(edit)) {
            // The reader is chosen at compile time by the field's type: an int field goes through
            // EditToWhole, another type through EditToFloat.
            if constexpr (std::is_same_v<Number, int>)
                to = EditToWhole(edit);
            else
                to = EditToFloat(edit);
        }
        return true;
    });
}

} // namespace

void TfmAuto::emFPsiExit()
{
    takeOnExit(emFPsi, state().mFiPsi);
}

void TfmAuto::emFTetaExit()
{
    takeOnExit(emFTeta, state().mFiTeta);
}

void TfmAuto::emmpExit()
{
    takeOnExit(emmp, state().mmp);
}

void TfmAuto::emmsExit()
{
    takeOnExit(emms, state().mms);
}

void TfmAuto::bbtnInputForwardClick()
{
    SharedState& st = state();
    // The readers raise these flags and InputRefused looks at them. A flag left from leaving an
    // empty edit earlier would otherwise stop the page although the edit has been filled since.
    st.bEmptyInput = st.bBadInput = false;
    InputNe();
    if (rgUskor->itemIndex() == 1)
        st.Uskor = EditToFloat(eUskor);
    enginePages_->readTask();
    if (InputRefused(this))
        return;
    // Ranges are checked only once the readings are known to be good, so a number that could not
    // be read is not reported as being out of range.
    if (const PageRefusal refusal = TaskPageRefusal(st, rgUskor->itemIndex() == 1); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    // Computed before moving on, because the engine pages take the nominal power it writes.
    if (!CalcNe())
        return;
    enginePages_->forwardFromTask();
}

// Finds the edit for the input a refusal names. "Deltareg", for instance, gives eDelnx for petrol
// and eDeltareg for a diesel; other names are looked up in the report's table. A name the table
// does not have gives null, and the message then has no edit to focus.
QLineEdit* TfmAuto::taskEdit(const std::string& name) const
{
    // The engine multipliers have an edit for each kind of engine.
    const bool diesel = rgMotor->itemIndex() == 1;
    if (name == "Delno")
        return diesel ? eDelnoDiz : eDelnoKarb;
    if (name == "Deltareg")
        return diesel ? eDeltareg : eDelnx;
    const ReportInput* in = AutomobileReportTable().find(name);
    return in ? InputEdit(this, *in) : nullptr;
}

void TfmAuto::refuse(const std::string& message, const std::string& focus)
{
    RefuseWithFocus(qs(message), taskEdit(focus), this);
}

// --- page "Данные" and the speed characteristic -----------------------------

void TfmAuto::rgTyrBClick()
{
    // Item 0 means inches, item 1 millimetres. InputKol reads the group again before computing.
    state().TyrB = rgTyrB->itemIndex();
    lTyrBMeas->setText(state().TyrB == 0 ? "дюйм." : "мм");
}

void TfmAuto::rgTyrDClick()
{
    state().TyrD = rgTyrD->itemIndex();
    lTyrDMeas->setText(state().TyrD == 0 ? "дюйм." : "мм");
}

void TfmAuto::bbtnDataBackClick()
{
    enginePages_->backFromData();
}

void TfmAuto::bbtnDataForwardClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    InputSkor();
    InputKol();
    if (InputRefused(this))
        return;
    if (const PageRefusal refusal = DataPageRefusal(st); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    // The order is kept by the short circuit: when CalcSkor refuses, CalcKol is not run and a
    // single message is shown. The page turns only after both have succeeded.
    if (!CalcSkor() || !CalcKol())
        return;
    nextPage();
    EnterGraphPage(skorPage());
}

// Shows the speed characteristic without turning the page. Only the engine's multipliers are read
// and checked, as the tyres play no part in it.
void TfmAuto::bbtnSkorClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    InputSkor();
    if (InputRefused(this))
        return;
    if (const PageRefusal refusal = SkorDataRefusal(st); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    if (!CalcSkor())
        return;
    // isWindow() is false while the window sits inside a page as a child; it has to be detached
    // before it can open as a dialog of its own.
    if (!fmSkor->isWindow())
        release(fmSkor);
    Seam::showModal(fmSkor);
}

void TfmAuto::bbtnSkorBackClick()
{
    release(fmSkor);
    previousPage();
}

void TfmAuto::bbtnSkorForwardClick()
{
    release(fmSkor);
    nextPage();
}

// --- page "Расчет" and the characteristics --------------------------------

void TfmAuto::rgLinEconClick()
{
    pLinEcon->setVisible(rgLinEcon->itemIndex() == 1);
}

void TfmAuto::bbtnCalcBackClick()
{
    previousPage();
    // The window was released when its page was left, so it has to be entered again on the way
    // back.
    EnterGraphPage(skorPage());
}

// Copies the load and the kind of chart into the state and puts the same choice into the window's
// title, so the two cannot differ.
void TfmAuto::setDinOptions()
{
    SharedState& st = state();
    const int load = rgGruzDin->itemIndex();
    st.bGruzDin = load == 1;
    st.bUniversDin = cbUniversDin->isChecked();
    fmDin->setWindowTitle(QString(st.bUniversDin ? "Универсальная динамическая характеристика "
                                                 : "Динамическая характеристика ") +
                          kLoadText[load]);
}

// Reads the economy options; false when the reading stopped.
bool TfmAuto::setEconOptions()
{
    SharedState& st = state();
    st.bGruzEcon = rgGruzEcon->itemIndex() == 1;
    st.ro = EditToFloat(ero);
    if (rgLinEcon->itemIndex() == 0) {
        st.LinEcon = 1;
        st.PsiEcon = {st.Psipr};
    } else {
        st.LinEcon = 3;
        st.PsiEcon.clear();
        // The products are formed before the reading is checked; after a bad edit the check below
        // returns false, and the callers stop before computing with them.
        for (QLineEdit* e : {eDelPsi1, eDelPsi2, eDelPsi3})
            st.PsiEcon.push_back(EditToFloat(e) * st.Psipr);
    }
    if (InputRefused(this))
        return false;
    if (const PageRefusal refusal = EconOptionsPageRefusal(st); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return false;
    }
    // Starts the lists afresh, so going from three lines to one leaves no old entries behind.
    for (std::vector<double>* line : {&st.QsnLin, &st.QsmaxLin, &st.vmaxLin, &st.QsminLin, &st.vQsminLin, &st.Qs0Lin})
        line->assign(st.LinEcon, 0.0);
    return true;
}

void TfmAuto::setEconCaption()
{
    fmEcon->setWindowTitle(QString("Экономическая характеристика ") + kLoadText[rgGruzEcon->itemIndex()]);
}

void TfmAuto::bbtnCalcForwardClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    setDinOptions();
    if (!setEconOptions())
        return;
    // Tables the state cannot give are refused here, before the page changes.
    SharedState probe = st;
    std::string refusal;
    // The trial runs on a copy, so whatever the tables write does not reach the shared state. The
    // economy table is tried only when the dynamic one was accepted, and the first refusal is the
    // one shown.
    DinTable(probe, &refusal);
    if (refusal.empty())
        refusal = EconTable(probe).refusal;
    if (!refusal.empty()) {
        warn(qs(refusal), this);
        return;
    }
    nextPage();
    EnterGraphPage(dinPage());
}

// Tells whether the stored characteristic still belongs to the present nominal speed, power and
// fuel consumption. It compares the nominal point, index 6 of 11 for a diesel and 5 of 7 for
// petrol. The sizes are checked first, which keeps that index in range and also catches a change
// of engine kind. Rounding both sides keeps tiny floating-point differences from counting as a
// change.
bool TfmAuto::SpeedCharacteristicCurrent() const
{
    const SharedState& st = state();
    const std::size_t points = st.bDiz ? 11 : 7;
    if (st.nd.size() != points || st.Ne.size() != points || st.Gt.size() != points)
        return false;
    const std::size_t k = st.bDiz ? 6 : 5;
    return RoundN(7, st.nd[k]) == RoundN(7, st.nn) && RoundN(7, st.Ne[k]) == RoundN(7, st.Nen) &&
           RoundN(7, st.Gt[k]) == RoundN(7, st.Gtn);
}

// This button can be pressed without passing the earlier pages, so the characteristic is checked
// before the window draws on it.
void TfmAuto::bbtnDinClick()
{
    if (!SpeedCharacteristicCurrent()) {
        warn("Не выполнен расчет скоростной характеристики двигателя!", this);
        selectVisiblePage(1);
        return;
    }
    setDinOptions();
    if (!fmDin->isWindow())
        release(fmDin);
    Seam::showModal(fmDin);
}

void TfmAuto::bbtnEconClick()
{
    if (!SpeedCharacteristicCurrent()) {
        warn("Не выполнен расчет скоростной характеристики двигателя!", this);
        selectVisiblePage(1);
        return;
    }
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    if (!setEconOptions())
        return;
    setEconCaption();
    if (!fmEcon->isWindow())
        release(fmEcon);
    Seam::showModal(fmEcon);
}

void TfmAuto::bbtnDinBackClick()
{
    release(fmDin);
    previousPage();
}

void TfmAuto::bbtnDinForwardClick()
{
    release(fmDin);
    nextPage();
    // Set before the window is entered, so it appears with the title for the load now chosen.
    setEconCaption();
    EnterGraphPage(econPage());
}

void TfmAuto::bbtnEconBackClick()
{
    release(fmEcon);
    previousPage();
    // The Forward handler released fmDin, so it is put back into its page here.
    EmbedInPage(fmDin, tsDin);
}

void TfmAuto::bbtnEconForwardClick()
{
    SharedState& st = state();
    release(fmEcon);
    // Outside developer mode finishing the wizard clears the flags of its graph pages, and those
    // of the engine only when the thermal calculation was on. In developer mode they keep their
    // values for the next opening.
    if (!st.bDevMode) {
        st.bSkor = st.bDin = st.bEcon = false;
        if (st.bCalcMotor)
            st.bMotor = st.bMotorPV = false;
    }
    accept();
}
