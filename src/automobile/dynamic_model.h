// The dynamic characteristic: for every gear and seven points of the
// engine's speed characteristic the speed, torque, tractive force, air
// resistance and dynamic factor D; leaves the points and the graph's scale
// ends in the shared state.
#pragma once

#include "shell/note_step.h"
#include "shell/report_kit.h"
#include "shell/state.h"

#include <array>
#include <string>
#include <cstdint>

inline constexpr const char* kDinTitle = "Динамическая характеристика";

// The seven points of the speed characteristic (1-based) picked by MotorType.
const std::array<int, 7>& PointPick(int MotorType);

// Points the speed characteristic must hold for MotorType (7 or 11).
int SpeedPointCount(int MotorType);

// The table sgDin, header row first. Needs the speed characteristic of the
// current engine kind; without it the table has its header only. A table
// with a value that is no number or does not fit its cell is refused: its
// header only, the reason in `refusal`, the state unchanged. The note gets
// the first gear worked through at the point Dmax comes from.
GridTexts DinTable(SharedState& st, std::string* refusal = nullptr, Note note = {});

// The load scale of the universal characteristic: the least of 1.5, 2,
// 2.5 … not below Гmax (both to 7 decimals).
double LoadScale(double Gmax);

// What the dynamic characteristic, its table and graph are computed from:
// the speed characteristic, the automobile, its gears and the chosen load.
std::uint64_t DynamicBasis(const SharedState& st);
