#include "shell/numeric_text.h"

#include "shell/state.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <algorithm>

namespace {

// The exact decimal expansion of a double: "d.ddd…e±x" printed with enough
// digits that the expansion is complete, split into digits and exponent.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zero unless the value is 0
    int exponent = 0;   // value = 0.d1d2d3… × 10^(exponent + 1)
};

Decimal exactDecimal(double value)
{
    char buf[800];
    std::snprintf(buf, sizeof buf, "%.767e", value);
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            d.digits += *p;
    d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds the digit string to `keep` digits, half away from zero; returns true
// when the rounding carried into a new leading digit.
bool roundDigits(std::string& digits, int keep)
{
    if (keep < 0) {
        digits = "0";
        return false;
    }
    if (static_cast<int>(digits.size()) <= keep) {
        digits.append(keep - digits.size(), '0');
        return false;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return false;
    for (int i = keep - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Fixed point with "." and exactly `decimals` decimals, halves away from zero.
std::string fixedPoint(double value, int decimals)
{
    if (!std::isfinite(value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%f", value);
        return buf;
    }
    decimals = std::max(decimals, 0);
    Decimal d = exactDecimal(value);
    const int intDigits = d.exponent + 1; // digits before the point (may be ≤ 0)
    std::string digits = d.digits;
    if (intDigits < 0)
        digits.insert(0, -intDigits, '0');
    const int lead = std::max(intDigits, 0);
    const bool carried = roundDigits(digits, lead + decimals);
    const int before = lead + (carried ? 1 : 0);
    std::string whole = before > 0 ? digits.substr(0, before) : "0";
    std::string frac = digits.substr(before, decimals);
    std::string out = whole;
    if (decimals > 0)
        out += "." + frac;
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    if (d.negative && !zero)
        out.insert(0, "-");
    return out;
}

// Mantissa with `decimals` decimals and the decimal exponent, halves away from zero.
std::pair<std::string, int> scientific(double value, int decimals)
{
    Decimal d = exactDecimal(value);
    std::string digits = d.digits;
    int exponent = d.exponent;
    if (roundDigits(digits, 1 + decimals)) {
        ++exponent;
        digits.pop_back();
    }
    std::string mantissa = digits.substr(0, 1);
    if (decimals > 0)
        mantissa += "." + digits.substr(1);
    if (d.negative)
        mantissa.insert(0, "-");
    return {mantissa, exponent};
}

std::string withDecSep(std::string text)
{
    const std::string sep = DecSepOrDot();
    std::string out;
    for (char c : text) {
        if (c == '.' || c == ',')
            out += sep;
        else
            out += c;
    }
    return out;
}

std::string dropTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// General format with up to 15 significant digits and "." as separator.
std::string general(double value)
{
    if (value == 0)
        return "0";
    if (!std::isfinite(value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", value);
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string text = buf;
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent >= -5 && exponent < 15) {
        std::snprintf(buf, sizeof buf, "%.*f", std::max(14 - exponent, 0), value);
        return dropTrailingZeros(buf);
    }
    return dropTrailingZeros(text.substr(0, e)) + "E" + std::to_string(exponent);
}

// Superscript forms of the one exponent digit; 4 to 9 stay plain.
std::string exponentDigit(char digit)
{
    switch (digit) {
    case '1': return "¹";
    case '2': return "²";
    case '3': return "³";
    default: return std::string(1, digit);
    }
}

long double powerOfTen(int n)
{
    long double p = 1;
    for (int i = 0; i < std::abs(n); ++i)
        p *= 10;
    return n >= 0 ? p : 1 / p;
}

bool isBlank(unsigned char c)
{
    return c <= ' ';
}

int codePointCount(const std::string& text, std::size_t bytes)
{
    int count = 0;
    for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Scans a decimal real (sign, digits, fraction, exponent); returns the byte
// index of the first character that does not belong to it, or npos when the
// whole text is a number.
std::size_t scanNumber(const std::string& t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return i;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (i >= t.size() || !isDigit(t[i]))
            return i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
    }
    return i < t.size() ? i : std::string::npos;
}

} // namespace

std::string DecSepOrDot()
{
    return state().DecSep.empty() ? "." : state().DecSep;
}

std::string StrFix(double value, int /*width*/, int decimals)
{
    // The width only pads with leading blanks, which are removed anyway.
    return withDecSep(fixedPoint(value, decimals));
}

std::string FloatToStrSep(double value)
{
    return value == 0 ? std::string() : withDecSep(general(value));
}

std::string RoundToStr(int decimals, double value)
{
    return withDecSep(general(RoundN(decimals, value)));
}

std::string FloatToStrExp(double value, int decimals, int digits, bool zeros)
{
    const double rounded = RoundN(decimals, value);
    std::string text;
    if (digits > 0 && std::trunc(std::fabs(rounded)) > std::pow(10.0, digits) - 1) {
        auto [mantissa, exponent] = scientific(rounded, 2);
        const std::string e = std::to_string(exponent);
        text = mantissa + "·10" + exponentDigit(e.back());
    } else if (rounded == 0 && RoundN(2 * decimals, value) != 0) {
        auto [mantissa, exponent] = scientific(RoundN(decimals + 2, value), 1);
        const std::string e = std::to_string(std::abs(exponent));
        text = mantissa + "·10-" + exponentDigit(e.back());
    } else if (rounded == 0) {
        text = "0";
    } else {
        text = fixedPoint(rounded, decimals);
        if (!zeros)
            text = dropTrailingZeros(text);
    }
    return withDecSep(text);
}

double RoundN(int decimals, long double value)
{
    // The step is a double, quotient and product are extended: a half held
    // in extended precision (2.345L) meets the step 0.01, stored a hair above
    // a hundredth, and rounds down to 2.34.
    const double p = static_cast<double>(powerOfTen(-decimals));
    const long double q = value / p;
    const long double whole = value >= 0 ? std::trunc(q + 0.5L) : std::trunc(q - 0.5L);
    // The result itself from the exact power of ten: 14 stays 14, not a
    // last bit above it.
    return static_cast<double>(decimals >= 0 ? whole / powerOfTen(decimals) : whole * powerOfTen(-decimals));
}

double PowerReal(double a, double b)
{
    return std::exp(a * std::log(b));
}

double StrToFloatZero(const std::string& text)
{
    if (text.empty())
        return 0;
    const ParsedNumber n = ParseNumber(text);
    if (n.empty || n.badPosition)
        throw std::invalid_argument("'" + text + "' is not a valid floating point value");
    return n.value;
}

ParsedNumber ParseNumber(const std::string& raw)
{
    ParsedNumber n;
    std::size_t from = 0;
    std::size_t to = raw.size();
    while (from < to && isBlank(raw[from]))
        ++from;
    while (to > from && isBlank(raw[to - 1]))
        --to;
    n.text = raw.substr(from, to - from);
    if (n.text.empty()) {
        n.empty = true;
        return n;
    }
    std::string dotted = n.text;
    for (char& c : dotted)
        if (c == ',')
            c = '.';
    const std::size_t stop = scanNumber(dotted);
    double value = 0;
    if (stop == std::string::npos) {
        const char* first = dotted.data() + (dotted[0] == '+' ? 1 : 0);
        const auto result = std::from_chars(first, dotted.data() + dotted.size(), value);
        if (result.ec == std::errc() && std::isfinite(value)) {
            n.value = value;
            n.text = withDecSep(n.text);
            return n;
        }
        // Too large for a double: the exponent is what is wrong.
        const std::size_t e = dotted.find_first_of("eE");
        n.badPosition = codePointCount(dotted, e == std::string::npos ? dotted.size() - 1 : e) + 1;
        return n;
    }
    n.badPosition = codePointCount(dotted, stop) + 1;
    return n;
}

bool InLimits(double value, double min, double max)
{
    const double tolerance = 0.0001;
    const bool belowMin = min - std::fabs(min) * tolerance > value;
    const bool aboveMax = value - std::fabs(value) * tolerance > max;
    return !belowMin && !aboveMax;
}

std::string BadPositionMessage(const std::string& text, int position, const std::string& lineBreak)
{
    return text + lineBreak + "Ошибка в позиции " + std::to_string(position);
}

std::string OutOfLimitsMessage(const std::string& text)
{
    return text + "\r" + "Выход за допустимые пределы";
}
