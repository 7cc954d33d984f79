#include "thermal/thermal_model.h"

#include "shell/numeric_text.h"
#include "thermal/thermal_view.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kRadToRpm = 30 / M_PI;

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
        const bool count = field.member == &ThermalInputs::takt || field.member == &ThermalInputs::i;
        const double value = count ? std::nearbyint(in.*field.member) : in.*field.member;
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
        if (field.member == &ThermalInputs::takt && value == 3)
            return range->refusal;
    }
    return {};
}

std::string limitRefusal(const ThermalInputs& in, const ThermalKind& kind)
{
    for (const ThermalInputField& field : ThermalInputFields()) {
        if (!field.limited || (field.turbo && !kind.bNadduv))
            continue;
        const double value = in.*field.member;
        const Range r = InputLimits(field, kind, in.P0);
        if (!std::isfinite(value) || !InLimits(value, r.min, r.max))
            return std::string(field.caption) + " = " + number(value) + ": выход за допустимые пределы " +
                   number(r.min) + "…" + number(r.max) + "!";
    }
    return {};
}

// Every result in the order of the algorithm, for the check of finiteness.
std::vector<std::pair<const char*, double>> resultList(const ThermalResults& r)
{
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

std::string resultRefusal(const ThermalResults& r, double Pg)
{
    const std::string tail = ": расчет при этих исходных данных не имеет смысла!";
    if (std::isfinite(r.Pb) && r.Pb / Pg <= 0)
        return "Давление в конце расширения Pb = " + number(r.Pb) + " МПа" + tail;
    // Hardly any compression: the cycle itself gives no work, whatever a
    // boost pressure above the exhaust's adds to Pi.
    if (std::isfinite(r.Phi) && r.Phi <= 0)
        return "Расчетное среднее индикаторное давление P'i = " + number(r.Phi) + " МПа" + tail;
    if (std::isfinite(r.Pii) && r.Pii <= 0)
        return "Среднее индикаторное давление Pi = " + number(r.Pii) + " МПа" + tail;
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

ThermalResults ComputeThermalCycle(const ThermalInputs& in, const ThermalKind& kind, int kamera, int Measure)
{
    ThermalResults r;
    const double F = Measure == 1 ? kRadToRpm : 1;
    const double n = in.nnMot * F;
    const double eps = in.E;
    const double tau = std::nearbyint(in.takt);
    const double cylinders = std::nearbyint(in.i);

    // 1. Intake state.
    if (kind.bNadduv) {
        r.Tk = in.T0 * PowerReal((in.nk - 1) / in.nk, in.Pk / in.P0);
        r.Pin = in.Pk;
    } else {
        r.Tk = in.T0;
        r.Pin = in.P0;
    }
    // 2. - 6. Residual gases, end of intake.
    r.Yg = in.Pg * r.Tk / (r.Pin * in.Tg * in.Kvn * (eps - 1));
    r.Ta = (r.Tk + in.dT + r.Yg * in.Tg) / (1 + r.Yg);
    r.Ro0 = r.Pin * 1e6 / (287.1 * r.Tk);
    r.dPa = in.B2Q * in.Vzar * in.Vzar * r.Ro0 * 1e-6 / 2;
    r.Pa = r.Pin - r.dPa;
    // 7. - 8. Compression.
    r.n1 = 1.41 - 100 / n;
    r.Pc = r.Pa * PowerReal(r.n1, eps);
    r.Tc = r.Ta * PowerReal(r.n1 - 1, eps);
    // 9. - 12. Fuel, air and the charge.
    const Fuel fuel = kind.MotorKind == 1 ? Fuel{0.85, 0.15, 0} : Fuel{0.856, 0.136, 0.008};
    r.ll0 = (2.67 * fuel.C + 8 * fuel.H - fuel.Ot) / 0.23;
    r.L0 = r.ll0 / 28.96;
    r.Ma = in.a * r.L0;
    r.Mg = r.Yg * r.Ma;
    r.Mc = r.Ma + r.Mg;
    r.M = in.a * r.L0 + fuel.H / 4 + fuel.Ot / 32;
    if (in.a < 1)
        r.M += 0.21 * r.L0 * (1 - in.a);
    r.Mz = r.M + r.Mg;
    r.mu = r.Mz / r.Mc;
    // 13. - 15. Combustion.
    r.Cvc = 20.16 + 0.00174 * r.Tc;
    if (kind.MotorKind == 1) {
        r.Bz = 18.43 + 2.6 * in.a;
        r.Az = 0.00155 + 0.00138 * in.a;
        r.dHu = 119600 * (1 - in.a) * r.L0;
        r.Cz = (in.ksi * (in.Hn - r.dHu) / ((1 + r.Yg) * r.Ma) + r.Cvc * r.Tc) / r.mu;
    } else {
        r.Bz = 28.43 + 0.92 / in.a;
        r.Az = 0.00155 + 0.00138 / in.a;
        r.Cz = (in.ksi * in.Hn / ((1 + r.Yg) * r.Ma) + (8.314 * in.Lp + r.Cvc) * r.Tc) / r.mu;
    }
    r.Tz = (std::sqrt(r.Bz * r.Bz + 4 * r.Az * r.Cz) - r.Bz) / (2 * r.Az);
    r.Cpvz = r.Bz + r.Az * r.Tz;
    // 16. - 17. Compression term, combustion and expansion.
    const double U = (1 - 1 / PowerReal(r.n1 - 1, eps)) / (r.n1 - 1);
    if (!kind.bDieselMotor) {
        r.Pz = r.mu * r.Pc * r.Tz / r.Tc;
        r.Pb = r.Pz / PowerReal(in.n2, eps);
        r.Tb = r.Tz / PowerReal(in.n2 - 1, eps);
        const double W = in.Lp * (1 - 1 / PowerReal(in.n2 - 1, eps)) / (in.n2 - 1);
        r.Phi = (W - U) * r.Pc / (eps - 1);
        r.Pm = 0.04 + 0.013 * in.Vp;
    } else {
        r.Pz = in.Lp * r.Pc;
        r.roMot = r.mu * r.Tz / (in.Lp * r.Tc);
        r.Del = eps / r.roMot;
        r.Pb = r.Pz / PowerReal(in.n2, r.Del);
        r.Tb = r.Tz / PowerReal(in.n2 - 1, r.Del);
        const double W = in.Lp * r.roMot * (1 - 1 / PowerReal(in.n2 - 1, r.Del)) / (in.n2 - 1);
        r.Phi = (in.Lp * (r.roMot - 1) + W - U) * r.Pc / (eps - 1);
        r.Pm = 0.09 + (kamera == 1 ? 0.014 : 0.012) * in.Vp;
    }
    // 18. Residual gas check.
    r.Tgs = r.Tb / PowerReal(1.0 / 3, r.Pb / in.Pg);
    r.dTgs = (in.Tg - r.Tgs) * 100 / in.Tg;
    // 19. - 21. Indicated and effective figures.
    r.Pii = in.nu * r.Phi - in.Pg + r.Pa;
    r.Pe = r.Pii - r.Pm;
    r.KPDm = r.Pe / r.Pii;
    r.KPDi = in.a * r.ll0 * r.Pii * 1000 / (in.Hn * in.Kvn * r.Ro0);
    r.KPDe = r.KPDi * r.KPDm;
    r.gi = 3.6e6 / (in.Hn * r.KPDi);
    r.geMot = r.gi / r.KPDm;
    r.GtMot = r.geMot * in.Nen / 1000;
    // 22. - 23. Cylinder.
    r.Vh = 30 * tau * in.Nen / (r.Pe * n * cylinders);
    r.Vl = cylinders * r.Vh;
    r.Vc = r.Vh / (eps - 1);
    r.Nl = in.Nen / r.Vl;
    r.D = PowerReal(1.0 / 3, 4 * r.Vh / (M_PI * in.SD));
    r.S = in.SD * r.D;
    r.R = r.S / 2;
    r.L = r.R / in.RL;
    return r;
}

ThermalOutcome ProgCalc(const ThermalInputs& in, const ThermalSwitches& switches, SharedState& st)
{
    ThermalOutcome outcome;
    outcome.kind = TipMotor(switches);
    outcome.refusal = domainRefusal(in, switches.Measure);
    if (outcome.refusal.empty())
        outcome.refusal = limitRefusal(in, outcome.kind);
    if (!outcome.refusal.empty())
        return outcome;
    const ThermalResults r = ComputeThermalCycle(in, outcome.kind, switches.kamera, switches.Measure);
    outcome.refusal = resultRefusal(r, in.Pg);
    if (!outcome.refusal.empty())
        return outcome;
    outcome.results = r;
    outcome.refusal = unshowableRefusal(outcome);
    if (!outcome.refusal.empty())
        return outcome;
    // Everything handed on is checked before any of it is written.
    const auto handedOn = stateValues(in, outcome.kind, r);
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
