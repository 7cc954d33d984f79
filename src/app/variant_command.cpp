/*
 * Saves a variant file from command-line values. SaveRequestedVariant turns the NAME=VALUE texts
 * into a variant, checks those the calculation reads and hands it to WriteVariantFile, which fills
 * in the remaining inputs and writes the file. A refused value stops it before the file is
 * touched.
 */
#include "app/variant_command.h"

#include "shell/shown_path.h"
#include "shell/variant_text.h"
#include "shell/whole_file.h"

#include <map>
#include <ostream>

std::string WriteVariantFile(const std::string& path, const Variant& variant)
{
    // The refusal is asked about the completed variant, since that is what gets written, defaults
    // included.
    const Variant full = WithEveryInput(variant);
    if (std::string refusal = VariantWriteRefusal(full); !refusal.empty())
        return refusal;
    return WriteWholeFile(path, VariantText(full));
}

int SaveRequestedVariant(const CoursePdfRequest& request, std::ostream& err)
{
    Variant variant{CalculationName(request.work), request.student, request.group, {}};
    std::map<std::string, std::string> values;
    for (const std::string& assignment : request.values) {
        const auto equals = assignment.find('=');
        variant.values.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
        // A repeated name keeps its last value here: A=1 followed by A=2 is checked as 2.
        values[variant.values.back().first] = variant.values.back().second;
    }
    // As the report reads a variant file's values.
    const ReportTable& table = *VariantTable(variant.calculation);
    for (const auto& [name, value] : values)
        if (ReadUnder(table, values, name))
            if (const std::string refusal = VariantValueRefusal(table, name, value, values); !refusal.empty()) {
                err << "tracauto: " << refusal << '\n';
                return 2;
            }
    if (const std::string why = WriteVariantFile(request.variantFile, variant); !why.empty()) {
        err << "tracauto: вариант не записан в «" << ShownPath(request.variantFile) << "»: " << why << '\n';
        return 1;
    }
    return 0;
}
