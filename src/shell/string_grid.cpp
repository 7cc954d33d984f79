/*
 * Implements a text table with fixed header rows, and the free functions that empty, fill and size
 * it. The usual order is GridInit, which sets the columns, rows and header texts, then setCell for
 * the data, then GridAutoWidth or GridFitSize to fix the widget's outer size. The sizes here leave
 * out the one-pixel grid line after each cell, while Qt's include it, so the accessors add or take
 * off that pixel. Cells are addressed column first, the reverse of QTableWidget.
 */
#include "shell/string_grid.h"

#include "shell/fonts.h"
#include "shell/grid_copy.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this Qt would not let a section become narrower than the style's minimum, and small
    // widths given to setColWidth would not hold.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    canvasFont = font();
    pmGrid = new QMenu(this);
    // The shortcut is the grid's own key handling; the menu only names it.
    pmGrid->addAction(QStringLiteral("Копировать таблицу\tCtrl+C"), this, &StringGrid::miCopyTableClick);
}

void StringGrid::miCopyTableClick()
{
    // The clipboard takes ownership of the mime data, so nothing is deleted here.
    QGuiApplication::clipboard()->setMimeData(GridBlockMime(GridCopyBlock(*this)));
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class, whose own handling of Copy takes just the current cell.
    if (event->matches(QKeySequence::Copy)) {
        miCopyTableClick();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    pmGrid->popup(event->globalPos());
    event->accept();
}

QString StringGrid::cell(int col, int row) const
{
    // A cell that was never filled has no item and reads as an empty string.
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    QTableWidgetItem* it = item(row, col);
    if (it)
        it->setText(text);
    else
        setItem(row, col, it = new QTableWidgetItem(text));
    // An item outlives its text, so a substitute font set for an earlier text must be dropped when
    // the new one does not need it. An invalid variant removes the role, and the cell follows the
    // grid's font again.
    if (HasNumeroSign(text))
        it->setFont(FontForNumeroSign(font()));
    else if (it->data(Qt::FontRole).isValid())
        it->setData(Qt::FontRole, QVariant());
}

int StringGrid::colWidth(int col) const
{
    // A column that Qt calls 65 pixels wide is 64 here.
    return columnWidth(col) - 1;
}

void StringGrid::setColWidth(int col, int width)
{
    setColumnWidth(col, width + 1);
}

int StringGrid::rowHeightOf(int row) const
{
    return rowHeight(row) - 1;
}

void StringGrid::setRowHeightOf(int row, int height)
{
    setRowHeight(row, height + 1);
}

void StringGrid::setScrollBars(ScrollBars bars)
{
    // The field is kept besides the Qt policies because the sizing functions read it to decide
    // whether to leave room for a vertical bar.
    scrollBars = bars;
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool GridClear(StringGrid* grid, int cols, int rows)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* it = grid->item(r, c))
                it->setText(QString());
    // Only added columns get the default width; those already there keep theirs.
    if (cols > 0) {
        const int old = grid->columnCount();
        grid->setColumnCount(cols);
        for (int c = old; c < cols; ++c)
            grid->setColWidth(c, grid->defaultColWidth);
    }
    // By now the texts are emptied and the column count is set; only the rows stay as they were.
    if (rows < 1)
        return false;
    const int old = grid->rowCount();
    // With one fixed row, rows = 5 makes 6 rows.
    grid->setRowCount(rows + grid->fixedRows);
    for (int r = old; r < grid->rowCount(); ++r)
        grid->setRowHeightOf(r, grid->defaultRowHeight);
    return true;
}

bool GridInit(StringGrid* grid, const QStringList& headers, int rows)
{
    const bool ok = GridClear(grid, static_cast<int>(headers.size()), rows);
    // When rows < 1 the grid may still have no row at all, and then there is nowhere to put the
    // headers.
    for (int c = 0; c < headers.size() && grid->rowCount() > 0; ++c)
        grid->setCell(c, 0, headers[c]);
    grid->canvasFont = grid->font();
    return ok;
}

void GridAutoWidth(StringGrid* grid, const QStringList& headers, int maxWidth, int maxHeight)
{
    const QFontMetrics metrics(grid->canvasFont);
    int neededWidth = 0;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString header = c < headers.size() ? headers[c] : QString();
        const int width = header.isEmpty() ? grid->defaultColWidth : metrics.horizontalAdvance(header) + 12;
        grid->setColWidth(c, width);
        neededWidth += width + 1;
    }
    neededWidth += grid->borderTerms();
    const int firstRow = grid->rowCount() > 0 ? grid->rowHeightOf(0) : grid->defaultRowHeight;
    // The first row counts with its actual height, the others with the default one. Six rows of 24
    // and border terms of 3 need 24 + 1 + 25·5 + 3 = 153; with no rows the terms cancel and just
    // the border is left.
    const int neededHeight = firstRow + 1 + (grid->defaultRowHeight + 1) * (grid->rowCount() - 1) + grid->borderTerms();

    // Height is settled before width, since clipped rows bring a vertical scroll bar, for which 22
    // pixels of width are added. A positive maximum that is not exceeded leaves the current size
    // in that direction, unlike in GridFitSize.
    int height = grid->height();
    if (maxHeight <= 0) {
        height = neededHeight;
    } else if (neededHeight > maxHeight) {
        height = maxHeight;
        if (grid->scrollBars == StringGrid::ScrollBars::Vertical || grid->scrollBars == StringGrid::ScrollBars::Both)
            neededWidth += 22;
    }
    int width = grid->width();
    if (maxWidth <= 0)
        width = neededWidth;
    else if (neededWidth > maxWidth)
        width = maxWidth;
    grid->setFixedSize(width, height);
}

void GridFitSize(StringGrid* grid, int maxWidth, int maxHeight)
{
    // Sums what the columns and rows really measure, so widths set by hand after GridAutoWidth are
    // respected. A positive maximum can only shrink the result.
    int neededWidth = grid->borderTerms();
    for (int c = 0; c < grid->columnCount(); ++c)
        neededWidth += grid->colWidth(c) + 1;
    int neededHeight = grid->borderTerms();
    for (int r = 0; r < grid->rowCount(); ++r)
        neededHeight += grid->rowHeightOf(r) + 1;

    int height = neededHeight;
    if (maxHeight > 0 && maxHeight < neededHeight) {
        height = maxHeight;
        if (grid->scrollBars == StringGrid::ScrollBars::Vertical || grid->scrollBars == StringGrid::ScrollBars::Both)
            neededWidth += 22;
    }
    const int width = maxWidth > 0 && maxWidth < neededWidth ? maxWidth : neededWidth;
    grid->setFixedSize(width, height);
}
