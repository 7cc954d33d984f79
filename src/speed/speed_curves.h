// The curves of the speed characteristic graph, computed afresh from the
// regime values at a fine spacing (the table's points are far apart).
#pragma once

#include "shell/state.h"

#include <vector>

struct SkorCurves {
    std::vector<double> n, Ne, Md, Gt, ge;
};

// `count` points evenly from nо to nн (diesel) or nх (petrol) on the
// polynomials; fewer than two points give the two ends.
SkorCurves SkorFineCurves(const SharedState& st, int count);

// The diesel's regulator branch of ge: 10 points evenly from nн to nmax.
SkorCurves SkorRegulatorGe(const SharedState& st);
