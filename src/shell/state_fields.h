// The shared state's numbers and lists by their names, so that a page's
// inputs are read into the state, and the state printed, by looping over
// names instead of spelling out each member.
#pragma once

#include "shell/state.h"

#include <string_view>
#include <variant>

using StateMember = std::variant<std::monostate, bool SharedState::*, int SharedState::*, double SharedState::*,
                                 std::vector<double> SharedState::*, std::vector<std::vector<double>> SharedState::*>;

// The member of that name; std::monostate for a name the state lacks.
StateMember StateField(std::string_view name);

// A real or whole-number member by name; nullptr when the state has none
// of that name and kind.
double* StateReal(SharedState& st, std::string_view name);
int* StateWhole(SharedState& st, std::string_view name);
