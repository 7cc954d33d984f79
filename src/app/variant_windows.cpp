/*
 * Ties the names of a calculation's report table to the controls that hold them, each name as a
 * pair of closures: one reads the control as text, the other writes text into it. The lists are
 * built once by VariantFields and hold no control, so they can be made before the windows are:
 * each closure reaches its control through the form when it is called. CollectVariant walks the
 * table and reads, ApplyVariant walks the same table and writes, and both find the control by
 * name, so a name here must be spelled as in the table. The table's order, not the order of these
 * lists, decides the order of reading and writing.
 */
#include "app/variant_windows.h"

#include "app/main_window.h"
#include "app/variant_file.h"
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/econ_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"
#include "thermal/thermal_inputs.h"
#include "thermal/thermal_report_inputs.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <map>

namespace {

using Fields = std::vector<VariantField>;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// A window made when first reached, and what its control holds until then.
struct Made {
    // Left empty for a control that is read directly, with no question whether its window exists.
    std::function<bool()> made;
    std::string fresh;
};

VariantField edit(const std::string& name, std::function<QLineEdit*()> control, Made m = {})
{
    // Only reading asks whether the window is made. Writing goes straight through the form, so a
    // variant applied reaches the control in either case. setText emits textChanged but not
    // textEdited: a handler that must also run for an opened variant has to hang on textChanged.
    return {name,
            [control, m] { return m.made && !m.made() ? m.fresh : control()->text().toStdString(); },
            [control](const std::string& v) { control()->setText(qs(v)); }};
}

VariantField check(const std::string& name, std::function<QCheckBox*()> control, Made m = {})
{
    // Any text but "1" clears the box. setChecked emits toggled, and only when the state changes;
    // it does not emit clicked.
    return {name,
            [control, m] {
                return m.made && !m.made() ? m.fresh : std::string(control()->isChecked() ? "1" : "0");
            },
            [control](const std::string& v) { control()->setChecked(v == "1"); }};
}

// The values of the items in their order: "petrol", "diesel".
VariantField radio(const std::string& name, std::function<RadioGroup*()> control, std::vector<std::string> values,
                   Made m = {})
{
    // The position in values is the item's index, so the list must follow the order of the
    // buttons: with {"1", "3"} the second item reads as "3", and "3" selects index 1.
    return {name,
            [control, values, m] {
                if (m.made && !m.made())
                    return m.fresh;
                // With no item chosen, or more items than values, the result is an empty text
                // instead of a read past the list.
                const int index = control()->itemIndex();
                return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : std::string();
            },
            [control, values](const std::string& v) {
                // A value that is not in the list leaves the choice as it was.
                for (std::size_t k = 0; k < values.size(); ++k)
                    if (values[k] == v)
                        control()->setItemIndex(static_cast<int>(k));
            }};
}

const std::vector<std::string> kOffOn = {"0", "1"};
const std::vector<std::string> kFuels = {"petrol", "diesel"};

// For groups whose value is the item's index itself: numbers(3) gives "0", "1", "2".
std::vector<std::string> numbers(int count)
{
    std::vector<std::string> values;
    for (int k = 0; k < count; ++k)
        values.push_back(std::to_string(k));
    return values;
}

// The closure keeps a reference to the form, not a copy, and the lists that hold it last until the
// program ends, so the form must last as long. Asking exists() does not go through the form's
// arrow, which is what keeps reading from making the window.
template <class Form>
std::function<bool()> madeOf(const FormInstance<Form>& form)
{
    return [&form] { return form.exists(); };
}

// The engine dynamics pages and the thermal page of either wizard: windows
// made when their page is first reached.
void addEnginePages(Fields& fields)
{
    // The fresh texts repeat what each window starts with. If a window's starting value changes,
    // its text here must change too, or a variant collected before the window is made would differ
    // from one collected just after. The "5" of GrMotorPV is the sixth of its nine items.
    const auto tz = madeOf(fmMotorTZ), pv = madeOf(fmMotorPV), tsum = madeOf(fmMotorTsum), motor = madeOf(fmMotor);
    fields.push_back(edit("mDeln", [] { return fmMotorTZ->emDeln; }, {tz, ""}));
    fields.push_back(edit("mkIm", [] { return fmMotorTZ->emkIm; }, {tz, ""}));
    fields.push_back(edit("mkDm", [] { return fmMotorTZ->emkDm; }, {tz, ""}));
    fields.push_back(radio("GrMotorPV", [] { return fmMotorPV->rgGrMotorPV; }, numbers(9), {pv, "5"}));
    fields.push_back(check("ShowPointMotorPV", [] { return fmMotorPV->cbShowPoint; }, {pv, "1"}));
    fields.push_back(radio("GrMotorTsum", [] { return fmMotorTsum->rgGrMotorTsum; }, numbers(6), {tsum, "5"}));
    fields.push_back(check("GrMotorTsumOnly", [] { return fmMotorTsum->cbGrMotorTsumOnly; }, {tsum, "0"}));
    fields.push_back(check("Alternate", [] { return fmMotorTsum->cbAlternate; }, {tsum, "1"}));
    // The thermal window's own inputs; the task page gives it the others.
    for (const ReportInput& in : ThermalPageInputs()) {
        const std::string name = in.name;
        // The window is made for a four-stroke engine, the rest empty.
        if (in.kind != ReportKind::Switch)
            fields.push_back(edit(name, [name] { return fmMotor->inputEdit(name); }, {motor, name == "takt" ? "4" : ""}));
    }
}

// The task and data pages both wizards share: the switches by their
// controls' names, every number standing on a page of the wizard by the
// wizard's edit of its name.
template <class Wizard>
void addWizardPages(Fields& fields, const FormInstance<Wizard>& wizard, const std::string& calculation)
{
    // These controls stand on the wizard itself and are given no fresh value, so reading them goes
    // through the wizard form at once.
    fields.push_back(radio("motor", [&wizard] { return wizard->rgMotor; }, kFuels));
    fields.push_back(radio("kamera", [&wizard] { return wizard->rgKamera; }, kOffOn));
    fields.push_back(radio("Measure", [&wizard] { return wizard->rgMeasure; }, kOffOn));
    fields.push_back(check("nadduv", [&wizard] { return wizard->cbNadduv; }));
    fields.push_back(check("ohl", [&wizard] { return wizard->cbOhl; }));
    fields.push_back(radio("bVobr", [&wizard] { return wizard->rgmVobr; }, kOffOn));
    fields.push_back(radio("TyrB", [&wizard] { return wizard->rgTyrB; }, kOffOn));
    fields.push_back(radio("TyrD", [&wizard] { return wizard->rgTyrD; }, kOffOn));
    // Only inputs whose page name begins with "ts" have an edit in the wizard; rfind with position
    // 0 is a test of the prefix. The table is used without a null test, so calculation must be a
    // name that has one.
    for (const ReportInput& in : VariantTable(calculation)->inputs)
        if (in.kind != ReportKind::Switch && in.page.rfind("ts", 0) == 0) {
            const std::string name = in.name;
            fields.push_back(edit(name, [&wizard, name] { return wizard->taskEdit(name); }));
        }
    fields.push_back(check("ShowPointSkor", [] { return fmSkor->cbShowPoint; }, {madeOf(fmSkor), "1"}));
    addEnginePages(fields);
}

Fields tractorFields()
{
    // DelTag maps its first item to "calc" and its second to "2".
    Fields fields = {
        check("thermal", [] { return fmMain->cbCalcMotorTrac; }),
        check("bNoZ", [] { return fmMain->cbNoZ; }),
        radio("Trac", [] { return fmTrac->rgTrac; }, kOffOn),
        radio("DelTag", [] { return fmTrac->rgDelTag; }, {"calc", "2"}),
        check("ShowPointTag", [] { return fmTag->cbShowPoint; }, {madeOf(fmTag), "1"}),
        radio("GrZoom", [] { return fmTag->rgGrZoom; }, kOffOn, {madeOf(fmTag), "0"}),
    };
    addWizardPages(fields, fmTrac, "tractor");
    return fields;
}

Fields automobileFields()
{
    // The values are the table's codes, not item indexes: PramUskor writes "2" for its first item
    // and "3" for its second, the same codes that DirectGear counts with.
    Fields fields = {
        check("thermal", [] { return fmMain->cbCalcMotorAuto; }),
        check("bNoZ", [] { return fmMain->cbNoZ; }),
        radio("PramUskor", [] { return fmAuto->rgPramUskor; }, {"2", "3"}),
        // "Рассчитать" or the ratio typed.
        {"Uskor",
         [] { return fmAuto->rgUskor->itemIndex() == 0 ? std::string("calc") : fmAuto->eUskor->text().toStdString(); },
         [](const std::string& v) {
             // One name covers two controls. "0,8" chooses the second item and fills the edit;
             // "calc" chooses the first and leaves the edit's old text, which the getter then
             // ignores.
             fmAuto->rgUskor->setItemIndex(v == "calc" ? 0 : 1);
             if (v != "calc")
                 fmAuto->eUskor->setText(qs(v));
         }},
        check("bUniversDin", [] { return fmAuto->cbUniversDin; }),
        radio("bGruzDin", [] { return fmAuto->rgGruzDin; }, kOffOn),
        radio("bGruzEcon", [] { return fmAuto->rgGruzEcon; }, kOffOn),
        radio("LinEcon", [] { return fmAuto->rgLinEcon; }, {"1", "3"}),
        check("ShowPointDin", [] { return fmDin->cbShowPoint; }, {madeOf(fmDin), "1"}),
        check("ShowPointEcon", [] { return fmEcon->cbShowPoint; }, {madeOf(fmEcon), "1"}),
    };
    addWizardPages(fields, fmAuto, "automobile");
    return fields;
}

// The thermal window on its own: its own switches; the unit is the one the
// wizards chose last, shown in its speed caption.
Fields thermalFields()
{
    // No fresh values here: reading any of these but Measure goes through fmMotor.
    Fields fields = {
        radio("motor", [] { return fmMotor->rgMotor; }, kFuels),
        radio("kamera", [] { return fmMotor->rgKamera; }, kOffOn),
        check("nadduv", [] { return fmMotor->cbNadduv; }),
        check("ohl", [] { return fmMotor->cbOhl; }),
        {"Measure", [] { return std::to_string(state().Measure); },
         [](const std::string& v) {
             // The unit is kept in the shared state and not in a control of this list, so the
             // caption has to be changed in the same step, or it would go on naming the other
             // unit. Any text but "1" counts as 0.
             state().Measure = v == "1" ? 1 : 0;
             fmMotor->L_nd->setText(v == "1" ? "Угловая скорость ωн, рад/с" : "Частота вращения nн, мин-¹");
         }},
    };
    for (const ThermalInputField& field : ThermalInputFields()) {
        const std::string name = field.name;
        fields.push_back(edit(name, [name] { return fmMotor->inputEdit(name); }));
    }
    return fields;
}

} // namespace

// All three lists are built on the first call, whichever calculation is asked for; this runs no
// getter or setter. They are never changed afterwards, so references and the pointers from
// FindVariantField stay valid.
const std::vector<VariantField>& VariantFields(const std::string& calculation)
{
    static const std::map<std::string, Fields> all = {
        {"thermal", thermalFields()}, {"tractor", tractorFields()}, {"automobile", automobileFields()}};
    static const Fields none;
    const auto it = all.find(calculation);
    return it == all.end() ? none : it->second;
}

// The first match wins, so a name added twice to a list would leave its second control
// unreachable.
const VariantField* FindVariantField(const std::string& calculation, const std::string& name)
{
    for (const VariantField& field : VariantFields(calculation))
        if (field.name == name)
            return &field;
    return nullptr;
}

Variant CollectVariant(const std::string& calculation)
{
    Variant variant;
    variant.calculation = calculation;
    const ReportTable* table = VariantTable(calculation);
    if (!table)
        return variant;
    // Inputs with no control in the windows, and those HeldByVariant turns down, are left out. An
    // unknown calculation gives a variant with its name and no values.
    for (const ReportInput& in : table->inputs)
        if (const VariantField* field = FindVariantField(calculation, in.name); field && HeldByVariant(in))
            variant.values.emplace_back(in.name, field->get());
    return variant;
}

void ApplyVariant(const Variant& variant)
{
    const ReportTable* table = VariantTable(variant.calculation);
    if (!table)
        return;
    // All the given values go in before any text is taken out, because a default may depend on the
    // variant's switches.
    ReportValues values(*table);
    for (const auto& [name, value] : variant.values)
        values.set(name, value);
    // In the table's order: a switch before the inputs it shows or hides.
    for (const ReportInput& in : table->inputs) {
        const VariantField* field = FindVariantField(variant.calculation, in.name);
        if (!HeldByVariant(in) || !field)
            continue;
        // A text the variant gives is passed on untouched, and so is a switch, whose text is a
        // code. Only a default number is rewritten: "0.75" becomes "0,75" when DecSepOrDot gives a
        // comma. The search goes on after the replaced character, so it also ends when the
        // separator is a dot.
        std::string text = values.text(in.name);
        // A default number is typed as the student would type it.
        if (!values.given(in.name) && in.kind != ReportKind::Switch)
            for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1))
                text.replace(at, 1, DecSepOrDot());
        // The control's handlers run here and may write into other controls; an input that comes
        // later in the table still ends with its own value, since it is set after them.
        field->set(text);
    }
    // The thermal steppers go on from the values opened.
    if (fmMotor.exists())
        fmMotor->setSteppersFromEdits();
}
