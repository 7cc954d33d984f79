/*
 * Copies a table of texts into a grid and supplies a header when the table is empty.
 */
#include "automobile/grid_texts.h"

#include "shell/string_grid.h"

void ShowGridTexts(StringGrid* grid, const GridTexts& rows)
{
    // The table counts its header, which sits in the fixed rows, so these come off the data row
    // count.
    GridClear(grid, 0, static_cast<int>(rows.size()) - grid->fixedRows);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            grid->setCell(c, r, QString::fromStdString(rows[r][c]));
            grid->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
}

GridTexts ShownRows(const GridTexts& rows, const QStringList& headers)
{
    if (!rows.empty())
        return rows;
    std::vector<std::string> header;
    for (const QString& h : headers)
        header.push_back(h.toStdString());
    return {header};
}
