#include "automobile/economy_model.h"

#include "automobile/auto_params.h"
#include "automobile/auto_units.h"
#include "automobile/dynamic_model.h"
#include "shell/done_flags.h"
#include "shell/numeric_text.h"
#include "speed/speed_model.h"

#include <cmath>

namespace {

// The direct gear at shaft speed n on the road psi.
struct Road {
    const SharedState& st;
    double psi;
    double G;
    double iDirect;

    Road(const SharedState& s, double roadPsi)
        : st(s), psi(roadPsi), G(s.bGruzEcon ? s.Go : s.Ga), iDirect(s.iz[DirectGear(s)])
    {
    }

    double speed(double n) const { return ::Kv[st.Measure] * n * st.rk / iDirect; }

    double power(double v) const
    {
        const double KN = ::KN[st.Measure];
        return (st.K * st.Flob * v * v / (KN * KN) + G * psi) * v / (KN * 1000 * st.KPDtr);
    }

    double consumption(double ge, double Npsi, double v) const
    {
        return ge * Npsi * ::KN[st.Measure] / (36 * v * st.ro);
    }

    // Available power and specific consumption on the external characteristic.
    EconRow external(double n) const
    {
        const EngineCoefficients& c = EngineCoefficientsOf(st.MotorType);
        EconRow r;
        r.n = n;
        r.v = speed(n);
        r.Npsi = power(r.v);
        const double x = n / st.nn;
        const double Ne = st.Nen * x * (c.a + c.b * x + c.c * x * x);
        r.U = r.Npsi / Ne;
        r.Kn = LoadCorrection(r.U, st.bDiz);
        r.ge = r.Kn * st.gen * (c.c1 + c.c2 * x + c.c3 * x * x);
        r.Qs = consumption(r.ge, r.Npsi, r.v);
        return r;
    }

    // A diesel above nн: the governor branch down to zero power at nх.
    EconRow governor(double n, bool belowIdle) const
    {
        EconRow r;
        r.n = n;
        r.v = speed(n);
        r.Npsi = power(r.v);
        if (!belowIdle)
            return r;
        const double Ne = (st.nx - n) * st.Nen / (st.nx - st.nn);
        r.U = r.Npsi / Ne;
        const double GT = (st.Gtx - st.Gtn) * (n - st.nn) / (st.nx - st.nn) + st.Gtn;
        r.Kn = LoadCorrection(r.U, st.bDiz);
        r.ge = r.Kn * 1000 * GT / Ne;
        r.Qs = consumption(r.ge, r.Npsi, r.v);
        return r;
    }

    // Point k (1-based) of the speed characteristic.
    EconRow picked(int k) const
    {
        EconRow r;
        r.n = st.nd[k - 1];
        r.v = speed(r.n);
        r.Npsi = power(r.v);
        r.U = RoundN(2, st.Ne[k - 1]) <= 0 ? -1 : r.Npsi / st.Ne[k - 1];
        if (RoundN(3, r.U) > 1 || r.U == -1)
            return {r.n, r.v, r.Npsi, r.U, -1, -1, -1};
        r.Kn = LoadCorrection(r.U, st.bDiz);
        if (st.ge[k - 1] != -1) {
            r.ge = r.Kn * st.ge[k - 1];
            r.Qs = consumption(r.ge, r.Npsi, r.v);
        }
        return r;
    }
};

bool Undefined(double U)
{
    return RoundN(3, U) > 1 || U == -1;
}

std::string JoinLine(const std::vector<double>& values, int decimals)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "-" : "") + RoundToStr(decimals, values[i]);
    return text;
}

} // namespace

double LoadCorrection(double U, bool bDiz)
{
    return bDiz ? 1.53 - 1.17 * U - 0.27 * U * U + 0.91 * U * U * U
                : 2.08 - 2.03 * U - 0.25 * U * U + 1.2 * U * U * U;
}

EconRow CurveRow(const SharedState& st, double psi, double n)
{
    const Road road(st, psi);
    return st.bDiz && n > st.nn ? road.governor(n, true) : road.external(n);
}

const InputRange& FuelDensityRange()
{
    static const InputRange range = Above(0, "Плотность топлива ρ должна быть больше 0!");
    return range;
}

std::string EconOptionsRefusal(const SharedState& st)
{
    if (std::string refusal = RangeRefusal(FuelDensityRange(), st.ro); !refusal.empty())
        return refusal;
    for (double psi : st.PsiEcon)
        if (!(psi > 0))
            return "Коэффициент сопротивления дороги ψ каждой линии должен быть больше 0!";
    return {};
}

EconRow LimitPoint(const SharedState& st, double psi)
{
    const Road road(st, psi);
    EconRow nominal;
    nominal.n = st.nn;
    nominal.v = road.speed(st.nn);
    nominal.Npsi = road.power(nominal.v);
    const double N0 = RoundN(3, nominal.Npsi);
    const double Nen = RoundN(3, st.Nen);
    if (N0 == Nen) {
        nominal.U = nominal.Kn = 1;
        nominal.ge = st.gen;
        nominal.Qs = road.consumption(st.gen, nominal.Npsi, nominal.v);
        return nominal;
    }
    // An empty search (nх or nо within a step of nн) keeps the nominal point.
    EconRow found = road.external(st.nn);
    if (N0 < Nen) {
        const long nxWhole = std::lrint(st.nx);
        for (long n = nxWhole; n >= std::lrint(st.nn) + 1; --n) {
            found = st.bDiz ? road.governor(n, n < nxWhole) : road.external(n);
            if (RoundN(3, found.U) <= 1 && found.U > 0)
                break;
        }
    } else {
        for (long n = std::lrint(st.nn) - 1; n >= std::lrint(st.no); --n) {
            found = road.external(n);
            if (RoundN(3, found.U) <= 1)
                break;
        }
    }
    return found;
}

EconTexts EconTable(SharedState& st)
{
    EconTexts t;
    t.sgEcon.push_back({"ψ", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure), "Ne, кВт",
                        "Ne/N'e", "Kн", "ge, г/кВт·ч", "Qs, л/100км"});
    const int lines = st.LinEcon;
    st.QsmaxLin.assign(lines, 0.0);
    st.vmaxLin.assign(lines, 0.0);
    st.QsnLin.resize(lines, 0.0);
    st.Qsmax = st.vmaxEcon = 0;
    st.vEcon.assign(8, std::vector<double>(lines, 0.0));
    st.QsEcon.assign(8, std::vector<double>(lines, 0.0));
    const std::array<int, 7>& pick = PointPick(st.MotorType);
    const bool haveSpeed = static_cast<int>(st.nd.size()) >= pick.back() &&
                           static_cast<int>(st.Ne.size()) >= pick.back() &&
                           static_cast<int>(st.ge.size()) >= pick.back() &&
                           static_cast<int>(st.PsiEcon.size()) >= lines;
    if (!haveSpeed)
        return t;

    for (int i = 1; i <= lines; ++i) {
        const double psi = st.PsiEcon[i - 1];
        const Road road(st, psi);
        const EconRow limit = LimitPoint(st, psi);
        std::vector<EconRow> rows;
        bool inserted = false;
        for (int j = 0; j < 7;) {
            const long nLimit = std::lrint(limit.n);
            const long nPoint = std::lrint(st.nd[pick[j] - 1]);
            if (!inserted && nLimit <= nPoint) {
                rows.push_back(limit);
                inserted = true;
                if (nLimit == nPoint)
                    ++j;
                continue;
            }
            rows.push_back(road.picked(pick[j]));
            ++j;
        }
        for (std::size_t r = 1; r <= rows.size(); ++r) {
            const EconRow& row = rows[r - 1];
            std::vector<std::string> cells{r == 1 ? RoundToStr(3, psi) : std::string(), RoundToStr(0, double(r)),
                                           RoundToStr(0, row.n), RoundToStr(2, row.v), RoundToStr(1, row.Npsi),
                                           row.U == -1 ? "∞" : RoundToStr(3, row.U)};
            if (Undefined(row.U)) {
                cells.insert(cells.end(), {"-", "-", "-"});
            } else {
                cells.insert(cells.end(),
                             {RoundToStr(3, row.Kn), RoundToStr(1, row.ge), RoundToStr(1, row.Qs)});
                if (row.Qs > st.QsmaxLin[i - 1])
                    st.QsmaxLin[i - 1] = row.Qs;
                if (row.Qs > st.Qsmax)
                    st.Qsmax = row.Qs;
                if (row.v > st.vmaxLin[i - 1])
                    st.vmaxLin[i - 1] = row.v;
                if (row.v > st.vmaxEcon)
                    st.vmaxEcon = row.v;
            }
            if (RoundN(7, row.n) == RoundN(7, st.nn)) {
                st.QsnLin[i - 1] = row.Qs;
                st.vnEcon = row.v;
            }
            st.vEcon[r - 1][i - 1] = row.v;
            st.QsEcon[r - 1][i - 1] = row.Qs;
            t.sgEcon.push_back(std::move(cells));
        }
    }
    t.lQsmax = "Qsmax = " + JoinLine(st.QsmaxLin, 1) + " л/100км";
    t.lvQsmax = "vQsmax = " + JoinLine(st.vmaxLin, 2) + " " + Auto::SpeedUnit(st.Measure);
    return t;
}

std::uint64_t EconomyBasis(const SharedState& st)
{
    Fingerprint basis;
    basis << SpeedBasis(st) << st.z << st.PramUskor << st.iz << st.bGruzEcon << st.LinEcon << st.PsiEcon;
    for (const double v : {st.Ga, st.Go, st.Flob, st.K, st.KPDtr, st.rk, st.ro})
        basis << v;
    return basis.value();
}
