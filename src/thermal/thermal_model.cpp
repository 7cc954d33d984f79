/*
 * Checks the engine data, computes the working cycle formula by formula and hands fifteen values
 * to the shared state. ProgCalc drives the run: two input checks, the cycle, then checks of the
 * results. Each check returns a refusal text, where an empty one means passed, and the first text
 * found ends the run before the state is touched. ComputeThermalCycle checks nothing and works
 * strictly in sequence, since later formulas read results assigned by earlier ones.
 */
#include "thermal/thermal_model.h"

#include "shell/numeric_text.h"
#include "thermal/thermal_results.h"
#include "thermal/thermal_view.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Composition of a fuel by mass, as the air requirement needs it. The parts of both sets used
// below add up to 1, for example 0.856 + 0.136 + 0.008.
struct Fuel {
    double C, H, Ot;
};

std::string number(double value)
{
    return RoundToStr(4, value);
}

// The plain inputs outside their ranges, in reading order; the counts are
// taken as the calculation rounds them.
std::string domainRefusal(const ThermalInputs& in, int Measure)
{
    for (const ThermalInputField& field : ThermalInputFields()) {
        const InputRange* range = DesignRange(field, Measure);
        if (!range)
            continue;
        // Strokes and cylinders are judged after rounding, so a typed 3.8 strokes passes or fails
        // as 4, the number the cycle will use.
        const bool count = field.member == &ThermalInputs::takt || field.member == &ThermalInputs::i;
        const double value = count ? std::nearbyint(in.*field.member) : in.*field.member;
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
        // A range cannot express a gap between its ends, so 3 strokes is refused separately with
        // the range's own message. A typed 2.9 rounds to 3 and ends here too.
        if (field.member == &ThermalInputs::takt && value == 3)
            return range->refusal;
    }
    return {};
}

// First limited input outside the limits of its kind. The turbocharger's inputs are skipped
// without turbocharging because they were not read and still hold 0. Limits of Pg and Pk scale
// with in.P0, the pressure the cycle itself uses.
std::string limitRefusal(const ThermalInputs& in, const ThermalKind& kind)
{
    for (const ThermalInputField& field : ThermalInputFields()) {
        if (!field.limited || (field.turbo && !kind.bNadduv))
            continue;
        const double value = in.*field.member;
        const Range r = InputLimits(field, kind, in.P0);
        // Finiteness is tested first, so InLimits is never asked about NaN, for which every
        // ordering comparison is false.
        if (!std::isfinite(value) || !InLimits(value, r.min, r.max))
            return std::string(field.caption) + " = " + number(value) + ": выход за допустимые пределы " +
                   number(r.min) + "…" + number(r.max) + "!";
    }
    return {};
}

// Every result in the order of the algorithm, for the check of finiteness.
std::vector<std::pair<const char*, double>> resultList(const ThermalResults& r)
{
    // Fields a kind does not compute keep their initial 0 and pass as finite: ΔHu for diesels, ρ
    // and δ for petrol. A field added to ThermalResults has to be added here as well, or a
    // non-finite value in it goes unnoticed.
    return {{"Pin", r.Pin}, {"Tk", r.Tk},       {"γг", r.Yg},    {"Ta", r.Ta},     {"ρ0", r.Ro0},
            {"ΔPa", r.dPa}, {"Pa", r.Pa},       {"n1", r.n1},    {"Pc", r.Pc},     {"Tc", r.Tc},
            {"lo", r.ll0},  {"Lo", r.L0},       {"Ma", r.Ma},    {"Mг", r.Mg},     {"Mc", r.Mc},
            {"M", r.M},     {"Mz", r.Mz},       {"μ", r.mu},     {"Cvc", r.Cvc},   {"ΔHu", r.dHu},
            {"A", r.Az},    {"B", r.Bz},        {"C", r.Cz},     {"Tz", r.Tz},     {"Cpz", r.Cpvz},
            {"Pz", r.Pz},   {"ρ", r.roMot},     {"δ", r.Del},    {"Pb", r.Pb},     {"Tb", r.Tb},
            {"P'i", r.Phi}, {"Pi", r.Pii},      {"Pм", r.Pm},    {"Pe", r.Pe},     {"ηм", r.KPDm},
            {"ηi", r.KPDi}, {"ηe", r.KPDe},     {"gi", r.gi},    {"ge", r.geMot},  {"Gт", r.GtMot},
            {"Vh", r.Vh},   {"Vc", r.Vc},       {"Vл", r.Vl},    {"Nл", r.Nl},     {"D", r.D},
            {"S", r.S},     {"R", r.R},         {"L", r.L},      {"T'г", r.Tgs},   {"ΔTг", r.dTgs}};
}

// Tests for results that are finite but meaningless come before the general one, so the message
// names the cause. Each of them requires a finite value, which leaves NaN and infinity to the loop
// at the end.
std::string resultRefusal(const ThermalResults& r, double Pg)
{
    const std::string tail = ": расчет при этих исходных данных не имеет смысла!";
    // This ratio is the base of the 1/3 power that gives T'г, so it has to be positive.
    if (std::isfinite(r.Pb) && r.Pb / Pg <= 0)
        return "Давление в конце расширения Pb = " + number(r.Pb) + " МПа" + tail;
    // Hardly any compression: the cycle itself gives no work, whatever a
    // boost pressure above the exhaust's adds to Pi.
    if (std::isfinite(r.Phi) && r.Phi <= 0)
        return "Расчетное среднее индикаторное давление P'i = " + number(r.Phi) + " МПа" + tail;
    // A positive P'i is not enough: the pumping term Pa − Pg can outweigh it. With ν = 0.95, P'i =
    // 0.02, Pg = 0.12 and Pa = 0.09, Pi is 0.019 − 0.03 = −0.011 MPa.
    if (std::isfinite(r.Pii) && r.Pii <= 0)
        return "Среднее индикаторное давление Pi = " + number(r.Pii) + " МПа" + tail;
    // Friction can consume all of Pi. At a piston speed of 15 m/s a petrol engine loses 0.04 +
    // 0.013 · 15 = 0.235 MPa, so Pi = 0.2 leaves Pe negative, and Pe is a divisor in Vh.
    if (std::isfinite(r.Pe) && r.Pe <= 0)
        return "Среднее эффективное давление Pe = " + number(r.Pe) + " МПа" + tail;
    // The empirical cycle runs past what any engine converts into work.
    if (std::isfinite(r.KPDi) && r.KPDi >= 1)
        return "Индикаторный КПД ηi = " + number(r.KPDi) + tail;
    for (const auto& [name, value] : resultList(r))
        if (!std::isfinite(value))
            return std::string("Величина ") + name + " не определена" + tail;
    return {};
}

// A result field holds eight characters; a longer number would be cut.
std::string unshowableRefusal(const ThermalOutcome& computed)
{
    constexpr std::size_t kFieldChars = 8;
    for (const ShownResult& shown : ThermalTexts(computed)) {
        std::size_t chars = 0;
        // Counts characters, not bytes, of UTF-8 text. Continuation bytes have the form 10xxxxxx
        // and are skipped, so the two-byte letter D0 90 counts once.
        for (unsigned char c : shown.text)
            chars += (c & 0xC0) != 0x80;
        if (chars > kFieldChars)
            return "Результат " + std::string(shown.row->name) + " = " + shown.text +
                   " не помещается в поле: исходные данные вне разумных пределов!";
    }
    return {};
}

// The values the calculation hands on to the engine dynamics.
std::vector<std::pair<double SharedState::*, double>> stateValues(const ThermalInputs& in, const ThermalKind& kind,
                                                                 const ThermalResults& r)
{
    // Pairs each state member with its value so that ProgCalc can check them all before writing.
    // Va is the full cylinder volume. Vz is the volume where expansion starts: Vc for petrol, ρ ·
    // Vc for a diesel, so ρ = 1.4 and Vc = 0.04 give 0.056. Dividing by 10 turns decimetres into
    // metres.
    return {{&SharedState::Pg, in.Pg},
            {&SharedState::Pa, r.Pa},
            {&SharedState::Pc, r.Pc},
            {&SharedState::Pz, r.Pz},
            {&SharedState::Pb, r.Pb},
            {&SharedState::Vh, r.Vh},
            {&SharedState::Vc, r.Vc},
            {&SharedState::Va, r.Vc + r.Vh},
            {&SharedState::Vz, kind.bDieselMotor ? r.roMot * r.Vc : r.Vc},
            {&SharedState::n1, r.n1},
            {&SharedState::n2, in.n2},
            {&SharedState::lam, in.RL},
            {&SharedState::Rm, r.R / 10},
            {&SharedState::Dm, r.D / 10},
            {&SharedState::KPDm, r.KPDm}};
}

} // namespace

// Needs inputs that passed the checks, because ε − 1, n2 − 1, Tg, ηv, Hn, Pg, S/D and λ all appear
// as divisors or in them.
ThermalResults ComputeThermalCycle(const ThermalInputs& in, const ThermalKind& kind, int kamera, int Measure,
                                   Note note)
{
    const ThermalSymbols& q = ThermalNoteSymbols();
    ThermalResults r;
    const bool turbo = kind.bNadduv;
    const double tau = std::nearbyint(in.takt);
    const double cylinders = std::nearbyint(in.i);
    double n = in.nnMot; // min⁻¹; times 1 it stays the same number

    TypedTexts typed(note);
    // Each Var joins a symbol and a shown form to a number, so one expression serves both the
    // value and the note. Those over r are declared while its fields are still 0; the formulas
    // depend on the current value being read at use, so a result must be assigned before any
    // formula that names it.
    const Var Nen("N_e", in.Nen, typed(in.Nen)), Tau("τ", tau, Shown::rounded(0)),
        I("i", cylinders, Shown::rounded(0)), eps("ε", in.E, typed(in.E)), Vp("v_п", in.Vp, typed(in.Vp)),
        SD("(S/D)", in.SD, typed(in.SD)), RL("λ", in.RL, typed(in.RL)), T0("T_o", in.T0, typed(in.T0)),
        dT("ΔT", in.dT, typed(in.dT)), P0("P_o", in.P0, typed(in.P0)), Pg("P_г", in.Pg, typed(in.Pg)),
        Tg("T_г", in.Tg, typed(in.Tg)), Kvn("η_v", in.Kvn, typed(in.Kvn)), B2Q("(β²+ζ)", in.B2Q, typed(in.B2Q)),
        Vz("V_з", in.Vzar, typed(in.Vzar)), nk("n_к", in.nk, typed(in.nk)), Pk("P_к", in.Pk, typed(in.Pk)),
        Hn("H_н", in.Hn, typed(in.Hn)), a("α", in.a, typed(in.a)), ksi("ξ", in.ksi, typed(in.ksi)),
        Lp("λ_p", in.Lp, typed(in.Lp)), n2("n_2", in.n2, typed(in.n2)), nu("ν", in.nu, typed(in.nu)),
        omega("ω_н", in.nnMot, typed(in.nnMot)), nn(kNominalSpeed.symbol, n, Measure == 1 ? kNominalSpeed.shown : typed(in.nnMot));
    // Without turbocharging the charge comes in as the air around: To, Po.
    const Var Tk(turbo ? q.Tk.symbol : "T_o", r.Tk, turbo ? q.Tk.shown : typed(in.T0)),
        Pin(turbo ? "P_к" : "P_o", r.Pin, typed(turbo ? in.Pk : in.P0)), Ro0(turbo ? q.RoK : q.Ro0, r.Ro0), Yg(q.Yg, r.Yg), Ta(q.Ta, r.Ta),
        dPa(q.dPa, r.dPa), Pa(q.Pa, r.Pa), n1(q.n1, r.n1), Pc(q.Pc, r.Pc), Tc(q.Tc, r.Tc), ll0(q.ll0, r.ll0),
        L0(q.L0, r.L0), Ma(q.Ma, r.Ma), Mg(q.Mg, r.Mg), Mc(q.Mc, r.Mc), M(q.M, r.M), Mz(q.Mz, r.Mz), mu(q.mu, r.mu),
        Cvc(q.Cvc, r.Cvc), dHu(q.dHu, r.dHu), Az(q.Az, r.Az), Bz(q.Bz, r.Bz), Cz(q.Cz, r.Cz), Tz(q.Tz, r.Tz),
        Pz(q.Pz, r.Pz), ro(q.ro, r.roMot), Del(q.Del, r.Del), Pb(q.Pb, r.Pb), Tb(q.Tb, r.Tb), Phi(q.Phi, r.Phi),
        Pii(q.Pii, r.Pii), Pm(q.Pm, r.Pm), Pe(q.Pe, r.Pe), KPDm(q.KPDm, r.KPDm), KPDi(q.KPDi, r.KPDi), gi(q.gi, r.gi),
        ge(q.ge, r.geMot), Tgs(q.Tgs, r.Tgs), Vh(q.Vh, r.Vh), Vl(q.Vl, r.Vl), D(q.D, r.D), S(q.S, r.S), R(q.R, r.R);

    // 1. Intake state.
    if (turbo) {
        note.branch("Турбонаддув: заряд поступает из компрессора при давлении наддува Pк");
        // PowerReal takes the exponent first and the base second. With nk = 1.6 and Pk/P0 = 1.5
        // the factor is 1.5^0.375 ≈ 1.164, so 293 K becomes about 341 K.
        r.Tk = note.step(q.Tk, T0 * PowerReal((nk - 1) / nk, Pk / P0));
        r.Pin = in.Pk;
    } else {
        note.branch("Без наддува: заряд поступает из окружающей среды при To и Po");
        r.Tk = in.T0;
        r.Pin = in.P0;
    }
    // 2. - 6. Residual gases, end of intake.
    r.Yg = note.step(q.Yg, Pg * Tk / (Pin * Tg * Kvn * (eps - 1)));
    // Heat balance of fresh charge and residual gas. Tk = 293, ΔT = 15, γг = 0.06 and Tg = 1000
    // give (308 + 60) / 1.06 ≈ 347 K.
    r.Ta = note.step(q.Ta, (Tk + dT + Yg * Tg) / (1 + Yg));
    // Gas law for air, with MPa turned into Pa: 0.1 MPa at 293 K gives about 1.19 kg/m³. The
    // pressure loss below needs this density.
    r.Ro0 = note.step(turbo ? q.RoK : q.Ro0, Pin * TenPower(6) / (287.1 * Tk));
    // The product is in Pa and goes back to MPa: 3 · 80² · 1.19 / 2 ≈ 11400 Pa, or 0.0114 MPa.
    r.dPa = note.step(q.dPa, B2Q * Vz * Vz * Ro0 * TenPower(-6) / 2);
    r.Pa = note.step(q.Pa, Pin - dPa);
    // 7. - 8. Compression.
    if (Measure == 1) {
        note.branch("Скорость задана угловой ωн, рад/с: в формулы входит частота вращения nн");
        // Has to precede n1 and Vh, whose formulas expect min⁻¹: 523.6 rad/s becomes 5000.
        n = note.step(kNominalSpeed, omega * (Num(30) / kPi));
    }
    // At 5000 min⁻¹ this gives 1.39. The exponent must stay clear of 1, reached near 244 min⁻¹,
    // because P'i divides by n1 − 1.
    r.n1 = note.step(q.n1, 1.41 - 100 / nn);
    r.Pc = note.step(q.Pc, Pa * PowerReal(n1, eps));
    r.Tc = note.step(q.Tc, Ta * PowerReal(n1 - 1, eps));
    // 9. - 12. Fuel, air and the charge.
    const Fuel fuel = kind.MotorKind == 1 ? Fuel{0.85, 0.15, 0} : Fuel{0.856, 0.136, 0.008};
    const Var C("C", fuel.C, Shown::rounded(3)), H("H", fuel.H, Shown::rounded(3)), Ot("O_т", fuel.Ot, Shown::rounded(3));
    // This text is assembled from numbers, so it is built only when a note is being recorded.
    if (note.on())
        note.branch(std::string(kind.MotorKind == 1 ? "Бензин" : "Дизельное топливо") + ": C = " +
                    ConstantText(fuel.C) + ", H = " + ConstantText(fuel.H) + ", Oт = " + ConstantText(fuel.Ot));
    // Air needed to burn 1 kg of fuel, 0.23 being the oxygen share of air by mass. Petrol: (2.2695
    // + 1.2) / 0.23 ≈ 15.09 kg; diesel fuel: about 14.63 kg. The next step converts it to kmol.
    r.ll0 = note.step(q.ll0, (2.67 * C + 8 * H - Ot) / 0.23);
    r.L0 = note.step(q.L0, ll0 / 28.96);
    r.Ma = note.step(q.Ma, a * L0);
    r.Mg = note.step(q.Mg, Yg * Ma);
    r.Mc = note.step(q.Mc, Ma + Mg);
    // The two branches meet at α = 1, where the extra term 0.21 · L0 · (1 − α) is 0.
    if (in.a < 1) {
        note.branch("α < 1: сгорание неполное, продукты сгорания с поправкой на недостаток воздуха");
        r.M = note.step(q.M, a * L0 + H / 4 + Ot / 32 + 0.21 * L0 * (1 - a));
    } else {
        r.M = note.step(q.M, a * L0 + H / 4 + Ot / 32);
    }
    r.Mz = note.step(q.Mz, M + Mg);
    r.mu = note.step(q.mu, Mz / Mc);
    // 13. - 15. Combustion.
    r.Cvc = note.step(q.Cvc, 20.16 + 0.00174 * Tc);
    if (kind.MotorKind == 1) {
        note.branch("Бензиновый двигатель: сгорание при постоянном объеме");
        r.Bz = note.step(q.Bz, 18.43 + 2.6 * a);
        r.Az = note.step(q.Az, 0.00155 + 0.00138 * a);
        // Heat lost to incomplete combustion, subtracted from Hn in Cz and therefore computed
        // first. At α = 0.9 and L0 = 0.521 it is about 6230 kJ/kg.
        r.dHu = note.step(q.dHu, 119600 * (1 - a) * L0);
        r.Cz = note.step(q.Cz, (ksi * (Hn - dHu) / ((1 + Yg) * Ma) + Cvc * Tc) / mu);
    } else {
        note.branch("Дизель: сгорание при постоянном объеме и постоянном давлении");
        r.Bz = note.step(q.Bz, 28.43 + 0.92 / a);
        r.Az = note.step(q.Az, 0.00155 + 0.00138 / a);
        // The 8.314 · λp term accounts for the part of combustion at constant pressure, which the
        // petrol formula lacks.
        r.Cz = note.step(q.Cz, (ksi * Hn / ((1 + Yg) * Ma) + (8.314 * Lp + Cvc) * Tc) / mu);
    }
    // Takes the positive root of the combustion equation. A = 0.002792, B = 20.77 and C = 70000
    // give (34.83 − 20.77) / 0.005584 ≈ 2518 K.
    r.Tz = note.step(q.Tz, (Sqrt(Bz * Bz + 4 * Az * Cz) - Bz) / (2 * Az));
    r.Cpvz = note.step(kind.bDieselMotor ? q.Cpz : q.Cvz, Bz + Az * Tz);
    // 16. - 17. Combustion and expansion, with the compression term
    // (1 − 1/ε^(n1 − 1))/(n1 − 1) in the indicated pressure.
    if (!kind.bDieselMotor) {
        r.Pz = note.step(q.Pz, mu * Pc * Tz / Tc);
        r.Pb = note.step(q.Pb, Pz / PowerReal(n2, eps));
        r.Tb = note.step(q.Tb, Tz / PowerReal(n2 - 1, eps));
        r.Phi = note.step(q.Phi, (Lp * (1 - 1 / PowerReal(n2 - 1, eps)) / (n2 - 1) -
                                 (1 - 1 / PowerReal(n1 - 1, eps)) / (n1 - 1)) *
                                    Pc / (eps - 1));
        r.Pm = note.step(q.Pm, 0.04 + 0.013 * Vp);
    } else {
        // A diesel's peak pressure follows from the chosen λp, and the gas law then yields ρ. With
        // μ = 1.04, Tz = 2200, λp = 1.7 and Tc = 950, ρ ≈ 1.42; at ε = 17 that leaves δ ≈ 12 for
        // the expansion, in place of the petrol engine's full ε.
        r.Pz = note.step(q.Pz, Lp * Pc);
        r.roMot = note.step(q.ro, mu * Tz / (Lp * Tc));
        r.Del = note.step(q.Del, eps / ro);
        r.Pb = note.step(q.Pb, Pz / PowerReal(n2, Del));
        r.Tb = note.step(q.Tb, Tz / PowerReal(n2 - 1, Del));
        // λp · (ρ − 1) is the work done at constant pressure. At ρ = 1 it vanishes, δ equals ε and
        // the petrol formula remains.
        r.Phi = note.step(q.Phi, (Lp * (ro - 1) + Lp * ro * (1 - 1 / PowerReal(n2 - 1, Del)) / (n2 - 1) -
                                 (1 - 1 / PowerReal(n1 - 1, eps)) / (n1 - 1)) *
                                    Pc / (eps - 1));
        note.branch(kamera == 1 ? "Разделенная камера сгорания" : "Неразделенная камера сгорания");
        r.Pm = note.step(q.Pm, 0.09 + Num(kamera == 1 ? 0.014 : 0.012) * Vp);
    }
    // 18. Residual gas check.
    r.Tgs = note.step(q.Tgs, Tb / PowerReal(Num(1) / 3, Pb / Pg));
    // Positive when the assumed Tg lies above the recomputed one: 1000 against 1050 K gives −5 %.
    // It is only reported; the cycle is not repeated with T'г.
    r.dTgs = note.step(q.dTgs, (Tg - Tgs) * 100 / Tg);
    // 19. - 21. Indicated and effective figures.
    r.Pii = note.step(q.Pii, nu * Phi - Pg + Pa);
    r.Pe = note.step(q.Pe, Pii - Pm);
    r.KPDm = note.step(q.KPDm, Pe / Pii);
    r.KPDi = note.step(q.KPDi, a * ll0 * Pii * 1000 / (Hn * Kvn * Ro0));
    r.KPDe = note.step(q.KPDe, KPDi * KPDm);
    r.gi = note.step(q.gi, 3.6 * TenPower(6) / (Hn * KPDi));
    r.geMot = note.step(q.ge, gi / KPDm);
    r.GtMot = note.step(q.Gt, ge * Nen / 1000);
    // 22. - 23. Cylinder.
    r.Vh = note.step(q.Vh, 30 * Tau * Nen / (Pe * nn * I));
    r.Vl = note.step(q.Vl, I * Vh);
    r.Vc = note.step(q.Vc, Vh / (eps - 1));
    r.Nl = note.step(q.Nl, Nen / Vl);
    // Num(1) / 3 keeps the exponent out of integer division, where 1 / 3 is 0. Vh = 0.5 dm³ and
    // S/D = 0.9 give D ≈ 0.891 dm.
    r.D = note.step(q.D, PowerReal(Num(1) / 3, 4 * Vh / (kPi * SD)));
    r.S = note.step(q.S, SD * D);
    r.R = note.step(q.R, S / 2);
    r.L = note.step(q.L, R / RL);
    return r;
}

ThermalOutcome ProgCalc(const ThermalInputs& in, const ThermalSwitches& switches, SharedState& st)
{
    ThermalOutcome outcome;
    outcome.kind = TipMotor(switches);
    outcome.inputs = in;
    outcome.switches = switches;
    outcome.refusal = domainRefusal(in, switches.Measure);
    if (outcome.refusal.empty())
        outcome.refusal = limitRefusal(in, outcome.kind);
    if (!outcome.refusal.empty())
        return outcome;
    const ThermalResults r = ComputeThermalCycle(in, outcome.kind, switches.kamera, switches.Measure);
    outcome.refusal = resultRefusal(r, in.Pg);
    if (!outcome.refusal.empty())
        return outcome;
    // Stored before the next check because that one formats its texts from the outcome. An outcome
    // refused there therefore holds results, so callers must go by ok.
    outcome.results = r;
    outcome.refusal = unshowableRefusal(outcome);
    if (!outcome.refusal.empty())
        return outcome;
    // Everything handed on is checked before any of it is written.
    const auto handedOn = stateValues(in, outcome.kind, r);
    // Va and the diesel's Vz are formed after resultRefusal and are not in its list, so they get
    // their finiteness test here.
    for (const auto& [member, value] : handedOn)
        if (!std::isfinite(value)) {
            outcome.refusal = "Величины для динамики двигателя не определены: расчет при этих исходных "
                              "данных не имеет смысла!";
            return outcome;
        }
    for (const auto& [member, value] : handedOn)
        st.*member = value;
    outcome.ok = true;
    return outcome;
}
