// The tangential and normal forces of one cylinder at 26 crank angles,
// taken from the per-degree arrays of the indicator diagram, and the checks
// of the three flywheel inputs kept on the same page.
#pragma once

#include "shell/note_step.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"

#include <array>
#include <string>
#include <cstdint>

inline constexpr const char* kTZTitle = "Диаграммы тангенциальных и нормальных сил";

// 0, 30, …, 360, 375, 390, …, 720.
const std::array<int, 26>& TZAngles();

// The table, header row first, all seven columns; the note gets its
// formulas worked through for one of the table's angles.
GridTexts sgTZFill(const SharedState& st, Note note = {}, int noteAngle = 30);

// An angle of the table's rows; why another cannot be worked through.
bool IsTZAngle(int fi);
std::string TZAngleRefusal(double fi);
// The page's note for one of the table's angles; empty for another.
NoteSteps TZSteps(const SharedState& st, int noteAngle = 30);

// Without the normal forces (bNoZ) the columns cos(φ+β)/cosβ, Z and Z1
// (4, 5, 6) are hidden.
bool TZColumnShown(const SharedState& st, int column);
// The table with the columns the window leaves visible only.
GridTexts TZShownColumns(const SharedState& st, const GridTexts& grid);

// The page is done without a graph: no Z with a V engine, or two cylinders.
bool TZWithoutGraph(const SharedState& st);

// The ranges of the three flywheel inputs, each with its message.
struct FlywheelRanges {
    InputRange mDeln, mkIm, mkDm;
};
const FlywheelRanges& FlywheelInputRanges();

// Why a typed flywheel value cannot be used, or "" when it can.
std::string DelnRefusal(double value);
std::string kImRefusal(double value);
std::string kDmRefusal(double value);

// What the page shows its forces from: the diagram's per-degree forces and
// which columns and graph the engine gets.
std::uint64_t ForcesBasis(const SharedState& st);
