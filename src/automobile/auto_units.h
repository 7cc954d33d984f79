// Unit texts of the automobile's pages by Measure; the unit factors and the
// engine-kind coefficients are the shared ones.
#pragma once

#include "shell/units.h"
#include "speed/speed_model.h"

namespace Auto {

inline const char* SpeedUnit(int Measure) { return Measure == 0 ? "км/ч" : "м/с"; }
inline const char* SpeedHeader(int Measure) { return Measure == 0 ? "v, км/ч" : "v, м/с"; }
inline const char* ShaftHeader(int Measure) { return Measure == 0 ? "nд, мин-¹" : "ωд, рад/с"; }

} // namespace Auto
