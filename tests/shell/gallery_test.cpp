/*
 * Shows the main and thermal windows and saves pictures of them, the main one in both themes, the
 * thermal one before and after a demo calculation.
 */
#include "gallery.h"
#include "gui_fixture.h"
#include "shell/main_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"

#include <QCheckBox>
#include <QTabWidget>

class Gallery : public WindowTest {};

TEST_F(Gallery, RendersEveryWindow)
{
    fmMain->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("main_light3d", fmMain));
    fmMain->cbSkinned->click();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("main_windows", fmMain));
    // Goes back to the first theme, so the thermal window is pictured in it.
    fmMain->cbSkinned->click();

    fmMotor->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("thermal_empty", fmMotor));
    fmMotor->cbDemo->setChecked(false);
    fmMotor->bbtnDemoClick();
    fmMotor->bbtnCalcClick();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("thermal_petrol", fmMotor));
}
