// Test entry for window tests: an offscreen application with the program's
// fonts, messages recorded instead of shown.
#include "shell/fonts.h"
#include "shell/modal_seam.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    LoadFonts();
    QApplication::setFont(Tahoma8());
    Seam::setRecording(true);
    return RUN_ALL_TESTS();
}
