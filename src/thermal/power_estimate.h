// The rated engine power a vehicle needs: a tractor from its nominal pull in
// first gear, an automobile from its payload and top speed.
#pragma once

#include "shell/note_step.h"
#include "shell/report_table.h"

#include <functional>
#include <string>

struct TractorPowerData {
    double Pn1 = 0;    // nominal pull in first gear, kN
    double Vn1 = 0;    // speed at that pull, km/h
    double f = 0;      // rolling resistance
    double Fi = 0;     // adhesion φ
    double lamk = 0;   // load share of the driving wheels λк
    double KPDtr = 0;  // transmission efficiency
    double Xe = 0;     // operational engine loading χэ
    double KPDb = 0;   // slip efficiency ηб
};

struct AutoPowerData {
    double mg = 0;     // payload, t
    double Gmax = 0;   // maximum load factor Гmax
    double Vmax = 0;   // top speed, km/h
    double Psipr = 0;  // reduced road resistance ψпр
    double KPDtr = 0;  // transmission efficiency
    double K = 0;      // air resistance, N·s²/m⁴
    double B = 0;      // track, m
    double H = 0;      // height, m
};

struct PowerEstimate {
    bool ok = false;
    std::string refusal;
    double Ne = 0;  // kW
    double a = 0;   // tractor: φ·λк
    double q = 0;   // tractor
    double mt = 0;  // tractor operating mass, kg
    double Ga = 0;  // automobile full weight, N
};

// The dialog's inputs as its rows show them, named as the wizards name the
// same values, placed on the dialog's tabs, with the dialog's examples and
// the range it enforces.
const ReportTable& TractorPowerInputs();
const ReportTable& AutoPowerInputs();

// The data from values looked up by the inputs' names, read in the tables'
// order (a reader that stops at the first bad value sees them as the rows).
TractorPowerData TractorPowerFrom(const std::function<double(const std::string&)>& value);
AutoPowerData AutoPowerFrom(const std::function<double(const std::string&)>& value);

// 1.25 petrol; diesel 1.189225 undivided, 1.1225 divided chamber.
double EngineCoefficient(bool diesel, bool dividedChamber);

// ηб outside 0.5 … 1 is checked by the dialog before this. The note gets
// a, q, mэ and Ne (Ga and Ne) with their formulas; a refused estimate's
// steps are no note.
PowerEstimate EstimateTractorPower(const TractorPowerData& d, double K, Note note = {});
PowerEstimate EstimateAutoPower(const AutoPowerData& d, Note note = {});

// The words of the engine coefficient's branch in the note.
std::string EngineCoefficientText(bool diesel, bool dividedChamber);
