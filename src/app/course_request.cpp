/*
 * Turns the arguments after "--report" into a CoursePdfRequest without opening a window.
 * ParseCoursePdf sorts the arguments, merges the variant's content, finds the calculation in
 * kWorks and last tries the values against that calculation's report table. The first problem ends
 * it with a message; the request may then be half filled, so callers go by the returned text
 * alone.
 */
#include "app/course_request.h"

#include "app/variant_file.h"

#include <algorithm>

namespace {

const std::pair<const char*, CourseWork> kWorks[] = {
    {"thermal", CourseWork::Thermal}, {"tractor", CourseWork::Tractor}, {"automobile", CourseWork::Automobile}};

} // namespace

const char* CalculationName(CourseWork work)
{
    for (const auto& [name, w] : kWorks)
        if (w == work)
            return name;
    return "";
}

bool AsksForCoursePdf(const std::vector<std::string>& args)
{
    return std::find(args.begin(), args.end(), "--pdf") != args.end() ||
           std::find(args.begin(), args.end(), "--note") != args.end();
}

bool AsksForSavedVariant(const std::vector<std::string>& args)
{
    return std::find(args.begin(), args.end(), "--save-variant") != args.end();
}

std::string ParseCoursePdf(const std::vector<std::string>& args, CoursePdfRequest& r)
{
    // Without a name the variant's own calculation.
    const bool named = !args.empty() && args[0].rfind("--", 0) != 0;
    std::string calculation = named ? args[0] : std::string();
    std::string variantPath;
    bool withVariant = false, studentGiven = false, groupGiven = false;
    for (std::size_t i = named ? 1 : 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The argument after such a key is taken as its file whatever it looks like, and ++i steps
        // over it. A repeated --variant is refused; for the other keys the last file stays.
        if (a == "--pdf" || a == "--note" || a == "--variant" || a == "--save-variant") {
            if (i + 1 == args.size() || args[i + 1].empty())
                return "tracauto: после " + a + " нужен файл";
            if (a == "--variant" && withVariant)
                return "tracauto: --variant задается только один раз";
            (a == "--pdf"            ? r.file
             : a == "--note"         ? r.noteFile
             : a == "--save-variant" ? r.variantFile
                                     : variantPath) = args[++i];
            withVariant = withVariant || a == "--variant";
        } else if (a.rfind("student=", 0) == 0) {
            // 8 is the length of "student=". An empty "student=" still counts as given and keeps
            // the variant's name out.
            r.student = a.substr(8);
            studentGiven = true;
        } else if (a.rfind("group=", 0) == 0) {
            r.group = a.substr(6);
            groupGiven = true;
        } else if (a == "--state") {
            return "tracauto: --state — ключ печатаемого отчета, с --pdf и --note он не задается";
        } else {
            r.values.push_back(a);
        }
    }
    if (withVariant) {
        const VariantArguments fromFile = VariantReportArguments(calculation, variantPath, r.values);
        if (!fromFile.error.empty())
            return fromFile.error;
        calculation = fromFile.variant.calculation;
        r.values = fromFile.args;
        // The command line's own win.
        if (!studentGiven)
            r.student = fromFile.variant.student;
        if (!groupGiven)
            r.group = fromFile.variant.group;
    }
    // Looked up only now, since without a name on the command line the calculation comes from the
    // variant.
    const auto work =
        std::find_if(std::begin(kWorks), std::end(kWorks), [&](const auto& w) { return calculation == w.first; });
    if (work == std::end(kWorks))
        return !r.file.empty()     ? "tracauto: --pdf делает курсовую работу расчета thermal, tractor или automobile"
               : !r.noteFile.empty() ? "tracauto: --note пишет записку расчета thermal, tractor или automobile"
                                     : "tracauto: --save-variant пишет вариант расчета thermal, tractor или automobile";
    r.work = work->second;

    // A name added to kWorks needs a table here as well, since the pointer is used at once.
    const ReportTable& table = *VariantTable(calculation);
    ReportValues values(table);
    // This parse only checks: the request keeps the raw NAME=VALUE strings, and of the parsed
    // result just the help flag.
    if (std::string error = values.parse(r.values); !error.empty())
        return error;
    r.help = values.help;
    for (const ReportInput& in : table.inputs)
        if (values.given(in.name) && !HeldByVariant(in))
            return "tracauto: «" + in.name + "» — ключ печатаемого отчета, в PDF курсовой работы его нет";
    return {};
}
