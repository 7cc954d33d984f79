/*
 * Checks the main window from its start: command line letters, captions and check boxes, the theme
 * switch, and what a repaint does to the graph flags. The rest follows the thermal window, which
 * opens from a button as a dialog of its own and can also sit inside a page of another window. The
 * tests act through clicks and grabs, then read the shared state or the widgets.
 */
#include "gui_fixture.h"
#include "app/dev_modes.h"
#include "app/main_window.h"
#include "shell/detail_forms.h"
#include "shell/variant_menu.h"
#include "thermal/motor_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

// The first character decides the demonstration and the second the developer mode, each by a small
// "d" alone. So "xd" gives only the developer mode, "dD" only the demonstration, and in "ddx" the
// third character changes nothing.
TEST(DevModes, FirstArgumentCharactersCaseSensitive)
{
    struct Case {
        const char* argument;
        bool demo, dev;
    } cases[] = {
        {"", false, false}, {"dd", true, true},  {"xd", false, true}, {"D", false, false},
        {"d", true, false}, {"dD", true, false}, {"Dd", false, true}, {"ddx", true, true},
    };
    for (const Case& c : cases) {
        const DevModes m = DevModesFromArgument(c.argument);
        EXPECT_EQ(m.bDemo, c.demo) << c.argument;
        EXPECT_EQ(m.bDevMode, c.dev) << c.argument;
    }
}

class MainWindow : public WindowTest {};

TEST_F(MainWindow, StartsWithEverythingChecked)
{
    EXPECT_EQ(fmMain->windowTitle(), "Курсовая работа по тракторам и автомобилям");
    EXPECT_EQ(fmMain->size(), QSize(410, 319 + MenuBarHeight(fmMain->MainMenu))); // the client area under the menu
    for (QCheckBox* box : {fmMain->cbCalcMotorTrac, fmMain->cbNoZ, fmMain->cbCalcMotorAuto, fmMain->cbAntiAliasing,
                           fmMain->cbColorLines, fmMain->cbSkinned})
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    EXPECT_TRUE(state().bAntiAliasing);
    EXPECT_TRUE(state().bColorLines);
    EXPECT_FALSE(state().bDemo);
    EXPECT_FALSE(state().bDevMode);
    // The separator of the user's locale: "," on a Russian desktop.
    EXPECT_EQ(state().DecSep, qEnvironmentVariable("LC_ALL").startsWith("ru") ? "," : ".");
    EXPECT_EQ(fmMain->cbNoZ->toolTip(), "Не производить расчет нормальных сил\nи построение диаграммы нормальных сил Z");
    EXPECT_EQ(fmMain->cbAntiAliasing->toolTip(), "Включить сглаживание линий\nна графиках (AntiAliasing)");
    EXPECT_EQ(fmMain->bbtnMotor->toolTip(), "Тепловой расчет ДВС");
    EXPECT_EQ(fmMain->bbtnMotor->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(fmMain->bbtnMotor->icon().isNull());
    // Both wizards are there.
    EXPECT_TRUE(fmMain->bbtnTrac->isEnabled());
    EXPECT_TRUE(fmMain->bbtnAuto->isEnabled());
    EXPECT_TRUE(fmMain->lbSkinned->isHidden());
}

TEST_F(MainWindow, GraphSwitchesFollowTheirCheckBoxes)
{
    fmMain->cbAntiAliasing->click();
    fmMain->cbColorLines->click();
    EXPECT_FALSE(state().bAntiAliasing);
    EXPECT_FALSE(state().bColorLines);
    fmMain->cbAntiAliasing->click();
    EXPECT_TRUE(state().bAntiAliasing);
}

TEST_F(MainWindow, ThemeSwitchKeepsTheClientSize)
{
    fmMain->show();
    EXPECT_EQ(QApplication::style()->objectName(), "Light3D");
    fmMain->cbSkinned->click();
    // Lets the events that the style change has queued run first, so that the size is measured
    // after any new layout.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
    EXPECT_EQ(fmMain->size(), QSize(410, 319 + MenuBarHeight(fmMain->MainMenu))); // the client area under the menu
    fmMain->cbSkinned->click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::style()->objectName(), "Light3D");
    EXPECT_EQ(fmMain->size(), QSize(410, 319 + MenuBarHeight(fmMain->MainMenu))); // the client area under the menu
}

TEST_F(MainWindow, PaintSetsTheGraphFlagsToTheDeveloperMode)
{
    SharedState& st = state();
    st.bMotor = true;
    st.bMotorPV = st.bMotorTZ = st.bMotorTsum = st.bSkor = st.bTag = st.bDin = st.bEcon = true;
    // grab() renders the widget at once, without showing it, and so runs the paint code under
    // test. Every graph flag was set beforehand, so finding them all cleared shows that the paint
    // did it.
    fmMain->grab();
    EXPECT_FALSE(st.bMotorPV || st.bMotorTZ || st.bMotorTsum || st.bSkor || st.bTag || st.bDin || st.bEcon);
    EXPECT_TRUE(st.bMotor); // not a graph flag
}

// Starts the program with "xd": developer mode without the demonstration, as the table of
// arguments above has it.
class MainWindowDevMode : public WindowTest {
    QStringList arguments() const override { return {"tracauto", "xd"}; }
};

TEST_F(MainWindowDevMode, PaintPresetsEveryGraphFlag)
{
    EXPECT_FALSE(state().bDemo);
    EXPECT_TRUE(state().bDevMode);
    fmMain->grab();
    const SharedState& st = state();
    EXPECT_TRUE(st.bMotorPV && st.bMotorTZ && st.bMotorTsum && st.bSkor && st.bTag && st.bDin && st.bEcon);
    EXPECT_FALSE(st.bMotor);
}

TEST_F(MainWindow, MotorButtonOpensTheThermalWindowOnItsOwn)
{
    // Puts the window into the opposite of what the button must bring about, so the checks below
    // cannot pass on a state that was there already.
    fmMotor->bbtnMiniAT->hide();
    fmMotor->L_Nen->show();
    fmMotor->pInput->setEnabled(false);
    fmMotor->cbDemo->setEnabled(false);
    bool shown = false;
    // Registered before the click, since the click does not return until the modal window closes;
    // the checks run while it is open.
    onModal([&](QDialog* dialog) {
        shown = dialog == fmMotor && fmMotor->isWindow() && fmMotor->isVisible();
        EXPECT_FALSE(fmMotor->bbtnMiniAT->isHidden());
        EXPECT_TRUE(fmMotor->L_Nen->isHidden());
        EXPECT_TRUE(fmMotor->pInput->isEnabled());
        EXPECT_TRUE(fmMotor->cbDemo->isEnabled());
    });
    fmMain->bbtnMotor->click();
    // If no dialog opened, the checks inside the handler would never run; this flag makes that a
    // failure.
    EXPECT_TRUE(shown);
}

// A wizard page stand-in: a tab sheet of a page control.
class DetailForms : public WindowTest {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, because the program's windows are used
        // in between.
        WindowTest::SetUp();
        pages = new QTabWidget;
        pageA = new QWidget;
        pages->addTab(pageA, "A");
        pages->resize(800, 600);
        pages->show();
    }
    void TearDown() override
    {
        // Takes the thermal window off the page before the pages go: a Qt parent deletes its
        // children, and fmMotor would be destroyed with the tab control.
        unSetActiveDetailForm(fmMotor, nullptr);
        delete pages;
        WindowTest::TearDown();
    }
    QTabWidget* pages = nullptr;
    QWidget* pageA = nullptr;
};

TEST_F(DetailForms, MotorButtonTakesTheWindowOutOfItsPage)
{
    // Places the window inside the page first, so the click has to bring it out again and clear
    // ActiveDetailForm.
    SetActiveDetailForm(fmMotor, pageA);
    bool ownWindow = false;
    onModal([&](QDialog*) { ownWindow = fmMotor->isWindow() && !fmMotor->bbtnMiniAT->isHidden(); });
    fmMain->bbtnMotor->click();
    EXPECT_TRUE(ownWindow);
    EXPECT_EQ(ActiveDetailForm, nullptr);
}
