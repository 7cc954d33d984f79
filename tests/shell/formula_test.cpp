/*
 * Builds formulas from named variables and checks how they are written, as symbols, as numbers and
 * as rich text, together with their values. An expression goes through written(), which records it
 * and renders the texts; check() compares these with the expected ones and then evaluates the
 * machine text to see that it still means the computed value. The decimal separator lives in the
 * shared state and is applied while the texts are made, so it has to be set before written() runs.
 * The fixture sets a comma for its tests and clears it afterwards, while the last test sets the
 * separator itself.
 */
#include "shell/formula.h"
#include "shell/formula_text.h"
#include "shell/state.h"
#include "substitution_eval.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Holds finished strings, so a result stays valid after the expression it came from is gone.
struct Written {
    std::string symbols, numbers, machine, rich, richNumbers;
    double value;
};

// Renders one record five times, so the texts can differ only by part and style. The value comes
// from the expression itself and not from the record, which gives check() an independent number to
// hold the machine text against.
template <FormulaExpr E>
Written written(const E& e)
{
    const Formula f = RecordFormula(e);
    return {FormulaText(f, FormulaPart::Symbols, FormulaStyle::Plain),
            FormulaText(f, FormulaPart::Numbers, FormulaStyle::Plain),
            FormulaText(f, FormulaPart::Numbers, FormulaStyle::Machine),
            FormulaText(f, FormulaPart::Symbols, FormulaStyle::Rich),
            FormulaText(f, FormulaPart::Numbers, FormulaStyle::Rich),
            e.value()};
}

struct Case {
    const char* what;
    Written w;
    const char* symbols;
    const char* numbers;
};

// Every case runs with a comma as the separator, so that a "." left in a
// number is caught.
class FormulaText_ : public ::testing::Test {
protected:
    void SetUp() override { state().DecSep = ","; }
    // The state is shared by the whole program: a comma left here would reach tests that run
    // later.
    void TearDown() override { state().DecSep.clear(); }

    // Members are initialised in the order of declaration, so phi must stand before beta, and the
    // doubles before the Vars built on them. beta is asin(0.27 · sin 30°) = asin(0.135), about
    // 7.76°, which is written as 7,8°.
    double a = 2, b = 3, c = 5, x = 0.5, n = -1.5, eps = 16.5, n1 = 1.364, sd = 1.1, phi = 30 * M_PI / 180,
           beta = std::asin(0.27 * std::sin(phi));
    // fixed keeps trailing zeros and rounded drops them: 0.5 to three places is 0,500 or 0,5.
    // degrees writes an angle held in radians in degrees, so phi appears as 30° while the sine
    // still gets radians.
    const Var A{"a", a, Shown::rounded(3)}, B{"b", b, Shown::rounded(3)}, C{"c", c, Shown::rounded(3)},
        X{"x", x, Shown::fixed(1)}, N{"n", n, Shown::fixed(1)}, Eps{"ε", eps, Shown::rounded(2)},
        N1{"n_1", n1, Shown::fixed(3)}, SD{"S/D", sd, Shown::rounded(2)}, Phi{"φ", phi, Shown::degrees(0)},
        Beta{"β", beta, Shown::degrees(1)};

    void check(const std::vector<Case>& cases)
    {
        for (const Case& k : cases) {
            EXPECT_EQ(k.w.symbols, k.symbols) << k.what;
            EXPECT_EQ(k.w.numbers, k.numbers) << k.what;
            // Whatever the parentheses, the numbers mean the value.
            const SubstitutionValue v = EvaluateSubstitution(k.w.machine, {.exactWholeNumbers = true});
            EXPECT_TRUE(v.ok) << k.what << ": " << k.w.machine << ": " << v.error;
            // Asks whether the result contains the value, not whether it equals it: the text
            // carries rounded digits, such as 7,8° for about 7,76°, and cannot give the last bits
            // back.
            EXPECT_TRUE(v.value.contains(k.w.value)) << k.what << ": " << k.w.machine << " = " << k.w.value;
        }
    }
};

TEST_F(FormulaText_, ParenthesesOnlyWherePrecedenceNeedsThemOrTheAuthorWantsThem)
{
    // Parentheses stay where dropping them would change the meaning: 2 − (3 − 5) is 4, but 2 − 3 −
    // 5 is −6. Adding a difference or multiplying by a quotient needs none. A symbol with a slash
    // counts as a quotient only when the symbol is written: a/(S/D) needs parentheses, 2/1,1 does
    // not.
    check({
        {"product in a sum", written(A + B * C), "a + b·c", "2 + 3·5"},
        {"sum in a product", written((A + B) * C), "(a + b)·c", "(2 + 3)·5"},
        {"difference subtracted", written(A - (B - C)), "a − (b − c)", "2 − (3 − 5)"},
        {"sum subtracted", written(A - (B + C)), "a − (b + c)", "2 − (3 + 5)"},
        {"differences in a row", written(A - B - C), "a − b − c", "2 − 3 − 5"},
        {"difference added", written(A + (B - C)), "a + b − c", "2 + 3 − 5"},
        {"product divided by", written(A / (B * C)), "a/(b·c)", "2/(3·5)"},
        {"quotient times", written(A / B * C), "a/b·c", "2/3·5"},
        {"times a quotient", written(A * (B / C)), "a·b/c", "2·3/5"},
        {"divided by a quotient", written(A / (B / C)), "a/(b/c)", "2/(3/5)"},
        {"sum over sum", written((A + B) / (C + 1)), "(a + b)/(c + 1)", "(2 + 3)/(5 + 1)"},
        {"the author's group", written(Group(A + B) + C), "(a + b) + c", "(2 + 3) + 5"},
        {"a group in a product", written(Group(A * B) * C), "(a·b)·c", "(2·3)·5"},
        {"symbol with a slash", written(4 * A / (kPi * SD)), "4·a/(π·S/D)", "4·2/(π·1,1)"},
        {"divided by a slashed symbol", written(A / SD), "a/(S/D)", "2/1,1"},
        {"constants as written", written(9.81 * A + 0.377 * B - 1000), "9,81·a + 0,377·b − 1000",
         "9,81·2 + 0,377·3 − 1000"},
    });
}

TEST_F(FormulaText_, UnaryMinusAndNegativeNumbers)
{
    // Whether a number needs parentheses depends on its value, so the two texts can differ: n is
    // −1,5, and a + n becomes 2 + (−1,5). At the start of a product the minus stands bare. Under a
    // power it must not: (−1,5)² is 2,25, while −1,5² reads as −2,25.
    check({
        {"negated sum", written(-(A + B)), "−(a + b)", "−(2 + 3)"},
        {"negated factor", written(-A * B), "−a·b", "−2·3"},
        {"negated product", written(-(A * B)), "−a·b", "−2·3"},
        {"times a negation", written(A * -B), "a·(−b)", "2·(−3)"},
        {"minus a negation", written(A - -B), "a − (−b)", "2 − (−3)"},
        {"plus a negation", written(A + -B), "a + (−b)", "2 + (−3)"},
        {"negated twice", written(-(-A)), "−(−a)", "−(−2)"},
        {"divided by a negation", written(A / -B), "a/(−b)", "2/(−3)"},
        {"negative value added", written(A + N), "a + n", "2 + (−1,5)"},
        {"negative value first", written(N * A), "n·a", "−1,5·2"},
        {"negative value subtracted", written(A - N), "a − n", "2 − (−1,5)"},
        {"negative value squared", written(N * N), "n²", "(−1,5)²"},
        {"negative constant", written(A * -2), "a·(−2)", "2·(−2)"},
        {"sum beginning with a minus added", written(A + (-B + C)), "a + (−b + c)", "2 + (−3 + 5)"},
    });
}

TEST_F(FormulaText_, PowersRootsAndFunctions)
{
    // PowerReal takes the exponent first and the base second: PowerReal(N1, Eps) is ε^n1. Equal
    // factors side by side are gathered into a power, so b·x·x becomes b·x², but x·b·x stays as it
    // is. Num(1) / 3 makes the division part of the formula; 1 / 3 would be integer division and
    // give 0.
    check({
        {"real power", written(PowerReal(N1, Eps)), "ε^n1", "16,5^1,364"},
        {"power of a difference", written(PowerReal(N1 - 1, Eps)), "ε^(n1 − 1)", "16,5^(1,364 − 1)"},
        {"power in a quotient", written(1 - 1 / PowerReal(N1 - 1, Eps)), "1 − 1/ε^(n1 − 1)",
         "1 − 1/16,5^(1,364 − 1)"},
        {"cube root", written(PowerReal(Num(1) / 3, 4 * A / (kPi * SD))), "(4·a/(π·S/D))^(1/3)",
         "(4·2/(π·1,1))^(1/3)"},
        {"factor side by side", written(B * X * X), "b·x²", "3·0,5²"},
        {"three alike", written(X * X * X), "x³", "0,5³"},
        {"alike, not side by side", written(X * B * X), "x·b·x", "0,5·3·0,5"},
        {"difference squared", written((A - B) * (A - B)), "(a − b)²", "(2 − 3)²"},
        {"over a square", written(A / (X * X)), "a/x²", "2/0,5²"},
        {"square root", written(Sqrt(B * B + 4 * A * C)), "√(b² + 4·a·c)", "√(3² + 4·2·5)"},
        {"root over a product", written((Sqrt(B * B + 4 * A * C) - B) / (2 * A)), "(√(b² + 4·a·c) − b)/(2·a)",
         "(√(3² + 4·2·5) − 3)/(2·2)"},
        {"exp of a logarithm", written(Exp(Ln(C) / (A - 1))), "exp(ln(c)/(a − 1))", "exp(ln(5)/(2 − 1))"},
        {"power of ten", written(A * TenPower(6) / (287.1 * B)), "a·10⁶/(287,1·b)", "2·10⁶/(287,1·3)"},
        {"negative power of ten", written(B * X * X * A * TenPower(-6) / 2), "b·x²·a·10⁻⁶/2",
         "3·0,5²·2·10⁻⁶/2"},
        {"negated power", written(-PowerReal(N1, Eps)), "−ε^n1", "−16,5^1,364"},
        {"whole power in a sum", written(C * X + B * Pow(X, 8)), "c·x + b·x⁸", "5·0,5 + 3·0,5⁸"},
        {"angles", written(Sin(A + B) / Cos(B)), "sin(a + b)/cos(b)", "sin(2 + 3)/cos(3)"},
        {"arcsine", written(Arcsin(X * Sin(A))), "arcsin(x·sin(a))", "arcsin(0,5·sin(2))"},
        {"angle in degrees", written(A * Sin(Phi + Beta) / Cos(Beta)), "a·sin(φ + β)/cos(β)",
         "2·sin(30° + 7,8°)/cos(7,8°)"},
    });
}

TEST_F(FormulaText_, RoundedIsShownAsItsOperand)
{
    // A point speed of the speed characteristic: whole, halves away from zero.
    const Written w = written(Rounded(0, A + (C - A) / 2));
    EXPECT_EQ(w.symbols, "a + (c − a)/2");
    EXPECT_EQ(w.numbers, "2 + (5 − 2)/2");
    // The value is rounded, 2 + 3/2 = 3,5 to 4, but the text is not. Evaluating the text gives
    // 3,5, which is why this formula does not go through check().
    EXPECT_EQ(w.value, 4);
}

TEST_F(FormulaText_, RichTextLowersIndicesAndRaisesPowers)
{
    const double Tk = 293, Pk = 0.17, P0 = 0.1, nk = 1.7;
    const Var TK("T_к", Tk, Shown::fixed(1)), PK("P_к", Pk, Shown::rounded(3)), P0v("P_0", P0, Shown::rounded(3)),
        NK("n_к", nk, Shown::rounded(2));
    const Written w = written(TK * PowerReal((NK - 1) / NK, PK / P0v));
    EXPECT_EQ(w.symbols, "Tк·(Pк/P0)^((nк − 1)/nк)");
    // Qt cannot lower inside a raised exponent: its indices stay on the line.
    EXPECT_EQ(w.rich, "T<sub>к</sub>·(P<sub>к</sub>/P<sub>0</sub>)<sup>(nк − 1)/nк</sup>");
    // The raised part shows by itself where the exponent ends, so rich text drops the parentheses
    // round it; the machine text on one line needs them.
    EXPECT_EQ(w.richNumbers, "293,0·(0,17/0,1)<sup>(1,7 − 1)/1,7</sup>");
    EXPECT_EQ(w.machine, "293,0·(0,17/0,1)^((1,7 − 1)/1,7)");

    EXPECT_EQ(written(B * X * X).rich, "b·x<sup>2</sup>");
    EXPECT_EQ(written(A * TenPower(-6)).rich, "a·10<sup>−6</sup>");
    // The machine style writes ^ and ordinary digits where the plain style has raised ones such as
    // 10⁻⁶.
    EXPECT_EQ(written(A * TenPower(-6)).machine, "2·10^−6");
    EXPECT_EQ(written(N * N).machine, "(−1,5)^2");
    // What follows the underscore is lowered as the index. Its angle brackets must be escaped, or
    // the rich text would take them for a tag.
    const Var Odd("P'_<i>", a, Shown::fixed(0));
    EXPECT_EQ(written(Odd + A).rich, "P'<sub>&lt;i&gt;</sub> + a");
}

TEST_F(FormulaText_, ValuesAreWrittenAsTheWindowWritesThem)
{
    double typedValue = 0.036, odd = 1000;
    // A typed value keeps the digits of its text and only changes the separator: 0.036 becomes
    // 0,036. Text in exponent form is not repeated: 1e3 appears as 1000.
    const Var Fixed("f", x, Shown::fixed(3)), Rounded_("r", x, Shown::rounded(3)),
        Typed("t", typedValue, Shown::typed("0.036")), NotPlain("e", odd, Shown::typed("1e3"));
    EXPECT_EQ(written(Fixed + Rounded_ + Typed + NotPlain).numbers, "0,500 + 0,5 + 0,036 + 1000");
    EXPECT_EQ(ConstantText(0.00174), "0,00174");
    EXPECT_EQ(ConstantText(3.6e6), "3600000");
    EXPECT_EQ(ConstantText(287.1), "287,1");
    EXPECT_EQ(TenPower(-6).value(), 1e-6);
    EXPECT_EQ(TenPower(6).value(), 1e6);
    // These are exact comparisons. 10²² is the largest power of ten a double holds exactly, so up
    // to there one division also gives the nearest double to the negative power; repeated
    // multiplication by 0.1 would gather rounding errors.
    EXPECT_EQ(TenPower(22).value(), 1e22);
    EXPECT_EQ(TenPower(-22).value(), 1e-22);
}

TEST(FormulaSeparator, TheWindowsSeparatorNeverTheCLibrarys)
{
    double v = 0.036;
    const Var Yg("γ_г", v, Shown::fixed(3));
    // Built once, before either separator is set, so the same expression has to follow the change
    // from comma to point.
    const auto e = (1 + Yg) * 9.81;
    // The C library's locale says ",", where one is installed: it must not count.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = before ? before : "C";
    // Returns null and changes nothing where this locale is not installed; the checks then run
    // under the locale already set.
    std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
    for (const char* sep : {",", "."}) {
        state().DecSep = sep;
        const Formula f = RecordFormula(e);
        const std::string expected = std::string("(1 + 0") + sep + "036)·9" + sep + "81";
        EXPECT_EQ(FormulaText(f, FormulaPart::Numbers, FormulaStyle::Plain), expected);
        EXPECT_EQ(FormulaText(f, FormulaPart::Numbers, FormulaStyle::Machine), expected);
        // The evaluator has to read both separators. Here (1 + 0,036)·9,81 is about 10,163.
        EXPECT_TRUE(EvaluateSubstitution(expected).value.contains(e.value()));
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    // This test has no fixture to clear the separator for it.
    state().DecSep.clear();
}

} // namespace
