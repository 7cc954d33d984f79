// The pieces every headless report is made of: inputs read as their edits
// would read them and the common output lines (shown fields, grids, window
// blocks, shared values with --state), printed into a ReportOutput that
// keeps the windows as data too. The arguments: shell/report_table.h.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SharedState;
class ReportValues;

// Rows of a grid as shown, header row first.
using GridTexts = std::vector<std::vector<std::string>>;

// Reads typed texts as the edits would: every failure's message is kept in
// reading order, as each edit shows its own box (the edit's text, a line
// break, the reason); emptiness is remembered.
class ReportReader {
public:
    // A real; limits are checked when min <= max.
    double real(const std::string& text, double min = 1, double max = 0);
    // A whole number: the real rounded to the nearest integer, halves to even.
    int whole(const std::string& text, double min = 1, double max = 0);

    bool empty = false;
    bool bad = false;
    std::string message; // the bad edits' messages in order, lines joined by "\n"
};

// A page's reading stops on a bad text (its messages, as the edits showed
// them) or an empty one ("Не все данные введены!"): true after the message
// on err.
bool ReadingStopped(const ReportReader& reader, std::ostream& err);

// Reads the inputs of the table that stand on the panels `groups` and are
// read under the switches chosen, in the table's order, each into the shared
// value of its name.
void ReadPanels(SharedState& st, const ReportValues& values, ReportReader& reader,
                std::initializer_list<std::string_view> groups);

// 17 significant digits with ".", whatever the C library's locale.
std::string StateNumber(double value);

// One window of a report's output: its shown fields and grids in order.
struct ReportWindow {
    std::string name; // "TfmTrac"; "" for the lines before the first window
    std::vector<std::pair<std::string, std::string>> fields; // NAME and its shown text
    std::vector<std::pair<std::string, GridTexts>> grids;    // sgNAME and its rows

    const std::string* field(const std::string& name) const;
    const GridTexts* grid(const std::string& name) const;
};

// What a report prints, kept as data as it is printed: what takes its
// results from a report run in this process reads them by name here.
class ReportOutput {
public:
    // The printed text, all of it.
    std::string text() const { return printed.str(); }
    // The windows in order; the first, unnamed, holds what comes before any.
    const std::vector<ReportWindow>& windows() const { return shown; }
    // Lines that are no window's: --help, the calculation note, --state.
    std::ostream& plain() { return printed; }

    // A shown value in a line of the report's own format (the thermal
    // report's NAME, value, text, range): kept as NAME and text.
    void fieldLine(const std::string& name, const std::string& text, const std::string& line);

private:
    friend void PrintWindow(ReportOutput& out, const std::string& window);
    friend void PrintField(ReportOutput& out, const std::string& name, const std::string& text);
    friend void PrintGrid(ReportOutput& out, const std::string& name, const GridTexts& rows);

    std::ostringstream printed;
    std::vector<ReportWindow> shown = std::vector<ReportWindow>(1);
};

void PrintWindow(std::ostream& out, const std::string& window); // "## TfmSkor"
// A shown value without its leading blank.
void PrintField(std::ostream& out, const std::string& name, const std::string& text);
void PrintGrid(std::ostream& out, const std::string& name, const GridTexts& rows);
// The same printed and kept.
void PrintWindow(ReportOutput& out, const std::string& window);
void PrintField(ReportOutput& out, const std::string& name, const std::string& text);
void PrintGrid(ReportOutput& out, const std::string& name, const GridTexts& rows);

void PrintState(std::ostream& out, const std::string& name, double value);
void PrintState(std::ostream& out, const std::string& name, const std::vector<double>& values);
// A two-level array: one line per first index, state.NAME[i].
void PrintState(std::ostream& out, const std::string& name, const std::vector<std::vector<double>>& values);
// --state: the shared values named, in order.
void PrintStateNamed(std::ostream& out, const SharedState& st, const std::vector<std::string>& names);

// A report run in this process, its output kept by `out`.
using ReportRun = int (*)(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err);
// The report run for its text: printed on out when the report succeeds,
// as a refused report prints nothing. Returns the report's exit status.
int PrintReport(ReportRun run, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A report's printed output read back window by window, as something
// outside the program reads it; a field's text is the rest of its line.
std::vector<ReportWindow> ReadReportText(std::string_view text);
