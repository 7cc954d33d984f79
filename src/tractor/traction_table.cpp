/*
 * Builds the traction characteristic table: five engine regimes in each main gear, carried from
 * the engine shaft to the hook. CalcTag first finds the rolling resistance Pf and a force factor
 * Aj for each gear, then for each point takes speed, power, torque and consumption from the engine
 * data and derives force, slip, working speed, hook power, specific consumption and efficiency in
 * that order. It needs the gear ratios, radius and mass and a finished speed characteristic in the
 * state. The extremes gathered on the way are stored in the state, while the points and texts go
 * back to the caller.
 */
#include "tractor/traction_table.h"

#include "shell/done_flags.h"
#include "shell/formula.h"
#include "shell/formula_text.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "shell/units.h"
#include "speed/speed_model.h"
#include "speed/speed_results.h"
#include "tractor/tractor_results.h"

#include <cmath>

// The order of these twelve headings must match the cells CalcTag writes into a row of sgTag.
std::vector<std::string> TagHeaders(int Measure)
{
    const bool si = Measure == 1;
    return {"Передача", "Точка",   "Ne, кВт",  si ? "ωд, рад/с" : "nд, мин-¹", "Gт, кг/ч", "Pк, кН",
            "Pкр, кН",  si ? "vр, м/с" : "vр, км/ч", "Nкр, кВт", "gкр, г/кВт·ч", "δ, %", "ηт"};
}

namespace {

// x: no value of the window, only of the note.
constexpr Quantity kHookLoad{"xkr", "x_кр", "Сила тяги на крюке в долях наибольшей по сцеплению", "",
                             Shown::rounded(4)};

// The slip curve's coefficients by running gear: δ = 100·(a·x + b·x^k).
struct SlipCurve {
    double a, b;
    int k;
    const char* words;
};

// The running gear is tested first, so λк has no influence for a tracked tractor. At x = 0.5 the
// three curves give about 1.1 %, 4.25 % and 7.6 % slip in the order of the returns.
SlipCurve slipCurve(const SharedState& st)
{
    if (st.Trac == 1)
        return {0.02, 0.2, 8, "Гусеничный трактор: буксование по кривой гусеничного движителя"};
    if (st.lamk >= 1)
        return {0.06, 0.2, 4, "Колесный трактор, λк ≥ 1: буксование по кривой колесного движителя"};
    return {0.12, 0.25, 4, "Колесный трактор, λк < 1: буксование по кривой колесного движителя"};
}

} // namespace

double Slip(const SharedState& st, double Pkr, Note note)
{
    const TagSymbols& q = TagNoteSymbols(st.Measure);
    TypedTexts typed(note);
    double load = 0;
    const Var PkrV(q.Pkr, Pkr), fi("φ", st.fi, typed(st.fi)), lamk("λ_к", st.lamk, typed(st.lamk)),
        mt(TractionNoteSymbols(st.Measure).mt, st.mt), x(kHookLoad, load);
    // The load must be assigned before the slip formula is evaluated, because x stands for this
    // variable. The factor 1000 turns kN into N to match the grip force in the denominator.
    load = note.step(kHookLoad, PkrV * 1000 / (fi * lamk * mt * 9.81));
    const SlipCurve c = slipCurve(st);
    note.branch(c.words);
    const auto d = Num(c.a) * x + Num(c.b) * Pow(x, c.k);
    // Capping at 100 % keeps the factor 1 - δ/100 in CalcTag from going negative. For a wheeled
    // tractor with λк ≥ 1, x = 1.5 would give 0.09 + 1.0125 = 1.1025.
    if (d.value() > 1) {
        note.branch("a·x + b·x^k больше 1: движитель буксует полностью");
        return note.step(q.Del, Num(100));
    }
    return note.step(q.Del, 100 * d);
}

// The share of the regulator branch, counted from nominal speed, at which the driving force has
// dropped to Pf. For Pkn = 10 and Pf = 2 it is 0.8: the torque there is 0.2 of nominal, so the
// force is 2. When Pkn does not exceed Pf the result is 0, which also avoids dividing by zero.
double RegulatorShare(double Pf, double Pkn)
{
    return Pkn > Pf ? 1 - Pf / Pkn : 0;
}

namespace {

struct EngineState {
    double n, Ne, Md, Gt;
};

// Specific consumption ge on the external characteristic at speed n.
double specific(const SharedState& st, double n)
{
    const EngineCoefficients& c = EngineCoefficientsOf(st.MotorType);
    const double x = n / st.nn;
    return st.gen * (c.c1 + c.c2 * x + c.c3 * x * x);
}

// The engine on the external characteristic at speed n.
EngineState onCurve(const SharedState& st, double n)
{
    const EngineCoefficients& c = EngineCoefficientsOf(st.MotorType);
    const double x = n / st.nn;
    const double Ne = st.Nen * x * (c.a + c.b * x + c.c * x * x);
    // Torque is recovered from power and speed, with KM chosen by the speed unit. The 0.001 turns
    // grams into kilograms: 60 kW at 250 g/kW·h burns 15 kg/h.
    return {n, Ne, KM[st.Measure] * Ne / n, Ne * specific(st, n) * 0.001};
}

// The engine on the regulator branch at speed n.
EngineState onRegulator(const SharedState& st, double n)
{
    // Falls linearly from 1 at nn to 0 at nx, taking power and torque with it, while consumption
    // goes from Gtn to Gtx. It requires nx to differ from nn, which checkInputs ensures for a
    // diesel.
    const double share = (st.nx - n) / (st.nx - st.nn);
    return {n, st.Nen * share, st.Mn * share, st.Gtx + (st.Gtn - st.Gtx) * (n - st.nx) / (st.nn - st.nx)};
}

std::string checkInputs(const SharedState& st)
{
    const std::string noSpeed = "Не выполнен расчет скоростной характеристики двигателя!";
    if (st.z < 1 || static_cast<int>(st.iz.size()) < st.z || !(st.rk > 0) || !(st.mt > 0))
        return "Не выполнен расчет тяговых параметров трактора!";
    if (!(st.nn > 0) || !(st.Nen > 0) || !(st.Mn > 0))
        return noSpeed;
    if (!(st.fi * st.lamk > 0))
        return "Произведение φ·λк должно быть больше нуля!";
    // A diesel is computed from its characteristic speeds, whereas a petrol engine is read from
    // the stored curve. CalcTag reads indexes 2 to 6 there, so shorter vectors must be refused.
    if (st.bDiz) {
        if (!(st.nx > st.nn) || !(st.nMmax > 0))
            return noSpeed;
    } else if (st.nd.size() != 7 || st.Ne.size() != 7 || st.Md.size() != 7 || st.Gt.size() != 7) {
        return noSpeed;
    }
    return {};
}

std::string cell(int decimals, double value)
{
    return RoundToStr(decimals, value);
}

} // namespace

TagOutcome CalcTag(SharedState& st, Note note)
{
    TagOutcome out;
    if (std::string refusal = checkInputs(st); !refusal.empty()) {
        out.refusal = refusal;
        return out;
    }
    const double kv = Kv[st.Measure];
    const double kn = KN[st.Measure];
    const TagSymbols& q = TagNoteSymbols(st.Measure);
    const TractionSymbols& tq = TractionNoteSymbols(st.Measure);
    const SkorSymbols& sq = SkorNoteSymbols(st.Measure);
    TypedTexts typed(note);
    // These hold the current gear's ratio and force factor for izV and AjV. Both loops over the
    // gears must set them before running a step.
    double iz = 0, A = 0;
    const Var f("f", st.f, typed(st.f)), mt(tq.mt, st.mt), KPDtr("η_тр", st.KPDtr, typed(st.KPDtr)),
        rk(st.Trac == 0 ? tq.rk : tq.rno, st.rk), izV(tq.iz1, iz), AjV(q.Aj, A);
    const double Pf = note.step(q.Pf, f * mt * 9.81 * 0.001);
    const Var PfV(q.Pf, Pf);
    std::vector<double> Aj(st.z);
    const Note firstAj = note.table("Первая передача", kAjTitle);
    for (int j = 0; j < st.z; ++j) {
        iz = st.iz[j];
        Aj[j] = firstAj.only(j == 0).step(q.Aj, izV * KPDtr * 0.001 / rk);
    }
    // The formulas once, worked through for the first gear at the engine's nominal regime.
    const int nominalPoint = st.bDiz ? 3 : 4;
    if (note.on())
        note.branch(st.bDiz ? "Дизель: точки 1–3 на внешней характеристике (Mmax, промежуточная, номинальная), "
                              "точки 4 и 5 на регуляторной ветви, в точке 5 Pк = Pf"
                            : "Бензиновый двигатель: точки 1–5 — точки 3–7 скоростной характеристики");
    const Note worked =
        note.on() ? note.table("Первая передача, точка " + std::to_string(nominalPoint) + " (номинальный режим): " +
                                   SymbolText(sq.nd.symbol, FormulaStyle::Plain) + " = " + RoundToStr(0, st.nn) + " " +
                                   std::string(sq.nd.unit) + ", Ne = " + RoundToStr(1, st.Nen) + " " +
                                   std::string(sq.Ne.unit) + ", Mд = " + RoundToStr(1, st.Mn) + " " +
                                   std::string(sq.Md.unit) + ", Gт = " + RoundToStr(2, st.Gtn) + " " +
                                   std::string(sq.Gt.unit),
                               kTagTitle)
                  : Note();

    // The minima start from a large or nominal value and the maxima from zero, so that results
    // replace them as the points are computed.
    double Gtmin = st.Gtn, gkrmin = 1000000, gkrmax = 0, Nkrmax = 0, KPDtmax = 0, vrmax = 0, Delmax = 0;
    // NaN is taken over on purpose: no later comparison with it succeeds, so it stays in the
    // maximum and reaches the check at the end instead of being lost.
    auto raise = [](double& to, double value) {
        if (value > to || std::isnan(value))
            to = value;
    };
    // One point serves all passes because the variables below stand for its members. It has to be
    // filled in place, each member before the step that reads it.
    TagPoint p;
    // The table shows the hourly consumption to two decimals.
    const Var nV(sq.nd, p.n), NeV(sq.Ne, p.Ne), MdV(sq.Md, p.Md), GtV(sq.Gt.symbol, p.Gt, Shown::rounded(2)),
        PkV(q.Pk, p.Pk), PkrV(q.Pkr, p.Pkr), DelV(q.Del, p.Del), vrV(q.vr, p.vr), NkrV(q.Nkr, p.Nkr);
    std::string gkrText; // the cell's text, as the worked step shows it
    for (int j = 0; j < st.z; ++j) {
        const double Pkn = Aj[j] * st.Mn;
        const double share = RegulatorShare(Pf, Pkn);
        // Point 3 of the same gear leaves its speed and hook power here for point 4, so the points
        // must be computed in ascending order.
        double vr3 = 0, Nkr3 = 0;
        iz = st.iz[j];
        A = Aj[j];
        for (int k = 1; k <= 5; ++k) {
            const Note at = worked.only(j == 0 && k == nominalPoint);
            EngineState e{};
            if (!st.bDiz) {
                e = {st.nd[k + 1], st.Ne[k + 1], st.Md[k + 1], st.Gt[k + 1]};
            } else if (k == 1) {
                const double Ne = st.Mmax * st.nMmax / KM[st.Measure];
                e = {st.nMmax, Ne, st.Mmax, Ne * specific(st, st.nMmax) * 0.001};
            } else if (k == 2) {
                // The intermediate point lies 55 % of the way from the maximum torque speed to
                // nominal, rounded to a whole number: 1400 and 2000 give 1730.
                e = onCurve(st, RoundN(0, st.nMmax + (st.nn - st.nMmax) * 0.55));
            } else if (k == 3) {
                e = {st.nn, st.Nen, st.Mn, st.Gtn};
            } else {
                // Point 5 goes the full share up the regulator branch and point 4 half of it. With
                // nn = 2000, nx = 2200 and a share of 0.8 they lie at 2160 and 2080.
                e = onRegulator(st, st.nn + (st.nx - st.nn) * share * (k == 5 ? 1.0 : 0.5));
            }
            p = {};
            p.gear = j + 1;
            p.point = k;
            p.n = e.n;
            p.Ne = e.Ne;
            p.Md = e.Md;
            p.Gt = e.Gt;
            if (p.Gt < Gtmin)
                Gtmin = p.Gt;
            // The end of the regulator branch is where the drive just rolls the tractor.
            p.Pk = st.bDiz && k == 5 ? Pf : at.step(q.Pk, AjV * MdV);
            // Too little driving force leaves the hook force at zero instead of negative, so slip
            // and hook power become zero as well.
            if (p.Pk - Pf < 0) {
                at.branch("Pк < Pf: силы тяги на крюке нет");
                p.Pkr = at.step(q.Pkr, Num(0));
            } else {
                p.Pkr = at.step(q.Pkr, PkV - PfV);
            }
            p.Del = Slip(st, p.Pkr, at);
            raise(Delmax, p.Del);
            p.vr = at.step(q.vr, (1 - DelV / 100) * Num(kv) * nV * rk / izV);
            p.Nkr = at.step(q.Nkr, PkrV * vrV / Num(kn));
            if (st.bDiz && k == 3) {
                vr3 = p.vr;
                Nkr3 = p.Nkr;
            }
            if (st.bDiz && k == 4) {
                // Without hook force the straight lines end at vт and no power,
                // also in a gear whose nominal force Pкн does not exceed Pf.
                const double vt = kv * st.nn * st.rk / st.iz[j];
                // Replaces the value from the step above by a straight line over the hook force,
                // from vt at zero to vr3 at Pkn - Pf. With Pkn = 10 and Pf = 2, point 4 has Pk = 6
                // and Pkr = 4 out of 8, so it lies halfway. A positive Pkr here implies Pkn > Pf,
                // so the divisor is positive.
                p.vr = p.Pkr > 0 ? vt - (vt - vr3) * p.Pkr / (Pkn - Pf) : vt;
                p.Nkr = p.Pkr > 0 ? Nkr3 * p.Pkr / (Pkn - Pf) : 0;
            }
            raise(vrmax, p.vr);
            raise(Nkrmax, p.Nkr);
            // The test uses the rounded power, so a tiny remainder does not produce a huge
            // consumption. The -1 marks infinity, is printed as ∞ and is left out of the minimum
            // and maximum.
            if ((st.bDiz && k == 5) || !(RoundN(2, p.Nkr) > 0)) {
                at.branch("Тяговой мощности нет: gкр = ∞");
                p.gkr = -1;
            } else {
                // Kilograms per hour become grams per hour before the division: 15 kg/h at 40 kW
                // on the hook gives 375 g/kW·h.
                const auto consumption = GtV * 1000 / NkrV;
                Quantity gkr = q.gkr;
                if (at.on()) {
                    gkrText = FloatToStrExp(consumption.value(), 1, 4, false);
                    gkr.shown = Shown::typed(gkrText);
                }
                p.gkr = at.step(gkr, consumption);
                if (p.gkr < gkrmin)
                    gkrmin = p.gkr;
                raise(gkrmax, p.gkr);
            }
            // An engine giving no power gives no efficiency either.
            if (p.Ne > 0) {
                p.KPDt = at.step(q.KPDt, NkrV / NeV);
            } else {
                at.branch("Двигатель не дает мощности: ηт = 0");
                p.KPDt = at.step(q.KPDt, Num(0));
            }
            raise(KPDtmax, p.KPDt);
            out.points.push_back(p);
        }
    }
    TagTexts& t = out.texts;
    t.txtPf = " " + RoundToStr(3, Pf);
    t.diesel = st.bDiz;
    t.lnx = st.Measure == 1 ? "ωх" : "nх";
    t.lnxMeas = st.Measure == 1 ? "рад/с" : "мин-¹";
    if (st.bDiz) {
        t.txtnx = " " + RoundToStr(0, st.nx);
        t.txtGtx = " " + RoundToStr(1, st.Gtx);
    }
    t.sgAj.push_back({"Передача", "Aj"});
    for (int j = 0; j < st.z; ++j)
        t.sgAj.push_back({std::to_string(j + 1), cell(5, Aj[j])});
    t.sgTag.push_back(TagHeaders(st.Measure));
    // The gear number is printed only beside its first point, leaving the other four rows of the
    // gear blank in that column.
    for (const TagPoint& p : out.points)
        t.sgTag.push_back({p.point == 1 ? std::to_string(p.gear) : "", std::to_string(p.point), cell(1, p.Ne),
                           cell(0, p.n), cell(2, p.Gt), cell(3, p.Pk), cell(3, p.Pkr), cell(2, p.vr),
                           cell(1, p.Nkr), p.gkr < 0 ? "∞" : FloatToStrExp(p.gkr, 1, 4, false),
                           cell(2, p.Del), cell(3, p.KPDt)});

    // The whole table is checked before any of it is shown or kept.
    ShownCheck shown;
    for (const TagPoint& p : out.points)
        for (double x : {p.n, p.Ne, p.Md, p.Gt, p.Pk, p.Pkr, p.vr, p.Nkr, p.gkr, p.Del, p.KPDt})
            shown.value("тяговой характеристики", x);
    shown.values("Aj", Aj).value("Pf", Pf).value("Gтmin", Gtmin).value("gкр", gkrmin).value("gкр", gkrmax);
    shown.value("Nкр", Nkrmax).value("ηт", KPDtmax).value("vр", vrmax).value("δ", Delmax);
    shown.field("Pf", t.txtPf).field("nх", t.txtnx).field("Gтх", t.txtGtx).grid(t.sgAj).grid(t.sgTag);
    // A failed check drops the points and texts together and returns before the assignments below,
    // so the state keeps its earlier values.
    if (!shown.ok()) {
        out.points.clear();
        out.texts = {};
        out.refusal = shown.refusal();
        return out;
    }

    st.Pf = Pf;
    st.Aj = Aj;
    st.Gtmin = Gtmin;
    st.gkrmin = gkrmin;
    st.gkrmax = gkrmax;
    st.Nkrmax = Nkrmax;
    st.KPDtmax = KPDtmax;
    st.vrmax = vrmax;
    st.Delmax = Delmax;
    return out;
}

// Combines the speed characteristic's fingerprint with the traction inputs used by CalcTag. An
// input newly read by the table has to be added here, or two different tables could share one
// fingerprint.
std::uint64_t TractionBasis(const SharedState& st)
{
    Fingerprint basis;
    basis << SpeedBasis(st) << st.Trac << st.z << st.iz;
    for (const double v : {st.f, st.fi, st.lamk, st.KPDtr, st.mt, st.rk})
        basis << v;
    return basis.value();
}
