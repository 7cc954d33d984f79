/*
 * Drives the main window through its check boxes, buttons and paint event and reads the result
 * from the widgets and the shared state. It also checks how developer switches are read from the
 * first argument and how painting turns them into graph flags. The last group moves the thermal
 * window between a tab page and a window of its own: SetActiveDetailForm embeds a dialog,
 * unSetActiveDetailForm takes it out, and the motor button must work from either place. Whatever
 * is embedded has to be taken out before the pages are deleted.
 */
#include "gui_fixture.h"
#include "shell/dev_modes.h"
#include "shell/main_window.h"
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

TEST(DevModes, FirstArgumentCharactersCaseSensitive)
{
    // The two switches are read by position: a small d as the first character turns on demo, as
    // the second the developer mode. Any other character only holds the place, so "xd" gives the
    // developer mode alone, and what follows the second character is ignored.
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
    EXPECT_EQ(fmMain->size(), QSize(410, 319));
    for (QCheckBox* box : {fmMain->cbCalcMotorTrac, fmMain->cbNoZ, fmMain->cbCalcMotorAuto, fmMain->cbAntiAliasing,
                           fmMain->cbColorLines, fmMain->cbSkinned})
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    EXPECT_TRUE(state().bAntiAliasing);
    EXPECT_TRUE(state().bColorLines);
    EXPECT_FALSE(state().bDemo);
    EXPECT_FALSE(state().bDevMode);
    EXPECT_EQ(state().DecSep, ".");
    EXPECT_EQ(fmMain->cbNoZ->toolTip(), "Не производить расчет нормальных сил\nи построение диаграммы нормальных сил Z");
    EXPECT_EQ(fmMain->cbAntiAliasing->toolTip(), "Включить сглаживание линий\nна графиках (AntiAliasing)");
    EXPECT_EQ(fmMain->bbtnMotor->toolTip(), "Тепловой расчет ДВС");
    EXPECT_EQ(fmMain->bbtnMotor->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(fmMain->bbtnMotor->icon().isNull());
    // The wizards are not there yet.
    EXPECT_FALSE(fmMain->bbtnTrac->isEnabled());
    EXPECT_FALSE(fmMain->bbtnAuto->isEnabled());
    EXPECT_TRUE(fmMain->lbSkinned->isHidden());
}

TEST_F(MainWindow, GraphSwitchesFollowTheirCheckBoxes)
{
    fmMain->cbAntiAliasing->click();
    fmMain->cbColorLines->click();
    EXPECT_FALSE(state().bAntiAliasing);
    EXPECT_FALSE(state().bColorLines);
    // A second click has to bring the flag back, which shows that it follows the box and is not
    // merely cleared.
    fmMain->cbAntiAliasing->click();
    EXPECT_TRUE(state().bAntiAliasing);
}

TEST_F(MainWindow, ThemeSwitchKeepsTheClientSize)
{
    fmMain->show();
    EXPECT_EQ(QApplication::style()->objectName(), "Light3D");
    fmMain->cbSkinned->click();
    QApplication::processEvents();
    // Put in lower case so that the spelling of the style's name does not matter.
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
    EXPECT_EQ(fmMain->size(), QSize(410, 319));
    fmMain->cbSkinned->click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::style()->objectName(), "Light3D");
    EXPECT_EQ(fmMain->size(), QSize(410, 319));
}

TEST_F(MainWindow, PaintSetsTheGraphFlagsToTheDeveloperMode)
{
    SharedState& st = state();
    st.bMotor = true;
    // Every flag starts as the opposite of what painting should leave, so the checks cannot pass
    // by default.
    st.bMotorPV = st.bMotorTZ = st.bMotorTsum = st.bSkor = st.bTag = st.bDin = st.bEcon = true;
    // grab() renders the widget into a picture and so runs its paint event without the window
    // being shown.
    fmMain->grab();
    EXPECT_FALSE(st.bMotorPV || st.bMotorTZ || st.bMotorTsum || st.bSkor || st.bTag || st.bDin || st.bEcon);
    EXPECT_TRUE(st.bMotor); // not a graph flag
}

class MainWindowDevMode : public WindowTest {
    // The program name comes first, as in argv; "xd" then turns on the developer mode without
    // demo.
    QStringList arguments() const override { return {"tracauto", "xd"}; }
};

TEST_F(MainWindowDevMode, PaintPresetsEveryGraphFlag)
{
    EXPECT_FALSE(state().bDemo);
    EXPECT_TRUE(state().bDevMode);
    fmMain->grab();
    const SharedState& st = state();
    EXPECT_TRUE(st.bMotorPV && st.bMotorTZ && st.bMotorTsum && st.bSkor && st.bTag && st.bDin && st.bEcon);
    // Stays at its initial value: painting sets the graph flags only.
    EXPECT_FALSE(st.bMotor);
}

TEST_F(MainWindow, MotorButtonOpensTheThermalWindowOnItsOwn)
{
    // Puts the window into the reverse of the state expected below, so that each check passes only
    // if the button has set it.
    fmMotor->bbtnMiniAT->hide();
    fmMotor->L_Nen->show();
    fmMotor->pInput->setEnabled(false);
    fmMotor->cbDemo->setEnabled(false);
    bool shown = false;
    // Set before the click, because the checks concern the window while it is open. If the
    // callback never runs, shown stays false and the test fails.
    onModal([&](QDialog* dialog) {
        shown = dialog == fmMotor && fmMotor->isWindow() && fmMotor->isVisible();
        EXPECT_FALSE(fmMotor->bbtnMiniAT->isHidden());
        EXPECT_TRUE(fmMotor->L_Nen->isHidden());
        EXPECT_TRUE(fmMotor->pInput->isEnabled());
        EXPECT_TRUE(fmMotor->cbDemo->isEnabled());
    });
    fmMain->bbtnMotor->click();
    EXPECT_TRUE(shown);
}

// A wizard page stand-in: a tab sheet of a page control.
class DetailForms : public WindowTest {
protected:
    // The base class goes first here and last in TearDown, so that fmMain and fmMotor exist for as
    // long as the pages do.
    void SetUp() override
    {
        WindowTest::SetUp();
        pages = new QTabWidget;
        pageA = new QWidget;
        pageB = new QWidget;
        pages->addTab(pageA, "A");
        pages->addTab(pageB, "B");
        pages->resize(800, 600);
        // A child is visible only if its parents are, so the tabs must be on screen before a
        // window is embedded.
        pages->show();
        other = new QDialog;
        other->resize(300, 200);
    }
    void TearDown() override
    {
        // An embedded window is a child of its page, and Qt deletes children with their parent.
        // Taking both windows out first keeps the deletion of pages from destroying fmMotor, and
        // other from being deleted twice.
        fmMain->unSetActiveDetailForm(fmMotor, nullptr);
        fmMain->unSetActiveDetailForm(other, nullptr);
        delete other;
        delete pages;
        WindowTest::TearDown();
    }
    QTabWidget* pages = nullptr;
    QWidget* pageA = nullptr;
    QWidget* pageB = nullptr;
    QDialog* other = nullptr;
};

TEST_F(DetailForms, EmbedsAWindowAsAWhitePageAtTheTop)
{
    fmMotor->inputEdit("Nen")->setText("77");
    fmMain->SetActiveDetailForm(fmMotor, pageA);
    EXPECT_EQ(fmMain->ActiveDetailForm, fmMotor);
    EXPECT_FALSE(fmMotor->isWindow());
    EXPECT_EQ(fmMotor->parentWidget(), pageA);
    EXPECT_TRUE(fmMotor->isVisible());
    EXPECT_EQ(fmMotor->pos(), QPoint(0, 0));
    EXPECT_EQ(fmMotor->width(), pageA->width());
    EXPECT_EQ(fmMotor->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(fmMotor->inputEdit("Nen")->text(), "77"); // keeps what was typed

    // The same window again changes nothing.
    fmMain->SetActiveDetailForm(fmMotor, pageB);
    // The call returns without moving the window, even though a different page was given.
    EXPECT_EQ(fmMotor->parentWidget(), pageA);
}

TEST_F(DetailForms, EmbeddingAnotherHidesTheFirst)
{
    fmMain->SetActiveDetailForm(fmMotor, pageA);
    fmMain->SetActiveDetailForm(other, pageB);
    EXPECT_EQ(fmMain->ActiveDetailForm, other);
    EXPECT_TRUE(fmMotor->isHidden());
    // Page B is not the tab in front, so its contents may not be on screen; isVisibleTo() asks
    // whether the window would show once its page does.
    EXPECT_TRUE(other->isVisible() || other->isVisibleTo(pageB));
}

TEST_F(DetailForms, TakenOutItIsACentredWindowWithItsNormalColours)
{
    // Read before embedding, which turns the background white.
    const QColor normal = fmMotor->palette().color(QPalette::Window);
    fmMain->SetActiveDetailForm(fmMotor, pageA);
    fmMain->unSetActiveDetailForm(fmMotor, pageA);
    EXPECT_EQ(fmMain->ActiveDetailForm, nullptr);
    EXPECT_TRUE(fmMotor->isWindow());
    EXPECT_TRUE(fmMotor->isHidden());
    EXPECT_EQ(fmMotor->palette().color(QPalette::Window), normal);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows two pixels in all for halves lost when the centre of an odd or even size is rounded.
    EXPECT_LE((fmMotor->frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST_F(DetailForms, MotorButtonTakesTheWindowOutOfItsPage)
{
    fmMain->SetActiveDetailForm(fmMotor, pageA);
    bool ownWindow = false;
    // The flag is taken while the dialog is open; the button must have detached the window by then
    // and shown the button that opens the small window again.
    onModal([&](QDialog*) { ownWindow = fmMotor->isWindow() && !fmMotor->bbtnMiniAT->isHidden(); });
    fmMain->bbtnMotor->click();
    EXPECT_TRUE(ownWindow);
    EXPECT_EQ(fmMain->ActiveDetailForm, nullptr);
}
