// An automobile made ready for the characteristics: the wizard's
// demonstration task, its regime values and a speed characteristic table
// computed here from the engine polynomials.
#pragma once

#include "automobile/auto_params.h"
#include "automobile/auto_units.h"
#include "shell/numeric_text.h"
#include "shell/state.h"

#include <cmath>

namespace autotest {

// The wizard's demonstration task (petrol, km/h, direct top gear, inches).
inline void DemoTask(SharedState& st)
{
    st.Measure = 0;
    st.bDiz = false;
    st.iDiz = 0;
    st.MotorType = 0;
    st.PramUskor = 2;
    st.nn = 3200;
    st.gen = 326;
    st.z = 5;
    st.mg = 4.2;
    st.Gmax = 2.25;
    st.vmax = 81;
    st.Psipr = 0.019;
    st.Psimax = 0.33;
    st.KPDtr = 0.9;
    st.K = 0.65;
    st.B = 1.69;
    st.H = 2.22;
    st.Delno = 0.2;
    // For petrol both are multipliers of nn: no = 0.2·3200 = 640 and nx = 1.2·3200 = 3840.
    st.Deltareg = 1.2;
    st.DelGtx = 0.25;
    st.TyrB = st.TyrD = 0;
    st.lamkol = 0.9;
    st.delkol = 1;
    // Both sizes are in inches and give rk = 0.0254·(20/2 + 8.25·0.9) = 0.443 m.
    st.bkol = 8.25;
    st.dkol = 20;
}

// The same task with a diesel of the given chamber (1 undivided, 2 divided).
inline void DieselTask(SharedState& st, int MotorType)
{
    // DemoTask fills every field first; the lines below must follow it, or it would restore the
    // petrol values.
    DemoTask(st);
    st.bDiz = true;
    st.iDiz = 1;
    st.MotorType = MotorType;
    st.nn = 2600;
    st.gen = 240;
    st.Delno = 0.4;
    // For a diesel this is a fraction added to nn: nx = 2600·1.075 = 2795.
    st.Deltareg = 0.075;
}

// Regime values of the speed characteristic.
inline void RegimeValues(SharedState& st)
{
    // The rows are indexed by MotorType, which must be 0, 1 or 2.
    static const double Km[] = {1.25, 1.189225, 1.1225};
    static const double km[] = {0.5, 0.565, 0.65};
    static const double ke[] = {0.625, 0.775, 0.675};
    static const double kg[] = {0.8875, 0.949375, 0.894375};
    const int t = st.MotorType;
    // CalcNe must have set Nen before this. KM is picked by Measure and makes the torque
    // independent of the unit of nn.
    st.Mn = ::KM[st.Measure] * st.Nen / st.nn;
    st.Mmax = Km[t] * st.Mn;
    st.Gtn = st.Nen * st.gen / 1000;
    // Petrol needs no Gtx, because its table has no governor branch.
    if (st.bDiz)
        st.Gtx = st.DelGtx * st.Gtn;
    st.gemin = kg[t] * st.gen;
    st.no = st.Delno * st.nn;
    st.nMmax = km[t] * st.nn;
    st.ngemin = ke[t] * st.nn;
    st.nx = st.bDiz ? st.nn * (1 + st.Deltareg) : st.Deltareg * st.nn;
}

// The table of the speed characteristic (7 or 11 points).
inline void SpeedTable(SharedState& st)
{
    const bool diesel = st.bDiz;
    const int N = diesel ? 11 : 7;
    std::vector<double> n(N);
    const double no = st.no, nm = st.nMmax, ne = st.ngemin, nn = st.nn, nx = st.nx;
    if (!diesel) {
        // For the demonstration: 640, 1120, 1600, 2000, 2600, 3200, 3840.
        n = {no, RoundN(0, no + (nm - no) / 2), nm, ne, RoundN(0, ne + (nn - ne) / 2), nn, nx};
    } else {
        n[0] = no;
        n[1] = RoundN(0, no + (nm - no) / 2);
        n[2] = nm;
        n[6] = nn;
        n[10] = nx;
        // n[9] comes before n[7] and n[8], which divide the stretch from nn to n[9] into thirds.
        n[9] = RoundN(0, nn + (nx - nn) * 0.5);
        n[7] = RoundN(0, nn + (n[9] - nn) / 3);
        n[8] = RoundN(0, nn + (n[9] - nn) * 2 / 3);
        // The chambers differ in where spare points fit. At nn = 2600 type 1 has nm = 1469 and ne
        // = 2015, with room for a point between; type 2 has 1690 and 1755, so both extra points go
        // above ne.
        if (st.MotorType == 1) {
            n[3] = RoundN(0, nm + (ne - nm) / 2);
            n[4] = ne;
            n[5] = RoundN(0, ne + (nn - ne) / 2);
        } else {
            n[3] = ne;
            n[4] = RoundN(0, ne + (nn - ne) / 3);
            n[5] = RoundN(0, ne + (nn - ne) * 2 / 3);
        }
    }
    const EngineCoefficients& c = EngineCoefficientsOf(st.MotorType);
    st.nd = n;
    st.Ne.assign(N, 0);
    st.Md.assign(N, 0);
    st.Gt.assign(N, 0);
    st.ge.assign(N, 0);
    for (int k = 0; k < N; ++k) {
        const double x = n[k] / nn;
        // The first seven points follow the polynomials: the whole petrol table, and the diesel's
        // up to nn at index 6.
        if (k < 7) {
            st.Ne[k] = st.Nen * x * (c.a + c.b * x + c.c * x * x);
            st.ge[k] = st.gen * (c.c1 + c.c2 * x + c.c3 * x * x);
            st.Gt[k] = st.Ne[k] * st.ge[k] * 0.001;
        } else {
            // On the governor branch power falls linearly to zero at nx while fuel goes from Gtn
            // to Gtx. nx must differ from nn, or this divides by zero.
            st.Ne[k] = st.Nen * (nx - n[k]) / (nx - nn);
            st.Gt[k] = st.Gtn + (st.Gtx - st.Gtn) * (n[k] - nn) / (nx - nn);
            // Where power rounds to zero the specific consumption has no finite value, and -1
            // marks that.
            st.ge[k] = RoundN(2, st.Ne[k]) > 0 ? st.Gt[k] * 1000 / st.Ne[k] : -1;
        }
        st.Md[k] = ::KM[st.Measure] * st.Ne[k] / n[k];
    }
}

// Task, weights and power, speed characteristic, gears.
inline void Prepared(SharedState& st, bool givenOverdrive = false)
{
    // The task must already be in st. The order matters: RegimeValues needs Nen, and SpeedTable
    // needs the regime speeds.
    automobile::CalcNe(st);
    RegimeValues(st);
    SpeedTable(st);
    automobile::CalcKol(st, givenOverdrive);
}

} // namespace autotest
