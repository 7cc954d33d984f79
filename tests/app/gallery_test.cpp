#include "gallery.h"
#include "gui_fixture.h"
#include "app/main_window.h"

#include <QCheckBox>

class Gallery : public WindowTest {};

TEST_F(Gallery, MainWindowInBothThemes)
{
    fmMain->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("main_light3d", fmMain));
    fmMain->cbSkinned->click();
    QApplication::processEvents();
    EXPECT_TRUE(SaveToGallery("main_windows", fmMain));
    fmMain->cbSkinned->click();
}
