// The engine data a traction wizard's task page reads with the thermal
// calculation: the design data handed to the thermal window (i, ε, S/D,
// R/L, vп) and the crank gear of the dynamics pages (ψ, mп, mш, θ).
#pragma once

#include "shell/report_table.h"
#include "shell/state.h"

struct EngineTaskRanges {
    InputRange icil, e, SD, RL, vp;
};
const EngineTaskRanges& EngineTaskInputRanges();

// With the thermal calculation: an even number of cylinders for a V engine,
// then every engine input in its range, each with the input to focus.
PageRefusal EngineTaskRefusal(const SharedState& st);
