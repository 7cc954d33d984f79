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

struct ClassList {
    CsvFormat format;
    std::string decimalMark = "."; // what the list's numbers are written with
    std::vector<std::string> columns; // the header's names, blanks taken off
    std::vector<CsvRow> rows;         // one per student, as many cells as columns
};

struct ClassListRead {
    ClassList list;
    std::string error; // Russian, naming the row and column; "" when read
};

// The whole table checked before anything runs: its characters and
// quotes, the header (every name known, none twice), every row as wide as
// the header. `report` sets the calculation of every row ("" lets the
// column calculation say it) and so which names are known.
ClassListRead ParseClassList(std::string_view bytes, const std::string& report);
ClassListRead ReadClassList(const std::string& path, const std::string& report);

struct RowVariant {
    Variant variant;
    std::string refusal; // why the row's variant cannot calculate, or ""
};

// A row as a variant: its calculation, student, group and every filled
// cell, each value checked as a variant file's value is.
RowVariant RowAsVariant(const ClassList& list, const CsvRow& row, const std::string& report);

// "Строка 4, столбец C (Pn1): " and the text.
std::string AtCell(int row, int column, const std::string& name, const std::string& text);
