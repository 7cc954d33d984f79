/*
 * Sums the tangential forces of the cylinders over one period and derives the mean force, power,
 * excess work and flywheel from them. In sgTsumFill, TsumRefusal tests the inputs, computeTsum
 * works on a copy of the state, and the copy is stored only when its figures pass the check and
 * the mean is positive. A V engine first has its cylinders joined into pairs, which then take the
 * place of single cylinders in the sum. TsumSteps runs the same path with a note attached to
 * collect the formulas.
 */
#include "dynamics/tsum_model.h"

#include "dynamics/dynamics_results.h"
#include "dynamics/dynamics_symbols.h"
#include "dynamics/forces_model.h"
#include "dynamics/indicator_model.h"
#include "shell/done_flags.h"
#include "shell/formula.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

std::string field(int decimals, double value)
{
    return " " + RoundToStr(decimals, value);
}

// Angles 0, 30, …, 720 with the special angles s1 ≤ s2 put in order, as
// many specials as `specials` allows.
std::vector<int> anglesWithSpecials(int rows, int s1, int s2, int specials)
{
    // m is one more than the specials used so far, and each special holds the 30° steps back by a
    // row. With 375 and 555 the rows run 360, 375, 390, … 540, 555, 570, and 27 rows end at 720.
    // The test below is strict, so a special that is itself a multiple of 30 comes out twice and
    // the row count stays the same.
    std::vector<int> angles;
    int m = 1, o = 1;
    for (int r = 1; r <= rows; ++r) {
        int angle = (r - m) * 30;
        const int s = o == 1 ? s1 : s2;
        if (s < angle && m < specials + 1) {
            angle = s;
            o = 2;
            ++m;
        }
        angles.push_back(angle);
    }
    return angles;
}

// Adds to the force at u that of the second cylinder, which lags by mFiTeta: with 90°, u = 0 reads
// the force at 630°. The angle must lie in 0 to 720, or k leaves the table. TplMax and TplMin are
// only widened here, so the caller resets them first.
void vEnginePair(SharedState& st)
{
    st.TlFi.assign(721, 0);
    st.TplFi.assign(721, 0);
    for (int u = 0; u <= 720; ++u) {
        int k = u - st.mFiTeta;
        if (k < 0)
            k += 720;
        st.TlFi[u] = st.TFi[k];
        st.TplFi[u] = st.TFi[u] + st.TFi[k];
        st.TplMax = std::max(st.TplMax, st.TplFi[u]);
        st.TplMin = std::min(st.TplMin, st.TplFi[u]);
    }
}

GridTexts vobrGrid(const SharedState& st, int s1, int s2)
{
    GridTexts grid{{"φ, º", "Tп, МПа", "Tл, МПа", "Tп+л, МПа"}};
    for (int fi : anglesWithSpecials(27, s1, s2, 2))
        grid.push_back({std::to_string(fi), RoundToStr(3, st.TFi[fi]), RoundToStr(3, st.TlFi[fi]),
                        RoundToStr(3, st.TplFi[fi])});
    return grid;
}

} // namespace

const InputRange& BankAngleRange()
{
    static const InputRange range = Between(0, 720, "Угол развала цилиндров θ должен лежать в пределах от 0 до 720º!");
    return range;
}

std::string TsumRefusal(const SharedState& st)
{
    if (st.icil < 1 || (st.bVobr && st.icil < 2))
        return "Число цилиндров " + std::to_string(st.icil) + " не подходит для этого двигателя!";
    if (st.bVobr)
        if (std::string refusal = RangeRefusal(BankAngleRange(), st.mFiTeta); !refusal.empty())
            return refusal;
    // Written as a negation so that NaN is refused too; Nen is the divisor of ΔNe.
    if (!(st.Nen > 0))
        return "Мощность двигателя Neн должна быть больше нуля!";
    // Finite inputs give finite sums, means and products below.
    const double inputs[] = {st.Dm, st.Rm, st.nn, st.KPDm, st.Nen, st.omega};
    if (!std::all_of(std::begin(inputs), std::end(inputs), [](double v) { return std::isfinite(v); }) ||
        !std::all_of(st.TFi.begin(), st.TFi.end(), [](double v) { return std::isfinite(v); }))
        return "Суммарная тангенциальная сила при этих данных не определена: проверьте исходные данные!";
    return {};
}

PageRefusal FlywheelInputRefusal(const SharedState& st)
{
    const FlywheelRanges& r = FlywheelInputRanges();
    return FirstRangeRefusal({{"mDeln", &r.mDeln, st.mDeln}, {"mkIm", &r.mkIm, st.mkIm}, {"mkDm", &r.mkDm, st.mkDm}});
}

std::string FlywheelRefusal(const SharedState& st)
{
    if (PageRefusal refusal = FlywheelInputRefusal(st); !refusal.message.empty())
        return refusal.message;
    if (!(st.omega > 0 && st.Rm > 0))
        return "Угловая скорость и радиус кривошипа должны быть больше нуля!";
    return {};
}

namespace {

Quantity fieldQuantity(const char* name)
{
    return NoteQuantity(*FindResult(TsumResultQuantities(), name), Shown::Rounded);
}

// How ΣT is summed, for the note.
std::string sumWords(const SharedState& st)
{
    std::string words = "ΣT(φ) = T1(φ) + … + T" + std::to_string(st.nT) + "(φ): ";
    if (st.bVobr)
        words += "каждая T — сумма пары цилиндров Tп+л(φ) = Tп(φ) + Tп(φ − " + std::to_string(st.mFiTeta) + "°), ";
    if (!st.bVobr && st.icil == 2)
        words += "второй цилиндр сдвинут на 180°, ";
    else
        words += "каждая следующая сдвинута на период, ";
    return words + "период φпер = " + std::to_string(st.FiPeriod) + "°; все строки — в таблице «Суммарные тангенциальные силы»";
}

// Every step of the page on the state given; the flywheel only when its
// inputs make sense.
TsumOutcome computeTsum(SharedState& st, Note note)
{
    TsumOutcome outcome;
    TsumTexts& t = outcome.texts;

    // Starting from 0 keeps zero inside both ranges, even when all values have the same sign.
    st.TplMax = st.TplMin = st.TsumMax = st.TsumMin = 0;
    int s1 = 375, s2 = 375;
    if (st.bVobr) {
        // The angle at which the second cylinder of a pair reaches its own 375°: a bank angle of
        // 90 gives 465, while 400 gives 775, wrapped to 55. anglesWithSpecials needs the smaller
        // one first.
        int w = st.mFiTeta + 375;
        if (w > 720)
            w -= 720;
        s1 = std::min(375, w);
        s2 = std::max(375, w);
        vEnginePair(st);
        t.sgVobr = vobrGrid(st, s1, s2);
        st.nT = roundEven(st.icil / 2.0);
        st.FiPeriod = roundEven(720.0 / st.nT);
    } else {
        st.nT = st.icil;
        // Two cylinders 180° apart are not evenly spaced over 720°, so their sum repeats only
        // after the full cycle. Otherwise the cycle is divided: 4 cylinders give 180, 7 give
        // 102.86, rounded to 103.
        st.FiPeriod = st.icil == 2 ? 720 : roundEven(720.0 / st.icil);
    }

    // Counts the header row too, so there are rows − 1 angles: a period of 180 gives 14 rows and
    // the 13 angles 0, 15, … 180.
    int rows;
    if (st.icil == 1) {
        rows = 27;
    } else if (st.icil == 2) {
        rows = 28;
        if (!st.bVobr) {
            s1 = 375;
            s2 = 555;
        }
    } else {
        rows = roundEven(st.FiPeriod / 15.0) + 2;
    }

    const int period = st.FiPeriod;
    st.TsumFi.assign(period + 1, 0);
    st.FiTsum.assign(period + 1, 0);
    st.Tcyl.assign(st.nT, std::vector<double>(period + 1, 0));
    const bool twinInLine = !st.bVobr && st.icil == 2;
    for (int u = 0; u <= period; ++u) {
        st.FiTsum[u] = u;
        for (int d = 0; d < st.nT; ++d) {
            int g;
            if (twinInLine) {
                g = u - 180 * d;
                if (g < 0)
                    g += 720;
            } else {
                // Cylinder or pair d is read d periods further on. A period rounded up can pass
                // 720: with 7 cylinders 103 · 6 + 103 = 721, which wraps to 1.
                g = period * d + u;
                if (g > 720)
                    g -= 720;
            }
            st.Tcyl[d][u] = st.bVobr ? st.TplFi[g] : st.TFi[g];
            st.TsumFi[u] += st.Tcyl[d][u];
        }
        st.TsumMax = std::max(st.TsumMax, st.TsumFi[u]);
        st.TsumMin = std::min(st.TsumMin, st.TsumFi[u]);
    }

    std::vector<int> angles;
    if (st.icil == 1)
        angles = anglesWithSpecials(rows - 1, 375, 375, 1);
    else if (st.icil == 2)
        angles = anglesWithSpecials(rows - 1, s1, s2, 2);
    else
        for (int r = 1; r <= rows - 1; ++r)
            angles.push_back((r - 1) * 15);
    // Steps of 15° can overshoot: a period of 103 would end at 105, past the period + 1 values
    // stored, so the last row becomes 103.
    angles.back() = std::min(angles.back(), period);

    std::vector<std::string> header{"φ, º"};
    for (int k = 1; k <= st.nT; ++k)
        header.push_back("T" + std::to_string(k) + ", МПа");
    header.push_back("ΣT, МПа");
    t.sgTsum.push_back(header);
    for (int fi : angles) {
        std::vector<std::string> row{std::to_string(fi)};
        for (int k = 0; k < st.nT; ++k)
            row.push_back(RoundToStr(3, st.Tcyl[k][fi]));
        row.push_back(RoundToStr(3, st.TsumFi[fi]));
        t.sgTsum.push_back(row);
    }

    namespace q = dynamics_symbols;
    static const Quantity Tsr = fieldQuantity("txtmTsr"), Ne = fieldQuantity("txtmNe"),
                          DelNe = fieldQuantity("txtmDelNe"), Aizb = fieldQuantity("txtmAizb"),
                          Io = fieldQuantity("txtmIo"), Im = fieldQuantity("txtmIm"), Dfly = fieldQuantity("txtmDm"),
                          mfly = fieldQuantity("txtmmm");
    TypedTexts typed(note);
    double area = 0;
    const double periodDegrees = period;
    // Named before most of their values exist. Each st field must be assigned before a formula
    // uses it: mTsr before mNe, mFizb before mAizb, mIm and mDm before mmm.
    const Var F("F_ΣT", area, Shown::rounded(3)), Period("φ_пер", periodDegrees, q::kAngle),
        TsrV(Tsr, st.mTsr), D("D", st.Dm, Shown::rounded(4)), R(q::Rm, st.Rm),
        nn(st.Measure == 0 ? "n_н" : "ω_н", st.nn, typed(st.nn)), KPDm("η_м", st.KPDm, Shown::rounded(4)),
        NeV(Ne, st.mNe), Nen("N_ен", st.Nen, typed(st.Nen)), Fizb("F_изб", st.mFizb, Shown::rounded(4)),
        AizbV(Aizb, st.mAizb), Deln("δ_н", st.mDeln, typed(st.mDeln)), Om(q::omega, st.omega),
        kIm("k_I", st.mkIm, typed(st.mkIm)), kDm("k_D", st.mkDm, typed(st.mkDm)), IoV(Io, st.mIo),
        ImV(Im, st.mIm), DmV(Dfly, st.mDm);
    for (int u = 0; u < period; ++u)
        area += (st.TsumFi[u] + st.TsumFi[u + 1]) / 2;
    if (note.on()) {
        note.branch(sumWords(st));
        note.branch("Площадь под ΣT за период по трапециям с шагом 1°: FΣT = Σ(ΣTi + ΣTi+1)/2 = " +
                    RoundToStr(3, area) + " МПа·°");
    }
    st.mTsr = note.step(Tsr, F / Period);
    if (st.Measure == 1)
        note.branch("Скорость задана угловой ωн, рад/с: в знаменателе 4·1000 вместо 4·9550");
    // Mean force per unit of piston area, times πD²/4, R and 10^6 for MPa to Pa, is a torque in
    // N·m; 9550 takes it to kW from revolutions per minute, 1000 from radians per second.
    st.mNe = note.step(Ne, kPi * TsrV * D * D * R * nn * KPDm * TenPower(6) / (4 * Num(st.Measure == 0 ? 9550 : 1000)));
    const double delNe = note.step(DelNe, (NeV - Nen) * 100 / Nen);
    st.mFizb = 0;
    // Only slices above the mean count: with a mean of 0.5, slice values 0.9 and 0.3 add 0.4 and
    // nothing.
    for (int u = 0; u < period; ++u) {
        const double x = (st.TsumFi[u] + st.TsumFi[u + 1]) / 2 - st.mTsr;
        if (x > 0)
            st.mFizb += x;
    }
    if (note.on())
        note.branch("Площадь ΣT над Tср по трапециям с шагом 1°: Fизб = " + RoundToStr(4, st.mFizb) + " МПа·°");
    // Fizb is in MPa·degrees: 10^6 · π/180 · πD²/4 · R reduces to 10^5 · π² · D² · R / 72, since
    // 180 · 4 = 720.
    st.mAizb = note.step(Aizb, TenPower(5) * Fizb * kPi * kPi * D * D * R / 72);

    t.txtmTsr = field(3, st.mTsr);
    t.txtmNe = field(1, st.mNe);
    t.txtmDelNe = field(1, delNe);
    t.txtmAizb = field(1, st.mAizb);
    t.lmFizb = FloatToStrSep(st.mFizb);
    // Set before the flywheel is looked at: refused flywheel inputs leave ok true, with refusal
    // telling why its fields are empty.
    outcome.ok = true;

    outcome.refusal = FlywheelRefusal(st);
    if (outcome.refusal.empty()) {
        st.mIo = note.step(Io, AizbV / (Deln * Om * Om));
        st.mIm = note.step(Im, kIm * IoV);
        st.mDm = note.step(Dfly, kDm * 2 * R);
        st.mmm = note.step(mfly, 4 * ImV / (DmV * DmV));
        t.txtmIo = field(3, st.mIo);
        t.txtmIm = field(3, st.mIm);
        t.txtmDm = field(3, st.mDm);
        t.txtmmm = field(1, st.mmm);
    }
    return outcome;
}

} // namespace

TsumOutcome sgTsumFill(SharedState& st, Note note)
{
    TsumOutcome outcome;
    outcome.refusal = TsumRefusal(st);
    if (!outcome.refusal.empty())
        return outcome;
    // Computed aside and checked as a whole before it is stored.
    SharedState next = CopyForStep(st);
    outcome = computeTsum(next, note);
    const TsumTexts& t = outcome.texts;
    ShownCheck shown;
    shown.values("ΣT", next.TsumFi).values("T", next.Tcyl).values("Tп+л", next.TplFi);
    for (const auto& [symbol, value] : {std::pair{"Tср", next.mTsr}, {"Ne", next.mNe}, {"Aизб", next.mAizb},
                                        {"Iо", next.mIo}, {"Iм", next.mIm}, {"Dм", next.mDm}, {"mм", next.mmm}})
        shown.value(symbol, value);
    const std::pair<const char*, const std::string*> fields[] = {
        {"Tср", &t.txtmTsr}, {"Ne", &t.txtmNe}, {"ΔNe", &t.txtmDelNe}, {"Aизб", &t.txtmAizb},
        {"Iо", &t.txtmIo},   {"Iм", &t.txtmIm}, {"Dм", &t.txtmDm},     {"mм", &t.txtmmm}};
    for (const auto& [symbol, text] : fields)
        shown.field(symbol, *text);
    if (!shown.grid(t.sgTsum).grid(t.sgVobr).ok())
        return {false, shown.refusal(), {}};
    // Where the inertia of heavy parts at a high speed outweighs the gas
    // forces of a weak cycle, the sampled mean goes below zero: an engine
    // giving negative power.
    if (!(next.mTsr > 0))
        return {false,
                "Средняя тангенциальная сила Tср =" + t.txtmTsr +
                    " МПа не больше нуля:\nрасчет при этих исходных данных не имеет смысла!",
                {}};
    // The only write to the caller's state. It stays after the last refusal, because a refused run
    // must leave that state unchanged.
    StoreStep(st, std::move(next));
    return outcome;
}

NoteSteps TsumSteps(const SharedState& st)
{
    // Computed again on a copy with the note on: the same arithmetic gives the same bits.
    SharedState copy = st;
    NoteSteps steps;
    // The mean is tested only after the steps are written, so on a refusal the steps collected are
    // dropped here.
    if (!sgTsumFill(copy, Note(steps)).ok)
        return {};
    return steps;
}

std::uint64_t TsumBasis(const SharedState& st)
{
    Fingerprint basis;
    // An input added to computeTsum has to be added here unless IndicatorBasis covers it, or a
    // change in it would leave the fingerprint as it was.
    basis << IndicatorBasis(st) << st.icil << st.bVobr << st.mFiTeta;
    for (const double v : {st.mDeln, st.mkIm, st.mkDm, st.Nen, st.Dm, st.KPDm})
        basis << v;
    return basis.value();
}
