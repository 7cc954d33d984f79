// Engines of the speed characteristic tests: the state as a wizard leaves
// it after reading its data pages.
#pragma once

#include "shell/state.h"

namespace speed_test {

// The tractor wizard's diesel data (undivided chamber unless told).
inline SharedState Diesel(int MotorType = 1, int Measure = 0)
{
    SharedState st;
    st.bDiz = true;
    st.iDiz = 1;
    st.MotorType = MotorType;
    st.Measure = Measure;
    st.Nen = 98.6;
    st.nn = 2200;
    st.gen = 245;
    st.Delno = 0.4;
    st.Deltareg = 0.075;
    st.DelGtx = 0.25;
    return st;
}

// The automobile wizard's petrol data.
inline SharedState Petrol(int Measure = 0)
{
    SharedState st;
    st.MotorType = 0;
    st.Measure = Measure;
    st.Nen = 121.4;
    st.nn = 3200;
    st.gen = 326;
    st.Delno = 0.2;
    st.Deltareg = 1.2;
    return st;
}

} // namespace speed_test
