// The student's variant in the windows: what a file holds is what the
// windows hold, opening a file fills them (or changes nothing when the file
// is bad), saving never loses the old file, changes are never left unasked.
#include "app/main_window.h"
#include "app/report.h"
#include "app/variant_session.h"
#include "app/variant_windows.h"
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/econ_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "gallery.h"
#include "gui_fixture.h"
#include "variant_fixture.h"
#include "shell/radio_group.h"
#include "shell/styles.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// The shown texts of a report's window block: NAME → text.
std::map<std::string, std::string> reportFields(const std::string& out, const std::string& window)
{
    // Fields are taken from one block: with window "TfmTrac", the header "## TfmTrac" switches
    // collecting on and the next line starting with "## " switches it off. Each field line is cut
    // at its first tab, so a later tab stays in the text, and a line without a tab is passed over.
    // emplace keeps the first text when a name comes twice. A block that isn't there gives an
    // empty map, which the caller has to check.
    std::map<std::string, std::string> fields;
    std::istringstream in(out);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // Headers are recognised before fields, so a header with a tab in it can't be taken for a
        // field.
        if (line.rfind("## ", 0) == 0)
            inside = line == "## " + window;
        else if (inside && line.find('\t') != std::string::npos)
            fields.emplace(line.substr(0, line.find('\t')), line.substr(line.find('\t') + 1));
    }
    return fields;
}

// ------------------------------------------------------------ the names

TEST_F(Variants, EveryInputOfTheWindowsHasItsControlInTableOrder)
{
    for (const char* calculation : kCalculations) {
        SCOPED_TRACE(calculation);
        const ReportTable& table = *VariantTable(calculation);
        // Names met so far in this table. The set starts empty for each calculation, so a
        // condition has to be met within its own table.
        std::set<std::string> earlier;
        for (const ReportInput& in : table.inputs) {
            SCOPED_TRACE(in.name);
            // Checks both ways at once: an input the variant holds must have a control, and an
            // input it doesn't hold must have none.
            EXPECT_EQ(FindVariantField(calculation, in.name) != nullptr, HeldByVariant(in));
            // What decides whether it is read comes before it.
            for (const auto& [name, value] : in.readWhen)
                EXPECT_TRUE(earlier.count(name)) << name;
            // Added after the check of readWhen, so an input that names itself as its own
            // condition fails too.
            earlier.insert(in.name);
        }
        // The other direction: starting from the controls, no name may come twice or be one that
        // the table lacks or the variant doesn't hold.
        std::set<std::string> fields;
        for (const VariantField& field : VariantFields(calculation)) {
            EXPECT_TRUE(fields.insert(field.name).second) << field.name << " twice";
            // The lookup is tested for null before it is dereferenced, so an unknown name fails
            // the check instead of crashing the run.
            EXPECT_TRUE(table.find(field.name) && HeldByVariant(*table.find(field.name))) << field.name;
        }
    }
}

// Every value a name may take reaches its control and is read back as it
// was given.
TEST_F(Variants, EveryControlTakesEveryValueOfItsName)
{
    for (const char* calculation : kCalculations) {
        const ReportTable& table = *VariantTable(calculation);
        for (const VariantField& field : VariantFields(calculation)) {
            SCOPED_TRACE(std::string(calculation) + " " + field.name);
            // Dereferenced without a null check: this relies on every control's name being in the
            // table, which the test of the names above establishes.
            const ReportInput& in = *table.find(field.name);
            std::vector<std::string> values;
            for (const ReportChoice& c : in.choices)
                values.push_back(c.value);
            // Anything but a switch is also given free text. The comma in "12,5", the empty text
            // and the point in "0.75" must come back letter for letter, not as a tidied number. A
            // switch gets just the values of its choices.
            if (in.kind != ReportKind::Switch)
                values.insert(values.end(), {"12,5", "", "0.75"});
            // The values go one after another into the same control, so each has to replace what
            // the one before it left there.
            for (const std::string& value : values) {
                field.set(value);
                EXPECT_EQ(field.get(), value);
            }
        }
    }
}

// Reading a window not made yet makes none, and gives what it is made with.
TEST_F(Variants, ReadingTheControlsMakesNoPageWindow)
{
    // Keyed by calculation and name together, so that a name used by both calculations keeps two
    // separate values.
    std::map<std::string, std::string> unmade;
    for (const char* calculation : {"tractor", "automobile"})
        for (const VariantField& field : VariantFields(calculation))
            unmade[std::string(calculation) + " " + field.name] = field.get();
    // Asked after all the reads and before CreateEveryForm: at any other place the check would say
    // nothing about whether get() makes a window.
    for (const bool made : {fmMotorPV.exists(), fmMotorTZ.exists(), fmMotorTsum.exists(), fmSkor.exists(),
                            fmTag.exists(), fmDin.exists(), fmEcon.exists()})
        EXPECT_FALSE(made);
    // From here on get() reads real controls. Their starting values must equal what was given for
    // the windows not made yet, or a variant collected early would differ from one collected after
    // the pages were visited.
    CreateEveryForm();
    for (const char* calculation : {"tractor", "automobile"})
        for (const VariantField& field : VariantFields(calculation))
            EXPECT_EQ(field.get(), unmade[std::string(calculation) + " " + field.name]) << calculation << " " << field.name;
}

// The graphs' choices have the windows' items, in their order.
TEST_F(Variants, GraphChoicesAreTheWindowsItems)
{
    const std::pair<RadioGroup*, std::string> groups[] = {
        {fmMotorPV->rgGrMotorPV, "GrMotorPV"}, {fmMotorTsum->rgGrMotorTsum, "GrMotorTsum"}, {fmTag->rgGrZoom, "GrZoom"}};
    for (const auto& [group, name] : groups) {
        // The texts are gathered in the order of the group's child buttons and compared as whole
        // lists, so a missing, extra or swapped item fails. The order matters because the choice
        // is set by its index, as in setItemIndex(2).
        QStringList items;
        for (QRadioButton* b : group->findChildren<QRadioButton*>())
            items << b->text();
        QStringList meanings;
        for (const ReportChoice& c : VariantTable("tractor")->find(name)->choices)
            meanings << QString::fromStdString(c.meaning);
        EXPECT_EQ(items, meanings) << name;
    }
}

// ------------------------------------------------------------ round trips

struct Walk {
    // Printed by PrintTo, so a failing run is known by this name.
    const char* name;
    // "tractor", "automobile" or "thermal": it picks the main window's button, the table that is
    // collected and the report's first argument.
    const char* calculation;
    // May be left empty; the test checks it before calling.
    std::function<void()> beforeEntering; // in the main window
    // Called without a check, so each walk must give one. It runs while the calculation's window
    // is open, just before the variant is saved.
    std::function<void()> inWindow;       // what the student changes
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Walk.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Walk& w, std::ostream* os)
{
    *os << w.name;
}

class RoundTrip : public Variants, public ::testing::WithParamInterface<Walk> {
protected:
    QStringList arguments() const override { return {"tracauto", "d"}; } // the wizards' demonstrations
};

// Typed in the windows, saved, opened by a program started afresh: the
// windows hold the same, the report is the same, the file the same.
TEST_P(RoundTrip, SavedThenOpenedAfreshReportsTheSame)
{
    const Walk& w = GetParam();
    const QString file = path("вариант 1.tav");
    // Set up before any save command: the command triggered below asks for a name, as the variant
    // has no file yet.
    saveAs(file);
    if (w.beforeEntering)
        w.beforeEntering();
    Variant original;
    // The handler has to be in place before the button is clicked, because the click runs the
    // modal window and the handler works inside it. The values are collected right after the save,
    // so they are the state that went into the file.
    onModal([&](QDialog* window) {
        w.inWindow();
        command(window, "Сохранить вариант")->trigger();
        original = CollectVariant(w.calculation);
    });
    // Whatever is neither tractor nor automobile goes to the thermal window; a fourth calculation
    // would need its own branch here and in the check of the shown window below.
    QToolButton* button = std::string(w.calculation) == "tractor"      ? fmMain->bbtnTrac
                          : std::string(w.calculation) == "automobile" ? fmMain->bbtnAuto
                                                                       : fmMain->bbtnMotor;
    button->click();
    // Fatal, as everything further on compares with the file: after a refused save those failures
    // would only hide the message that explains them.
    ASSERT_EQ(messageTexts(), QStringList());
    ASSERT_EQ(session().path(), file);
    const Ran before = report(argsOf(original));
    EXPECT_EQ(before.status, 0) << before.err << VariantText(original);

    // Without a fresh start the controls would still hold what was typed, and the comparison would
    // pass even if opening filled nothing.
    restart();
    QDialog* shown = nullptr;
    // Stays -1 when no window is shown or the window has no tabs, so a wizard that didn't open
    // can't pass for one standing on its first page, index 0.
    int page = -1;
    Variant opened;
    openFromMain(file, [&](QDialog* window) {
        shown = window;
        if (auto* pages = window->findChild<QTabWidget*>())
            page = pages->currentIndex();
        opened = CollectVariant(w.calculation);
    });
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(shown, std::string(w.calculation) == "tractor"      ? static_cast<QDialog*>(fmTrac.get())
                     : std::string(w.calculation) == "automobile" ? static_cast<QDialog*>(fmAuto.get())
                                                                  : static_cast<QDialog*>(fmMotor.get()));
    // Only the two wizards are made of pages that must start at the first one; the thermal window
    // is left out of the check.
    if (std::string(w.calculation) != "thermal") {
        EXPECT_EQ(page, 0);
    }
    // Three steps that narrow a failure down: the values in the controls, the report made from
    // those values, and the report that reads the file itself through --variant. If just the last
    // one differs, the command line reads the file in another way than the windows do.
    EXPECT_EQ(opened.values, original.values);
    EXPECT_EQ(report(argsOf(opened)), before);
    EXPECT_EQ(report({w.calculation, "--variant", file.toStdString()}), before);
    EXPECT_FALSE(session().modified());

    // Saving the opened variant under a second name must give the same bytes, so nothing is added,
    // dropped or reordered by a round of opening and saving.
    const QString again = path("вариант 2.tav");
    saveAs(again);
    command(fmMain, "Сохранить вариант как…")->trigger();
    EXPECT_EQ(readFile(again.toStdString()), readFile(file.toStdString()));
}

// Presses the radio button itself, so the handlers tied to a click run as they do for the student.
// The item counts from 0 and must exist, since at() checks the range only by an assertion. A
// disabled button ignores the click.
void click(RadioGroup* group, int item)
{
    group->findChildren<QRadioButton*>().at(item)->click();
}

// Each walk is a separate run of RoundTrip with its own windows' state. The walks differ in
// calculation, engine and options, and they change inputs on several windows, graph choices
// included, so a control left out of the variant shows up as a difference in the values or in the
// report.
INSTANTIATE_TEST_SUITE_P(
    Calculations, RoundTrip,
    ::testing::Values(
        Walk{"TractorTrackedWithTheEngine", "tractor", {},
             [] {
                 // The thermal page's data: the demonstration of the task's engine.
                 click(fmMotor->rgMotor, 1);
                 fmMotor->cbNadduv->setChecked(true);
                 fmMotor->bbtnDemoClick();
                 click(fmTrac->rgTrac, 1);
                 fmTrac->ePn1->setText(local("15.2"));
                 click(fmTrac->rgDelTag, 1);
                 click(fmTrac->rgmVobr, 1);
                 fmTrac->emFiTeta->setText("90");
                 fmTrac->cbNadduv->setChecked(true);
                 fmMotor->inputEdit("T0")->setText("290");
                 fmMotorTsum->cbAlternate->setChecked(false);
                 fmTag->rgGrZoom->setItemIndex(1);
             }},
        Walk{"TractorPetrolInMetresPerSecond", "tractor", [] { fmMain->cbCalcMotorTrac->setChecked(false); },
             [] {
                 click(fmTrac->rgMotor, 0);
                 fmTrac->eDelnoKarb->setText(local("0.25"));
                 click(fmTrac->rgMeasure, 1);
                 fmTrac->enn->setText(local("335.1"));
                 fmTrac->evn1->setText(local("2.1944"));
                 fmTrac->evtrv->setText(local("9.1667"));
                 fmTrac->egen->setText("330");
             }},
        Walk{"AutomobileOverdriveOneLine", "automobile", [] { fmMain->cbCalcMotorAuto->setChecked(false); },
             [] {
                 click(fmAuto->rgPramUskor, 1);
                 click(fmAuto->rgUskor, 1);
                 fmAuto->eUskor->setText(local("0.8"));
                 click(fmAuto->rgLinEcon, 0);
                 click(fmAuto->rgGruzDin, 1);
                 fmAuto->ero->setText(local("0.73"));
                 fmAuto->egen->setText("320");
             }},
        Walk{"AutomobileDieselWithTheEngine", "automobile", [] { fmMain->cbNoZ->setChecked(false); },
             [] {
                 click(fmAuto->rgMotor, 1);
                 click(fmAuto->rgKamera, 1);
                 fmMotor->bbtnDemoClick();
                 fmMotorTZ->emkIm->setText(local("0.02"));
                 fmMotorPV->rgGrMotorPV->setItemIndex(2);
             }},
        Walk{"ThermalDieselTurbocharged", "thermal", {},
             [] {
                 click(fmMotor->rgMotor, 1);
                 fmMotor->cbNadduv->setChecked(true);
                 fmMotor->cbOhl->setChecked(true);
                 fmMotor->cbDemo->setChecked(false); // the engine data too
                 fmMotor->bbtnDemoClick();
                 fmMotor->inputEdit("Nen")->setText("120");
                 fmMotor->inputEdit("Tg")->setText("850");
             }}));

// After opening, the pages go on as ever and show what the report prints.
TEST_F(Variants, OpenedWizardCalculatesEachPageFromTheFile)
{
    Variant v = demoVariant("tractor", {{"thermal", "0"}, {"Trac", "1"}, {"Pn1", "20"}, {"nn", "2100"}});
    const QString file = write("t.tav", VariantText(v));
    // The expected texts come from the command line report on the same file, so no calculated
    // number is written down in the test.
    const auto shown = reportFields(report({"tractor", "--variant", file.toStdString()}).out, "TfmTrac");
    // An empty map would mean the report has no TfmTrac block; stopping here is clearer than the
    // exception that at() would throw below.
    ASSERT_FALSE(shown.empty());
    std::map<std::string, std::string> onPage;
    // Called for each modal window, including the graph that the click on bbtnGrSkor opens while
    // the wizard's own call is still running. Without the check of the window the steps would
    // start again inside the graph.
    openFromMain(file, [&](QDialog* window) {
        if (window != fmTrac)
            return; // a graph: seen
        fmTrac->bbtnInputForward->click();
        fmTrac->bbtnDataForward->click();
        fmSkor->bbtnGrSkor->click();
        fmTrac->bbtnSkorForward->click();
        // A fatal check inside a lambda leaves just the lambda. The test goes on, and onPage stays
        // empty, so the comparisons at the end run against empty texts.
        ASSERT_EQ(fmTrac->pcAT->currentWidget(), fmTrac->tsCalc) << messageTexts().join("|").toStdString();
        // Going on changes no input (the numbers read are written with the
        // locale's separator, the same numbers): the variant is as opened.
        EXPECT_FALSE(session().modified());
        // Labels hidden on the page are skipped: isVisibleTo tells whether a label would be seen
        // with the window shown.
        for (QLabel* field : fmTrac->tsCalc->findChildren<QLabel*>())
            if (field->objectName().startsWith("txt") && field->isVisibleTo(fmTrac))
                onPage[field->objectName().toStdString()] = field->text().trimmed().toStdString();
    });
    // onPage[name] gives an empty text for a label that wasn't found, which then fails the
    // comparison, while at() throws if the report itself lacks the name.
    for (const char* name : {"txtmt", "txtNen", "txtDelTag", "txtDelOsn", "txtqz", "txtv1", "txtiz1", "txtrno"})
        EXPECT_EQ(onPage[name], shown.at(name)) << name;
}

// ------------------------------------------------------------ asking first

TEST_F(Variants, OpeningOverChangesAsksFirst)
{
    const QString a = write("a.tav", VariantText(demoVariant("tractor", {})));
    const QString b = write("b.tav", VariantText(demoVariant("automobile", {})));
    // Kept to show later that discarding the changes leaves the file on disk as it was.
    const std::string aText = readFile(a.toStdString());
    openFromMain(a);
    EXPECT_FALSE(session().modified());
    fmTrac->ePn1->setText("16");
    ASSERT_TRUE(session().modified());

    QStringList asked;
    // Captured by reference, so the one handler gives whatever answer is set before each opening.
    Seam::SaveChangesAnswer answer = Seam::SaveChangesAnswer::Cancel;
    Seam::setSaveChangesHandler([&](const QString& text) {
        asked << text;
        return answer;
    });
    // Cancel: the question comes once, and calculation, path and the typed 16 all stay.
    openFromMain(b);
    EXPECT_EQ(asked, QStringList{"Сохранить изменения в варианте «a.tav»?"});
    EXPECT_EQ(session().calculation(), "tractor");
    EXPECT_EQ(session().path(), a);
    EXPECT_EQ(fmTrac->ePn1->text(), "16");

    answer = Seam::SaveChangesAnswer::Discard;
    openFromMain(b);
    EXPECT_EQ(session().calculation(), "automobile");
    EXPECT_EQ(session().path(), b);
    EXPECT_EQ(readFile(a.toStdString()), aText);

    // Saved, then the other one opened.
    fmAuto->emg->setText(local("5.5"));
    answer = Seam::SaveChangesAnswer::Save;
    // The list gathers the questions of the whole test; cleared, it can show that exactly one was
    // asked this time, and about b.tav.
    asked.clear();
    openFromMain(a);
    EXPECT_EQ(asked, QStringList{"Сохранить изменения в варианте «b.tav»?"});
    // The line ends on both sides make this match the whole line: "mg=5.5" inside a longer name or
    // a longer number wouldn't count. The number is looked for with the locale's separator, as it
    // was typed.
    EXPECT_NE(readFile(b.toStdString()).find("\nmg=" + local("5.5").toStdString() + "\n"), std::string::npos);
    EXPECT_EQ(session().path(), a);
    // The 16 was discarded and not written, so the file brings back the 14.5 it was made with.
    EXPECT_EQ(fmTrac->ePn1->text(), "14.5");
}

TEST_F(Variants, AnotherCalculationOrClosingAsksAboutChanges)
{
    QStringList asked;
    Seam::SaveChangesAnswer answer = Seam::SaveChangesAnswer::Cancel;
    Seam::setSaveChangesHandler([&](const QString& text) {
        asked << text;
        return answer;
    });
    bool autoShown = false;
    // Each time the tractor's window opens it gets the same change. autoShown keeps its value once
    // true, so a later window can't reset it.
    onModal([&](QDialog* window) {
        if (window == fmTrac)
            fmTrac->ePn1->setText("16");
        autoShown = autoShown || window == fmAuto;
    });
    fmMain->bbtnTrac->click();
    session().refreshTitles();
    // windowTitle() returns the text with Qt's "[*]" placeholder as it stands; on the screen it
    // becomes an asterisk only while isWindowModified() is true. Both have to be checked.
    EXPECT_EQ(fmTrac->windowTitle(), "Новый вариант[*] — Тяговый расчет трактора");
    EXPECT_TRUE(fmTrac->isWindowModified());
    fmMain->bbtnAuto->click();
    // This variant has no file yet, so the question names the calculation where the one above
    // names the file.
    EXPECT_EQ(asked, QStringList{"Сохранить изменения в новом варианте расчета «Тяговый расчет трактора»?"});
    EXPECT_FALSE(autoShown);

    // Shown first, or the checks of isVisible() would prove nothing. close() returns false when
    // the window refuses to close, which is what Cancel has to cause.
    fmMain->show();
    EXPECT_FALSE(fmMain->close());
    EXPECT_TRUE(fmMain->isVisible());
    answer = Seam::SaveChangesAnswer::Discard;
    EXPECT_TRUE(fmMain->close());
    EXPECT_FALSE(fmMain->isVisible());
    // Nothing was lost: the windows hold it still.
    fmMain->bbtnAuto->click();
    EXPECT_TRUE(autoShown);
    EXPECT_EQ(fmTrac->ePn1->text(), "16");
}

// ------------------------------------------------------------ saving

TEST_F(Variants, AFailedSaveSaysWhyAndKeepsTheOldFile)
{
    openFromMain(write("old.tav", VariantText(demoVariant("tractor", {}))));
    fmTrac->ePn1->setText("16");
    // The obstacles for the three cases: a plain file used as a folder, a folder standing where
    // the variant should go, and a folder that doesn't exist. The file inside taken.tav shows that
    // the folder isn't emptied or replaced.
    std::ofstream(dir / "notes.txt") << "a file";
    fs::create_directory(dir / "taken.tav");
    std::ofstream(dir / "taken.tav" / "inside") << "kept";
    struct Case {
        QString target;
        QString why;
    } cases[] = {
        {path("notes.txt") + "/v.tav", "в пути к папке «" + path("notes.txt") + "» есть файл, а не папка"},
        {path("taken.tav"), "это папка, а не файл"},
        {path("none") + "/v.tav", "нет такой папки «" + path("none") + "»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        // The whole tree is listed before and after, so a temporary or lock file left in a
        // subfolder is noticed too.
        std::set<fs::path> before;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            before.insert(entry.path());
        const std::string old = readFile(dir / "old.tav");
        // Each round expects exactly one message, so those of the round before must go.
        Seam::clearMessages();
        saveAs(c.target);
        command(fmMain, "Сохранить вариант как…")->trigger();
        // No old file there to keep.
        EXPECT_EQ(messageTexts(), QStringList{"Вариант не сохранен в «" + c.target + "»: " + c.why + "."});
        std::set<fs::path> after;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            after.insert(entry.path());
        EXPECT_EQ(after, before); // no half-written file left behind
        EXPECT_EQ(readFile(dir / "old.tav"), old);
        EXPECT_EQ(readFile(dir / "taken.tav" / "inside"), "kept");
        // The variant stays tied to its old file and still counts as changed, so the next round
        // starts from the same state and the student would still be asked about the change.
        EXPECT_EQ(session().path(), path("old.tav"));
        EXPECT_TRUE(session().modified());
    }
}

// Where permissions hold (not for root), a folder closed to writing.
TEST_F(Variants, AFolderClosedToWritingKeepsItsFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes through permissions";
    const QString file = write("old.tav", VariantText(demoVariant("thermal", {})));
    // Opened while the folder still takes new files: an open variant keeps a lock file beside it.
    openFromMain(file);
    fmMotor->inputEdit("Nen")->setText("99");
    // Only the write bits of the folder are removed; the file's own permissions stay. Reading it
    // below still works, and the refusal comes from the folder, where a replacement file would
    // have to be made.
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string old = readFile(file.toStdString());
    command(fmMain, "Сохранить вариант")->trigger();
    EXPECT_EQ(messageTexts(), QStringList{"Вариант не сохранен в «" + file + "»: нет прав на запись в папку «" +
                                          QString::fromStdString(dir.string()) + "».\nПрежний файл не изменен."});
    EXPECT_EQ(readFile(file.toStdString()), old);
    EXPECT_TRUE(session().modified());
}

TEST_F(Variants, SavingReplacesTheFileWhole)
{
    const QString file = write("v.tav", VariantText(demoVariant("tractor", {})));
    openFromMain(file);
    EXPECT_EQ(fmMain->windowTitle(), "v.tav[*] — Курсовая работа по тракторам и автомобилям");
    EXPECT_FALSE(fmMain->isWindowModified());
    // Typing marks the titles once the keys have done their work.
    fmTrac->show();
    // Real key presses, unlike setText elsewhere, so the window has to be shown. The titles follow
    // once the event loop turns, hence processEvents() before the checks.
    QTest::keyClicks(fmTrac->ePn1, "7");
    QApplication::processEvents();
    EXPECT_TRUE(fmMain->isWindowModified());
    EXPECT_TRUE(fmTrac->isWindowModified());
    // Triggered in the wizard, yet the main window's mark must go too: both show the state of the
    // one session.
    command(fmTrac, "Сохранить вариант")->trigger();
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_FALSE(fmMain->isWindowModified());
    EXPECT_FALSE(session().modified());
    const Variant saved = ParseVariant(readFile(file.toStdString())).variant;
    EXPECT_EQ(saved.values, CollectVariant("tractor").values);
    // The variant and the lock file of the open variant.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    // The sets are compared whole, so a leftover temporary file fails the test. A set is used
    // because a directory is listed in no fixed order.
    EXPECT_EQ(names, (std::set<std::string>{"v.tav", ".~lock.v.tav#"}));
}

TEST_F(Variants, StudentAndGroupGoIntoTheFile)
{
    const QString file = path("v.tav");
    saveAs(file);
    // One handler serves two windows. In the wizard it triggers the student command, which opens
    // the second window, and the handler is called again for that one to fill and accept it.
    // Control then returns to the wizard and the save follows, so the names are in place when the
    // file is written.
    onModal([](QDialog* window) {
        if (window == fmTrac) {
            command(window, "Студент и группа…")->trigger();
            command(window, "Сохранить вариант")->trigger();
            return;
        }
        window->findChild<QLineEdit*>("eStudent")->setText("Кузнецова А. В.");
        window->findChild<QLineEdit*>("eGroup")->setText("ТТ-41");
        SaveToGallery("variant_title_page", window);
        window->accept();
    });
    fmMain->bbtnTrac->click();
    const Variant saved = ParseVariant(readFile(file.toStdString())).variant;
    EXPECT_EQ(saved.student, "Кузнецова А. В.");
    EXPECT_EQ(saved.group, "ТТ-41");
}

// ------------------------------------------------------------ bad files

struct Hostile {
    const char* name;
    // Texts with a zero byte inside need the s suffix: without it "nn=2200\0\n" would end at the
    // zero and become an ordinary file that opens.
    std::string text;
    QString line; // how the message goes on after the file's name
    // 0 leaves the file as its text made it. "Huge" gives 50u << 20, that is 52428800 bytes: the
    // file is stretched and the new part reads as zero bytes. The expected message still speaks of
    // the size, so the size must be checked before the contents.
    std::uintmax_t size = 0; // a file of this many bytes instead
};

// Prints the name alone; the text may hold control characters or a million letters.
void PrintTo(const Hostile& h, std::ostream* os)
{
    *os << h.name;
}

class BadFile : public Variants, public ::testing::WithParamInterface<Hostile> {};

// Refused with its line; what was open stays exactly as it was.
TEST_P(BadFile, IsRefusedAndChangesNothing)
{
    const QString good = write("good.tav", VariantText(demoVariant("tractor", {})));
    openFromMain(good);
    // A change not yet saved is part of the state to keep: values, path, mark and title are all
    // compared after the refusal.
    fmTrac->ePn1->setText("16");
    const Variant before = CollectVariant("tractor");
    const QString title = fmMain->windowTitle();
    const QString bad = write("bad.tav", GetParam().text);
    if (GetParam().size)
        fs::resize_file(dir / "bad.tav", GetParam().size);
    // Though there are changes, no question may come: the bad file has to be refused before the
    // student is asked to give anything up. The handler would answer Discard, so asking too early
    // would be seen in asked.
    bool asked = false, shown = false;
    Seam::setSaveChangesHandler([&](const QString&) {
        asked = true;
        return Seam::SaveChangesAnswer::Discard;
    });
    Seam::clearMessages();
    openFromMain(bad, [&](QDialog*) { shown = true; });
    EXPECT_EQ(messageTexts(), QStringList{"Вариант не открыт: «" + bad + "».\n" + GetParam().line});
    EXPECT_FALSE(asked);
    EXPECT_FALSE(shown);
    EXPECT_EQ(CollectVariant("tractor").values, before.values);
    EXPECT_EQ(session().path(), good);
    EXPECT_TRUE(session().modified());
    EXPECT_EQ(fmMain->windowTitle(), title);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    ::testing::Values(
        Hostile{"Program", "\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"s,
                "Строка 1: управляющий символ с кодом 127."},
        Hostile{"Picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "Строка 1: текст не в кодировке UTF-8."},
        Hostile{"Empty", "", "Файл пуст."},
        Hostile{"Huge", "calculation=tractor\n", "Файл больше 1 МБ: это не вариант курсовой работы.", 50u << 20},
        Hostile{"MegabyteLine", "calculation=tractor\nstudent=" + std::string(1000000, 'x') + "\n",
                "Строка 2: строка длиннее 4096 байт."},
        Hostile{"NulBytes", "calculation=tractor\nnn=2200\0\n"s, "Строка 2: нулевой байт: файл не текстовый."},
        Hostile{"Latin1", "calculation=tractor\nstudent=J\xF6rg M\xFCller\n", "Строка 2: текст не в кодировке UTF-8."},
        Hostile{"UnknownName", "calculation=tractor\nnn=2200\nspeed=5\n",
                "Строка 3: имя «speed» не из исходных данных расчета «Тяговый расчет трактора»."},
        Hostile{"RepeatedName", "calculation=tractor\nnn=2200\n\nnn=2100\n", "Строка 4: имя «nn» уже было в строке 2."},
        Hostile{"RefusedSwitch", "calculation=tractor\nTrac=2\n", "Строка 2: «Trac=2»: допустимо 0 (колесный), 1 (гусеничный)."},
        Hostile{"NoEqualsSign", "calculation=tractor\nnn\n", "Строка 2: нет знака \"=\": ожидается ИМЯ=ЗНАЧЕНИЕ."},
        Hostile{"DesktopEntry", "[Desktop Entry]\nType=Application\n", "Строка 1: нет знака \"=\": ожидается ИМЯ=ЗНАЧЕНИЕ."},
        Hostile{"Spreadsheet", "nn;Pn1\n2200;14.5\n", "Строка 1: нет знака \"=\": ожидается ИМЯ=ЗНАЧЕНИЕ."},
        Hostile{"AnotherProgramsSettings", "[General]\nlast=1\n", "Строка 1: нет знака \"=\": ожидается ИМЯ=ЗНАЧЕНИЕ."},
        Hostile{"NoCalculation", "nn=2200\nz=8\n",
                "Нет строки calculation=…: это не вариант курсовой работы. Расчет задается строкой calculation= с "
                "одним из значений: thermal (Тепловой расчет ДВС), tractor (Тяговый расчет трактора), automobile "
                "(Тяговый расчет автомобиля)."}));

// Written on another desktop: a byte order mark and CR LF line ends are taken.
TEST_F(Variants, ByteOrderMarkAndCrLfAreTaken)
{
    std::string text = "\xEF\xBB\xBF" + VariantText(demoVariant("automobile", {{"z", "4"}}));
    // The search goes on at at + 2, past both the new CR and the LF. From at + 1 it would find the
    // same LF again and never end.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\r\n");
    openFromMain(write("windows.tav", text));
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(session().calculation(), "automobile");
    EXPECT_EQ(fmAuto->ez->text(), "4");
    EXPECT_EQ(session().student(), "Сидоров С. С.");
}

// ------------------------------------------------------------ the command line

TEST_F(Variants, AFileOnTheCommandLineOpensItsCalculation)
{
    // Pn1 is 21, unlike the 14.5 of the demonstration, so the value seen in the window can only be
    // the file's.
    const QString file = write("t.tav", VariantText(demoVariant("tractor", {{"Pn1", "21"}})));
    struct Case {
        QStringList arguments;
        bool opened, dev;
    } cases[] = {
        {{"tracauto", file}, true, false},
        {{"tracauto", "dd", file}, true, true},
        {{"tracauto", "dd"}, false, true},
    };
    // The second case puts "dd" before the file: the switch and the file must both be taken. In
    // the third no file is given, so no tractor window opens, typed stays empty and the session
    // has no path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(" ").toStdString());
        restart(c.arguments);
        QString typed;
        onModal([&](QDialog* window) {
            if (window == fmTrac)
                typed = fmTrac->ePn1->text();
        });
        fmMain->openStartVariant();
        EXPECT_EQ(typed, c.opened ? "21" : "");
        EXPECT_EQ(state().bDevMode, c.dev);
        EXPECT_EQ(session().path(), c.opened ? file : QString());
    }
}

// From a wizard's menu: it closes, and the file's calculation opens at its
// first page.
TEST_F(Variants, OpenedFromAWizardItsCalculationTakesOver)
{
    const QString file = write("a.tav", VariantText(demoVariant("automobile", {{"mg", "6"}})));
    // The file name is captured by value, so the handler doesn't depend on the variable.
    Seam::setOpenFileHandler([file](const Seam::OpenFileRequest&) { return file; });
    QList<QDialog*> shown;
    onModal([&](QDialog* window) {
        shown << window;
        if (window == fmTrac) {
            command(window, "Открыть вариант…")->trigger();
            EXPECT_FALSE(fmTrac->isVisible());
        }
    });
    fmMain->bbtnTrac->click();
    // Fatal, since shown[1] is read next. Exactly two windows also means that the tractor's wizard
    // didn't come back after the file was opened.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], fmAuto.get());
    EXPECT_EQ(fmAuto->emg->text(), "6");
    EXPECT_EQ(fmAuto->windowTitle(), "a.tav[*] — Тяговый расчет автомобиля");
}

// ------------------------------------------------------------ between runs

TEST_F(Variants, OptionsLastFolderAndLastVariantsStayBetweenRuns)
{
    // click() turns each box over. They are expected unchecked after the restart, so what is
    // tested is a choice differing from the start values; cbCalcMotorAuto isn't clicked and must
    // stay checked.
    for (QCheckBox* box : {fmMain->cbCalcMotorTrac, fmMain->cbNoZ, fmMain->cbAntiAliasing, fmMain->cbColorLines,
                           fmMain->cbSkinned})
        box->click();
    const QString first = write("first.tav", VariantText(demoVariant("thermal", {})));
    openFromMain(first);
    // A second folder, so that the last folder used can be told from the one the first file is in.
    fs::create_directory(dir / "sub");
    const QString second = path("sub") + "/second.tav";
    saveAs(second);
    command(fmMain, "Сохранить вариант как…")->trigger();

    restart();
    for (QCheckBox* box : {fmMain->cbCalcMotorTrac, fmMain->cbNoZ, fmMain->cbAntiAliasing, fmMain->cbColorLines,
                           fmMain->cbSkinned})
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    EXPECT_TRUE(fmMain->cbCalcMotorAuto->isChecked());
    EXPECT_FALSE(state().bAntiAliasing);
    EXPECT_FALSE(state().bColorLines);
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
    // The newest comes first, and a variant saved under a new name enters the list just as an
    // opened one does.
    EXPECT_EQ(session().recent(), QStringList({second, first}));
    QMenu* recent = fmMain->findChild<QMenu*>("mnRecent");
    // The menu is filled when it is about to show, so the signal is sent by hand in place of
    // opening it.
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[0]->text(), "&1 second.tav — " + path("sub"));
    QString folder;
    // Notes the folder offered and returns an empty name, which stands for the student cancelling;
    // nothing is opened.
    Seam::setOpenFileHandler([&](const Seam::OpenFileRequest& r) {
        folder = r.folder;
        return QString();
    });
    command(fmMain, "Открыть вариант…")->trigger();
    EXPECT_EQ(folder, path("sub"));

    // A variant that has gone is said so and leaves the list.
    fs::remove(dir / "sub" / "second.tav");
    // The menu hasn't been filled again since the file was removed, so its first action still
    // leads to second.tav.
    recent->actions()[0]->trigger();
    EXPECT_EQ(messageTexts(), QStringList{"Вариант не открыт: «" + second + "».\nФайл не найден."});
    EXPECT_EQ(session().recent(), QStringList{first});
}

TEST_F(Variants, EveryWindowOfAVariantHasTheFileMenu)
{
    fmMain->show();
    SaveToGallery("variant_main_window", fmMain);
    // The casts bring the four windows to one type; a braced list of differing pointer types
    // wouldn't compile.
    for (QWidget* window : {static_cast<QWidget*>(fmMain), static_cast<QWidget*>(fmTrac.get()),
                            static_cast<QWidget*>(fmAuto.get()), static_cast<QWidget*>(fmMotor.get())}) {
        SCOPED_TRACE(window->metaObject()->className());
        const auto* bar = window->findChild<QMenuBar*>("MainMenu");
        // Fatal: without the menu bar the commands looked up next couldn't be expected either.
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(command(window, "Открыть вариант…")->shortcut(), QKeySequence::Open);
        EXPECT_EQ(command(window, "Сохранить вариант")->shortcut(), QKeySequence::Save);
        // Ctrl+S belongs to the window it is pressed in: a graph window saves its graph.
        EXPECT_EQ(command(window, "Сохранить вариант")->shortcutContext(), Qt::WindowShortcut);
    }
    // On a wizard's page the thermal window is a page: the wizard's menu serves.
    SetActiveDetailForm(fmMotor, fmTrac->tsMotor);
    // isHidden() tells of the menu's own state, so it works here although the thermal window
    // itself may not be on the screen.
    EXPECT_TRUE(fmMotor->MainMenu->isHidden());
    EXPECT_EQ(fmMotor->height(), 565);
    // The same fmMotor serves as a wizard's page and as the window of the thermal calculation, so
    // its menu must come back once it leaves the page.
    unSetActiveDetailForm(fmMotor, nullptr);
    EXPECT_FALSE(fmMotor->MainMenu->isHidden());
}

} // namespace
