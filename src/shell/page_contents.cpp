/*
 * Turns calculation results and computed grids into the plain data of PageContents. Each field's
 * texts pass through ShownText, and tables are squared off by Shaped so that every row has the
 * header's width.
 */
#include "shell/page_contents.h"

#include <algorithm>
#include <utility>

std::string ShownText(const std::string& text)
{
    std::string shown;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A run of blanks is only remembered here and written before the next character, so
            // none appears at either end: " 12  mm " gives "12 mm".
            blank = !shown.empty();
            continue;
        }
        if (blank)
            shown += ' ';
        blank = false;
        shown += c;
    }
    return shown;
}

ShownField ResultField(const ResultQuantity& result, int Measure, const std::string& text, ShownField::Tone tone)
{
    return {result.field.empty() ? result.name : result.field, ShownText(CaptionOf(result, Measure)),
            ShownText(text), ShownText(UnitOf(result, Measure)), tone};
}

ShownField ResultField(const std::vector<ResultQuantity>& results, const std::string& name, int Measure,
                       const std::string& text)
{
    const ResultQuantity* result = FindResult(results, name);
    // An unknown name still gives a field, with the bare name and no caption or unit.
    return result ? ResultField(*result, Measure, text) : ShownField{name, "", ShownText(text), "", {}};
}

ShownTable ComputedTable(std::string name, std::string title, std::vector<std::string> header,
                         const GridTexts& computed)
{
    // Counted before the header is moved into rows.
    const int columns = static_cast<int>(header.size());
    GridTexts rows{std::move(header)};
    if (computed.size() > 1)
        rows.insert(rows.end(), computed.begin() + 1, computed.end());
    else
        rows.emplace_back();
    const int count = static_cast<int>(rows.size());
    return {std::move(name), std::move(title), Shaped(std::move(rows), count, columns)};
}

GridTexts Shaped(GridTexts rows, int rowCount, int columnCount)
{
    // Negative counts become 0, since the cast would otherwise make them huge.
    rows.resize(static_cast<std::size_t>(std::max(rowCount, 0)));
    for (std::vector<std::string>& row : rows)
        row.resize(static_cast<std::size_t>(std::max(columnCount, 0)));
    return rows;
}
