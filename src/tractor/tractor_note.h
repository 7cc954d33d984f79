// The note of the tractor wizard's page "Расчет": overload coefficient,
// operating mass and nominal power, then traction range, progression,
// radius and the gears' ratios and speeds, each with its formula.
#pragma once

#include "shell/note_step.h"
#include "shell/state.h"

// From the inputs and switches in the state, which it leaves as they are;
// DelTagItem as for CalcKol. Empty where the page is refused.
NoteSteps TractionSteps(const SharedState& st, int DelTagItem);
