// The text of a variant file: UTF-8, one NAME=VALUE a line, "#" at the start
// of a comment line. Reading refuses anything else with a Russian message
// that names the line, so that a bad file changes nothing; the values are
// checked against a report's table as its windows would check them.
//
// The files the program writes start with kVariantFirstLine and end with
// kVariantLastLine: one that lacks its last line was cut short (a full
// disk, an interrupted copy) and is refused. In them a value may stand in
// quotes, with "\" escapes: \\ \" \n \r \t \uXXXX; so every text an edit
// holds reads back as it was, blanks at its ends and control characters
// included. Files written by hand, or by the program before, need neither
// line and take their values as they stand.
#pragma once

#include "shell/report_table.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A variant is a few kilobytes; anything far larger is not one.
inline constexpr std::size_t kVariantMaxBytes = 1024 * 1024;
inline constexpr std::size_t kVariantMaxLineBytes = 4096;

inline constexpr std::string_view kVariantFirstLine =
    "# tracauto: вариант курсовой работы по тракторам и автомобилям, формат 2";
inline constexpr std::string_view kVariantLastLine = "# конец варианта";

// A value as the program writes it after "NAME=": as it is, or in quotes
// where it would not read back the same (see above).
std::string VariantValueText(std::string_view value);

struct VariantLine {
    int number = 0; // 1-based line of the file
    std::string name;
    std::string value;
};

struct VariantLines {
    std::vector<VariantLine> lines;
    std::string error; // "" when every line was good
};

// Splits the text into its NAME=VALUE lines. A UTF-8 byte order mark and
// LF, CR LF and CR line ends are taken; blanks around the name and the
// value are dropped. Refused: an empty text, one over kVariantMaxBytes, NUL
// bytes, text that is not UTF-8, control characters, an over-long line, a
// line without "=", a name that is not a word of Latin letters, digits and
// "_", a name given twice; in the program's own files a quoted value that
// does not read and a missing last line.
VariantLines ParseVariantText(std::string_view text);

// The bytes of a file, at most kVariantMaxBytes of them; a Russian message
// when the file cannot be read or is larger.
struct VariantBytes {
    std::string bytes;
    std::string error;
};
VariantBytes ReadVariantBytes(const std::string& path);

// Why the window would not take NAME=VALUE, or "": «NAME=VALUE», then the
// window's message on the lines below. The value is checked as the
// calculation would read it under the variant's other values; a value the
// calculation does not read under them only as a number. An empty value
// stands for an empty edit and is taken; a switch needs one of its values.
std::string VariantValueRefusal(const ReportTable& table, const std::string& name, const std::string& value,
                                const std::map<std::string, std::string>& values);
// The same refusal after the line's number.
std::string CheckVariantValue(const ReportTable& table, const VariantLine& line,
                              const std::map<std::string, std::string>& values);

// "Строка 12: " and the text.
std::string AtLine(int number, const std::string& text);
