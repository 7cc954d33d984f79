// The engine pages as both wizards hold them: the same page steps, gates and
// hand-over to the thermal window in the tractor and the automobile wizard.
#include "app/main_window.h"
#include "automobile/auto_wizard.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "shell/detail_forms.h"
#include "shell/edit_readers.h"
#include "shell/radio_group.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <functional>

namespace {

using Kind = WizardKind;

// An engine page as the user meets it.
struct Page {
    // The wizard's tab. The window below is its child while the page is current and a top-level
    // window again once "Далее" or "Назад" leaves it.
    QWidget* sheet;
    QPushButton* back;
    QPushButton* forward;
    QWidget* window;
};

// What the tests need of one wizard; both name these controls alike.
struct Wizard {
    QDialog* dialog;
    QTabWidget* pcAT;
    QWidget* tsInput;
    QWidget* tsData;
    // In the order of the steps: thermal, p-V, T/Z, ΣT. The tests rely on these indexes.
    std::array<Page, 4> pages;
    QPushButton* bbtnInputForward;
    QPushButton* bbtnDataBack;
    QPushButton* bbtnMotor;
    RadioGroup* rgMotor;
    RadioGroup* rgMeasure;
    QLineEdit* eicil;
    QLineEdit* enn;
    QLineEdit* egen;
    std::function<void()> destroy; // the wizard deleted and forgotten
};

// Collects raw pointers into the form, so the view is good only until destroy has run. The four
// engine windows are globals shared by both wizards, so both views name the same ones. The lambda
// refers to w itself, which therefore has to be the global instance and not a copy.
template <class W>
Wizard viewOf(FormInstance<W>& w)
{
    return {w,
            w->pcAT,
            w->tsInput,
            w->tsData,
            {{{w->tsMotor, w->bbtnMotorBack, w->bbtnMotorForward, fmMotor},
              {w->tsMotorPV, w->bbtnMotorPVBack, w->bbtnMotorPVForward, fmMotorPV},
              {w->tsMotorTZ, w->bbtnMotorTZBack, w->bbtnMotorTZForward, fmMotorTZ},
              {w->tsMotorTsum, w->bbtnMotorTsumBack, w->bbtnMotorTsumForward, fmMotorTsum}}},
            w->bbtnInputForward,
            w->bbtnDataBack,
            w->bbtnMotor,
            w->rgMotor,
            w->rgMeasure,
            w->eicil,
            w->enn,
            w->egen,
            [&w] { w.release(); }};
}

Wizard wizard(Kind kind)
{
    return kind == Kind::Tractor ? viewOf(fmTrac) : viewOf(fmAuto);
}

// Each wizard with the thermal calculation and the demonstration data.
class EnginePagesOfWizard : public DemoWizardTest, public ::testing::WithParamInterface<Kind> {
protected:
    Wizard open(Kind kind)
    {
        // Turned on before the wizard is fetched and shown, so that it opens with the engine pages
        // among its steps.
        state().bCalcMotor = true;
        Wizard w = wizard(kind);
        w.dialog->show();
        QApplication::processEvents();
        return w;
    }

    static QWidget* page(const Wizard& w) { return w.pcAT->currentWidget(); }

    static QStringList shownPages(const Wizard& w)
    {
        // Hidden tabs still count in the tab widget, so they are left out here to give the steps
        // the user sees.
        QStringList pages;
        for (int i = 0; i < w.pcAT->count(); ++i)
            if (w.pcAT->isTabVisible(i))
                pages << w.pcAT->tabText(i);
        return pages;
    }

    // From "Задание" to "T, Z", the thermal calculation run and the
    // indicator diagram's graph seen on the way.
    static void toForces(const Wizard& w)
    {
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // caller goes on and fails at its own checks.
        w.bbtnInputForward->click();
        ASSERT_EQ(page(w), w.pages[0].sheet) << messageTexts().join("|").toStdString();
        // The demonstration data go in first and the calculation runs on them; without a
        // calculation "Далее" is refused on this page.
        fmMotor->bbtnDemoClick();
        fmMotor->bbtnCalcClick();
        w.pages[0].forward->click();
        ASSERT_EQ(page(w), w.pages[1].sheet) << messageTexts().join("|").toStdString();
        fmMotorPV->bbtnGrMotorPV->click();
        w.pages[1].forward->click();
        ASSERT_EQ(page(w), w.pages[2].sheet);
    }
};

TEST_P(EnginePagesOfWizard, ForwardAndBackThroughTheEnginePages)
{
    const Wizard w = open(GetParam());
    // Compares the first six steps, which are the same in both wizards.
    EXPECT_EQ(shownPages(w).mid(0, 6), QStringList({"Задание", "Тепловой расчет", "p-V, p-φ", "T, Z", "ΣT", "Данные"}));
    // Indexed like pages; the thermal page has no graph, and its branch in the loop never reads
    // the null entry.
    QPushButton* const graphs[] = {nullptr, fmMotorPV->bbtnGrMotorPV, fmMotorTZ->bbtnGrMotorTZ,
                                   fmMotorTsum->bbtnGrMotorTSum};
    w.bbtnInputForward->click();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Page& p = w.pages[i];
        ASSERT_EQ(page(w), p.sheet) << messageTexts().join("|").toStdString();
        EXPECT_EQ(p.window->parentWidget(), p.sheet);
        EXPECT_TRUE(p.window->isVisible());
        EXPECT_EQ(ActiveDetailForm, p.window);
        if (i == 0) {
            // As a page the thermal window works on the task's engine, so its engine data can't be
            // edited there.
            EXPECT_FALSE(fmMotor->pInput->isEnabled());
            fmMotor->bbtnDemoClick();
            fmMotor->bbtnCalcClick();
        } else if (!p.forward->isEnabled()) { // the forces may need no graph
            // Opening the graph emits graphSeen, which opens "Далее" while the page stays current.
            graphs[i]->click();
            EXPECT_TRUE(p.forward->isEnabled());
        }
        p.forward->click();
        // The window has left the tab and stands on its own again, ready to be placed elsewhere.
        EXPECT_TRUE(p.window->isWindow());
        if (i == 0) { // gе of the thermal calculation is the task's now
            const QString gen = fmMotor->findChild<QLabel*>("S_gen")->text().trimmed();
            EXPECT_FALSE(gen.isEmpty());
            EXPECT_EQ(w.egen->text(), gen);
            // An unreadable label becomes -1 and fails the comparison instead of passing
            // unnoticed.
            EXPECT_NEAR(state().gen, StrToFloatZero(gen.toStdString()).value_or(-1), 1e-9);
        }
    }
    ASSERT_EQ(page(w), w.tsData) << messageTexts().join("|").toStdString();
    // Leaving the thermal page hands the window back with its engine data open to editing.
    EXPECT_TRUE(fmMotor->pInput->isEnabled());

    // Back from "Данные": every page holds its window again, the graphs
    // already seen keep "Далее" open, the thermal window its input closed.
    w.bbtnDataBack->click();
    // Walks from ΣT at index 3 down to the thermal page at 0, whose "Назад" ends on the task.
    for (int i = 3; i >= 0; --i) {
        SCOPED_TRACE(i);
        const Page& p = w.pages[i];
        ASSERT_EQ(page(w), p.sheet);
        EXPECT_EQ(p.window->parentWidget(), p.sheet);
        EXPECT_TRUE(p.window->isVisible());
        EXPECT_TRUE(p.forward->isEnabled());
        p.back->click();
        EXPECT_TRUE(p.window->isWindow());
        // Leaving p-V backwards lands on the thermal page, so here its engine data must be closed
        // again.
        if (i == 1) {
            EXPECT_FALSE(fmMotor->pInput->isEnabled());
        }
    }
    EXPECT_EQ(page(w), w.tsInput);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_P(EnginePagesOfWizard, ThermalWindowWorksOnTheTask)
{
    const Wizard w = open(GetParam());
    // The thermal window was last used on its own with the other engine kind.
    const int kind = w.rgMotor->itemIndex();
    // Swaps the two kinds, 0 to 1 and 1 to 0, so the window starts out disagreeing with the task.
    SetRadioIndexQuiet(fmMotor->rgMotor, 1 - kind);
    // Changes the unit before the speed is read: the window must then show the task's own text
    // under an angular speed label.
    w.rgMeasure->setItemIndex(1);
    w.eicil->setText("6");
    w.bbtnInputForward->click();
    ASSERT_EQ(page(w), w.pages[0].sheet) << messageTexts().join("|").toStdString();
    EXPECT_EQ(fmMotor->rgMotor->itemIndex(), kind);
    EXPECT_EQ(fmMotor->inputEdit("i")->text(), "6");
    EXPECT_EQ(fmMotor->inputEdit("nnMot")->text(), w.enn->text());
    EXPECT_EQ(fmMotor->L_nd->text(), "Угловая скорость ωн, рад/с");
    EXPECT_TRUE(fmMotor->bbtnMiniAT->isHidden());
    EXPECT_FALSE(fmMotor->L_Nen->isHidden());
    EXPECT_FALSE(fmMotor->pInput->isEnabled());
    EXPECT_TRUE(fmMotor->cbDemo->isChecked());
    EXPECT_FALSE(fmMotor->cbDemo->isEnabled());

    // Refused for want of a calculation, the thermal window is still a page
    // on the task's engine: its input stays closed.
    w.pages[0].forward->click();
    // Comparing the whole list also proves that no other message came up on the way here.
    EXPECT_EQ(messageTexts(), QStringList({"Не выполнен тепловой расчет двигателя!"}));
    EXPECT_EQ(page(w), w.pages[0].sheet);
    EXPECT_FALSE(fmMotor->pInput->isEnabled());
    EXPECT_FALSE(fmMotor->cbDemo->isEnabled());
}

// Whatever "Далее" says on the thermal page, the window stays on the task's
// engine while it is a page; on its own again its engine data are open.
TEST_P(EnginePagesOfWizard, ThermalEngineDataStayTheTasksWhileAPage)
{
    const Wizard w = open(GetParam());
    w.bbtnInputForward->click();
    ASSERT_EQ(page(w), w.pages[0].sheet) << messageTexts().join("|").toStdString();
    const int kind = fmMotor->rgMotor->itemIndex();
    // The cases run in turn on the same window: the second calculates first and then makes that
    // result stale by typing a new input, which must be refused like no calculation.
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"not calculated", [] {}},
        {"calculated, then Tг typed",
         [] {
             fmMotor->bbtnDemoClick();
             fmMotor->bbtnCalcClick();
             fmMotor->inputEdit("Tg")->setText("2000");
         }},
    };
    for (const auto& [name, before] : refusals) {
        SCOPED_TRACE(name);
        before();
        // Cleared after the preparation, so that the check sees just what "Далее" says.
        Seam::clearMessages();
        w.pages[0].forward->click();
        EXPECT_EQ(messageTexts(), QStringList({"Не выполнен тепловой расчет двигателя!"}));
        EXPECT_EQ(page(w), w.pages[0].sheet);
        EXPECT_FALSE(fmMotor->pInput->isEnabled());
        EXPECT_FALSE(fmMotor->cbDemo->isEnabled());
        // Real mouse clicks on both kinds, since a disabled button ignores them while setting the
        // index from code would not test that.
        for (QRadioButton* item : fmMotor->rgMotor->findChildren<QRadioButton*>())
            QTest::mouseClick(item, Qt::LeftButton);
        EXPECT_EQ(fmMotor->rgMotor->itemIndex(), kind);
    }
    // Goes back to the task so that the window leaves its page before the main window opens it by
    // itself.
    w.pages[0].back->click();
    w.dialog->hide();
    bool opened = false;
    // Checked inside the dialog, while it is open; opened stays false if no dialog comes up.
    onModal([&](QDialog*) { opened = fmMotor->pInput->isEnabled() && fmMotor->cbDemo->isEnabled(); });
    fmMain->bbtnMotor->click();
    EXPECT_TRUE(opened);
}

TEST_P(EnginePagesOfWizard, ForcesPageNeedsAFlywheelThatCanBeSized)
{
    const Wizard w = open(GetParam());
    toForces(w);
    // Some engines need no forces graph and find "Далее" open already.
    if (!w.pages[2].forward->isEnabled())
        fmMotorTZ->bbtnGrMotorTZ->click();
    struct Case {
        QLineEdit* edit;
        const char* text;
        bool emptyMessage; // else the flywheel's own refusal
    } cases[] = {
        {fmMotorTZ->emDeln, "0", false},
        {fmMotorTZ->emkDm, "0", false},
        {fmMotorTZ->emkIm, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString() + "=" + c.text);
        // The good text is put back after each case, so that one edit at a time is wrong.
        const QString kept = c.edit->text();
        c.edit->setText(c.text);
        Seam::clearMessages();
        // The text was set without leaving the edit, so the step itself has to read and check the
        // flywheel values.
        w.pages[2].forward->click();
        EXPECT_EQ(page(w), w.pages[2].sheet);
        ASSERT_EQ(messageTexts().size(), 1);
        // Both sides are booleans: the general message is required for the empty edit and ruled
        // out for the zeros.
        EXPECT_EQ(messageTexts()[0] == "Не все данные введены!", c.emptyMessage) << messageTexts()[0].toStdString();
        c.edit->setText(kept);
    }
    Seam::clearMessages();
    // With the kept values back, the same step goes through, so the refusals came from the edits
    // alone.
    w.pages[2].forward->click();
    EXPECT_EQ(page(w), w.pages[3].sheet) << messageTexts().join("|").toStdString();
}

// A wizard closed by its close box keeps the thermal window on its page; the
// other wizard takes it over.
TEST_P(EnginePagesOfWizard, ThermalWindowLeftOnTheOtherWizardComesOver)
{
    const Kind kind = GetParam();
    const Wizard other = open(kind == Kind::Tractor ? Kind::Automobile : Kind::Tractor);
    other.bbtnInputForward->click();
    ASSERT_EQ(fmMotor->parentWidget(), other.pages[0].sheet) << messageTexts().join("|").toStdString();
    // Hiding runs no page step, so the thermal window remains a child of this wizard's tab.
    other.dialog->hide();

    const Wizard w = open(kind);
    w.bbtnInputForward->click();
    ASSERT_EQ(page(w), w.pages[0].sheet) << messageTexts().join("|").toStdString();
    // The window has moved to the new wizard's tab, though the other one never gave it up.
    EXPECT_EQ(fmMotor->parentWidget(), w.pages[0].sheet);
    EXPECT_TRUE(fmMotor->isVisible());
}

TEST_P(EnginePagesOfWizard, ThermalWindowOutlivesTheWizard)
{
    const Wizard w = open(GetParam());
    w.bbtnInputForward->click();
    ASSERT_EQ(fmMotor->parentWidget(), w.pages[0].sheet) << messageTexts().join("|").toStdString();
    // Deleting the wizard would delete its children too, so the shared window must be taken off
    // the tab first. From here on the pointers in w are dead, and the checks use globals.
    w.destroy();
    EXPECT_TRUE(fmMotor->isWindow());
    EXPECT_EQ(ActiveDetailForm, nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothWizards, EnginePagesOfWizard, ::testing::Values(Kind::Tractor, Kind::Automobile),
                         WizardKindName);

// Runs the wizards with the "dd" argument, under which the shortcut button on the task page is
// shown. Tests of the base fixture are not repeated here.
class EnginePagesInDeveloperMode : public EnginePagesOfWizard {
protected:
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

TEST_P(EnginePagesInDeveloperMode, ShortcutOpensTheThermalWindowOnTheTask)
{
    const Wizard w = open(GetParam());
    ASSERT_FALSE(w.bbtnMotor->isHidden());
    w.eicil->setText("6");
    // Emptied so that a value found in it later can only have come from the calculation in the
    // dialog.
    w.egen->clear();
    bool ownWindow = false;
    QString typed;
    onModal([&](QDialog* d) {
        // The shortcut opens the thermal window as a dialog of its own, not inside the wizard's
        // tab.
        ownWindow = d == fmMotor && d->isWindow();
        typed = fmMotor->inputEdit("i")->text();
        fmMotor->bbtnDemoClick();
        fmMotor->bbtnCalcClick();
    });
    w.bbtnMotor->click();
    EXPECT_TRUE(ownWindow);
    EXPECT_EQ(typed, "6");
    // The wizard stays on the task page; only the result of the calculation comes back.
    EXPECT_EQ(page(w), w.tsInput);
    EXPECT_FALSE(w.egen->text().isEmpty());
    EXPECT_EQ(w.egen->text(), fmMotor->findChild<QLabel*>("S_gen")->text().trimmed());
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();

    // An empty task edit stops it before the window opens.
    ownWindow = false;
    w.eicil->clear();
    w.bbtnMotor->click();
    // The handler is still installed and would set this again if the dialog opened.
    EXPECT_FALSE(ownWindow);
    EXPECT_EQ(messageTexts(), QStringList({"Не все данные введены!"}));
}

// A derived parameterized fixture needs its own instantiation; the one for the base doesn't cover
// it.
INSTANTIATE_TEST_SUITE_P(BothWizards, EnginePagesInDeveloperMode, ::testing::Values(Kind::Tractor, Kind::Automobile),
                         WizardKindName);

} // namespace
