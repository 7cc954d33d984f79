#include "shell/numeric_text.h"

#include "shell/state.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <algorithm>

namespace {

// The exact decimal expansion of a double: "d.ddd…e±x" printed with enough
// digits that the expansion is complete, split into digits and exponent.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zero unless the value is 0
    int exponent = 0;   // value = 0.d1d2d3… × 10^(exponent + 1)
};

// The C library's printf follows LC_NUMERIC; to_chars never does.
std::string chars(double value, std::chars_format format, int precision)
{
    char buf[800];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    return std::string(buf, result.ptr);
}

Decimal exactDecimal(double value)
{
    const std::string text = chars(value, std::chars_format::scientific, 767);
    Decimal d;
    const char* p = text.c_str();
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
    if (!std::isfinite(value))
        return chars(value, std::chars_format::fixed, 0);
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
    if (!std::isfinite(value))
        return chars(value, std::chars_format::general, 6);
    const std::string text = chars(value, std::chars_format::scientific, 14);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent >= -5 && exponent < 15)
        return dropTrailingZeros(chars(value, std::chars_format::fixed, std::max(14 - exponent, 0)));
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

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The byte index in the typed text of the byte `index` of its dotted form
// (a separator of several bytes became one ".").
std::size_t originalBytes(const std::string& typed, const std::string& dotted, std::size_t index,
                          const std::string& sep)
{
    if (sep.size() <= 1 || typed.size() == dotted.size())
        return index;
    std::size_t t = 0;
    for (std::size_t d = 0; d < index && t < typed.size(); ++d)
        t += typed.compare(t, sep.size(), sep) == 0 ? sep.size() : 1;
    return t;
}

// The power of ten of a well-formed number's leading digit plus one: > 0 for
// values of 1 and more, saturating for absurd exponents.
long long decimalMagnitude(const std::string& t)
{
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    long long position = 0; // digits before the point, counted from the first non-zero
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; i < t.size() && (isDigit(t[i]) || t[i] == '.'); ++i) {
        if (t[i] == '.') {
            afterPoint = true;
        } else if (!seenNonZero && t[i] == '0') {
            if (afterPoint)
                --position;
        } else {
            seenNonZero = true;
            if (!afterPoint)
                ++position;
        }
    }
    long long exponent = 0;
    if (i < t.size()) { // 'e' or 'E'
        ++i;
        const bool negative = t[i] == '-';
        if (t[i] == '+' || t[i] == '-')
            ++i;
        for (; i < t.size(); ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    return position + exponent;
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

std::string WithDecSep(const std::string& dotted)
{
    return withDecSep(dotted);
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

int WholeNumber(double value)
{
    return static_cast<int>(std::clamp(std::nearbyint(value), -2.0e9, 2.0e9));
}

double RoundN(int decimals, long double value)
{
    // A half that the value holds exactly (281.25 to one decimal) goes away
    // from zero. Any other value meets the step as a double, stored a hair
    // above a power of ten: 2.345L, a half only in extended precision, then
    // rounds down to 2.34 as before.
    const long double scale = powerOfTen(std::abs(decimals));
    const long double exact = decimals >= 0 ? value * scale : value / scale;
    const long double error = decimals >= 0 ? std::fma(value, scale, -exact) : std::fma(exact, scale, -value);
    const bool exactHalf = error == 0 && std::fabs(exact - std::trunc(exact)) == 0.5L;
    const long double q = exactHalf ? exact : value / static_cast<double>(powerOfTen(-decimals));
    const long double whole = value >= 0 ? std::trunc(q + 0.5L) : std::trunc(q - 0.5L);
    // The result itself from the exact power of ten: 14 stays 14, not a
    // last bit above it.
    return static_cast<double>(decimals >= 0 ? whole / scale : whole * scale);
}

double PowerReal(double a, double b)
{
    return std::exp(a * std::log(b));
}

std::optional<double> StrToFloatZero(const std::string& text)
{
    if (text.empty())
        return 0.0;
    const ParsedNumber n = ParseNumber(text);
    if (n.empty || n.badPosition || n.outOfRange)
        return std::nullopt;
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
    std::string dotted = replaceAll(n.text, ",", ".");
    const std::string sep = DecSepOrDot();
    if (sep != "." && sep != ",")
        dotted = replaceAll(dotted, sep, ".");
    const std::size_t stop = scanNumber(dotted);
    if (stop != std::string::npos) {
        n.badPosition = codePointCount(n.text, originalBytes(n.text, dotted, stop, sep)) + 1;
        return n;
    }
    double value = 0;
    const char* first = dotted.data() + (dotted[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(first, dotted.data() + dotted.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Well formed but beyond a double: too large is out of limits, too
        // small is the zero a calculator would show.
        if (decimalMagnitude(dotted) > 0) {
            n.outOfRange = true;
            return n;
        }
        value = dotted[0] == '-' ? -0.0 : 0.0;
    }
    n.value = value;
    n.text = withDecSep(n.text);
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
