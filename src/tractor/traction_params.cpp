#include "tractor/traction_params.h"

#include "shell/numeric_text.h"
#include "shell/units.h"
#include "speed/speed_model.h"

#include <cmath>
#include <utility>

namespace tractor {

namespace {

std::string field(int decimals, double value)
{
    return " " + RoundToStr(decimals, value);
}

bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The first refusal of the ranges in order, "" when every value lies in its range.
std::string firstRefusal(std::initializer_list<std::pair<const InputRange*, double>> checks)
{
    for (const auto& [range, value] : checks)
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
    return {};
}

// What CalcNe divides by or takes as physically positive.
std::string checkTask(const SharedState& st)
{
    const TractionRanges& r = TractionInputRanges();
    if (std::string refusal = firstRefusal({{&r.Pn1, st.Pn1}, {&r.vn1, st.vn1}, {&r.f, st.f}}); !refusal.empty())
        return refusal;
    if (!(st.fi * st.lamk > st.f))
        return "Произведение φ·λк должно быть больше коэффициента\nсопротивления качению f!";
    if (std::string refusal = firstRefusal({{&r.KPDtr, st.KPDtr}, {&r.Xe, st.Xe}}); !refusal.empty())
        return refusal;
    if (!(st.KPDb > 0))
        return "КПД буксования ηб должен быть больше нуля!";
    return {};
}

} // namespace

const TractionRanges& TractionInputRanges()
{
    static const TractionRanges ranges = [] {
        TractionRanges r;
        r.z = AtLeast(2, "Неверно введено число основных передач!");
        r.zt = AtLeast(1, "Неверно введено число транспортных передач!");
        r.vtrv = Above(0, "Скорость движения на высшей транспортной передаче Vтрв должна быть больше нуля!");
        r.KPDb = Between(0.5, 0.999, "Неверно введен КПД буксования ηб!\nηб = 1 - δдоп");
        r.Pn1 = Above(0, "Номинальная сила тяги Pн1 должна быть больше нуля!");
        r.vn1 = Above(0, "Рабочая скорость движения Vн1 должна быть больше нуля!");
        r.f = AtLeast(0, "Коэффициент сопротивления качению f не может быть отрицательным!");
        r.KPDtr = Above(0, "КПД трансмиссии ηтр должен быть больше нуля!");
        r.Xe = Above(0, "Коэффициент эксплуатационной загрузки χэ должен быть больше нуля!");
        r.Pnp = Above(0, "Сила тяги предыдущего тягового класса P'крн должна быть больше нуля!");
        return r;
    }();
    return ranges;
}

PageRefusal TaskRefusal(const SharedState& st)
{
    const TractionRanges& r = TractionInputRanges();
    const std::pair<const char*, std::string> checks[] = {
        {"z", RangeRefusal(r.z, st.z)},
        {"zt", RangeRefusal(r.zt, st.zt)},
        {"icil", st.bCalcMotor && st.bVobr && st.icil % 2 != 0
                     ? "Для  V-образного двигателя\nчисло цилиндров должно быть чётным!"
                     : ""},
        {"nn", RangeRefusal(SkorInputRanges().nn[st.Measure == 1], st.nn)},
        {"vtrv", RangeRefusal(r.vtrv, st.vtrv)},
        {"KPDb", RangeRefusal(r.KPDb, st.KPDb)},
    };
    for (const auto& [focus, message] : checks)
        if (!message.empty())
            return {message, focus};
    return {};
}

NeOutcome CalcNe(SharedState& st)
{
    NeOutcome out;
    if (std::string refusal = checkTask(st); !refusal.empty()) {
        out.refusal = refusal;
        return out;
    }
    const double Km = EngineCoefficientsOf(st.MotorType).Km;
    const double grip = st.fi * st.lamk;
    const double denominator = grip * st.Xe - st.f * (Km - st.Xe);
    if (!(denominator > 0)) {
        out.refusal = "Коэффициент перегрузки по тяге χп не определен:\n"
                      "знаменатель φ·λк·χэ - f·(Kм - χэ) не больше нуля!";
        return out;
    }
    const double Xp = (grip - st.f) * Km / denominator;
    const double mt = st.Pn1 * Xp * 1000 / ((grip - st.f) * 9.81);
    const double Nen = (st.Pn1 * 1000 + 9.81 * st.f * mt) * st.vn1
                       / (KN[st.Measure] * 1000 * st.KPDtr * st.KPDb * st.Xe);
    if (!finite({Xp, mt, Nen})) {
        out.refusal = "Исходные данные дают неопределенный результат!";
        return out;
    }
    st.Xp = Xp;
    st.mt = mt;
    st.Nen = Nen;
    out.texts.txtKm = field(2, Km);
    out.texts.txtXp = field(3, Xp);
    out.texts.txtmt = field(0, mt);
    out.texts.txtNen = field(1, Nen);
    out.texts.E_Nen = RoundToStr(1, Nen);
    return out;
}

const char* TransSpeedHeader(int Measure)
{
    return Measure == 1 ? "v, м/с" : "v, км/ч";
}

namespace {

std::string checkKol(const SharedState& st, int DelTagItem)
{
    const TractionRanges& r = TractionInputRanges();
    if (std::string refusal = firstRefusal({{&r.z, st.z}, {&r.zt, st.zt}}); !refusal.empty())
        return refusal;
    if (!(st.nn > 0) || !(st.vn1 > 0) || !(st.vtrv > 0) || !(st.KPDb > 0) || !(st.Xe > 0))
        return "Не выполнен расчет по данным задания!";
    return DelTagItem == 0 ? RangeRefusal(r.Pnp, st.Pnp) : std::string();
}

} // namespace

KolOutcome CalcKol(SharedState& st, int DelTagItem)
{
    KolOutcome out;
    if (std::string refusal = checkKol(st, DelTagItem); !refusal.empty()) {
        out.refusal = refusal;
        return out;
    }
    const double kv = Kv[st.Measure];
    const double DelTag = DelTagItem == 0 ? st.EpsTag * st.Pn1 / st.Pnp : 2.0;
    const double DelOsn = DelTag * st.Xe;
    if (!(DelOsn > 0) || !std::isfinite(DelOsn)) {
        out.refusal = "Скоростной диапазон δосн = δт·χэ должен быть больше нуля:\n"
                      "проверьте коэффициент расширения тягового диапазона εр!";
        return out;
    }
    const double qz = std::exp(std::log(DelOsn) / (st.z - 1));
    const double rk = st.Trac == 0
                          ? st.lamkol * st.delkol * st.bkol * Kt[st.TyrB] + 0.5 * st.dkol * Kt[st.TyrD]
                          : st.lgus * st.zgus / 6283.185307179586;
    if (!(rk > 0) || !std::isfinite(rk)) {
        out.refusal = st.Trac == 0 ? "Радиус колеса rк должен быть больше нуля:\nпроверьте размеры шины!"
                                   : "Радиус начальной окружности rно должен быть больше нуля:\n"
                                     "проверьте шаг звена и число зубьев!";
        return out;
    }
    const double wheel = kv * st.nn * rk; // speed × ratio of every gear
    std::vector<double> iz(st.z), v(st.z), izt(st.zt), vt(st.zt);
    v[0] = st.vn1 / st.KPDb;
    iz[0] = wheel / v[0];
    for (int k = 1; k < st.z; ++k) {
        iz[k] = iz[k - 1] / qz;
        v[k] = wheel / iz[k];
    }
    izt[st.zt - 1] = wheel / st.vtrv;
    double qzt = st.qzt;
    if (st.zt > 1) {
        qzt = std::exp(std::log(iz[st.z - 1] / izt[st.zt - 1]) / st.zt);
        for (int k = st.zt - 2; k >= 0; --k)
            izt[k] = izt[k + 1] * qzt;
    }
    for (int j = 0; j < st.zt; ++j)
        vt[j] = wheel / izt[j];
    for (const auto* values : {&iz, &v, &izt, &vt})
        for (double x : *values)
            if (!std::isfinite(x)) {
                out.refusal = "Исходные данные дают неопределенный результат!";
                return out;
            }

    st.DelTag = DelTag;
    st.DelOsn = DelOsn;
    st.qz = qz;
    st.qzt = qzt;
    st.rk = rk;
    st.iz = iz;
    st.v = v;
    st.izt = izt;
    st.vt = vt;

    KolTexts& t = out.texts;
    t.txtDelTag = field(3, DelTag);
    t.txtDelOsn = field(3, DelOsn);
    t.txtqz = field(3, qz);
    t.txtv1 = field(2, v[0]);
    t.txtiz1 = field(3, iz[0]);
    (st.Trac == 0 ? t.txtrk : t.txtrno) = field(3, rk);
    t.sgTrans.push_back({"Передачи", "Передача", "iтр", TransSpeedHeader(st.Measure)});
    for (int k = 0; k < st.z; ++k)
        t.sgTrans.push_back({k == 0 ? "Основные" : "", std::to_string(k + 1), RoundToStr(3, iz[k]),
                             RoundToStr(2, v[k])});
    for (int j = 0; j < st.zt; ++j)
        t.sgTrans.push_back({j == 0 ? "Транспортные" : "", std::to_string(j + 1), RoundToStr(3, izt[j]),
                             RoundToStr(2, vt[j])});
    return out;
}

} // namespace tractor
