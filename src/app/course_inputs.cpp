#include "app/course_inputs.h"

#include "app/main_window.h"
#include "automobile/auto_report_inputs.h"
#include "automobile/auto_wizard.h"
#include "dynamics/motor_tz_window.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "thermal/motor_window.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/trac_window.h"
#include "tractor/tractor_report_inputs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Where one input lives. A switch is a radio group whose item i is the
// table's choice i, or a check box checked for "1"; an input that takes a
// word or a number (Uskor=calc|VALUE) has both: the item after the choices
// is "a number", typed into the edit.
struct Control {
    QLineEdit* edit = nullptr;
    RadioGroup* choice = nullptr;
    QAbstractButton* check = nullptr;
    int* unit = nullptr; // the thermal window alone takes its unit from the shared state

    bool exists() const { return edit || choice || check || unit; }
};

// The switches and edits both wizards name alike.
template <class W>
Control WizardControl(W* w, QCheckBox* calcMotor, const std::string& name, bool diesel)
{
    const std::pair<const char*, RadioGroup*> choices[] = {
        {"motor", w->rgMotor}, {"kamera", w->rgKamera}, {"Measure", w->rgMeasure}, {"bVobr", w->rgmVobr},
        {"TyrB", w->rgTyrB},   {"TyrD", w->rgTyrD},
    };
    for (const auto& [n, group] : choices)
        if (name == n)
            return {nullptr, group};
    const std::pair<const char*, QAbstractButton*> checks[] = {
        {"thermal", calcMotor}, {"bNoZ", fmMain->cbNoZ}, {"nadduv", w->cbNadduv}, {"ohl", w->cbOhl}};
    for (const auto& [n, box] : checks)
        if (name == n)
            return {nullptr, nullptr, box};
    const std::pair<const char*, QLineEdit*> edits[] = {
        {"mDeln", fmMotorTZ->emDeln},
        {"mkIm", fmMotorTZ->emkIm},
        {"mkDm", fmMotorTZ->emkDm},
        {"Delno", diesel ? w->eDelnoDiz : w->eDelnoKarb},
        {"Deltareg", diesel ? w->eDeltareg : w->eDelnx},
        {"DelGtx", w->eDelGtx},
    };
    for (const auto& [n, edit] : edits)
        if (name == n)
            return {edit};
    if (QLineEdit* edit = w->taskEdit(name))
        return {edit};
    return {fmMotor->inputEdit(name)};
}

Control TractorControl(const std::string& name, bool diesel)
{
    if (name == "Trac")
        return {nullptr, fmTrac->rgTrac};
    if (name == "DelTag")
        return {nullptr, fmTrac->rgDelTag};
    return WizardControl(fmTrac.get(), fmMain->cbCalcMotorTrac, name, diesel);
}

Control AutomobileControl(const std::string& name, bool diesel)
{
    const std::pair<const char*, RadioGroup*> choices[] = {
        {"PramUskor", fmAuto->rgPramUskor}, {"bGruzDin", fmAuto->rgGruzDin}, {"bGruzEcon", fmAuto->rgGruzEcon},
        {"LinEcon", fmAuto->rgLinEcon}};
    for (const auto& [n, group] : choices)
        if (name == n)
            return {nullptr, group};
    if (name == "Uskor")
        return {fmAuto->eUskor, fmAuto->rgUskor};
    if (name == "bUniversDin")
        return {nullptr, nullptr, fmAuto->cbUniversDin};
    return WizardControl(fmAuto.get(), fmMain->cbCalcMotorAuto, name, diesel);
}

Control ThermalControl(const std::string& name)
{
    if (name == "motor")
        return {nullptr, fmMotor->rgMotor};
    if (name == "kamera")
        return {nullptr, fmMotor->rgKamera};
    if (name == "nadduv")
        return {nullptr, nullptr, fmMotor->cbNadduv};
    if (name == "ohl")
        return {nullptr, nullptr, fmMotor->cbOhl};
    if (name == "Measure")
        return {nullptr, nullptr, nullptr, &state().Measure};
    return {fmMotor->inputEdit(name)};
}

// The developer's fields have no place in the student's document.
bool HasControl(const std::string& name)
{
    return name != "dev";
}

Control ControlOf(CourseWork work, const std::string& name, bool diesel)
{
    if (!HasControl(name))
        return {};
    switch (work) {
    case CourseWork::Tractor:
        return TractorControl(name, diesel);
    case CourseWork::Automobile:
        return AutomobileControl(name, diesel);
    case CourseWork::Thermal:
        break;
    }
    return ThermalControl(name);
}

bool Diesel(CourseWork work)
{
    const RadioGroup* motor = work == CourseWork::Tractor      ? fmTrac->rgMotor
                              : work == CourseWork::Automobile ? fmAuto->rgMotor
                                                               : fmMotor->rgMotor;
    return motor->itemIndex() == 1;
}

std::string Read(const ReportInput& in, const Control& c)
{
    if (c.choice) {
        const int index = c.choice->itemIndex();
        if (index >= 0 && index < static_cast<int>(in.choices.size()))
            return in.choices[index].value;
    }
    if (c.edit)
        return c.edit->text().toStdString();
    if (c.check)
        return c.check->isChecked() ? "1" : "0";
    return c.unit ? std::to_string(*c.unit) : std::string();
}

// A typed number with the separator the windows show.
QString Localised(const std::string& text)
{
    QString typed = QString::fromStdString(text);
    const QString separator = QString::fromStdString(DecSepOrDot());
    typed.replace('.', separator).replace(',', separator);
    return typed;
}

void Type(const ReportInput& in, const Control& c, const std::string& text)
{
    if (c.choice) {
        int index = static_cast<int>(in.choices.size()); // a number
        for (std::size_t i = 0; i < in.choices.size(); ++i)
            if (in.choices[i].value == text)
                index = static_cast<int>(i);
        if (c.choice->itemIndex() != index)
            c.choice->setItemIndex(index);
        if (index < static_cast<int>(in.choices.size()))
            return;
    }
    if (c.edit)
        c.edit->setText(Localised(text));
    else if (c.check && c.check->isChecked() != (text == "1"))
        c.check->click(); // its handlers run as on a user's click
    else if (c.unit)
        *c.unit = text == "1" ? 1 : 0;
}

} // namespace

const ReportTable& CourseTable(CourseWork work)
{
    switch (work) {
    case CourseWork::Tractor:
        return TractorReportTable();
    case CourseWork::Automobile:
        return AutomobileReportTable();
    case CourseWork::Thermal:
        break;
    }
    return ThermalReportTable();
}

ReportValues InputsOfWindows(CourseWork work)
{
    ReportValues values(CourseTable(work));
    const bool diesel = Diesel(work);
    for (const ReportInput& in : CourseTable(work).inputs) {
        const Control c = ControlOf(work, in.name, diesel);
        if (c.exists())
            values.set(in.name, Read(in, c));
    }
    return values;
}

void TypeInputs(CourseWork work, const ReportValues& values)
{
    // Switches first: they choose the edits (the engine kind the data page's).
    for (const bool switches : {true, false})
        for (const ReportInput& in : CourseTable(work).inputs) {
            if ((in.kind == ReportKind::Switch) != switches)
                continue;
            const Control c = ControlOf(work, in.name, values.is("motor", "diesel"));
            const std::string text = values.text(in.name);
            if (c.exists() && !text.empty())
                Type(in, c, text);
        }
}

std::string InputWithoutControl(CourseWork work, const ReportValues& values)
{
    for (const ReportInput& in : CourseTable(work).inputs)
        if (values.given(in.name) && !HasControl(in.name))
            return in.name;
    return {};
}

namespace {

// A unit that follows a switch, "дюйм. (мм при TyrB=1)", as it is under the
// values.
std::string UnitUnder(const std::string& unit, const ReportValues& values)
{
    static const QRegularExpression alternative(R"(^(.*) \((.*) при (\w+)=(\w+)\)$)");
    const QRegularExpressionMatch m = alternative.match(QString::fromStdString(unit));
    if (!m.hasMatch())
        return unit;
    return (values.is(m.captured(3).toStdString(), m.captured(4).toStdString()) ? m.captured(2) : m.captured(1))
        .toStdString();
}

} // namespace

QList<FieldRow> InputRows(CourseWork work, const ReportValues& values)
{
    QList<FieldRow> rows;
    const int Measure = values.measure();
    const bool diesel = values.is("motor", "diesel");
    for (const ReportInput& in : CourseTable(work).inputs) {
        if (!values.read(in.name) || !ControlOf(work, in.name, diesel).exists())
            continue;
        std::string text = values.text(in.name);
        for (const ReportChoice& c : in.choices)
            if (c.value == text)
                text = c.meaning;
        rows.append({QString::fromStdString(MeaningOf(in, Measure)), QString::fromStdString(text),
                     QString::fromStdString(UnitUnder(UnitOf(in, Measure), values)), {}});
    }
    return rows;
}
