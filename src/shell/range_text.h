// A range as the windows write it beside an edit or a result: "0,2…0,4",
// with the locale's separator like every number shown.
#pragma once

#include "shell/numeric_text.h"

#include <string>

inline std::string RangeText(double min, double max, int decimals)
{
    return StrFix(min, 0, decimals) + "…" + StrFix(max, 0, decimals);
}
