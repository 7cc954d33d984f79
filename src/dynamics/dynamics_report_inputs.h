// The dynamics report's table, and the engine data and dynamics pages'
// inputs that the wizards' tables share with it.
#pragma once

#include "shell/report_table.h"

#include <utility>
#include <vector>

// The engine data a wizard's demonstration types in.
struct EngineDataDemo {
    const char* mFiPsi;
    const char* mmp;
    const char* mms;
    const char* bVobr;
    const char* mFiTeta;
    const char* mDeln;
    const char* mkIm;
    const char* mkDm;
};

extern const EngineDataDemo kTractorEngineDemo;    // the tractor's in-line diesel
extern const EngineDataDemo kAutomobileEngineDemo; // the automobile's petrol V8

// ψ, mп, mш, the V engine and θ of the task page, the three flywheel inputs
// of "T, Z" and the main window's switch of the normal forces; defaults by
// the demonstration that holds, read under readWhen.
std::vector<ReportInput> DynamicsInputs(const std::vector<std::pair<ReportCondition, const EngineDataDemo*>>& demos,
                                        const ReportCondition& readWhen);

const ReportTable& DynamicsReportTable();
