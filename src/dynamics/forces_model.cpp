/*
 * Turns the per-degree forces of the indicator diagram into a table for 26 crank angles and, when
 * asked, a worked note for one of them. PΣ, T and Z are read from the state while the two
 * trigonometric factors and Z1 are computed here, so CalcP must have filled the state first. The
 * rest checks the flywheel inputs and decides which columns and graph an engine gets.
 */
#include "dynamics/forces_model.h"

#include "dynamics/dynamics_results.h"
#include "dynamics/dynamics_symbols.h"
#include "dynamics/indicator_model.h"
#include "shell/done_flags.h"
#include "shell/formula.h"
#include "shell/numeric_text.h"

#include <algorithm>
#include <cmath>

namespace {

std::string n3(double value)
{
    return RoundToStr(3, value);
}

} // namespace

const std::array<int, 26>& TZAngles()
{
    static const std::array<int, 26> angles = [] {
        std::array<int, 26> a{};
        // Row 13 gives 360, row 14 the extra 375, and from row 15 the 30° step resumes with 15·30
        // − 60 = 390, up to 720 in row 26.
        for (int row = 1; row <= 26; ++row)
            a[row - 1] = row <= 13 ? (row - 1) * 30 : row == 14 ? 375 : row * 30 - 60;
        return a;
    }();
    return angles;
}

bool IsTZAngle(int fi)
{
    return std::ranges::find(TZAngles(), fi) != TZAngles().end();
}

std::string TZAngleRefusal(double fi)
{
    // The whole-number test stands first so that the cast drops no fraction: 30.5 fails there,
    // while 45 passes it and fails as an angle outside the table.
    if (fi == std::nearbyint(fi) && IsTZAngle(static_cast<int>(fi)))
        return {};
    return "Угол φ для расчета с формулами должен быть углом таблицы сил: 0, 30, 60 … 720º или 375º!";
}

GridTexts sgTZFill(const SharedState& st, Note note, int noteAngle)
{
    namespace q = dynamics_symbols;
    GridTexts grid{{"φ, º", "PΣ, МПа", "sin(φ+β)/cosβ", "T, МПа", "cos(φ+β)/cosβ", "Z, МПа", "Z1, МПа"}};
    const Note table = note.table("φ = " + std::to_string(noteAngle) + "°", "Удельные нормальные и тангенциальные силы");
    static const Quantity mPs = NoteQuantity(*FindResult(IndicatorResultQuantities(), "txtmPs"), Shown::Rounded);
    const Var lam(q::lam, st.lam), Ps(mPs, st.mPs);
    for (int fi : TZAngles()) {
        const Note row = table.only(fi == noteAngle);
        // An empty note drops the Z steps from the text, but the values are still computed, so the
        // grid has seven columns whatever bNoZ is.
        const Note withZ = st.bNoZ ? Note() : row;
        const Var Fi("φ", st.FiRad[fi], Shown::degrees(0)), Beta(q::Beta, st.BetaFi[fi]), Z(q::Z, st.ZFi[fi]);
        if (row.on())
            row.step(q::Beta, Arcsin(Sin(Fi) * lam));
        const double kT = row.step(q::TFactor, Sin(Fi + Beta) / Cos(Beta));
        const double kZ = withZ.step(q::ZFactor, Cos(Fi + Beta) / Cos(Beta));
        if (row.on()) {
            const double P = PressureForForces(st, fi);
            row.branch("Давление газов при φ = " + std::to_string(fi) + "° по индикаторной диаграмме: Pг = " +
                       RoundToStr(3, P) + " МПа");
            // Called for the steps it writes; the cells below take the forces stored in the state.
            ForcesAt(st, fi, P, row);
        }
        // CalcP gives mPs a minus sign, so adding it makes Z1 no larger than Z.
        const double Z1 = withZ.step(q::Z1, Z + Ps);
        grid.push_back({std::to_string(fi), n3(st.PsumFi[fi]), n3(kT), n3(st.TFi[fi]), n3(kZ), n3(st.ZFi[fi]),
                        n3(Z1)});
    }
    return grid;
}

NoteSteps TZSteps(const SharedState& st, int noteAngle)
{
    NoteSteps steps;
    if (IsTZAngle(noteAngle))
        sgTZFill(st, Note(steps), noteAngle);
    return steps;
}

bool TZColumnShown(const SharedState& st, int column)
{
    return !st.bNoZ || column < 4;
}

GridTexts TZShownColumns(const SharedState& st, const GridTexts& grid)
{
    GridTexts shown;
    // The header row goes through the same filter, so the headings stay above their cells.
    for (const auto& row : grid) {
        shown.emplace_back();
        for (std::size_t c = 0; c < row.size(); ++c)
            if (TZColumnShown(st, static_cast<int>(c)))
                shown.back().push_back(row[c]);
    }
    return shown;
}

bool TZWithoutGraph(const SharedState& st)
{
    return (st.bNoZ && st.bVobr) || st.icil == 2;
}

// The flywheel sizing divides by δн and by the flywheel diameter, and takes
// the flywheel's moment of inertia as a share kIm of the engine's.
const FlywheelRanges& FlywheelInputRanges()
{
    static const FlywheelRanges ranges = [] {
        FlywheelRanges r;
        r.mDeln = Between(0.001, 1, "Степень неравномерности вращения δн должна быть не меньше 0,001 и не больше 1!");
        r.mkIm = Between(0, 1, "Коэффициент для расчета момента инерции маховика должен быть больше 0 и не больше 1!");
        // Makes the lower limit exclusive: 0 is refused, 0.001 accepted.
        r.mkIm.aboveMin = true;
        r.mkDm = Between(0.5, 10, "Коэффициент для расчета диаметра маховика должен быть не меньше 0,5 и не больше 10!");
        return r;
    }();
    return ranges;
}

std::string DelnRefusal(double value)
{
    return RangeRefusal(FlywheelInputRanges().mDeln, value);
}

std::string kImRefusal(double value)
{
    return RangeRefusal(FlywheelInputRanges().mkIm, value);
}

std::string kDmRefusal(double value)
{
    return RangeRefusal(FlywheelInputRanges().mkDm, value);
}

std::uint64_t ForcesBasis(const SharedState& st)
{
    // Builds on the diagram's fingerprint, so a change of the inputs counted there carries over to
    // the forces.
    return (Fingerprint() << IndicatorBasis(st) << st.bNoZ << st.bVobr << st.icil).value();
}
