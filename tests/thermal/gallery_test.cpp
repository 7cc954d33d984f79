/*
 * Brings the thermal window, its calculation note and the power dialog into chosen states and
 * hands each to SaveToGallery under its own name. The thermal tests share calculate, which selects
 * the engine kind, loads its demonstration values and runs the calculation. Events are processed
 * before the windows are saved, so that they are drawn in their final state.
 */
#include "gallery.h"
#include "gui_fixture.h"
#include "shell/radio_group.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <tuple>

class ThermalGallery : public WindowTest {
protected:
    void calculate(bool diesel, bool turbo)
    {
        // The engine kind and the turbocharging are set before the demonstration values are asked
        // for, and those before the calculation that uses them.
        fmMotor->rgMotor->setItemIndex(diesel ? 1 : 0);
        fmMotor->cbNadduv->setChecked(turbo);
        fmMotor->cbDemo->setChecked(false);
        fmMotor->bbtnDemoClick();
        fmMotor->bbtnCalcClick();
        QApplication::processEvents();
    }
};

TEST_F(ThermalGallery, ThermalWindowForEveryDemonstrationEngine)
{
    fmMotor->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("thermal_before_calculation", fmMotor));
    calculate(false, false);
    EXPECT_TRUE(SaveToGallery("thermal_petrol", fmMotor));
    calculate(true, false);
    EXPECT_TRUE(SaveToGallery("thermal_diesel", fmMotor));
    calculate(true, true);
    EXPECT_TRUE(SaveToGallery("thermal_diesel_turbo", fmMotor));
    // A petrol engine pushed out of its usual ranges.
    calculate(false, false);
    // Changed only after calculate, which would otherwise put the demonstration values back.
    fmMotor->inputEdit("E")->setText("10");
    fmMotor->inputEdit("nnMot")->setText("5600");
    fmMotor->bbtnCalcClick();
    QApplication::processEvents();
    // Unusual values are still calculated without a message box.
    EXPECT_TRUE(Seam::messages().empty());
    EXPECT_TRUE(SaveToGallery("thermal_unusual", fmMotor));
}

// «Расчет с формулами» of the petrol and the turbocharged diesel engine.
TEST_F(ThermalGallery, CalculationNote)
{
    fmMotor->show();
    for (const auto& [diesel, turbo, name] : {std::tuple{false, false, "thermal_note_petrol"},
                                              std::tuple{true, true, "thermal_note_diesel_turbo"}}) {
        calculate(diesel, turbo);
        int saved = 0;
        // Installed anew in each round, since it captures that round's counter and picture name.
        // It stands in for running the dialog, so it has to show the note itself.
        Seam::setModalHandler([&saved, name](QDialog* note) {
            note->show();
            saved += SaveToGallery(name, note);
            return int(QDialog::Accepted);
        });
        fmMotor->bbtnNote->click();
        // Fails both when no dialog was opened and when the picture could not be saved.
        EXPECT_EQ(saved, 1);
    }
}

class PowerDialogGallery : public WindowTest {
    QStringList arguments() const override { return {"tracauto", "d"}; }
};

TEST_F(PowerDialogGallery, BothTabs)
{
    fmMiniAT->show();
    fmMiniAT->pcVelkor->setCurrentWidget(fmMiniAT->tsTrac);
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("power_tractor", fmMiniAT));
    fmMiniAT->pcVelkor->setCurrentWidget(fmMiniAT->tsAuto);
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("power_automobile", fmMiniAT));
}
