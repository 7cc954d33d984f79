/*
 * Tests result texts and numbers and keeps the message of the first fault. The checks return the
 * same object so that they can be chained, and once a refusal is set later ones leave it alone, so
 * call order decides which fault is named.
 */
#include "shell/shown_check.h"

#include <cmath>

namespace {

const char* const kBeyondReason = ": исходные данные вне разумных пределов!";

std::size_t codePoints(const std::string& text)
{
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "mэ" counts as 2
    // characters although it takes 3 bytes.
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

bool FitsShown(const std::string& text, std::size_t chars)
{
    const std::string shown = !text.empty() && text[0] == ' ' ? text.substr(1) : text;
    for (const char* word : {"inf", "nan", "E"})
        if (shown.find(word) != std::string::npos)
            return false;
    return codePoints(shown) <= chars;
}

ShownCheck& ShownCheck::field(const std::string& symbol, const std::string& text, std::size_t chars)
{
    // A blank follows "=" only if the text does not bring its own.
    if (ok() && !FitsShown(text, chars))
        refusal_ = "Результат " + symbol + " =" + (text.empty() || text[0] != ' ' ? " " : "") + text
                   + " не помещается в поле" + kBeyondReason;
    return *this;
}

ShownCheck& ShownCheck::grid(const GridTexts& rows, std::size_t from, std::size_t chars)
{
    // Row 0 holds the headers. A cell beyond the header's width is reported with an empty column
    // name.
    for (std::size_t r = 1; ok() && r < rows.size(); ++r)
        for (std::size_t c = from; ok() && c < rows[r].size(); ++c)
            if (!FitsShown(rows[r][c], chars))
                refusal_ = "Значение " + rows[r][c] + " в столбце \"" + (c < rows[0].size() ? rows[0][c] : "")
                           + "\" не помещается в таблицу" + kBeyondReason;
    return *this;
}

ShownCheck& ShownCheck::value(const std::string& symbol, double v)
{
    if (ok() && !std::isfinite(v))
        refusal_ = "Величина " + symbol + " не определена" + kBeyondReason;
    return *this;
}

ShownCheck& ShownCheck::values(const std::string& symbol, const std::vector<double>& v)
{
    for (double x : v)
        value(symbol, x);
    return *this;
}

ShownCheck& ShownCheck::values(const std::string& symbol, const std::vector<std::vector<double>>& v)
{
    for (const std::vector<double>& row : v)
        values(symbol, row);
    return *this;
}
