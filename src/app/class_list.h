// A teacher's class list: the table of variants kept in a spreadsheet and
// saved as CSV. A header row of names, then one row per student: the
// calculation (thermal, tractor or automobile), the student, the group and
// any input or choice of the calculation under its report name; an empty
// cell takes the calculation's default. Each row is a variant.
#pragma once

#include "app/variant_file.h"
#include "shell/csv_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A class is a few hundred rows; a file far larger is no class list.
inline constexpr std::size_t kClassListMaxBytes = 64 * 1024 * 1024;
// Rows below the header; a list longer is refused before anything runs.
inline constexpr std::size_t kClassListMaxRows = 10000;

struct ClassList {
    CsvFormat format;
    std::string decimalMark = "."; // what the list's numbers are written with
    // The header's titles, blanks taken off: an input's report name or its
    // caption as the window shows it (with or without its unit).
    std::vector<std::string> columns;
    std::vector<CsvRow> rows; // every row below the header, blank ones too, as many cells as columns
    std::size_t blankRowsAbove = 0; // above the header: the sheet repeats them, to lie beside the list
};

struct ClassListRead {
    ClassList list;
    std::string error; // Russian, naming the row and column; "" when read
};

// The whole table checked before anything runs: its characters and
// quotes, the header (every title known, no input twice), every row as
// wide as the header. `report` sets the calculation of every row ("" lets
// the column calculation say it) and so which titles are known. Numbers
// that show no decimal mark take `localeMark`.
ClassListRead ParseClassList(std::string_view bytes, const std::string& report, const std::string& localeMark = ".");
ClassListRead ReadClassList(const std::string& path, const std::string& report, const std::string& localeMark = ".");

// Every cell empty or blanks.
bool BlankRow(const CsvRow& row);

// The input a column's title names in a calculation, "" for none.
std::string ColumnInput(const std::string& calculation, const std::string& title);

struct RowVariant {
    Variant variant;
    std::string refusal; // why the row's variant cannot calculate, or ""
    bool blank = false;  // a blank row of the list: a blank row of results
};

// A row as a variant: its calculation, student, group and every filled
// cell, each value checked as a variant file's value is; a value outside
// its range is refused with the range, in the list's decimal mark.
RowVariant RowAsVariant(const ClassList& list, const CsvRow& row, const std::string& report);

// "Строка 4, столбец C (Pn1): " and the text.
std::string AtCell(int row, int column, const std::string& name, const std::string& text);
