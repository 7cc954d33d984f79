// The text of a variant file: UTF-8, one NAME=VALUE a line, "#" at the start
// of a comment line. Reading refuses anything else with a Russian message
// that names the line, so that a bad file changes nothing; the values are
// checked against a report's table as its windows would check them.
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
// CR LF line ends are taken; blanks around the name and the value are
// dropped. Refused: an empty text, one over kVariantMaxBytes, NUL bytes,
// text that is not UTF-8, control characters, an over-long line, a line
// without "=", a name that is not a word of Latin letters, digits and "_",
// a name given twice.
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
