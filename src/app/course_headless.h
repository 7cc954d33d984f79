// `tracauto --report NAME [NAME=VALUE ...] --pdf FILE`: the course work of
// a calculation as one PDF, with no display and no user. The program's own
// windows are made offscreen, given the inputs, walked through to the last
// page as a student would, and read; what they would refuse is told on
// stderr as the report tells it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// args: the arguments after "--report"; one of them is "--pdf".
bool AsksForCoursePdf(const std::vector<std::string>& args);

// Besides the report's NAME=VALUE: student= and group= for the title page.
// Returns the exit status: 0 written, 2 refused, 1 not written.
int RunCoursePdf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
