/*
 * Computes the dynamic characteristic from the speed characteristic and the automobile's data in
 * the shared state. DinTable takes the seven points PointPick names, works out speed, forces and D
 * for every gear, and gathers them in local arrays and text rows. Only when ShownCheck accepts the
 * whole table do the points, the scale ends and LoadScale's result go to the shared state for the
 * graph. The formulas are expressions, so one step gives both the value and its line in the note.
 * DynamicBasis condenses the inputs into a fingerprint.
 */
#include "automobile/dynamic_model.h"

#include "automobile/auto_results.h"
#include "automobile/auto_units.h"
#include "shell/done_flags.h"
#include "shell/formula.h"
#include "shell/formula_text.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "speed/speed_model.h"
#include "speed/speed_results.h"

#include <cmath>

// The picks ascend, so the last one is also the number of points required, the same as
// SpeedPointCount gives. MotorType indexes the array unchecked and must be 0, 1 or 2.
const std::array<int, 7>& PointPick(int MotorType)
{
    static const std::array<std::array<int, 7>, 3> picks{{
        {1, 2, 3, 4, 5, 6, 7},
        {1, 2, 3, 5, 7, 9, 11},
        {1, 2, 3, 4, 7, 9, 11},
    }};
    return picks[MotorType];
}

int SpeedPointCount(int MotorType)
{
    return MotorType == 0 ? 7 : 11;
}

namespace {

// D in the table: three decimals, no exponent for large values.
std::string DText(double D)
{
    return FloatToStrExp(D, 3, 0, false);
}

// A row of the table as its note names it: no value of the class sheet.
struct DinSymbols {
    Quantity v, Pk, Pv, D;
};

const DinSymbols& dinSymbols(int Measure)
{
    static const DinSymbols both[2] = {
        {{"sgDin.v", "v", "Скорость движения", "км/ч", Shown::rounded(2)},
         {"sgDin.Pк", "P_к", "Сила тяги на ведущих колесах", "Н", Shown::rounded(1)},
         {"sgDin.Pв", "P_в", "Сила сопротивления воздуха", "Н", Shown::rounded(1)},
         {"sgDin.D", "D", "Динамический фактор", "", Shown::rounded(3)}},
        {{"sgDin.v", "v", "Скорость движения", "м/с", Shown::rounded(2)},
         {"sgDin.Pк", "P_к", "Сила тяги на ведущих колесах", "Н", Shown::rounded(1)},
         {"sgDin.Pв", "P_в", "Сила сопротивления воздуха", "Н", Shown::rounded(1)},
         {"sgDin.D", "D", "Динамический фактор", "", Shown::rounded(3)}},
    };
    return both[Measure == 1];
}

// The point of the first gear the note works through: the one Dmax comes from.
constexpr int kWorkedPoint = 3;

} // namespace

double LoadScale(double Gmax)
{
    const double g = RoundN(7, Gmax);
    // The negated test also catches a g that is not a number, which gives 1.5.
    if (!(g > 1.5))
        return 1.5;
    // Beyond whole half steps a double holds, no step would change the scale.
    if (!(g < 1e15))
        return g;
    // Half steps from 1.5 by a division; the steps either side settle what
    // its rounding leaves open, exactly as adding 0.5 at a time would.
    double steps = std::ceil((g - 1.5) * 2);
    while (steps > 0 && RoundN(7, 1.5 + 0.5 * (steps - 1)) >= g)
        --steps;
    while (g > RoundN(7, 1.5 + 0.5 * steps))
        ++steps;
    return 1.5 + 0.5 * steps;
}

GridTexts DinTable(SharedState& st, std::string* refusal, Note note)
{
    const double Kv = ::Kv[st.Measure];
    const double KN = ::KN[st.Measure];
    const double G = st.bGruzDin ? st.Go : st.Ga;
    GridTexts rows{{"Передача", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure), "Mд, Н·м",
                    "Pк, Н", "Pв, Н", "D"}};
    const std::array<int, 7>& pick = PointPick(st.MotorType);
    // With too few points or no gear the header goes back without a refusal, and earlier results
    // stay in the state.
    if (static_cast<int>(st.nd.size()) < pick.back() || static_cast<int>(st.Md.size()) < pick.back() || st.z < 1)
        return rows;
    // The first index is the point, the second the gear; the graph reads them in this order.
    std::vector<std::vector<double>> vDin(7, std::vector<double>(st.z, 0.0)), DDin = vDin;
    double vmaxDin = st.vmaxDin, Dmax = st.Dmax;
    const DinSymbols& q = dinSymbols(st.Measure);
    const AutoParamSymbols& aq = AutoParamNoteSymbols(st.Measure);
    const SkorSymbols& sq = SkorNoteSymbols(st.Measure);
    TypedTexts typed(note);
    RowQuantities gear(note);
    double iz = 0, n = 0, M = 0, v = 0, Pk = 0, Pv = 0;
    // The expressions in the loop are built on these, so each plain variable must have its new
    // value before a step uses it: v before Pv, and both forces before D.
    const Var izV(gear(aq.iz, 1), iz), nV(sq.nd, n), MV(sq.Md, M), vV(q.v, v), PkV(q.Pk, Pk), PvV(q.Pv, Pv),
        rk(aq.rk, st.rk), KPDtr("η_тр", st.KPDtr, typed(st.KPDtr)), K("k", st.K, typed(st.K)), F(aq.Flob, st.Flob),
        GV(st.bGruzDin ? aq.Go : aq.Ga, G);
    std::string DShown; // the cell's text, as the worked step shows it
    Note worked;
    if (note.on()) {
        note.branch(st.bGruzDin ? "Груженый автомобиль: G = Gо" : "Порожний автомобиль: G = Gа");
        const int k = pick[kWorkedPoint - 1];
        worked = note.table("Первая передача, точка " + std::to_string(kWorkedPoint) + ": " +
                                SymbolText(sq.nd.symbol, FormulaStyle::Plain) + " = " + RoundToStr(0, st.nd[k - 1]) +
                                " " + std::string(sq.nd.unit) + ", Mд = " + RoundToStr(1, st.Md[k - 1]) + " " +
                                std::string(sq.Md.unit),
                            kDinTitle);
    }
    for (int g = 1; g <= st.z; ++g) {
        iz = st.iz[g - 1];
        for (int p = 1; p <= 7; ++p) {
            // The note is live for one cell only; the other cells go through the same steps for
            // their values alone.
            const Note at = worked.only(g == 1 && p == kWorkedPoint);
            const int k = pick[p - 1];
            n = st.nd[k - 1];
            M = st.Md[k - 1];
            v = at.step(q.v, Num(Kv) * nV * rk / izV);
            Pk = at.step(q.Pk, MV * izV * KPDtr / rk);
            Pv = at.step(q.Pv, K * F * vV * vV / (Num(KN) * Num(KN)));
            const auto factor = (PkV - PvV) / GV;
            Quantity DQ = q.D;
            // The worked step takes the cell's own text, so D reads the same in the note and the
            // table. DQ is a copy because the shared symbols are constant.
            if (at.on()) {
                DShown = DText(factor.value());
                DQ.shown = Shown::typed(DShown);
            }
            const double D = at.step(DQ, factor);
            vDin[p - 1][g - 1] = v;
            DDin[p - 1][g - 1] = D;
            // The gear's number stands only in the first of its seven rows.
            rows.push_back({p == 1 ? RoundToStr(0, g) : std::string(), RoundToStr(0, p), RoundToStr(0, n),
                            RoundToStr(2, v), RoundToStr(1, M), RoundToStr(1, Pk), RoundToStr(1, Pv), DText(D)});
            // The graph's ends are taken by position, not by comparing values: speed from the last
            // gear's seventh point, D from the first gear's third.
            if (g == st.z && p == 7)
                vmaxDin = v;
            if (g == 1 && p == kWorkedPoint)
                Dmax = D;
        }
    }
    // The whole table is checked before any of it is shown or kept.
    ShownCheck shown;
    shown.values("v", vDin).values("D", DDin).grid(rows);
    if (!shown.ok()) {
        if (refusal)
            *refusal = shown.refusal();
        rows.resize(1);
        return rows;
    }
    // These are stored together, so the graph cannot meet points of one calculation with the scale
    // ends of another.
    st.vDin = vDin;
    st.DDin = DDin;
    st.vmaxDin = vmaxDin;
    st.Dmax = Dmax;
    st.Gscale = LoadScale(st.Gmax);
    return rows;
}

std::uint64_t DynamicBasis(const SharedState& st)
{
    Fingerprint basis;
    // An input added to the table or the graph has to be added here too, or its change would leave
    // the fingerprint as it was. bUniversDin and Gmax matter to the graph only.
    basis << SpeedBasis(st) << st.z << st.iz << st.bGruzDin << st.bUniversDin;
    for (const double v : {st.Ga, st.Go, st.Gmax, st.Flob, st.K, st.KPDtr, st.rk})
        basis << v;
    return basis.value();
}
