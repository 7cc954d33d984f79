#include "automobile/dynamic_model.h"

#include "automobile/auto_units.h"
#include "shell/done_flags.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "speed/speed_model.h"

#include <cmath>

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

} // namespace

double LoadScale(double Gmax)
{
    const double g = RoundN(7, Gmax);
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

GridTexts DinTable(SharedState& st, std::string* refusal)
{
    const double Kv = ::Kv[st.Measure];
    const double KN = ::KN[st.Measure];
    const double G = st.bGruzDin ? st.Go : st.Ga;
    GridTexts rows{{"Передача", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure), "Mд, Н·м",
                    "Pк, Н", "Pв, Н", "D"}};
    const std::array<int, 7>& pick = PointPick(st.MotorType);
    if (static_cast<int>(st.nd.size()) < pick.back() || static_cast<int>(st.Md.size()) < pick.back() || st.z < 1)
        return rows;
    std::vector<std::vector<double>> vDin(7, std::vector<double>(st.z, 0.0)), DDin = vDin;
    double vmaxDin = st.vmaxDin, Dmax = st.Dmax;
    for (int g = 1; g <= st.z; ++g) {
        const double iz = st.iz[g - 1];
        for (int p = 1; p <= 7; ++p) {
            const int k = pick[p - 1];
            const double n = st.nd[k - 1];
            const double M = st.Md[k - 1];
            const double v = Kv * n * st.rk / iz;
            const double Pk = M * iz * st.KPDtr / st.rk;
            const double Pv = st.K * st.Flob * v * v / (KN * KN);
            const double D = (Pk - Pv) / G;
            vDin[p - 1][g - 1] = v;
            DDin[p - 1][g - 1] = D;
            rows.push_back({p == 1 ? RoundToStr(0, g) : std::string(), RoundToStr(0, p), RoundToStr(0, n),
                            RoundToStr(2, v), RoundToStr(1, M), RoundToStr(1, Pk), RoundToStr(1, Pv), DText(D)});
            if (g == st.z && p == 7)
                vmaxDin = v;
            if (g == 1 && p == 3)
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
    basis << SpeedBasis(st) << st.z << st.iz << st.bGruzDin << st.bUniversDin;
    for (const double v : {st.Ga, st.Go, st.Gmax, st.Flob, st.K, st.KPDtr, st.rk})
        basis << v;
    return basis.value();
}
