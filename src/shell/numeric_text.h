// Numbers to text and text to numbers, the same way in every window:
// shown with the locale's separator (DecSep), read with "." or ",".
#pragma once

#include <optional>
#include <string>

// Fixed point with exactly `decimals` decimals, never in exponent form,
// no leading blanks; halves of the stored value round away from zero.
std::string StrFix(double value, int width, int decimals);

// General format, up to 15 significant digits, no trailing zeros; 0 gives "".
std::string FloatToStrSep(double value);

// A number written with "." (a table's default, a demonstration) as an
// edit shows it: with DecSep.
std::string WithDecSep(const std::string& dotted);

// RoundN(decimals, value) in the general format; 0 gives "0".
std::string RoundToStr(int decimals, double value);

// Axis and table numbers: a power-of-ten form for very large values (more
// than `digits` integer digits, when digits > 0) and for values that vanish
// at `decimals` but not at twice as many. `zeros` keeps trailing zeros.
std::string FloatToStrExp(double value, int decimals, int digits, bool zeros);

// Half away from zero to `decimals` places (negative: tens, hundreds ...),
// computed in extended precision. Halves that are not held exactly follow
// the stored value.
double RoundN(int decimals, long double value);

// A whole-number input: the nearest integer, halves to even; beyond the int
// range held at its ends.
int WholeNumber(double value);

// b raised to the real power a, as exp(a * ln b); b must be positive.
double PowerReal(double a, double b);

// 0 for the empty text, else the number ("." or "," or DecSep); nothing
// for a text that is no number or lies beyond a double, for the caller to
// refuse. Never throws.
std::optional<double> StrToFloatZero(const std::string& text);

// What one typed text holds.
struct ParsedNumber {
    std::string text;    // trimmed; with DecSep when it parsed
    bool empty = false;  // nothing but blanks
    int badPosition = 0; // 1-based character of the first bad character, 0 if none
    bool outOfRange = false; // well formed but too large for a double
    double value = -1.0; // only when neither empty, bad nor out of range
};

ParsedNumber ParseNumber(const std::string& raw);

// The limit check of every reader: min and max get a tolerance of 0.01 %
// (outwards, also for negative limits); NaN passes.
bool InLimits(double value, double min, double max);

// Message texts of the readers (a line break between the typed text and the reason).
std::string BadPositionMessage(const std::string& text, int position, const std::string& lineBreak);
std::string OutOfLimitsMessage(const std::string& text);

// The decimal separator to write with ("." until the locale's is known).
std::string DecSepOrDot();
