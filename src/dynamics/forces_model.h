// The tangential and normal forces of one cylinder at 26 crank angles,
// taken from the per-degree arrays of the indicator diagram, and the checks
// of the three flywheel inputs kept on the same page.
#pragma once

#include "shell/report_kit.h"
#include "shell/state.h"

#include <array>
#include <string>
#include <cstdint>

// 0, 30, …, 360, 375, 390, …, 720.
const std::array<int, 26>& TZAngles();

// The table, header row first, all seven columns.
GridTexts sgTZFill(const SharedState& st);

// The page is done without a graph: no Z with a V engine, or two cylinders.
bool TZWithoutGraph(const SharedState& st);

// Why a typed flywheel value cannot be used, or "" when it can.
std::string DelnRefusal(double value);
std::string kImRefusal(double value);
std::string kDmRefusal(double value);

// What the page shows its forces from: the diagram's per-degree forces and
// which columns and graph the engine gets.
std::uint64_t ForcesBasis(const SharedState& st);
