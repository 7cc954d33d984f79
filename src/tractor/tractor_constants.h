// Fixed data of the tractor calculation: unit factors by Measure, the tyre
// length factor by unit item, and the engine-kind coefficients of the
// external characteristic by MotorType.
#pragma once

namespace tractor {

inline constexpr double KM[2] = {9550, 1000};     // M = KM·N / n
inline constexpr double Kv[2] = {0.377, 1};       // v = Kv·n·r / i
inline constexpr double KN[2] = {3.6, 1};         // N = P·v / KN
inline constexpr double Kt[2] = {0.0254, 0.001};  // inches, mm → m

struct EngineCoefficients {
    double a, b, c;    // Ne = Nен·x·(a + b·x + c·x²)
    double c1, c2, c3; // ge = gен·(c1 + c2·x + c3·x²)
    double Km;         // Mmax / Mн
};

inline constexpr EngineCoefficients kEngine[3] = {
    {1, 1, -1, 1.2, -1, 0.8, 1.25},
    {0.87, 1.13, -1, 1.55, -1.55, 1, 1.189225},
    {0.7, 1.3, -1, 1.35, -1.35, 1, 1.1225},
};

inline const EngineCoefficients& Engine(int MotorType)
{
    return kEngine[MotorType < 0 || MotorType > 2 ? 0 : MotorType];
}

} // namespace tractor
