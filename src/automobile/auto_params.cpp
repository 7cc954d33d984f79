#include "automobile/auto_params.h"

#include "automobile/auto_units.h"
#include "shell/numeric_text.h"
#include "speed/speed_model.h"

#include <cmath>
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
        r.mg = Above(0, "Номинальная грузоподъемность mг должна быть больше 0!");
        r.Gmax = Above(1, "Максимальный коэффициент нагрузки Гmax должен быть больше 1!");
        r.vmax = Above(0, "Расчетная скорость Vmax должна быть больше 0!");
        r.Psimax = Above(0, "Максимальный коэффициент сопротивления ψmax должен быть больше 0!");
        r.KPDtr = Above(0, "КПД трансмиссии ηтр должен быть больше 0!");
        r.Uskor = Above(0, "Передаточное число ускоряющей передачи должно быть больше 0!");
        return r;
    }();
    return ranges;
}

namespace {

// The task's own checks in order, each with the input to focus.
PageRefusal taskChecks(const SharedState& st, bool givenOverdrive)
{
    const AutoTaskRanges& r = AutoTaskInputRanges();
    const std::pair<const char*, std::string> checks[] = {
        {"z", st.z > kMostGears ? r.z[0].refusalAboveMax : ""},
        {"nn", RangeRefusal(SkorInputRanges().nn[st.Measure == 1], st.nn)},
        {"mg", RangeRefusal(r.mg, st.mg)},
        {"Gmax", RangeRefusal(r.Gmax, st.Gmax)},
        {"vmax", RangeRefusal(r.vmax, st.vmax)},
        {"Psimax", RangeRefusal(r.Psimax, st.Psimax)},
        {"KPDtr", RangeRefusal(r.KPDtr, st.KPDtr)},
        {"Uskor", givenOverdrive && st.PramUskor == 3 ? RangeRefusal(r.Uskor, st.Uskor) : ""},
    };
    for (const auto& [focus, message] : checks)
        if (!message.empty())
            return {message, focus};
    const double ma = st.mg * 1000 / (st.Gmax - 1);
    const double Go = ma * kGravity + kGravity * st.mg * 1000;
    const double Nen = NominalPower(st, Go, st.B * st.H);
    if (!std::isfinite(Nen) || !(RoundN(1, Nen) > 0))
        return {"Номинальная мощность двигателя Nен получается не больше нуля:\nпроверьте ψпр, k, B и H!", ""};
    return {};
}

} // namespace

std::string TaskRefusal(const SharedState& st, bool givenOverdrive)
{
    return taskChecks(st, givenOverdrive).message;
}

PageRefusal TaskPageRefusal(const SharedState& st, bool givenOverdrive)
{
    if (st.z < AutoTaskInputRanges().z[st.PramUskor == 3].min)
        return {AutoTaskInputRanges().z[0].refusal, "z"};
    if (st.bCalcMotor && st.bVobr && st.icil % 2 != 0)
        return {"Для  V-образного двигателя\nчисло цилиндров должно быть чётным!", "icil"};
    return taskChecks(st, givenOverdrive);
}

CalcNeTexts automobile::CalcNe(SharedState& st)
{
    CalcNeTexts t;
    st.ma = st.mg * 1000 / (st.Gmax - 1);
    t.txtma = field(0, st.ma);
    st.Ga = st.ma * kGravity;
    t.txtGa = field(0, st.Ga);
    st.Gg = kGravity * st.mg * 1000;
    t.txtGgRealy = field(2, st.Gg);
    st.Go = st.Ga + st.Gg;
    t.txtGo = field(0, st.Go);
    // The shown weights add up; Gg itself stays exact.
    t.txtGg = field(0, StrToFloatZero(t.txtGo) - StrToFloatZero(t.txtGa));
    st.Flob = st.B * st.H;
    t.txtFlob = field(2, st.Flob);
    st.Nen = NominalPower(st, st.Go, st.Flob);
    t.txtNen = field(1, st.Nen);
    t.E_Nen = RoundToStr(1, st.Nen);
    return t;
}

std::string DataRefusal(const SharedState& st)
{
    const SkorRanges& r = SkorInputRanges();
    for (const auto& [range, value] : {std::pair{&r.Delno, st.Delno}, {&r.Deltareg[st.bDiz], st.Deltareg}})
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
    const double rk = st.lamkol * st.delkol * st.bkol * ::Kt[st.TyrB] + 0.5 * st.dkol * ::Kt[st.TyrD];
    if (!(rk > 0))
        return "Радиус колеса rк должен быть больше нуля:\nпроверьте размеры шины!";
    return {};
}

CalcKolTexts automobile::CalcKol(SharedState& st, bool givenOverdrive)
{
    CalcKolTexts t;
    const double Kv = ::Kv[st.Measure];
    const int j = DirectGear(st);
    st.rk = st.lamkol * st.delkol * st.bkol * ::Kt[st.TyrB] + 0.5 * st.dkol * ::Kt[st.TyrD];
    t.txtrk = field(3, st.rk);
    st.io = Kv * st.nn * st.rk / st.vmax;
    t.txtio = field(3, st.io);
    st.iz.assign(st.z, 0.0);
    st.v.assign(st.z, 0.0);
    st.ik.assign(st.z, 0.0);
    st.ik[0] = st.Psimax * st.Go * st.rk / (st.Mmax * st.KPDtr * st.io);
    t.txtik1 = field(3, st.ik[0]);
    st.ik[j] = 1;
    st.qz = std::exp(std::log(st.ik[0] / st.ik[j]) / j);
    t.txtqz = field(3, st.qz);

    t.sgTrans.push_back({"Передача", "iк", "iтр", Auto::SpeedHeader(st.Measure)});
    for (int r = 1; r <= st.z; ++r) {
        if (r >= 2) {
            if (r == st.z && st.PramUskor == 3 && givenOverdrive)
                st.ik[r - 1] = st.Uskor;
            else
                st.ik[r - 1] = st.ik[r - 2] / st.qz;
        }
        st.iz[r - 1] = st.io * st.ik[r - 1];
        st.v[r - 1] = Kv * st.nn * st.rk / st.iz[r - 1];
        t.sgTrans.push_back({RoundToStr(0, r), RoundToStr(3, st.ik[r - 1]), RoundToStr(3, st.iz[r - 1]),
                             RoundToStr(2, st.v[r - 1])});
    }
    return t;
}
