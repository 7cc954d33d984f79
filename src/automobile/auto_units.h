// Unit factors and engine-kind coefficients the automobile calculation uses,
// indexed by Measure and MotorType.
#pragma once

#include <array>
#include <string>

namespace Auto {

// Torque from power and shaft speed, speed from shaft speed, typed speed to m/s.
inline constexpr std::array<double, 2> KM{9550.0, 1000.0};
inline constexpr std::array<double, 2> Kv{0.377, 1.0};
inline constexpr std::array<double, 2> KN{3.6, 1.0};
// Tyre lengths in inches or millimetres to metres.
inline constexpr std::array<double, 2> Kt{0.0254, 0.001};

struct EngineCoefficients {
    double a, b, c;    // power polynomial
    double c1, c2, c3; // specific consumption polynomial
};
inline constexpr std::array<EngineCoefficients, 3> Engine{{
    {1.0, 1.0, -1.0, 1.2, -1.0, 0.8},
    {0.87, 1.13, -1.0, 1.55, -1.55, 1.0},
    {0.7, 1.3, -1.0, 1.35, -1.35, 1.0},
}};

inline const char* SpeedUnit(int Measure) { return Measure == 0 ? "км/ч" : "м/с"; }
inline const char* SpeedHeader(int Measure) { return Measure == 0 ? "v, км/ч" : "v, м/с"; }
inline const char* ShaftHeader(int Measure) { return Measure == 0 ? "nд, мин-¹" : "ωд, рад/с"; }

} // namespace Auto
