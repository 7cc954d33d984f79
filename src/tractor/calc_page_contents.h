// What the tractor's page "Расчет" shows, as data: the fields CalcNe and
// CalcKol filled, in the page's order, with the radius of the running gear
// the task names, then the gears' table. A text not computed yet stands
// empty, a table not filled yet is its header over one empty row.
#pragma once

#include "shell/page_contents.h"
#include "tractor/traction_params.h"

#include <string>
#include <vector>

namespace tractor {

// The title above the gears' table.
extern const char* const kGearsTitle;

// The gears' table's header row, its speed by Measure.
std::vector<std::string> TransHeaders(int Measure);

PageContents CalcPageContents(const NeTexts& ne, const KolTexts& kol, int Measure, bool wheeled);

} // namespace tractor
