// Puts a table of texts (header row first) into a grid, every cell centred.
#pragma once

#include "shell/report_kit.h"

class StringGrid;

// Row count follows the table; the header row is written too.
void ShowGridTexts(StringGrid* grid, const GridTexts& rows);
