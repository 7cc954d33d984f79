// The results of the engine dynamics pages' fields: the indicator diagram's
// masses and corrections, the total tangential force and the flywheel.
#pragma once

#include "shell/result_quantity.h"

#include <vector>

const std::vector<ResultQuantity>& IndicatorResultQuantities();
const std::vector<ResultQuantity>& TsumResultQuantities();
