// The thermal calculation of a piston engine: from the engine data to the
// working cycle, the indicated and effective figures, the fuel consumption
// and the cylinder dimensions.
#pragma once

#include "shell/note_step.h"
#include "shell/state.h"
#include "thermal/thermal_inputs.h"

#include <string>

struct ThermalResults {
    double Pin = 0;   // MPa, ahead of the intake valves
    double Tk = 0;    // K
    double Yg = 0;    // residual gas coefficient γг
    double Ta = 0;    // K
    double Ro0 = 0;   // kg/m³
    double dPa = 0;   // MPa
    double Pa = 0;    // MPa
    double n1 = 0;
    double Pc = 0;    // MPa
    double Tc = 0;    // K
    double ll0 = 0;   // kg/kg
    double L0 = 0;    // kmol/kg
    double Ma = 0;    // kmol/kg
    double Mg = 0;
    double Mc = 0;
    double M = 0;
    double Mz = 0;
    double mu = 0;
    double Cvc = 0;   // kJ/(kmol·K)
    double dHu = 0;   // kJ/kg, petrol only
    double Az = 0;    // A∙Tz² + B∙Tz – C = 0
    double Bz = 0;
    double Cz = 0;
    double Tz = 0;    // K
    double Cpvz = 0;  // kJ/(kmol·K)
    double Pz = 0;    // MPa
    double roMot = 0; // pre-expansion ratio ρ, diesel only
    double Del = 0;   // further expansion ratio δ, diesel only
    double Pb = 0;    // MPa
    double Tb = 0;    // K
    double Phi = 0;   // MPa, P'i
    double Pii = 0;   // MPa, Pi
    double Pm = 0;    // MPa
    double Pe = 0;    // MPa
    double KPDm = 0;
    double KPDi = 0;
    double KPDe = 0;
    double gi = 0;    // g/(kW·h)
    double geMot = 0; // g/(kW·h)
    double GtMot = 0; // kg/h
    double Vh = 0;    // dm³
    double Vc = 0;
    double Vl = 0;
    double Nl = 0;    // kW/dm³
    double D = 0;     // dm
    double S = 0;
    double R = 0;
    double L = 0;
    double Tgs = 0;   // K, recomputed residual gas temperature T'г
    double dTgs = 0;  // %, its deviation ΔTг
};

struct ThermalOutcome {
    bool ok = false;
    std::string refusal; // why nothing was computed
    ThermalKind kind;
    ThermalResults results;
    // What was computed from, for the note of the calculation.
    ThermalInputs inputs;
    ThermalSwitches switches;
};

// The working cycle itself, without any check: what the checked call below
// computes once the inputs are known to make sense. Each result is computed
// through its formula, recorded in the note when one is wanted.
ThermalResults ComputeThermalCycle(const ThermalInputs& in, const ThermalKind& kind, int kamera, int Measure,
                                   Note note = {});

// Checks the inputs (limits of the kind, and the values that would make the
// arithmetic meaningless), computes, and on success copies the pressures,
// volumes, exponents and crank dimensions into the shared state. A refused
// calculation changes nothing in the state.
ThermalOutcome ProgCalc(const ThermalInputs& in, const ThermalSwitches& switches, SharedState& st);
