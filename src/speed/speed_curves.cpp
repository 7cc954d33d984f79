/*
 * Samples the characteristic for drawing: along the polynomials from nо, then along the
 * regulator's straight lines from nн. Both functions need the regime values already in the state.
 */
#include "speed/speed_curves.h"

#include "speed/speed_model.h"

#include <algorithm>

SkorCurves SkorFineCurves(const SharedState& st, int count)
{
    const EngineCoefficients& k = EngineCoefficientsOf(st.MotorType);
    const double km = KM[st.Measure == 1];
    // At least two points, so that the division by F - 1 holds.
    const int F = std::max(count, 2);
    const double end = st.bDiz ? st.nn : st.nx;
    const double step = (end - st.no) / (F - 1);
    SkorCurves c;
    for (int i = 0; i < F; ++i) {
        const double n = st.no + i * step;
        const double x = RelativeSpeed(n, st.nn);
        const double Ne = PowerAt(k, st.Nen, x);
        const double ge = SpecificConsumptionAt(k, st.gen, x);
        c.n.push_back(n);
        c.Ne.push_back(Ne);
        c.Md.push_back(km * Ne / n);
        c.ge.push_back(ge);
        c.Gt.push_back(Ne * ge * 0.001);
    }
    return c;
}

SkorCurves SkorRegulatorGe(const SharedState& st)
{
    constexpr int kPoints = 10;
    const double step = (st.nmax - st.nn) / (kPoints - 1);
    SkorCurves c;
    for (int i = 0; i < kPoints; ++i) {
        const double n = st.nn + i * step;
        const double Ne = st.Nen * (st.nx - n) / (st.nx - st.nn);
        const double Gt = st.Gtn + (st.Gtx - st.Gtn) * (n - st.nn) / (st.nx - st.nn);
        c.n.push_back(n);
        c.Ne.push_back(Ne);
        c.Gt.push_back(Gt);
        // Ne falls to zero at nх, so ge stays finite only while nmax lies below nх. Halfway
        // between nн and nх the power is half of Nen.
        c.ge.push_back(Gt * 1000 / Ne);
    }
    return c;
}
