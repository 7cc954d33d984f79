#include "automobile/auto_params.h"

#include "automobile/auto_units.h"
#include "shell/numeric_text.h"

#include <cmath>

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

std::string TaskRefusal(const SharedState& st, bool givenOverdrive)
{
    if (st.z > kMostGears)
        return "Число передач не может быть больше " + std::to_string(kMostGears) + "!";
    if (!(st.nn > 0))
        return st.Measure == 0 ? "Номинальная частота вращения nн должна быть больше 0!"
                               : "Номинальная угловая скорость ωн должна быть больше 0!";
    if (!(st.mg > 0))
        return "Номинальная грузоподъемность mг должна быть больше 0!";
    if (!(st.Gmax > 1))
        return "Максимальный коэффициент нагрузки Гmax должен быть больше 1!";
    if (!(st.vmax > 0))
        return "Расчетная скорость Vmax должна быть больше 0!";
    if (!(st.Psimax > 0))
        return "Максимальный коэффициент сопротивления ψmax должен быть больше 0!";
    if (!(st.KPDtr > 0))
        return "КПД трансмиссии ηтр должен быть больше 0!";
    if (givenOverdrive && st.PramUskor == 3 && !(st.Uskor > 0))
        return "Передаточное число ускоряющей передачи должно быть больше 0!";
    const double ma = st.mg * 1000 / (st.Gmax - 1);
    const double Go = ma * kGravity + kGravity * st.mg * 1000;
    const double Nen = NominalPower(st, Go, st.B * st.H);
    if (!std::isfinite(Nen) || !(RoundN(1, Nen) > 0))
        return "Номинальная мощность двигателя Nен получается не больше 0!\n"
               "Проверьте ψпр, k, B и H.";
    return {};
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
    if (!(st.Delno > 0 && st.Delno < 1))
        return "Множитель для nmin должен быть больше 0 и меньше 1!";
    if (st.bDiz && !(st.Deltareg > 0))
        return "Степень неравномерности регулятора δр должна быть больше 0:\n"
               "иначе nх = nн!";
    if (!st.bDiz && !(st.Deltareg > 1))
        return "Множитель для nх должен быть больше 1!";
    const double rk = st.lamkol * st.delkol * st.bkol * ::Kt[st.TyrB] + 0.5 * st.dkol * ::Kt[st.TyrD];
    if (!(rk > 0))
        return "Радиус колеса rк получается не больше 0!\nПроверьте данные шины.";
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
