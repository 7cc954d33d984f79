/*
 * Builds the indicator diagram of one cylinder from the thermal results and derives the forces on
 * the crank gear for each degree from 0 to 720. IndicatorShow drives the work on a copy of the
 * state: angles, characteristic points, polytropes, per-degree pressures and forces, then the
 * inertia table. The copy replaces the state once the results prove finite and fit to show. The
 * curve is kept twice, as a rounded polyline over volume and as an array over degrees, and both
 * rest on the points that sgPointFill sets.
 */
#include "dynamics/indicator_model.h"

#include "dynamics/dynamics_results.h"
#include "dynamics/dynamics_symbols.h"
#include "shell/done_flags.h"
#include "shell/formula.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

namespace q = dynamics_symbols;

constexpr double kAmbient = 0.1; // MPa, excess pressures are taken from it

// A crank angle held in radians, written in whole degrees.
constexpr Shown kDegrees = Shown::degrees(0);

// The window's fields as the note names them.
Quantity fieldQuantity(const char* name)
{
    return NoteQuantity(*FindResult(IndicatorResultQuantities(), name), Shown::Rounded);
}

std::string n3(double value)
{
    return RoundToStr(3, value);
}

std::string whole(int value)
{
    return std::to_string(value);
}

// The angle of a search counter in tenths of a degree, halves to even.
int tenthsToDegree(int k)
{
    return static_cast<int>(std::nearbyint(k / 10.0));
}

struct Point2 {
    double V = 0;
    double P = 0;
};

double bezier(double t, double a0, double a1, double a2, double a3)
{
    const double s = 1 - t;
    return s * s * s * a0 + 3 * t * s * s * a1 + 3 * t * t * s * a2 + t * t * t * a3;
}

// 18 points strictly between P0 and P3; the caller writes P3 itself.
void bezierFill(SharedState& st, Point2 p0, Point2 p1, Point2 p2, Point2 p3)
{
    // The step is 1/19, so t runs from 1/19 to about 18/19. The start p0 is not written either,
    // being already the last point of the polyline.
    double t = 0;
    for (int k = 0; k < 18; ++k) {
        t += 0.05263157894736842;
        st.VRound.push_back(bezier(t, p0.V, p1.V, p2.V, p3.V));
        st.PRound.push_back(bezier(t, p0.P, p1.P, p2.P, p3.P));
    }
}

void put(SharedState& st, double V, double P)
{
    st.VRound.push_back(V);
    st.PRound.push_back(P);
}

// A polytrope from the last point of the polyline: 78 points a 79th of
// `span` apart, P = Pref·(Vref/V)^n.
void polytrope(SharedState& st, double span, double Pref, double Vref, double n)
{
    for (int k = 0; k < 78; ++k) {
        // back() is the point written a moment ago, so V advances by a 79th of span each time and
        // stops one step short of the end, which the caller writes. A negative span walks toward
        // smaller volumes, as in compression. The pressure is reckoned from the reference point,
        // so its errors do not add up.
        const double V = st.VRound.back() + span / 79;
        put(st, V, Pref * PowerReal(n, Vref / V));
    }
}

// Walks once round the cycle and ends on the point it began with, (Vc, Pg). Each piece continues
// from the last point written, so the pieces cannot be reordered.
void roundedPolyline(SharedState& st, const BezierCoefs& c)
{
    st.VRound.clear();
    st.PRound.clear();
    const double ar = 0.08 * st.Vh;
    const double dPr = st.Pg - st.Pa;
    put(st, st.Vc, st.Pg);
    for (int k = 0; k < 2; ++k) {
        // Two points on a quarter ellipse from (Vc, Pg) to (Va1, Pa). Va1 − Vc equals ar, so after
        // the first step 23/24 of ar remains, the root is about 0.286·ar, and P lies 0.286 of dPr
        // below Pg.
        const double V = st.VRound.back() + (st.Va1 - st.Vc) / 24;
        put(st, V, st.Pg - dPr * std::sqrt(ar * ar - (st.Va1 - V) * (st.Va1 - V)) / ar);
    }
    put(st, st.Va1, st.Pa);
    put(st, st.Va, st.Pa);
    polytrope(st, st.Vc1 - st.Va, st.Pa, st.Va, st.n1);
    put(st, st.Vc1, st.Pc1);
    // The second control point lies between c and c′; the third sits at Vc, which makes the curve
    // reach c″ vertically. CalcP builds the same control points for its per-degree curve, so both
    // places must change together.
    const double Vq1 = st.Vc + c.KmVc1 * (st.Vc1 - st.Vc);
    const double Pq1 = st.Pc1 + c.KmPc1 * (st.Pc - st.Pc1);
    const double Pq2 = st.Pc + c.KmPc2 * (st.Pc2 - st.Pc);
    bezierFill(st, {st.Vc1, st.Pc1}, {Vq1, Pq1}, {st.Vc, Pq2}, {st.Vc, st.Pc2});
    put(st, st.Vc, st.Pc2);
    const Point2 e = st.bDiz ? Point2{st.VzdMid, st.Pz} : Point2{st.Vzd, st.Pzd};
    // The first inner point is straight above c″ and the second level with the end, so the curve
    // leaves vertically and arrives horizontally.
    bezierFill(st, {st.Vc, st.Pc2}, {st.Vc, st.Pc2 + 0.7 * (e.P - st.Pc2)}, {e.V - 0.7 * (e.V - st.Vc), e.P}, e);
    put(st, e.V, st.Pzd);
    if (st.bDiz) {
        bezierFill(st, {st.VzdMid, st.Pz}, {st.VzdMid + 0.7 * (st.Vz - st.VzdMid), st.Pz},
                   {st.Vz2 - 0.7 * (st.Vz2 - st.Vz), st.Pz2 + 0.7 * (st.Pz - st.Pz2)}, {st.Vz2, st.Pz2});
        put(st, st.Vz2, st.Pz2);
        // Starts at z″ but is reckoned from Vz and Pz. The two agree because Vz2 is the volume
        // where this polytrope has fallen to Pz2.
        polytrope(st, st.Vb1 - st.Vz2, st.Pz, st.Vz, st.n2);
    } else {
        polytrope(st, st.Vb1 - st.Vzd, st.Pz, st.Vc, st.n2);
    }
    put(st, st.Vb1, st.Pb1);
    bezierFill(st, {st.Vb1, st.Pb1}, {st.Vb1 + 0.7 * (st.Va - st.Vb1), st.Pb1 - 0.7 * (st.Pb1 - st.Pb)},
               {st.Va, st.Pb2 + 0.7 * (st.Pb - st.Pb2)}, {st.Va, st.Pb2});
    put(st, st.Va, st.Pb2);
    bezierFill(st, {st.Va, st.Pb2}, {st.Va, st.Pb2 - 0.7 * (st.Pb2 - st.Pg)},
               {st.Vr1 + 0.7 * (st.Va - st.Vr1), st.Pg}, {st.Vr1, st.Pg});
    put(st, st.Vr1, st.Pg);
    put(st, st.Vc, st.Pg);
}

// The c′–c″ curve as a function of volume: the parameter is bisected in
// [low, 1], low carried from degree to degree (the volume falls steadily).
struct CompressionCurve {
    double Vc1, Vq1, Vc, Pc1, Pq1, Pq2, Pc2;
    double low = 0;

    // The last two control volumes are both Vc, so their terms merge: 3t²(1 − t) + t³ = t²(3 −
    // 2t).
    double X(double t) const
    {
        const double s = 1 - t;
        return s * s * s * Vc1 + 3 * t * s * s * Vq1 + t * t * (3 - 2 * t) * Vc;
    }

    // Finds the parameter whose volume is V and returns the pressure there. Calls must come with
    // falling V, since each search starts where the last one stopped.
    double pressureAt(double V)
    {
        double high = 1;
        double mid = low;
        // Halves the interval while keeping the sign change inside it. From 0…1 this takes 14
        // rounds, as 1/16384 is the first width not above 0.0001.
        do {
            mid = (low + high) / 2;
            if ((X(low) - V) * (X(mid) - V) <= 0)
                high = mid;
            else
                low = mid;
        } while (std::fabs(high - low) > 0.0001);
        low = mid;
        return bezier(mid, Pc1, Pq1, Pq2, Pc2);
    }
};

// Negative under the root only when V(j) passes zд by more than zд lies
// above c (a petrol engine with a very small chamber): the arc ends there.
double rootAtLeastZero(double x)
{
    return std::sqrt(std::max(x, 0.0));
}

// The running minima and maxima in CalcP pass over a NaN without a sign, so the arrays themselves
// are examined.
bool allFinite(const SharedState& st)
{
    const double scalars[] = {st.Vc1, st.Vzd, st.VzdMid, st.Vb1, st.Vr1, st.Va1, st.Vz2, st.Pc1, st.Pc2,
                              st.Pzd, st.Pb1, st.Pb2, st.Pz2, st.Pcxz, st.Pj0, st.mPs, st.mCB, st.omega};
    for (double v : scalars)
        if (!std::isfinite(v))
            return false;
    auto finite = [](const auto& values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    return finite(st.VFi) && finite(st.PgFi) && finite(st.PjFi) && finite(st.PsumFi) && finite(st.TFi) &&
           finite(st.ZFi) && finite(st.VRound) && finite(st.PRound) && finite(st.PcxPoli) &&
           finite(st.PzxPoli) && finite(st.PcLine) && finite(st.PzLine);
}

} // namespace

// fi is in degrees. lam divides the rod term and bounds the arcsine, so it must lie above 0 and
// below 1. At 0° V is Vc and at 180° Vc + Vh; at 90° with lam = 0.25 the rod term is 0.127 and V =
// Vc + 0.564·Vh.
double CylinderVolume(const SharedState& st, double fi)
{
    const long double lam = st.lam;
    const long double fr = fi * std::numbers::pi_v<long double> / 180;
    const long double beta = std::asin(lam * std::sin(fr));
    const long double V = st.Vc + st.Vh / 2.0L * ((1 - std::cos(fr)) + (1 - std::cos(beta)) / lam);
    return static_cast<double>(V);
}

namespace {

// V(fi) with, for a note, its formula worked through in doubles.
double volumeStep(const SharedState& st, const Quantity& volume, int fi, Note note)
{
    // The volume comes from the long double routine whether or not a note is on; the doubles below
    // serve the written formula.
    const double V = CylinderVolume(st, fi);
    if (!note.on())
        return V;
    const double rad = fi * std::numbers::pi / 180;
    double beta = 0;
    const Var Fi("φ", rad, kDegrees), lam(q::lam, st.lam), Beta(q::Beta, beta), Vc(q::Vc, st.Vc), Vh(q::Vh, st.Vh);
    beta = note.step(q::Beta, Arcsin(lam * Sin(Fi)));
    return note.given(volume, Vc + Vh / 2 * (Group(1 - Cos(Fi)) + (1 - Cos(Beta)) / lam), V);
}

} // namespace

// The Vars are tied to the fields of f before these are computed, and later steps read the
// finished values through them. The order must therefore stay: excess pressure, inertia, their
// sum, then T and Z.
DegreeForces ForcesAt(const SharedState& st, int j, double P, Note note)
{
    const Var Pg(q::PgAt, P), Fi("φ", st.FiRad[j], kDegrees), Beta(q::Beta, st.BetaFi[j]), lam(q::lam, st.lam),
        Pj0(q::Pj0, st.Pj0);
    DegreeForces f;
    const Var dPg(q::dPg, f.dPg), Pj(q::PjAt, f.Pj), Psum(q::Psum, f.Psum), Z(q::Z, f.Z);
    f.dPg = note.step(q::dPg, Pg - kAmbient);
    // With masses above zero Pj0 is negative, so Pj is negative at 0°, Pj0·(1 + λ), and positive
    // at 180°, Pj0·(λ − 1).
    f.Pj = note.step(q::PjAt, Pj0 * (Cos(Fi) + lam * Cos(2 * Fi)));
    f.Psum = note.step(q::Psum, dPg + Pj);
    f.T = note.step(q::T, Psum * Sin(Fi + Beta) / Cos(Beta));
    f.Z = (st.bNoZ ? Note() : note).step(q::Z, Psum * Cos(Fi + Beta) / Cos(Beta));
    return f;
}

// Gives the pressure from which CalcP took the forces of degree j, so that a note can work them
// through again. VFi must be filled.
double PressureForForces(const SharedState& st, int j)
{
    // A diesel's z″ keeps Pz″ in the diagram; its forces were computed on
    // the expansion polytrope, where that degree lies.
    if (st.bDiz && j == st.FiZ2)
        return st.Pz * PowerReal(st.n2, st.Vz / st.VFi[j]);
    return st.PgFi[j];
}

// The point b′ lies at 540 − ψ: ψ = 164 gives 376°, one degree past zд at 375°, and ψ = 1 gives
// 539°, one short of b″.
const IndicatorRanges& IndicatorInputRanges()
{
    static const IndicatorRanges ranges = [] {
        IndicatorRanges r;
        r.mmp = Between(0, 5000, "Масса поршня mп должна быть не меньше нуля и не больше 5000 кг/м²!");
        r.mms = Between(0, 5000, "Масса шатуна mш должна быть не меньше нуля и не больше 5000 кг/м²!");
        // Beyond 164º the point b′ would leave the expansion stroke.
        r.mFiPsi = Between(1, 164, "Угол ψ помещает точку b′ вне такта расширения: допустимо от 1 до 164º!");
        return r;
    }();
    return ranges;
}

std::string IndicatorRefusal(const SharedState& st)
{
    // Written as a negated conjunction so that a NaN, which fails such comparisons, is refused as
    // well.
    if (!(st.Vh > 0 && st.Vc > 0 && st.Pa > 0 && st.Pz > 0 && st.Pg > 0 && st.nn > 0 && st.lam > 0 &&
          st.lam < 1))
        return "Нет результатов теплового расчета: индикаторная диаграмма не может быть построена!";
    const IndicatorRanges& r = IndicatorInputRanges();
    for (const auto& [range, value] : {std::pair{&r.mmp, st.mmp}, {&r.mms, st.mms}, {&r.mFiPsi, double(st.mFiPsi)}})
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
    return {};
}

std::string IndicatorTitle(const SharedState& st)
{
    return st.iDiz == 0 ? "Индикаторная диаграмма бензинового двигателя" : "Индикаторная диаграмма дизельного двигателя";
}

int PointRows(const SharedState& st)
{
    // Must match the rows built in sgPointFill: twelve points for both kinds, with z′ and z″ added
    // for a diesel. The header row is not counted.
    return st.bDiz ? 14 : 12;
}

int PoliRows(const SharedState& st)
{
    return st.bDiz ? 9 : 8;
}

// Must run before the steps that look up FiRad or BetaFi by degree.
void FillAngles(SharedState& st)
{
    for (int i = 0; i <= 720; ++i) {
        st.FiDeg[i] = i;
        st.FiRad[i] = i * std::numbers::pi / 180;
        st.BetaFi[i] = std::asin(std::sin(st.FiRad[i]) * st.lam);
    }
}

GridTexts sgPointFill(SharedState& st, Note note)
{
    auto V = [&st](double fi) { return CylinderVolume(st, fi); };
    const double psi = st.mFiPsi;
    const Var Vc(q::Vc, st.Vc), Vh(q::Vh, st.Vh), Va(q::Va, st.Va), Vz(q::Vz, st.Vz), Pa(q::Pa, st.Pa),
        Pc(q::Pc, st.Pc), Pz(q::Pz, st.Pz), Pb(q::Pb, st.Pb), n1(q::n1, st.n1), n2(q::n2, st.n2),
        Psi("ψ", psi, q::kAngle), Vb1(q::Vb1, st.Vb1), Vc1(q::Vc1, st.Vc1), Pzd(q::Pzd, st.Pzd), Pz2(q::Pz2, st.Pz2);
    note.branch(st.bDiz ? "Дизель: сгорание от c″ через zд (угол 375°) к z″ при Pz″ = 0,9·Pz"
                        : "Бензиновый двигатель: давление zд при угле 375° — 0,85·Pz");
    st.FiB1 = static_cast<int>(note.step(q::FiB1, 540 - Psi));
    st.Vb1 = volumeStep(st, q::Vb1, st.FiB1, note);
    if (st.bDiz) {
        st.Vc1 = note.step(q::Vc1, Vc + 0.04 * Vh);
        st.Pzd = note.step(q::Pzd, Pz);
        st.VzdMid = (st.Vc + st.Vz) / 2;
        st.Vzd = volumeStep(st, q::Vzd, 375, note);
        st.Pz2 = note.step(q::Pz2, 0.9 * Pz);
        // Solves Pz·(Vz/V)^n2 = Pz2 for V. With n2 = 1.25 the pressure ratio 1/0.9 gives Vz2 =
        // 1.088·Vz.
        st.Vz2 = note.step(q::Vz2, Exp((Ln(Pz) - Ln(Pz2) + n2 * Ln(Vz)) / n2));
        st.Pb1 = note.step(q::Pb1, Pz * PowerReal(n2, Vz / Vb1));
    } else {
        st.Vc1 = note.step(q::Vc1, Vc + 0.08 * Vh);
        st.Pzd = note.step(q::Pzd, 0.85 * Pz);
        // The same solution taken from Vc, so that zд lies on the expansion polytrope that follows
        // it.
        st.Vzd = note.step(q::Vzd, Exp((Ln(Pz) - Ln(Pzd) + n2 * Ln(Vc)) / n2));
        st.Pb1 = note.step(q::Pb1, Pz * PowerReal(n2, Vc / Vb1));
    }
    st.Pc1 = note.step(q::Pc1, Pa * PowerReal(n1, Va / Vc1));
    st.Pc2 = note.step(q::Pc2, Pc + (Pz - Pc) / 3);
    st.Pb2 = note.step(q::Pb2, (Pa + Pb) / 2);
    // The shares 0.14 here and 0.08 in Va1 return as ab and ar in CalcP, whose arcs span exactly
    // these volumes; they must change together.
    st.Vr1 = note.step(q::Vr1, Va - 0.14 * Vh);
    st.Va1 = note.step(q::Va1, Vc + 0.08 * Vh);
    st.FiR = 0;
    st.FiA = 180;
    st.FiC = 360;
    st.FiB = 540;
    st.FiZd = 375;

    // The volume grows from 0° to 180°, so the first k above Va1 marks a′. Without a hit k stops
    // at 1791, which rounds to 179°, still before a.
    int k = 0;
    while (k <= 1790 && !(V(k / 10.0) > st.Va1))
        ++k;
    st.FiA1 = tenthsToDegree(k);
    // Searched backwards from 361°, as c′ lies before the dead centre at 360°. Without a hit k
    // ends at 1809, which rounds to 181°.
    k = 3610;
    while (k >= 1810 && !(V(k / 10.0) > st.Vc1))
        --k;
    st.FiC1 = tenthsToDegree(k);
    // First k in [from, to] with V(k/10) above the volume; none gives to + 1.
    auto firstAbove = [&](int from, int to, double volume) {
        for (int j = from; j <= to; ++j)
            if (V(j / 10.0) > volume)
                return tenthsToDegree(j);
        return tenthsToDegree(to + 1);
    };
    if (st.bDiz) {
        // Each search begins one degree after the previous point, so z cannot land before zд.
        // Without a hit the result is FiB1 − 1: for FiB1 = 490 the counter 4891 rounds to 489°.
        st.FiZ = firstAbove((st.FiZd + 1) * 10, (st.FiB1 - 1) * 10, st.Vz);
        st.FiZ2 = firstAbove((st.FiZ + 1) * 10, (st.FiB1 - 1) * 10, st.Vz2);
    } else {
        st.FiZ = 360;
    }
    // On the exhaust stroke the volume falls, so the test is reversed and takes the first k below
    // Vr1; without a hit 7191 gives 719°.
    k = 5410;
    while (k <= 7190 && !(V(k / 10.0) < st.Vr1))
        ++k;
    st.FiR1 = tenthsToDegree(k);
    if (note.on()) {
        std::string found = "Углы точек по объему V(φ), найденные с шагом 0,1° и округленные до градуса: φa′ = " +
                            whole(st.FiA1) + "°, φc′ = " + whole(st.FiC1) + "°, φr′ = " + whole(st.FiR1) + "°";
        if (st.bDiz)
            found += ", φz = " + whole(st.FiZ) + "°, φz″ = " + whole(st.FiZ2) + "°";
        note.branch(found);
    }

    struct Row {
        const char* name;
        double V, P;
        int fi;
    };
    // The order here is the numbering in the table; diesel points are appended, so the first
    // twelve numbers mean the same for both kinds.
    std::vector<Row> rows = {
        {"r", st.Vc, st.Pg, st.FiR},     {"a", st.Va, st.Pa, st.FiA},      {"c", st.Vc, st.Pc, st.FiC},
        {"z", st.Vz, st.Pz, st.FiZ},     {"b", st.Va, st.Pb, st.FiB},      {"c′", st.Vc1, st.Pc1, st.FiC1},
        {"c″", st.Vc, st.Pc2, st.FiC},   {"zд", st.Vzd, st.Pzd, st.FiZd},  {"b′", st.Vb1, st.Pb1, st.FiB1},
        {"b″", st.Va, st.Pb2, st.FiB},   {"r′", st.Vr1, st.Pg, st.FiR1},   {"a′", st.Va1, st.Pa, st.FiA1},
    };
    if (st.bDiz) {
        rows.push_back({"z′", st.Vc, st.Pz, st.FiC});
        rows.push_back({"z″", st.Vz2, st.Pz2, st.FiZ2});
    }
    GridTexts grid{{"№", "Точка", "V, дм³", "P, МПа", "φ, º"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        grid.push_back({whole(static_cast<int>(r) + 1), rows[r].name, n3(rows[r].V), n3(rows[r].P), whole(rows[r].fi)});
    return grid;
}

GridTexts sgPoliFill(SharedState& st, Note note)
{
    const double b = st.bDiz ? st.Vz : st.Vc;
    const Quantity& start = st.bDiz ? q::Vz : q::Vc; // where expansion starts
    double e = 0;
    const Var Va(q::Va, st.Va), Vz(q::Vz, st.Vz), Pa(q::Pa, st.Pa), Pz(q::Pz, st.Pz), n1(q::n1, st.n1),
        n2(q::n2, st.n2), B(start, b), E(q::PoliStep, e);
    if (st.bDiz)
        st.Pcxz = note.step(q::Pcxz, Pa * PowerReal(n1, Va / Vz));
    // Seven equal parts leave six inner points: b = 0.1 and Va = 0.8 give a step of 0.1 and
    // volumes 0.2 to 0.7. E was tied to e above and reads its value from here on.
    e = note.step(q::PoliStep, (Va - B) / 7);
    const Note table = note.table("Первая из шести промежуточных точек", "Политропы сжатия и расширения");
    for (int k = 0; k < 6; ++k) {
        const Note row = table.only(k == 0);
        const Var before = k == 0 ? B : Var(q::Vx, st.VxPoli[k - 1]), Vx(q::Vx, st.VxPoli[k]);
        st.VxPoli[k] = row.step(q::Vx, before + E);
        st.PcxPoli[k] = row.step(q::Pcx, Pa * PowerReal(n1, Va / Vx));
        st.PzxPoli[k] = row.step(q::Pzx, Pz * PowerReal(n2, B / Vx));
    }
    st.VcLine[0] = st.Vc;
    st.PcLine[0] = st.Pc;
    st.VzLine[0] = b;
    st.PzLine[0] = st.Pz;
    // Fills the 78 inner points of both lines. Entry 79 is written afterwards from the known end
    // values, so the summed steps leave no rounding error there.
    for (int i = 1; i <= 78; ++i) {
        st.VcLine[i] = st.VcLine[i - 1] + st.Vh / 79;
        st.PcLine[i] = st.Pa * PowerReal(st.n1, st.Va / st.VcLine[i]);
        st.VzLine[i] = st.VzLine[i - 1] + (st.Va - b) / 79;
        st.PzLine[i] = st.Pz * PowerReal(st.n2, b / st.VzLine[i]);
    }
    st.VcLine[79] = st.VzLine[79] = st.Va;
    st.PcLine[79] = st.Pa;
    st.PzLine[79] = st.Pb;

    GridTexts grid{{"№", "Vx, дм³", "Pcx, МПа", "Pzx, МПа"}};
    auto row = [&grid](double V, double Pc, double Pz) {
        grid.push_back({whole(static_cast<int>(grid.size())), n3(V), n3(Pc), n3(Pz)});
    };
    row(st.Vc, st.Pc, st.Pz);
    if (st.bDiz)
        row(st.Vz, st.Pcxz, st.Pz);
    for (int k = 0; k < 6; ++k)
        row(st.VxPoli[k], st.PcxPoli[k], st.PzxPoli[k]);
    row(st.Va, st.Pa, st.Pb);
    return grid;
}

// Needs the points and angles of sgPointFill and the arrays of FillAngles. The inertia constants
// must be ready before the loop, because ForcesAt reads Pj0 for each degree.
void CalcP(SharedState& st, const BezierCoefs& coefs, Note note)
{
    static const Quantity mmvp = fieldQuantity("txtmmvp"), mmsk = fieldQuantity("txtmmsk"),
                          mPs = fieldQuantity("txtmPs");
    TypedTexts typed(note);
    const Var nn(st.Measure == 0 ? "n_н" : "ω_н", st.nn, typed(st.nn)), Om(q::omega, st.omega),
        Mmp(q::mmp.symbol, st.mmp, typed(st.mmp)), Mms(q::mms.symbol, st.mms, typed(st.mms)), Rm(q::Rm, st.Rm),
        Mmvp(mmvp, st.mmvp), Mmsk(mmsk, st.mmsk);
    // With Measure 0 a speed of 3000 gives ω = 3000·π/30 = 314.16; otherwise nn is taken as ω
    // itself.
    if (st.Measure == 0) {
        st.omega = note.step(q::omega, nn * kPi / 30);
    } else {
        note.branch("Скорость задана угловой: ω = ωн");
        st.omega = st.nn;
    }
    // The rod's mass is split into shares of 0.275 and 0.725 that add up to the whole: mmp = 100
    // and mms = 200 give 155 and 145.
    st.mmvp = note.step(mmvp, 0.275 * Mms + Mmp);
    st.mmsk = note.step(mmsk, 0.725 * Mms);
    // The factor 10⁻⁶·R·ω² of both, computed before it multiplies.
    st.Pj0 = note.step(q::Pj0, -Mmvp * Group(TenPower(-6) * Rm * Om * Om));
    st.mPs = note.step(mPs, -Mmsk * Group(TenPower(-6) * Rm * Om * Om));

    CompressionCurve curve{st.Vc1,
                           st.Vc + coefs.KmVc1 * (st.Vc1 - st.Vc),
                           st.Vc,
                           st.Pc1,
                           st.Pc1 + coefs.KmPc1 * (st.Pc - st.Pc1),
                           st.Pc + coefs.KmPc2 * (st.Pc2 - st.Pc),
                           st.Pc2};
    const double ar = 0.08 * st.Vh, dPr = st.Pg - st.Pa;
    // Half-axes of the quarter ellipse from c″ to zд: at V = Vc the root in the loop is zero and P
    // = Pc2, at V = Vzd it equals az and P = Pzd.
    const double az = st.Vzd - st.Vc, dPz = st.Pzd - st.Pc2;
    // A parabola with its top at zд that passes through z″: V = Vz2 gives Pz + (Pz2 − Pz) = Pz2.
    const double kz = st.bDiz ? (st.Pz2 - st.Pz) / ((st.Vz2 - st.Vzd) * (st.Vz2 - st.Vzd)) : 0;
    // From b′ to b″ the curve follows V − Va = kb·(P − Pb2)². As Vb1 < Va, kb is negative, and so
    // is V − Va, which leaves the quotient under the root positive.
    const double kb = (st.Vb1 - st.Va) / ((st.Pb1 - st.Pb2) * (st.Pb1 - st.Pb2));
    const double ab = 0.14 * st.Vh, dPb = st.Pb2 - st.Pg;
    // Starting from 0 keeps the maxima at or above zero and the minima at or below it.
    st.Tmax = st.Tmin = st.Zmax = st.Zmin = st.PjMin = st.PsumMin = 0;

    roundedPolyline(st, coefs);

    for (int j = 0; j <= 720; ++j) {
        const double V = CylinderVolume(st, j);
        st.VFi[j] = V;
        // The branches are sorted by angle, and each relies on those above having taken the
        // smaller degrees, so a new one must go in at its place. Rising degrees also give
        // pressureAt the falling volumes it needs.
        double P;
        if (j == 0)
            P = st.Pg;
        else if (j < st.FiA1)
            P = st.Pg - dPr * rootAtLeastZero(ar * ar - (st.Va1 - V) * (st.Va1 - V)) / ar;
        else if (j <= st.FiA)
            P = st.Pa;
        else if (j <= st.FiC1)
            P = st.Pa * PowerReal(st.n1, st.Va / V);
        else if (j < st.FiC)
            P = curve.pressureAt(V);
        else if (j == st.FiC)
            P = st.Pc2;
        else if (j < st.FiZd)
            P = st.Pc2 + dPz * rootAtLeastZero(az * az - (st.Vzd - V) * (st.Vzd - V)) / az;
        else if (j == st.FiZd)
            P = st.Pzd;
        else if (!st.bDiz && j < st.FiB1)
            P = st.Pz * PowerReal(st.n2, st.Vc / V);
        else if (st.bDiz && j < st.FiZ2)
            P = std::max(st.Pz + kz * (V - st.Vzd) * (V - st.Vzd), st.Pz2);
        else if (st.bDiz && j < st.FiB1)
            P = st.Pz * PowerReal(st.n2, st.Vz / V);
        else if (j == st.FiB1)
            P = st.Pb1;
        else if (j < st.FiB)
            P = st.Pb2 + std::sqrt((V - st.Va) / kb);
        else if (j == st.FiB)
            P = st.Pb2;
        else if (j < st.FiR1)
            P = st.Pb2 - dPb * rootAtLeastZero(ab * ab - (V - st.Vr1) * (V - st.Vr1)) / ab;
        else
            P = st.Pg;
        st.PgFi[j] = P;

        const DegreeForces f = ForcesAt(st, j, P);
        st.dPgFi[j] = f.dPg;
        st.PjFi[j] = f.Pj;
        st.PjMin = std::min(st.PjMin, st.PjFi[j]);
        st.PsumFi[j] = f.Psum;
        st.PsumMin = std::min(st.PsumMin, st.PsumFi[j]);
        st.TFi[j] = f.T;
        st.Tmax = std::max(st.Tmax, st.TFi[j]);
        st.Tmin = std::min(st.Tmin, st.TFi[j]);
        st.ZFi[j] = f.Z;
        st.Zmax = std::max(st.Zmax, st.ZFi[j]);
        st.Zmin = std::min(st.Zmin, st.ZFi[j]);
        // Done after the forces, which came from the polytrope at this rounded degree; the diagram
        // itself shows Pz2 here. PressureForForces recovers the pressure that is overwritten.
        if (st.bDiz && j == st.FiZ2)
            st.PgFi[j] = st.Pz2;
    }
}

GridTexts sgPjFill(const SharedState& st, Note note)
{
    GridTexts grid{{"φ, º", "cosφ+λcos2φ", "Pj, МПа", "φ, º"}};
    const Note table = note.table("φ = 30°", "Удельные силы инерции");
    const Var lam(q::lam, st.lam), Pj0(q::Pj0, st.Pj0);
    // Seven rows serve the whole turn because both cosines are the same at φ and 360 − φ; the last
    // column names the mirrored angle, 330 for 30.
    for (int fi = 0; fi <= 180; fi += 30) {
        const Note row = table.only(fi == 30);
        double factor = 0;
        const Var Fi("φ", st.FiRad[fi], kDegrees), Factor(q::PjFactor, factor);
        factor = row.step(q::PjFactor, Cos(Fi) + lam * Cos(2 * Fi));
        // The cell is the diagram's own Pj of that degree: the same product.
        if (row.on())
            row.step(q::PjRow, Pj0 * Factor);
        grid.push_back({whole(fi), n3(factor), n3(st.PjFi[fi]), whole(360 - fi)});
    }
    return grid;
}

IndicatorOutcome IndicatorShow(SharedState& st, const BezierCoefs& coefs, Note note)
{
    IndicatorOutcome outcome;
    outcome.refusal = IndicatorRefusal(st);
    if (!outcome.refusal.empty())
        return outcome;
    // The steps below work on this copy, so a refusal further down leaves st with its former
    // diagram. Their order is fixed: CalcP needs the points, and sgPjFill needs the PjFi of CalcP.
    SharedState next = CopyForStep(st);
    FillAngles(next);
    IndicatorTexts& t = outcome.texts;
    t.sgPoint = sgPointFill(next, note);
    t.sgPoli = sgPoliFill(next, note);
    CalcP(next, coefs, note);
    t.sgPj = sgPjFill(next, note);
    static const Quantity mCB = fieldQuantity("txtmCB");
    const Var Vh(q::Vh, next.Vh), lam(q::lam, next.lam);
    note.branch("Поправка Брикса: смещение верхней мертвой точки при построении диаграммы p-φ");
    next.mCB = note.step(mCB, Vh * lam / 4);
    // Inputs within their ranges can still give results that are not finite, so the computed state
    // is examined before it is shown. Clearing the texts keeps tables out of a refused outcome.
    if (!allFinite(next)) {
        outcome.refusal = "Индикаторная диаграмма при этих данных не определена: проверьте исходные данные!";
        outcome.texts = {};
        return outcome;
    }
    t.txtmmvp = " " + n3(next.mmvp);
    t.txtmmsk = " " + n3(next.mmsk);
    t.txtmPs = " " + n3(next.mPs);
    t.txtmCB = " " + n3(next.mCB);
    ShownCheck shown;
    shown.value("mп", next.mmvp).value("mш", next.mmsk);
    shown.field("mп", t.txtmmvp).field("mш", t.txtmmsk).field("Pс", t.txtmPs).field("CB", t.txtmCB);
    shown.grid(t.sgPoint).grid(t.sgPoli).grid(t.sgPj);
    if (!shown.ok()) {
        outcome.refusal = shown.refusal();
        outcome.texts = {};
        return outcome;
    }
    // The state is replaced in one go, after both checks have passed.
    StoreStep(st, std::move(next));
    outcome.ok = true;
    return outcome;
}

NoteSteps IndicatorSteps(const SharedState& st, const BezierCoefs& coefs)
{
    // Computed again on a copy with the note on: the same arithmetic gives the same bits.
    SharedState copy = st;
    NoteSteps steps;
    if (!IndicatorShow(copy, coefs, Note(steps)).ok)
        return {};
    return steps;
}

// An input added to the calculation has to be added here too, or a change of it would leave the
// fingerprint as it was.
std::uint64_t IndicatorBasis(const SharedState& st)
{
    Fingerprint basis;
    for (const double v : {st.Pg, st.Pa, st.Pc, st.Pz, st.Pb, st.Vh, st.Vc, st.Va, st.Vz, st.n1, st.n2, st.lam, st.Rm,
                           st.mmp, st.mms, st.nn})
        basis << v;
    return (basis << st.mFiPsi << st.Measure << st.bDiz << st.bNadduv).value();
}
