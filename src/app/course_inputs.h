// The inputs of a calculation for the course document: what its windows
// hold now, under the names of its report's table, each with the meaning
// and the unit the table gives it.
#pragma once

#include "app/course_document.h"
#include "shell/course_report.h"
#include "shell/report_table.h"

// One row per input the calculation reads under its switches: the meaning,
// the value (a switch as its choice's words) and the unit. How a graph is
// drawn is no input of the calculation and has no row.
QList<FieldRow> InputRows(const ReportTable& table, const ReportValues& values);

// The rows of what the windows of the calculation hold now.
QList<FieldRow> InputRowsOfWindows(CourseWork work);
