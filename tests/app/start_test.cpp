// The program's start: the main window alone, every other window made once
// when it is first reached, every window made freed at the end.
#include "gui_fixture.h"
#include "app/main_window.h"
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/dynamic_graph.h"
#include "automobile/econ_window.h"
#include "automobile/economy_graph.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_graph.h"
#include "dynamics/motor_tz_window.h"
#include "speed/speed_graph.h"
#include "speed/speed_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"
#include "tractor/traction_graph.h"

#include <QLineEdit>
#include <QToolButton>

#include <set>

namespace {

// Ties a window's class name, as Qt reports it, to a question whether that window has been made.
// The tests can then go through all windows in one loop although each has a type of its own.
struct Instance {
    const char* name;
    bool (*exists)();
};

// Takes the global form itself as the template argument, so that each form gets a plain function
// that fits Instance::exists. It calls exists() and does not go through the form's pointer,
// because reaching a form is what makes it.
template <auto& form>
bool Exists()
{
    return form.exists();
}

// Every window but the main one, in the start order.
const Instance kWindows[] = {
    {"TfmMotor", Exists<fmMotor>},       {"TfmMiniAT", Exists<fmMiniAT>},
    {"TfmAuto", Exists<fmAuto>},         {"TfmTrac", Exists<fmTrac>},
    {"TfmSkor", Exists<fmSkor>},         {"TfmTag", Exists<fmTag>},
    {"TfmDin", Exists<fmDin>},           {"TfmEcon", Exists<fmEcon>},
    {"TfmGrSkor", Exists<fmGrSkor>},     {"TfmGrTag", Exists<fmGrTag>},
    {"TfmGrDin", Exists<fmGrDin>},       {"TfmGrEcon", Exists<fmGrEcon>},
    {"TfmMotorPV", Exists<fmMotorPV>},   {"TfmGrMotorPV", Exists<fmGrMotorPV>},
    {"TfmMotorTZ", Exists<fmMotorTZ>},   {"TfmGrMotorTZ", Exists<fmGrMotorTZ>},
    {"TfmMotorTsum", Exists<fmMotorTsum>}, {"TfmGrMotorTsum", Exists<fmGrMotorTsum>},
};

// The class names of the program's windows that exist now.
std::multiset<std::string> ProgramWindows()
{
    // A multiset, so that a window made twice is counted twice and the comparisons below fail; a
    // set would hide the second one.
    std::multiset<std::string> names;
    // Qt lists every top-level widget here, menus and the like included, so only class names that
    // begin with Tfm are kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QString(w->metaObject()->className()).startsWith("Tfm"))
            names.insert(w->metaObject()->className());
    return names;
}

class Start : public WindowTest {};

TEST_F(Start, OnlyTheMainWindowIsMade)
{
    ASSERT_NE(fmMain, nullptr);
    EXPECT_EQ(ProgramWindows(), std::multiset<std::string>{"TfmMain"});
    for (const Instance& w : kWindows)
        EXPECT_FALSE(w.exists()) << w.name;
}

TEST_F(Start, EveryWindowOnceWhenAllAreAskedFor)
{
    CreateEveryForm();
    // The expected windows are gathered from kWindows, one of each. A new window has to be added
    // to that table, or the comparison with the windows found will fail.
    std::multiset<std::string> all{"TfmMain"};
    for (const Instance& w : kWindows) {
        EXPECT_TRUE(w.exists()) << w.name;
        all.insert(w.name);
    }
    EXPECT_EQ(ProgramWindows(), all);
    CreateEveryForm(); // nothing made twice
    EXPECT_EQ(ProgramWindows(), all);
}

TEST_F(Start, AWizardOpenedTwiceIsTheSameWindowWithWhatWasTyped)
{
    QDialog* first = nullptr;
    // Set before the click, because the wizard it looks at is opened by that click.
    onModal([&](QDialog* dialog) {
        first = dialog;
        fmTrac->eicil->setText("6");
    });
    fmMain->bbtnTrac->click();
    ASSERT_TRUE(fmTrac.exists());
    EXPECT_EQ(first, fmTrac.get());

    QDialog* second = nullptr;
    QString typed;
    // The text is read while the wizard is open for the second time and compared after it has
    // closed.
    onModal([&](QDialog* dialog) {
        second = dialog;
        typed = fmTrac->eicil->text();
    });
    fmMain->bbtnTrac->click();
    // The same address alone could also come from a new window put where a freed one was. The kept
    // "6" and the count of one rule that out.
    EXPECT_EQ(second, first);
    EXPECT_EQ(typed, "6");
    EXPECT_EQ(ProgramWindows().count("TfmTrac"), 1u);
    EXPECT_FALSE(fmAuto.exists()); // the other wizard was not asked for
}

TEST_F(Start, TheEndFreesEveryWindowMade)
{
    struct Case {
        const char* name;
        // Brings the program into the state from which DestroyForms has to clean up: nothing more
        // than the start, one window reached, or all of them.
        std::function<void()> reach;
    } cases[] = {
        {"main window alone", [] {}},
        {"thermal window", [] { fmMotor->show(); }},
        {"every window", [] { CreateEveryForm(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach();
        DestroyForms();
        EXPECT_EQ(fmMain, nullptr);
        EXPECT_TRUE(ProgramWindows().empty());
        // Besides the widgets being gone, each form must say so itself; otherwise a later use
        // would take it for a window that is still there.
        for (const Instance& w : kWindows)
            EXPECT_FALSE(w.exists()) << w.name;
        // Starts the program again, since the next case reaches its windows from a running one.
        // The last round does so too and leaves a main window behind for the end of the test.
        CreateForms({"tracauto"});
    }
}

} // namespace
