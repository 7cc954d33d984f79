// The traction characteristic: for every main gear five load points of the
// engine, each turned into driving and hook force, slip, working speed, hook
// power, specific consumption per hook power and traction efficiency.
// Computed from the shared state every time the window is shown; only Pf,
// Aj and the column extremes are kept for the graph.
#pragma once

#include "shell/note_step.h"
#include "shell/report_kit.h"
#include "shell/state.h"

#include <string>
#include <vector>
#include <cstdint>

// One row of the table. gkr < 0 stands for "∞".
struct TagPoint {
    int gear = 0;  // 1 … z
    int point = 0; // 1 … 5
    double n = 0, Ne = 0, Md = 0, Gt = 0, Pk = 0, Pkr = 0, vr = 0, Nkr = 0, gkr = 0, Del = 0, KPDt = 0;
};

struct TagTexts {
    std::string txtPf;           // with the leading blank
    bool diesel = false;         // nх and Gтх shown
    std::string lnx, lnxMeas, txtnx, txtGtx;
    GridTexts sgAj, sgTag;       // header row first
};

struct TagOutcome {
    std::string refusal;         // "" when computed
    TagTexts texts;
    std::vector<TagPoint> points; // z·5 rows in table order
};

inline constexpr const char* kTagTitle = "Тяговая характеристика трактора";
inline constexpr const char* kAjTitle = "Масштабный коэффициент Aj";

// Slip in % for a hook force (kN): by running gear and λк, 100 above 1.
double Slip(const SharedState& st, double Pkr, Note note = {});

// The share of a diesel's regulator branch, from nн towards nх, that a
// gear runs through until its drive just rolls the tractor: Pкн = Aj·Mн
// its nominal driving force. None when Pкн does not exceed Pf: such a gear
// never leaves the nominal point under load.
double RegulatorShare(double Pf, double Pkn);

// Fills Pf, Aj, Gtmin, gkrmin, gkrmax, Nkrmax, KPDtmax, vrmax and Delmax;
// the note gets Pf and the first gear worked through at the nominal regime.
TagOutcome CalcTag(SharedState& st, Note note = {});

// Column headers of sgTag by Measure.
std::vector<std::string> TagHeaders(int Measure);

// What the traction characteristic is computed from: the speed
// characteristic, the tractor and its main gears.
std::uint64_t TractionBasis(const SharedState& st);
