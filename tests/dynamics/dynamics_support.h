// The demonstration engines of the two wizards, carried through the thermal
// calculation, as the engine dynamics pages find them.
#pragma once

#include "shell/state.h"
#include "thermal/thermal_inputs.h"
#include "thermal/thermal_model.h"

#include <cmath>

namespace dynamics_test {

// Diesel: tractor demonstration (in-line); petrol: automobile demonstration (V8, θ 90).
inline SharedState Engine(bool diesel, int Measure = 0)
{
    SharedState st;
    ThermalSwitches s;
    s.diesel = diesel;
    s.Measure = Measure;
    ThermalInputs in = ThermalDemo(TipMotor(s));
    if (Measure == 1)
        in.nnMot = in.nnMot * 3.14159265358979323846 / 30;
    ProgCalc(in, s, st);
    st.bDiz = diesel;
    st.iDiz = diesel ? 1 : 0;
    st.Measure = Measure;
    st.nn = in.nnMot;
    st.Nen = in.Nen;
    st.icil = static_cast<int>(std::nearbyint(in.i));
    st.mFiPsi = diesel ? 56 : 50;
    st.mmp = diesel ? 300 : 120;
    st.mms = diesel ? 450 : 150;
    st.bVobr = !diesel;
    st.mFiTeta = diesel ? 0 : 90;
    st.mDeln = diesel ? 0.007 : 0.015;
    st.mkIm = diesel ? 0.8 : 0.9;
    st.mkDm = 2.5;
    return st;
}

} // namespace dynamics_test
