/*
 * Moves texts between a computed table and a grid, in both directions.
 */
#include "tractor/grid_fill.h"

#include "shell/string_grid.h"

void FillGrid(StringGrid* grid, const GridTexts& rows)
{
    // Whatever exceeds the grid is dropped, and cells without a text keep their old content, so
    // the grid must be sized and cleared beforehand. Note that setCell takes the column first,
    // item the row.
    for (int r = 0; r < static_cast<int>(rows.size()) && r < grid->rowCount(); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()) && c < grid->columnCount(); ++c) {
            grid->setCell(c, r, QString::fromStdString(rows[r][c]));
            grid->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
}

GridTexts GridCells(const StringGrid* grid)
{
    GridTexts rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid->columnCount(); ++c)
            row.push_back(grid->cell(c, r).toStdString());
        rows.push_back(row);
    }
    return rows;
}
