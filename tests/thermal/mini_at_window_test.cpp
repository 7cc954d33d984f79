/*
 * Checks the engine power estimate twice: as plain functions fed with tractor or automobile data,
 * and through the modal dialog that the thermal window opens for it. The dialog tests press the
 * thermal window's button with a handler already waiting, act on the open dialog inside that
 * handler, and afterwards look at the window's power edit and the recorded messages. The engine
 * kind and chamber chosen in the thermal window decide the tab and the coefficient, so a test that
 * needs another engine switches it before opening the dialog.
 */
#include "gui_fixture.h"
#include "shell/radio_group.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "thermal/power_estimate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

TEST(PowerEstimate, ExampleTractorAndAutomobile)
{
    const TractorPowerData tractor{14.5, 6.5, 0.08, 0.6, 0.8, 0.9, 0.85, 0.82};
    const PowerEstimate diesel = EstimateTractorPower(tractor, EngineCoefficient(true, false));
    ASSERT_TRUE(diesel.ok);
    // a is φ·λк = 0.6·0.8, the third-from-last pair of factors before the efficiencies in the
    // initializer. The power depends on the coefficient as well, so the same tractor gives three
    // powers below for three engines.
    EXPECT_DOUBLE_EQ(diesel.a, 0.48);
    EXPECT_NEAR(diesel.Ne, 52.16063617687697, 1e-9);
    const PowerEstimate petrol = EstimateTractorPower(tractor, EngineCoefficient(false, true));
    EXPECT_NEAR(petrol.Ne, 52.83511759467476, 1e-9);
    EXPECT_GT(petrol.Ne, diesel.Ne);
    EXPECT_NEAR(EstimateTractorPower(tractor, EngineCoefficient(true, true)).Ne, 51.439679481091964, 1e-9);

    const PowerEstimate car = EstimateAutoPower({4.2, 2.25, 81, 0.019, 0.9, 0.65, 1.69, 2.22});
    ASSERT_TRUE(car.ok);
    // The 1.25 is Gmax − 1, so Ga = 9.81·4200·2.25/1.25 = 74163.6.
    EXPECT_DOUBLE_EQ(car.Ga, 9.81 * 4200 * 2.25 / 1.25);
    EXPECT_NEAR(car.Ne, 66.0921271875, 1e-9);
}

TEST(PowerEstimate, RefusesWhatDividesByZeroOrMeansNothing)
{
    const TractorPowerData good{14.5, 6.5, 0.08, 0.6, 0.8, 0.9, 0.85, 0.82};
    // Starts from a fresh copy of the good data on each call, so a refusal can come only from what
    // that one lambda changed.
    auto tractor = [&](auto change) {
        TractorPowerData d = good;
        change(d);
        return EstimateTractorPower(d, 1.189225);
    };
    EXPECT_FALSE(tractor([](TractorPowerData& d) { d.f = 0.48; }).ok);   // φ·λк = f
    EXPECT_FALSE(tractor([](TractorPowerData& d) { d.Fi = 0.05; }).ok);  // φ·λк < f
    EXPECT_FALSE(tractor([](TractorPowerData& d) { d.KPDtr = 0; }).ok);
    EXPECT_FALSE(tractor([](TractorPowerData& d) { d.Xe = 0; }).ok);
    EXPECT_FALSE(tractor([](TractorPowerData& d) { d.Vn1 = 0; }).ok);
    EXPECT_FALSE(tractor([](TractorPowerData& d) { d.Pn1 = 0; }).ok);
    // Here a − f = 0.48 − 0.3 is still positive, so the check on φ·λк does not catch it. The
    // denominator a·χэ − f·(K − χэ) is 0.048 − 0.3·1.089225, about −0.279.
    EXPECT_FALSE(tractor([](TractorPowerData& d) { d.Xe = 0.1, d.f = 0.3; }).ok); // q's denominator ≤ 0

    const AutoPowerData car{4.2, 2.25, 81, 0.019, 0.9, 0.65, 1.69, 2.22};
    auto automobile = [&](auto change) {
        AutoPowerData d = car;
        change(d);
        return EstimateAutoPower(d);
    };
    EXPECT_FALSE(automobile([](AutoPowerData& d) { d.Gmax = 1; }).ok);
    // Below 1 nothing divides by zero, but Gmax − 1 turns negative and Ga with it.
    EXPECT_FALSE(automobile([](AutoPowerData& d) { d.Gmax = 0.5; }).ok);
    EXPECT_FALSE(automobile([](AutoPowerData& d) { d.KPDtr = 0; }).ok);
    EXPECT_FALSE(automobile([](AutoPowerData& d) { d.Vmax = 0; }).ok);
    EXPECT_FALSE(automobile([](AutoPowerData& d) { d.mg = 0; }).ok);
    for (const PowerEstimate& e : {automobile([](AutoPowerData& d) { d.Gmax = 1; }),
                                   tractor([](TractorPowerData& d) { d.KPDtr = 0; })})
        EXPECT_FALSE(e.refusal.empty());
}

class PowerDialogDemo : public WindowTest {
protected:
    QStringList arguments() const override { return {"tracauto", "d"}; }

    // Opens the dialog from the thermal window; `user` acts on it.
    void openFromThermalWindow(std::function<void()> user)
    {
        // The handler must be in place before the click, because the click returns only once the
        // modal dialog has closed.
        onModal([user](QDialog*) { user(); });
        fmMotor->bbtnMiniAT->click();
    }
    QString power() const { return fmMotor->inputEdit("Nen")->text(); }
};

TEST_F(PowerDialogDemo, TabFollowsTheEngineAndExamplesFillTheEdits)
{
    // A petrol engine is selected at the start and leads to the automobile tab. Edits of both tabs
    // are checked, since the examples fill the hidden tab too.
    openFromThermalWindow([] {
        EXPECT_EQ(fmMiniAT->pcVelkor->currentWidget(), fmMiniAT->tsAuto);
        EXPECT_EQ(fmMiniAT->windowTitle(), "Расчет мощности двигателя трактора или автомобиля");
        EXPECT_EQ(fmMiniAT->ePn1->text(), local("14.5"));
        EXPECT_EQ(fmMiniAT->eKPDb->text(), local("0.82"));
        EXPECT_EQ(fmMiniAT->ePsipr->text(), local("0.019"));
        EXPECT_EQ(fmMiniAT->eH->text(), local("2.22"));
    });
    fmMotor->rgMotor->setItemIndex(1);
    openFromThermalWindow([] { EXPECT_EQ(fmMiniAT->pcVelkor->currentWidget(), fmMiniAT->tsTrac); });
}

TEST_F(PowerDialogDemo, InputWritesThePowerWithOneDecimal)
{
    // The examples are accepted untouched: 66.092 is written as 66.1. The diesel goes through the
    // tractor tab instead, where 52.161 becomes 52.2.
    openFromThermalWindow([] { fmMiniAT->bbtnOk->click(); });
    EXPECT_EQ(power(), local("66.1"));
    EXPECT_TRUE(Seam::messages().empty());

    fmMotor->rgMotor->setItemIndex(1);
    openFromThermalWindow([] { fmMiniAT->bbtnOk->click(); });
    EXPECT_EQ(power(), local("52.2"));
    // The second chamber type changes only the coefficient K, which lowers the same tractor's
    // power to 51.440, written as 51.4.
    fmMotor->rgKamera->setItemIndex(1);
    openFromThermalWindow([] { fmMiniAT->bbtnOk->click(); });
    EXPECT_EQ(power(), local("51.4"));
}

TEST_F(PowerDialogDemo, CancelWritesNothing)
{
    fmMotor->inputEdit("Nen")->setText("70");
    // A value that is neither Accepted nor Rejected, so the check below also proves that the
    // handler ran.
    int result = -1;
    onModal([&](QDialog* d) {
        fmMiniAT->bbtnCancel->click();
        result = d->result();
    });
    fmMotor->bbtnMiniAT->click();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(power(), "70");
}

TEST_F(PowerDialogDemo, SlipEfficiencyFromHalfToOne)
{
    fmMotor->rgMotor->setItemIndex(1);
    // Both ends of 0.5…1 are accepted. The power is inversely proportional to ηб: 52.161·0.82/0.5
    // = 85.5 and 52.161·0.82/1 = 42.8.
    struct Case {
        const char* KPDb;
        const char* power; // "" when refused
    } cases[] = {{"0.5", "85.5"}, {"1", "42.8"}, {"0.49", ""}, {"1.01", ""}};
    for (const Case& c : cases) {
        Seam::clearMessages();
        // Without clearing, the power of an earlier accepted case would still stand in the edit
        // when a refused case expects it empty.
        fmMotor->inputEdit("Nen")->clear();
        openFromThermalWindow([&] {
            fmMiniAT->eKPDb->setText(c.KPDb);
            fmMiniAT->bbtnOk->click();
            if (!*c.power) {
                EXPECT_TRUE(fmMiniAT->isVisible()); // stays open
                EXPECT_EQ(fmMiniAT->eKPDb->selectedText(), local(c.KPDb));
            }
        });
        EXPECT_EQ(power(), local(c.power)) << c.KPDb;
        if (*c.power) {
            EXPECT_TRUE(Seam::messages().empty());
        } else {
            EXPECT_EQ(messageTexts(), QStringList{"Неверно введен КПД буксования ηб!\nηб = 1 - δдоп"});
        }
    }
}

TEST_F(PowerDialogDemo, RefusalsAndReadingFailuresKeepTheDialogOpen)
{
    struct Case {
        // A member pointer lets the table name an edit that is looked up only when the dialog is
        // open. All four belong to the automobile tab, the one a petrol engine gets.
        QLineEdit* TfmMiniAT::*edit;
        const char* text;
        Seam::MessageKind kind;
        const char* message; // "" where the model words it
    } cases[] = {
        {&TfmMiniAT::eGmax, "1", Seam::MessageKind::Warning, ""}, // Гmax − 1 = 0
        {&TfmMiniAT::eKPDtrauto, "0", Seam::MessageKind::Warning, ""},
        {&TfmMiniAT::eVmax, "8l", Seam::MessageKind::Error, "8l\rОшибка в позиции 2"},
        {&TfmMiniAT::eB, "", Seam::MessageKind::Warning, "Не все данные введены!"},
    };
    for (const Case& c : cases) {
        Seam::clearMessages();
        fmMotor->inputEdit("Nen")->setText("70");
        // Visibility has to be read inside the handler, because the dialog is gone by the time the
        // opening click returns.
        bool stayedOpen = false;
        openFromThermalWindow([&] {
            (fmMiniAT->*c.edit)->setText(c.text);
            fmMiniAT->bbtnOk->click();
            stayedOpen = fmMiniAT->isVisible();
        });
        EXPECT_TRUE(stayedOpen) << c.text;
        EXPECT_EQ(power(), "70") << c.text;
        // Fatal on purpose, since the lines after it index the first message.
        ASSERT_EQ(Seam::messages().size(), 1u) << c.text;
        EXPECT_EQ(Seam::messages()[0].kind, c.kind) << c.text;
        if (*c.message) {
            EXPECT_EQ(Seam::messages()[0].text, c.message);
        } else {
            EXPECT_FALSE(Seam::messages()[0].text.isEmpty());
        }
    }
}

} // namespace
