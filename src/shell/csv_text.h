// Tables as spreadsheets save them as CSV: a separator of "," or ";" (or a
// tab), cells in double quotes where they hold the separator, a quote
// (doubled) or a line break, CR LF or LF line ends, UTF-8 with or without
// its byte order mark or Windows-1251 (the whole table in one of them). A
// table is read whole or refused at the row and column of its first fault
// (a spreadsheet's own file, .xlsx, .ods or .xls, as a whole), and written
// back the way it came.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding { Utf8, Windows1251 };

struct CsvFormat {
    char separator = ',';
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false; // UTF-8 written after its byte order mark
    std::string lineEnd = "\r\n";
    bool separatorLine = false; // a first line "sep=;" names the separator (Excel's hint)
};

// A cell of a class list is a name or a number; anything far longer is no cell.
inline constexpr std::size_t kCsvMaxCellBytes = 4096;

struct CsvRow {
    int row = 0;                    // 1-based, as the spreadsheet numbers it
    std::vector<std::string> cells; // UTF-8, quotes taken off, otherwise as saved
};

// Where reading stopped and why (Russian); column 0 for the table as a whole.
struct CsvProblem {
    int row = 0;
    int column = 0;
    std::string what;
};

struct CsvTable {
    CsvFormat format;
    std::vector<CsvRow> rows; // with a problem, the rows above it
    CsvProblem problem;       // what is "" when the table was read whole
};

// The encoding is UTF-8 when the bytes are, else Windows-1251 (plain ASCII
// is written back as UTF-8 after its byte order mark, which every
// spreadsheet reads right); the separator is the one a first line "sep=;"
// names, else the one the first row uses outside quotes.
CsvTable ReadCsv(std::string_view bytes);

// The rows (UTF-8) in the format: quoted where they must be, encoded.
std::string CsvText(const std::vector<std::vector<std::string>>& rows, const CsvFormat& format);

// A spreadsheet's name of a column: 1 "A", 26 "Z", 27 "AA".
std::string ColumnLetters(int column);
