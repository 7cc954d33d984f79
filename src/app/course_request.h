// What `tracauto --report [NAME] [--variant FILE] [NAME=VALUE ...] --pdf FILE`
// asks for: the course work of one calculation as one PDF (or, with
// `--note FILE.odt`, as the calculation note, or both). Read here before
// any window is made; the windows make it (course_headless.h). The same
// arguments with `--save-variant FILE.tav` (instead of --pdf, or beside
// it) ask for the variant file the windows would save for those inputs.
#pragma once

#include "shell/course_report.h"

#include <string>
#include <vector>

struct CoursePdfRequest {
    CourseWork work = CourseWork::Thermal;
    std::string file;        // the PDF, "" for none
    std::string noteFile;    // the note (ODT), "" for none
    std::string variantFile; // --save-variant, "" for none
    std::string student;
    std::string group;
    std::vector<std::string> values; // the report's NAME=VALUE, a variant's first
    bool help = false;               // --help: the report's inputs, no PDF
};

// "thermal", "tractor", "automobile": the report's and the variant's name.
const char* CalculationName(CourseWork work);

// args: the arguments after "--report"; one of them is "--pdf" or "--note".
bool AsksForCoursePdf(const std::vector<std::string>& args);
// One of them is "--save-variant".
bool AsksForSavedVariant(const std::vector<std::string>& args);

// The request from the arguments after "--report": the calculation (or a
// variant's, --variant FILE, whose student and group it takes), the report's
// NAME=VALUE, --pdf FILE, --note FILE, --save-variant FILE, and student= and group= for
// the title page. An
// error line ("tracauto: …"), or "" when the request stands.
std::string ParseCoursePdf(const std::vector<std::string>& args, CoursePdfRequest& request);
