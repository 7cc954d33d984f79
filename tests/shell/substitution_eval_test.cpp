// The tests' evaluator of substitutions on texts whose values are known.
#include "substitution_eval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SubstitutionEval, KnownTextsGiveTheirValues)
{
    const SubstitutionRules exact{.exactWholeNumbers = true};
    // The texts also fix the order of operations: 8/4/2 is (8/4)/2 = 1, but 2^3^2 is 2^(3^2) =
    // 512, and −2^2 is −(2^2) = -4. For √(0,00) the part of the spread below zero is cut off,
    // which leaves 0 to √0.005.
    struct Case {
        const char* text;
        double value;
        // With empty rules a plain number stands for all that rounds to it: 2 is 1.5 to 2.5 and 3
        // is 2.5 to 3.5, so 2 + 3 runs from 4 to 6. With exactWholeNumbers 2 is just 2, but 1,5 is
        // still 1.45 to 1.55, so 1,5·2 runs from 2.9 to 3.1.
        double lo, hi; // the interval, to within a millionth
        SubstitutionRules rules;
    } cases[] = {
        {"2 + 3", 5, 5, 5, exact},
        {"2 + 3", 5, 4, 6, {}},             // each whole number ± 0,5
        {"0,036", 0.036, 0.0355, 0.0365, {}}, // ± half the last decimal
        {"0.036", 0.036, 0.0355, 0.0365, exact},
        {"1,5·2", 3, 2.9, 3.1, exact},
        {"1,5×2", 3, 2.9, 3.1, exact},
        {"7 − 2 - 1", 4, 4, 4, exact},
        {"8/4/2", 1, 1, 1, exact},
        {"2·3^2", 18, 18, 18, exact},
        {"−2^2", -4, -4, -4, exact},
        {"(−2)^2", 4, 4, 4, exact},
        {"-(-2)", 2, 2, 2, exact},
        {"2·−3", -6, -6, -6, exact},
        {"2^3^2", 512, 512, 512, exact},
        {"2^−1", 0.5, 0.5, 0.5, exact},
        {"1,5^2", 2.25, 1.45 * 1.45, 1.55 * 1.55, {}}, // the exponent exact, the base not
        {"10^−6", 1e-6, 1e-6, 1e-6, {}},             // powers of ten exact
        {"3·10^6", 3e6, 2.5e6, 3.5e6, {}},
        {"16^(1/2)", 4, 4, 4, exact},
        {"√(16)", 4, 4, 4, exact},
        {"√(0,00)", 0, 0, std::sqrt(0.005), {}},
        {"exp(0)", 1, 1, 1, exact},
        {"ln(1)", 0, 0, 0, exact},
        {"exp(ln(5)/(2 − 1))", 5, 5, 5, exact},
        {"π", M_PI, M_PI, M_PI, {}},
        {"sin(30°)", 0.5, 0.5, 0.5, exact},
        {"sin(90°)", 1, 1, 1, exact},
        {"sin(80°)", std::sin(80 * M_PI / 180), std::sin(79.5 * M_PI / 180), std::sin(80.5 * M_PI / 180), {}},
        {"sin(90°)", 1, std::sin(89.5 * M_PI / 180), 1, {}}, // the crest inside
        {"cos(π)", -1, -1, -1, {}},
        {"arcsin(1)", M_PI / 2, M_PI / 2, M_PI / 2, exact},
        {"0,1 + 0,2", 0.3, 0.2, 0.4, {}},
        {"1/3·3", 1, 1, 1, exact},
        {" ( 2 + 3 ) · 4 ", 20, 20, 20, exact},
    };
    for (const Case& c : cases) {
        const SubstitutionValue v = EvaluateSubstitution(c.text, c.rules);
        ASSERT_TRUE(v.ok) << c.text << ": " << v.error;
        EXPECT_TRUE(v.value.contains(c.value)) << c.text << " = [" << v.value.lo << ", " << v.value.hi << "]";
        // The tolerance is relative above 1 and absolute below: a bound of 2.5e6 may be off by
        // 2.5, one of 0.5 by a millionth.
        EXPECT_NEAR(v.value.lo, c.lo, 1e-6 * std::max(1.0, std::fabs(c.lo))) << c.text;
        EXPECT_NEAR(v.value.hi, c.hi, 1e-6 * std::max(1.0, std::fabs(c.hi))) << c.text;
    }
}

TEST(SubstitutionEval, RefusesWhatTheGrammarDoesNotHold)
{
    const char* refused[] = {
        "",       "  ",       "2 +",    "(2",       "2)",       "2 3",      "√4",     "exp 1",  "1,2,3",
        "1,",     ",5",       "x",      "2 ** 3",   "2^",       "sin30",    "2 = 2",  "1e3",    "∞",
        "ln(0)",  "√(−4)",    "(−8)^(1/3)",         "2/(1 − 1)", "arcsin(2)", "ln(−1)", "2·(3",
    };
    for (const char* text : refused) {
        // Whole numbers are exact here so that 1 − 1 is precisely 0 and ln(0) is taken at 0; as
        // rounded numbers both would be intervals around zero, which is a different question.
        const SubstitutionValue v = EvaluateSubstitution(text, {.exactWholeNumbers = true});
        EXPECT_FALSE(v.ok) << "'" << text << "' = [" << v.value.lo << ", " << v.value.hi << "]";
        EXPECT_FALSE(v.error.empty()) << text;
    }
}

TEST(SubstitutionEval, AShownResultStandsForWhatRoundsToIt)
{
    const Interval r = ShownInterval("328,3");
    EXPECT_NEAR(r.lo, 328.25, 1e-9);
    EXPECT_NEAR(r.hi, 328.35, 1e-9);
    // Both the ASCII hyphen and the minus sign are read, and the lower bound is the one farther
    // from zero.
    for (const char* negative : {"-1,5", "−1,5"}) {
        const Interval n = ShownInterval(negative);
        EXPECT_NEAR(n.lo, -1.55, 1e-9) << negative;
        EXPECT_NEAR(n.hi, -1.45, 1e-9) << negative;
    }
    for (const char* notANumber : {"1e3", "∞", "", "1 + 2", "-", "2,5 К"}) {
        const Interval bad = ShownInterval(notANumber);
        // A result that cannot be read comes back with its bounds crossed, an interval that holds
        // no number.
        EXPECT_GT(bad.lo, bad.hi) << notANumber;
        EXPECT_FALSE(SubstitutionAgrees("1", notANumber)) << notANumber;
    }
    // 1 is exact and 0,5 is 0.45 to 0.55, so the text gives 0.725 to 0.775. That overlaps 0,75
    // (0.745 to 0.755) but not 0,80 (0.795 to 0.805).
    EXPECT_TRUE(SubstitutionAgrees("(1 + 0,5)/2", "0,75", {.exactWholeNumbers = true}));
    EXPECT_FALSE(SubstitutionAgrees("(1 + 0,5)/2", "0,80", {.exactWholeNumbers = true}));
    EXPECT_FALSE(SubstitutionAgrees("(1 + ", "0,75"));
}

} // namespace
