// A table of a string grid as the clipboard takes it: tab-separated text and
// an HTML table, so that a paste into a spreadsheet or a word processor gives
// a table with the same header and the same texts as the window shows.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;
class StringGrid;

struct GridBlock {
    QList<QStringList> rows; // header rows first
    int headerRows = 0;
};

// The rows and columns the selection touches, below the grid's header rows
// for the same columns; the whole table when nothing is selected.
GridBlock GridCopyBlock(const StringGrid& grid);

// One line per row, cells separated by tabs, each line ended by a line feed.
QString GridBlockText(const GridBlock& block);
QString GridBlockHtml(const GridBlock& block);

// Both forms, for the clipboard.
QMimeData* GridBlockMime(const GridBlock& block);
