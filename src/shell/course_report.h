// "Отчет PDF…": the button on the last page of each calculation that makes
// the whole course work one PDF document. The document reads every window,
// so it is made above them all: the program sets the maker at start, and a
// window made without one shows no button.
#pragma once

#include <functional>

class QPushButton;
class QWidget;

enum class CourseWork { Thermal, Tractor, Automobile };

// from: the window whose button was pressed, the parent of the dialogs.
using CourseReportMaker = std::function<void(CourseWork work, QWidget* from)>;
void SetCourseReportMaker(CourseReportMaker maker);
bool CourseReportAvailable();

// Asks the maker; nothing without one.
void MakeCourseReport(CourseWork work, QWidget* from);

// The button "Отчет PDF…", shown only while a maker is set. A click runs
// `before` first, when given, and asks the maker when it returns true.
QPushButton* NewCourseReportButton(CourseWork work, QWidget* parent, std::function<bool()> before = {});
