// The results of the speed characteristic window's regime fields, in the
// window's order.
#pragma once

#include "shell/result_quantity.h"

#include <vector>

const std::vector<ResultQuantity>& SkorResultQuantities();
