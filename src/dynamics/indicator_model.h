// The rounded indicator diagram of one cylinder: characteristic points,
// polytropes, the p–V polyline and, for every whole crank degree 0…720, the
// volume, gas and inertia forces and the tangential and normal forces.
#pragma once

#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"

#include <string>
#include <cstdint>

// Cylinder volume above the piston at crank angle fi (degrees), dm³.
double CylinderVolume(const SharedState& st, double fi);

// Control coefficients of the c′–c″ Bézier curve (developer edits).
struct BezierCoefs {
    double KmVc1 = 0.29;
    double KmPc1 = 0.55;
    double KmPc2 = 0.28;
};

// The ranges of the engine data the diagram takes from a wizard's task page.
struct IndicatorRanges {
    InputRange mFiPsi, mmp, mms;
};
const IndicatorRanges& IndicatorInputRanges();

// Why the diagram cannot be built from the state, or "" when it can.
std::string IndicatorRefusal(const SharedState& st);

// Rows of the two tables: 14 and 9 for a diesel, 12 and 8 for a petrol engine.
int PointRows(const SharedState& st);
int PoliRows(const SharedState& st);

void FillAngles(SharedState& st);
// Points and angles; the table, header row first.
GridTexts sgPointFill(SharedState& st);
// Polytrope rows and the 80-point lines; the table.
GridTexts sgPoliFill(SharedState& st);
// Masses, inertia factors, the p–V polyline and every per-degree array.
void CalcP(SharedState& st, const BezierCoefs& coefs = {});
GridTexts sgPjFill(const SharedState& st);

// What the window shows after a show.
struct IndicatorTexts {
    GridTexts sgPoint, sgPoli, sgPj;
    std::string txtmmvp, txtmmsk, txtmPs, txtmCB; // with their leading blank
};

struct IndicatorOutcome {
    bool ok = false;
    std::string refusal;
    IndicatorTexts texts;
};

// The whole show in order: angles, points, polytropes, CalcP, inertia table,
// Brix correction. A refused show leaves the state as it was.
IndicatorOutcome IndicatorShow(SharedState& st, const BezierCoefs& coefs = {});

// What the diagram, its tables and graph are computed from: the thermal
// results, the crank gear and the masses. A graph seen holds while it stands.
std::uint64_t IndicatorBasis(const SharedState& st);
