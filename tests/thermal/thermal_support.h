// Engines and helpers shared by the thermal tests.
#pragma once

#include "thermal/thermal_inputs.h"
#include "thermal/thermal_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace thermal_test {

struct Engine {
    const char* label;
    ThermalSwitches switches;
};

inline ThermalSwitches Switches(bool diesel, bool nadduv, bool ohl = false, int kamera = 0, int Measure = 0)
{
    ThermalSwitches s;
    s.diesel = diesel;
    s.nadduv = nadduv;
    s.ohl = ohl;
    s.kamera = kamera;
    s.Measure = Measure;
    return s;
}

inline const Engine kPetrol{"petrol", Switches(false, false)};
inline const Engine kPetrolTurbo{"petrol turbo", Switches(false, true)};
inline const Engine kDiesel{"diesel", Switches(true, false)};
inline const Engine kDieselTurbo{"diesel turbo", Switches(true, true)};
inline const Engine kDieselTurboOhl{"diesel turbo ohl", Switches(true, true, true)};

// The demonstration engine the window would load for these switches.
inline ThermalInputs Demo(const ThermalSwitches& s)
{
    return ThermalDemo(TipMotor(s));
}

// The fifteen values the model hands on to the engine dynamics.
inline constexpr const char* kHandedNames[15] = {"Pg", "Pa", "Pc", "Pz",  "Pb", "Vh", "Vc",  "Va",
                                                 "Vz", "n1", "n2", "lam", "Rm", "Dm", "KPDm"};

inline std::array<double, 15> HandedOf(const SharedState& st)
{
    return {st.Pg, st.Pa, st.Pc, st.Pz, st.Pb, st.Vh, st.Vc, st.Va,
            st.Vz, st.n1, st.n2, st.lam, st.Rm, st.Dm, st.KPDm};
}

// A state as a previous calculation (and other windows) left it.
inline SharedState Prefilled()
{
    SharedState st;
    double v = 101.5;
    for (double* p : {&st.Pg, &st.Pa, &st.Pc, &st.Pz, &st.Pb, &st.Vh, &st.Vc, &st.Va, &st.Vz,
                      &st.n1, &st.n2, &st.lam, &st.Rm, &st.Dm, &st.KPDm})
        *p = v++;
    st.Measure = 1;
    st.bMotor = true;
    st.bNadduv = true;
    st.Nen = 77;
    return st;
}

inline bool SameBits(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

inline bool Untouched(const SharedState& st)
{
    const SharedState ref = Prefilled();
    const auto a = HandedOf(st), b = HandedOf(ref);
    for (int k = 0; k < 15; ++k)
        if (!SameBits(a[k], b[k]))
            return false;
    return st.Measure == ref.Measure && st.bMotor == ref.bMotor && st.bNadduv == ref.bNadduv &&
           st.Nen == ref.Nen;
}

// Russian text: at least one Cyrillic letter (UTF-8 lead bytes D0/D1).
inline bool HasCyrillic(const std::string& s)
{
    for (unsigned char c : s)
        if (c == 0xD0 || c == 0xD1)
            return true;
    return false;
}

inline bool Close(double a, double b, double rel = 1e-12)
{
    return std::fabs(a - b) <= rel * std::max(std::fabs(a), std::fabs(b)) + 1e-300;
}

} // namespace thermal_test
