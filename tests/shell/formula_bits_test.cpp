// A formula's value is the plain expression's to the last bit: the models'
// own formulas, written both ways, over random inputs.
#include "shell/formula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

// Comparing bit patterns is stricter than ==: 0.0 and −0.0 count as different, while a NaN equals
// another with the same bits.
std::uint64_t bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// One formula in two forms. Both closures capture by reference, so a pair built once, before the
// loop, computes from the inputs of whichever round calls it.
struct Pair {
    const char* name;
    std::function<double()> plain;
    std::function<double()> formula;
};

TEST(FormulaBits, EveryFormulaComputesThePlainExpressionsBits)
{
    // Inputs of the calculations' ranges and beyond, drawn anew each round.
    double Pg, Tk, Pin, Tg, Kvn, eps, dT, Yg, B2Q, Vzar, Ro0, n, Pa, n1, Bz, Az, Cz, ksi, Hn, dHu, Ma, Cvc, Tc, mu,
        Vh, SD, Nen, x, a, b, c, Pn1, f, mt, vn1, KPDtr, KPDb, Xe, DelOsn, Psum, fi, lam, no, nM, tau, Pe, cyl;
    int z;
    const Shown s = Shown::fixed(3);
    // The Vars are bound here, before the first round gives the doubles their values, and are not
    // rebuilt afterwards. The test therefore needs a Var to refer to its double, not to keep a
    // copy. z has no Var: both forms use it as a plain number.
    const Var PgV("P_г", Pg, s), TkV("T_к", Tk, s), PinV("P_in", Pin, s), TgV("T_г", Tg, s), KvnV("η_v", Kvn, s),
        epsV("ε", eps, s), dTV("ΔT", dT, s), YgV("γ_г", Yg, s), B2QV("(β²+ζ)", B2Q, s), VzarV("V_з", Vzar, s),
        Ro0V("ρ_0", Ro0, s), nV("n_н", n, s), PaV("P_a", Pa, s), n1V("n_1", n1, s), BzV("B", Bz, s), AzV("A", Az, s),
        CzV("C", Cz, s), ksiV("ξ", ksi, s), HnV("H_н", Hn, s), dHuV("ΔH_u", dHu, s), MaV("M_1", Ma, s),
        CvcV("C_vc", Cvc, s), TcV("T_c", Tc, s), muV("μ", mu, s), VhV("V_h", Vh, s), SDV("S/D", SD, s),
        NenV("N_ен", Nen, s), xV("x", x, s), aV("a", a, s), bV("b", b, s), cV("c", c, s), Pn1V("P_н1", Pn1, s),
        fV("f", f, s), mtV("m_т", mt, s), vn1V("v_н1", vn1, s), KPDtrV("η_тр", KPDtr, s), KPDbV("η_б", KPDb, s),
        XeV("χ_е", Xe, s), DelOsnV("D", DelOsn, s), PsumV("P_Σ", Psum, s), fiV("φ", fi, s), lamV("λ", lam, s),
        noV("n_о", no, s), nMV("n_м", nM, s), tauV("τ", tau, s), PeV("P_e", Pe, s), cylV("i", cyl, s);

    // Both forms of a pair must apply their operations in the same order, because floating-point
    // arithmetic is not associative: Pin * 1e6 / (287.1 * Tk) and Pin / 287.1 / Tk * 1e6 may
    // differ in the last bit. When a formula is changed, change both sides alike, parentheses
    // included.
    const std::vector<Pair> pairs = {
        {"γг", [&] { return Pg * Tk / (Pin * Tg * Kvn * (eps - 1)); },
         [&] { return (PgV * TkV / (PinV * TgV * KvnV * (epsV - 1))).value(); }},
        {"Ta", [&] { return (Tk + dT + Yg * Tg) / (1 + Yg); },
         [&] { return ((TkV + dTV + YgV * TgV) / (1 + YgV)).value(); }},
        {"ρ0", [&] { return Pin * 1e6 / (287.1 * Tk); }, [&] { return (PinV * TenPower(6) / (287.1 * TkV)).value(); }},
        {"ΔPa", [&] { return B2Q * Vzar * Vzar * Ro0 * 1e-6 / 2; },
         [&] { return (B2QV * VzarV * VzarV * Ro0V * TenPower(-6) / 2).value(); }},
        {"n1", [&] { return 1.41 - 100 / n; }, [&] { return (1.41 - 100 / nV).value(); }},
        {"Pc", [&] { return Pa * PowerReal(n1, eps); }, [&] { return (PaV * PowerReal(n1V, epsV)).value(); }},
        {"Tz", [&] { return (std::sqrt(Bz * Bz + 4 * Az * Cz) - Bz) / (2 * Az); },
         [&] { return ((Sqrt(BzV * BzV + 4 * AzV * CzV) - BzV) / (2 * AzV)).value(); }},
        {"C", [&] { return (ksi * (Hn - dHu) / ((1 + Yg) * Ma) + Cvc * Tc) / mu; },
         [&] { return ((ksiV * (HnV - dHuV) / ((1 + YgV) * MaV) + CvcV * TcV) / muV).value(); }},
        {"U", [&] { return (1 - 1 / PowerReal(n1 - 1, eps)) / (n1 - 1); },
         [&] { return ((1 - 1 / PowerReal(n1V - 1, epsV)) / (n1V - 1)).value(); }},
        {"D", [&] { return PowerReal(1.0 / 3, 4 * Vh / (M_PI * SD)); },
         [&] { return PowerReal(Num(1) / 3, 4 * VhV / (kPi * SDV)).value(); }},
        {"Vh", [&] { return 30 * tau * Nen / (Pe * n * cyl); },
         [&] { return (30 * tauV * NenV / (PeV * nV * cylV)).value(); }},
        {"Ne", [&] { return Nen * x * (a + b * x + c * x * x); },
         [&] { return (NenV * xV * (aV + bV * xV + cV * xV * xV)).value(); }},
        {"Nен", [&] { return (Pn1 * 1000 + 9.81 * f * mt) * vn1 / (3.6 * 1000 * KPDtr * KPDb * Xe); },
         [&] { return ((Pn1V * 1000 + 9.81 * fV * mtV) * vn1V / (3.6 * 1000 * KPDtrV * KPDbV * XeV)).value(); }},
        {"qz", [&] { return std::exp(std::log(DelOsn) / (z - 1)); },
         [&] { return Exp(Ln(DelOsnV) / (z - 1)).value(); }},
        {"T", [&] { return Psum * std::sin(fi + std::asin(lam * std::sin(fi))) / std::cos(std::asin(lam * std::sin(fi))); },
         [&] {
             // Used twice below, where the plain form computes the arcsine twice. The same input
             // gives the same bits, so sharing it changes nothing.
             const auto beta = Arcsin(lamV * Sin(fiV));
             return (PsumV * Sin(fiV + beta) / Cos(beta)).value();
         }},
        {"Pj", [&] { return -Psum * (std::cos(fi) + lam * std::cos(2 * fi)); },
         [&] { return (-PsumV * (Cos(fiV) + lamV * Cos(2 * fiV))).value(); }},
        {"δ", [&] { return 100 * (0.06 * x + 0.2 * std::pow(x, 4)); },
         [&] { return (100 * (0.06 * xV + 0.2 * Pow(xV, 4))).value(); }},
        {"n", [&] { return RoundN(0, no + (nM - no) / 2); }, [&] { return Rounded(0, noV + (nMV - noV) / 2).value(); }},
    };

    // With a fixed seed a failing round comes back on the next run with the same standard library.
    std::mt19937_64 random(20240527);
    // Captures the generator by reference, so each call moves the one sequence on. Adding or
    // reordering draws below changes the inputs that follow.
    auto in = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    // 18 pairs over 20000 rounds make 360000 comparisons.
    for (int round = 0; round < 20000; ++round) {
        Pg = in(0.05, 0.5), Tk = in(200, 500), Pin = in(0.05, 0.5), Tg = in(500, 1200), Kvn = in(0.7, 0.99);
        // The lower bound of eps keeps eps − 1 in a denominator away from zero; n1 from 1.2 up
        // does the same for n1 − 1.
        eps = in(4, 25), dT = in(0, 40), Yg = in(0, 0.2), B2Q = in(2, 4), Vzar = in(40, 140), Ro0 = in(0.5, 3);
        n = in(300, 9000), Pa = in(0.05, 0.5), n1 = in(1.2, 1.45), Bz = in(15, 30), Az = in(0.001, 0.003);
        Cz = in(50000, 90000), ksi = in(0.7, 0.95), Hn = in(41000, 45000), dHu = in(-5000, 9000), Ma = in(0.3, 1);
        Cvc = in(20, 23), Tc = in(500, 1100), mu = in(1, 1.12), Vh = in(0.1, 3), SD = in(0.5, 2), Nen = in(1, 500);
        x = in(0.2, 1.2), a = in(0.5, 1), b = in(0.5, 1.5), c = in(-1.2, -0.8), Pn1 = in(5, 60), f = in(0.05, 0.2);
        mt = in(1000, 20000), vn1 = in(1, 20), KPDtr = in(0.8, 0.95), KPDb = in(0.8, 0.99), Xe = in(0.8, 0.95);
        // The cast cuts the fraction off, so z is a whole number of at least 2 and the division by
        // z − 1 in qz is never by zero.
        DelOsn = in(1.1, 3), z = static_cast<int>(in(2, 12)), Psum = in(-5, 10), fi = in(0, 4 * M_PI);
        // lam below 1 keeps lam · sin(fi) inside the arcsine's domain and the cosine it divides by
        // well above zero: at 0.33 the angle is at most about 0.34 radians.
        lam = in(0.2, 0.33), no = in(500, 1200), nM = in(1000, 2000), tau = in(2, 4), Pe = in(0.4, 1.8);
        cyl = in(1, 12);
        for (const Pair& p : pairs) {
            const double plain = p.plain(), formula = p.formula();
            // ASSERT ends the test at the first difference, so a single wrong formula does not
            // report thousands of rounds.
            ASSERT_EQ(bits(plain), bits(formula)) << p.name << " in round " << round << ": " << plain << " ≠ " << formula;
        }
    }
}

// A multiply-add fused into one rounding would give other bits in the
// models than in the formulas, whose operations are apart.
TEST(FormulaBits, NoMultiplyAddIsFused)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> d(-1, 1);
    int differ = 0;
    for (int i = 0; i < 100000; ++i) {
        const double a = d(random), b = d(random), c = d(random);
        // std::fma rounds once, after the addition; separate operations round the product first
        // and then the sum.
        const double fused = std::fma(a, b, c);
        const double apart = a * b + c;
        // volatile makes the product a stored, already rounded double before c is added, so this
        // reference cannot be fused. If the compiler fuses the expression for apart, the next
        // check sees it.
        volatile double product = a * b;
        EXPECT_EQ(bits(apart), bits(product + c));
        // The comparison adds 1 for inputs where one rounding and two give different bits.
        differ += bits(fused) != bits(apart);
    }
    // Without such inputs the equality above would hold even for fused code and prove nothing.
    EXPECT_GT(differ, 0); // the inputs tell the two apart
}

} // namespace
