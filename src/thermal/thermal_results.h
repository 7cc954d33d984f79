// The results of the thermal calculation window as it shows them, in the
// order of the model's results table; those without a field are left out.
#pragma once

#include "shell/result_quantity.h"
#include "thermal/thermal_symbols.h"

#include <vector>

const std::vector<ResultQuantity>& ThermalResultQuantities();
