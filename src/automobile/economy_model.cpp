/*
 * Works out the fuel consumption table on the direct gear, with a block of rows for each road.
 * EconTable asks LimitPoint for the highest speed held on a road and sets that row, by shaft
 * speed, among those Road::picked takes from the stored speed characteristic. LimitPoint and
 * CurveRow use Road::external and Road::governor, which go by the engine's curves instead. A row
 * is filled in a fixed order, as each value needs the one before: speed, needed power, load share,
 * correction, specific consumption, consumption per distance. EconTable writes the shared state
 * last, once the values have passed the shown check.
 */
#include "automobile/economy_model.h"

#include "automobile/auto_params.h"
#include "automobile/auto_results.h"
#include "automobile/auto_units.h"
#include "automobile/dynamic_model.h"
#include "shell/done_flags.h"
#include "shell/formula.h"
#include "shell/formula_text.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "speed/speed_model.h"
#include "speed/speed_results.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A row of the table as its note names it: no value of the class sheet.
struct EconSymbols {
    Quantity psi, v, Npsi, U, Kn, ge, Qs;
};

// Both sets are built once, on the first call, so the reference stays valid afterwards. A Measure
// other than 1 gets the first set.
const EconSymbols& econSymbols(int Measure)
{
    static const auto both = [] {
        std::array<EconSymbols, 2> s{};
        for (int m : {0, 1})
            s[m] = {{"sgEcon.ψ", "ψ", "Коэффициент сопротивления дороги", "", Shown::rounded(3)},
                    {"sgEcon.v", "v", "Скорость движения", Auto::SpeedUnit(m), Shown::rounded(2)},
                    {"sgEcon.Ne", "N_e", "Мощность, нужная для движения по дороге", "кВт", Shown::rounded(1)},
                    {"sgEcon.Ne/N'e", "U", "Загрузка двигателя Ne/N'e", "", Shown::rounded(3)},
                    {"sgEcon.Kн", "K_н", "Коэффициент изменения удельного расхода по загрузке", "",
                     Shown::rounded(3)},
                    {"sgEcon.ge", "g_e", "Удельный расход топлива", "г/кВт·ч", Shown::rounded(1)},
                    {"sgEcon.Qs", "Q_s", "Путевой расход топлива", "л/100км", Shown::rounded(1)}};
        return s;
    }();
    return both[Measure == 1];
}

// The direct gear at shaft speed n on the road psi.
struct Road {
    // Held by reference, so a Road must not outlive its state. G and iDirect are taken at
    // construction and do not follow later changes.
    const SharedState& st;
    double psi;
    double G;
    double iDirect;

    Road(const SharedState& s, double roadPsi)
        : st(s), psi(roadPsi), G(s.bGruzEcon ? s.Go : s.Ga), iDirect(s.iz[DirectGear(s)])
    {
    }

    double speed(double n) const { return ::Kv[st.Measure] * n * st.rk / iDirect; }

    // Air drag grows with v² and road resistance is G·ψ; their sum times speed, over 1000 and the
    // transmission efficiency, is the engine power in kW. Dividing by KN brings v to metres per
    // second.
    double power(double v) const
    {
        const double KN = ::KN[st.Measure];
        return (st.K * st.Flob * v * v / (KN * KN) + G * psi) * v / (KN * 1000 * st.KPDtr);
    }

    // Grams per hour (ge · Npsi) over speed and density, scaled to litres per 100 km. The speed is
    // a divisor, so it must not be zero.
    double consumption(double ge, double Npsi, double v) const
    {
        return ge * Npsi * ::KN[st.Measure] / (36 * v * st.ro);
    }

    // Available power and specific consumption on the external characteristic.
    EconRow external(double n) const
    {
        const EngineCoefficients& c = EngineCoefficientsOf(st.MotorType);
        EconRow r;
        r.n = n;
        r.v = speed(n);
        r.Npsi = power(r.v);
        // The curves are polynomials in the speed relative to nн, so at nн x is 1 and the
        // coefficients simply add up. Unlike picked, this keeps the figures for U above 1, and the
        // caller has to judge U.
        const double x = n / st.nn;
        const double Ne = st.Nen * x * (c.a + c.b * x + c.c * x * x);
        r.U = r.Npsi / Ne;
        r.Kn = LoadCorrection(r.U, st.bDiz);
        r.ge = r.Kn * st.gen * (c.c1 + c.c2 * x + c.c3 * x * x);
        r.Qs = consumption(r.ge, r.Npsi, r.v);
        return r;
    }

    // A diesel above nн: the governor branch down to zero power at nх.
    EconRow governor(double n, bool belowIdle) const
    {
        EconRow r;
        r.n = n;
        r.v = speed(n);
        r.Npsi = power(r.v);
        // At nх no power is left to divide by, so the row ends here and U, Kn, ge and Qs keep
        // their −1.
        if (!belowIdle)
            return r;
        // Power falls in a straight line from Nen at nн to zero at nх: with nн = 2000 and nх =
        // 2200, n = 2050 leaves 150/200, or 0.75 of Nen.
        const double Ne = (st.nx - n) * st.Nen / (st.nx - st.nn);
        r.U = r.Npsi / Ne;
        // Hourly consumption also runs straight, from Gtn at nн to Gtx at nх; the factor 1000
        // below turns it into grams for ge.
        const double GT = (st.Gtx - st.Gtn) * (n - st.nn) / (st.nx - st.nn) + st.Gtn;
        r.Kn = LoadCorrection(r.U, st.bDiz);
        r.ge = r.Kn * 1000 * GT / Ne;
        r.Qs = consumption(r.ge, r.Npsi, r.v);
        return r;
    }

    // Point k (1-based) of the speed characteristic.
    EconRow picked(int k, Note note = {}) const
    {
        const EconSymbols& q = econSymbols(st.Measure);
        const AutoParamSymbols& aq = AutoParamNoteSymbols(st.Measure);
        const SkorSymbols& sq = SkorNoteSymbols(st.Measure);
        const double KN = ::KN[st.Measure];
        TypedTexts typed(note);
        EconRow r;
        const Var n(sq.nd, r.n), v(q.v, r.v), Npsi(q.Npsi, r.Npsi), U(q.U, r.U), Kn(q.Kn, r.Kn), ge(q.ge, r.ge),
            Ne("N'_e", st.Ne[k - 1], sq.Ne.shown), gePoint("g'_e", st.ge[k - 1], sq.ge.shown), rk(aq.rk, st.rk),
            i(aq.iz.symbol, iDirect, Shown::rounded(3)), K("k", st.K, typed(st.K)), F(aq.Flob, st.Flob),
            GV(st.bGruzEcon ? aq.Go : aq.Ga, G), psiV(q.psi, psi), KPDtr("η_тр", st.KPDtr, typed(st.KPDtr)),
            ro("ρ", st.ro, typed(st.ro));
        r.n = st.nd[k - 1];
        r.v = note.step(q.v, Num(::Kv[st.Measure]) * n * rk / i);
        r.Npsi = note.step(q.Npsi, (K * F * v * v / (Num(KN) * Num(KN)) + GV * psiV) * v / (Num(KN) * 1000 * KPDtr));
        // Power that rounds to 0.00 counts as none, so 0.004 does not yield an enormous share. The
        // −1 set here appears as "∞" in the table.
        if (RoundN(2, st.Ne[k - 1]) <= 0) {
            note.branch("Двигатель не дает мощности: загрузка не определена");
            r.U = -1;
        } else {
            r.U = note.step(q.U, Npsi / Ne);
        }
        // The share is judged at the three decimals it is shown with: 1.0004 still counts as held,
        // 1.0006 does not. Speed, power and U stay in the row for display.
        if (RoundN(3, r.U) > 1 || r.U == -1) {
            if (r.U != -1)
                note.branch("U > 1: двигатель не развивает нужной мощности, расход не определен");
            return {r.n, r.v, r.Npsi, r.U, -1, -1, -1};
        }
        r.Kn = LoadCorrection(r.U, st.bDiz, note);
        // A stored ge of −1 means the point has no consumption figure; ge and Qs then keep their
        // own −1.
        if (st.ge[k - 1] != -1) {
            r.ge = note.step(q.ge, Kn * gePoint);
            r.Qs = note.step(q.Qs, ge * Npsi * Num(KN) / (36 * v * ro));
        }
        return r;
    }
};

// The note's worked row: the first of the first line, the lowest point of
// the speed characteristic.
Note firstRowNote(const SharedState& st, const Note& note)
{
    if (!note.on())
        return {};
    const SkorSymbols& sq = SkorNoteSymbols(st.Measure);
    // The index counts from zero, hence j + 1 in the text: index 3 is named as gear 4.
    const int j = DirectGear(st);
    note.branch(std::string(st.bGruzEcon ? "Груженый автомобиль: G = Gо" : "Порожний автомобиль: G = Gа") +
                "; прямая передача — " + std::to_string(j + 1) + "-я, iтр = " + RoundToStr(3, st.iz[j]));
    return note.table("Первая линия ψ = " + RoundToStr(3, st.PsiEcon[0]) + ", точка 1: " +
                          SymbolText(sq.nd.symbol, FormulaStyle::Plain) + " = " + RoundToStr(0, st.nd[0]) + " " +
                          std::string(sq.nd.unit),
                      kEconTitle);
}

// The same limit at which picked stops. EconTable puts dashes for such rows, including a limit row
// that the engine cannot hold.
bool Undefined(double U)
{
    return RoundN(3, U) > 1 || U == -1;
}

// For example 12.34 and 15.5 at one decimal give "12.3-15.5"; an empty list gives an empty text.
std::string JoinLine(const std::vector<double>& values, int decimals)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "-" : "") + RoundToStr(decimals, values[i]);
    return text;
}

} // namespace

double LoadCorrection(double U, bool bDiz, Note note)
{
    // U and Kн have no unit, so the first symbol set serves either Measure.
    const Var UV(econSymbols(0).U, U);
    const Quantity& Kn = econSymbols(0).Kn;
    if (bDiz) {
        note.branch("Дизель: Kн по кривой дизельного двигателя");
        return note.step(Kn, Num(1.53) - 1.17 * UV - 0.27 * UV * UV + 0.91 * UV * UV * UV);
    }
    note.branch("Бензиновый двигатель: Kн по кривой бензинового двигателя");
    return note.step(Kn, Num(2.08) - 2.03 * UV - 0.25 * UV * UV + 1.2 * UV * UV * UV);
}

// At exactly nн a diesel still uses the external curve. Above it n has to stay below nх, where the
// power that the governor branch divides by runs out.
EconRow CurveRow(const SharedState& st, double psi, double n)
{
    const Road road(st, psi);
    return st.bDiz && n > st.nn ? road.governor(n, true) : road.external(n);
}

// Built on the first call and kept, so callers may hold on to the reference; FuelDensityRange
// hands out a part of the same object.
const EconRanges& EconInputRanges()
{
    static const EconRanges ranges = [] {
        EconRanges r;
        r.ro = AboveUpTo(0, 2, "Плотность топлива ρ должна быть больше 0 и не больше 2 кг/л!");
        for (int i = 0; i < 3; ++i) {
            const std::string psi = "ψ" + std::to_string(i + 1);
            r.DelPsi[i] = AboveUpTo(0, 10, "Множитель ψпр для " + psi + " должен быть больше 0 и не больше 10!");
        }
        return r;
    }();
    return ranges;
}

const InputRange& FuelDensityRange()
{
    return EconInputRanges().ro;
}

PageRefusal EconOptionsPageRefusal(const SharedState& st)
{
    // Checks run in the order density, multiples, positive ψ, and the first refusal is returned,
    // so one message is given at a time.
    const EconRanges& r = EconInputRanges();
    if (PageRefusal refusal = FirstRangeRefusal({{"ro", &r.ro, st.ro}}); !refusal.message.empty())
        return refusal;
    const char* const multiples[] = {"DelPsi1", "DelPsi2", "DelPsi3"};
    // The state holds ψ itself, so the multiple is recovered by division: ψ = 0.03 with ψпр = 0.02
    // is checked as 1.5. Without a positive ψпр there is nothing to divide by, and the last loop
    // alone judges the roads.
    if (st.LinEcon == 3 && st.Psipr > 0)
        for (std::size_t i = 0; i < st.PsiEcon.size() && i < 3; ++i)
            if (PageRefusal refusal = FirstRangeRefusal({{multiples[i], &r.DelPsi[i], st.PsiEcon[i] / st.Psipr}});
                !refusal.message.empty())
                return refusal;
    for (std::size_t i = 0; i < st.PsiEcon.size(); ++i)
        if (!(st.PsiEcon[i] > 0))
            return {"Коэффициент сопротивления дороги ψ каждой линии должен быть больше 0!",
                    st.LinEcon == 3 && i < 3 ? multiples[i] : ""};
    return {};
}

std::string EconOptionsRefusal(const SharedState& st)
{
    return EconOptionsPageRefusal(st).message;
}

namespace {

// Whether the engine holds the road at this row: all the power it needs,
// to three decimals, is available.
bool holds(const EconRow& row)
{
    // The test for U above 0 turns away the −1 of a row without available power.
    return RoundN(3, row.U) <= 1 && row.U > 0;
}

// The highest whole speed in [lo, hi] whose row holds, else the row at lo:
// what searching down from hi one at a time finds. The speeds that hold
// form one run, as the share U = Nψ / N'e falls and rises at most once
// (Nψ grows as n³ and n, N'e is a parabola in n opening down, or falls to
// nothing on the governor branch); so the run is found from the lowest U
// and its top by halving.
template <class RowAt>
EconRow highestHolding(long lo, long hi, RowAt rowAt)
{
    // A row without a usable share counts as infinitely loaded, so the search for the lowest share
    // moves away from it.
    auto share = [&rowAt](long n) {
        const EconRow row = rowAt(n);
        return row.U > 0 && std::isfinite(row.U) ? row.U : HUGE_VAL;
    };
    long a = lo, b = hi;
    // Each pass compares two inner points and drops the part that cannot hold the lowest share:
    // from 1000 to 1030 it tries 1010 and 1020. At most three speeds are left at the end.
    while (b - a > 2) {
        const long m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        const double u1 = share(m1), u2 = share(m2);
        if (u1 < u2 || (u1 == HUGE_VAL && u2 == HUGE_VAL))
            b = m2 - 1; // no power at all lies above the run
        else if (u1 > u2)
            a = m1 + 1;
        else {
            // Equal finite shares have the lowest one between them or at them, so both ends may
            // move in.
            a = m1;
            b = m2;
        }
    }
    long lowest = a;
    for (long n = a + 1; n <= b; ++n)
        if (share(n) < share(lowest))
            lowest = n;
    // If even the lightest load is not held, no speed in the range is. The row at lo comes back
    // regardless, so a returned row is no proof that the road is held.
    if (!holds(rowAt(lowest)))
        return rowAt(lo);
    long top = lowest; // holds; hi + 1 does not count
    long above = hi + 1;
    // Throughout, top holds and above does not. With lowest = 2100, hi = 2200 and the run ending
    // at 2163, the tries are 2150 (held), 2175 (not held) and so on until the two are neighbours.
    while (above - top > 1) {
        const long mid = top + (above - top) / 2;
        (holds(rowAt(mid)) ? top : above) = mid;
    }
    return rowAt(top);
}

} // namespace

EconRow LimitPoint(const SharedState& st, double psi)
{
    const Road road(st, psi);
    EconRow nominal;
    nominal.n = st.nn;
    nominal.v = road.speed(st.nn);
    nominal.Npsi = road.power(nominal.v);
    // Rounding both powers to three decimals makes the test for equality below usable on computed
    // values.
    const double N0 = RoundN(3, nominal.Npsi);
    const double Nen = RoundN(3, st.Nen);
    if (N0 == Nen) {
        // At full load the correction is 1, so the specific consumption is the nominal one and no
        // curve is needed.
        nominal.U = nominal.Kn = 1;
        nominal.ge = st.gen;
        nominal.Qs = road.consumption(st.gen, nominal.Npsi, nominal.v);
        return nominal;
    }
    // An empty search (nх or nо within a step of nн) keeps the nominal point.
    if (N0 < Nen) {
        // Power to spare at nн means that the limit lies higher. The search goes by whole speeds
        // from one step above nн up to nх.
        const long nxWhole = std::lrint(st.nx);
        const long lo = std::lrint(st.nn) + 1;
        if (nxWhole < lo)
            return road.external(st.nn);
        return highestHolding(lo, nxWhole, [&](long n) {
            // At the whole nх itself the governor row is asked for without a share, which makes it
            // count as not held.
            return st.bDiz ? road.governor(n, n < nxWhole) : road.external(n);
        });
    }
    // The road needs more than the nominal power, so the search runs below nн, down to nо.
    const long lo = std::lrint(st.no), hi = std::lrint(st.nn) - 1;
    if (hi < lo)
        return road.external(st.nn);
    return highestHolding(lo, hi, [&](long n) { return road.external(n); });
}

EconTexts EconTable(SharedState& st, Note note)
{
    EconTexts t;
    t.sgEcon.push_back({"ψ", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure), "Ne, кВт",
                        "Ne/N'e", "Kн", "ge, г/кВт·ч", "Qs, л/100км"});
    const int lines = st.LinEcon;
    // Everything is worked out aside and kept only when it is all shown.
    std::vector<double> QsmaxLin(lines, 0.0), vmaxLin(lines, 0.0), QsnLin = st.QsnLin;
    // The copy may come from a run with another number of lines, so it is cut or padded with
    // zeros.
    QsnLin.resize(lines, 0.0);
    double Qsmax = 0, vmaxEcon = 0, vnEcon = st.vnEcon;
    // Eight rows suffice for a line: seven picked points and at most one limit row.
    std::vector<std::vector<double>> vEcon(8, std::vector<double>(lines, 0.0)), QsEcon = vEcon;
    const std::array<int, 7>& pick = PointPick(st.MotorType);
    // Point numbers count from 1, and the last pick is taken as the largest. Without enough points
    // or roads the table is its header alone, and the maxima are stored as zeros.
    const bool haveSpeed = static_cast<int>(st.nd.size()) >= pick.back() &&
                           static_cast<int>(st.Ne.size()) >= pick.back() &&
                           static_cast<int>(st.ge.size()) >= pick.back() &&
                           static_cast<int>(st.PsiEcon.size()) >= lines;
    if (haveSpeed) {
        const Note worked = firstRowNote(st, note);
        for (int i = 1; i <= lines; ++i) {
            const double psi = st.PsiEcon[i - 1];
            const Road road(st, psi);
            const EconRow limit = LimitPoint(st, psi);
            std::vector<EconRow> rows;
            bool inserted = false;
            for (int j = 0; j < 7;) {
                const long nLimit = std::lrint(limit.n);
                const long nPoint = std::lrint(st.nd[pick[j] - 1]);
                // Merges the limit by whole speeds: between picks at 1600 and 1800 a limit of 1723
                // gets its own row, while a limit of 1800 replaces that pick.
                if (!inserted && nLimit <= nPoint) {
                    rows.push_back(limit);
                    inserted = true;
                    if (nLimit == nPoint)
                        ++j;
                    continue;
                }
                rows.push_back(road.picked(pick[j], worked.only(i == 1 && j == 0)));
                ++j;
            }
            for (std::size_t r = 1; r <= rows.size(); ++r) {
                const EconRow& row = rows[r - 1];
                std::vector<std::string> cells{r == 1 ? RoundToStr(3, psi) : std::string(),
                                               RoundToStr(0, double(r)), RoundToStr(0, row.n), RoundToStr(2, row.v),
                                               RoundToStr(1, row.Npsi), row.U == -1 ? "∞" : RoundToStr(3, row.U)};
                // Rows with dashes stay out of the maxima, so the graph's axes are scaled by
                // defined consumption alone.
                if (Undefined(row.U)) {
                    cells.insert(cells.end(), {"-", "-", "-"});
                } else {
                    cells.insert(cells.end(),
                                 {RoundToStr(3, row.Kn), RoundToStr(1, row.ge), RoundToStr(1, row.Qs)});
                    QsmaxLin[i - 1] = std::max(QsmaxLin[i - 1], row.Qs);
                    Qsmax = std::max(Qsmax, row.Qs);
                    vmaxLin[i - 1] = std::max(vmaxLin[i - 1], row.v);
                    vmaxEcon = std::max(vmaxEcon, row.v);
                }
                // Compared to seven decimals, so a tiny computing difference does not hide the row
                // at nн.
                if (RoundN(7, row.n) == RoundN(7, st.nn)) {
                    QsnLin[i - 1] = row.Qs;
                    vnEcon = row.v;
                }
                vEcon[r - 1][i - 1] = row.v;
                // Places without a row keep 0, and the graph skips these and the −1 marks by
                // drawing just values above 0.001.
                QsEcon[r - 1][i - 1] = row.Qs;
                t.sgEcon.push_back(std::move(cells));
            }
        }
        ShownCheck shown;
        shown.values("v", vEcon).values("Qs", QsEcon).values("Qs", QsnLin).value("v", vnEcon).grid(t.sgEcon);
        if (!shown.ok()) {
            t.refusal = shown.refusal();
            // A refusal leaves the header row alone and returns before any assignment to the
            // state.
            t.sgEcon.resize(1);
            return t;
        }
    }
    st.QsmaxLin = QsmaxLin;
    st.vmaxLin = vmaxLin;
    st.QsnLin = QsnLin;
    st.Qsmax = Qsmax;
    st.vmaxEcon = vmaxEcon;
    st.vnEcon = vnEcon;
    st.vEcon = vEcon;
    st.QsEcon = QsEcon;
    if (haveSpeed) {
        t.lQsmax = "Qsmax = " + JoinLine(st.QsmaxLin, 1) + " л/100км";
        t.lvQsmax = "vQsmax = " + JoinLine(st.vmaxLin, 2) + " " + Auto::SpeedUnit(st.Measure);
    }
    return t;
}

// Two states that differ in an input of the table should differ here, so an input added to the
// calculation has to be added to this list. SpeedBasis covers the speed characteristic.
std::uint64_t EconomyBasis(const SharedState& st)
{
    Fingerprint basis;
    basis << SpeedBasis(st) << st.z << st.PramUskor << st.iz << st.bGruzEcon << st.LinEcon << st.PsiEcon;
    for (const double v : {st.Ga, st.Go, st.Flob, st.K, st.KPDtr, st.rk, st.ro})
        basis << v;
    return basis.value();
}
