// The engine's external speed characteristic: the regime values from the
// nominal data (CalcSkor, run by both wizards) and the shared constants the
// characteristic's table and graph compute with.
#pragma once

#include "shell/note_step.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "shell/units.h"

#include <string>
#include <cstdint>

// Coefficients of the external characteristic by MotorType (0 petrol,
// 1 diesel with undivided chamber, 2 diesel with divided chamber).
// With x = n / nн: Ne = Nен·x·(a + b·x + c·x²), ge = gен·(c1 + c2·x + c3·x²).
struct EngineCoefficients {
    double a, b, c;    // power polynomial
    double c1, c2, c3; // specific consumption polynomial
    double Km;         // Mmax / Mн
    double km;         // nм / nн
    double ke;         // nэ / nн
    double kg;         // gemin / gен
};

const EngineCoefficients& EngineCoefficientsOf(int MotorType);

// "Дизель с неразделенной камерой сгорания" …, by MotorType.
std::string EngineKindText(int MotorType);

// The polynomials of the characteristic below nominal speed, at x = n/nн
// (n and nн in the unit of Measure).
double RelativeSpeed(double n, double nn, int Measure = 0, Note note = {});
double PowerAt(const EngineCoefficients& k, double Nen, double x, Note note = {});
double SpecificConsumptionAt(const EngineCoefficients& k, double gen, double x, Note note = {});

// The ranges of the nominal data and the multipliers, each with its message.
struct SkorRanges {
    InputRange nn[2];       // by Measure
    InputRange Nen, gen;
    InputRange Delno[3];    // by MotorType: nmin below nм
    InputRange Deltareg[2]; // petrol (multiplier for nх), diesel (δр)
    InputRange DelGtx;
};
const SkorRanges& SkorInputRanges();

// Why the nominal data and multipliers in the state give no characteristic
// ("" when they do): the first input outside its range, in reading order.
std::string SkorRefusal(const SharedState& st);

// The multipliers of the page "Данные" (nmin, nх or δр, Gтх for a diesel),
// each with the input to focus.
PageRefusal SkorDataRefusal(const SharedState& st);

struct SkorOutcome {
    bool ok = false;
    std::string refusal; // the warning to show when nothing was computed
};

// The regime values Mn, Mmax, Gtn, Gtx (diesel only), gemin, no, nMmax,
// ngemin, nx from Nen, nn, gen, MotorType, bDiz, Measure, Delno, Deltareg,
// DelGtx. Shows nothing; a refusal leaves the state unchanged. The note
// gets the formulas of the regime values.
SkorOutcome CalcSkor(SharedState& st, Note note = {});

// What the characteristic, its table and graph are computed from.
std::uint64_t SpeedBasis(const SharedState& st);
