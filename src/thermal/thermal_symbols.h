// The thermal calculation's results as its note names them, each taken
// from the window's description of it (thermal_results.h): the report's
// name, the note's symbol, the window's words, unit and decimals.
#pragma once

#include "shell/formula_data.h"

struct ThermalSymbols {
    Quantity Tk, Yg, Ta, Ro0, RoK, dPa, Pa, n1, Pc, Tc, ll0, L0, Ma, Mg, Mc, M, Mz, mu, Cvc, Bz, Az, dHu, Cz, Tz,
        Cvz, Cpz, Pz, ro, Del, Pb, Tb, Tgs, dTgs, Phi, Pm, Pii, Pe, KPDm, KPDi, KPDe, gi, ge, Gt, Vh, Vl, Vc, Nl, D,
        S, R, L;
};

const ThermalSymbols& ThermalNoteSymbols();

// The nominal speed typed as ωн, turned into nн for the formulas: no result
// of the window.
constexpr Quantity kNominalSpeed{"n", "n_н", "Частота вращения коленчатого вала", "мин-¹", Shown::fixed(1)};
