/*
 * Runs the thermal calculation window of an engine: builds its panels from tables, reads the
 * inputs, calculates and shows the results. A calculation goes through TipMotor, ProgInput,
 * ProgCalc and ProgOutput in that order: engine kind and limits, values read against them, the
 * outcome kept in shown_, then the fields. The maps edits_, cycle_ and results_ tie names to
 * widgets for all these steps. The shared flags bEmptyInput and bBadInput carry input failures
 * from step to step and also hold the steppers back. Each result is kept as text beside its label,
 * so contents() can hand over the page without reading widgets.
 */
#include "thermal/motor_window.h"

#include "shell/course_report.h"
#include "shell/done_flags.h"
#include "shell/edit_readers.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/range_text.h"
#include "shell/state.h"
#include "shell/up_down.h"
#include "shell/variant_menu.h"
#include "shell/tooltips.h"
#include "thermal/mini_at_window.h"
#include "thermal/thermal_note.h"
#include "thermal/thermal_report_inputs.h"
#include "thermal/thermal_results.h"
#include "thermal/thermal_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

FormInstance<TfmMotor> fmMotor;

namespace {

constexpr int kClientWidth = 794;
constexpr int kClientHeight = 565;

// Colours of a result that has a range: green when the value is usual, dark red when it is not.
const QColor kUsual(0x00, 0x80, 0x00);
const QColor kUnusual(0x80, 0x00, 0x00);

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// A cycle parameter's row: how its stepper maps to the value and which
// decimals its limit label and the stepped value are written with.
struct CycleParameter {
    const char* name;
    const char* stepper;  // "" without a stepper
    const char* label;
    double scale;         // stepper position per unit of the value
    // Counted in stepper positions, so one step changes the value by increment / scale: 5 / 1000 =
    // 0.005 for Pg, 1 / 0.01 = 100 for Hn.
    int increment;
    // Kept apart from stepDecimals because the two can differ: nk shows its limits with one
    // decimal, but its steps of 5 / 100 = 0.05 need two.
    int labelDecimals;
    int stepDecimals;
};

// The order is the order of the rows on the panel. nk and Pk must stay last: buildCycleParameters
// stops at nk and puts these two on the turbocharger's panel. Rows without a stepper have scale 0,
// so nothing may divide by their scale.
const CycleParameter kCycle[] = {
    {"T0", "", "L_T0", 0, 0, 0, 0},
    {"dT", "U_dT", "L_dT", 1, 5, 0, 0},
    {"P0", "", "L_P0", 0, 0, 1, 0},
    {"Pg", "U_Pg", "L_Pg", 1000, 5, 3, 3},
    {"Tg", "U_Tg", "L_Tg", 1, 10, 0, 0},
    {"Kvn", "U_Kv", "L_Kvn", 100, 1, 2, 2},
    {"B2Q", "U_B2Q", "L_B2Q", 10, 1, 1, 1},
    {"Vzar", "U_Vz", "L_Vz", 1, 5, 0, 0},
    {"Hn", "U_Hn", "L_Hn", 0.01, 1, 0, 0},
    {"a", "U_a", "L_a", 100, 1, 2, 2},
    {"ksi", "U_ksi", "L_ksi", 100, 1, 2, 2},
    {"Lp", "U_Lp", "L_Lp", 10, 1, 1, 1},
    {"n2", "U_n2", "L_n2", 100, 1, 2, 2},
    {"nu", "U_nu", "L_nu", 100, 1, 2, 2},
    {"nk", "U_nk", "L_nk", 100, 5, 1, 2},
    {"Pk", "U_Pk", "L_Pk", 100, 1, 2, 2},
};

// An unknown name falls back to the first row, T0, instead of failing, so a misspelt name shows up
// as wrong data and not as an error.
const CycleParameter& cycleParameter(const std::string& name)
{
    for (const CycleParameter& param : kCycle)
        if (name == param.name)
            return param;
    return kCycle[0];
}

// Result fields as they stand in the two columns.
const char* const kResultsLeft[] = {
    "S_Pa", "S_dPa", "S_Ro0", "S_Pb", "S_Pc", "S_Pz", "S_Ta",  "S_Tb", "S_Tc", "S_Tz", "S_Yg",
    "S_Del", "S_n1", "S_ll0", "S_L0", "S_Ma", "S_Mg", "S_Mc", "S_M",  "S_Mz", "S_mu",
};

const char* const kResultsRight[] = {
    "S_ro", "S_Cvc", "S_Cpvz", "S_Phi", "S_Pii", "S_Pm", "S_Pe", "S_KPDm", "S_KPDi", "S_KPDe", "S_Tk",
    "S_gi", "S_gen", "S_Gt",   "S_Vh",  "S_Vc",  "S_Vl", "S_Nl", "S_D",    "S_R",    "S_L",
};

// The caption of the result shown in a field, as its description has it.
QString resultCaption(const char* field)
{
    // A field without a description gets an empty caption.
    for (const ResultQuantity& r : ThermalResultQuantities())
        if (r.field == field)
            return qs(CaptionWithUnit(r, 0));
    return {};
}

// Keeps a widget's place in the layout while it is hidden, so that the
// fields around it do not move when the engine kind changes.
template <class W>
W* steady(W* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// The object name is "E_" plus the name; the engine speed's edit is the odd one, E_nd, which
// applyTooltips maps back to nnMot.
QLineEdit* newEdit(const std::string& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(qs("E_" + name));
    edit->setFixedSize(46, 19);
    return edit;
}

QLabel* newStatic(const QString& name, QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setFixedSize(54, 17);
    return text;
}

void setTextColor(QLabel* label, const QColor& color)
{
    // Works on a copy of the label's own palette, so its other colours stay as they are.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

int stepperLimit(double value, double scale)
{
    // The 0.01 lifts products that binary fractions leave just under a half: 1.005 * 100 comes out
    // slightly below 100.5, and with 0.01 added it rounds to 101 instead of 100. Whole positions
    // are not disturbed: 0.85 * 100 + 0.01 still gives 85.
    return static_cast<int>(std::lround(value * scale + 0.01));
}

} // namespace

void TfmMotor::ResultRow::setVisible(bool visible)
{
    // Remembered separately because a label's isVisible() is also false while the whole window is
    // hidden; contents() goes by this flag. The residual gas rows have no range label, hence the
    // null check.
    onPage = visible;
    for (QLabel* label : {caption, field, range})
        if (label)
            label->setVisible(visible);
}

void TfmMotor::ResultRow::setCaption(const QString& text)
{
    // The label and the kept text change together, or contents() would hand over the old caption.
    caption->setText(text);
    shown.caption = ShownText(text.toStdString());
}

TfmMotor::TfmMotor(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Тепловой расчет ДВС");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The three builders fill edits_, cycle_ and results_, which everything later looks up by
    // name.
    buildInputPanel();
    QWidget* cycle = buildCycleParameters();
    QWidget* results = buildResults();

    bbtnCalc = new QPushButton("Расчет", this);
    bbtnCalc->setToolTip("Тепловой расчет двигателя");
    bbtnDemo = new QPushButton("Демонстрация", this);
    bbtnDemo->setToolTip("Ввод демонстрационных данных");
    bbtnReset = new QPushButton("Сброс", this);
    bbtnReset->setToolTip("Сброс параметров к исходным\nдемонстрационным данным");
    cbDemo = new QCheckBox("Не менять данные", this);
    cbDemo->setToolTip("Не заменять входные данные\nдемонстрационными данными");
    // Ticked at the start, so "Демонстрация" leaves the engine data alone until the user unticks
    // it.
    cbDemo->setChecked(true);
    // Otherwise Enter in one of the edits would press a button of the dialog.
    for (QPushButton* b : {bbtnCalc, bbtnDemo, bbtnReset})
        b->setAutoDefault(false);
    QFont bold = bbtnCalc->font();
    bold.setBold(true);
    bbtnCalc->setFont(bold);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbtnCalc);
    buttons->addWidget(bbtnDemo);
    buttons->addWidget(bbtnReset);
    buttons->addSpacing(8);
    buttons->addWidget(cbDemo);
    buttons->addStretch();
    // The note and the document on a line of their own, under "Расчет";
    // both calculate first, so that they show what the window then shows.
    auto* document = new QHBoxLayout;
    // ThermalSteps works from shown_, which the calculation has just renewed. When it is refused
    // there is no note at all, since shown_ would still hold the outcome before it.
    bbtnNote = NewNoteButton(windowTitle(), this, [this]() -> std::optional<std::vector<NoteStep>> {
        if (!bbtnCalcClick())
            return std::nullopt;
        return ThermalSteps(shown_).steps;
    });
    bbtnReport = NewCourseReportButton(CourseWork::Thermal, this, [this] { return bbtnCalcClick(); });
    bbtnNoteOdt = NewCourseReportButton(
        CourseWork::Thermal, this, [this] { return bbtnCalcClick(); }, CourseFile::NoteOdt);
    document->addWidget(bbtnNote);
    document->addWidget(bbtnReport);
    document->addWidget(bbtnNoteOdt);
    document->addStretch();

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(pInput);
    left->addWidget(cycle);
    left->addStretch();
    pInput->setFixedWidth(348);
    cycle->setFixedWidth(348);

    // The buttons right under the results: the lower right corner stays
    // free for a wizard's page buttons when the window is a wizard page.
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(results);
    right->addLayout(buttons);
    right->addLayout(document);
    right->addStretch();

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);
    top->setSpacing(6);
    top->addLayout(left);
    top->addLayout(right, 1);
    // The menu bar must exist before FormActivate, which adds its height to the window.
    MainMenu = NewVariantMenuBar(this);
    top->setMenuBar(MainMenu);
    FormActivate();

    // Connected after the panels are built, so the starting choices made there do not run TipMotor
    // on a half-built window.
    connect(rgMotor, &RadioGroup::clicked, this, &TfmMotor::TipMotor);
    connect(cbNadduv, &QCheckBox::toggled, this, &TfmMotor::TipMotor);
    connect(cbOhl, &QCheckBox::toggled, this, &TfmMotor::TipMotor);
    connect(bbtnCalc, &QPushButton::clicked, this, &TfmMotor::bbtnCalcClick);
    connect(bbtnDemo, &QPushButton::clicked, this, &TfmMotor::bbtnDemoClick);
    connect(bbtnReset, &QPushButton::clicked, this, &TfmMotor::bbtnResetClick);
    connect(bbtnMiniAT, &QPushButton::clicked, this, &TfmMotor::bbtnMiniATClick);
}

void TfmMotor::buildInputPanel()
{
    pInput = new QFrame(this);
    pInput->setObjectName("pInput");
    pInput->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    rgMotor = new RadioGroup("Двигатель", {"Бензиновый", "Дизельный"}, false, pInput);
    rgMotor->setObjectName("rgMotor");
    rgMotor->setItemIndex(0);
    rgKamera = steady(new RadioGroup("Камера сгорания", {"Неразделенная", "Разделенная"}, false, pInput));
    rgKamera->setObjectName("rgKamera");
    rgKamera->setItemIndex(0);
    cbNadduv = new QCheckBox("Турбонаддув", pInput);
    cbOhl = steady(new QCheckBox("Промежуточное охлаждение", pInput));

    bbtnMiniAT = new QPushButton("Мощность двигателя Ne, кВт", pInput);
    bbtnMiniAT->setToolTip("Расчет мощности двигателя\nтрактора или автомобиля");
    bbtnMiniAT->setAutoDefault(false);
    // Shares its row with bbtnMiniAT, under almost the same caption, and starts hidden.
    L_Nen = new QLabel("Мощность двигателя Neн, кВт", pInput);
    L_Nen->hide();
    QLineEdit* nen = newEdit("Nen", pInput);
    QFont bold = nen->font();
    bold.setBold(true);
    nen->setFont(bold);
    edits_["Nen"] = nen;

    auto* panel = new QVBoxLayout(pInput);
    panel->setContentsMargins(3, 2, 3, 3);
    panel->setSpacing(2);
    auto* kind = new QHBoxLayout;
    kind->addWidget(rgMotor);
    kind->addWidget(rgKamera);
    kind->addStretch();
    panel->addLayout(kind);
    auto* turbo = new QHBoxLayout;
    turbo->addWidget(cbNadduv);
    turbo->addSpacing(12);
    turbo->addWidget(cbOhl);
    turbo->addStretch();
    panel->addLayout(turbo);
    auto* power = new QHBoxLayout;
    power->addWidget(bbtnMiniAT);
    power->addWidget(L_Nen);
    power->addStretch();
    power->addWidget(nen);
    panel->addLayout(power);
    auto* grid = new QGridLayout;
    // Tight enough that the longest speed caption fits the panel in every theme.
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    panel->addLayout(grid);

    // Engine data in two columns of caption and edit, the long captions left.
    const char* plain[][2] = {{"nnMot", "E"}, {"Vp", "SD"}, {"i", "RL"}, {"takt", nullptr}};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col) {
            const char* name = plain[row][col];
            if (!name)
                continue;
            const bool speed = std::strcmp(name, "nnMot") == 0;
            auto* caption = new QLabel(FindThermalInput(name)->caption, pInput);
            // The speed has two names: its edit is E_nd, but edits_ keeps it under nnMot, the name
            // of the input by which ProgInput and the demonstration data find it.
            QLineEdit* edit = newEdit(speed ? "nd" : name, pInput);
            if (speed) {
                L_nd = caption;
                L_nd->setObjectName("L_nd");
            }
            edits_[name] = edit;
            grid->addWidget(caption, row, col * 2);
            grid->addWidget(edit, row, col * 2 + 1);
        }
    }
    edits_["takt"]->setText("4");
}

QWidget* TfmMotor::buildCycleParameters()
{
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 3, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    int row = 0;
    for (const CycleParameter& param : kCycle) {
        // The last two rows go on a panel of their own, so that TipMotor can hide them with one
        // call.
        if (std::strcmp(param.name, "nk") == 0)
            break;
        addCycleRow(grid, row++, param.name);
    }

    Panel_nadduv = steady(new QWidget(panel));
    Panel_nadduv->setObjectName("Panel_nadduv");
    auto* turbo = new QGridLayout(Panel_nadduv);
    turbo->setContentsMargins(0, 0, 0, 0);
    turbo->setHorizontalSpacing(4);
    turbo->setVerticalSpacing(2);
    addCycleRow(turbo, 0, "nk");
    addCycleRow(turbo, 1, "Pk");
    // row is now the first free row under the loop's rows; the panel spans the four columns of
    // caption, edit, stepper and limits.
    grid->addWidget(Panel_nadduv, row, 0, 1, 4);
    // The turbocharger's rows line up with the rows above.
    for (QGridLayout* g : {grid, turbo}) {
        g->setColumnMinimumWidth(0, 160);
        g->setColumnMinimumWidth(3, 72);
    }
    return panel;
}

void TfmMotor::addCycleRow(QGridLayout* grid, int row, const char* name)
{
    const CycleParameter& param = cycleParameter(name);
    QWidget* parent = grid->parentWidget();
    CycleRow cycleRow{new QLabel(FindThermalInput(name)->caption, parent), newEdit(name, parent), nullptr,
                      new QLabel(parent)};
    cycleRow.limits->setObjectName(param.label);
    grid->addWidget(cycleRow.caption, row, 0);
    grid->addWidget(cycleRow.edit, row, 1);
    // An empty stepper name leaves cycleRow.stepper null, which the methods that move steppers
    // check for.
    if (*param.stepper) {
        cycleRow.stepper = new UpDown(parent);
        cycleRow.stepper->setObjectName(param.stepper);
        cycleRow.stepper->setIncrement(param.increment);
        // The slot holds its own copy of the name, which lets stepperChanged serve all the
        // steppers.
        const std::string key = name;
        connect(cycleRow.stepper, &UpDown::changingEx, this,
                [this, key](int position, UpDown::Direction) { stepperChanged(key, position); });
        grid->addWidget(cycleRow.stepper, row, 2);
    }
    grid->addWidget(cycleRow.limits, row, 3);
    edits_[name] = cycleRow.edit;
    // The map holds copies of the pointers only; the widgets belong to the panel they were created
    // on.
    cycle_[name] = cycleRow;
}

QWidget* TfmMotor::buildResults()
{
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    int row = 0;
    // The left block takes columns 0 to 2 and the right one 4 to 6, with column 3 as the gap
    // between them.
    for (const char* field : kResultsLeft)
        addResultRow(grid, row++, 0, field);
    row = 0;
    for (const char* field : kResultsRight)
        addResultRow(grid, row++, 4, field);
    grid->setColumnMinimumWidth(3, 6);
    grid->setColumnStretch(7, 1);

    // The residual gas check across both columns.
    auto* check = new QHBoxLayout;
    auto* tgsCaption = new QLabel(resultCaption("S_Tgs"), panel);
    QLabel* tgs = newStatic("S_Tgs", panel);
    auto* dtgsCaption = new QLabel(resultCaption("S_dTgs"), panel);
    QLabel* dtgs = newStatic("S_dTgs", panel);
    check->addWidget(tgsCaption);
    check->addWidget(tgs);
    check->addSpacing(16);
    check->addWidget(dtgsCaption);
    check->addWidget(dtgs);
    check->addWidget(new QLabel("±5%", panel));
    check->addStretch();
    // row comes from the right column alone. Both lists have 21 fields, so row 21 is free; with a
    // longer left list the check would land on its last rows.
    grid->addLayout(check, row, 0, 1, 7);
    // No range label here: the ±5% stands in the layout as plain text, so code that touches range
    // must allow for null.
    results_["S_Tgs"] = ResultRow{tgsCaption, tgs, nullptr, {"S_Tgs", ShownText(tgsCaption->text().toStdString()), {}, {}}};
    results_["S_dTgs"] =
        ResultRow{dtgsCaption, dtgs, nullptr, {"S_dTgs", ShownText(dtgsCaption->text().toStdString()), "", "±5%"}};

    lTz = new QLabel(kCombustionEquationBlank, panel);
    equation_ = kCombustionEquationBlank;
    lTz->setObjectName("lTz");
    grid->addWidget(lTz, row + 1, 0, 1, 7);

    // Pм has no typical range, only the usual value beside it.
    results_["S_Pm"].range->setText(qs("≈" + StrFix(0.2, 0, 1)));
    results_["S_Pm"].range->setEnabled(true);
    // The text beside the value is kept in unit, as ProgOutput does with the ranges, so contents()
    // carries it along.
    results_["S_Pm"].shown.unit = "≈" + StrFix(0.2, 0, 1);
    // The consumption the wizards take over stands out.
    QFont bold = results_["S_gen"].field->font();
    bold.setBold(true);
    results_["S_gen"].field->setFont(bold);
    return panel;
}

void TfmMotor::addResultRow(QGridLayout* grid, int row, int column, const char* field)
{
    QWidget* parent = grid->parentWidget();
    // Drops the "S_" of the field: "S_Pa" gives the caption Lab_Pa and the range label L_Pa.
    const QString suffix = QString(field).mid(2);
    const QString caption = resultCaption(field);
    const ResultRow r{steady(new QLabel(caption, parent)), steady(newStatic(field, parent)),
                      steady(new QLabel("-", parent)), {field, ShownText(caption.toStdString()), {}, {}}};
    r.caption->setObjectName("Lab_" + suffix);
    r.range->setObjectName("L_" + suffix);
    r.range->setEnabled(false); // a greyed "-" until a range is shown
    grid->addWidget(r.caption, row, column);
    grid->addWidget(r.field, row, column + 1);
    grid->addWidget(r.range, row, column + 2);
    results_[field] = r;
}

// Gives null for an unknown name, so a caller that dereferences it must use a key of edits_, as
// the power estimate does with "Nen".
QLineEdit* TfmMotor::inputEdit(const std::string& name) const
{
    const auto it = edits_.find(name);
    return it == edits_.end() ? nullptr : it->second;
}

// Condenses everything the calculation depends on into one number, stored with the done mark. A
// new input or switch must be added here too, or changing it would go unnoticed.
std::uint64_t TfmMotor::InputsBasis() const
{
    Fingerprint basis;
    for (const auto& [name, edit] : edits_) {
        // A number by its value however it is written, anything else as typed.
        const ParsedNumber typed = ParseNumber(edit->text().toStdString());
        // The name goes in before the value, so the same number typed in another field gives
        // another basis.
        basis << name;
        // "0.10" and "0.1" count as the same input here, while empty, malformed or too large
        // entries are told apart by their text.
        if (!typed.empty && typed.badPosition == 0 && !typed.outOfRange)
            basis << typed.value;
        else
            basis << typed.text;
    }
    const ThermalSwitches s = switches();
    // Measure belongs to the basis because the same digits in another unit are another input.
    return (basis << s.diesel << s.nadduv << s.ohl << s.kamera << s.Measure).value();
}

ThermalSwitches TfmMotor::switches() const
{
    ThermalSwitches s;
    s.diesel = rgMotor->itemIndex() == 1;
    s.nadduv = cbNadduv->isChecked();
    s.ohl = cbOhl->isChecked();
    // Read whatever the engine kind, so a petrol engine still carries the item of the hidden
    // chamber group.
    s.kamera = rgKamera->itemIndex() == 1 ? 1 : 0;
    s.Measure = state().Measure;
    return s;
}

// The limits, demonstration values and usual ranges of the kind chosen.
void TfmMotor::applyTooltips()
{
    const ThermalSwitches s = switches();
    ReportValues values(ThermalReportTable());
    values.set("motor", s.diesel ? "diesel" : "petrol");
    values.set("nadduv", s.nadduv ? "1" : "0");
    values.set("ohl", s.ohl ? "1" : "0");
    values.set("kamera", std::to_string(s.kamera));
    values.set("Measure", std::to_string(s.Measure));
    // The last argument names the one edit whose object name differs from its input, the engine
    // speed's.
    ApplyTooltips(this, {&values, &ThermalResultQuantities(), {{"E_nd", "nnMot"}}});
}

// Brings the window in line with the engine kind: tooltips, visible rows, captions and limits. It
// is the slot of the kind switches and also the first step of each calculation, since ProgInput
// reads against the kind_ and Po_ set here.
void TfmMotor::TipMotor()
{
    // The leading :: calls the free function; without it the name would mean this method.
    kind_ = ::TipMotor(switches());
    state().bNadduv = kind_.bNadduv;
    applyTooltips();

    bool p0Failed = false;
    QLineEdit* eP0 = edits_["P0"];
    // An empty P0 is no failure at this point: the limits are worked out for 0.1 and no message or
    // flag is raised. ProgInput deals with the empty edit later.
    if (ParseNumber(eP0->text().toStdString()).empty) {
        Po_ = 0.1;
    } else {
        const double P0 = EditToFloatRange(eP0, 0.05, 1.2);
        // A refused reading comes back negative, which cannot be mistaken for a value because the
        // range starts at 0.05. Po_ then keeps its last good value.
        p0Failed = P0 < 0;
        if (!p0Failed)
            Po_ = P0;
    }

    // P0 and T0 have no stepper and are skipped by setStepperLimits, so their labels are written
    // here, with a single value in place of limits.
    cycle_["P0"].limits->setText(qs(StrFix(0.1, 0, 1)));
    cycle_["T0"].limits->setText(qs(StrFix(293, 0, 0)));
    // The equation shown belongs to the previous calculation and may not fit the kind now chosen;
    // the label and the kept text are blanked together.
    lTz->setText(kCombustionEquationBlank);
    equation_ = kCombustionEquationBlank;
    // A bad Po leaves the limits as they were.
    if (p0Failed)
        return;

    const bool turbo = cbNadduv->isChecked();
    cbOhl->setVisible(turbo);
    Panel_nadduv->setVisible(turbo);
    // Also takes the row out of contents(), not just off the screen.
    results_["S_Tk"].setVisible(turbo);
    results_["S_Ro0"].setCaption(turbo ? "ρк, кг/м³" : "ρ0, кг/м³");

    const bool diesel = kind_.bDieselMotor;
    rgKamera->setVisible(diesel);
    results_["S_Del"].setVisible(diesel);
    results_["S_ro"].setVisible(diesel);
    results_["S_Cpvz"].setCaption(diesel ? "Cpz" : "Cvz");

    setStepperLimits();
}

void TfmMotor::setStepperLimits()
{
    for (const CycleParameter& param : kCycle) {
        if (!*param.stepper)
            continue;
        // Without turbocharging these two rows are hidden and keep their last limits and stepper
        // ranges; the others are renewed each time.
        const bool turboRow = std::strcmp(param.name, "nk") == 0 || std::strcmp(param.name, "Pk") == 0;
        if (turboRow && !kind_.bNadduv)
            continue;
        const ThermalInputField& field = *FindThermalInput(param.name);
        const CycleRow& row = cycle_[param.name];
        const Range label = InputLimits(field, kind_, Po_);
        row.limits->setText(qs(RangeText(label.min, label.max, param.labelDecimals)));
        // The Pг stepper counts thousandths of 0.1 MPa whatever Po is.
        const Range steps = std::strcmp(param.name, "Pg") == 0 ? InputLimits(field, kind_, 0.1) : label;
        // Limits are turned into positions by the row's scale: 0.9 at scale 100 becomes 90.
        row.stepper->setRange(stepperLimit(steps.min, param.scale), stepperLimit(steps.max, param.scale));
    }
}

// Moves the steppers to the demonstration values in values_. Called after TipMotor, so the stepper
// ranges already belong to the new engine kind when the positions are set.
void TfmMotor::setSteppersFromValues()
{
    for (const CycleParameter& param : kCycle)
        if (UpDown* stepper = cycle_[param.name].stepper)
            stepper->setPosition(stepperLimit(values_.*FindThermalInput(param.name)->member, param.scale));
}

void TfmMotor::setSteppersFromEdits()
{
    for (const CycleParameter& param : kCycle) {
        UpDown* stepper = cycle_[param.name].stepper;
        const ParsedNumber typed = ParseNumber(edits_[param.name]->text().toStdString());
        // Text that is not a finite number leaves the stepper where it was, without a message or a
        // flag.
        if (!stepper || typed.empty || typed.badPosition || typed.outOfRange || !std::isfinite(typed.value))
            continue;
        // Clamped while still a double: a huge typed number would not fit the int that the
        // rounding ends in.
        const double position =
            std::clamp(typed.value * param.scale + 0.01, double(stepper->min()), double(stepper->max()));
        stepper->setPosition(static_cast<int>(std::lround(position)));
    }
}

// Needs kind_ and Po_ from TipMotor. It returns nothing about failures: they are left in the
// shared flags, so callers look at those before using values_.
void TfmMotor::ProgInput()
{
    values_ = ReadThermalInputs(kind_, Po_, [this](const ThermalInputField& field, const Range* limits) {
        QLineEdit* edit = edits_[field.name];
        // Inputs without limits are only read as numbers; the others must also lie in the range
        // for the present kind and Po_.
        return limits ? EditToFloatRange(edit, limits->min, limits->max) : EditToFloat(edit);
    });
}

bool TfmMotor::ProgCalc()
{
    // The leading :: calls the free calculation, not this method.
    const ThermalOutcome outcome = ::ProgCalc(values_, switches(), state());
    if (!outcome.ok) {
        Seam::message(Seam::MessageKind::Warning, qs(outcome.refusal), this);
        return false;
    }
    // Replaced only by a successful calculation, so after a refusal it still matches the results
    // on the screen.
    shown_ = outcome;
    return true;
}

void TfmMotor::ProgOutput()
{
    for (const ShownResult& s : ThermalTexts(shown_)) {
        const auto it = results_.find(s.row->field);
        // Quantities without a field in this window are passed over.
        if (it == results_.end())
            continue;
        ResultRow& r = it->second;
        // An empty text leaves the field as it is.
        if (!s.text.empty()) {
            // The leading space sets the number off the label's frame; the kept text goes without
            // it.
            r.field->setText(qs(" " + s.text));
            r.shown.text = s.text;
        }
        if (s.hasRange) {
            setTextColor(r.field, s.usual ? kUsual : kUnusual);
            r.shown.tone = s.usual ? ShownField::Tone::Usual : ShownField::Tone::Unusual;
        }
        if (!s.range.empty() && r.range) {
            r.range->setText(qs(s.range));
            r.range->setEnabled(true);
            r.shown.unit = s.range;
        }
    }
    // Written after the loop, so that S_Pm ends with its usual value beside it whatever the loop
    // did.
    results_["S_Pm"].range->setText(qs("≈" + StrFix(0.2, 0, 1)));
    equation_ = CombustionEquationText(shown_.results);
    lTz->setText(qs(equation_));
}

PageContents TfmMotor::contents() const
{
    PageContents c;
    auto add = [&](const char* field) {
        // at() suits a const method and throws on an unknown field, where [] would add an empty
        // row.
        const ResultRow& r = results_.at(field);
        if (r.onPage)
            c.fields.push_back(r.shown);
    };
    // The order of these calls is the order of the page: left column, right column, residual gas
    // check, then the equation.
    for (const char* field : kResultsLeft)
        add(field);
    for (const char* field : kResultsRight)
        add(field);
    add("S_Tgs");
    add("S_dTgs");
    c.lines.push_back(equation_);
    return c;
}

// Fills the edits with the demonstration values of the present kind. The cycle parameters are
// always overwritten, the engine data only with writeEngineData; alwaysPlainPetrol takes the
// turbocharging off whatever "Не менять данные" says.
void TfmMotor::demoValues(bool writeEngineData, bool alwaysPlainPetrol)
{
    if (kind_.MotorKind == 1) {
        // Unticking a ticked box runs TipMotor at once through its signal, so kind_ is already the
        // one without turbocharging when ThermalDemo reads it below. Reading the values before
        // this step would load those of the old kind.
        if (alwaysPlainPetrol || !cbDemo->isChecked())
            cbNadduv->setChecked(false);
    } else {
        rgKamera->setItemIndex(0);
    }
    values_ = ThermalDemo(kind_);
    for (const ThermalInputField& field : ThermalInputFields()) {
        // Inputs without limits are the engine data, such as power and speed.
        if (!field.limited && !writeEngineData)
            continue;
        edits_[field.name]->setText(qs(DemoText(field, values_, state().Measure)));
    }
}

bool TfmMotor::engineDataEmpty() const
{
    // One blank field is enough, and spaces alone count as blank.
    for (const ThermalInputField& field : ThermalInputFields())
        if (!field.limited && edits_.at(field.name)->text().trimmed().isEmpty())
            return true;
    return false;
}

void TfmMotor::ProgDemoInit()
{
    // Here the box "Не менять данные" decides both about the engine data and about the
    // turbocharging.
    demoValues(!cbDemo->isChecked(), false);
}

void TfmMotor::ProgDemoReset()
{
    // A reset leaves the engine data as typed whatever the box says, but always takes the
    // turbocharging off a petrol engine.
    demoValues(false, true);
}

bool TfmMotor::bbtnCalcClick()
{
    SharedState& st = state();
    // Clears what earlier readings left. This also releases the steppers, which do not calculate
    // while either flag is set.
    st.bEmptyInput = false;
    st.bBadInput = false;
    // Must come first: it picks up a changed P0 and raises bBadInput if that is out of range. The
    // other inputs are then not read, as their limits would rest on an old Po_.
    TipMotor();
    if (!st.bBadInput)
        ProgInput();
    bool calculated = false;
    if (!InputRefused(this)) {
        calculated = ProgCalc();
        if (calculated)
            ProgOutput();
    }
    // Marked only when the state asks for this calculation, together with the basis of the inputs
    // it was made from.
    if (calculated && st.bCalcMotor)
        MarkDone(st, &SharedState::bMotor, InputsBasis());
    return calculated;
}

void TfmMotor::bbtnDemoClick()
{
    // The order matters: TipMotor takes the new P0 from the edits and sets the ranges, and only
    // then can the steppers be placed in them.
    ProgDemoInit();
    TipMotor();
    setSteppersFromValues();
}

void TfmMotor::bbtnResetClick()
{
    // Same order as in bbtnDemoClick, for the same reason.
    ProgDemoReset();
    TipMotor();
    setSteppersFromValues();
}

void TfmMotor::bbtnMiniATClick()
{
    // Petrol opens the automobile tab and diesel the tractor's; this is only the first choice, and
    // the user can switch tabs.
    fmMiniAT->pcVelkor->setCurrentWidget(rgMotor->itemIndex() == 0 ? fmMiniAT->tsAuto : fmMiniAT->tsTrac);
    Seam::showModal(fmMiniAT);
}

void TfmMotor::stepperChanged(const std::string& name, int position)
{
    const CycleParameter& param = cycleParameter(name);
    // The position divided by the scale is the value: 115 / 1000 is written as "0.115" for Pg, 435
    // / 0.01 as "43500" for Hn. Only rows with a stepper get here, so the scale is not 0.
    edits_[name]->setText(qs(StrFix(position / param.scale, 0, param.stepDecimals)));
    SharedState& st = state();
    // The edit has its new value, but nothing is calculated before the first "Расчет" or after a
    // failed reading; the next "Расчет" clears the flags.
    if (st.bEmptyInput || st.bBadInput)
        return;
    // TipMotor is not needed again: no stepper changes the engine kind or P0, on which the limits
    // rest.
    ProgInput();
    if (!st.bEmptyInput && !st.bBadInput && ProgCalc()) {
        ProgOutput();
        // The results shown, and in the state, are of the stepped inputs now.
        if (st.bMotor)
            MarkDone(st, &SharedState::bMotor, InputsBasis());
    }
}

void TfmMotor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system, such as restoring a minimized window, must not block
    // the steppers again or reload developer data.
    if (!event->spontaneous())
        FormShow();
}

void TfmMotor::FormShow()
{
    // Steppers wait for the first "Расчет".
    state().bEmptyInput = true;
    // Embedded in a wizard, the document is the wizard's.
    bbtnReport->setVisible(isWindow() && CourseReportAvailable());
    // Sets limits and visible rows for the current choices before the user sees the window.
    TipMotor();
    if (state().bDevMode) {
        // Developer mode opens a calculated window at once: empty engine data
        // are loaded whatever "Не менять данные" says.
        if (engineDataEmpty()) {
            demoValues(true, false);
            TipMotor();
            setSteppersFromValues();
        } else {
            // With complete engine data the usual demonstration path is enough; it keeps those
            // data while the box is ticked.
            bbtnDemoClick();
        }
        // Also clears the flag raised above, so in developer mode the steppers calculate from the
        // start.
        bbtnCalcClick();
    }
}

bool TfmMotor::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    // As a page the dialog is no window and FormActivate would do nothing, so the size is set
    // here, without the height of the hidden menu bar.
    if (event->type() == QEvent::ParentChange && MainMenu) {
        // On a wizard's page the wizard's menu serves it.
        MainMenu->setVisible(isWindow());
        if (isWindow())
            FormActivate();
        else
            setFixedSize(kClientWidth, kClientHeight);
    }
    return QDialog::event(event);
}

// The client area keeps its size under the menu bar.
void TfmMotor::FormActivate()
{
    // Set again on each activation, because the height of the menu bar is part of the sum.
    if (isWindow())
        setFixedSize(kClientWidth, kClientHeight + MenuBarHeight(MainMenu));
}
