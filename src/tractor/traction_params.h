// The tractor's basic traction parameters: overload coefficient, operating
// mass and nominal power from the task, then traction range, progression,
// wheel or sprocket radius and every gear's ratio and speed. Each step works
// on the shared state alone and returns what the page "Расчет" shows; a
// refused step writes nothing.
#pragma once

#include "shell/note_step.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"

#include <string>

// The automobile has steps of the same names.
namespace tractor {

struct NeTexts {
    std::string txtKm, txtXp, txtmt, txtNen; // with their leading blank
    std::string E_Nen;                       // the thermal window's power edit
};

struct NeOutcome {
    std::string refusal; // "" when computed
    std::string focus;   // the input to blame
    NeTexts texts;
};

// The ranges of the task's and the data page's inputs, each with the
// wizard's message; speeds by Measure.
struct TractionRanges {
    InputRange z, zt, vtrv[2], KPDb;                  // checked by the task page itself
    InputRange Pn1, vn1[2], f, fi, lamk, KPDtr, Xe;   // checked by CalcNe too
    InputRange Pnp, EpsTag, lgus, zgus;               // checked by the data page
};
const TractionRanges& TractionInputRanges();

// "Задание" after its reading, in the wizard's order: the gear counts, the
// engine data (with the thermal calculation), then every input of the page
// in its range, each with the input to focus.
PageRefusal TaskRefusal(const SharedState& st);

// "Данные" after its reading: the speed characteristic's multipliers, the
// traction range (DelTagItem 0 computes it) and the tyres or tracks.
PageRefusal DataRefusal(const SharedState& st, int DelTagItem);

// χп, mэ and Nен into Xp, mt, Nen.
NeOutcome CalcNe(SharedState& st, Note note = {});

struct KolTexts {
    std::string txtDelTag, txtDelOsn, txtqz, txtv1, txtiz1;
    std::string txtrk;  // wheeled
    std::string txtrno; // tracked
    GridTexts sgTrans;  // header row first
};

struct KolOutcome {
    std::string refusal;
    std::string focus;
    KolTexts texts;
};

// DelTagItem: 0 computes the traction range from Pnp and EpsTag, 1 takes 2.
// Writes DelTag, DelOsn, qz, qzt (zt > 1), rk, iz, v, izt, vt.
KolOutcome CalcKol(SharedState& st, int DelTagItem, Note note = {});

// The speed header of sgTrans by Measure.
const char* TransSpeedHeader(int Measure);

} // namespace tractor
