// `tracauto --report thermal …`: what the thermal calculation window would
// show for the given engine, as tab-separated lines.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Returns the exit status: 0, or 2 for a refused input or a bad argument.
int ThermalReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
