// The speed characteristic's note: the regime values with their formulas,
// then the table's formulas worked through for the nominal point.
#pragma once

#include "shell/note_step.h"
#include "shell/state.h"

// From the inputs and switches in the state, which it leaves as they are;
// empty where the characteristic is refused.
NoteSteps SkorSteps(const SharedState& st);
