// "Отчет PDF…" and "Записка (ODT)…" in the windows: a file name asked for,
// the course document read from the windows and written there as a PDF or
// as the calculation note, with the student and group of the variant the
// windows hold.
#pragma once

#include "shell/course_report.h"

#include <QString>

class QWidget;

// The maker the program sets for the buttons (SetCourseReportMaker).
void MakeCourseReportFromWindows(CourseWork work, CourseFile file, QWidget* from);
