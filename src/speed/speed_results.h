// The results of the speed characteristic window: its regime fields in the
// window's order, then the columns of its table.
#pragma once

#include "shell/result_quantity.h"

#include <vector>

const std::vector<ResultQuantity>& SkorResultQuantities();

// The characteristic's values as its note names them, in the unit of Measure.
struct SkorSymbols {
    Quantity Nen, nn, gen, Mn, Mmax, Gtn, Gtx, gemin, no, nMmax, ngemin, nx; // the regime fields
    Quantity nd, Ne, Md, Gt, ge;                                            // a row of the table
};

const SkorSymbols& SkorNoteSymbols(int Measure);

// x = n/nн: no value of the window, only of the note.
constexpr Quantity kRelativeSpeed{"x", "x", "Относительная частота вращения", "", Shown::rounded(4)};
