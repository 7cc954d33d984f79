// The thermal calculation's note: every result the window shows, with its
// formula, the numbers put in, the result as shown and its typical range.
#pragma once

#include "shell/note_step.h"
#include "thermal/thermal_model.h"

// Empty for a refused calculation.
NoteSteps ThermalSteps(const ThermalOutcome& outcome);
