/*
 * Builds the input rows of the course document from a report's table and a set of values. What the
 * windows hold is collected as a variant and set into ReportValues, and the table's inputs are
 * then filtered and worded under those values.
 */
#include "app/course_inputs.h"

#include "app/course_request.h"
#include "app/variant_windows.h"

#include <QRegularExpression>

namespace {

// A unit that follows a switch, "дюйм. (мм при TyrB=1)", as it is under the
// values.
std::string UnitUnder(const std::string& unit, const ReportValues& values)
{
    // "дюйм. (мм при TyrB=1)" splits into "дюйм.", "мм", "TyrB" and "1": the row shows "мм" when
    // TyrB is 1 and "дюйм." otherwise. A unit without this form is returned whole.
    static const QRegularExpression alternative(R"(^(.*) \((.*) при (\w+)=(\w+)\)$)");
    const QRegularExpressionMatch m = alternative.match(QString::fromStdString(unit));
    if (!m.hasMatch())
        return unit;
    return (values.is(m.captured(3).toStdString(), m.captured(4).toStdString()) ? m.captured(2) : m.captured(1))
        .toStdString();
}

} // namespace

QList<FieldRow> InputRows(const ReportTable& table, const ReportValues& values)
{
    QList<FieldRow> rows;
    const int Measure = values.measure();
    for (const ReportInput& in : table.inputs) {
        if (!values.read(in.name) || !HeldByVariant(in) || in.drawing)
            continue;
        std::string text = values.text(in.name);
        for (const ReportChoice& c : in.choices)
            if (c.value == text)
                text = c.meaning;
        // The colour is left invalid, which prints as black.
        rows.append({QString::fromStdString(MeaningOf(in, Measure)), QString::fromStdString(text),
                     QString::fromStdString(UnitUnder(UnitOf(in, Measure), values)), {}});
    }
    return rows;
}

QList<FieldRow> InputRowsOfWindows(CourseWork work)
{
    const Variant held = CollectVariant(CalculationName(work));
    const ReportTable& table = *VariantTable(held.calculation);
    ReportValues values(table);
    // Every value is set before a row is made, since a row's unit can depend on another input.
    for (const auto& [name, value] : held.values)
        values.set(name, value);
    return InputRows(table, values);
}
