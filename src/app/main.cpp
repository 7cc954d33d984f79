/*
 * Tries the command line first and returns its status when that was all; a course PDF request is
 * likewise served without the QApplication below. Otherwise the windows are made, shown and run
 * until the user quits.
 */
#include "app/command_line.h"
#include "app/course_headless.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "shell/first_idle.h"
#include "shell/fonts.h"
#include "shell/program_icon.h"
#include "shell/qt_translations.h"
#include "shell/state.h"
#include "shell/styles.h"

#include <QApplication>
#include <QLocale>

#include <iostream>

int main(int argc, char* argv[])
{
    // The decimal separator of the user's locale, also for the reports.
    state().DecSep = QLocale::system().decimalPoint().toStdString();
    const CommandLineOutcome outcome =
        RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), DisplayAvailable(), std::cout, std::cerr);
    if (outcome.done)
        return outcome.status;
    if (outcome.coursePdf)
        return RunCoursePdf(*outcome.coursePdf, std::cerr);

    // Fonts, icons and widgets below need the application object first.
    QApplication app(argc, argv);
    InstallQtTranslations(QLocale::system());
    LoadFonts();
    QApplication::setFont(Tahoma8());
    QApplication::setWindowIcon(ProgramIcon());
    SetAppStyle("Light3D");
    CreateForms(QApplication::arguments());
    QuitAtFirstIdleWhenAsked(fmMain);
    fmMain->show();
    // A variant given on the command line opens once the window is up.
    QMetaObject::invokeMethod(fmMain, &TfmMain::openStartVariant, Qt::QueuedConnection);
    const int status = app.exec();
    // The windows go before app, a local that dies at the return: Qt widgets must not outlive the
    // QApplication.
    DestroyForms();
    return status;
}
