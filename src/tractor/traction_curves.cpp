/*
 * Builds one engine point list from the speeds and copies it for each gear, so an index means the
 * same engine speed in every gear. Each copy then gets its pull, slip, speed and hook power, in
 * that order, since each step uses the one before. The diesel branches come last because they
 * start from the finished nominal points at index M - 1.
 */
#include "tractor/traction_curves.h"

#include "shell/numeric_text.h"
#include "shell/units.h"
#include "speed/speed_model.h"
#include "tractor/traction_table.h"

namespace {

std::vector<double> fineSpeeds(const SharedState& st)
{
    std::vector<double> n;
    // The end value is left out so that adjoining runs do not double their joint. With nMmax 1400
    // and nn 2000, n2 is 1730 and the steps are 33, then 27.
    auto run = [&n](double from, double to) {
        for (int i = 0; i < 10; ++i)
            n.push_back(from + (to - from) * i / 10);
    };
    if (st.bDiz) {
        const double n2 = RoundN(0, st.nMmax + (st.nn - st.nMmax) * 0.55);
        run(st.nMmax, n2);
        run(n2, st.nn);
        n.push_back(st.nn);
    } else {
        for (int k = 2; k < 6; ++k)
            run(st.nd[k], st.nd[k + 1]);
        n.push_back(st.nd[6]);
    }
    return n;
}

double consumption(double Gt, double Nkr)
{
    // Testing the rounded power also sends tiny positive values to kNoConsumption instead of
    // dividing by them. 12 kg/h at 40 kW gives 300 g/kWh.
    return RoundN(2, Nkr) > 0 ? Gt * 1000 / Nkr : kNoConsumption;
}

} // namespace

TagCurves ComputeTagCurves(const SharedState& st)
{
    TagCurves c;
    const EngineCoefficients& e = EngineCoefficientsOf(st.MotorType);
    const double km = KM[st.Measure], kv = Kv[st.Measure], kn = KN[st.Measure];
    const std::vector<double> speeds = fineSpeeds(st);
    c.N = static_cast<int>(speeds.size());
    c.M = st.bDiz ? 21 : 31;
    std::vector<FinePoint> engine;
    for (double n : speeds) {
        const double x = n / st.nn;
        FinePoint p;
        p.n = n;
        p.Ne = st.Nen * x * (e.a + e.b * x + e.c * x * x);
        p.Md = km * p.Ne / n;
        p.Gt = p.Ne * st.gen * (e.c1 + e.c2 * x + e.c3 * x * x) * 0.001;
        engine.push_back(p);
    }
    for (int j = 0; j < st.z; ++j) {
        std::vector<FinePoint> gear = engine;
        for (FinePoint& p : gear) {
            p.Pk = p.Md * st.Aj[j];
            p.Pkr = p.Pk - st.Pf < 0 ? 0 : p.Pk - st.Pf;
            p.Del = Slip(st, p.Pkr);
            p.vr = (1 - p.Del / 100) * kv * p.n * st.rk / st.iz[j];
            p.Nkr = p.Pkr * p.vr / kn;
            p.KPDt = p.Ne > 0 ? p.Nkr / p.Ne : 0;
            p.gkr = consumption(p.Gt, p.Nkr);
        }
        c.gear.push_back(std::move(gear));
    }
    if (!st.bDiz)
        return c;

    const FinePoint& top = c.gear[st.z - 1][c.M - 1];
    for (int i = 0; i < 20; ++i) {
        FinePoint p;
        p.Pkr = top.Pkr * (1 - i / 19.0);
        p.Pk = p.Pkr + st.Pf;
        // Power falls in proportion to Pk, so some remains at zero hook force to cover Pf.
        p.Ne = st.Nen * (p.Pkr + st.Pf) / (top.Pkr + st.Pf);
        p.Nkr = top.Pkr > 0 ? top.Nkr * p.Pkr / top.Pkr : 0;
        p.KPDt = p.Ne > 0 ? p.Nkr / p.Ne : 0;
        p.Del = Slip(st, p.Pkr);
        c.continuation.push_back(p);
    }
    for (int j = 0; j < st.z; ++j) {
        const FinePoint& nominal = c.gear[j][c.M - 1];
        const double free = RegulatorShare(st.Pf, st.Aj[j] * st.Mn);
        const double n5 = st.nn + (st.nx - st.nn) * free;
        c.n5.push_back(n5);
        c.n4.push_back(st.nn + 0.5 * (st.nx - st.nn) * free);
        std::vector<FinePoint> branch{nominal};
        for (int i = 1; i <= 9; ++i) {
            FinePoint p;
            // i + 1 runs from 2 to 10, so the speeds cover 10 to 50 percent of the way from nn to
            // n5 and the last point sits at n4.
            p.n = st.nn + (st.nx - st.nn) * 0.05 * free * (i + 1);
            p.Pkr = st.Mn * st.Aj[j] * (st.nx - p.n) / (st.nx - st.nn) - st.Pf;
            if (p.Pkr < 0)
                p.Pkr = 0;
            p.Pk = p.Pkr + st.Pf;
            p.Gt = st.Gtx + (st.Gtn - st.Gtx) * (p.n - st.nx) / (st.nn - st.nx);
            // With free at 0, n5 equals nn and the ratio would be 0 / 0.
            p.Nkr = free > 0 ? nominal.Nkr * (n5 - p.n) / (n5 - st.nn) : 0;
            p.gkr = consumption(p.Gt, p.Nkr);
            branch.push_back(p);
        }
        c.regulator.push_back(std::move(branch));
    }
    return c;
}
