#include "shell/fonts.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "app/report.h"
#include "shell/state.h"
#include "shell/styles.h"

#include <QApplication>
#include <QLocale>

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc > 1 && std::string(argv[1]) == "--report") {
        state().DecSep = QLocale::system().decimalPoint().toStdString();
        return RunReport(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }

    QApplication app(argc, argv);
    LoadFonts();
    QApplication::setFont(Tahoma8());
    SetAppStyle("Light3D");
    CreateForms(QApplication::arguments());
    fmMain->show();
    const int status = app.exec();
    DestroyForms();
    return status;
}
