// The speed report's table: the engine kind, the unit, the nominal data and
// the multipliers of the wizards' data page, with the ranges the speed
// characteristic refuses outside.
#pragma once

#include "shell/report_table.h"

#include <string>
#include <vector>

const ReportTable& SpeedReportTable();

// An input of the table as a wizard reads it too (nn, gen, Delno,
// Deltareg, DelGtx); the wizard sets its own defaults where they differ.
ReportInput SpeedReportInput(const std::string& name);
// The same with a wizard's own demonstration (none: the table's), read only
// when `readWhen` holds too.
ReportInput SpeedReportInput(const std::string& name, std::vector<ReportDefault> defaults,
                             const ReportCondition& readWhen);

// The tyre of a wizard's data page as its demonstration types it in.
struct TyreDemo {
    const char* lamkol;
    const char* delkol;
    const char* bkol;
    const char* dkol;
};

// λд, δв and the tyre's width and rim with their units, read when
// `readWhen` holds.
std::vector<ReportInput> TyreInputs(const TyreDemo& demo, const ReportCondition& readWhen);
