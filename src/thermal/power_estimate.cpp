#include "thermal/power_estimate.h"

#include <cmath>

namespace {

PowerEstimate refuse(const char* why)
{
    PowerEstimate e;
    e.refusal = why;
    return e;
}

PowerEstimate finish(PowerEstimate e)
{
    if (!std::isfinite(e.Ne) || e.Ne <= 0)
        return refuse("При этих данных мощность двигателя не определяется.\nПроверьте исходные данные.");
    e.ok = true;
    return e;
}

} // namespace

double EngineCoefficient(bool diesel, bool dividedChamber)
{
    if (!diesel)
        return 1.25;
    return dividedChamber ? 1.1225 : 1.189225;
}

PowerEstimate EstimateTractorPower(const TractorPowerData& d, double K)
{
    if (d.Pn1 <= 0)
        return refuse("Сила тяги Pн1 должна быть больше нуля.");
    if (d.Vn1 <= 0)
        return refuse("Скорость движения Vн1 должна быть больше нуля.");
    if (d.KPDtr <= 0)
        return refuse("КПД трансмиссии ηтр должен быть больше нуля.");
    if (d.Xe <= 0)
        return refuse("Коэффициент загрузки двигателя χэ должен быть больше нуля.");
    PowerEstimate e;
    e.a = d.Fi * d.lamk;
    if (e.a <= d.f)
        return refuse("Произведение φ·λк должно быть больше коэффициента f:\nиначе трактор не развивает силы тяги.");
    const double denominator = e.a * d.Xe - d.f * (K - d.Xe);
    if (denominator <= 0)
        return refuse("При этих φ, λк, f и χэ масса трактора не определяется.\nПроверьте исходные данные.");
    e.q = (e.a - d.f) * K / denominator;
    e.mt = 1000 * d.Pn1 * e.q / (9.81 * (e.a - d.f));
    e.Ne = (1000 * d.Pn1 + 9.81 * d.f * e.mt) * d.Vn1 / (3600 * d.KPDtr * d.KPDb * d.Xe);
    return finish(e);
}

PowerEstimate EstimateAutoPower(const AutoPowerData& d)
{
    if (d.mg <= 0)
        return refuse("Грузоподъемность mг должна быть больше нуля.");
    if (d.Gmax <= 1)
        return refuse("Коэффициент нагрузки Гmax должен быть больше 1.");
    if (d.Vmax <= 0)
        return refuse("Скорость Vmax должна быть больше нуля.");
    if (d.KPDtr <= 0)
        return refuse("КПД трансмиссии ηтр должен быть больше нуля.");
    PowerEstimate e;
    e.Ga = 9.81 * 1000 * d.mg * d.Gmax / (d.Gmax - 1);
    e.Ne = d.Vmax * (d.K * d.B * d.H * d.Vmax * d.Vmax / 12.96 + e.Ga * d.Psipr) / (3600 * d.KPDtr);
    return finish(e);
}
