// A path as a message shows it: whole when it is short, else its beginning
// and its end (the file's name) with "…" between, so that a message box
// naming a path nested fifty folders deep still fits the screen.
#pragma once

#include <cstddef>
#include <string>

inline constexpr std::size_t kShownPathCharacters = 120;

std::string ShownPath(const std::string& path);
