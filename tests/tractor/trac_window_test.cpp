/*
 * Steps the wizard of the tractor calculation through its pages by its buttons and checks the page
 * reached, the messages, the captions and the numbers typed or shown. The speed, thermal and
 * traction pages have windows of their own, which share one state with the wizard; on several
 * pages the forward button stays disabled until the page's graph has been opened. Each test calls
 * open, which collects messages in a list and lets graph dialogs close at once, so a test can go
 * on without a user. Later tests also cover focus, selection, units and the decimal separator.
 */
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "gallery.h"
#include "gui_fixture.h"
#include "shell/detail_forms.h"
#include "shell/radio_group.h"
#include "shell/shown_check.h"
#include "shell/string_grid.h"
#include "shell/variant_menu.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The wizard opened with the demonstration data ("tracauto d").
class TracWizard : public WindowTest {
protected:
    QStringList arguments() const override { return {"tracauto", "d"}; }

    // bCalcMotor is set before show because the pages and panels offered depend on it. Recording
    // starts first, so messages raised while the wizard opens are collected too.
    void open(bool thermal)
    {
        Seam::setRecording(true);
        onModal([](QDialog*) {}); // graphs open and close at once
        state().bCalcMotor = thermal;
        fmTrac->show();
    }

    // Runs after a failed ASSERT as well, so a test that stopped halfway does not leave recording
    // on. The base class comes last, after the pointer to the embedded window has been dropped.
    void TearDown() override
    {
        Seam::setRecording(false);
        // The embedded window goes with the others; the next test starts with none.
        ActiveDetailForm = nullptr;
        WindowTest::TearDown();
    }

    QString page() const { return fmTrac->pcAT->tabText(fmTrac->pcAT->currentIndex()); }

    // count includes hidden tabs, so an index in pcAT is not a position among the pages the user
    // sees. Without the thermal calculation five captions remain, with it nine.
    QStringList visiblePages() const
    {
        QStringList pages;
        for (int i = 0; i < fmTrac->pcAT->count(); ++i)
            if (fmTrac->pcAT->isTabVisible(i))
                pages << fmTrac->pcAT->tabText(i);
        return pages;
    }

    void save(const QString& name)
    {
        // Pending layout and painting are carried out first, so that the picture shows the page
        // just entered.
        QApplication::processEvents();
        SaveToGallery(name, fmTrac);
    }

    // From "Данные" to the end, opening every graph.
    void fromDataToTheEnd(const QString& prefix)
    {
        // An ASSERT here ends only this helper. It expects the task to be accepted already and the
        // wizard to stand on the data page.
        ASSERT_EQ(page(), "Данные");
        save(prefix + "_data");
        fmTrac->bbtnDataForwardClick();
        ASSERT_EQ(page(), "Скоростная характеристика") << messageTexts().join("|").toStdString();
        // The page is entered with its forward button locked; opening the graph in the embedded
        // window unlocks it. The traction page below works the same way.
        EXPECT_FALSE(fmTrac->bbtnSkorForward->isEnabled());
        save(prefix + "_skor");
        fmSkor->bbtnGrSkorClick();
        EXPECT_TRUE(fmTrac->bbtnSkorForward->isEnabled());
        fmTrac->bbtnSkorForwardClick();
        ASSERT_EQ(page(), "Расчет");
        save(prefix + "_calc");
        fmTrac->bbtnCalcForwardClick();
        ASSERT_EQ(page(), "Тяговая характеристика");
        EXPECT_FALSE(fmTrac->bbtnTagForward->isEnabled());
        save(prefix + "_tag");
        fmTag->bbtnGrTagClick();
        EXPECT_TRUE(fmTrac->bbtnTagForward->isEnabled());
        fmTrac->bbtnTagForwardClick();
        EXPECT_FALSE(fmTrac->isVisible());
        // The last forward step closes the wizard as accepted and clears the flags of the graphs
        // seen.
        EXPECT_EQ(fmTrac->result(), QDialog::Accepted);
        EXPECT_FALSE(state().bSkor);
        EXPECT_FALSE(state().bTag);
    }
};

TEST_F(TracWizard, WholeRunWithoutThermalCalculation)
{
    open(false);
    EXPECT_EQ(fmTrac->windowTitle(), "Тяговый расчет трактора");
    EXPECT_EQ(fmTrac->pcAT->size(), QSize(858, 616)); // the client area under the menu
    EXPECT_EQ(fmTrac->size(), QSize(858, 616 + MenuBarHeight(fmTrac->MainMenu)));
    EXPECT_EQ(visiblePages(), QStringList({"Задание", "Данные", "Скоростная характеристика", "Расчет",
                                           "Тяговая характеристика"}));
    EXPECT_TRUE(fmTrac->pMotor->isHidden());
    // Without the thermal calculation gен is typed by the user, so its panel is shown and the
    // engine panel is not.
    EXPECT_FALSE(fmTrac->pgen->isHidden());
    EXPECT_EQ(fmTrac->egen->text(), "245");
    EXPECT_EQ(fmTrac->ez->text(), "8");
    save("trac_input");
    fmTrac->bbtnInputForwardClick();
    ASSERT_EQ(page(), "Данные") << messageTexts().join("|").toStdString();
    EXPECT_EQ(fmTrac->txtNen->text(), " 63" + QString::fromStdString(state().DecSep.empty() ? "." : state().DecSep) + "4");
    // Going back and forward again must not disturb the run that follows.
    fmTrac->bbtnDataBackClick();
    EXPECT_EQ(page(), "Задание");
    fmTrac->bbtnInputForwardClick();
    fromDataToTheEnd("trac");
    // The header, 8 main and 2 transport gears make 11 rows; the transport gears therefore begin
    // at row 1 + 8 = 9, where their caption stands.
    EXPECT_EQ(fmTrac->sgTrans->rowCount(), 11);
    EXPECT_EQ(fmTrac->sgTrans->cell(0, 9), "Транспортные");
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(TracWizard, WholeRunWithThermalCalculation)
{
    open(true);
    EXPECT_EQ(visiblePages().size(), 9);
    EXPECT_FALSE(fmTrac->pMotor->isHidden());
    EXPECT_TRUE(fmTrac->pgen->isHidden());
    // gен comes from the thermal calculation here: the edit is locked now and has to be filled
    // once the engine page is left.
    EXPECT_FALSE(fmTrac->egen->isEnabled());
    save("trac_thermal_input");
    fmTrac->bbtnInputForwardClick();
    ASSERT_EQ(page(), "Тепловой расчет") << messageTexts().join("|").toStdString();
    // Inside the wizard the engine's input panel is locked, since the power and the number of
    // cylinders come from the task.
    EXPECT_FALSE(fmMotor->pInput->isEnabled());
    EXPECT_EQ(fmMotor->inputEdit("Nen")->text(), "63" + QString::fromStdString(state().DecSep.empty() ? "." : state().DecSep) + "4");
    EXPECT_EQ(fmMotor->inputEdit("i")->text(), "4");
    // Without a calculation the page holds.
    fmTrac->bbtnMotorForwardClick();
    EXPECT_EQ(page(), "Тепловой расчет");
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts()[0], "Не выполнен тепловой расчет двигателя!");
    // The expected refusal is removed, so that messages printed by later failures belong to later
    // steps.
    Seam::clearMessages();
    // The demonstration fills the remaining engine data; the calculation then sets bMotor, without
    // which the page would hold again.
    fmMotor->bbtnDemoClick();
    fmMotor->bbtnCalcClick();
    ASSERT_TRUE(state().bMotor) << messageTexts().join("|").toStdString();
    save("trac_thermal_motor");
    fmTrac->bbtnMotorForwardClick();
    ASSERT_EQ(page(), "p-V, p-φ") << messageTexts().join("|").toStdString();
    EXPECT_FALSE(fmTrac->egen->text().isEmpty());
    EXPECT_FALSE(fmTrac->bbtnMotorPVForward->isEnabled());
    save("trac_thermal_pv");
    fmMotorPV->bbtnGrMotorPVClick();
    EXPECT_TRUE(fmTrac->bbtnMotorPVForward->isEnabled());
    fmTrac->bbtnMotorPVForwardClick();
    ASSERT_EQ(page(), "T, Z");
    save("trac_thermal_tz");
    fmMotorTZ->bbtnGrMotorTZClick();
    fmTrac->bbtnMotorTZForwardClick();
    ASSERT_EQ(page(), "ΣT") << messageTexts().join("|").toStdString();
    // The irregularity δн typed on the T, Z page has reached the state by the time ΣT opens.
    EXPECT_EQ(state().mDeln, 0.007);
    save("trac_thermal_tsum");
    fmMotorTsum->bbtnGrMotorTSumClick();
    fmTrac->bbtnMotorTsumForwardClick();
    fromDataToTheEnd("trac_thermal");
    EXPECT_FALSE(state().bMotor);
}

TEST_F(TracWizard, GearCountsAndCylindersAreChecked)
{
    // The smallest counts accepted are 2 main gears and 1 transport gear. An odd number of
    // cylinders is refused only with vobr = 1: 5 fails there and passes with vobr = 0.
    struct Case {
        bool thermal;
        const char* z;
        const char* zt;
        int vobr;
        const char* cylinders;
        const char* message; // "" when the page is left
    } cases[] = {
        {false, "1", "2", 0, "4", "Неверно введено число основных передач!"},
        {false, "8", "0", 0, "4", "Неверно введено число транспортных передач!"},
        {false, "2", "1", 0, "4", ""},
        {true, "8", "2", 1, "5", "Для  V-образного двигателя\nчисло цилиндров должно быть чётным!"},
        {true, "8", "2", 1, "6", ""},
        {true, "8", "2", 0, "5", ""},
    };
    for (const Case& c : cases) {
        open(c.thermal);
        fmTrac->ez->setText(c.z);
        fmTrac->ezt->setText(c.zt);
        fmTrac->rgmVobr->setItemIndex(c.vobr);
        fmTrac->eicil->setText(c.cylinders);
        // Cleared after the edits are filled, so that the comparison below sees the messages of
        // this step alone.
        Seam::clearMessages();
        fmTrac->bbtnInputForwardClick();
        if (*c.message) {
            EXPECT_EQ(page(), "Задание") << c.z << c.zt << c.cylinders;
            EXPECT_EQ(messageTexts(), QStringList({c.message}));
        } else {
            EXPECT_NE(page(), "Задание") << c.z << c.zt << c.cylinders << messageTexts().join("|").toStdString();
        }
        // An accepted thermal case stands on the engine page and goes back by that page's own
        // button before the wizard is hidden.
        if (fmTrac->pcAT->currentWidget() == fmTrac->tsMotor)
            fmTrac->bbtnMotorBackClick();
        // Hidden so that open in the next round really shows the wizard again with its own choice
        // of bCalcMotor.
        fmTrac->hide();
    }
}

TEST_F(TracWizard, MeaninglessTaskAndDataAreRefusedOnTheirPage)
{
    open(false);
    fmTrac->efi->setText("0.05");
    fmTrac->bbtnInputForwardClick();
    EXPECT_EQ(page(), "Задание");
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("φ·λк"));
    // A sound φ is put back, otherwise the task page would refuse again and the data page could
    // not be reached.
    fmTrac->efi->setText("0.6");
    fmTrac->bbtnInputForwardClick();
    ASSERT_EQ(page(), "Данные");
    Seam::clearMessages();
    // Both sizes are wrong, yet one message comes, about b: the checks stop at the first fault.
    fmTrac->ebkol->setText("0");
    fmTrac->edkol->setText("0");
    fmTrac->bbtnDataForwardClick();
    EXPECT_EQ(page(), "Данные");
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("шины b"));
    Seam::clearMessages();
    // b is still 0 here, but the message is about missing data: empty edits are looked for before
    // ranges are checked.
    fmTrac->edkol->setText("");
    fmTrac->bbtnDataForwardClick();
    EXPECT_EQ(messageTexts(), QStringList({"Не все данные введены!"}));
}

TEST_F(TracWizard, SlipEfficiencyCheckedOnLeavingItsEdit)
{
    open(false);
    // The accepted range is 0.5 ≤ ηб < 1. As ηб = 1 - δдоп, 0.5 stands for a permitted slip of one
    // half, and 1 would leave no slip at all.
    const std::pair<const char*, bool> cases[] = {
        {"0.5", true}, {"0.999", true}, {"0.49", false}, {"1", false}, {"", false},
    };
    for (const auto& [text, accepted] : cases) {
        Seam::clearMessages();
        fmTrac->eKPDb->setText(text);
        fmTrac->eKPDbExit();
        if (accepted)
            EXPECT_TRUE(messageTexts().isEmpty()) << text;
        else
            EXPECT_EQ(messageTexts(), QStringList({"Неверно введен КПД буксования ηб!\nηб = 1 - δдоп"})) << text;
    }
    // A value that passes goes into the state on leaving the edit, without a step forward.
    fmTrac->eKPDb->setText("0.9");
    fmTrac->eKPDbExit();
    EXPECT_EQ(state().KPDb, 0.9);
}

TEST_F(TracWizard, SpeedGraphKeepsForwardEnabledUntilDone)
{
    open(false);
    fmTrac->bbtnInputForwardClick();
    fmTrac->bbtnDataForwardClick();
    fmSkor->bbtnGrSkorClick();
    EXPECT_TRUE(fmTrac->bbtnSkorForward->isEnabled());
    // The graph has been seen and no data is changed, so coming back to the page does not lock its
    // forward button again.
    fmTrac->bbtnSkorBackClick();
    fmTrac->bbtnDataForwardClick();
    EXPECT_TRUE(fmTrac->bbtnSkorForward->isEnabled());
}

TEST_F(TracWizard, UnitsSwitchCaptionsAtOnce)
{
    open(false);
    // Only the choice is changed and no step is taken: the captions have to follow the radio group
    // by themselves.
    fmTrac->rgMeasure->setItemIndex(1);
    EXPECT_EQ(fmTrac->lvn1Meas->text(), "м/с");
    EXPECT_EQ(fmTrac->lvtrvMeas->text(), "м/с");
    EXPECT_EQ(fmTrac->lv1Meas->text(), "м/с");
    EXPECT_EQ(fmTrac->lnnMeas->text(), "рад/с");
    EXPECT_EQ(fmTrac->lnn->text(), "Номинальная угловая скорость коленчатого вала ωн");
    EXPECT_EQ(fmTrac->sgTrans->cell(3, 0), "v, м/с");
    // Switching the unit after opening changes captions, not typed numbers: 2200 stays as it is.
    // DemonstrationInMetresPerSecondIsTheSameTractor chooses the unit before opening and gets
    // converted numbers.
    EXPECT_EQ(fmTrac->enn->text(), "2200");
    fmTrac->rgTrac->setItemIndex(1);
    EXPECT_TRUE(fmTrac->gbTyre->isHidden());
    EXPECT_FALSE(fmTrac->gbTrack->isHidden());
    fmTrac->rgMotor->setItemIndex(0);
    EXPECT_TRUE(fmTrac->rgKamera->isHidden());
    EXPECT_FALSE(fmTrac->gbKarb->isHidden());
    fmTrac->rgDelTag->setItemIndex(1);
    EXPECT_TRUE(fmTrac->pTagDiap->isHidden());
    fmTrac->rgTyrB->setItemIndex(1);
    EXPECT_EQ(fmTrac->lTyrBMeas->text(), "мм");
}

} // namespace

#include <QTabBar>
#include <QTest>

namespace {

TEST_F(TracWizard, TabsAreNotClickedOutsideDeveloperMode)
{
    open(false);
    EXPECT_TRUE(fmTrac->bbtnSkor->isHidden());
    EXPECT_TRUE(fmTrac->bbtnTag->isHidden());
    QTabBar* tabs = fmTrac->pcAT->tabBar();
    // The tab is found through its page widget, since hidden thermal pages also take up indexes. A
    // real mouse click on it must leave the wizard on the first page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(fmTrac->pcAT->indexOf(fmTrac->tsCalc)).center());
    EXPECT_EQ(page(), "Задание");
}

// Differs from its base only in the start argument: "dd" turns on developer mode, "d" only loads
// the demonstration.
class DevTracWizard : public TracWizard {
protected:
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

TEST_F(DevTracWizard, ShortcutsAndTabsWork)
{
    open(false);
    EXPECT_FALSE(fmTrac->bbtnSkor->isHidden());
    EXPECT_FALSE(fmTrac->bbtnTag->isHidden());
    EXPECT_TRUE(fmTrac->bbtnMotor->isHidden()); // only with the thermal calculation
    QTabBar* tabs = fmTrac->pcAT->tabBar();
    // The same click as in TabsAreNotClickedOutsideDeveloperMode, but here it changes the page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(fmTrac->pcAT->indexOf(fmTrac->tsCalc)).center());
    EXPECT_EQ(page(), "Расчет");

    // A petrol traction characteristic needs a speed table of this engine.
    fmTrac->rgMotor->setItemIndex(0);
    fmTrac->bbtnInputForwardClick();
    fmTrac->bbtnTagClick();
    EXPECT_EQ(messageTexts(), QStringList({"Не выполнен расчет скоростной характеристики двигателя!"}));
    // Counted from 0 among the visible pages, 3 is "Расчет": the refused shortcut does not reach
    // the traction page at 4.
    EXPECT_EQ(fmTrac->visibleIndex(), 3);
    Seam::clearMessages();
    fmTrac->selectVisiblePage(1);
    fmTrac->bbtnDataForwardClick(); // the speed characteristic page builds the petrol table
    fmTrac->bbtnTagClick(); // the table is the petrol one now: the window opens
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    EXPECT_FALSE(fmTag->sgTag->cell(2, 1).isEmpty());
}

} // namespace

#include "thermal/mini_at_window.h"

namespace {

// The task's checks stop "Далее" with the wizard's message and put the
// focus on the edit at fault; ηб is checked again here, not only on leaving.
TEST_F(TracWizard, TaskChecksStopTheStepAtTheirEdit)
{
    open(false);
    // The edit is held as a pointer to member, so the table names a field of TfmTrac and the
    // widget is looked up through fmTrac in the loop.
    struct Case {
        QLineEdit* TfmTrac::*edit;
        const char* text;
        const char* message;
    } cases[] = {
        {&TfmTrac::eKPDb, "0.49", "Неверно введен КПД буксования ηб!\nηб = 1 - δдоп"},
        {&TfmTrac::eKPDb, "1", "Неверно введен КПД буксования ηб!\nηб = 1 - δдоп"},
        {&TfmTrac::enn, "0",
         "Номинальная частота вращения коленчатого вала nн должна быть больше нуля и не больше 30000 мин-¹!"},
        {&TfmTrac::evtrv, "0",
         "Скорость движения на высшей транспортной передаче Vтрв должна быть больше нуля и не больше 100 км/ч!"},
        {&TfmTrac::ez, "1", "Неверно введено число основных передач!"},
        {&TfmTrac::ezt, "0", "Неверно введено число транспортных передач!"},
    };
    for (const Case& c : cases) {
        QLineEdit* edit = fmTrac->*c.edit;
        // The accepted text is kept and put back after each case, so every round has exactly one
        // fault and its message cannot come from an earlier one.
        const QString kept = edit->text();
        edit->setText(c.text);
        Seam::clearMessages();
        fmTrac->bbtnInputForwardClick();
        EXPECT_EQ(page(), "Задание") << c.text;
        EXPECT_EQ(messageTexts(), QStringList({c.message}));
        EXPECT_EQ(fmTrac->focusWidget(), edit) << c.message;
        edit->setText(kept);
    }
    Seam::clearMessages();
    // With all texts restored the step succeeds, which shows that the refusals came from the typed
    // values alone.
    fmTrac->bbtnInputForwardClick();
    EXPECT_EQ(page(), "Данные") << messageTexts().join("|").toStdString();
}

// With m/s and rad/s chosen the demonstration types its speeds converted:
// the same tractor, the same nominal power; the power estimate keeps km/h.
TEST_F(TracWizard, DemonstrationInMetresPerSecondIsTheSameTractor)
{
    // Chosen before open, because the demonstration types its numbers while the wizard opens.
    fmTrac->rgMeasure->setItemIndex(1);
    open(false);
    // 2200 min⁻¹ × π / 30 = 230.38 rad/s, and 7.9 km/h / 3.6 = 2.1944 m/s. The force Pн1 has no
    // speed in it and stays 14.5.
    EXPECT_EQ(fmTrac->enn->text(), local("230.38"));
    EXPECT_EQ(fmTrac->evn1->text(), local("2.1944"));
    EXPECT_EQ(fmTrac->evtrv->text(), local("9.1667"));
    EXPECT_EQ(fmTrac->ePn1->text(), local("14.5"));
    EXPECT_EQ(fmMiniAT->eVn1->text(), local("7.9"));
    fmTrac->bbtnInputForwardClick();
    ASSERT_EQ(page(), "Данные") << messageTexts().join("|").toStdString();
    EXPECT_EQ(fmTrac->txtNen->text(), local(" 63.4"));
    EXPECT_EQ(fmTrac->txtmt->text(), local(" 4615"));
}

} // namespace

namespace {

// Every refusal of the task and data pages puts the focus on the edit at
// fault with its whole text selected, so that typing replaces it.
TEST_F(TracWizard, EveryRefusalSelectsTheWholeTextOfItsEdit)
{
    struct Case {
        bool dataPage;
        QLineEdit* TfmTrac::*edit;
        const char* text;
        const char* words; // in the message
    };
    // The task page's cases come first: the loop moves to the data page at the first case marked
    // true and does not return.
    const Case cases[] = {
        {false, &TfmTrac::ez, "31", "основных передач"},    {false, &TfmTrac::ezt, "0", "транспортных"},
        {false, &TfmTrac::enn, "40000", "nн"},              {false, &TfmTrac::egen, "0", "gен"},
        {false, &TfmTrac::ePn1, "0", "Pн1"},                {false, &TfmTrac::evn1, "0", "Vн1"},
        {false, &TfmTrac::evtrv, "101", "Vтрв"},            {false, &TfmTrac::ef, "-0.1", "сопротивления качению"},
        {false, &TfmTrac::efi, "0.05", "φ·λк"},             {false, &TfmTrac::elamk, "2.5", "λк"},
        {false, &TfmTrac::eKPDtr, "0", "ηтр"},              {false, &TfmTrac::eXe, "0", "χэ"},
        {false, &TfmTrac::eKPDb, "0.3", "ηб"},              {false, &TfmTrac::ePn1, "1000", "Nен"},
        {true, &TfmTrac::eDelnoDiz, "1", "nmin"},          {true, &TfmTrac::eDeltareg, "0", "δр"},
        {true, &TfmTrac::eDelGtx, "2", "Gтх"},             {true, &TfmTrac::ePnp, "0", "P'крн"},
        {true, &TfmTrac::eEpsTag, "11", "εр"},             {true, &TfmTrac::elamkol, "0", "λд"},
        {true, &TfmTrac::edelkol, "3", "δв"},              {true, &TfmTrac::ebkol, "-1", "шины b"},
        {true, &TfmTrac::edkol, "-1", "обода"},
    };
    open(false);
    // Power grows with Pн1 · Vн1: 100 km/h with 14.5 kN gives about 802 kW, within the limit of
    // 10000, so the other cases still meet their own fault; 1000 kN gives about 55343 kW.
    fmTrac->evn1->setText("100"); // with Pн1 = 1000 the power is out of range
    for (const Case& c : cases) {
        QLineEdit* edit = fmTrac->*c.edit;
        SCOPED_TRACE(edit->objectName().toStdString() + "=" + c.text);
        if (c.dataPage && page() != "Данные") {
            // The usual speed is restored before the task is submitted, since the data page is
            // reached only with an acceptable task.
            fmTrac->evn1->setText("7.9");
            fmTrac->bbtnInputForwardClick();
            ASSERT_EQ(page(), "Данные") << messageTexts().join("|").toStdString();
        }
        const QString kept = edit->text();
        edit->setText(c.text);
        // ePn1 stands in the table twice, so its text tells the cases apart. The zero case runs at
        // 7.9 and puts 100 back afterwards, which the later case of 1000 needs.
        if (edit == fmTrac->ePn1 && QString(c.text) == "0")
            fmTrac->evn1->setText("7.9");
        Seam::clearMessages();
        (c.dataPage ? fmTrac->bbtnDataForward : fmTrac->bbtnInputForward)->click();
        EXPECT_EQ(page(), c.dataPage ? "Данные" : "Задание");
        ASSERT_EQ(messageTexts().size(), 1);
        EXPECT_TRUE(messageTexts()[0].contains(c.words)) << messageTexts()[0].toStdString();
        EXPECT_EQ(fmTrac->focusWidget(), edit);
        // Comparing the selection with the edit's whole text also holds where the wizard has
        // rewritten the text.
        EXPECT_EQ(edit->selectedText(), edit->text());
        edit->setText(kept);
        if (edit == fmTrac->ePn1 && QString(c.text) == "0")
            fmTrac->evn1->setText("100");
    }
}

// Leaving an edit with a bad text: the message, then the focus back with
// the offending character selected (a range error: the whole text); the
// edit's own leaving does not drop that selection again.
TEST_F(TracWizard, RefusedEditKeepsTheFocusWithItsFaultSelected)
{
    open(false);
    struct Case {
        QLineEdit* TfmTrac::*edit;
        const char* text;
        const char* selected;
    } cases[] = {{&TfmTrac::ePn1, "1a4", "a"}, {&TfmTrac::eKPDb, "0.49", "0.49"}};
    for (const Case& c : cases) {
        QLineEdit* edit = fmTrac->*c.edit;
        edit->setFocus();
        edit->setText(c.text);
        Seam::clearMessages();
        // The event is delivered straight to the edit, and sendEvent returns only after it has
        // been handled, so message, focus and selection can be checked at once.
        QFocusEvent tabbedAway(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &tabbedAway);
        EXPECT_EQ(messageTexts().size(), 1) << c.text;
        EXPECT_EQ(fmTrac->focusWidget(), edit) << c.text;
        // In "1a4" the letter is the fault; "0.49" reads as a number but lies below 0.5, so all of
        // it is selected.
        EXPECT_EQ(edit->selectedText(), local(c.selected));
        // 0.82 is acceptable in both edits, so moving the focus in the next round raises no
        // message of its own.
        edit->setText("0.82");
    }
}

} // namespace

namespace {

// The widest number a result may show (the shown-value check refuses any
// wider) fits every result field of the wizard and the traction window.
TEST_F(TracWizard, WidestShownNumberFitsEveryResultField)
{
    open(false);
    // Exactly kFieldChars characters, separator included: a limit of 8, for instance, would give
    // 888888.8.
    const QString widest = local(QString(kFieldChars - 2, '8') + ".8");
    int fields = 0;
    for (QWidget* window : std::initializer_list<QWidget*>{fmTrac.get(), fmTag.get(), fmSkor.get()}) {
        for (QLabel* field : window->findChildren<QLabel*>()) {
            // Result fields are known by the prefix "txt" of their object names; a field named
            // otherwise is not measured.
            if (!field->objectName().startsWith("txt"))
                continue;
            ++fields;
            // contentsRect leaves out the frame and margins, so this is the room the text really
            // has.
            EXPECT_LE(field->fontMetrics().horizontalAdvance(widest), field->contentsRect().width())
                << field->objectName().toStdString();
        }
    }
    // Guards against a search that finds nothing, in which case the loop would pass without
    // measuring a single field.
    EXPECT_GT(fields, 20);
}

} // namespace

namespace {

// Every number the wizard types into an edit, its own defaults and the
// demonstration alike, is written with the user's decimal separator.
TEST_F(TracWizard, TypedNumbersUseTheDecimalSeparator)
{
    open(false);
    const std::pair<QLineEdit* TfmTrac::*, const char*> typed[] = {
        {&TfmTrac::eDelnoDiz, "0.4"}, {&TfmTrac::eDeltareg, "0.075"}, {&TfmTrac::eDelGtx, "0.25"},
        {&TfmTrac::eDelnoKarb, "0.2"}, {&TfmTrac::eDelnx, "1.2"},     {&TfmTrac::ef, "0.08"},
        {&TfmTrac::eKPDb, "0.82"},     {&TfmTrac::ebkol, "15.5"},     {&TfmTrac::eEpsTag, "1.3"},
    };
    for (const auto& [edit, text] : typed)
        EXPECT_EQ((fmTrac->*edit)->text(), local(text));
    // These two edits belong to other windows, filled as well although the thermal calculation is
    // off.
    EXPECT_EQ(fmMotorTZ->emDeln->text(), local("0.007"));
    EXPECT_EQ(fmMiniAT->ef->text(), local("0.08"));
}

} // namespace
