// The developer modes chosen by the first command-line argument.
#pragma once

#include <string>

struct DevModes {
    bool bDemo = false;    // first character "d": demonstration data
    bool bDevMode = false; // second character "d": developer mode
};

// Case-sensitive; no argument sets neither.
DevModes DevModesFromArgument(const std::string& argument);
