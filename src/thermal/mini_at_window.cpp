/*
 * Estimates the engine power a tractor or an automobile needs and hands it to the thermal
 * calculation window. The constructor builds one tab per vehicle from its input table; "Ввод" then
 * runs estimate, which clears the shared input flags, reads the edits of the selected tab and
 * calculates. Only an accepted estimate is written to the motor window and closes the dialog. The
 * note button takes the same path with a recording note and writes nothing back. The tractor
 * estimate also depends on the engine kind and chamber chosen in the motor window.
 */
#include "thermal/mini_at_window.h"

#include "shell/edit_readers.h"
#include "shell/input_edits.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "shell/tooltips.h"
#include "thermal/motor_window.h"
#include "thermal/power_estimate.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

FormInstance<TfmMiniAT> fmMiniAT;

namespace {

constexpr int kClientWidth = 430;
constexpr int kClientHeight = 294;

// Caption on the left, edit on the right, one row per input.
QLineEdit* addRow(QGridLayout* grid, const ReportTable& inputs, const std::string& name)
{
    // The lookup is dereferenced unchecked, so name must stand in the table given.
    const ReportInput& in = *inputs.find(name);
    // An empty QGridLayout already reports one row, so the first input lands in row 1 and row 0
    // stays empty.
    const int row = grid->rowCount();
    auto* edit = new QLineEdit(grid->parentWidget());
    // Without an edit name in the table the object name is "e" plus the input's name: "Pn1" gives
    // "ePn1".
    edit->setObjectName(QString::fromStdString(in.edit.empty() ? "e" + name : in.edit));
    edit->setFixedWidth(60);
    const std::string caption = in.meaning + (in.unit.empty() ? "" : ", " + in.unit);
    grid->addWidget(new QLabel(QString::fromStdString(caption), grid->parentWidget()), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QGridLayout* newForm(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    return grid;
}

// The value of the input of that name, as its edit on the dialog reads.
std::function<double(const std::string&)> editValue(const QWidget* dialog, const ReportTable& inputs)
{
    // The function keeps the dialog's pointer and a reference to the table, so both must outlive
    // it; the estimates use it up within one statement.
    return [dialog, &inputs](const std::string& name) { return EditToFloat(InputEdit(dialog, *inputs.find(name))); };
}

bool estimateAccepted(const PowerEstimate& e, QWidget* parent)
{
    // Tells the refusal and passes ok through, so an estimate can return the result directly.
    if (!e.ok)
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(e.refusal), parent);
    return e.ok;
}

} // namespace

TfmMiniAT::TfmMiniAT(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Расчет мощности двигателя трактора или автомобиля");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);

    pcVelkor = new QTabWidget(this);
    pcVelkor->setObjectName("pcVelkor");
    tsTrac = new QWidget;
    tsTrac->setObjectName("tsTrac");
    tsAuto = new QWidget;
    tsAuto->setObjectName("tsAuto");
    pcVelkor->addTab(tsTrac, "Трактор");
    pcVelkor->addTab(tsAuto, "Автомобиль");

    QGridLayout* trac = newForm(tsTrac);
    const ReportTable& tractor = TractorPowerInputs();
    ePn1 = addRow(trac, tractor, "Pn1");
    eVn1 = addRow(trac, tractor, "vn1");
    ef = addRow(trac, tractor, "f");
    eFi = addRow(trac, tractor, "fi");
    elamk = addRow(trac, tractor, "lamk");
    eKPDtrtrac = addRow(trac, tractor, "KPDtr");
    eXe = addRow(trac, tractor, "Xe");
    eKPDb = addRow(trac, tractor, "KPDb");

    QGridLayout* autoForm = newForm(tsAuto);
    const ReportTable& automobile = AutoPowerInputs();
    emg = addRow(autoForm, automobile, "mg");
    eGmax = addRow(autoForm, automobile, "Gmax");
    eVmax = addRow(autoForm, automobile, "vmax");
    ePsipr = addRow(autoForm, automobile, "Psipr");
    eKPDtrauto = addRow(autoForm, automobile, "KPDtr");
    eK = addRow(autoForm, automobile, "K");
    eB = addRow(autoForm, automobile, "B");
    eH = addRow(autoForm, automobile, "H");
    // Each tab gets its tooltips from its own table, since a name such as KPDtr stands in both.
    for (const auto& [page, inputs] : {std::pair{tsTrac, &tractor}, std::pair{tsAuto, &automobile}}) {
        const ReportValues examples(*inputs);
        ApplyTooltips(page, {&examples, nullptr, {}});
    }

    bbtnOk = new QPushButton("Ввод", this);
    bbtnOk->setToolTip("Запись отредактированной нагрузки в базу");
    bbtnCancel = new QPushButton("Отмена", this);
    bbtnCancel->setToolTip("Отмена редактирования");
    // QDialog makes its push buttons auto-default, and Enter in an edit would then press one and
    // could close the dialog.
    bbtnOk->setAutoDefault(false);
    bbtnCancel->setAutoDefault(false);
    // The power goes to a local here and is dropped: asking for the note leaves the motor window's
    // edit alone. A refused estimate gives no steps.
    bbtnNote = NewNoteButton(windowTitle(), this, [this]() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps;
        double Ne = 0;
        if (!estimate(Ne, Note(steps)))
            return std::nullopt;
        return std::move(steps.steps);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbtnNote);
    buttons->addStretch();
    buttons->addWidget(bbtnOk);
    buttons->addWidget(bbtnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(pcVelkor);
    layout->addLayout(buttons);

    connect(bbtnOk, &QPushButton::clicked, this, &TfmMiniAT::bbtnOkClick);
    connect(bbtnCancel, &QPushButton::clicked, this, &TfmMiniAT::bbtnCancelClick);
}

void TfmMiniAT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as on restoring a minimized window;
    // they must not refill the edits.
    if (!event->spontaneous())
        FormShow();
}

void TfmMiniAT::FormShow()
{
    // Outside the demonstration mode the edits keep what was typed; in it, each opening overwrites
    // both tabs with the example values.
    if (!state().bDemo)
        return;
    for (const ReportTable* inputs : {&TractorPowerInputs(), &AutoPowerInputs()}) {
        TypeValues(this, *inputs, ReportValues(*inputs));
    }
}

bool TfmMiniAT::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        setFixedSize(kClientWidth, kClientHeight);
    return QDialog::event(event);
}

void TfmMiniAT::bbtnOkClick()
{
    double Ne = 0;
    if (!estimate(Ne))
        return;
    // One decimal is kept, so 58.84 arrives as "58.8" and the thermal calculation reads the
    // rounded figure.
    fmMotor->inputEdit("Nen")->setText(QString::fromStdString(StrFix(Ne, 0, 1)));
    accept();
}

bool TfmMiniAT::estimate(double& Ne, Note note)
{
    SharedState& st = state();
    // Cleared before any edit is read, so that a failure left by an earlier reading does not count
    // against this one.
    st.bEmptyInput = false;
    st.bBadInput = false;
    return pcVelkor->currentWidget() == tsTrac ? estimateTractor(Ne, note) : estimateAutomobile(Ne, note);
}

bool TfmMiniAT::estimateTractor(double& Ne, Note note)
{
    // All edits are read first and refused together afterwards; d must not be used before that
    // check.
    const TractorPowerData d = TractorPowerFrom(editValue(this, TractorPowerInputs()));
    if (InputRefused(this))
        return false;
    // KPDb has a range check of its own here, before the calculation, so that the refusal can put
    // the focus on its edit.
    if (const std::string refusal = RangeRefusal(TractorPowerInputs().find("KPDb")->ranges.front(), d.KPDb);
        !refusal.empty()) {
        RefuseWithFocus(QString::fromStdString(refusal), eKPDb, this);
        return false;
    }
    // Taken from the motor window as it stands now. The chamber group keeps its item while hidden,
    // so divided can be true for a petrol engine too.
    const bool diesel = fmMotor->rgMotor->itemIndex() == 1;
    const bool divided = fmMotor->rgKamera->itemIndex() == 1;
    note.branch(EngineCoefficientText(diesel, divided));
    const PowerEstimate e = EstimateTractorPower(d, EngineCoefficient(diesel, divided), note);
    // Ne is set even when the estimate is refused; callers may use it only after true.
    Ne = e.Ne;
    return estimateAccepted(e, this);
}

// Unlike the tractor's, this estimate takes nothing from the motor window.
bool TfmMiniAT::estimateAutomobile(double& Ne, Note note)
{
    const AutoPowerData d = AutoPowerFrom(editValue(this, AutoPowerInputs()));
    if (InputRefused(this))
        return false;
    const PowerEstimate e = EstimateAutoPower(d, note);
    Ne = e.Ne;
    return estimateAccepted(e, this);
}

void TfmMiniAT::bbtnCancelClick()
{
    reject();
}
