// The results of the tractor's pages: the page "Расчет" with its gear
// table, then the traction characteristic's fields and columns.
#pragma once

#include "shell/result_quantity.h"

#include <vector>

const std::vector<ResultQuantity>& TractionResultQuantities();
const std::vector<ResultQuantity>& TagResultQuantities();

// The page "Расчет"'s values as its note names them, in the unit of Measure.
struct TractionSymbols {
    Quantity mt, Km, Xp, Nen, DelTag, DelOsn, qz, v1, iz1, rk, rno, iz, v;
};

const TractionSymbols& TractionNoteSymbols(int Measure);

// A row of the traction characteristic as its note names it.
struct TagSymbols {
    Quantity Pf, Aj, Pk, Pkr, Del, vr, Nkr, gkr, KPDt;
};

const TagSymbols& TagNoteSymbols(int Measure);
