// The tyres both traction wizards read on their page "Данные": the ranges
// of the four tyre inputs and the driving wheel's radius they give.
#pragma once

#include "shell/report_table.h"
#include "shell/note_step.h"
#include "shell/state.h"

struct TyreRanges {
    InputRange lamkol, delkol;
    InputRange bkol[2], dkol[2]; // by the unit item: inches, mm
};
const TyreRanges& TyreInputRanges();

// λд, δв, b and d in their ranges, each with the input to focus.
PageRefusal TyreRefusal(const SharedState& st);

// rк = λд·δв·b·Kt[TyrB] + 0.5·d·Kt[TyrD], in metres; a step of the note
// named `radius` where it records.
double WheelRadius(const SharedState& st, Note note = {}, const Quantity& radius = {});
