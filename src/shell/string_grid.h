// A table of texts whose first rows are fixed headers, sized the way the
// result tables of the calculation windows need, and the helpers that fill
// and size it.
#pragma once

#include <QFont>
#include <QStringList>
#include <QTableWidget>

class QMenu;

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    explicit StringGrid(QWidget* parent = nullptr);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // Widths and heights without the one-pixel grid line that follows each cell.
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeightOf(int row) const;
    void setRowHeightOf(int row, int height);

    int fixedRows = 1;
    int defaultColWidth = 64;
    int defaultRowHeight = 24;
    bool singleBorder = true;
    bool ctl3D = true;
    ScrollBars scrollBars = ScrollBars::Both;
    QFont canvasFont; // text widths are measured in this font

    void setScrollBars(ScrollBars bars);
    int borderTerms() const { return (singleBorder ? 1 : 0) + (ctl3D ? 2 : 0); }

    // Ctrl+C and the context menu "Копировать таблицу": the selected cells,
    // or the whole table, with the header to the clipboard (grid_copy.h).
    void miCopyTableClick();
    QMenu* pmGrid;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// Empties every cell; cols > 0 sets the column count; rows < 1 keeps the row
// count and gives false, else rows data rows follow the fixed ones.
bool GridClear(StringGrid* grid, int cols, int rows);

// GridClear with one column per header, the headers in row 0, and the
// measuring font taken from the grid.
bool GridInit(StringGrid* grid, const QStringList& headers, int rows);

// Column widths from the headers (+12 px), then the grid's size from its rows,
// bounded by the maxima (≤ 0: no bound).
void GridAutoWidth(StringGrid* grid, const QStringList& headers, int maxWidth, int maxHeight);

// The grid's size from its actual column widths and row heights.
void GridFitSize(StringGrid* grid, int maxWidth, int maxHeight);
