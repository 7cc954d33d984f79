// The inputs of the course document: a switch's value stands for the item of
// the window the table means, and the document lists what the calculation
// reads, with the words of a switch's item and the unit it is read in; how a
// graph is drawn is no input.
#include "app/course_inputs.h"
#include "app/course_request.h"
#include "app/variant_file.h"
#include "app/variant_windows.h"
#include "automobile/auto_wizard.h"
#include "gui_fixture.h"
#include "shell/radio_group.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"

#include <QMap>
#include <QRadioButton>

#include <functional>

namespace {

QString CheckedItem(const RadioGroup* group)
{
    for (const QRadioButton* b : group->findChildren<QRadioButton*>())
        if (b->isChecked())
            return b->text().simplified();
    return {};
}

class CourseInputs : public WindowTest {};

// Each switch value checks the item whose words the document prints for it.
TEST_F(CourseInputs, SwitchValuesCheckTheItemsTheTableMeans)
{
    struct Case {
        CourseWork work;
        const char* name;
        std::function<RadioGroup*()> group;
    };
    const Case cases[] = {
        {CourseWork::Tractor, "Trac", [] { return fmTrac->rgTrac; }},
        {CourseWork::Tractor, "motor", [] { return fmTrac->rgMotor; }},
        {CourseWork::Tractor, "Measure", [] { return fmTrac->rgMeasure; }},
        {CourseWork::Tractor, "DelTag", [] { return fmTrac->rgDelTag; }},
        {CourseWork::Tractor, "TyrD", [] { return fmTrac->rgTyrD; }},
        {CourseWork::Automobile, "PramUskor", [] { return fmAuto->rgPramUskor; }},
        {CourseWork::Automobile, "kamera", [] { return fmAuto->rgKamera; }},
        {CourseWork::Automobile, "bGruzDin", [] { return fmAuto->rgGruzDin; }},
        {CourseWork::Automobile, "bGruzEcon", [] { return fmAuto->rgGruzEcon; }},
        {CourseWork::Automobile, "LinEcon", [] { return fmAuto->rgLinEcon; }},
        {CourseWork::Automobile, "TyrB", [] { return fmAuto->rgTyrB; }},
        {CourseWork::Thermal, "motor", [] { return fmMotor->rgMotor; }},
        {CourseWork::Thermal, "kamera", [] { return fmMotor->rgKamera; }},
    };
    for (const Case& c : cases) {
        const std::string calculation = CalculationName(c.work);
        SCOPED_TRACE(calculation + " " + c.name);
        const ReportTable& table = *VariantTable(calculation);
        for (const ReportChoice& choice : table.find(c.name)->choices) {
            ApplyVariant({calculation, "", "", {{"motor", "diesel"}, {c.name, choice.value}}});
            EXPECT_EQ(CheckedItem(c.group()), QString::fromStdString(choice.meaning).simplified());
            bool listed = false;
            for (const FieldRow& row : InputRowsOfWindows(c.work))
                listed = listed || (row.caption == QString::fromStdString(table.find(c.name)->meaning) &&
                                    row.value == QString::fromStdString(choice.meaning));
            EXPECT_TRUE(listed) << choice.value;
        }
    }
}

// The rows of the document: what the calculation reads under its switches,
// a switch as its item's words, a unit as the switches make it; neither the
// graphs' choices nor the report's own switches.
TEST_F(CourseInputs, RowsOfWhatIsReadInItsUnit)
{
    auto rowsOf = [](const char* calculation, const std::vector<std::string>& args) {
        const ReportTable& table = *VariantTable(calculation);
        ReportValues values(table);
        EXPECT_EQ(values.parse(args), "");
        QMap<QString, QStringList> rows;
        for (const FieldRow& r : InputRows(table, values))
            rows[r.caption] = {r.value, r.unit};
        return rows;
    };
    const auto wheeled = rowsOf("tractor", {"TyrB=1", "bkol=400"});
    EXPECT_EQ(wheeled.value("Трактор"), (QStringList{"колесный", ""}));
    EXPECT_EQ(wheeled.value("Ширина профиля шины b"), (QStringList{"400", "мм"}));
    EXPECT_EQ(wheeled.value("Диаметр обода d"), (QStringList{"38", "дюйм."}));
    EXPECT_EQ(wheeled.value("Рабочая скорость движения при номинальной силе тяги Vн1"), (QStringList{"7.9", "км/ч"}));
    EXPECT_FALSE(wheeled.contains("Шаг звена lзв"));
    EXPECT_FALSE(wheeled.contains("Угол открытия выпускного клапана ψ")); // the engine's dynamics are not calculated

    const auto tracked = rowsOf("tractor", {"Trac=1", "Measure=1", "vn1=2.2", "thermal=1"});
    EXPECT_EQ(tracked.value("Шаг звена lзв"), (QStringList{"170", "мм"}));
    EXPECT_FALSE(tracked.contains("Ширина профиля шины b"));
    EXPECT_EQ(tracked.value("Рабочая скорость движения при номинальной силе тяги Vн1"), (QStringList{"2.2", "м/с"}));
    EXPECT_EQ(tracked.value("Угол открытия выпускного клапана ψ"), (QStringList{"56", "º"}));

    for (const char* calculation : {"tractor", "automobile"}) {
        const ReportTable& table = *VariantTable(calculation);
        const auto rows = rowsOf(calculation, {"thermal=1", "bVobr=1"});
        int drawings = 0;
        for (const ReportInput& in : table.inputs) {
            const QString meaning = QString::fromStdString(in.meaning);
            if (in.drawing || in.reportOnly) {
                EXPECT_FALSE(rows.contains(meaning)) << in.name;
            }
            drawings += in.drawing ? 1 : 0;
        }
        EXPECT_GE(drawings, 3) << calculation; // "Показывать точки" of each graph at least
    }
}

} // namespace
