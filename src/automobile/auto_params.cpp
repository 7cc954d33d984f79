/*
 * Checks the automobile's task and data and computes from them the masses, weights and nominal
 * power, then the wheel radius, gear ratios and speed in every gear. The refusal functions come
 * first: the calculations divide by inputs and index by the number of gears, relying on ranges
 * checked there. CalcNe must run before CalcKol, which takes the weight Go from the state; Mmax
 * must be in the state by then as well. Both work on local values and write to the state only
 * after the results have passed ShownCheck, so a refusal leaves the state as it was. A Note passed
 * in records the steps of the same arithmetic.
 */
#include "automobile/auto_params.h"

#include "automobile/auto_results.h"
#include "automobile/auto_units.h"
#include "dynamics/engine_task.h"
#include "shell/formula.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "speed/speed_model.h"
#include "speed/speed_results.h"
#include "speed/tyre_data.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr double kGravity = 9.81;
// More gears than any gearbox has would only make the tables unreadable.
constexpr int kMostGears = 30;

// The leading blank belongs to the text: the refusal in CalcKol puts it right after "iк1 =", and
// CalcNe reads such texts back with StrToFloatZero.
std::string field(int decimals, double value)
{
    return " " + RoundToStr(decimals, value);
}

// The power the task asks for: road and air resistance of the loaded
// automobile at the design top speed.
double NominalPower(const SharedState& st, const double& Go, const double& Flob, Note note = {})
{
    // KN brings the speed to the unit of the formula, and the 1000 turns watts into kilowatts. For
    // k = 0.25, F = 4, V/KN = 40, Go = 15000, ψ = 0.02 and η = 0.95 the air takes 1600 N and the
    // road 300 N, so the power is 1900 * 40 / 950 = 80 kW.
    const double KN = ::KN[st.Measure];
    const AutoParamSymbols& q = AutoParamNoteSymbols(st.Measure);
    TypedTexts typed(note);
    const Var K("k", st.K, typed(st.K)), F(q.Flob, Flob), vmax("V_max", st.vmax, typed(st.vmax)), GoV(q.Go, Go),
        Psipr("ψ_пр", st.Psipr, typed(st.Psipr)), KPDtr("η_тр", st.KPDtr, typed(st.KPDtr));
    return note.step(q.Nen, (K * F * vmax * vmax / (Num(KN) * Num(KN)) + GoV * Psipr) * vmax /
                                (Num(KN) * 1000 * KPDtr));
}

} // namespace

int DirectGear(const SharedState& st)
{
    // An index from 0. Five gears with PramUskor 2 give 4, the top gear; with PramUskor 3 they
    // give 3, the fourth gear, and the one above it is the overdrive.
    return st.z - st.PramUskor + 1;
}

const AutoTaskRanges& AutoTaskInputRanges()
{
    static const AutoTaskRanges ranges = [] {
        AutoTaskRanges r;
        for (int overdrive : {0, 1}) {
            // At least 2 gears, or 3 with an overdrive, keep DirectGear at 1 or more. CalcKol
            // divides by that index, and a 0 there would make the first gear the direct one.
            r.z[overdrive] = Between(2 + overdrive, kMostGears, "Неверно введено число передач!");
            r.z[overdrive].refusalAboveMax = "Число передач не может быть больше " + std::to_string(kMostGears) + "!";
        }
        // Index 1 is for Measure 1, in m/s, and index 0 for km/h. Zero is shut out because the
        // main ratio is divided by this speed.
        r.vmax[0] = AboveUpTo(0, 500, "Расчетная скорость Vmax должна быть больше 0 и не больше 500 км/ч!");
        r.vmax[1] = AboveUpTo(0, 150, "Расчетная скорость Vmax должна быть больше 0 и не больше 150 м/с!");
        r.mg = Between(0.01, 100, "Номинальная грузоподъемность mг должна быть не меньше 0,01 и не больше 100 т!");
        // Strictly above 1, because the mass is divided by Gmax - 1.
        r.Gmax = AboveUpTo(1, 10, "Максимальный коэффициент нагрузки Гmax должен быть больше 1 и не больше 10!");
        r.Psipr = AboveUpTo(0, 1, "Приведенный коэффициент дорожного сопротивления ψпр должен быть больше 0 "
                                  "и не больше 1!");
        r.Psimax = Between(0.01, 1, "Максимальный коэффициент сопротивления ψmax должен быть не меньше 0,01 "
                                    "и не больше 1!");
        // Zero is shut out: both the nominal power and the first gear's ratio are divided by it.
        r.KPDtr = AboveUpTo(0, 1, "КПД трансмиссии ηтр должен быть больше 0 и не больше 1!");
        r.K = Between(0, 5, "Коэффициент сопротивления воздуха k должен быть не меньше 0 и не больше 5 Н·с²/м⁴!");
        r.B = AboveUpTo(0, 5, "Ширина колеи B должна быть больше 0 и не больше 5 м!");
        r.H = AboveUpTo(0, 6, "Габаритная высота автомобиля H должна быть больше 0 и не больше 6 м!");
        r.Uskor = Between(0.1, 1, "Передаточное число ускоряющей передачи должно быть не меньше 0,1 и не больше 1!");
        return r;
    }();
    return ranges;
}

namespace {

// The task's own checks in order, each with the input to focus.
PageRefusal taskChecks(const SharedState& st, bool givenOverdrive)
{
    const AutoTaskRanges& r = AutoTaskInputRanges();
    // Only the upper bound is checked here; the lower one is checked in TaskPageRefusal. It comes
    // first, before anything is sized by the number of gears.
    if (st.z > kMostGears)
        return {r.z[0].refusalAboveMax, "z"};
    // The order of the list decides which input is named when several are wrong.
    if (PageRefusal refusal = FirstRangeRefusal(
            {{"nn", &SkorInputRanges().nn[st.Measure == 1], st.nn}, {"mg", &r.mg, st.mg}, {"Gmax", &r.Gmax, st.Gmax},
             {"vmax", &r.vmax[st.Measure == 1], st.vmax}, {"Psipr", &r.Psipr, st.Psipr},
             {"Psimax", &r.Psimax, st.Psimax}, {"KPDtr", &r.KPDtr, st.KPDtr}, {"K", &r.K, st.K}, {"B", &r.B, st.B},
             {"H", &r.H, st.H}});
        !refusal.message.empty())
        return refusal;
    // The typed ratio matters only when the top gear is an overdrive and its ratio is given;
    // otherwise CalcKol does not read it.
    if (givenOverdrive && st.PramUskor == 3)
        if (PageRefusal refusal = FirstRangeRefusal({{"Uskor", &r.Uskor, st.Uskor}}); !refusal.message.empty())
            return refusal;
    // The same formulas as in CalcNe, so a change there must be made here too. They stand after
    // the range checks, which keep Gmax - 1 above zero. For mг = 5 and Гmax = 2.25 the mass is
    // 4000 kg and Go = 39240 + 49050 = 88290 N.
    const double ma = st.mg * 1000 / (st.Gmax - 1);
    const double Go = ma * kGravity + kGravity * st.mg * 1000;
    const double Nen = NominalPower(st, Go, st.B * st.H);
    // The power is judged as it would be shown: 0.04 kW rounds to 0.0 and is refused. Inputs that
    // are each in range can still give a power out of range together, hence the message that names
    // them all.
    if (!std::isfinite(Nen) || !(RoundN(1, Nen) > 0) || !RangeRefusal(SkorInputRanges().Nen, Nen).empty())
        return {"Номинальная мощность двигателя Nен = " + RoundToStr(1, Nen)
                    + " кВт вне пределов от 0 до 10000 кВт:\nпроверьте mг, Гmax, Vmax, ψпр, k, B и H!",
                "vmax"};
    return {};
}

} // namespace

std::string TaskRefusal(const SharedState& st, bool givenOverdrive)
{
    return taskChecks(st, givenOverdrive).message;
}

PageRefusal TaskInputRefusal(const SharedState& st, bool givenOverdrive)
{
    return taskChecks(st, givenOverdrive);
}

PageRefusal TaskPageRefusal(const SharedState& st, bool givenOverdrive)
{
    // Checked before anything else, so that a state with no gears read yet is refused at once.
    if (st.z < AutoTaskInputRanges().z[st.PramUskor == 3].min)
        return {AutoTaskInputRanges().z[0].refusal, "z"};
    if (PageRefusal refusal = EngineTaskRefusal(st); !refusal.message.empty())
        return refusal;
    if (!st.bCalcMotor) // with it gен comes from the thermal calculation
        if (PageRefusal refusal = FirstRangeRefusal({{"gen", &SkorInputRanges().gen, st.gen}});
            !refusal.message.empty())
            return refusal;
    return taskChecks(st, givenOverdrive);
}

CalcNeTexts automobile::CalcNe(SharedState& st, Note note)
{
    CalcNeTexts t;
    const AutoParamSymbols& q = AutoParamNoteSymbols(st.Measure);
    TypedTexts typed(note);
    double ma = 0, Ga = 0, Gg = 0, Go = 0, Flob = 0;
    // maV, GaV and GgV are tied to variables that are still 0 here. The steps below rely on a Var
    // reading its variable when it is used, so each variable must be assigned before the first
    // formula that uses its Var.
    const Var mg("m_г", st.mg, typed(st.mg)), Gmax("Г_max", st.Gmax, typed(st.Gmax)), B("B", st.B, typed(st.B)),
        H("H", st.H, typed(st.H)), maV(q.ma, ma), GaV(q.Ga, Ga), GgV(q.GgRealy, Gg);
    ma = note.step(q.ma, mg * 1000 / (Gmax - 1));
    Ga = note.step(q.Ga, maV * kGravity);
    Gg = note.step(q.GgRealy, kGravity * mg * 1000);
    Go = note.step(q.Go, GaV + GgV);
    Flob = note.step(q.Flob, B * H);
    // The function taskChecks judged the power with, so the value checked and the value shown
    // cannot drift apart.
    const double Nen = NominalPower(st, Go, Flob, note);
    t.txtma = field(0, ma);
    t.txtGa = field(0, Ga);
    t.txtGgRealy = field(2, Gg);
    t.txtGo = field(0, Go);
    t.txtFlob = field(2, Flob);
    t.txtNen = field(1, Nen);
    t.E_Nen = RoundToStr(1, Nen);
    ShownCheck shown;
    shown.value("mа", ma).value("Gа", Ga).value("Gг", Gg).value("Gо", Go).value("F", Flob).value("Nен", Nen);
    shown.field("mа", t.txtma).field("Gа", t.txtGa).field("Gг", t.txtGgRealy).field("Gо", t.txtGo);
    shown.field("F", t.txtFlob).field("Nен", t.txtNen);
    // A new object is returned, so that no text of the failed calculation reaches the page along
    // with the refusal.
    if (!shown.ok()) {
        CalcNeTexts refused;
        refused.refusal = shown.refusal();
        refused.focus = "mg";
        return refused;
    }
    // The shown weights add up; Gg itself stays exact.
    const std::optional<double> shownGo = StrToFloatZero(t.txtGo), shownGa = StrToFloatZero(t.txtGa);
    // Rounded one by one, the weights may not add up: Gа = 100.4 and Gг = 100.4 show as 100 and
    // 100, but their sum 200.8 shows as 201. The field then gets 201 - 100 = 101. txtGgRealy and
    // the state keep the unrounded weight's own value.
    if (shownGo && shownGa) {
        note.branch("В поле Gг — разность показанных Gо и Gа, чтобы показанные силы тяжести сходились");
        const Var GoShown(q.Go, *shownGo), GaShown(q.Ga, *shownGa);
        t.txtGg = field(0, note.step(q.Gg, GoShown - GaShown));
    } else {
        t.txtGg = field(0, Gg);
    }
    st.ma = ma;
    st.Ga = Ga;
    st.Gg = Gg;
    st.Go = Go;
    st.Flob = Flob;
    st.Nen = Nen;
    return t;
}

PageRefusal DataPageRefusal(const SharedState& st)
{
    if (PageRefusal refusal = SkorDataRefusal(st); !refusal.message.empty())
        return refusal;
    if (PageRefusal refusal = TyreRefusal(st); !refusal.message.empty())
        return refusal;
    // Asked only after the tyre's inputs have passed, since the radius is computed from them. The
    // negated comparison also refuses a NaN.
    if (!(WheelRadius(st) > 0))
        return {"Радиус колеса rк должен быть больше нуля:\nпроверьте размеры шины!", "lamkol"};
    return {};
}

std::string DataRefusal(const SharedState& st)
{
    return DataPageRefusal(st).message;
}

namespace {

// The top gear's kind and the direct gear, in words.
std::string topGearText(const SharedState& st, bool givenOverdrive)
{
    // The index becomes a number counted from 1: index 3 is written as "4-я".
    const std::string direct = "прямая передача — " + std::to_string(DirectGear(st) + 1) + "-я, iк = 1";
    if (st.PramUskor != 3)
        return "Высшая передача прямая: " + direct;
    return std::string(givenOverdrive ? "Высшая передача ускоряющая, ее передаточное число задано: "
                                      : "Высшая передача ускоряющая, ее передаточное число продолжает прогрессию: ") +
           direct;
}

} // namespace

CalcKolTexts automobile::CalcKol(SharedState& st, bool givenOverdrive, Note note)
{
    CalcKolTexts t;
    const double Kv = ::Kv[st.Measure];
    const int j = DirectGear(st);
    const AutoParamSymbols& q = AutoParamNoteSymbols(st.Measure);
    const SkorSymbols& sq = SkorNoteSymbols(st.Measure);
    TypedTexts typed(note);
    RowQuantities gear(note);
    const double rk = WheelRadius(st, note, q.rk);
    double io = 0;
    // Sized once and not resized below: ik1 and the Vars in the loop are tied to elements of these
    // vectors, and a reallocation would leave them pointing nowhere.
    std::vector<double> iz(st.z, 0.0), v(st.z, 0.0), ik(st.z, 0.0);
    const Var nn(sq.nn.symbol, st.nn, typed(st.nn)), rkV(q.rk, rk), vmax("V_max", st.vmax, typed(st.vmax)),
        ioV(q.io, io), Psimax("ψ_max", st.Psimax, typed(st.Psimax)), Go(q.Go, st.Go), Mmax(sq.Mmax, st.Mmax),
        KPDtr("η_тр", st.KPDtr, typed(st.KPDtr)), ik1(q.ik1, ik[0]);
    // Chosen so that the direct gear, with ratio 1, reaches exactly V_max at the speed nn: putting
    // this io into the formula for v below gives V_max back.
    io = note.step(q.io, Num(Kv) * nn * rkV / vmax);
    // The ratio at which the engine's greatest torque just overcomes the road resistance ψ_max of
    // the full weight.
    ik[0] = note.step(q.ik1, Psimax * Go * rkV / (Mmax * KPDtr * ioV));
    // The gears go up from the first one to the direct gear: a first gear
    // of a ratio not above 1 would make every higher gear slower.
    if (std::isfinite(ik[0]) && !(RoundN(3, ik[0]) > 1)) {
        CalcKolTexts refused;
        refused.refusal = "Передаточное число первой передачи iк1 =" + field(3, ik[0]) +
                          " не больше 1, передаточного числа прямой передачи:\nпроверьте ψmax!";
        refused.focus = "Psimax";
        return refused;
    }
    // Must be set before q, which is taken from the first and the direct gear.
    ik[j] = 1;
    if (note.on())
        note.branch(topGearText(st, givenOverdrive));
    const Var direct(gear(q.ik, j + 1), ik[j]);
    // The j-th root of iк1 over the direct ratio, so that j equal divisions lead from one to the
    // other. For iк1 = 8 and j = 3, q = 2 and the gears are 8, 4, 2, 1; an overdrive that
    // continues the progression gets 0.5.
    const double qz = note.step(q.qz, Exp(Ln(ik1 / direct) / Num(j)));
    const Var qzV(q.qz, qz);
    t.txtrk = field(3, rk);
    t.txtio = field(3, io);
    t.txtik1 = field(3, ik[0]);
    t.txtqz = field(3, qz);

    t.sgTrans.push_back({"Передача", "iк", "iтр", Auto::SpeedHeader(st.Measure)});
    Note second; // the table's, opened after the first gear's steps
    for (int r = 1; r <= st.z; ++r) {
        if (r == 2)
            second = note.table("Вторая передача", "Передаточные числа и скорости");
        // Every gear is computed in every pass; this only chooses where its steps are noted. The
        // first gear goes to the main note and the second to the table's worked row.
        const Note at = r == 1 ? note : second.only(r == 2);
        if (r >= 2) {
            // The given ratio replaces the progression's for the top gear alone, and no step is
            // noted, as nothing is computed.
            if (r == st.z && st.PramUskor == 3 && givenOverdrive) {
                ik[r - 1] = st.Uskor;
            } else {
                const Var before(gear(q.ik, r - 1), ik[r - 2]);
                ik[r - 1] = at.step(gear(q.ik, r), before / qzV);
            }
        }
        // total is tied to an element the next line fills, so the ratio must be computed before
        // the speed that divides by it.
        const Var ratio(gear(q.ik, r), ik[r - 1]), total(gear(q.iz, r), iz[r - 1]);
        iz[r - 1] = at.step(gear(q.iz, r), ioV * ratio);
        v[r - 1] = at.step(gear(q.v, r), Num(Kv) * nn * rkV / total);
        t.sgTrans.push_back({RoundToStr(0, r), RoundToStr(3, ik[r - 1]), RoundToStr(3, iz[r - 1]),
                             RoundToStr(2, v[r - 1])});
    }
    // Everything is checked before anything is shown or handed on.
    ShownCheck shown;
    shown.value("rк", rk).value("iо", io).value("q", qz).values("iк", ik).values("iтр", iz).values("v", v);
    shown.field("rк", t.txtrk).field("iо", t.txtio).field("iк1", t.txtik1).field("q", t.txtqz).grid(t.sgTrans);
    if (!shown.ok()) {
        CalcKolTexts refused;
        refused.refusal = shown.refusal();
        refused.focus = "lamkol";
        return refused;
    }
    // Reached only when every value and every shown text has passed, so the state never holds
    // results of two different calculations mixed by a refusal halfway.
    st.rk = rk;
    st.io = io;
    st.ik = ik;
    st.iz = iz;
    st.v = v;
    st.qz = qz;
    return t;
}
