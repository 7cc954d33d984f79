// The inputs of a calculation under the names of its report's table, read
// from the windows' controls or typed into them: the course document lists
// what the windows hold, and a headless run types what it was given.
#pragma once

#include "app/page_reading.h"
#include "shell/course_report.h"
#include "shell/report_table.h"

#include <string>

const ReportTable& CourseTable(CourseWork work);

// The value of every input of the table that has a control, as its control
// holds it now (a switch as the table's value, an edit as typed).
ReportValues InputsOfWindows(CourseWork work);

// Types the text of every input that has a control (given or default) into
// it, switches first; numbers with the locale's decimal separator. The
// main window's switches included, so that the calculation opens with them.
void TypeInputs(CourseWork work, const ReportValues& values);

// "" when every input given has a control; else the first that has none.
std::string InputWithoutControl(CourseWork work, const ReportValues& values);

// One row per input the calculation reads under its switches: the meaning,
// the value (a switch as its choice's words) and the unit.
QList<FieldRow> InputRows(CourseWork work, const ReportValues& values);
