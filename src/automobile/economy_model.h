// The fuel economy characteristic: consumption per 100 km on the direct gear
// for one or three roads, at seven points of the speed characteristic and at
// the highest speed the engine holds on each road; leaves the rows and the
// graph's extremes in the shared state.
#pragma once

#include "shell/note_step.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"

#include <string>
#include <cstdint>

inline constexpr const char* kEconTitle = "Экономическая характеристика";

// One row of a line; −1 in U, Kn, ge or Qs marks a value that is not defined.
struct EconRow {
    double n = 0, v = 0, Npsi = 0, U = -1, Kn = -1, ge = -1, Qs = -1;
};

// Correction of the specific consumption at the load share U (1 at U = 1).
double LoadCorrection(double U, bool bDiz, Note note = {});

// The highest steady point of the road psi on the direct gear.
EconRow LimitPoint(const SharedState& st, double psi);

// The row at shaft speed n on the road psi, as the table computes it from
// the engine's curves: on the external characteristic, or for a diesel above
// nн on its governor branch.
EconRow CurveRow(const SharedState& st, double psi, double n);

// The ranges of the page's economy options, each with its message: the
// fuel density and the three roads' multiples of ψпр.
struct EconRanges {
    InputRange ro;
    InputRange DelPsi[3];
};
const EconRanges& EconInputRanges();
const InputRange& FuelDensityRange();

// Why the economy options cannot be computed ("" when they can): the fuel
// density, the roads' multiples (three lines) and every road coefficient
// positive; with the input to focus.
PageRefusal EconOptionsPageRefusal(const SharedState& st);
std::string EconOptionsRefusal(const SharedState& st);

struct EconTexts {
    std::string refusal;    // a value that is no number or does not fit; nothing else then
    GridTexts sgEcon;       // header row first
    std::string lQsmax;     // developer labels
    std::string lvQsmax;
};

// Needs the speed characteristic of the current engine kind, LinEcon ≥ 1
// and PsiEcon with LinEcon values. A refused table leaves the state as it was.
// The note gets the first row of the first line worked through.
EconTexts EconTable(SharedState& st, Note note = {});

// What the fuel economy characteristic is computed from: the speed
// characteristic, the automobile on its direct gear, the load, the fuel and
// the road lines.
std::uint64_t EconomyBasis(const SharedState& st);
