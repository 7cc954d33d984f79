/*
 * Composes the tooltip texts for inputs and results as plain strings, without touching a widget.
 * Each text starts with the quantity and its unit under the current measure, then adds a line for
 * the range if one applies; an input also gets its demonstration value if there is one. The small
 * helpers above the two public functions place the decimal mark, the unit and the factor's symbol.
 */
#include "shell/tooltip_text.h"

namespace {

std::string withMark(std::string text, const std::string& decimalMark)
{
    // Only the first point is replaced: "0.35" with "," gives "0,35", and a text without a point
    // passes unchanged.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalMark);
    return text;
}

std::string withUnit(const std::string& text, const std::string& unit)
{
    return unit.empty() ? text : text + " " + unit;
}

// The symbol a range's bounds are multiples of: the last word of the
// factor's caption ("Давление Po" → "Po").
std::string symbolOf(const ReportValues& values, const std::string& name)
{
    const ReportInput* in = values.table().find(name);
    const std::string meaning = in ? in->meaning : name;
    // With no space in the caption rfind gives npos, and npos + 1 wraps to 0, so the whole caption
    // is used.
    return meaning.substr(meaning.rfind(' ') + 1);
}

} // namespace

std::string InputTooltip(const ReportInput& input, const ReportValues& values, const std::string& decimalMark)
{
    // A plain quantity does not depend on the unit switch, so it is looked up under measure 0.
    const int measure = input.quantity == ReportQuantity::Plain ? 0 : values.measure();
    const std::string unit = UnitOf(input, measure);
    std::string text = MeaningOf(input, measure) + (unit.empty() ? "" : ", " + unit);
    if (const InputRange* range = RangeOf(input, values)) {
        const std::string allowed = AllowedRangeText(*range, 1, decimalMark);
        // Bounds that are multiples of another quantity are written as "(…)·Po" and carry no unit,
        // because they are not values in the input's own unit.
        text += "\nДопустимо: " + (range->factorOf.empty() ? withUnit(allowed, unit)
                                                            : "(" + allowed + ")·" + symbolOf(values, range->factorOf));
    }
    std::string demo = values.text(input.name);
    // For an input with choices the demonstration value is shown in words. The comparison comes
    // before withMark, while the text is still in the form the table gives.
    for (const ReportChoice& c : input.choices)
        if (c.value == demo)
            demo = c.meaning;
    if (!demo.empty())
        text += "\nДемонстрационное значение: " + withUnit(withMark(demo, decimalMark), unit);
    return text;
}

std::string ResultTooltip(const ResultQuantity& result, const ReportValues& values, const std::string& decimalMark)
{
    const int measure = result.quantity == ReportQuantity::Plain ? 0 : values.measure();
    std::string text = (result.meaning.empty() ? "" : result.meaning + " ") + CaptionWithUnit(result, measure);
    if (const UsualRange* range = UsualRangeOf(result, values)) {
        const std::string usual = UsualRangeText(*range, decimalMark);
        text += "\nОбычные значения: " + (range->factor.empty() ? withUnit(usual, UnitOf(result, measure)) : usual);
    }
    return text;
}
