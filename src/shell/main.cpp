/*
 * Puts the system's decimal separator into the shared state first, then either runs the report on
 * the remaining arguments or creates the application.
 */
#include "shell/report.h"
#include "shell/state.h"

#include <QApplication>
#include <QLocale>

#include <iostream>

int main(int argc, char* argv[])
{
    state().DecSep = QLocale::system().decimalPoint().toStdString();
    if (argc > 1 && std::string(argv[1]) == "--report")
        return RunReport(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);

    QApplication app(argc, argv);
    return 0;
}
