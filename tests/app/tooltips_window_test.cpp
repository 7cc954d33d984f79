// Every input edit and result field of every window and wizard page tells
// in its tooltip what it holds, with its unit; every described result
// stands in its window under the caption its description gives.
#include "automobile/auto_report_inputs.h"
#include "automobile/auto_results.h"
#include "dynamics/dynamics_report_inputs.h"
#include "dynamics/dynamics_results.h"
#include "gui_fixture.h"
#include "speed/speed_results.h"
#include "thermal/power_estimate.h"
#include "thermal/thermal_report_inputs.h"
#include "thermal/thermal_results.h"
#include "tractor/tractor_report_inputs.h"
#include "tractor/tractor_results.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {


// The results each window shows in its fields.
const std::vector<ResultQuantity>* ResultsOf(const QWidget* window)
{
    // Keyed by the class name of the window. A window that is not in this table gets a null
    // pointer, which the caller has to check before it looks up a field.
    const std::pair<const char*, const std::vector<ResultQuantity>*> windows[] = {
        {"TfmMotor", &ThermalResultQuantities()},    {"TfmSkor", &SkorResultQuantities()},
        {"TfmMotorPV", &IndicatorResultQuantities()}, {"TfmMotorTsum", &TsumResultQuantities()},
        {"TfmTrac", &TractionResultQuantities()},     {"TfmTag", &TagResultQuantities()},
        {"TfmAuto", &AutoParamResultQuantities()}};
    // The class name is made a std::string so that the texts are compared and not two pointers.
    for (const auto& [name, results] : windows)
        if (std::string(window->metaObject()->className()) == name)
            return results;
    return nullptr;
}

// The unit of an edit's input where its name says which: "e"/"em"/"E_" and
// the input's name.
std::vector<std::string> UnitsOfEdit(const std::string& edit)
{
    // The tables are searched in this order and the first that knows the name decides. The answer
    // is either empty or holds exactly two units, for Measure 0 and 1, and the test below relies
    // on that when it indexes them.
    const ReportTable* tables[] = {&ThermalReportTable(), &DynamicsReportTable(), &TractorReportTable(),
                                   &AutomobileReportTable(), &TractorPowerInputs(), &AutoPowerInputs()};
    // The prefix is cut off and the rest looked up as an input's name: eicil becomes icil. An edit
    // whose name leads to no input gives an empty list, and then only the presence of its tooltip
    // is checked.
    for (const char* prefix : {"E_", "e"})
        if (edit.rfind(prefix, 0) == 0)
            for (const ReportTable* table : tables)
                if (const ReportInput* in = table->find(edit.substr(std::string(prefix).size())))
                    return {UnitOf(*in, 0), UnitOf(*in, 1)};
    return {};
}

// Compares the field's name in the window, not the result's own name, and returns the first match
// or null. The pointer leads into the list passed in, so it is good only as long as that list is.
const ResultQuantity* FindResultOfField(const std::vector<ResultQuantity>& results, const std::string& field)
{
    for (const ResultQuantity& r : results)
        if (r.field == field)
            return &r;
    return nullptr;
}

class Tooltips : public WindowTest {};

TEST_F(Tooltips, EveryEditAndResultFieldOfEveryWindowHasOneWithItsUnit)
{
    const QList<QWidget*> windows = EveryProgramWindow();
    ASSERT_GE(windows.size(), 10);
    int edits = 0, fields = 0;
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        // The window is shown and its events handled before anything is read, so that texts
        // written on showing are already in place.
        window->show();
        QApplication::processEvents();
        // The search goes down through all children, so edits on pages that are not in front are
        // checked as well.
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            const std::string name = edit->objectName().toStdString();
            if (name.rfind("eKm", 0) == 0)
                continue; // the developer's Bézier coefficients
            const std::string tip = edit->toolTip().toStdString();
            EXPECT_FALSE(tip.empty()) << name;
            const std::vector<std::string> units = UnitsOfEdit(name);
            // An input without a unit is left out, as an empty text would be found in every
            // tooltip. Either of the two units will do, because the test does not ask which
            // Measure the window is set to.
            if (!units.empty() && !units[0].empty()) {
                EXPECT_TRUE(tip.find(units[0]) != std::string::npos || tip.find(units[1]) != std::string::npos)
                    << name << ": " << tip;
            }
            ++edits;
        }
        const std::vector<ResultQuantity>* results = ResultsOf(window);
        for (QLabel* label : window->findChildren<QLabel*>()) {
            const std::string field = label->objectName().toStdString();
            // Labels named this way are taken for result fields and must be described. This stands
            // before the lookup below, which would pass over an undescribed one in silence.
            if (field.rfind("txt", 0) == 0 || field.rfind("S_", 0) == 0) {
                EXPECT_TRUE(results && FindResultOfField(*results, field)) << field << " is not described";
            }
            // A label without a name is left out first, so that it cannot match a description
            // whose field is empty.
            const ResultQuantity* r = results && !field.empty() ? FindResultOfField(*results, field) : nullptr;
            if (!r)
                continue;
            const std::string tip = label->toolTip().toStdString();
            EXPECT_FALSE(tip.empty()) << r->field;
            if (!UnitOf(*r, 0).empty()) {
                EXPECT_TRUE(tip.find(UnitOf(*r, 0)) != std::string::npos ||
                            tip.find(UnitOf(*r, 1)) != std::string::npos)
                    << r->field << ": " << tip;
            }
            // The caption stands as a label of the same window; a speed's
            // (nо or ωо) is written when the table is built.
            bool captioned = !r->captionMeasure1.empty();
            // A result with a captionMeasure1 counts as captioned from the start. For the others,
            // one label of the window must equal the caption exactly, either bare or with its unit
            // for Measure 0.
            for (QLabel* other : window->findChildren<QLabel*>()) {
                const std::string text = other->text().toStdString();
                captioned = captioned || text == r->caption || text == CaptionWithUnit(*r, 0);
            }
            EXPECT_TRUE(captioned) << r->field << ": " << r->caption;
            ++fields;
        }
        window->hide();
    }
    // Lower bounds that make the test fail if the searches find too little, for instance after
    // widgets have lost their names.
    EXPECT_GT(edits, 100);
    EXPECT_GT(fields, 80);
}

} // namespace
