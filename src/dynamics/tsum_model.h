// The total tangential force of all cylinders over one period, its mean,
// the power it implies, the excess work and the flywheel it calls for.
#pragma once

#include "shell/note_step.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"

#include <string>
#include <cstdint>

inline constexpr const char* kTsumTitle = "Диаграммы суммарных тангенциальных сил";

struct TsumTexts {
    GridTexts sgTsum, sgVobr; // sgVobr only for a V engine
    // Fields with their leading blank; the flywheel ones stay empty when
    // the flywheel inputs were refused.
    std::string txtmTsr, txtmNe, txtmDelNe, txtmAizb, txtmIo, txtmIm, txtmDm, txtmmm;
    std::string lmFizb;
};

struct TsumOutcome {
    bool ok = false;          // ΣT computed
    std::string refusal;      // why ΣT or the flywheel was not computed
    TsumTexts texts;
};

// The range of the V engine's bank angle θ.
const InputRange& BankAngleRange();

// Why ΣT cannot be formed for this engine, or "" (cylinder count, bank angle).
std::string TsumRefusal(const SharedState& st);
// δн, kIm and kDm in their ranges, with the input to focus.
PageRefusal FlywheelInputRefusal(const SharedState& st);
// Why the flywheel cannot be sized from δн, kIm, kDm, or "".
std::string FlywheelRefusal(const SharedState& st);

// Every step of the ΣT page: columns, period, ΣT, Tср, power, excess work
// and, when its inputs make sense, the flywheel. Refused: state unchanged.
// The note gets the page's formulas.
TsumOutcome sgTsumFill(SharedState& st, Note note = {});

// The page's note, computed again on a copy; empty where ΣT is refused.
NoteSteps TsumSteps(const SharedState& st);

// What ΣT and the flywheel are computed from: the diagram's tangential
// force, the cylinders, the power to compare with and the flywheel inputs.
std::uint64_t TsumBasis(const SharedState& st);
