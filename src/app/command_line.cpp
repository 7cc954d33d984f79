#include "app/command_line.h"

#include "app/class_batch.h"
#include "app/course_request.h"
#include "app/report.h"
#include "app/variant_command.h"
#include "app/variant_file.h"

#include <cstdlib>
#include <ostream>
#include <utility>

#ifndef TRACAUTO_VERSION
#define TRACAUTO_VERSION "0"
#endif

std::string Usage()
{
    return "Использование: tracauto [РЕЖИМ] [ФАЙЛ.tav]\n"
           "               tracauto --report ИМЯ [ИМЯ=ЗНАЧЕНИЕ ...] [--state]\n"
           "               tracauto --report ИМЯ --variant ФАЙЛ.tav [ИМЯ=ЗНАЧЕНИЕ ...] [--state]\n"
           "               tracauto --report [ИМЯ] [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...] --pdf ФАЙЛ.pdf\n"
           "                        [student=…] [group=…]\n"
           "               tracauto --report [ИМЯ] [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...]\n"
           "                        --save-variant НОВЫЙ.tav [student=…] [group=…]\n"
           "               tracauto --report ИМЯ --help\n"
           "               tracauto --batch СПИСОК.csv [--out ИТОГИ.csv] [--pdf ПАПКА] [--variants ПАПКА]\n"
           "                        [--report ИМЯ]\n"
           "               tracauto --help | -h | --version\n"
           "\n"
           "Курсовая работа по тракторам и автомобилям: тепловой расчет ДВС,\n"
           "тяговые расчеты трактора и автомобиля.\n"
           "\n"
           "РЕЖИМ, первый аргумент: первая буква 'd' заполняет окна демонстрационными\n"
           "данными, вторая буква 'd' включает режим разработчика (например: tracauto dd).\n"
           "ФАЙЛ: вариант курсовой работы, который откроется в окнах. Аргумент с окончанием\n"
           ".tav или с путем (./dd) — всегда файл, а не режим.\n"
           "\n"
           "--report ИМЯ печатает без окон то, что показали бы окна расчета; значения\n"
           "вводятся с \".\" или \",\", не заданное берется из демонстрационных данных.\n"
           "Исходные данные и переключатели расчета: tracauto --report ИМЯ --help.\n"
           "--variant ФАЙЛ берет исходные данные из варианта (расчет — по строке calculation=,\n"
           "если ИМЯ не задано); ИМЯ=ЗНАЧЕНИЕ в командной строке заменяют значения файла.\n"
           "Расчеты:\n" +
           ReportList() +
           "\n"
           "--state      после результатов — значения общего состояния (state.ИМЯ)\n"
           "--pdf ФАЙЛ   вместо печати — вся курсовая работа (thermal, tractor, automobile)\n"
           "             одним документом PDF: титульный лист, исходные данные, страницы\n"
           "             расчета с таблицами и графики; студент и группа титульного листа —\n"
           "             из варианта или student= и group=. Дисплей не нужен.\n"
           "--save-variant ФАЙЛ  вместо печати (или вместе с --pdf) — файл варианта, такой,\n"
           "             какой сохранили бы окна: все исходные данные расчета, не заданные —\n"
           "             по умолчанию. Значения проверяются, как их проверяет отчет.\n"
           "--batch      варианты всего класса из таблицы CSV за один запуск: итоги каждого\n"
           "             ученика для сверки с его работой, по желанию и PDF курсовых работ;\n"
           "             столбцы и ключи: tracauto --batch --help. Дисплей не нужен.\n"
           "--help, -h   этот текст\n"
           "--version    имя и версия программы\n";
}

bool DisplayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

namespace {

// Done on the command line: the program exits with the status.
CommandLineOutcome Finished(int status)
{
    return {true, status, std::nullopt};
}

} // namespace

CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, bool hasDisplay, std::ostream& out,
                                  std::ostream& err)
{
    const std::string first = args.empty() ? std::string() : args[0];
    if (first == "--report") {
        const std::vector<std::string> report(args.begin() + 1, args.end());
        if (!AsksForCoursePdf(report) && !AsksForSavedVariant(report))
            return Finished(RunReport(report, out, err));
        CoursePdfRequest request;
        if (const std::string error = ParseCoursePdf(report, request); !error.empty()) {
            err << error << '\n';
            return Finished(2);
        }
        if (request.help) {
            PrintReportHelp(out, *VariantTable(CalculationName(request.work)));
            return Finished(0);
        }
        if (!request.variantFile.empty())
            if (const int status = SaveRequestedVariant(request, err); status != 0 || request.file.empty())
                return Finished(status);
        return {false, 0, std::move(request)};
    }
    if (first == "--batch")
        return Finished(RunBatchCommand(std::vector<std::string>(args.begin() + 1, args.end()), out, err));
    if (first == "--help" || first == "-h") {
        out << Usage();
        return Finished(0);
    }
    if (first == "--version") {
        out << "tracauto " << TRACAUTO_VERSION << '\n';
        return Finished(0);
    }
    for (const std::string& arg : args)
        if (arg.rfind("--", 0) == 0) {
            err << "tracauto: неизвестный ключ «" << arg << "» (см. tracauto --help)" << '\n';
            return Finished(2);
        }
    int variants = 0;
    for (const std::string& arg : args)
        variants += IsVariantArgument(arg) ? 1 : 0;
    if (variants > 1) {
        err << "tracauto: вариант открывается только один (см. tracauto --help)" << '\n';
        return Finished(2);
    }
    if (!hasDisplay) {
        err << "tracauto: окнам нужен дисплей (не задан ни DISPLAY, ни WAYLAND_DISPLAY); без дисплея "
               "работает tracauto --report ИМЯ, см. tracauto --help"
            << '\n';
        return Finished(2);
    }
    return {};
}
