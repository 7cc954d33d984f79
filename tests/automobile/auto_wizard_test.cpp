// The automobile wizard driven as a user would: the demonstration data page
// by page, the gates of the characteristic pages, the switches and every
// refusal.
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "automobile/econ_window.h"
#include "gallery.h"
#include "gui_fixture.h"
#include "shell/note_window.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/string_grid.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

// Drives the automobile wizard through its real buttons, edits and switches, and checks the
// current page, the shown texts, the messages and the shared state. The helpers carry a test to
// the page it is about: Open shows the window, ToCalc and ToCalc2 walk forward to the calculation,
// and Refused clicks a forward button that must not move. Pages with a chart keep their forward
// button disabled until the chart has been drawn, so the order of clicks is part of what is
// tested. Derived fixtures change the program arguments or switch on the thermal calculation
// before the window opens.
class AutoWizard : public WindowTest {
protected:
    QStringList arguments() const override { return {"tracauto", "d"}; }

    // Processing events lets the window finish showing, so that visibility and positions can be
    // read. Anything meant to act on opening has to be set before this call.
    void Open()
    {
        fmAuto->show();
        QApplication::processEvents();
    }
    QWidget* Page() const { return fmAuto->pcAT->currentWidget(); }
    void Save(const QString& name) { SaveToGallery("TfmAuto_" + name, fmAuto); }

    // "Задание" → "Данные" → speed characteristic → "Расчет".
    void ToCalc()
    {
        fmAuto->bbtnInputForward->click();
        // A failed ASSERT leaves only this helper, not the calling test. The messages collected so
        // far are printed to explain why the wizard stayed.
        ASSERT_EQ(Page(), fmAuto->tsData) << messageTexts().join("|").toStdString();
        ToCalc2();
    }
    // "Данные" → speed characteristic → "Расчет".
    void ToCalc2()
    {
        // The caller must already be on the data page with valid values; ToCalc and the tests that
        // go back and forth share this part.
        ASSERT_EQ(Page(), fmAuto->tsData);
        fmAuto->bbtnDataForward->click();
        ASSERT_EQ(Page(), fmAuto->tsSkor) << messageTexts().join("|").toStdString();
        // The chart button opens a modal dialog, which would hold the click until closed, so the
        // handler has to be in place beforehand. The chart itself is not examined here.
        onModal([](QDialog*) {});
        fmSkor->bbtnGrSkor->click();
        // The button is enabled by the drawing above. Without that step this click would do
        // nothing.
        fmAuto->bbtnSkorForward->click();
        ASSERT_EQ(Page(), fmAuto->tsCalc);
    }
    // The message of a refused forward step on the page, which stays.
    QString Refused(QPushButton* forward)
    {
        // Earlier messages are dropped, so the returned text belongs to this click alone.
        Seam::clearMessages();
        QWidget* before = Page();
        forward->click();
        // EXPECT is needed here, because the fatal ASSERT forms cannot be used in a function that
        // returns a value.
        EXPECT_EQ(Page(), before);
        // Joining with a bar makes a second, unexpected message visible: a comparison with the
        // exact text then fails.
        return messageTexts().join("|");
    }
};

TEST_F(AutoWizard, WholeRunWithoutThermalCalculation)
{
    Open();
    EXPECT_EQ(fmAuto->windowTitle(), "Тяговый расчет автомобиля");
    // Without the thermal calculation the engine page is hidden and gen is typed by hand, so its
    // panel is shown.
    EXPECT_FALSE(fmAuto->pcAT->isTabVisible(fmAuto->pcAT->indexOf(fmAuto->tsMotor)));
    EXPECT_TRUE(fmAuto->pgen->isVisible());
    EXPECT_EQ(fmAuto->pAT->y(), 120);
    EXPECT_EQ(fmAuto->egen->text(), "326");
    Save("1_input");
    fmAuto->bbtnInputForward->click();
    ASSERT_EQ(Page(), fmAuto->tsData);
    Save("2_data");
    fmAuto->bbtnDataForward->click();
    ASSERT_EQ(Page(), fmAuto->tsSkor);
    // Arriving on the page is not enough; drawing the chart opens the way forward.
    EXPECT_FALSE(fmAuto->bbtnSkorForward->isEnabled());
    Save("3_speed");
    onModal([](QDialog*) {});
    fmSkor->bbtnGrSkor->click();
    EXPECT_TRUE(fmAuto->bbtnSkorForward->isEnabled());
    fmAuto->bbtnSkorForward->click();
    ASSERT_EQ(Page(), fmAuto->tsCalc);
    EXPECT_EQ(fmAuto->txtGg->text(), " 41202");
    EXPECT_EQ(fmAuto->txtNen->text(), " 66" + QString::fromStdString(DecSepOrDot()) + "1");
    EXPECT_EQ(fmAuto->sgTrans->rowCount(), 6);
    // The grid is addressed by column, then row. Row 0 holds the headings, so cell(1, 5) is the
    // fifth gear's ratio and cell(3, 5) its speed.
    EXPECT_EQ(fmAuto->sgTrans->cell(1, 5), "1");
    EXPECT_EQ(fmAuto->sgTrans->cell(3, 5), "81");
    Save("4_calc");
    fmAuto->bbtnCalcForward->click();
    ASSERT_EQ(Page(), fmAuto->tsDin);
    // The characteristic's window is not a separate window here but a child of the wizard's page.
    EXPECT_EQ(fmDin->parentWidget(), fmAuto->tsDin);
    EXPECT_EQ(fmDin->windowTitle(), "Универсальная динамическая характеристика порожнего автомобиля");
    EXPECT_FALSE(fmAuto->bbtnDinForward->isEnabled());
    Save("5_din");
    fmDin->bbtnGrDin->click();
    EXPECT_TRUE(fmAuto->bbtnDinForward->isEnabled());
    fmAuto->bbtnDinForward->click();
    ASSERT_EQ(Page(), fmAuto->tsEcon);
    EXPECT_EQ(fmEcon->windowTitle(), "Экономическая характеристика груженого автомобиля");
    EXPECT_EQ(fmEcon->sgEcon->rowCount(), 1 + 8 + 7 + 8);
    EXPECT_FALSE(fmAuto->bbtnEconForward->isEnabled());
    Save("6_econ");
    fmEcon->bbtnGrEcon->click();
    EXPECT_TRUE(fmAuto->bbtnEconForward->isEnabled());
    fmAuto->bbtnEconForward->click();
    // The last forward step closes the wizard and clears the flags of the finished
    // characteristics, so the next run has to draw them again.
    EXPECT_FALSE(fmAuto->isVisible());
    EXPECT_FALSE(state().bSkor || state().bDin || state().bEcon);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(AutoWizard, BackButtonsReturnAndReembed)
{
    Open();
    ToCalc();
    fmAuto->bbtnCalcBack->click();
    EXPECT_EQ(Page(), fmAuto->tsSkor);
    // Going back must place the speed window in the page again.
    EXPECT_EQ(fmSkor->parentWidget(), fmAuto->tsSkor);
    fmAuto->bbtnSkorBack->click();
    EXPECT_EQ(Page(), fmAuto->tsData);
    // Once its page is left, the speed window is a top-level window again and no longer a child of
    // the wizard.
    EXPECT_TRUE(fmSkor->isWindow());
    fmAuto->bbtnDataBack->click();
    EXPECT_EQ(Page(), fmAuto->tsInput);
}

TEST_F(AutoWizard, OverdriveNeedsThreeGears)
{
    Open();
    fmAuto->rgPramUskor->setItemIndex(1);
    // Choosing an overdrive reveals the choice between a computed and a given ratio; the edit for
    // the ratio stays hidden until the second is chosen.
    EXPECT_TRUE(fmAuto->rgUskor->isVisible());
    EXPECT_FALSE(fmAuto->eUskor->isVisible());
    fmAuto->ez->setText("2");
    EXPECT_EQ(Refused(fmAuto->bbtnInputForward), "Неверно введено число передач!");
    // Three is the smallest count with an overdrive: one gear below the direct one, the direct
    // gear and the overdrive.
    fmAuto->ez->setText("3");
    fmAuto->bbtnInputForward->click();
    EXPECT_EQ(Page(), fmAuto->tsData);
}

TEST_F(AutoWizard, GivenOverdriveRaisesTheTopSpeed)
{
    Open();
    fmAuto->rgPramUskor->setItemIndex(1);
    fmAuto->rgUskor->setItemIndex(1);
    EXPECT_TRUE(fmAuto->eUskor->isVisible());
    ToCalc();
    EXPECT_EQ(fmAuto->sgTrans->cell(1, 5), QString("0") + QString::fromStdString(DecSepOrDot()) + "8");
    // The overdrive reaches 101.25 km/h, while the fourth gear remains the direct one with ratio
    // 1.
    EXPECT_NEAR(state().v[4], 81 / 0.8, 1e-9);
    EXPECT_NEAR(state().ik[3], 1, 1e-12);
}

// «Расчет с формулами» of the page "Расчет": the given overdrive in words,
// every field's text at the end of its step, the note in the course PDF too.
TEST_F(AutoWizard, NoteOfTheCalculationPage)
{
    Open();
    fmAuto->rgPramUskor->setItemIndex(1);
    fmAuto->rgUskor->setItemIndex(1);
    ToCalc();
    QString shown;
    // The handler runs while the note is open, so the text is copied out for the checks after the
    // click. An ASSERT in here ends only the handler.
    onModal([&](QDialog* dialog) {
        auto* note = qobject_cast<NoteWindow*>(dialog);
        ASSERT_NE(note, nullptr);
        shown = note->text->toPlainText();
        SaveToGallery("TfmAuto_4_calc_note", note);
    });
    fmAuto->bbtnNote->click();
    EXPECT_TRUE(shown.contains("Высшая передача ускоряющая, ее передаточное число задано")) << shown.toStdString();
    for (QLabel* field : {fmAuto->txtma, fmAuto->txtGa, fmAuto->txtGg, fmAuto->txtGo, fmAuto->txtFlob,
                          fmAuto->txtNen, fmAuto->txtio, fmAuto->txtik1, fmAuto->txtqz, fmAuto->txtrk})
        EXPECT_TRUE(NoteShowsResult(shown, field->text().trimmed())) << field->objectName().toStdString();
    const std::optional<std::vector<NoteStep>> steps = PageNoteSteps(fmAuto->tsCalc);
    // Fatal, because the steps are dereferenced next.
    ASSERT_TRUE(steps.has_value());
    EXPECT_GT(steps->size(), 12u);
}

TEST_F(AutoWizard, FuelDensityFollowsTheEngine)
{
    Open();
    const QString sep = QString::fromStdString(DecSepOrDot());
    // A value that is neither default shows that the switch really writes the density: the diesel
    // gives 0.835, and going back gives 0.725, not the typed 0.7.
    fmAuto->ero->setText("0.7");
    fmAuto->rgMotor->setItemIndex(1);
    EXPECT_EQ(fmAuto->ero->text(), "0" + sep + "835");
    EXPECT_TRUE(fmAuto->rgKamera->isVisible());
    // The data page is not the current one, so isVisible() would be false for both boxes.
    // isVisibleTo asks whether they would show if their page did.
    EXPECT_TRUE(fmAuto->gbDiz->isVisibleTo(fmAuto->tsData));
    EXPECT_FALSE(fmAuto->gbKarb->isVisibleTo(fmAuto->tsData));
    fmAuto->rgMotor->setItemIndex(0);
    EXPECT_EQ(fmAuto->ero->text(), "0" + sep + "725");
    EXPECT_FALSE(fmAuto->rgKamera->isVisible());
}

TEST_F(AutoWizard, UnitSwitchChangesOnlyLabels)
{
    Open();
    fmAuto->rgMeasure->setItemIndex(1);
    EXPECT_EQ(fmAuto->lvmaxMeas->text(), "м/с");
    EXPECT_EQ(fmAuto->lnnMeas->text(), "рад/с");
    EXPECT_EQ(fmAuto->lnn->text(), "Номинальная угловая скорость коленчатого вала ωн");
    EXPECT_EQ(fmAuto->sgTrans->cell(3, 0), "v, м/с");
    // Switching the unit in an open wizard relabels the fields but does not convert the number
    // already in the edit.
    EXPECT_EQ(fmAuto->enn->text(), "3200");
}

TEST_F(AutoWizard, TabsAreInertOutsideDeveloperMode)
{
    Open();
    QTabBar* tabs = fmAuto->pcAT->tabBar();
    // A real mouse click on the tab is used, because setting the current page from code would
    // bypass the lock under test.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(fmAuto->pcAT->indexOf(fmAuto->tsCalc)).center());
    EXPECT_EQ(Page(), fmAuto->tsInput);
    // The flag is read at the time of the click, so the same click now works without reopening the
    // window.
    state().bDevMode = true;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(fmAuto->pcAT->indexOf(fmAuto->tsCalc)).center());
    EXPECT_EQ(Page(), fmAuto->tsCalc);
}

TEST_F(AutoWizard, EmptyEditStopsThePage)
{
    Open();
    fmAuto->eK->clear();
    EXPECT_EQ(Refused(fmAuto->bbtnInputForward), "Не все данные введены!");
}

TEST_F(AutoWizard, MeaninglessTaskRefusedOnItsPage)
{
    struct Case {
        const char* what;
        // A pointer to member lets the table name an edit; it is applied to the live window inside
        // the loop.
        QLineEdit* TfmAuto::*edit;
        const char* text;
        const char* word;
    };
    const Case cases[] = {
        {"Гmax = 1", &TfmAuto::eGmax, "1", "Гmax"},     {"Гmax < 1", &TfmAuto::eGmax, "0.5", "Гmax"},
        {"Vmax = 0", &TfmAuto::evmax, "0", "Vmax"},     {"ηтр = 0", &TfmAuto::eKPDtr, "0", "ηтр"},
        {"ψmax = 0", &TfmAuto::ePsimax, "0", "ψmax"},   {"nн = 0", &TfmAuto::enn, "0", "nн"},
        {"mг = 0", &TfmAuto::emg, "0", "mг"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* e = fmAuto->*c.edit;
        const QString kept = e->text();
        e->setText(c.text);
        EXPECT_TRUE(Refused(fmAuto->bbtnInputForward).contains(c.word));
        // The valid text is put back, so each case has exactly one wrong edit.
        e->setText(kept);
    }
    fmAuto->rgPramUskor->setItemIndex(1);
    fmAuto->rgUskor->setItemIndex(1);
    // The ratio counts only with an overdrive that is given, so both switches above are set first.
    fmAuto->eUskor->setText("0");
    EXPECT_TRUE(Refused(fmAuto->bbtnInputForward).contains("ускоряющей"));
}

TEST_F(AutoWizard, MeaninglessDataRefusedOnItsPage)
{
    Open();
    fmAuto->bbtnInputForward->click();
    ASSERT_EQ(Page(), fmAuto->tsData);
    // Both sizes are zeroed, since the refusal expected here is for a wheel with neither rim nor
    // tyre.
    fmAuto->ebkol->setText("0");
    fmAuto->edkol->setText("0");
    EXPECT_TRUE(Refused(fmAuto->bbtnDataForward).contains("шины b"));
    // The tyre is made valid again, so the next refusal can only concern nx. A multiplier of 1
    // would make nx equal to nn.
    fmAuto->ebkol->setText("8.25");
    fmAuto->edkol->setText("20");
    fmAuto->eDelnx->setText("1");
    EXPECT_TRUE(Refused(fmAuto->bbtnDataForward).contains("nх"));
}

TEST_F(AutoWizard, DieselWithoutGovernorRangeRefused)
{
    Open();
    fmAuto->rgMotor->setItemIndex(1);
    fmAuto->bbtnInputForward->click();
    ASSERT_EQ(Page(), fmAuto->tsData);
    // A zero fraction puts nx at nn and leaves the governor branch without any length.
    fmAuto->eDeltareg->setText("0");
    EXPECT_TRUE(Refused(fmAuto->bbtnDataForward).contains("δр"));
}

TEST_F(AutoWizard, MeaninglessEconomyOptionsRefused)
{
    Open();
    ToCalc();
    fmAuto->ero->setText("0");
    EXPECT_TRUE(Refused(fmAuto->bbtnCalcForward).contains("ρ"));
    // The density is restored so that the next message is about the multiple alone.
    fmAuto->ero->setText("0.725");
    fmAuto->eDelPsi3->setText("-1");
    EXPECT_TRUE(Refused(fmAuto->bbtnCalcForward).contains("ψ"));
    // With one line the multiples are not read at all.
    fmAuto->rgLinEcon->setItemIndex(0);
    EXPECT_FALSE(fmAuto->pLinEcon->isVisible());
    fmAuto->bbtnCalcForward->click();
    EXPECT_EQ(Page(), fmAuto->tsDin);
    // The edit still holds -1, yet the page is passed: the only line uses the road resistance
    // Psipr from the task.
    EXPECT_EQ(state().PsiEcon, std::vector<double>{state().Psipr});
}

// The same wizard started with the argument dd, under which the developer fields and shortcut
// buttons are tested.
class AutoWizardDeveloper : public AutoWizard {
protected:
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

TEST_F(AutoWizardDeveloper, ShortcutsNeedACurrentSpeedCharacteristic)
{
    Open();
    // isHidden looks at the widget's own flag, so it works although the calculation page is not
    // the current one.
    EXPECT_FALSE(fmAuto->txtGgRealy->isHidden());
    // Jumps straight to the page, skipping the speed characteristic that the shortcut depends on.
    fmAuto->pcAT->setCurrentWidget(fmAuto->tsCalc);
    fmAuto->bbtnDin->click();
    EXPECT_EQ(messageTexts().join("|"), "Не выполнен расчет скоростной характеристики двигателя!");
    EXPECT_EQ(Page(), fmAuto->tsData); // the second of the shown pages
    fmAuto->pcAT->setCurrentWidget(fmAuto->tsInput);
    ToCalc();
    Seam::clearMessages();
    QString title;
    // From the shortcut the characteristic opens as a modal dialog instead of being embedded in
    // its page, so its title has to be read inside the handler.
    onModal([&](QDialog* d) { title = d->windowTitle(); });
    fmAuto->bbtnEcon->click();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    EXPECT_EQ(title, "Экономическая характеристика груженого автомобиля");
}

} // namespace

namespace {

// The wizard with the thermal calculation switched on. The flag is set after the base SetUp and
// before a test calls Open, because opening arranges the pages and panels according to it.
class AutoWizardThermal : public AutoWizard {
protected:
    void SetUp() override
    {
        AutoWizard::SetUp();
        state().bCalcMotor = true;
    }
};

TEST_F(AutoWizardThermal, WholeRunWithThermalCalculationAndDynamics)
{
    Open();
    EXPECT_TRUE(fmAuto->pcAT->isTabVisible(fmAuto->pcAT->indexOf(fmAuto->tsMotorTsum)));
    // gen now comes from the thermal calculation, so its panel is hidden.
    EXPECT_FALSE(fmAuto->pgen->isVisible());
    EXPECT_EQ(fmAuto->pAT->y(), 270);
    EXPECT_EQ(fmAuto->pnn->y(), 240);
    EXPECT_EQ(fmAuto->rgmVobr->itemIndex(), 1); // the demonstration engine is a V8
    EXPECT_TRUE(fmAuto->emFTeta->isVisible());
    Save("thermal_1_input");
    fmAuto->bbtnInputForward->click();
    // Forward now leads to the engine page, where the run without the thermal calculation went to
    // the data page.
    ASSERT_EQ(Page(), fmAuto->tsMotor) << messageTexts().join("|").toStdString();
    EXPECT_EQ(fmMotor->parentWidget(), fmAuto->tsMotor);
    // The engine data were entered in the wizard, so the engine window shows them but does not let
    // them be edited.
    EXPECT_FALSE(fmMotor->pInput->isEnabled());
    EXPECT_EQ(fmMotor->findChild<QLineEdit*>("E_Nen")->text(), "66" + QString::fromStdString(DecSepOrDot()) + "1");
    EXPECT_TRUE(state().bVobr);
    EXPECT_EQ(state().mFiTeta, 90);
    // Forward refuses until the engine has been calculated.
    EXPECT_EQ(Refused(fmAuto->bbtnMotorForward), "Не выполнен тепловой расчет двигателя!");
    // The demonstration cycle parameters; the engine data stay the wizard's.
    fmMotor->bbtnDemo->click();
    fmMotor->bbtnCalc->click();
    ASSERT_TRUE(state().bMotor) << messageTexts().join("|").toStdString();
    Save("thermal_2_motor");
    fmAuto->bbtnMotorForward->click();
    ASSERT_EQ(Page(), fmAuto->tsMotorPV) << messageTexts().join("|").toStdString();
    EXPECT_FALSE(fmAuto->egen->text().isEmpty());
    // The state must hold the number shown in the edit, so that later pages calculate with what
    // the user sees.
    EXPECT_NEAR(state().gen, StrToFloatZero(fmAuto->egen->text().toStdString()).value_or(-1), 1e-9);
    EXPECT_FALSE(fmAuto->bbtnMotorPVForward->isEnabled());
    Save("thermal_3_pv");
    onModal([](QDialog*) {});
    fmMotorPV->bbtnGrMotorPV->click();
    ASSERT_TRUE(fmAuto->bbtnMotorPVForward->isEnabled());
    fmAuto->bbtnMotorPVForward->click();
    ASSERT_EQ(Page(), fmAuto->tsMotorTZ);
    Save("thermal_4_tz");
    // The button may already be enabled on arrival, so the chart is drawn only if needed.
    if (!fmAuto->bbtnMotorTZForward->isEnabled())
        fmMotorTZ->bbtnGrMotorTZ->click();
    ASSERT_TRUE(fmAuto->bbtnMotorTZForward->isEnabled());
    // A flywheel that cannot be sized keeps the page.
    const QString deln = fmMotorTZ->emDeln->text();
    fmMotorTZ->emDeln->setText("0");
    EXPECT_FALSE(Refused(fmAuto->bbtnMotorTZForward).isEmpty());
    // The valid value has to return, or the forward step below would be refused too.
    fmMotorTZ->emDeln->setText(deln);
    fmAuto->bbtnMotorTZForward->click();
    ASSERT_EQ(Page(), fmAuto->tsMotorTsum) << messageTexts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(state().mkDm, 2.5);
    Save("thermal_5_tsum");
    fmMotorTsum->bbtnGrMotorTSum->click();
    ASSERT_TRUE(fmAuto->bbtnMotorTsumForward->isEnabled());
    fmAuto->bbtnMotorTsumForward->click();
    ASSERT_EQ(Page(), fmAuto->tsData);
    // Back from "Данные" leads to the total tangential force again.
    fmAuto->bbtnDataBack->click();
    EXPECT_EQ(Page(), fmAuto->tsMotorTsum);
    EXPECT_EQ(fmMotorTsum->parentWidget(), fmAuto->tsMotorTsum);
    // The chart drawn earlier still counts after coming back, so forward works without drawing it
    // again.
    fmAuto->bbtnMotorTsumForward->click();
    ToCalc2();
    fmAuto->bbtnCalcForward->click();
    fmDin->bbtnGrDin->click();
    fmAuto->bbtnDinForward->click();
    fmEcon->bbtnGrEcon->click();
    fmAuto->bbtnEconForward->click();
    EXPECT_FALSE(fmAuto->isVisible());
    // Closing at the end clears the engine flags together with those of the characteristics.
    EXPECT_FALSE(state().bMotor || state().bMotorPV || state().bSkor || state().bDin || state().bEcon);
}

TEST_F(AutoWizardThermal, VEngineNeedsAnEvenCylinderCount)
{
    Open();
    // The demonstration engine is V-shaped, so an odd count contradicts it.
    fmAuto->eicil->setText("5");
    EXPECT_EQ(Refused(fmAuto->bbtnInputForward), "Для  V-образного двигателя\nчисло цилиндров должно быть чётным!");
    // Index 0 is the in-line engine: it accepts the same five cylinders and has no angle edit.
    fmAuto->rgmVobr->setItemIndex(0);
    EXPECT_FALSE(fmAuto->emFTeta->isVisible());
    fmAuto->bbtnInputForward->click();
    EXPECT_EQ(Page(), fmAuto->tsMotor);
}

} // namespace

#include "thermal/mini_at_window.h"

namespace {

// A refused task puts the focus on the edit at fault.
TEST_F(AutoWizard, TaskRefusalFocusesItsEdit)
{
    Open();
    const std::pair<QLineEdit* TfmAuto::*, const char*> cases[] = {
        {&TfmAuto::eGmax, "1"}, {&TfmAuto::enn, "0"}, {&TfmAuto::ez, "1"}, {&TfmAuto::eKPDtr, "0"}};
    for (const auto& [member, text] : cases) {
        QLineEdit* edit = fmAuto->*member;
        const QString kept = edit->text();
        edit->setText(text);
        EXPECT_FALSE(Refused(fmAuto->bbtnInputForward).isEmpty()) << text;
        // The window's focusWidget() names the child that last received the focus, even when the
        // window is not the active one on the desktop.
        EXPECT_EQ(fmAuto->focusWidget(), edit) << edit->objectName().toStdString();
        edit->setText(kept);
    }
}

// With m/s and rad/s chosen the demonstration types its speeds converted
// (81 km/h: 22.5 m/s, 3200 min⁻¹: 335.1 rad/s): the same automobile.
TEST_F(AutoWizard, DemonstrationInMetresPerSecondIsTheSameAutomobile)
{
    // The unit is chosen before Open, so the demonstration is typed already converted. Changed
    // afterwards, it would leave the numbers as they are.
    fmAuto->rgMeasure->setItemIndex(1);
    Open();
    EXPECT_EQ(fmAuto->enn->text(), local("335.1"));
    EXPECT_EQ(fmAuto->evmax->text(), local("22.5"));
    // This window keeps its speed in km/h, whatever unit the wizard uses.
    EXPECT_EQ(fmMiniAT->eVmax->text(), "81");
    ToCalc();
    // Power and final ratio match the km/h run, and only the speed column differs: 22.5 m/s for 81
    // km/h.
    EXPECT_EQ(fmAuto->txtNen->text(), local(" 66.1"));
    EXPECT_EQ(fmAuto->txtio->text(), local(" 6.592"));
    EXPECT_EQ(fmAuto->sgTrans->cell(3, 5), local("22.5"));
}

} // namespace

namespace {

// Every refusal of the task, data and calculation pages puts the focus on
// the edit at fault with its whole text selected, so that typing replaces it.
TEST_F(AutoWizard, EveryRefusalSelectsTheWholeTextOfItsEdit)
{
    struct Case {
        int page; // 0 task, 1 data, 2 calculation
        QLineEdit* TfmAuto::*edit;
        const char* text;
        const char* words;
    };
    // The cases are sorted by page, because the loop below only moves forward. Besides zeros and
    // negative values there are finite but absurd ones: 1e300, and 1e-320, which is positive yet
    // almost nothing.
    const Case cases[] = {
        {0, &TfmAuto::ez, "1", "передач"},       {0, &TfmAuto::ez, "31", "передач"},
        {0, &TfmAuto::enn, "0", "nн"},           {0, &TfmAuto::egen, "1001", "gен"},
        {0, &TfmAuto::emg, "0", "mг"},           {0, &TfmAuto::eGmax, "1", "Гmax"},
        {0, &TfmAuto::evmax, "0", "Vmax"},       {0, &TfmAuto::evmax, "1e300", "Vmax"},
        {0, &TfmAuto::ePsipr, "0", "ψпр"},       {0, &TfmAuto::ePsimax, "1e-320", "ψmax"},
        {0, &TfmAuto::eKPDtr, "0", "ηтр"},       {0, &TfmAuto::eK, "-1", "воздуха"},
        {0, &TfmAuto::eB, "-1", "колеи B"},      {0, &TfmAuto::eH, "7", "высота"},
        {0, &TfmAuto::evmax, "0.0001", "Nен"},   {1, &TfmAuto::eDelnoKarb, "0", "nmin"},
        {1, &TfmAuto::eDelnx, "1", "nх"},        {1, &TfmAuto::elamkol, "0", "λд"},
        {1, &TfmAuto::edelkol, "0", "δв"},       {1, &TfmAuto::ebkol, "-1", "шины b"},
        {1, &TfmAuto::edkol, "1e300", "обода"},  {2, &TfmAuto::ero, "0", "ρ"},
        {2, &TfmAuto::eDelPsi1, "1e300", "ψ1"},  {2, &TfmAuto::eDelPsi3, "0", "ψ3"},
    };
    Open();
    for (const Case& c : cases) {
        QLineEdit* edit = fmAuto->*c.edit;
        SCOPED_TRACE(edit->objectName().toStdString() + "=" + c.text);
        if (c.page == 1 && Page() != fmAuto->tsData) {
            fmAuto->bbtnInputForward->click();
            ASSERT_EQ(Page(), fmAuto->tsData) << messageTexts().join("|").toStdString();
        }
        // ToCalc2 starts on the data page, where the cases of page 1 have left the wizard.
        if (c.page == 2 && Page() != fmAuto->tsCalc)
            ToCalc2();
        // Indexed by the case's page number, so the order must match the meaning of page.
        QPushButton* forward[] = {fmAuto->bbtnInputForward, fmAuto->bbtnDataForward, fmAuto->bbtnCalcForward};
        const QString kept = edit->text();
        edit->setText(c.text);
        const QString message = Refused(forward[c.page]);
        EXPECT_TRUE(message.contains(c.words)) << message.toStdString();
        // One mistake must produce one message, not a series.
        EXPECT_EQ(messageTexts().size(), 1);
        EXPECT_EQ(fmAuto->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        // Besides isolating the cases, this leaves the page valid, which the walk to the next page
        // requires.
        edit->setText(kept);
    }
}

} // namespace

namespace {

// Every number the wizard types into an edit, its own defaults and the
// demonstration alike, is written with the user's decimal separator.
TEST_F(AutoWizard, TypedNumbersUseTheDecimalSeparator)
{
    Open();
    // Diesel and overdrive edits are included although the demonstration uses neither; their texts
    // are filled in all the same and can be read while hidden.
    const std::pair<QLineEdit* TfmAuto::*, const char*> typed[] = {
        {&TfmAuto::eDelnoDiz, "0.4"}, {&TfmAuto::eDeltareg, "0.075"}, {&TfmAuto::eDelGtx, "0.25"},
        {&TfmAuto::eDelnoKarb, "0.2"}, {&TfmAuto::eDelnx, "1.2"},     {&TfmAuto::eUskor, "0.8"},
        {&TfmAuto::ero, "0.725"},      {&TfmAuto::eDelPsi1, "0.8"},   {&TfmAuto::ePsipr, "0.019"},
    };
    for (const auto& [edit, text] : typed)
        EXPECT_EQ((fmAuto->*edit)->text(), local(text));
}

} // namespace
