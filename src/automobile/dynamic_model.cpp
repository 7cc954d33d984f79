#include "automobile/dynamic_model.h"

#include "automobile/auto_units.h"
#include "shell/done_flags.h"
#include "shell/numeric_text.h"
#include "speed/speed_model.h"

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

GridTexts DinTable(SharedState& st)
{
    const double Kv = ::Kv[st.Measure];
    const double KN = ::KN[st.Measure];
    const double G = st.bGruzDin ? st.Go : st.Ga;
    GridTexts rows{{"Передача", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure), "Mд, Н·м",
                    "Pк, Н", "Pв, Н", "D"}};
    const std::array<int, 7>& pick = PointPick(st.MotorType);
    if (static_cast<int>(st.nd.size()) < pick.back() || static_cast<int>(st.Md.size()) < pick.back() || st.z < 1)
        return rows;
    st.vDin.assign(7, std::vector<double>(st.z, 0.0));
    st.DDin.assign(7, std::vector<double>(st.z, 0.0));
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
            st.vDin[p - 1][g - 1] = v;
            st.DDin[p - 1][g - 1] = D;
            rows.push_back({p == 1 ? RoundToStr(0, g) : std::string(), RoundToStr(0, p), RoundToStr(0, n),
                            RoundToStr(2, v), RoundToStr(1, M), RoundToStr(1, Pk), RoundToStr(1, Pv), DText(D)});
            if (g == st.z && p == 7)
                st.vmaxDin = v;
            if (g == 1 && p == 3)
                st.Dmax = D;
        }
    }
    st.Gscale = 1.5;
    while (RoundN(7, st.Gmax) > RoundN(7, st.Gscale))
        st.Gscale += 0.5;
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
