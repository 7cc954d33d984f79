/*
 * Runs the tractor wizard from the typed task to the traction characteristic. On the task and data
 * pages a Forward click clears the input flags, reads edits and switches into the shared state,
 * stops at the first refusal, computes, and only then turns the page. The shared state is the
 * common store: edits of the task page also write to it when they lose focus, and the calculations
 * take their input from it. The speed and traction windows are separate forms, embedded in a page
 * when it is entered and taken out when it is left. The engine's own pages are handled by the
 * engine pages object.
 */
#include "tractor/trac_window.h"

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
#include "shell/units.h"
#include "shell/wizard_pages.h"
#include "speed/speed_model.h"
#include "speed/speed_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/power_estimate.h"
#include "thermal/motor_window.h"
#include "tractor/calc_page_contents.h"
#include "tractor/grid_fill.h"
#include "tractor/tag_window.h"
#include "tractor/trac_tooltips.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor/tractor_report_inputs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

FormInstance<TfmTrac> fmTrac;

namespace {

QString speedUnit(int Measure)
{
    return VehicleSpeedUnit(Measure);
}

} // namespace

// The order of the calls matters. The pages come first because they are the parents of the
// controls; the builders then assign the control pointers; connectControls, the engine pages and
// FormCreate use those pointers and so have to follow the builders.
TfmTrac::TfmTrac(QWidget* parent)
    : WizardDialog("Тяговый расчет трактора", parent,
                   Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    tsInput = addPage("Задание", "tsInput");
    tsMotor = addPage("Тепловой расчет", "tsMotor");
    tsMotorPV = addPage("p-V, p-φ", "tsMotorPV");
    tsMotorTZ = addPage("T, Z", "tsMotorTZ");
    tsMotorTsum = addPage("ΣT", "tsMotorTsum");
    tsData = addPage("Данные", "tsData");
    tsSkor = addPage("Скоростная характеристика", "tsSkor");
    tsCalc = addPage("Расчет", "tsCalc");
    tsTag = addPage("Тяговая характеристика", "tsTag");
    buildInputPage();
    buildDataPage();
    buildCalcPage();
    buildPageButtons();
    connectControls();
    // The braces read the control pointers at this moment, so a control created later would be
    // passed on unset. EngineTaskSteps is a private base, which is why the conversion to it is
    // written here, inside the class.
    enginePages_ = std::make_unique<EnginePages>(
        this, pcAT, EnginePagesOf(*this),
        EngineTaskControls{rgMotor, rgKamera, cbNadduv, cbOhl, rgmVobr, eicil, ee, eSD, eRL, evp, enn, emFiPsi,
                           emFiTeta, emmp, emms, egen, bbtnMotor},
        static_cast<EngineTaskSteps&>(*this));
    FormCreate();
    KeepTracTooltips(*this);
}

void TfmTrac::connectControls()
{
    // The handlers of the engine pages are inherited, and pointers to them convert to the TfmTrac
    // member type of this table. A new button needs a row here, or its click does nothing.
    const std::pair<QPushButton*, void (TfmTrac::*)()> clicks[] = {
        {bbtnInputForward, &TfmTrac::bbtnInputForwardClick},
        {bbtnMotorBack, &TfmTrac::bbtnMotorBackClick},
        {bbtnMotorForward, &TfmTrac::bbtnMotorForwardClick},
        {bbtnMotorPVBack, &TfmTrac::bbtnMotorPVBackClick},
        {bbtnMotorPVForward, &TfmTrac::bbtnMotorPVForwardClick},
        {bbtnMotorTZBack, &TfmTrac::bbtnMotorTZBackClick},
        {bbtnMotorTZForward, &TfmTrac::bbtnMotorTZForwardClick},
        {bbtnMotorTsumBack, &TfmTrac::bbtnMotorTsumBackClick},
        {bbtnMotorTsumForward, &TfmTrac::bbtnMotorTsumForwardClick},
        {bbtnDataBack, &TfmTrac::bbtnDataBackClick},
        {bbtnDataForward, &TfmTrac::bbtnDataForwardClick},
        {bbtnSkorBack, &TfmTrac::bbtnSkorBackClick},
        {bbtnSkorForward, &TfmTrac::bbtnSkorForwardClick},
        {bbtnCalcBack, &TfmTrac::bbtnCalcBackClick},
        {bbtnCalcForward, &TfmTrac::bbtnCalcForwardClick},
        {bbtnTagBack, &TfmTrac::bbtnTagBackClick},
        {bbtnTagForward, &TfmTrac::bbtnTagForwardClick},
        {bbtnMotor, &TfmTrac::bbtnMotorClick},
        {bbtnSkor, &TfmTrac::bbtnSkorClick},
        {bbtnTag, &TfmTrac::bbtnTagClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
    // FormCreate and FormShow call some of these handlers directly as well, to bring the panels
    // into line with the switches before the user has clicked anything.
    connect(rgTrac, &RadioGroup::clicked, this, &TfmTrac::rgTracClick);
    connect(rgMotor, &RadioGroup::clicked, this, &TfmTrac::rgMotorClick);
    connect(rgKamera, &RadioGroup::clicked, this, &TfmTrac::rgKameraClick);
    connect(rgMeasure, &RadioGroup::clicked, this, &TfmTrac::rgMeasureClick);
    connect(rgmVobr, &RadioGroup::clicked, this, &TfmTrac::rgmVobrClick);
    connect(rgDelTag, &RadioGroup::clicked, this, &TfmTrac::rgDelTagClick);
    connect(rgTyrB, &RadioGroup::clicked, this, &TfmTrac::rgTyrBClick);
    connect(rgTyrD, &RadioGroup::clicked, this, &TfmTrac::rgTyrDClick);
    connect(cbNadduv, &QCheckBox::clicked, this, &TfmTrac::cbNadduvClick);
    // Only the edits of the task page are watched. Those of the data page are read together by
    // InputSkor and InputKol when its Forward button is clicked.
    for (QLineEdit* e : {eicil, ee, eSD, eRL, evp, emFiPsi, emFiTeta, emmp, emms, ez, ezt, enn, ePn1, evn1, evtrv, ef,
                         efi, elamk, eKPDtr, eXe, eKPDb, egen})
        e->installEventFilter(this);
}

// Brings the visible groups and the gear table into line with the switches the builders have set.
// It calls the click handlers itself, because the builders set the switches before connectControls
// has run.
void TfmTrac::FormCreate()
{
    pcAT->setCurrentIndex(0);
    state().Trac = 0;
    rgTracClick();
    showEngineGroups();
    rgDelTagClick();
    QStringList headers;
    for (const std::string& h : tractor::TransHeaders(0))
        headers << QString::fromStdString(h);
    // The headers are those for unit 0, the choice rgMeasure opens with. rgMeasureClick later
    // rewrites the header of the speed column alone.
    GridInit(sgTrans, headers, 1);
    GridAutoWidth(sgTrans, {"Транспортные", "Передача", "555,555", "v, км/ч"}, 0, 0);
}

// ---------------------------------------------------------------- pages

bool TfmTrac::eventFilter(QObject* watched, QEvent* event)
{
    // Losing the focus is when a typed number goes into the shared state. The efficiency eKPDb has
    // its range checked as well; the other edits only have to hold a readable number.
    if (event->type() == QEvent::FocusOut) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // A refused edit has the focus back with its text selected: its
            // own leaving would drop the selection again.
            if (!ExitCheck([&] { return edit == eKPDb ? eKPDbExit() : editExit(edit); }))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmTrac::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when the minimized wizard is
    // restored. Running FormShow then would throw the user back to the first page.
    if (!event->spontaneous())
        FormShow();
}

bool TfmTrac::event(QEvent* event)
{
    // This comes with each activation, so also when the user returns from another window, and not
    // just at the first show.
    if (event->type() == QEvent::WindowActivate)
        placePages();
    return QDialog::event(event);
}

// The page windows are made after the wizard: they are tied to its Forward
// buttons on the first show.
void TfmTrac::connectPageWindows()
{
    // FormShow runs at each showing of the wizard. Without this flag a second showing would
    // connect the same page windows once more.
    if (pageWindowsConnected_)
        return;
    pageWindowsConnected_ = true;
    for (const GraphPage& page : {skorPage(), tagPage()})
        ConnectGraphPage(page, this);
}

GraphPage TfmTrac::skorPage() const
{
    return SpeedPage(tsSkor, bbtnSkorForward);
}

GraphPage TfmTrac::tagPage() const
{
    // The lambda puts off the use of fmTag until the page asks for its window, so making this
    // description does not touch the form.
    return {tsTag, bbtnTagForward, []() -> GraphPageWindow* { return fmTag; }, &SharedState::bTag, TractionBasis};
}

// Adapts the wizard at each showing to what the state asks for. With bCalcMotor the cylinder data,
// boost and dynamics inputs appear; without it the field egen appears in their place.
// Demonstration and developer values are typed last.
void TfmTrac::FormShow()
{
    SharedState& st = state();
    connectPageWindows();
    // In developer mode the wizard stays on the page where it was left.
    if (!st.bDevMode)
        pcAT->setCurrentIndex(0);
    const bool motor = st.bCalcMotor;
    egen->setEnabled(!motor);
    pMotor->setVisible(motor);
    cbNadduv->setVisible(motor);
    rgmVobr->setVisible(motor);
    for (QWidget* w : std::initializer_list<QWidget*>{lFiPsi, emFiPsi, lFiPsiDeg, lmp, emmp, lmpMeas, lms, emms, lmsMeas})
        w->setVisible(motor);
    enginePages_->FormShow();
    pgen->setVisible(!motor);
    // Intercooling makes sense only with turbocharging, and both belong to the thermal
    // calculation, so either condition alone keeps the box hidden.
    cbOhl->setVisible(cbNadduv->isChecked() && motor);
    // The angle between the cylinder banks depends on bCalcMotor too, so its visibility is worked
    // out again here, without a click.
    rgmVobrClick();
    bbtnSkor->setVisible(st.bDevMode);
    bbtnTag->setVisible(st.bDevMode);
    arrangePanels();

    if (st.bDemo) {
        // The demonstration of the report's table, its speeds in the unit chosen.
        ReportValues demo(TractorReportTable());
        // The switches go into the demonstration values first, because the texts typed below are
        // looked up under them.
        demo.set("motor", rgMotor->itemIndex() == 1 ? "diesel" : "petrol");
        demo.set("Measure", std::to_string(rgMeasure->itemIndex()));
        demo.set("thermal", motor ? "1" : "0");
        auto typed = [&demo](const char* name) { return QString::fromStdString(WithDecSep(demo.text(name))); };
        TypeDemonstration(this, demo, {"pMotor", "pnn", "pAT", "engineData", "pTagDiap", "gbTyre", "gbTrack"});
        if (!motor)
            egen->setText(typed("gen"));
        fmMotorTZ->emDeln->setText(typed("mDeln"));
        fmMotorTZ->emkIm->setText(typed("mkIm"));
        fmMotorTZ->emkDm->setText(typed("mkDm"));
        // The power estimate takes its speeds in km/h whatever the unit.
        demo.set("Measure", "0");
        // This has to stay last: Measure was set to 0 just above, and texts looked up after that
        // no longer follow the unit chosen in the wizard.
        TypeValues(fmMiniAT, TractorPowerInputs(), demo);
    }
    // Placed after the demonstration so that this value replaces a typed one. The field S_gen is
    // looked up by its object name and skipped when there is none.
    if (st.bDevMode) {
        egen->setText("245");
        if (QLabel* gen = fmMotor->findChild<QLabel*>("S_gen"))
            gen->setText("245");
    }
}

// Puts the panels in the order pMotor, pnn, pAT, pgen with the thermal calculation and pMotor,
// pAT, pnn, pgen without it. Removing a widget from a layout neither deletes nor hides it. The
// panels go back in from position 0, so the stretch at the end of the column stays below them.
void TfmTrac::arrangePanels()
{
    QVBoxLayout* column = panelColumn_;
    for (QWidget* p : {pMotor, pAT, pnn, pgen})
        column->removeWidget(p);
    const bool motor = state().bCalcMotor;
    const std::array<QWidget*, 4> order = motor ? std::array<QWidget*, 4>{pMotor, pnn, pAT, pgen}
                                                : std::array<QWidget*, 4>{pMotor, pAT, pnn, pgen};
    int at = 0;
    for (QWidget* p : order)
        column->insertWidget(at++, p);
}

// ---------------------------------------------------------------- reading

void TfmTrac::InputMotor()
{
    enginePages_->InputMotor();
}

void TfmTrac::InputNe()
{
    SharedState& st = state();
    st.Measure = rgMeasure->itemIndex();
    st.bDiz = rgMotor->itemIndex() == 1;
    st.iDiz = st.bDiz ? 1 : 0;
    // Petrol gives 0, a diesel with an undivided chamber 1 and with a divided chamber 2. For
    // petrol rgKamera is hidden but keeps its index, so the kind of engine has to be asked first.
    st.MotorType = st.bDiz ? (rgKamera->itemIndex() == 0 ? 1 : 2) : 0;
    ReadInputEdits(this, TractorReportTable(), {"pnn", "pAT"});
}

// Delno and Deltareg each have one place in the state but two edits. For a diesel Deltareg holds
// the governor's degree of unevenness, for a petrol engine the multiplier for nх, so its meaning
// depends on bDiz. DelGtx is read for a diesel only and otherwise keeps its former value.
void TfmTrac::InputSkor()
{
    SharedState& st = state();
    if (st.bDiz) {
        st.Delno = EditToFloat(eDelnoDiz);
        st.Deltareg = EditToFloat(eDeltareg);
        st.DelGtx = EditToFloat(eDelGtx);
    } else {
        st.Delno = EditToFloat(eDelnoKarb);
        st.Deltareg = EditToFloat(eDelnx);
    }
}

void TfmTrac::InputKol()
{
    SharedState& st = state();
    // The inputs for computing the traction range are hidden when the range is taken as 2, so they
    // are not read then: an empty hidden edit must not hold up the page.
    if (rgDelTag->itemIndex() == 0)
        ReadInputEdits(this, TractorReportTable(), {"pTagDiap"});
    st.TyrB = rgTyrB->itemIndex();
    st.TyrD = rgTyrD->itemIndex();
    // Trac was set by rgTracClick. Only the visible group is read, and the values of the other
    // stay in the state as they were.
    ReadInputEdits(this, TractorReportTable(), {st.Trac == 0 ? "gbTyre" : "gbTrack"});
}

// ---------------------------------------------------------------- computing

bool TfmTrac::CalcNe()
{
    const tractor::NeOutcome out = tractor::CalcNe(state());
    // An empty refusal means success. On a refusal the method returns before touching the labels,
    // so they go on showing the last good result.
    if (!out.refusal.empty()) {
        refuse(out.refusal, out.focus);
        return false;
    }
    // Kept for calcContents, which is built from these texts and not from the labels.
    shownNe_ = out.texts;
    txtKm->setText(QString::fromStdString(out.texts.txtKm));
    txtXp->setText(QString::fromStdString(out.texts.txtXp));
    txtmt->setText(QString::fromStdString(out.texts.txtmt));
    txtNen->setText(QString::fromStdString(out.texts.txtNen));
    // The power found here is carried over as the input Nen of the thermal calculation's window.
    fmMotor->inputEdit("Nen")->setText(QString::fromStdString(out.texts.E_Nen));
    return true;
}

bool TfmTrac::CalcSkor()
{
    // The leading colons are needed: inside the class the plain name means this method, which
    // takes no arguments.
    const SkorOutcome out = ::CalcSkor(state());
    // Any refusal is put down to Delno, and taskEdit picks the diesel or the petrol edit for it.
    if (!out.ok)
        refuse(out.refusal, "Delno");
    return out.ok;
}

bool TfmTrac::CalcKol()
{
    SharedState& st = state();
    const tractor::KolOutcome out = tractor::CalcKol(st, rgDelTag->itemIndex());
    if (!out.refusal.empty()) {
        refuse(out.refusal, out.focus);
        return false;
    }
    // The reference is bound to the stored copy, so the labels and calcContents show the same
    // texts.
    const tractor::KolTexts& t = shownKol_ = out.texts;
    txtDelTag->setText(QString::fromStdString(t.txtDelTag));
    txtDelOsn->setText(QString::fromStdString(t.txtDelOsn));
    txtqz->setText(QString::fromStdString(t.txtqz));
    txtv1->setText(QString::fromStdString(t.txtv1));
    txtiz1->setText(QString::fromStdString(t.txtiz1));
    txtrk->setText(QString::fromStdString(t.txtrk));
    txtrno->setText(QString::fromStdString(t.txtrno));
    // Clearing is given main plus transport gears, 7 for 5 and 2, and comes before the filling
    // because the numbers of gears may have changed since the last pass.
    GridClear(sgTrans, 0, st.z + st.zt);
    FillGrid(sgTrans, t.sgTrans);
    // The grid is a child of the page, so the page height less the grid's top is the room left
    // below it.
    GridFitSize(sgTrans, 0, tsCalc->height() - sgTrans->y());
    return true;
}

PageContents TfmTrac::calcContents() const
{
    return tractor::CalcPageContents(shownNe_, shownKol_, rgMeasure->itemIndex(), rgTrac->itemIndex() == 0);
}

// ---------------------------------------------------------------- page buttons

void TfmTrac::bbtnInputForwardClick()
{
    SharedState& st = state();
    // Cleared before the edits are read, so that what is found afterwards comes from this pass and
    // not from an earlier refusal.
    st.bEmptyInput = st.bBadInput = false;
    InputNe();
    enginePages_->readTask();
    if (InputRefused(this))
        return;
    // Checked only after the edits have proved readable, since these checks work on the numbers in
    // the state.
    if (const PageRefusal refusal = tractor::TaskRefusal(st); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    if (!CalcNe())
        return;
    enginePages_->forwardFromTask();
}

void TfmTrac::bbtnDataBackClick()
{
    enginePages_->backFromData();
}

void TfmTrac::bbtnDataForwardClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    InputSkor();
    InputKol();
    if (InputRefused(this))
        return;
    if (const PageRefusal refusal = tractor::DataRefusal(st, rgDelTag->itemIndex()); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    // The first refusal ends the line: when CalcSkor refuses, CalcKol is not run, so the user sees
    // one message at a time.
    if (!CalcSkor() || !CalcKol())
        return;
    nextPage();
    EnterGraphPage(skorPage());
}

void TfmTrac::bbtnSkorBackClick()
{
    unSetActiveDetailForm(fmSkor, nullptr);
    previousPage();
}

void TfmTrac::bbtnSkorForwardClick()
{
    unSetActiveDetailForm(fmSkor, nullptr);
    nextPage();
}

void TfmTrac::bbtnCalcBackClick()
{
    previousPage();
    // On the way back the speed window is just embedded again, since bbtnSkorForwardClick had
    // taken it out.
    EmbedInPage(fmSkor, tsSkor);
}

void TfmTrac::bbtnCalcForwardClick()
{
    // A table the state cannot give is refused here, before the page changes.
    SharedState probe = state();
    // The trial runs on a copy, so whatever it writes does not reach the shared state. This page
    // has no edit to send the focus to, hence a plain message.
    if (const TagOutcome out = CalcTag(probe); !out.refusal.empty()) {
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(out.refusal), this);
        return;
    }
    nextPage();
    EnterGraphPage(tagPage());
}

void TfmTrac::bbtnTagBackClick()
{
    unSetActiveDetailForm(fmTag, nullptr);
    previousPage();
}

void TfmTrac::bbtnTagForwardClick()
{
    SharedState& st = state();
    unSetActiveDetailForm(fmTag, nullptr);
    if (!st.bDevMode) {
        // The flags are cleared before the dialog closes, so whoever opened it already finds them
        // reset. bMotor is cleared only if the thermal calculation was part of this run.
        st.bSkor = st.bTag = false;
        if (st.bCalcMotor)
            st.bMotor = false;
    }
    accept();
}

// ---------------------------------------------------------------- shortcuts

void TfmTrac::bbtnSkorClick()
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
    // While embedded in a page the form is a child widget, not a window. It has to be taken out
    // before it can be shown as a modal dialog.
    if (!fmSkor->isWindow())
        unSetActiveDetailForm(fmSkor, nullptr);
    Seam::showModal(fmSkor);
}

void TfmTrac::bbtnTagClick()
{
    const SharedState& st = state();
    // For a petrol engine the stored speed characteristic must belong to the present task. With
    // seven points the sixth is compared with nn, Nen and Gtn: if nn is now 5800 but nd[5] still
    // holds 5600, the table is stale. The sizes of Ne and Gt are tested first so that index 5
    // exists in each. A diesel skips this check.
    if (!st.bDiz) {
        const std::size_t points = st.nd.size();
        bool stale = points == 0 || points == 11;
        if (points == 7 && st.Ne.size() == 7 && st.Gt.size() == 7)
            stale = RoundN(7, st.nn) != RoundN(7, st.nd[5]) || RoundN(7, st.Nen) != RoundN(7, st.Ne[5])
                    || RoundN(7, st.Gtn) != RoundN(7, st.Gt[5]);
        if (stale) {
            Seam::message(Seam::MessageKind::Warning, "Не выполнен расчет скоростной характеристики двигателя!",
                          this);
            selectVisiblePage(3);
            return;
        }
    }
    if (!fmTag->isWindow())
        unSetActiveDetailForm(fmTag, nullptr);
    Seam::showModal(fmTag);
}

// ---------------------------------------------------------------- switches

void TfmTrac::rgTracClick()
{
    const bool wheeled = rgTrac->itemIndex() == 0;
    gbTyre->setVisible(wheeled);
    prk->setVisible(wheeled);
    gbTrack->setVisible(!wheeled);
    prno->setVisible(!wheeled);
    state().Trac = wheeled ? 0 : 1;
}

void TfmTrac::rgMotorClick()
{
    // The thermal calculation's window has the same switch, and the two are kept equal.
    SetRadioIndexQuiet(fmMotor->rgMotor, rgMotor->itemIndex());
    showEngineGroups();
}

void TfmTrac::showEngineGroups()
{
    const bool diesel = rgMotor->itemIndex() == 1;
    rgKamera->setVisible(diesel);
    gbDiz->setVisible(diesel);
    gbKarb->setVisible(!diesel);
}

void TfmTrac::rgKameraClick()
{
    SetRadioIndexQuiet(fmMotor->rgKamera, rgKamera->itemIndex());
}

// Item 0 means km/h and min⁻¹, item 1 m/s and rad/s. Only captions, units and the stored choice
// change; numbers already typed are left as they stand.
void TfmTrac::rgMeasureClick()
{
    const int m = rgMeasure->itemIndex();
    state().Measure = m;
    for (QLabel* l : {lvn1Meas, lvtrvMeas, lv1Meas})
        l->setText(speedUnit(m));
    lnnMeas->setText(m == 1 ? "рад/с" : "мин-¹");
    lnn->setText(m == 1 ? "Номинальная угловая скорость коленчатого вала ωн"
                        : "Номинальная частота вращения коленчатого вала nн");
    sgTrans->setCell(3, 0, tractor::TransSpeedHeader(m));
}

void TfmTrac::rgmVobrClick()
{
    const bool shown = rgmVobr->itemIndex() == 1 && state().bCalcMotor;
    for (QWidget* w : std::initializer_list<QWidget*>{lFiTeta, emFiTeta, lFiTetaDeg})
        w->setVisible(shown);
}

void TfmTrac::rgDelTagClick()
{
    pTagDiap->setVisible(rgDelTag->itemIndex() == 0);
}

void TfmTrac::rgTyrBClick()
{
    state().TyrB = rgTyrB->itemIndex();
    lTyrBMeas->setText(rgTyrB->itemIndex() == 1 ? "мм" : "дюйм.");
}

void TfmTrac::rgTyrDClick()
{
    state().TyrD = rgTyrD->itemIndex();
    lTyrDMeas->setText(rgTyrD->itemIndex() == 1 ? "мм" : "дюйм.");
}

void TfmTrac::cbNadduvClick()
{
    // bCalcMotor is not asked here: without the thermal calculation FormShow hides cbNadduv, so it
    // cannot be clicked.
    cbOhl->setVisible(cbNadduv->isChecked());
}

// ---------------------------------------------------------------- leaving edits

bool TfmTrac::editExit(QLineEdit* edit)
{
    // An unreadable text leaves the stored value untouched.
    if (!EditIsFloat(edit))
        return false;
    storeEdit(edit);
    return true;
}

void TfmTrac::storeEdit(QLineEdit* edit)
{
    StoreInputEdit(this, TractorReportTable(), edit);
}

bool TfmTrac::eKPDbExit()
{
    if (!EditIsFloat(eKPDb))
        return false;
    storeEdit(eKPDb);
    // The edit is stored first because the range check reads the number from the state.
    if (const std::string refusal = RangeRefusal(tractor::TractionInputRanges().KPDb, state().KPDb);
        !refusal.empty()) {
        refuse(refusal, "KPDb");
        return false;
    }
    return true;
}

void TfmTrac::refuse(const std::string& message, const std::string& focus)
{
    RefuseWithFocus(QString::fromStdString(message), taskEdit(focus), this);
}

// Refusals name an input, not an edit, and this finds the edit for the name. For a petrol engine
// Deltareg leads to eDelnx. The two names with a pair of edits are settled before the table is
// asked; a name the table does not have gives null.
QLineEdit* TfmTrac::taskEdit(const std::string& name) const
{
    // The engine multipliers have an edit for each kind of engine.
    const bool diesel = rgMotor->itemIndex() == 1;
    if (name == "Delno")
        return diesel ? eDelnoDiz : eDelnoKarb;
    if (name == "Deltareg")
        return diesel ? eDeltareg : eDelnx;
    const ReportInput* in = TractorReportTable().find(name);
    return in ? InputEdit(this, *in) : nullptr;
}
