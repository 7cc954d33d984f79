#include "app/command_line.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "shell/first_idle.h"
#include "shell/fonts.h"
#include "shell/program_icon.h"
#include "shell/state.h"
#include "shell/styles.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iostream>

int main(int argc, char* argv[])
{
    // The decimal separator of the user's locale, also for the reports.
    state().DecSep = QLocale::system().decimalPoint().toStdString();
    const CommandLineOutcome outcome =
        RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), DisplayAvailable(), std::cout, std::cerr);
    if (outcome.done)
        return outcome.status;

    QApplication app(argc, argv);
    // The standard dialogs (files, questions) in the user's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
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
    DestroyForms();
    return status;
}
