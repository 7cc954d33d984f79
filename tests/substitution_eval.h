// The tests' own reading of a note's substitution ("(293 + 20 + 0,036·750)/
// (1 + 0,036)"), written apart from the program's renderer after the grammar
// of the --steps line: a recursive descent that evaluates with interval
// arithmetic, every number standing for the values its shown decimals round
// to, every bound rounded outwards. So a test can say: the step's result
// lies within what the rounding of the numbers put in allows.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

// A closed interval, both ends included. Results of the arithmetic keep lo at or below hi;
// ShownInterval uses the reversed pair {1, 0} to mean that there is no number.
struct Interval {
    double lo = 0;
    double hi = 0;

    bool contains(double x) const { return lo <= x && x <= hi; }
    // Touching ends count as meeting: 1 to 2 meets 2 to 3.
    bool meets(const Interval& other) const { return lo <= other.hi && other.lo <= hi; }
};

// The value means something only when ok is true; after a refusal it is whatever the abandoned
// calculation left.
struct SubstitutionValue {
    bool ok = false;
    Interval value;
    std::string error; // why and at which byte the text was refused
};

struct SubstitutionRules {
    // Whole numbers (no separator) exact: for texts whose whole numbers are
    // known to be constants or exact inputs, never rounded results.
    bool exactWholeNumbers = false;
};

namespace substitution_eval {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Widens a computed result so that the exact one stays inside despite floating-point rounding.
// Every operation that rounds passes its ends through here, lower end down and upper end up.
inline Interval outward(double lo, double hi)
{
    // Two units in the last place either way: more than the error of any
    // one operation of the C library.
    for (int i = 0; i < 2; ++i) {
        lo = std::nextafter(lo, -kInf);
        hi = std::nextafter(hi, kInf);
    }
    return {lo, hi};
}

inline Interval pi()
{
    // M_PI is itself a rounded number, so the widened pair is what really encloses π.
    return outward(M_PI, M_PI);
}

// Each precedence level is one method that calls the next tighter one: expr, term, signedPower,
// power, primary, and primary returns to expr for a parenthesis. All of them advance the shared
// position at_, so a parser serves one run. It holds only a view, and the text must outlive it.
class Parser {
public:
    Parser(std::string_view text, SubstitutionRules rules) : t_(text), rules_(rules) {}

    SubstitutionValue run()
    {
        SubstitutionValue v;
        skipBlanks();
        if (at_ == t_.size())
            fail("empty text");
        else
            v.value = expr();
        skipBlanks();
        // A valid beginning is not enough: "2 3" stops after the 2 and is refused.
        if (error_.empty() && at_ != t_.size())
            fail("unexpected text");
        v.ok = error_.empty();
        v.error = error_;
        return v;
    }

private:
    std::string_view t_;
    SubstitutionRules rules_;
    std::size_t at_ = 0;
    std::string error_;

    // Keeps the first error only, since later ones are consequences of it. The unbounded interval
    // lets a caller return the call directly, and the loops in expr and term stop once error_ is
    // set.
    Interval fail(const std::string& why)
    {
        if (error_.empty())
            error_ = why + " at byte " + std::to_string(at_);
        return {-kInf, kInf};
    }

    void skipBlanks()
    {
        while (at_ < t_.size() && t_[at_] == ' ')
            ++at_;
    }

    // The token at the current position (after blanks), consumed if it matches.
    bool take(std::string_view token)
    {
        skipBlanks();
        // at_ may equal the text's size, where substr gives an empty view and no token matches. A
        // position beyond the size would throw, so at_ must never pass the end.
        if (t_.substr(at_, token.size()) != token)
            return false;
        at_ += token.size();
        return true;
    }

    // The typographic minus takes several bytes in UTF-8, so it is compared as a string and not as
    // one character.
    bool takeMinus() { return take("−") || take("-"); }

    bool isDigit(std::size_t i) const { return i < t_.size() && t_[i] >= '0' && t_[i] <= '9'; }

    // Adds and subtracts from left to right, so 10 − 4 − 3 is (10 − 4) − 3. Subtraction adds the
    // negated interval, which pairs the lower end of one with the upper end of the other.
    Interval expr()
    {
        Interval x = term();
        while (error_.empty()) {
            if (take("+"))
                x = add(x, term());
            else if (takeMinus())
                x = add(x, negate(term()));
            else
                break;
        }
        return x;
    }

    // Multiplication and division share one level and run from left to right: 6/2·3 is (6/2)·3,
    // not 6/(2·3).
    Interval term()
    {
        Interval x = signedPower();
        while (error_.empty()) {
            if (take("·") || take("×"))
                x = multiply(x, signedPower());
            else if (take("/"))
                x = divide(x, signedPower());
            else
                break;
        }
        return x;
    }

    // The sign is applied after the power, so −2^2 is −(2^2). Calling itself also allows a sign
    // after an operator, as in 3·−2.
    Interval signedPower()
    {
        if (takeMinus())
            return negate(signedPower());
        return power();
    }

    Interval power()
    {
        skipBlanks();
        // A bare "10" as a base is taken as exact. Read as a rounded number it would be 9.5 to
        // 10.5, and 10^3 would spread from about 857 to 1158. "100" and "10,5" do not qualify. The
        // later substr calls run only after "10" has matched, so their position stays within the
        // text.
        const bool ten = t_.substr(at_, 2) == "10" && !isDigit(at_ + 2) && t_.substr(at_ + 2, 1) != "," &&
                         t_.substr(at_ + 2, 1) != ".";
        const Interval base = primary();
        if (!error_.empty() || !take("^"))
            return base;
        long long whole = 0;
        if (wholeExponent(whole))
            return ten ? outward(std::pow(10.0, whole), std::pow(10.0, whole)) : integerPower(base, whole);
        // Reading the exponent through signedPower makes powers group from the right: 2^3^2 is
        // 2^(3^2).
        return realPower(base, signedPower());
    }

    // A whole number right after "^", signed or not, that nothing follows
    // into a larger exponent: exact.
    bool wholeExponent(long long& n)
    {
        // Every refusal puts the position back here, so power can read the same exponent again as
        // a general expression.
        const std::size_t start = at_;
        const bool negative = takeMinus();
        skipBlanks();
        std::size_t end = at_;
        while (isDigit(end))
            ++end;
        // No digit, as in "^(", or a fraction, as in "^0,5", is left to realPower.
        if (end == at_ || (end < t_.size() && (t_[end] == ',' || t_[end] == '.'))) {
            at_ = start;
            return false;
        }
        std::from_chars(t_.data() + at_, t_.data() + end, n);
        at_ = end;
        // In 2^3^2 the 3 is only the base of a further power, and a number with a degree sign is
        // an angle, so neither is a plain whole exponent.
        if (take("^") || take("°")) {
            at_ = start;
            return false;
        }
        if (negative)
            n = -n;
        return true;
    }

    Interval primary()
    {
        skipBlanks();
        if (isDigit(at_)) {
            Interval x = number();
            // Degrees become radians at once; the 180 is exact and adds no rounding of its own.
            if (take("°"))
                x = multiply(x, divide(pi(), {180, 180}));
            return x;
        }
        if (take("π"))
            return pi();
        if (take("("))
            return closed(expr());
        // None of these names begins another, so their order does not matter: "arcsin" does not
        // start with "sin".
        static const std::string_view functions[] = {"√", "exp", "ln", "sin", "cos", "arcsin"};
        for (std::string_view f : functions) {
            if (t_.substr(at_, f.size()) == f) {
                at_ += f.size();
                if (!take("("))
                    return fail("\"(\" expected after a function");
                return apply(f, closed(expr()));
            }
        }
        return fail("number, \"π\", \"(\" or a function expected");
    }

    // The argument is evaluated before this call, so the position already stands where the closing
    // parenthesis must be.
    Interval closed(const Interval& x)
    {
        if (error_.empty() && !take(")"))
            return fail("\")\" expected");
        return x;
    }

    Interval number()
    {
        std::string dotted;
        while (isDigit(at_))
            dotted += t_[at_++];
        int decimals = 0;
        if (at_ < t_.size() && (t_[at_] == ',' || t_[at_] == '.')) {
            ++at_;
            if (!isDigit(at_))
                return fail("digit expected after the separator");
            // Comma and point both become a point, the only separator from_chars reads, whatever
            // the locale.
            dotted += '.';
            for (; isDigit(at_); ++decimals)
                dotted += t_[at_++];
        }
        double v = 0;
        std::from_chars(dotted.data(), dotted.data() + dotted.size(), v);
        if (decimals == 0 && rules_.exactWholeNumbers)
            return {v, v};
        // Half a unit of the last shown decimal either way: "0,036" stands for 0.0355 to 0.0365,
        // and "750" for 749.5 to 750.5.
        const double half = 0.5 / std::pow(10.0, decimals);
        return outward(v - half, v + half);
    }

    Interval apply(std::string_view f, const Interval& x)
    {
        if (!error_.empty())
            return x;
        if (f == "√") {
            if (x.hi < 0)
                return fail("root of a negative number");
            // Only a wholly negative argument is refused. A shown 0 stands for −0.5 to 0.5, and
            // its negative part is cut off before the root.
            return outward(std::sqrt(std::max(x.lo, 0.0)), std::sqrt(x.hi));
        }
        if (f == "exp")
            return exp(x);
        if (f == "ln")
            return ln(x);
        if (f == "sin")
            return sine(x);
        // The cosine is the sine a quarter turn later, so the search for crests is written once.
        if (f == "cos")
            return sine(add(x, multiply(pi(), {0.5, 0.5})));
        if (x.lo > 1 || x.hi < -1)
            return fail("arcsin beyond ±1");
        // What is left is arcsin. Rounding can push an argument past 1, as "1,0" reaches 1.05, so
        // the ends are cut to the function's domain. The function rises throughout, so the ends
        // give the extremes.
        return outward(std::asin(std::max(x.lo, -1.0)), std::asin(std::min(x.hi, 1.0)));
    }

    static Interval add(const Interval& a, const Interval& b) { return outward(a.lo + b.lo, a.hi + b.hi); }
    // Changing the sign is exact and swaps the ends, so no widening is needed.
    static Interval negate(const Interval& a) { return {-a.hi, -a.lo}; }

    static Interval span(double p, double q, double r, double s)
    {
        auto zeroNaN = [](double v) { return std::isnan(v) ? 0.0 : v; }; // 0·∞ as 0
        // Comparisons with NaN are false, which would make min and max depend on the order of the
        // arguments, so it is replaced first.
        p = zeroNaN(p), q = zeroNaN(q), r = zeroNaN(r), s = zeroNaN(s);
        return outward(std::min({p, q, r, s}), std::max({p, q, r, s}));
    }

    static Interval multiply(const Interval& a, const Interval& b)
    {
        // With signs unknown, any pair of ends may give an extreme: −1 to 2 times 3 to 4 has the
        // products −3, −4, 6 and 8, hence −4 to 8.
        return span(a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi);
    }

    Interval divide(const Interval& a, const Interval& b)
    {
        // A quotient has no bound when the divisor can reach zero. "2 − 1" with rounded numbers
        // runs from 0 to 2 and is refused here, but passes with exactWholeNumbers.
        if (b.lo <= 0 && b.hi >= 0)
            return fail("divisor may be zero");
        return span(a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi);
    }

    static Interval exp(const Interval& x) { return outward(std::exp(x.lo), std::exp(x.hi)); }

    Interval ln(const Interval& x)
    {
        if (x.lo <= 0)
            return fail("logarithm of a number that may be 0 or less");
        return outward(std::log(x.lo), std::log(x.hi));
    }

    Interval integerPower(const Interval& x, long long n)
    {
        if (n == 0)
            return {1, 1};
        // Goes through divide, so a base that may be zero is refused. For 2^−2 the base 1.5 to 2.5
        // squares to 2.25 to 6.25, giving 0.16 to about 0.444.
        if (n < 0)
            return divide({1, 1}, integerPower(x, -n));
        const double a = std::pow(x.lo, static_cast<double>(n));
        const double b = std::pow(x.hi, static_cast<double>(n));
        if (n % 2 == 1 || x.lo >= 0)
            return outward(std::min(a, b), std::max(a, b));
        // An even power falls over negative numbers, so the ends swap: −3 to −2 squared is 4 to 9.
        if (x.hi <= 0)
            return outward(b, a);
        // The base spans zero, where an even power is smallest: −1 to 2 squared is 0 to 4, not 1
        // to 4.
        return outward(0, std::max(a, b));
    }

    Interval realPower(const Interval& base, const Interval& exponent)
    {
        if (!error_.empty())
            return base;
        if (base.lo <= 0)
            return fail("real power of a number that may be 0 or less");
        // Uses x^y = exp(y·ln x), which is why the base must be wholly positive.
        return exp(multiply(exponent, ln(base)));
    }

    // sin over an interval: the ends, and ±1 where a crest lies inside.
    static Interval sine(const Interval& x)
    {
        const double turn = 2 * M_PI;
        if (x.hi - x.lo >= turn)
            return {-1, 1};
        const double a = std::sin(x.lo), b = std::sin(x.hi);
        Interval r = outward(std::min(a, b), std::max(a, b));
        auto crestInside = [&](double at) {
            // k is the first turn that brings the crest to the interval's start or later. For 1 to
            // 2 the upper crest gives k = 0 and 1.571, which lies inside, while the lower one
            // gives k = 1 and 4.712, which does not. The small allowance can only widen the
            // result.
            const double k = std::ceil((x.lo - 1e-9 - at) / turn);
            return at + k * turn <= x.hi + 1e-9;
        };
        if (crestInside(M_PI / 2))
            r.hi = 1;
        if (crestInside(-M_PI / 2))
            r.lo = -1;
        // The outward rounding may step just past ±1, which a sine never does.
        return {std::max(r.lo, -1.0), std::min(r.hi, 1.0)};
    }
};

} // namespace substitution_eval

inline SubstitutionValue EvaluateSubstitution(std::string_view text, SubstitutionRules rules = {})
{
    return substitution_eval::Parser(text, rules).run();
}

// The values a shown number ("328,3", "-1,5", "−1,5") stands for, an angle
// in degrees ("7,16°") for its radians; lo > hi for a text that is no such
// number.
inline Interval ShownInterval(std::string_view text)
{
    bool negative = false;
    for (std::string_view minus : {"−", "-"})
        if (text.substr(0, minus.size()) == minus) {
            // The sign is taken off first because the character check below accepts digits and
            // separators only; it comes back at the end.
            text.remove_prefix(minus.size());
            negative = true;
            break;
        }
    constexpr std::string_view degree = "°";
    const std::string_view digits = text.ends_with(degree) ? text.substr(0, text.size() - degree.size()) : text;
    const SubstitutionValue v = EvaluateSubstitution(text);
    // Evaluating alone would also accept "2+3" or "π", so the characters are checked as well.
    const bool number =
        v.ok && !digits.empty() && digits.find_first_not_of("0123456789,.") == std::string_view::npos;
    if (!number)
        return {1, 0};
    // Negation swaps the ends: "-1,5" gives −1.55 to −1.45.
    return negative ? Interval{-v.value.hi, -v.value.lo} : v.value;
}

// The result as shown agrees with its substitution within the rounding of
// both.
inline bool SubstitutionAgrees(std::string_view substitution, std::string_view result, SubstitutionRules rules = {})
{
    const SubstitutionValue v = EvaluateSubstitution(substitution, rules);
    const Interval shown = ShownInterval(result);
    // The order of the ends is checked first, because meets alone could accept the {1, 0} of an
    // unreadable result against a wide interval such as −1 to 2.
    return v.ok && shown.lo <= shown.hi && v.value.meets(shown);
}
