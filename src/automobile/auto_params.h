// The automobile's traction parameters: masses, weights and the nominal
// power from the task, then the wheel radius, the main and gearbox ratios
// and the speed of every gear. Each function updates the shared state and
// returns the texts the wizard shows.
#pragma once

#include "shell/note_step.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"

#include <string>

// What a step shows, or why it shows nothing: a refused step writes
// nothing into the state.
struct CalcNeTexts {
    std::string refusal, focus; // "" when computed; the input to blame
    std::string txtma, txtGa, txtGgRealy, txtGo, txtGg, txtFlob, txtNen; // with the leading blank
    std::string E_Nen; // the thermal window's power edit, no blank
};

struct CalcKolTexts {
    std::string refusal, focus;
    std::string txtrk, txtio, txtik1, txtqz; // with the leading blank
    GridTexts sgTrans;                       // header row first
};

// Index of the direct gear (its gearbox ratio is 1) in ik, iz and v.
int DirectGear(const SharedState& st);

// The ranges of the task's inputs, each with the wizard's message.
struct AutoTaskRanges {
    InputRange z[2]; // direct top gear, overdrive top gear
    InputRange vmax[2]; // by Measure
    InputRange mg, Gmax, Psipr, Psimax, KPDtr, K, B, H, Uskor;
};
const AutoTaskRanges& AutoTaskInputRanges();

// Why the task cannot be computed ("" when it can): an input outside its
// range, or a nominal power outside the speed characteristic's. Reads what
// InputNe (and the overdrive edit) read.
std::string TaskRefusal(const SharedState& st, bool givenOverdrive);

PageRefusal TaskInputRefusal(const SharedState& st, bool givenOverdrive); // with the input to focus

// "Задание" after its reading, in the wizard's order: the number of gears
// for the top gear's kind, the engine data (with the thermal calculation),
// gен (without it), then TaskRefusal; with the input to focus.
PageRefusal TaskPageRefusal(const SharedState& st, bool givenOverdrive);

// The automobile's and the tractor's steps share their names: each lives in
// its calculation's namespace.
namespace automobile {

CalcNeTexts CalcNe(SharedState& st, Note note = {});

} // namespace automobile

// Why the engine and tyre data cannot be computed ("" when they can): the
// multipliers of the speed characteristic, the tyres, then the wheel
// radius; with the input to focus.
PageRefusal DataPageRefusal(const SharedState& st);
std::string DataRefusal(const SharedState& st);

namespace automobile {

// givenOverdrive: the top gear is an overdrive whose ratio is Uskor.
CalcKolTexts CalcKol(SharedState& st, bool givenOverdrive, Note note = {});

} // namespace automobile
