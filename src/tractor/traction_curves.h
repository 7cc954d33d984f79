// The traction characteristic at fine spacing for its graph: the engine
// moved along its external characteristic in ten steps between neighbouring
// table points, each state turned into forces, speed, slip, power and
// consumption per gear, plus the diesel's regulator continuations.
#pragma once

#include "shell/state.h"

#include <vector>

inline constexpr double kNoConsumption = 1000000; // gкр where the hook gives no power

struct FinePoint {
    double n = 0, Ne = 0, Md = 0, Gt = 0;
    double Pk = 0, Pkr = 0, Del = 0, vr = 0, Nkr = 0, KPDt = 0, gkr = 0;
};

struct TagCurves {
    int N = 0;       // fine points per gear: 21 diesel, 41 petrol
    int M = 0;       // points up to the nominal one: 21 diesel, 31 petrol
    std::vector<std::vector<FinePoint>> gear; // [j][i]
    // Diesel: the highest gear beyond its nominal point, hook force down to 0.
    std::vector<FinePoint> continuation;
    // Diesel: every gear's regulator branch for gкр, nominal point first.
    std::vector<std::vector<FinePoint>> regulator;
    std::vector<double> n5; // diesel: speed of zero hook force per gear
    std::vector<double> n4; // diesel: the table's point 4 per gear
};

// Needs the state CalcTag leaves (Aj, Pf) and the speed characteristic.
TagCurves ComputeTagCurves(const SharedState& st);
