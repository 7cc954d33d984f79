// The notes of the tractor wizard's pages: "Расчет" (overload coefficient,
// operating mass and nominal power, then traction range, progression,
// radius and the gears' ratios and speeds, each with its formula) and the
// traction characteristic.
#pragma once

#include "shell/note_step.h"
#include "shell/state.h"

// From the inputs and switches in the state, which it leaves as they are;
// DelTagItem as for CalcKol. Empty where the page is refused.
NoteSteps TractionSteps(const SharedState& st, int DelTagItem);

// The traction characteristic's note: Pf, then the first gear worked
// through at the engine's nominal regime. Empty where it is refused.
NoteSteps TagSteps(const SharedState& st);
