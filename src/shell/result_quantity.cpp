/*
 * Builds the rows of a page's result table and answers from a row which caption, unit and usual
 * range apply. FieldResult and GridResult fill a row through one helper, and Speed takes such a
 * row and makes its unit depend on Measure. FindResult and UsualRangeOf return pointers into the
 * caller's data, so that data must stay alive and unchanged while they are used.
 */
#include "shell/result_quantity.h"

#include "shell/numeric_text.h"

#include <charconv>
#include <utility>

namespace {

std::string fixed(double value, int decimals, const std::string& decimalMark)
{
    char buf[64];
    // to_chars writes no terminating null, so the string is built from the range up to the
    // returned end. It also ignores the locale and writes a point, which is why the mark is
    // replaced afterwards.
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, RoundN(decimals, value), std::chars_format::fixed,
                                         decimals).ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalMark);
    // With no decimals a negative zero prints as "-0"; the sign is dropped here.
    return text == "-0" ? "0" : text;
}

ResultQuantity result(const std::string& name, const std::string& caption, const std::string& symbol,
                      const std::string& unit, int decimals, const std::string& field)
{
    ResultQuantity r;
    r.name = name;
    r.caption = caption;
    r.symbol = symbol;
    r.unit = unit;
    r.decimals = decimals;
    r.field = field;
    return r;
}

} // namespace

ResultQuantity FieldResult(const std::string& name, const std::string& caption, const std::string& symbol,
                           const std::string& unit, int decimals)
{
    return result(name, caption, symbol, unit, decimals, name);
}

ResultQuantity GridResult(const std::string& name, const std::string& caption, const std::string& symbol,
                          const std::string& unit, int decimals, const std::string& per)
{
    ResultQuantity r = result(name, caption, symbol, unit, decimals, {});
    r.per = per;
    return r;
}

ResultQuantity Speed(ResultQuantity result, ReportQuantity quantity, std::string captionMeasure1)
{
    result.quantity = quantity;
    result.captionMeasure1 = std::move(captionMeasure1);
    return result;
}

std::string UnitOf(const ResultQuantity& result, int Measure)
{
    // Recasting the row as a ReportInput selects the other UnitOf overload, so results and inputs
    // follow one unit rule.
    ReportInput like{result.name, ReportKind::Real, result.caption, result.unit, result.quantity};
    return UnitOf(like, Measure);
}

std::string CaptionOf(const ResultQuantity& result, int Measure)
{
    return Measure == 1 && !result.captionMeasure1.empty() ? result.captionMeasure1 : result.caption;
}

std::string CaptionWithUnit(const ResultQuantity& result, int Measure)
{
    const std::string unit = UnitOf(result, Measure);
    return CaptionOf(result, Measure) + (unit.empty() ? "" : ", " + unit);
}

Quantity NoteQuantity(const ResultQuantity& result, Shown::Kind shown, int Measure)
{
    // A null pointer here means the unit does not follow Measure, and the row's own unit is used.
    const char* speed = SpeedUnit(result.quantity, Measure);
    const std::string_view unit = speed ? std::string_view(speed) : std::string_view(result.unit);
    // Each branch is a member of `result`, so the reference binds to the row itself and not to a
    // temporary that would die on return. A meaning wins even when Measure is 1.
    const std::string& caption =
        !result.meaning.empty() ? result.meaning
        : Measure == 1 && !result.captionMeasure1.empty() ? result.captionMeasure1
                                                           : result.caption;
    const std::string& symbol = Measure == 1 && !result.noteMeasure1.empty() ? result.noteMeasure1 : result.note;
    return {result.name, symbol, caption, unit, {shown, result.decimals, {}}};
}

const ResultQuantity* FindResult(const std::vector<ResultQuantity>& results, const std::string& name)
{
    // With duplicate names the first row wins.
    for (const ResultQuantity& r : results)
        if (r.name == name)
            return &r;
    return nullptr;
}

const UsualRange* UsualRangeOf(const ResultQuantity& result, const ReportValues& values)
{
    const UsualRange* range = nullptr;
    // There is no early exit, because a later match overrides an earlier one: if the first and
    // third ranges hold, the third is returned.
    for (const UsualRange& r : result.typical)
        if (values.holds(r.when))
            range = &r;
    return range;
}

std::string UsualRangeText(const UsualRange& range, const std::string& decimalMark)
{
    const std::string text =
        fixed(range.min, range.decimals, decimalMark) + "…" + fixed(range.max, range.decimals, decimalMark);
    return range.factor.empty() ? text : "(" + text + ")·" + range.factor;
}
