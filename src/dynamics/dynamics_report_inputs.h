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

// The engine of a wizard's task page as its demonstration types it in.
struct EngineTaskDemo {
    const char* icil;
    const char* e;
    const char* SD;
    const char* RL;
    const char* vp;
};

// i, ε, S/D, R/L and vп of a wizard's task page, read with the thermal
// calculation.
std::vector<ReportInput> EngineTaskInputs(const EngineTaskDemo& demo);

const ReportTable& DynamicsReportTable();
