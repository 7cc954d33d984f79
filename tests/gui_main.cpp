// Test entry for window tests: an offscreen application with the program's
// fonts, messages recorded instead of shown.
#include "shell/fonts.h"
#include "shell/modal_seam.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// LeakSanitizer's scan of the threads trips over the dynamic TLS of the print
// plugins loaded at run time; without this interception it scans them fine.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The program's settings go to a folder of the run, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    LoadFonts();
    QApplication::setFont(Tahoma8());
    Seam::setRecording(true);
    return RUN_ALL_TESTS();
}
