// The results of the tractor's pages: the page "Расчет" with its gear
// table, then the traction characteristic's fields.
#pragma once

#include "shell/result_quantity.h"

#include <vector>

const std::vector<ResultQuantity>& TractionResultQuantities();
const std::vector<ResultQuantity>& TagResultQuantities();
