// What the calculation note costs: 300 steps of the thermal calculation's
// kinds of formula, computed plainly, through formulas without a note,
// recorded, and written out as plain text, rich text and --steps lines.
#include "shell/note_text.h"
#include "shell/state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

// 50 rounds of six steps make the 300 steps in the benchmarks' names; a step added to the pages
// changes that count.
constexpr int kRounds = 50; // of six steps each

// The inputs both pages share, and six result slots. out[0] and out[1] are also inputs of later
// steps in the same round, so the order of the steps matters.
struct Values {
    double Pg = 0.11, Tk = 293, Pin = 0.1, Tg = 700, Kvn = 0.85, eps = 16.5, dT = 30, B2Q = 3, Vz = 80, n1 = 1.37;
    double Bz = 29.2, Az = 0.0025, Cz = 64000, Vh = 1.2, SD = 1.1;
    std::array<double, 6> out{};
};

// The six quantities stand in the order of the slots out[0] to out[5] that their steps fill.
constexpr Quantity kYg{"Yg", "γ_г", "Коэффициент остаточных газов", "", Shown::fixed(3)};
constexpr Quantity kTa{"Ta", "T_a", "Температура в конце впуска", "К", Shown::fixed(1)};
constexpr Quantity kdPa{"dPa", "ΔP_a", "Потери давления на впуске", "МПа", Shown::fixed(3)};
constexpr Quantity kTc{"Tc", "T_c", "Температура в конце сжатия", "К", Shown::fixed(1)};
constexpr Quantity kTz{"Tz", "T_z", "Максимальная температура сгорания", "К", Shown::fixed(1)};
constexpr Quantity kD{"D", "D", "Диаметр цилиндра", "дм", Shown::fixed(3)};

// A variant a little apart each round: nothing to hoist out of the loop.
void vary(Values& v)
{
    // The changes add up within one Values: after 50 rounds Tk has gone from 293 to 318 and eps
    // from 16.5 to 17.
    v.Tk += 0.5, v.Pg += 1e-4, v.eps += 0.01, v.Bz += 0.01, v.Vh += 1e-3;
}

// The yardstick for formulaPage: the same six formulas on bare doubles. A change to a formula here
// belongs there too, or the two times no longer compare.
void plainPage(Values& v)
{
    for (int k = 0; k < kRounds; ++k) {
        vary(v);
        // In the first round, after vary(), this is 0.1101 · 293.5 / (0.1 · 700 · 0.85 · 15.51),
        // about 0.035; the next line turns it into about 336.2.
        v.out[0] = v.Pg * v.Tk / (v.Pin * v.Tg * v.Kvn * (v.eps - 1));
        v.out[1] = (v.Tk + v.dT + v.out[0] * v.Tg) / (1 + v.out[0]);
        // 1e6 and 1e-6 cancel in value; formulaPage carries the same pair as TenPower(6) and
        // TenPower(-6).
        v.out[2] = v.B2Q * v.Vz * v.Vz * v.Pin * 1e6 / (287.1 * v.Tk) * 1e-6 / 2;
        v.out[3] = v.out[1] * PowerReal(v.n1 - 1, v.eps);
        // The positive root of Az·T² + Bz·T − Cz = 0, so Az must not be zero. First round:
        // (√(853.2 + 640) − 29.21) / 0.005, about 1886.
        v.out[4] = (std::sqrt(v.Bz * v.Bz + 4 * v.Az * v.Cz) - v.Bz) / (2 * v.Az);
        // The exponent comes first, then the base: the cube root of 4 · 1.201 / (π · 1.1), about
        // 1.116 in the first round.
        v.out[5] = PowerReal(1.0 / 3, 4 * v.Vh / (M_PI * v.SD));
        benchmark::DoNotOptimize(v.out);
    }
}

// The note passed in decides whether the steps are recorded; the formulas and the numbers stored
// in out take the same path either way.
void formulaPage(Values& v, Note note)
{
    const Shown typed = Shown::rounded(3);
    const Var Pg("P_г", v.Pg, typed), Tk("T_к", v.Tk, typed), Pin("P_к", v.Pin, typed), Tg("T_г", v.Tg, typed),
        Kvn("η_v", v.Kvn, typed), eps("ε", v.eps, typed), dT("ΔT", v.dT, typed), B2Q("(β²+ζ)", v.B2Q, typed),
        Vz("V_з", v.Vz, typed), n1("n_1", v.n1, typed), Bz("B", v.Bz, Shown::rounded(2)), Az("A", v.Az, Shown::rounded(6)),
        Cz("C", v.Cz, Shown::rounded(1)), Vh("V_h", v.Vh, typed), SD("S/D", v.SD, typed), Yg(kYg, v.out[0]),
        Ta(kTa, v.out[1]);
    for (int k = 0; k < kRounds; ++k) {
        vary(v);
        v.out[0] = note.step(kYg, Pg * Tk / (Pin * Tg * Kvn * (eps - 1)));
        v.out[1] = note.step(kTa, (Tk + dT + Yg * Tg) / (1 + Yg));
        v.out[2] = note.step(kdPa, B2Q * Vz * Vz * Pin * TenPower(6) / (287.1 * Tk) * TenPower(-6) / 2);
        v.out[3] = note.step(kTc, Ta * PowerReal(n1 - 1, eps));
        v.out[4] = note.step(kTz, (Sqrt(Bz * Bz + 4 * Az * Cz) - Bz) / (2 * Az));
        // Num(1) keeps the third inside the formula; a bare 1 / 3 would be integer division and
        // give 0.
        v.out[5] = note.step(kD, PowerReal(Num(1) / 3, 4 * Vh / (kPi * SD)));
        benchmark::DoNotOptimize(v.out);
    }
}

// A new Values for each pass, so the drift of vary() begins again from the same numbers and all
// passes do equal work.
void BM_PlainArithmetic(benchmark::State& state)
{
    for (auto _ : state) {
        Values v;
        plainPage(v);
        benchmark::DoNotOptimize(v.out);
    }
}
BENCHMARK(BM_PlainArithmetic)->Unit(benchmark::kMicrosecond);

// The default Note is given no NoteSteps, so the gap to BM_PlainArithmetic is the cost of the
// formula types themselves.
void BM_FormulasWithoutNote(benchmark::State& state)
{
    for (auto _ : state) {
        Values v;
        formulaPage(v, Note());
        benchmark::DoNotOptimize(v.out);
    }
}
BENCHMARK(BM_FormulasWithoutNote)->Unit(benchmark::kMicrosecond);

// The list is made anew in each pass, so its growth and release are timed and it never holds more
// than 300 steps. The parameter hides the function state(), hence the leading colons.
void BM_Record300Steps(benchmark::State& state)
{
    ::state().DecSep = ",";
    for (auto _ : state) {
        Values v;
        NoteSteps steps;
        formulaPage(v, Note(steps));
        benchmark::DoNotOptimize(steps.steps.data());
    }
}
BENCHMARK(BM_Record300Steps)->Unit(benchmark::kMicrosecond);

// The steps are recorded once before the loop, so only Render is timed, and the three writers
// below get a list made from the same inputs.
template <std::string (*Render)(const std::vector<NoteStep>&)>
void BM_Write300Steps(benchmark::State& state)
{
    ::state().DecSep = ",";
    Values v;
    NoteSteps steps;
    formulaPage(v, Note(steps));
    for (auto _ : state)
        benchmark::DoNotOptimize(Render(steps.steps));
}
BENCHMARK(BM_Write300Steps<NotePlainText>)->Name("BM_Write300Steps/plain")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write300Steps<NoteRichText>)->Name("BM_Write300Steps/rich")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write300Steps<NoteStepLines>)->Name("BM_Write300Steps/lines")->Unit(benchmark::kMicrosecond);

} // namespace
