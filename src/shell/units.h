// Unit factors of the formulas, indexed by Measure (0: km/h and min⁻¹,
// 1: m/s and rad/s) or by the item of a tyre unit switch (0 inches, 1 mm).
// Typed values are never converted; the formulas take their factor here.
#pragma once

inline constexpr double KM[2] = {9550, 1000};   // M [N·m] = KM·N [kW] / n
inline constexpr double Kv[2] = {0.377, 1};     // v = Kv·n·r [m] / i
inline constexpr double KN[2] = {3.6, 1};       // N [kW] = P [kN]·v / KN
inline constexpr double Kt[2] = {0.0254, 0.001}; // tyre lengths to metres

// The unit of a vehicle speed by Measure.
inline const char* VehicleSpeedUnit(int Measure) { return Measure == 1 ? "м/с" : "км/ч"; }
