// Fixed data of the tractor calculation: unit factors by Measure and the tyre
// length factor by unit item (KM and the engine-kind coefficients are the
// speed characteristic's).
#pragma once

#include "speed/speed_model.h"

namespace tractor {

inline constexpr double Kv[2] = {0.377, 1};       // v = Kv·n·r / i
inline constexpr double KN[2] = {3.6, 1};         // N = P·v / KN
inline constexpr double Kt[2] = {0.0254, 0.001};  // inches, mm → m

} // namespace tractor
