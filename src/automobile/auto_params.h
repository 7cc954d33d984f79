// The automobile's traction parameters: masses, weights and the nominal
// power from the task, then the wheel radius, the main and gearbox ratios
// and the speed of every gear. Each function updates the shared state and
// returns the texts the wizard shows.
#pragma once

#include "shell/report_kit.h"
#include "shell/state.h"

#include <string>

struct CalcNeTexts {
    std::string txtma, txtGa, txtGgRealy, txtGo, txtGg, txtFlob, txtNen; // with the leading blank
    std::string E_Nen; // the thermal window's power edit, no blank
};

struct CalcKolTexts {
    std::string txtrk, txtio, txtik1, txtqz; // with the leading blank
    GridTexts sgTrans;                       // header row first
};

// Index of the direct gear (its gearbox ratio is 1) in ik, iz and v.
int DirectGear(const SharedState& st);

// Why the task cannot be computed ("" when it can): what would divide by
// zero or give no power. Reads what InputNe (and the overdrive edit) read.
std::string TaskRefusal(const SharedState& st, bool givenOverdrive);

// The automobile's and the tractor's steps share their names: each lives in
// its calculation's namespace.
namespace automobile {

CalcNeTexts CalcNe(SharedState& st);

} // namespace automobile

// Why the engine and tyre data cannot be computed ("" when they can).
std::string DataRefusal(const SharedState& st);

namespace automobile {

// givenOverdrive: the top gear is an overdrive whose ratio is Uskor.
CalcKolTexts CalcKol(SharedState& st, bool givenOverdrive);

} // namespace automobile
