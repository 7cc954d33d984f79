/*
 * Reads the inputs of a report, prints its windows and reads the printed text back. ReportReader
 * gathers failures over a whole run of inputs in its flags, so callers read everything first and
 * then ask ReadingStopped. The ReportOutput overloads write each item twice, as text through the
 * stream overloads and as data in shown, under the window last opened. ReadReportText parses the
 * same line format, so the printers and it must change together.
 */
#include "shell/report_kit.h"

#include "shell/numeric_text.h"
#include "shell/report_table.h"
#include "shell/state_fields.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <ostream>

// Returns the number, or -1 with a flag set. As -1 can also be a genuine input, the flags and not
// the result tell whether reading succeeded. The flags are not cleared here, so they cover all
// earlier reads as well.
double ReportReader::real(const std::string& text, double min, double max)
{
    const ParsedNumber n = ParseNumber(text);
    if (n.empty) {
        empty = true;
        return -1;
    }
    std::string failure;
    // The limits count only when min <= max; passing them the other way round switches the check
    // off. The range of a double is checked regardless.
    if (n.badPosition)
        failure = BadPositionMessage(n.text, n.badPosition, "\n");
    else if (n.outOfRange || (min <= max && !InLimits(n.value, min, max)))
        failure = OutOfLimitsMessage(n.text);
    if (failure.empty())
        return n.value;
    // The message for a value out of limits breaks its line with "\r", which a text stream needs
    // as "\n".
    for (char& c : failure)
        if (c == '\r')
            c = '\n';
    // bad still tells of earlier failures here, so the line break goes between messages and not
    // before the first.
    message += (bad ? "\n" : "") + failure;
    bad = true;
    return -1;
}

int ReportReader::whole(const std::string& text, double min, double max)
{
    const double value = real(text, min, max);
    // The flags may come from an earlier input: after one failure every whole number reads as -1,
    // even a well-formed one.
    if (empty || bad)
        return -1;
    return WholeNumber(value); // as the edits read it
}

// Seventeen significant digits are enough to read the same double back, and to_chars writes "."
// whatever the locale.
std::string StateNumber(double value)
{
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
    return std::string(buf, result.ptr);
}

namespace {

std::string withoutLeadingBlank(const std::string& text)
{
    return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

} // namespace

void PrintWindow(std::ostream& out, const std::string& window)
{
    out << "## " << window << '\n';
}

void PrintField(std::ostream& out, const std::string& name, const std::string& text)
{
    out << name << '\t' << withoutLeadingBlank(text) << '\n';
}

void PrintGrid(std::ostream& out, const std::string& name, const GridTexts& rows)
{
    out << "# " << name << '\n';
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            out << (c ? "\t" : "") << row[c];
        out << '\n';
    }
    // The empty line ends the grid; ReadReportText takes everything before it as rows.
    out << '\n';
}

void PrintWindow(ReportOutput& out, const std::string& window)
{
    PrintWindow(out.printed, window);
    out.shown.push_back({window, {}, {}});
}

// shown must already hold a window, since back() on an empty list is undefined; PrintWindow adds
// one.
void PrintField(ReportOutput& out, const std::string& name, const std::string& text)
{
    PrintField(out.printed, name, text);
    out.shown.back().fields.emplace_back(name, withoutLeadingBlank(text));
}

void PrintGrid(ReportOutput& out, const std::string& name, const GridTexts& rows)
{
    PrintGrid(out.printed, name, rows);
    out.shown.back().grids.emplace_back(name, rows);
}

// For a field whose printed line has a form of its own: the line goes to the text as given, while
// name and text are recorded as data.
void ReportOutput::fieldLine(const std::string& name, const std::string& text, const std::string& line)
{
    printed << line << '\n';
    shown.back().fields.emplace_back(name, text);
}

void PrintState(std::ostream& out, const std::string& name, double value)
{
    out << "state." << name << '\t' << StateNumber(value) << '\n';
}

void PrintState(std::ostream& out, const std::string& name, const std::vector<double>& values)
{
    out << "state." << name << '\t';
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? " " : "") << StateNumber(values[i]);
    out << '\n';
}

// One line for each row, with its index in the name: "x" with two rows gives state.x[0] and
// state.x[1].
void PrintState(std::ostream& out, const std::string& name, const std::vector<std::vector<double>>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        PrintState(out, name + "[" + std::to_string(i) + "]", values[i]);
}

// The report is collected first and reaches out only when run returns 0, so a failed run leaves no
// half-printed report there. Messages go straight to err.
int PrintReport(ReportRun run, const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ReportOutput shown;
    const int status = run(args, shown, err);
    if (status == 0)
        out << shown.text();
    return status;
}

void PrintStateNamed(std::ostream& out, const SharedState& st, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        std::visit(
            [&](auto member) {
                // StateField yields a pointer to a member of SharedState, or monostate, for which
                // nothing is printed. Numbers of any arithmetic type go out as double; the rest
                // must fit one of the vector overloads of PrintState.
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                    const auto& value = st.*member;
                    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>)
                        PrintState(out, name, static_cast<double>(value));
                    else
                        PrintState(out, name, value);
                }
            },
            StateField(name));
}

// The first match wins when a name occurs twice. The pointer leads into this window's own list, so
// adding fields may invalidate it.
const std::string* ReportWindow::field(const std::string& wanted) const
{
    for (const auto& [name, text] : fields)
        if (name == wanted)
            return &text;
    return nullptr;
}

const GridTexts* ReportWindow::grid(const std::string& wanted) const
{
    for (const auto& [name, rows] : grids)
        if (name == wanted)
            return &rows;
    return nullptr;
}

std::vector<ReportWindow> ReadReportText(std::string_view text)
{
    // The first window has no name and takes whatever stands before the first "## " line, so
    // back() is valid from the start and the result is never empty.
    std::vector<ReportWindow> windows(1);
    GridTexts* grid = nullptr; // the grid whose rows follow, up to an empty line
    for (std::size_t start = 0; start < text.size();) {
        // Without a final line break find gives npos, and the last line then ends at the text's
        // size.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Inside a grid the markers have no meaning: a row starting with "# " is still a row. No
        // window or grid is added meanwhile, so the pointer stays valid.
        if (grid) {
            if (line.empty()) {
                grid = nullptr;
                continue;
            }
            auto& row = grid->emplace_back();
            for (std::size_t from = 0;;) {
                const std::size_t tab = line.find('\t', from);
                // Empty cells are kept, also at the end: "a", tab, tab gives three cells.
                row.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
                if (tab == std::string_view::npos)
                    break;
                from = tab + 1;
            }
        } else if (line.substr(0, 3) == "## ") {
            windows.push_back({std::string(line.substr(3)), {}, {}});
        } else if (line.substr(0, 2) == "# ") {
            grid = &windows.back().grids.emplace_back(std::string(line.substr(2)), GridTexts{}).second;
        } else if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
            // Only the first tab divides name from text; later ones stay in the text. A line
            // without a tab is skipped.
            windows.back().fields.emplace_back(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
        }
    }
    return windows;
}

// Bad inputs take precedence: when some are bad and others empty, only the messages about the bad
// ones are written.
bool ReadingStopped(const ReportReader& reader, std::ostream& err)
{
    if (reader.bad)
        err << reader.message << '\n';
    else if (reader.empty)
        err << "Не все данные введены!" << '\n';
    return reader.bad || reader.empty;
}

// Copies the inputs of the given groups into the state, leaving switches and inputs that
// values.read declines untouched. A failed input is stored as -1 and the loop goes on, so that all
// failures are gathered; check the reader before calculating with st.
void ReadPanels(SharedState& st, const ReportValues& values, ReportReader& reader,
                std::initializer_list<std::string_view> groups)
{
    for (const ReportInput& in : values.table().inputs) {
        if (in.kind == ReportKind::Switch || std::find(groups.begin(), groups.end(), in.group) == groups.end()
            || !values.read(in.name))
            continue;
        if (in.kind == ReportKind::Whole)
            *StateWhole(st, in.name) = reader.whole(values.text(in.name));
        else
            *StateReal(st, in.name) = reader.real(values.text(in.name));
    }
}
