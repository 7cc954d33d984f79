// Texts of a computed table put into a grid, every cell centred.
#pragma once

#include "shell/report_kit.h"

class StringGrid;

// Writes rows (header row first) from row 0; the grid keeps its row count.
void FillGrid(StringGrid* grid, const GridTexts& rows);

// The cells of a grid as shown, header row first.
GridTexts GridCells(const StringGrid* grid);
