// What a page hands over to the course document is what its widgets show:
// each result field with the caption and unit beside it, in the page's
// order, and its tables with their titles. The one place the contents are
// checked against the widgets themselves.
#include "app/course_pages.h"
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/econ_window.h"
#include "dynamics/dynamics_window_support.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "shell/radio_group.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"
#include "widget_reading.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace {

class PageContentsShown : public DynamicsWindowTest {};

// Fields and Tables each come in two overloads, one for what was read from the widgets and one for
// what the page hands over. Both end in the same plain lists, so that a single comparison covers
// order, texts and number of entries and prints the difference.
QList<QStringList> Fields(const SectionContents& c)
{
    QList<QStringList> fields;
    for (const FieldRow& f : c.fields)
        fields << QStringList{f.caption, f.value, f.unit};
    return fields;
}

// Caption, text and unit in the same order as the overload above. The field's name is left out,
// having no counterpart in the rows read from the widgets.
QList<QStringList> Fields(const PageContents& c)
{
    QList<QStringList> fields;
    for (const ShownField& f : c.fields)
        fields << QStringList{QString::fromStdString(f.caption), QString::fromStdString(f.text),
                                  QString::fromStdString(f.unit)};
    return fields;
}

// A table becomes one flat list, the title first and then the cells row after row: title T over
// the rows {a, b} and {c, d} gives T, a, b, c, d.
QList<QStringList> Tables(const SectionContents& c)
{
    QList<QStringList> tables;
    for (const PageTable& t : c.tables) {
        QStringList cells{t.title};
        for (const QStringList& row : t.rows)
            cells << row;
        tables << cells;
    }
    return tables;
}

QList<QStringList> Tables(const PageContents& c)
{
    QList<QStringList> tables;
    for (const ShownTable& t : c.tables) {
        QStringList cells{QString::fromStdString(t.title)};
        for (const std::vector<std::string>& row : t.rows)
            for (const std::string& cell : row)
                cells << QString::fromStdString(cell);
        tables << cells;
    }
    return tables;
}

// Compares the contents handed over with a fresh reading of the window's widgets, so the window
// must already stand in the state to be checked. With hiddenColumns the tables are not compared,
// for pages whose table shows more columns than it hands over or fewer.
void ExpectShown(QWidget* window, const PageContents& contents, bool hiddenColumns = false)
{
    SCOPED_TRACE(window->metaObject()->className());
    const SectionContents read = ReadWidgets(window);
    // Two empty sides would be equal, so a reading that found neither fields nor tables must fail
    // here.
    ASSERT_FALSE(read.fields.isEmpty() && read.tables.isEmpty());
    EXPECT_EQ(Fields(contents), Fields(read));
    if (!hiddenColumns) {
        EXPECT_EQ(Tables(contents), Tables(read));
    }
    // Only the number of lines is compared; a test that cares for their text looks at it itself.
    // The cast brings the unsigned size of the vector to Qt's signed one.
    EXPECT_EQ(read.lines.size(), static_cast<qsizetype>(contents.lines.size()));
}

TEST_F(PageContentsShown, EnginePagesAfterTheirCalculation)
{
    for (bool diesel : {false, true}) {
        SCOPED_TRACE(diesel ? "diesel" : "petrol");
        useEngine(diesel);
        computeAll();
        show(fmMotorPV);
        ExpectShown(fmMotorPV, fmMotorPV->contents());
        show(fmMotorTZ);
        // The forces' table hands over the columns the window leaves visible only.
        ExpectShown(fmMotorTZ, fmMotorTZ->contents(), true);
        show(fmMotorTsum);
        ExpectShown(fmMotorTsum, fmMotorTsum->contents());
    }
}

TEST_F(PageContentsShown, ThermalWindowForBothEngineKinds)
{
    for (bool diesel : {false, true}) {
        SCOPED_TRACE(diesel ? "diesel" : "petrol");
        fmMotor->rgMotor->setItemIndex(diesel ? 1 : 0);
        // Called directly once the index is set, so that the window has taken up the engine kind
        // before the demonstration data are filled in.
        fmMotor->TipMotor();
        fmMotor->cbDemo->setChecked(false); // the engine data of the demonstration too
        fmMotor->bbtnDemoClick();
        ASSERT_TRUE(fmMotor->bbtnCalcClick());
        ExpectShown(fmMotor, fmMotor->contents());
    }
    ExpectShown(fmMotor, fmMotor->contents());
    // The loop ended with the diesel, so these last checks see the window as the diesel's
    // calculation left it.
    ASSERT_EQ(fmMotor->contents().lines.size(), 1u);
    EXPECT_NE(fmMotor->contents().lines[0].find("∙Tz² +"), std::string::npos);
}

// Every page of a wizard, with what it hands over.
struct Handed {
    QWidget* window;
    // A function and not a stored result: the contents are fetched when the test calls it, after
    // the walk through the pages, and not when the list is built.
    std::function<PageContents()> contents;
    bool hiddenColumns = false;
};

// The five engine pages come first for both wizards, followed by the wizard's own: two for the
// tractor, seven in all, and three for the automobile, eight in all. The calculation page is a tab
// of the wizard, so its contents come from the wizard and not from a window of its own.
std::vector<Handed> PagesOf(WizardKind kind)
{
    std::vector<Handed> pages = {
        {fmMotor, [] { return fmMotor->contents(); }},
        {fmMotorPV, [] { return fmMotorPV->contents(); }},
        {fmMotorTZ, [] { return fmMotorTZ->contents(); }, true},
        {fmMotorTsum, [] { return fmMotorTsum->contents(); }},
        {fmSkor, [] { return fmSkor->contents(); }},
    };
    if (kind == WizardKind::Tractor) {
        pages.push_back({fmTrac->tsCalc, [] { return fmTrac->calcContents(); }});
        pages.push_back({fmTag, [] { return fmTag->contents(); }});
    } else {
        pages.push_back({fmAuto->tsCalc, [] { return fmAuto->calcContents(); }});
        pages.push_back({fmDin, [] { return fmDin->contents(); }});
        pages.push_back({fmEcon, [] { return fmEcon->contents(); }});
    }
    return pages;
}

// A switch as the student clicks it.
void Choose(RadioGroup* group, int item)
{
    // Items count from 0. A click sends the signals that a user's click sends, and the events are
    // then processed so that the labels have followed before anything is read.
    group->findChildren<QRadioButton*>().at(item)->click();
    QApplication::processEvents();
}

// Each TEST_P below runs once for each wizard; these helpers turn the parameter into the matching
// window, course work and calculation page.
class WizardContents : public DemoWizardTest, public ::testing::WithParamInterface<WizardKind> {
protected:
    // The cast gives both branches one type: pointers to two different window classes have no
    // common type that the conditional operator would find by itself.
    QDialog* wizard() const { return GetParam() == WizardKind::Tractor ? static_cast<QDialog*>(fmTrac) : fmAuto; }
    CourseWork work() const { return GetParam() == WizardKind::Tractor ? CourseWork::Tractor : CourseWork::Automobile; }
    PageContents calcContents() const
    {
        return GetParam() == WizardKind::Tractor ? fmTrac->calcContents() : fmAuto->calcContents();
    }
};

TEST_P(WizardContents, EveryPageAfterTheDemonstration)
{
    state().bCalcMotor = true;
    wizard()->show();
    QApplication::processEvents();
    (GetParam() == WizardKind::Tractor ? fmTrac->bbtnInputForward : fmAuto->bbtnInputForward)->click();
    // The first page has been left by now; the engine's data must be filled in before the walk,
    // which goes on through the pages from here.
    fmMotor->bbtnDemoClick();
    // The walk returns a list of strings, and only an empty one lets the test go on to read the
    // pages.
    ASSERT_EQ(WalkToLastPage(work()), QStringList());
    for (const Handed& page : PagesOf(GetParam())) {
        const PageContents contents = page.contents();
        // ExpectShown alone would accept a field that is empty on both sides; after a full
        // calculation each one must have a text.
        for (const ShownField& f : contents.fields)
            EXPECT_FALSE(f.text.empty()) << f.name;
        ExpectShown(page.window, contents, page.hiddenColumns);
    }
}

// Before its calculation "Расчет" hands over its fields empty and its table's
// header over one empty row, as the page stands.
TEST_P(WizardContents, CalculationPageBeforeItsCalculation)
{
    wizard()->show();
    QWidget* page = GetParam() == WizardKind::Tractor ? fmTrac->tsCalc : fmAuto->tsCalc;
    static_cast<WizardDialog*>(wizard())->pcAT->setCurrentWidget(page); // shown, as a tab in developer mode
    QApplication::processEvents();
    const PageContents contents = calcContents();
    ASSERT_EQ(contents.fields.size(), 10u);
    for (const ShownField& f : contents.fields) {
        EXPECT_EQ(f.text, "") << f.name;
        EXPECT_FALSE(f.caption.empty()) << f.name;
    }
    ASSERT_EQ(contents.tables.size(), 1u);
    // Row 0 is the header and row 1 the single empty row, four cells wide.
    ASSERT_EQ(contents.tables[0].rows.size(), 2u);
    EXPECT_EQ(contents.tables[0].rows[1], std::vector<std::string>(4, ""));
    ExpectShown(page, contents);
}

// The speed unit and the tractor's running gear follow the task at once, as
// the page's labels do.
TEST_P(WizardContents, UnitAndRunningGearAsTheTaskChoosesThem)
{
    // Without the engine calculation, unlike the demonstration test above; only the calculation
    // page is read here.
    state().bCalcMotor = false;
    wizard()->show();
    QApplication::processEvents();
    RadioGroup* measure = GetParam() == WizardKind::Tractor ? fmTrac->rgMeasure : fmAuto->rgMeasure;
    // Chosen on the first page, before the forward click and the walk, so that the calculation
    // already runs in the new unit. Item 1 is metres per second, as the header checked below
    // shows.
    Choose(measure, 1);
    (GetParam() == WizardKind::Tractor ? fmTrac->bbtnInputForward : fmAuto->bbtnInputForward)->click();
    ASSERT_EQ(WalkToLastPage(work()), QStringList());
    QWidget* page = GetParam() == WizardKind::Tractor ? fmTrac->tsCalc : fmAuto->tsCalc;
    // Row 0 is the header, and index 3 is its fourth column, the speed.
    EXPECT_EQ(calcContents().tables[0].rows[0][3], "v, м/с");
    ExpectShown(page, calcContents());
    if (GetParam() == WizardKind::Tractor) {
        // The running gear is switched after the calculation and nothing is calculated again:
        // calcContents, called anew, must follow the switch by itself, with txtrno now as its last
        // field.
        Choose(fmTrac->rgTrac, 1);
        EXPECT_EQ(calcContents().fields.back().name, "txtrno");
        ExpectShown(page, calcContents());
    }
}

// Without an instantiation the TEST_P bodies would not run at all; WizardKindName supplies the
// name of each case in the test's output.
INSTANTIATE_TEST_SUITE_P(BothWizards, WizardContents, ::testing::Values(WizardKind::Tractor, WizardKind::Automobile),
                         WizardKindName);

} // namespace
