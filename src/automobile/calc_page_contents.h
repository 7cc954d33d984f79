// What the automobile's page "Расчет" shows, as data: the fields CalcNe and
// CalcKol filled, in the page's order (the unrounded load only where the
// developer's fields are shown), then the gears' table. A text not computed
// yet stands empty, a table not filled yet is its header over one empty row.
#pragma once

#include "automobile/auto_params.h"
#include "shell/page_contents.h"

#include <string>
#include <vector>

namespace automobile {

// The title above the gears' table.
extern const char* const kGearsTitle;

// The gears' table's header row, its speed by Measure.
std::vector<std::string> GearHeaders(int Measure);

PageContents CalcPageContents(const CalcNeTexts& ne, const CalcKolTexts& kol, int Measure, bool developerFields);

} // namespace automobile
