/*
 * Gathers the cells to copy into a GridBlock, header rows first, and renders that block both as
 * tab-separated text and as HTML, so the two clipboard forms hold the same cells.
 */
#include "shell/grid_copy.h"

#include "shell/string_grid.h"

#include <QMimeData>

#include <set>

GridBlock GridCopyBlock(const StringGrid& grid)
{
    // Sets drop duplicates and keep grid order whatever the order of selection. The copy is every
    // chosen row crossed with every chosen column: cells (row 2, column 1) and (row 4, column 3)
    // give four cells.
    std::set<int> rows;
    std::set<int> cols;
    for (const QModelIndex& index : grid.selectionModel()->selectedIndexes()) {
        cols.insert(index.column());
        if (index.row() >= grid.fixedRows)
            rows.insert(index.row());
    }
    // Columns are tested, not rows: selecting only header cells leaves rows empty and copies just
    // those headers.
    if (cols.empty()) {
        for (int c = 0; c < grid.columnCount(); ++c)
            cols.insert(c);
        for (int r = grid.fixedRows; r < grid.rowCount(); ++r)
            rows.insert(r);
    }
    GridBlock block;
    auto addRow = [&](int row) {
        QStringList texts;
        for (int col : cols)
            texts << grid.cell(col, row);
        block.rows << texts;
    };
    for (int r = 0; r < std::min(grid.fixedRows, grid.rowCount()); ++r)
        addRow(r);
    // Must be taken before the body rows are added, as it tells GridBlockHtml where "th" ends.
    block.headerRows = static_cast<int>(block.rows.size());
    for (int row : rows)
        addRow(row);
    return block;
}

QString GridBlockText(const GridBlock& block)
{
    QString text;
    for (const QStringList& row : block.rows) {
        QStringList cells;
        // A tab or a line break inside a cell would split it.
        for (QString cell : row)
            cells << cell.replace(QChar('\t'), QChar(' ')).replace(QChar('\n'), QChar(' '));
        text += cells.join(QChar('\t')) + QChar('\n');
    }
    return text;
}

QString GridBlockHtml(const GridBlock& block)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    for (int r = 0; r < block.rows.size(); ++r) {
        const QString tag = r < block.headerRows ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        // The two-argument arg() substitutes in one pass, so a "%1" within a cell's text is left
        // alone.
        for (const QString& cell : block.rows[r])
            html += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n</body></html>\n");
}

QMimeData* GridBlockMime(const GridBlock& block)
{
    // Created without an owner: the caller passes it on, as to the clipboard, or deletes it.
    auto* mime = new QMimeData;
    mime->setText(GridBlockText(block));
    mime->setHtml(GridBlockHtml(block));
    return mime;
}
