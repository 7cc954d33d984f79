// "Отчет PDF…" and "Записка (ODT)…": the buttons on the last page of each
// calculation that make the whole course work one document, a PDF to print
// or the calculation note as OpenDocument text. The document reads every window,
// so it is made above them all: the program sets the maker at start, and a
// window made without one shows no button.
#pragma once

#include <functional>

class QPushButton;
class QWidget;

enum class CourseWork { Thermal, Tractor, Automobile };
enum class CourseFile { Pdf, NoteOdt };

// from: the window whose button was pressed, the parent of the dialogs.
using CourseReportMaker = std::function<void(CourseWork work, CourseFile file, QWidget* from)>;
void SetCourseReportMaker(CourseReportMaker maker);
bool CourseReportAvailable();

// Asks the maker; nothing without one.
void MakeCourseReport(CourseWork work, CourseFile file, QWidget* from);

// The button "Отчет PDF…" (or "Записка (ODT)…"), shown only while a maker
// is set. A click runs `before` first, when given, and asks the maker when
// it returns true.
QPushButton* NewCourseReportButton(CourseWork work, QWidget* parent, std::function<bool()> before = {},
                                   CourseFile file = CourseFile::Pdf);
