// The tractor demonstration variant put straight into a state, and the
// regime values and petrol table of the speed characteristic worked out by
// hand, so that the tractor's own steps can be checked on their own.
#pragma once

#include "shell/numeric_text.h"
#include "shell/state.h"
#include "tractor/tractor_constants.h"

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

// The regime values and, for a petrol engine, the seven-point table.
inline void HandSpeedCharacteristic(SharedState& st)
{
    using namespace tractor;
    const double km[3] = {0.5, 0.565, 0.65};
    const double ke[3] = {0.625, 0.775, 0.675};
    const EngineCoefficients& c = Engine(st.MotorType);
    st.Mn = KM[st.Measure] * st.Nen / st.nn;
    st.Mmax = c.Km * st.Mn;
    st.Gtn = st.Nen * st.gen / 1000;
    if (st.bDiz)
        st.Gtx = st.DelGtx * st.Gtn;
    st.no = st.Delno * st.nn;
    st.nMmax = km[st.MotorType] * st.nn;
    st.ngemin = ke[st.MotorType] * st.nn;
    st.nx = st.bDiz ? st.nn * (1 + st.Deltareg) : st.Deltareg * st.nn;
    if (st.bDiz)
        return;
    st.nd = {st.no, RoundN(0, st.no + (st.nMmax - st.no) / 2), st.nMmax, st.ngemin,
             RoundN(0, st.ngemin + (st.nn - st.ngemin) / 2), st.nn, st.nx};
    st.Ne.clear();
    st.Md.clear();
    st.Gt.clear();
    for (double n : st.nd) {
        const double x = n / st.nn;
        const double Ne = st.Nen * x * (c.a + c.b * x + c.c * x * x);
        st.Ne.push_back(Ne);
        st.Md.push_back(KM[st.Measure] * Ne / n);
        st.Gt.push_back(Ne * st.gen * (c.c1 + c.c2 * x + c.c3 * x * x) * 0.001);
    }
    st.Gtmax = st.Gtn;
    for (double g : st.Gt)
        if (g > st.Gtmax)
            st.Gtmax = g;
}
