// The inputs under their report names, typed into the windows and read back
// from them: a switch's value picks the item the table means, every value
// comes back as it went in, and the document lists what the calculation
// reads with the unit it is read in.
#include "app/course_inputs.h"
#include "automobile/auto_wizard.h"
#include "gui_fixture.h"
#include "shell/radio_group.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"

#include <QLineEdit>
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

std::vector<std::string> Words(const char* text)
{
    std::vector<std::string> words;
    for (const QString& w : QString(text).split(' ', Qt::SkipEmptyParts))
        words.push_back(w.toStdString());
    return words;
}

// A number as an edit shows it after it was typed with "." or ",".
std::string Shown(const std::string& typed)
{
    const QString separator = QString::fromStdString(DecSepOrDot());
    return QString::fromStdString(typed).replace('.', separator).replace(',', separator).toStdString();
}

class CourseInputs : public WindowTest {};

// Each switch value checks the item the table's choice names.
TEST_F(CourseInputs, SwitchValuesCheckTheItemsTheTableMeans)
{
    struct Case {
        CourseWork work;
        const char* name;
        const char* value;
        std::function<RadioGroup*()> group;
    };
    const Case cases[] = {
        {CourseWork::Tractor, "Trac", "1", [] { return fmTrac->rgTrac; }},
        {CourseWork::Tractor, "motor", "petrol", [] { return fmTrac->rgMotor; }},
        {CourseWork::Tractor, "Measure", "1", [] { return fmTrac->rgMeasure; }},
        {CourseWork::Tractor, "DelTag", "2", [] { return fmTrac->rgDelTag; }},
        {CourseWork::Tractor, "TyrD", "1", [] { return fmTrac->rgTyrD; }},
        {CourseWork::Tractor, "bVobr", "1", [] { return fmTrac->rgmVobr; }},
        {CourseWork::Automobile, "PramUskor", "3", [] { return fmAuto->rgPramUskor; }},
        {CourseWork::Automobile, "kamera", "1", [] { return fmAuto->rgKamera; }},
        {CourseWork::Automobile, "bGruzDin", "1", [] { return fmAuto->rgGruzDin; }},
        {CourseWork::Automobile, "bGruzEcon", "0", [] { return fmAuto->rgGruzEcon; }},
        {CourseWork::Automobile, "LinEcon", "1", [] { return fmAuto->rgLinEcon; }},
        {CourseWork::Automobile, "TyrB", "1", [] { return fmAuto->rgTyrB; }},
        {CourseWork::Thermal, "motor", "diesel", [] { return fmMotor->rgMotor; }},
        {CourseWork::Thermal, "kamera", "1", [] { return fmMotor->rgKamera; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        const ReportTable& table = CourseTable(c.work);
        for (const ReportChoice& choice : table.find(c.name)->choices) {
            ReportValues values(table);
            values.set("motor", "diesel");
            ASSERT_EQ(values.set(c.name, choice.value), "");
            TypeInputs(c.work, values);
            EXPECT_EQ(CheckedItem(c.group()), QString::fromStdString(choice.meaning).simplified());
            EXPECT_EQ(InputsOfWindows(c.work).text(c.name), choice.value);
        }
    }
}

// Every input of the calculations' tables is typed into a control and read
// back from it: one without would be dropped from the document unseen. The
// developer's fields alone have no place in it.
TEST_F(CourseInputs, EveryInputOfTheTablesHasItsControl)
{
    for (const CourseWork work : {CourseWork::Thermal, CourseWork::Tractor, CourseWork::Automobile}) {
        const ReportValues read = InputsOfWindows(work);
        for (const ReportInput& in : CourseTable(work).inputs)
            EXPECT_EQ(read.given(in.name), in.name != "dev") << in.name;
        ReportValues dev(CourseTable(work));
        EXPECT_EQ(InputWithoutControl(work, dev), "");
    }
    ReportValues dev(CourseTable(CourseWork::Automobile));
    dev.set("dev", "1");
    EXPECT_EQ(InputWithoutControl(CourseWork::Automobile, dev), "dev");
}

// A word or a number: the word checks its item, a number the next one with
// the number in the edit.
TEST_F(CourseInputs, OverdriveRatioComputedOrGiven)
{
    ReportValues values(CourseTable(CourseWork::Automobile));
    values.set("PramUskor", "3");
    values.set("Uskor", "0.78");
    TypeInputs(CourseWork::Automobile, values);
    EXPECT_EQ(CheckedItem(fmAuto->rgUskor), "Задать");
    EXPECT_EQ(fmAuto->eUskor->text(), local("0.78"));
    EXPECT_EQ(InputsOfWindows(CourseWork::Automobile).text("Uskor"), local("0.78").toStdString());
    values.set("Uskor", "calc");
    TypeInputs(CourseWork::Automobile, values);
    EXPECT_EQ(CheckedItem(fmAuto->rgUskor), "Рассчитать");
    EXPECT_EQ(InputsOfWindows(CourseWork::Automobile).text("Uskor"), "calc");
}

class EveryInput : public WindowTest, public ::testing::WithParamInterface<std::pair<CourseWork, const char*>> {};

// Every input that has a control comes back as typed, a number with the
// separator the windows show whichever was typed.
TEST_P(EveryInput, ComesBackFromItsControl)
{
    const auto [work, variant] = GetParam();
    ReportValues values(CourseTable(work));
    ASSERT_EQ(values.parse(Words(variant)), "");
    TypeInputs(work, values);
    const ReportValues read = InputsOfWindows(work);
    int compared = 0;
    for (const ReportInput& in : CourseTable(work).inputs) {
        if (!read.given(in.name))
            continue;
        ++compared;
        const std::string typed = values.text(in.name);
        EXPECT_EQ(read.text(in.name), in.kind == ReportKind::Switch ? typed : Shown(typed)) << in.name;
    }
    EXPECT_GE(compared, 20);
}

INSTANTIATE_TEST_SUITE_P(
    EachCalculation, EveryInput,
    ::testing::Values(std::pair{CourseWork::Thermal, "motor=diesel nadduv=1 ohl=1 a=1,4 Pk=0.17"},
                      std::pair{CourseWork::Tractor, "thermal=1 Trac=1 motor=petrol Pn1=15,5 lgus=171"},
                      std::pair{CourseWork::Tractor, "DelTag=2 TyrB=1 bkol=400"},
                      std::pair{CourseWork::Automobile, "thermal=1 PramUskor=3 Uskor=0.8 LinEcon=1 bVobr=0"},
                      std::pair{CourseWork::Automobile, "motor=diesel kamera=1 Measure=1 ro=0,84"}));

// The rows of the document: what the calculation reads under its switches,
// a switch as its item's words, a unit as the switches make it.
TEST_F(CourseInputs, RowsOfWhatIsReadInItsUnit)
{
    auto rowsOf = [](CourseWork work, const std::vector<std::string>& args) {
        ReportValues values(CourseTable(work));
        EXPECT_EQ(values.parse(args), "");
        QMap<QString, QStringList> rows;
        for (const FieldRow& r : InputRows(work, values))
            rows[r.caption] = {r.value, r.unit};
        return rows;
    };
    const auto wheeled = rowsOf(CourseWork::Tractor, {"TyrB=1", "bkol=400"});
    EXPECT_EQ(wheeled.value("Трактор"), (QStringList{"колесный", ""}));
    EXPECT_EQ(wheeled.value("Ширина профиля шины b"), (QStringList{"400", "мм"}));
    EXPECT_EQ(wheeled.value("Диаметр обода d"), (QStringList{"38", "дюйм."}));
    EXPECT_EQ(wheeled.value("Рабочая скорость движения при номинальной силе тяги Vн1"), (QStringList{"7.9", "км/ч"}));
    EXPECT_FALSE(wheeled.contains("Шаг звена lзв"));
    EXPECT_FALSE(wheeled.contains("Угол открытия выпускного клапана ψ")); // the engine's dynamics are not calculated

    const auto tracked = rowsOf(CourseWork::Tractor, {"Trac=1", "Measure=1", "vn1=2.2", "thermal=1"});
    EXPECT_EQ(tracked.value("Шаг звена lзв"), (QStringList{"170", "мм"}));
    EXPECT_FALSE(tracked.contains("Ширина профиля шины b"));
    EXPECT_EQ(tracked.value("Рабочая скорость движения при номинальной силе тяги Vн1"), (QStringList{"2.2", "м/с"}));
    EXPECT_EQ(tracked.value("Угол открытия выпускного клапана ψ"), (QStringList{"56", "º"}));

    const auto automobile = rowsOf(CourseWork::Automobile, {"dev=1"});
    ASSERT_FALSE(automobile.isEmpty());
    EXPECT_FALSE(automobile.contains(QString::fromStdString(CourseTable(CourseWork::Automobile).find("dev")->meaning)));
    EXPECT_EQ(automobile.value("Высшая передача"), (QStringList{"Прямая", ""}));
}

} // namespace
