#include "automobile/auto_params.h"

#include "automobile/auto_units.h"
#include "dynamics/engine_task.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "speed/speed_model.h"
#include "speed/tyre_data.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr double kGravity = 9.81;
// More gears than any gearbox has would only make the tables unreadable.
constexpr int kMostGears = 30;

std::string field(int decimals, double value)
{
    return " " + RoundToStr(decimals, value);
}

// The power the task asks for: road and air resistance of the loaded
// automobile at the design top speed.
double NominalPower(const SharedState& st, double Go, double Flob)
{
    const double KN = ::KN[st.Measure];
    return (st.K * Flob * st.vmax * st.vmax / (KN * KN) + Go * st.Psipr) * st.vmax /
           (KN * 1000 * st.KPDtr);
}

} // namespace

int DirectGear(const SharedState& st)
{
    return st.z - st.PramUskor + 1;
}

const AutoTaskRanges& AutoTaskInputRanges()
{
    static const AutoTaskRanges ranges = [] {
        AutoTaskRanges r;
        for (int overdrive : {0, 1}) {
            r.z[overdrive] = Between(2 + overdrive, kMostGears, "Неверно введено число передач!");
            r.z[overdrive].refusalAboveMax = "Число передач не может быть больше " + std::to_string(kMostGears) + "!";
        }
        r.vmax[0] = AboveUpTo(0, 500, "Расчетная скорость Vmax должна быть больше 0 и не больше 500 км/ч!");
        r.vmax[1] = AboveUpTo(0, 150, "Расчетная скорость Vmax должна быть больше 0 и не больше 150 м/с!");
        r.mg = Between(0.01, 100, "Номинальная грузоподъемность mг должна быть не меньше 0,01 и не больше 100 т!");
        r.Gmax = AboveUpTo(1, 10, "Максимальный коэффициент нагрузки Гmax должен быть больше 1 и не больше 10!");
        r.Psipr = AboveUpTo(0, 1, "Приведенный коэффициент дорожного сопротивления ψпр должен быть больше 0 "
                                  "и не больше 1!");
        r.Psimax = Between(0.01, 1, "Максимальный коэффициент сопротивления ψmax должен быть не меньше 0,01 "
                                    "и не больше 1!");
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
    if (st.z > kMostGears)
        return {r.z[0].refusalAboveMax, "z"};
    if (PageRefusal refusal = FirstRangeRefusal(
            {{"nn", &SkorInputRanges().nn[st.Measure == 1], st.nn}, {"mg", &r.mg, st.mg}, {"Gmax", &r.Gmax, st.Gmax},
             {"vmax", &r.vmax[st.Measure == 1], st.vmax}, {"Psipr", &r.Psipr, st.Psipr},
             {"Psimax", &r.Psimax, st.Psimax}, {"KPDtr", &r.KPDtr, st.KPDtr}, {"K", &r.K, st.K}, {"B", &r.B, st.B},
             {"H", &r.H, st.H}});
        !refusal.message.empty())
        return refusal;
    if (givenOverdrive && st.PramUskor == 3)
        if (PageRefusal refusal = FirstRangeRefusal({{"Uskor", &r.Uskor, st.Uskor}}); !refusal.message.empty())
            return refusal;
    const double ma = st.mg * 1000 / (st.Gmax - 1);
    const double Go = ma * kGravity + kGravity * st.mg * 1000;
    const double Nen = NominalPower(st, Go, st.B * st.H);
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

CalcNeTexts automobile::CalcNe(SharedState& st)
{
    CalcNeTexts t;
    const double ma = st.mg * 1000 / (st.Gmax - 1);
    const double Ga = ma * kGravity;
    const double Gg = kGravity * st.mg * 1000;
    const double Go = Ga + Gg;
    const double Flob = st.B * st.H;
    const double Nen = NominalPower(st, Go, Flob);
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
    if (!shown.ok()) {
        CalcNeTexts refused;
        refused.refusal = shown.refusal();
        refused.focus = "mg";
        return refused;
    }
    // The shown weights add up; Gg itself stays exact.
    const std::optional<double> shownGo = StrToFloatZero(t.txtGo), shownGa = StrToFloatZero(t.txtGa);
    t.txtGg = field(0, shownGo && shownGa ? *shownGo - *shownGa : Gg);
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
    if (!(WheelRadius(st) > 0))
        return {"Радиус колеса rк должен быть больше нуля:\nпроверьте размеры шины!", "lamkol"};
    return {};
}

std::string DataRefusal(const SharedState& st)
{
    return DataPageRefusal(st).message;
}

CalcKolTexts automobile::CalcKol(SharedState& st, bool givenOverdrive)
{
    CalcKolTexts t;
    const double Kv = ::Kv[st.Measure];
    const int j = DirectGear(st);
    const double rk = WheelRadius(st);
    const double io = Kv * st.nn * rk / st.vmax;
    std::vector<double> iz(st.z, 0.0), v(st.z, 0.0), ik(st.z, 0.0);
    ik[0] = st.Psimax * st.Go * rk / (st.Mmax * st.KPDtr * io);
    // The gears go up from the first one to the direct gear: a first gear
    // of a ratio not above 1 would make every higher gear slower.
    if (std::isfinite(ik[0]) && !(RoundN(3, ik[0]) > 1)) {
        CalcKolTexts refused;
        refused.refusal = "Передаточное число первой передачи iк1 =" + field(3, ik[0]) +
                          " не больше 1, передаточного числа прямой передачи:\nпроверьте ψmax!";
        refused.focus = "Psimax";
        return refused;
    }
    ik[j] = 1;
    const double qz = std::exp(std::log(ik[0] / ik[j]) / j);
    t.txtrk = field(3, rk);
    t.txtio = field(3, io);
    t.txtik1 = field(3, ik[0]);
    t.txtqz = field(3, qz);

    t.sgTrans.push_back({"Передача", "iк", "iтр", Auto::SpeedHeader(st.Measure)});
    for (int r = 1; r <= st.z; ++r) {
        if (r >= 2) {
            if (r == st.z && st.PramUskor == 3 && givenOverdrive)
                ik[r - 1] = st.Uskor;
            else
                ik[r - 1] = ik[r - 2] / qz;
        }
        iz[r - 1] = io * ik[r - 1];
        v[r - 1] = Kv * st.nn * rk / iz[r - 1];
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
    st.rk = rk;
    st.io = io;
    st.ik = ik;
    st.iz = iz;
    st.v = v;
    st.qz = qz;
    return t;
}
