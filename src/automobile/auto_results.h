// The results of the automobile's pages: the traction parameters of the
// page "Расчет" with the gear table, then what the class sheet takes from
// the dynamic and the fuel economy characteristics.
#pragma once

#include "shell/result_quantity.h"

#include <vector>

const std::vector<ResultQuantity>& AutoParamResultQuantities();

// The page "Расчет"'s values as its note names them, in the unit of Measure.
struct AutoParamSymbols {
    Quantity ma, Ga, Gg, GgRealy, Go, Flob, Nen, io, ik1, qz, rk, ik, iz, v;
};

const AutoParamSymbols& AutoParamNoteSymbols(int Measure);

const std::vector<ResultQuantity>& DinResultQuantities();
const std::vector<ResultQuantity>& EconResultQuantities();
