// `tracauto --report automobile …`: what the automobile wizard shows page by
// page for a variant, in the common report format.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0, or 2 for a refused input or a bad argument.
int AutomobileReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
