// "Отчет PDF…" in the windows: a file name asked for, the course document
// read from the windows and written there.
#pragma once

#include "shell/course_report.h"

#include <QString>

class QWidget;

// The student and group for the title page, while the program runs.
void SetCourseStudent(const QString& student, const QString& group);

// The maker the program sets for the buttons (SetCourseReportMaker).
void MakeCourseReportFromWindows(CourseWork work, QWidget* from);
