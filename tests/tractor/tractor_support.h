// The tractor demonstration variant put straight into a state, and the
// speed characteristic computed from it.
#pragma once

#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"

// The wizard's demonstration task and data (diesel, undivided chamber,
// wheeled, tyres in inches, "Рассчитать").
inline void DemoTask(SharedState& st, bool diesel = true)
{
    st.bDiz = diesel;
    st.iDiz = diesel ? 1 : 0;
    st.MotorType = diesel ? 1 : 0;
    st.Measure = 0;
    st.nn = 2200;
    st.z = 8;
    st.zt = 2;
    st.Pn1 = 14.5;
    st.vn1 = 7.9;
    st.vtrv = 33;
    st.f = 0.08;
    st.fi = 0.6;
    st.lamk = 0.8;
    st.KPDtr = 0.9;
    st.Xe = 0.85;
    st.KPDb = 0.82;
    st.gen = 245;
    st.Delno = diesel ? 0.4 : 0.2;
    st.Deltareg = diesel ? 0.075 : 1.2;
    st.DelGtx = 0.25;
    st.Pnp = 9;
    st.EpsTag = 1.3;
    st.Trac = 0;
    st.TyrB = 0;
    st.TyrD = 0;
    st.lamkol = 0.85;
    st.delkol = 1;
    st.bkol = 15.5;
    st.dkol = 38;
    st.lgus = 170;
    st.zgus = 13;
}

// The regime values and the table of the speed characteristic, as the data
// page and the speed characteristic window leave them.
inline void SpeedCharacteristic(SharedState& st)
{
    CalcSkor(st);
    sgSkorFill(st);
}
