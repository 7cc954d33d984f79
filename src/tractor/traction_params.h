// The tractor's basic traction parameters: overload coefficient, operating
// mass and nominal power from the task, then traction range, progression,
// wheel or sprocket radius and every gear's ratio and speed. Each step works
// on the shared state alone and returns what the page "Расчет" shows; a
// refused step writes nothing.
#pragma once

#include "shell/report_kit.h"
#include "shell/state.h"

#include <string>

struct NeTexts {
    std::string txtKm, txtXp, txtmt, txtNen; // with their leading blank
    std::string E_Nen;                       // the thermal window's power edit
};

struct NeOutcome {
    std::string refusal; // "" when computed
    NeTexts texts;
};

// The tractor's and the automobile's steps share their names: each lives in
// its calculation's namespace.
namespace tractor {

// χп, mэ and Nен into Xp, mt, Nen.
NeOutcome CalcNe(SharedState& st);

} // namespace tractor

struct KolTexts {
    std::string txtDelTag, txtDelOsn, txtqz, txtv1, txtiz1;
    std::string txtrk;  // wheeled
    std::string txtrno; // tracked
    GridTexts sgTrans;  // header row first
};

struct KolOutcome {
    std::string refusal;
    KolTexts texts;
};

namespace tractor {

// DelTagItem: 0 computes the traction range from Pnp and EpsTag, 1 takes 2.
// Writes DelTag, DelOsn, qz, qzt (zt > 1), rk, iz, v, izt, vt.
KolOutcome CalcKol(SharedState& st, int DelTagItem);

} // namespace tractor

// The speed header of sgTrans by Measure.
const char* TransSpeedHeader(int Measure);
