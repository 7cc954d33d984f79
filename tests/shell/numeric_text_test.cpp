#include "shell/numeric_text.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Every case runs with a comma as the locale's separator, so that a "."
// left in a shown number is caught.
class NumericText : public ::testing::Test {
protected:
    void SetUp() override { state().DecSep = ","; }
    void TearDown() override { state().DecSep.clear(); }
};

TEST_F(NumericText, StrFixWritesExactDecimalsWithDecSep)
{
    struct Case {
        double value;
        int width, decimals;
        const char* text;
    } cases[] = {
        {0.1, 3, 1, "0,1"},
        {293, 3, 0, "293"},
        {12.5, 8, 3, "12,500"},
        {-0.04, 6, 1, "0,0"}, // no negative zero
        {-0.05, 6, 1, "-0,1"},
        {2.5, 0, 0, "3"},     // exact halves away from zero
        {-2.5, 0, 0, "-3"},
        {0.125, 6, 2, "0,13"},
        {2.345, 6, 2, "2,35"}, // the stored value lies above the half
        {2.675, 6, 2, "2,67"}, // and this one below
        {1e20, 6, 1, "100000000000000000000,0"},
        {999.96, 6, 1, "1000,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrFix(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST_F(NumericText, RoundNHalvesAwayFromZeroInExtendedPrecision)
{
    EXPECT_EQ(RoundN(0, 2.5), 3);
    EXPECT_EQ(RoundN(0, -2.5), -3);
    EXPECT_EQ(RoundN(-1, 25), 30);
    EXPECT_EQ(RoundN(-1, -25), -30);
    // Halves that are not held exactly follow the stored value.
    EXPECT_DOUBLE_EQ(RoundN(2, 2.345L), 2.34);
    EXPECT_DOUBLE_EQ(RoundN(2, -2.345L), -2.34);
    EXPECT_DOUBLE_EQ(RoundN(2, 2.345), 2.35); // the double lies above the half
    EXPECT_DOUBLE_EQ(RoundN(2, 2.675), 2.67); // and this one below
    EXPECT_DOUBLE_EQ(RoundN(3, 0.0004), 0);
    // Whole numbers stay whole to the last bit.
    for (int decimals : {1, 2, 5, 8})
        for (double whole : {3.0, 14.0, 350.0, -7.0})
            EXPECT_EQ(RoundN(decimals, whole), whole) << decimals << " " << whole;
    EXPECT_EQ(RoundN(2, 0.29), 0.29);
    EXPECT_DOUBLE_EQ(RoundN(3, 0.1 * 1.25), 0.125);
}

// Halves a double holds exactly go away from zero however the step is
// stored: 0.1 and 0.01 as doubles lie above their values and once pulled
// these just under the half.
TEST_F(NumericText, ExactHalvesRoundAwayFromZero)
{
    const struct {
        int decimals;
        double value, rounded;
        const char* shown;
    } cases[] = {
        {1, 281.25, 281.3, "281,3"}, {2, 1.875, 1.88, "1,88"},   {2, 15.625, 15.63, "15,63"},
        {1, 66.25, 66.3, "66,3"},    {1, -66.25, -66.3, "-66,3"}, {3, 0.0625, 0.063, "0,063"},
        {-2, 250, 300, "300"},       {-1, -35, -40, "-40"},      {4, 1.03125, 1.0313, "1,0313"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundN(c.decimals, c.value), c.rounded) << c.value << " to " << c.decimals;
        EXPECT_EQ(RoundToStr(c.decimals, c.value), c.shown) << c.value;
    }
}

// Whole-number inputs go to the even neighbour of a half, unlike RoundN, and
// stay within int however large the number typed.
TEST_F(NumericText, WholeNumbersHalveToEvenWithinInt)
{
    const struct {
        double value;
        int whole;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {5.49, 5}, {1e300, 2000000000}, {-1e300, -2000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeNumber(c.value), c.whole) << c.value;
}

TEST_F(NumericText, GeneralFormats)
{
    EXPECT_EQ(FloatToStrSep(0), "");
    EXPECT_EQ(FloatToStrSep(12.5), "12,5");
    EXPECT_EQ(FloatToStrSep(0.1 + 0.2), "0,3"); // 15 significant digits
    EXPECT_EQ(FloatToStrSep(-3), "-3");
    EXPECT_EQ(FloatToStrSep(1e20), "1E20");
    EXPECT_EQ(RoundToStr(3, 0), "0");
    EXPECT_EQ(RoundToStr(2, 2.675), "2,67");
    EXPECT_EQ(RoundToStr(6, 0.001554321), "0,001554");
    EXPECT_EQ(RoundToStr(1, 1234.56), "1234,6");
}

TEST_F(NumericText, FloatToStrExpPlainLargeAndSmall)
{
    struct Case {
        double value;
        int decimals, digits;
        bool zeros;
        const char* text;
    } cases[] = {
        {12.5, 2, 0, true, "12,50"},
        {12.5, 2, 0, false, "12,5"},
        {12.0, 2, 0, false, "12"},
        {0, 2, 0, true, "0"},
        {350, 0, 0, false, "350"},
        {12345, 0, 4, false, "1,23·104"},  // five integer digits, digits = 4
        {20000, 0, 4, true, "2,00·104"},
        {9999, 0, 4, false, "9999"},       // still fits
        {0.0012, 2, 0, false, "1,2·10-³"},  // vanishes at 2 decimals, not at 4
        {0.012, 1, 0, false, "1,2·10-²"},
        {0.04, 1, 0, false, "4,0·10-²"},
        {0.12, 0, 0, false, "0"},           // no decimals: never the small form
        {0.12, 1, 0, false, "0,1"},
        {0.00001, 2, 0, false, "0"},       // vanishes at 4 decimals too
        {-0.0012, 2, 0, false, "-1,2·10-³"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrExp(c.value, c.decimals, c.digits, c.zeros), c.text) << c.value;
}

TEST_F(NumericText, PowerReal)
{
    EXPECT_DOUBLE_EQ(PowerReal(2, 3), 9);
    EXPECT_NEAR(PowerReal(1.0 / 3, 27), 3, 1e-14);
    EXPECT_DOUBLE_EQ(PowerReal(0, 5), 1);
}

TEST_F(NumericText, ParseAcceptsCommaAndPointAndTrims)
{
    struct Case {
        const char* raw;
        double value;
        const char* shown;
    } cases[] = {
        {"12,5", 12.5, "12,5"},
        {"12.5", 12.5, "12,5"},
        {" 7 ", 7, "7"},
        {"\t-0.5\n", -0.5, "-0,5"},
        {"+3", 3, "+3"},
        {".5", 0.5, ",5"},
        {"5.", 5, "5,"},
        {"1e3", 1000, "1e3"},
        {"2,5E-2", 0.025, "2,5E-2"},
    };
    for (const auto& c : cases) {
        const ParsedNumber n = ParseNumber(c.raw);
        EXPECT_FALSE(n.empty) << c.raw;
        EXPECT_EQ(n.badPosition, 0) << c.raw;
        EXPECT_DOUBLE_EQ(n.value, c.value) << c.raw;
        EXPECT_EQ(n.text, c.shown) << c.raw;
    }
}

TEST_F(NumericText, ParseReportsFirstBadCharacter)
{
    struct Case {
        const char* raw;
        int position;
    } cases[] = {
        {"1.2.3", 4}, {"abc", 1}, {"12x", 3}, {"-", 2}, {"1e", 3},
        {"1e+", 4},   {"1 000", 2}, {"1,2,", 4}, {"5б", 2}, {"бв5", 1},
        {"nan", 1}, {"inf", 1}, {"1e5.5", 4}, {"5\x01" "5", 2}, {"5\x7f", 2},
    };
    for (const auto& c : cases) {
        const ParsedNumber n = ParseNumber(c.raw);
        EXPECT_EQ(n.badPosition, c.position) << c.raw;
        EXPECT_EQ(n.value, -1.0) << c.raw;
    }
}

TEST_F(NumericText, ParseBeyondADoubleIsOutOfRangeAndBelowItIsZero)
{
    const std::string huge(400, '9');
    for (const std::string& raw : {std::string("1e309"), std::string("-1e400"), huge, "1" + huge + ".5",
                                   std::string("1e99999999999999999999")}) {
        const ParsedNumber n = ParseNumber(raw);
        EXPECT_TRUE(n.outOfRange) << raw;
        EXPECT_EQ(n.badPosition, 0) << raw;
        EXPECT_EQ(n.value, -1.0) << raw;
    }
    const std::string tiny = "0." + std::string(400, '0') + "1";
    for (const std::string& raw : {std::string("1e-400"), tiny, std::string("-1e-99999999999999")}) {
        const ParsedNumber n = ParseNumber(raw);
        EXPECT_FALSE(n.outOfRange) << raw;
        EXPECT_EQ(n.badPosition, 0) << raw;
        EXPECT_EQ(n.value, 0.0) << raw;
    }
    EXPECT_EQ(ParseNumber("1e308").value, 1e308);
    EXPECT_EQ(ParseNumber("4.9e-324").value, 4.9e-324); // the smallest double is kept
    EXPECT_EQ(StrToFloatZero("1e309"), std::nullopt);
}

TEST_F(NumericText, ParseTakesTheLocalesOwnSeparatorToo)
{
    state().DecSep = "٫"; // Arabic: two bytes
    EXPECT_EQ(ParseNumber("1٫5").value, 1.5);
    EXPECT_EQ(ParseNumber("1,5").value, 1.5);
    EXPECT_EQ(ParseNumber("1.5").text, "1٫5");
    EXPECT_EQ(ParseNumber("1٫5x").badPosition, 4);
    EXPECT_EQ(StrFix(12.25, 0, 1), "12٫3");
    state().DecSep = ",";
}

TEST_F(NumericText, ParseOfBlanksIsEmpty)
{
    for (const char* raw : {"", "   ", "\t"}) {
        const ParsedNumber n = ParseNumber(raw);
        EXPECT_TRUE(n.empty);
        EXPECT_EQ(n.text, "");
        EXPECT_EQ(n.value, -1.0);
    }
}

TEST_F(NumericText, LimitsHaveATenThousandthTolerance)
{
    EXPECT_TRUE(InLimits(4, 2.5, 4));
    EXPECT_TRUE(InLimits(4.0004, 2.5, 4));
    EXPECT_FALSE(InLimits(4.0005, 2.5, 4));
    EXPECT_TRUE(InLimits(2.5, 2.5, 4));
    EXPECT_TRUE(InLimits(2.49976, 2.5, 4));
    EXPECT_FALSE(InLimits(2.4997, 2.5, 4));
    // Negative limits widen outwards too.
    EXPECT_TRUE(InLimits(-5, -5, 5));
    EXPECT_TRUE(InLimits(-5.0005, -5, 5));
    EXPECT_FALSE(InLimits(-5.001, -5, 5));
    EXPECT_TRUE(InLimits(-1, -3, -1));
    EXPECT_TRUE(InLimits(0, 0, 0.04));
    EXPECT_TRUE(InLimits(std::nan(""), 0, 1));
}

TEST_F(NumericText, MessagesNameTheTextAndTheReason)
{
    EXPECT_EQ(BadPositionMessage("1.2.3", 4, "\r"), "1.2.3\rОшибка в позиции 4");
    EXPECT_EQ(OutOfLimitsMessage("4.5"), "4.5\rВыход за допустимые пределы");
}

// A text that is no number, or one beyond a double, is refused for the
// caller to handle; nothing is thrown.
TEST_F(NumericText, StrToFloatZero)
{
    EXPECT_EQ(StrToFloatZero(""), 0.0);
    EXPECT_EQ(StrToFloatZero("262"), 262.0);
    EXPECT_EQ(StrToFloatZero(" 0,5"), 0.5);
    EXPECT_EQ(StrToFloatZero("1e-400"), 0.0);
    for (const char* refused : {"x", " ", "1e400", "-1e400", "1e+9999999999", "nan", "inf", "0x10", "1.2.3", "−1"})
        EXPECT_EQ(StrToFloatZero(refused), std::nullopt) << refused;
}

TEST_F(NumericText, DecSepFallsBackToPoint)
{
    state().DecSep.clear();
    EXPECT_EQ(StrFix(1.5, 3, 1), "1.5");
}

} // namespace
