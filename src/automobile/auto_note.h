// The notes of the automobile wizard's pages: "Расчет" (masses, weights,
// nominal power, wheel radius, main and gearbox ratios, every gear's speed),
// the dynamic characteristic and the fuel economy characteristic, each
// table worked through for one row.
#pragma once

#include "shell/note_step.h"
#include "shell/state.h"

// From the inputs, switches and results in the state, which they leave as
// they are; empty where the page is refused. givenOverdrive as for CalcKol.
NoteSteps AutoParamSteps(const SharedState& st, bool givenOverdrive);
NoteSteps DinSteps(const SharedState& st);
NoteSteps EconSteps(const SharedState& st);
