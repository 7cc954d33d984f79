// `tracauto --report NAME [NAME=VALUE ...] --pdf FILE`: the course work of
// a calculation as one PDF, with no display and no user. The program's own
// windows are made offscreen, given the inputs, walked through to the last
// page as a student would, and read; what they would refuse is told on
// stderr as the report tells it.
#pragma once

#include "shell/course_report.h"

#include <iosfwd>
#include <string>
#include <vector>

// args: the arguments after "--report"; one of them is "--pdf".
bool AsksForCoursePdf(const std::vector<std::string>& args);

struct CoursePdfRequest {
    CourseWork work = CourseWork::Thermal;
    std::string file;
    std::string student;
    std::string group;
    std::vector<std::string> values; // the report's NAME=VALUE
    bool help = false;               // --help: the report's inputs, no PDF
};

// The request from the arguments after "--report": the report's NAME=VALUE,
// --pdf FILE, and student= and group= for the title page. An error line,
// or "" when the request stands.
std::string ParseCoursePdf(const std::vector<std::string>& args, CoursePdfRequest& request);

// Makes every window, writes the PDF and frees the windows again; an
// application must exist. The exit status: 0 written, 2 refused (the
// windows' messages on err), 1 not written.
int MakeCoursePdf(const CoursePdfRequest& request, std::ostream& err);

// The whole run: the request read, an offscreen application made, the PDF
// written. Returns the exit status.
int RunCoursePdf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
