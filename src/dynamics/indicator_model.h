// The rounded indicator diagram of one cylinder: characteristic points,
// polytropes, the p–V polyline and, for every whole crank degree 0…720, the
// volume, gas and inertia forces and the tangential and normal forces.
#pragma once

#include "shell/note_step.h"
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

// "Индикаторная диаграмма дизельного двигателя" by the engine's kind.
std::string IndicatorTitle(const SharedState& st);

// Rows of the two tables: 14 and 9 for a diesel, 12 and 8 for a petrol engine.
int PointRows(const SharedState& st);
int PoliRows(const SharedState& st);

void FillAngles(SharedState& st);
// Points and angles; the table, header row first. The note gets each
// point's formula.
GridTexts sgPointFill(SharedState& st, Note note = {});
// Polytrope rows and the 80-point lines; the table, worked through for its
// first intermediate point in the note.
GridTexts sgPoliFill(SharedState& st, Note note = {});
// Masses, inertia factors, the p–V polyline and every per-degree array;
// the masses and inertia factors in the note.
void CalcP(SharedState& st, const BezierCoefs& coefs = {}, Note note = {});
// The inertia table, worked through for 30° in the note.
GridTexts sgPjFill(const SharedState& st, Note note = {});

// The forces of one whole degree from its gas pressure P, as CalcP takes
// them for every degree; Z only in the note of an engine with Z.
struct DegreeForces {
    double dPg = 0, Pj = 0, Psum = 0, T = 0, Z = 0;
};
DegreeForces ForcesAt(const SharedState& st, int j, double P, Note note = {});
// The gas pressure the forces of degree j were computed from.
double PressureForForces(const SharedState& st, int j);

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
// Brix correction. A refused show leaves the state as it was (and its
// note's steps are no note).
IndicatorOutcome IndicatorShow(SharedState& st, const BezierCoefs& coefs = {}, Note note = {});

// The page's note, computed again on a copy of the state; empty where the
// diagram is refused.
NoteSteps IndicatorSteps(const SharedState& st, const BezierCoefs& coefs = {});

// What the diagram, its tables and graph are computed from: the thermal
// results, the crank gear and the masses. A graph seen holds while it stands.
std::uint64_t IndicatorBasis(const SharedState& st);
