/*
 * Turns the bytes of a CSV table into checked columns and rows, and then one row at a time into a
 * variant. ReadClassList limits the file's size and passes its bytes to ParseClassList, which
 * reads the header first, because the rows are fitted to its width, and the decimal mark last,
 * because it is counted over the kept rows. Titles stay in the list as written and are resolved to
 * inputs anew for the calculation in hand, so one column can serve rows of different calculations.
 * The first fault found ends the work and is returned as a text, not thrown. RowAsVariant takes
 * cells by column position and so needs rows already brought to the header's width.
 */
#include "app/class_list.h"

#include "shell/file_bytes.h"
#include "shell/numeric_text.h"
#include "shell/utf8_text.h"
#include "shell/variant_text.h"

#include <algorithm>
#include <map>

namespace {

// Columns about the row itself, not about an input. They are compared exactly, so "Student" is not
// one of them and only earns a hint from likelyName.
const char* const kOwnColumns[] = {"calculation", "student", "group"};

bool ownColumn(const std::string& name)
{
    return std::find(std::begin(kOwnColumns), std::end(kOwnColumns), name) != std::end(kOwnColumns);
}

// Takes off spaces and tabs only. A no-break space or a line break stays, so a cell holding just
// one of these is not empty here, though normalised would drop it.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    // A text of blanks alone has no first character to keep, and substr would throw on npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The calculations whose inputs a column may name.
std::vector<std::string> calculationsOf(const std::string& report)
{
    if (!report.empty())
        return {report};
    return CalculationNames();
}

// Blanks of any kind as one space, none at the ends: a caption typed or
// pasted into a spreadsheet's cell.
std::string normalised(const std::string& text)
{
    std::string out;
    // A blank is only remembered here and written when the next visible character comes, so a run
    // of blanks becomes one space and blanks at the end are never written. "  a,  b " becomes "a,
    // b".
    bool gap = false;
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        std::size_t length = Utf8Sequence(text, at, code);
        // A length of 0 would leave the position where it is and the loop would not end. One byte
        // is taken instead, with a code that is no blank, so the byte is copied as it stands.
        if (length == 0)
            length = 1, code = 0xFFFD;
        // 0xA0 and 0x202F are the no-break space and the narrow no-break space, which look like a
        // space but would make equal captions differ.
        if (code == ' ' || code == '\t' || code == '\n' || code == 0xA0 || code == 0x202F) {
            // While nothing has been written the gap stays false, which drops blanks at the start.
            gap = !out.empty();
        } else {
            if (gap)
                out += ' ';
            gap = false;
            out.append(text, at, length);
        }
        at += length;
    }
    return out;
}

// An input a column names, and the unit switch its title speaks in (-1:
// either).
struct TitledInput {
    std::string name;
    int measure = -1;
};

// The titles that name an input besides its report name: its caption as
// the window shows it, alone and with its unit, in either unit switch.
std::vector<TitledInput> captionsOf(const ReportInput& in)
{
    std::vector<TitledInput> titles;
    const bool inUnits = in.quantity != ReportQuantity::Plain;
    // When the caption itself changes with the unit switch, the caption alone tells the switch;
    // when it does not, only the unit after it can.
    const bool captionTells = MeaningOf(in, 0) != MeaningOf(in, 1);
    for (const int measure : {0, 1}) {
        if (measure == 1 && !inUnits)
            break;
        // For a caption X that both switches share, with units a and b, the titles are "X" (-1),
        // "X, a" (0), "X" again (-1) and "X, b" (1).
        titles.push_back({MeaningOf(in, measure), captionTells ? measure : -1});
        if (const std::string unit = UnitOf(in, measure); !unit.empty())
            titles.push_back({MeaningOf(in, measure) + ", " + unit, inUnits ? measure : -1});
    }
    return titles;
}

// Every input of the calculation a title names: one, by its report name
// or its caption; more where inputs share a caption; none.
std::vector<TitledInput> titledInputs(const std::string& calculation, const std::string& title)
{
    const ReportTable* table = VariantTable(calculation);
    if (!table)
        return {};
    // The report name is tried first and ends the search, so a caption that happens to equal it
    // cannot make the title ambiguous. A report name tells no unit, hence -1: its numbers are read
    // in whatever units the row calculates in.
    if (const ReportInput* in = table->find(title); in && HeldByVariant(*in))
        return {{title, -1}};
    // Both sides are normalised before comparing, so a caption broken over two lines in a cell
    // still matches.
    const std::string wanted = normalised(title);
    std::vector<TitledInput> named;
    for (const ReportInput& in : table->inputs)
        if (HeldByVariant(in))
            for (const TitledInput& caption : captionsOf(in))
                if (!caption.name.empty() && normalised(caption.name) == wanted) {
                    named.push_back({in.name, caption.measure});
                    // One input may offer the same caption for both switches. Without leaving the
                    // loop it would be listed twice and look like two inputs sharing a caption.
                    break;
                }
    return named;
}

// The one input a title names, or none.
TitledInput titledInput(const std::string& calculation, const std::string& title)
{
    // An ambiguous title gives the same empty name as an unknown one. Callers that must tell the
    // two apart ask titledInputs, as sharedCaption does.
    const std::vector<TitledInput> named = titledInputs(calculation, title);
    return named.size() == 1 ? named.front() : TitledInput{};
}

// It is enough that one of the possible calculations knows the title, so a mixed list may hold
// columns that only some of its rows can fill. A shared caption counts as known too, which leaves
// it to sharedCaption to explain.
bool knownColumn(const std::string& title, const std::string& report)
{
    if (ownColumn(title))
        return true;
    for (const std::string& c : calculationsOf(report))
        if (!titledInputs(c, title).empty())
            return true;
    return false;
}

// A caption that several inputs of a calculation share names none of them.
std::string sharedCaption(const std::string& title, const std::string& report)
{
    // In a mixed list one calculation with an ambiguous caption is enough to refuse the title,
    // even if it names a single input in the others.
    for (const std::string& c : calculationsOf(report))
        if (const std::vector<TitledInput> named = titledInputs(c, title); named.size() > 1) {
            std::string names;
            for (const TitledInput& in : named)
                names += (names.empty() ? "" : ", ") + in.name;
            return "подпись «" + title + "» у нескольких исходных данных расчета «" + CalculationTitle(c) +
                   "»: " + names + ". Назовите столбец именем одного из них.";
        }
    return {};
}

std::string lowered(std::string text)
{
    // The cast matters: tolower is undefined for a negative char, which a byte of UTF-8 Cyrillic
    // can be. The text is changed byte by byte, so letters of several bytes are not folded as
    // letters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A known name that the unknown one differs from only in case: a
// spreadsheet likes to capitalise the first letter of a cell.
std::string likelyName(const std::string& name, const std::string& report)
{
    for (const char* own : kOwnColumns)
        if (lowered(own) == lowered(name))
            return own;
    // The table is used without a null check, so report must be empty or the name of a calculation
    // that has a table.
    for (const std::string& c : calculationsOf(report))
        for (const ReportInput& in : VariantTable(c)->inputs)
            if (HeldByVariant(in) && lowered(in.name) == lowered(name))
                return in.name;
    return {};
}

// Says what the name failed to match, which depends on whether one calculation or all of them were
// searched, and ends with either a likely spelling or the command that lists the names.
std::string unknownColumn(const std::string& name, const std::string& report)
{
    std::string text = "столбец «" + name + "» — ";
    if (report.empty())
        text += "не исходное данное ни одного расчета (thermal, tractor, automobile)";
    else
        text += "не исходное данное расчета «" + CalculationTitle(report) + "»";
    text += " и не calculation, student или group.";
    if (const std::string likely = likelyName(name, report); !likely.empty())
        text += " Может быть, «" + likely + "»?";
    else
        text += " Имена исходных данных: tracauto --report " + (report.empty() ? std::string("ИМЯ") : report) +
                " --help.";
    return text;
}

// The range runs from `from` up to but not including `to`. An empty range is not a number's part,
// which is why "5," and ",5" show no decimal mark.
bool digits(const std::string& text, std::size_t from, std::size_t to)
{
    if (from >= to)
        return false;
    return std::all_of(text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(to),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The decimal mark a number cell shows ('.' or ','), or 0 when it shows none.
char decimalMarkOf(const std::string& cell)
{
    const std::string text = trimmed(cell);
    // A sign is stepped over, then digits must fill both sides of the first mark. "-12,5" gives
    // ',': the mark is at 3, with "12" before it and "5" after. "1.234,5" gives 0, since what
    // follows the point is not digits alone, and so do "12.05.2024" and "1.5e3".
    const std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::size_t mark = text.find_first_of(".,", start);
    if (mark == std::string::npos || !digits(text, start, mark) || !digits(text, mark + 1, text.size()))
        return 0;
    return text[mark];
}

// The numbers' decimal mark: what the cells of the inputs show; where
// they show none, the locale's; where both, the separator's usual one
// (";" goes with ",").
std::string decimalMarkOf(const ClassList& list, const std::string& localeMark)
{
    // Only columns of inputs vote. A group written "10.2" looks like a number but says nothing
    // about how the list writes its values.
    std::size_t commas = 0, points = 0;
    for (const CsvRow& row : list.rows)
        for (std::size_t k = 0; k < list.columns.size(); ++k)
            if (!ownColumn(list.columns[k])) {
                const char mark = decimalMarkOf(row.cells[k]);
                commas += mark == ',', points += mark == '.';
            }
    if (commas > 0 && points == 0)
        return ",";
    if (points > 0 && commas == 0)
        return ".";
    // The locale's mark is reduced to one of two: a comma stays a comma, and whatever else becomes
    // a point.
    if (commas == 0 && points == 0)
        return localeMark == "," ? "," : ".";
    // With both marks present the counts are not weighed: a hundred commas and one point are still
    // settled by the separator.
    return list.format.separator == ';' ? "," : ".";
}

// Columns count from 1 here, as in the messages. A number outside the header, or a header not read
// yet, gives "", and AtCell then leaves the name out.
std::string columnName(const ClassList& list, int column)
{
    return column >= 1 && column <= static_cast<int>(list.columns.size()) ? list.columns[column - 1] : "";
}

// The header from the first row that is not blank; "" or why not. Two
// titles naming one input (its name and its caption) are one column twice.
std::string readHeader(ClassListRead& read, const CsvRow& header, const std::string& report)
{
    ClassList& list = read.list;
    std::vector<std::string> titles;
    for (const std::string& cell : header.cells)
        titles.push_back(trimmed(cell));
    // Only empty titles at the right end are dropped; one between two named columns is refused
    // below. The header row is not blank, so at least one title remains.
    while (!titles.empty() && titles.back().empty())
        titles.pop_back(); // a spreadsheet's range may be wider than the table
    std::map<std::string, int> seen; // calculation/input → its column
    bool calculationColumn = false;
    for (std::size_t k = 0; k < titles.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        const std::string& title = titles[k];
        if (title.empty())
            return AtCell(header.row, column, "", "у столбца нет имени.");
        if (!knownColumn(title, report))
            return AtCell(header.row, column, "", unknownColumn(title, report));
        if (const std::string shared = sharedCaption(title, report); !shared.empty())
            return AtCell(header.row, column, "", shared);
        calculationColumn = calculationColumn || title == "calculation";
        // A column claims its own title and, for every calculation that may be used, the input it
        // names there. If a first column is titled X and a second has the caption of X, the second
        // finds "calculation/X" already taken. Titles naming different inputs in each calculation
        // do not collide.
        std::vector<std::string> keys{title};
        if (!ownColumn(title))
            for (const std::string& c : calculationsOf(report))
                if (const std::string input = titledInput(c, title).name; !input.empty())
                    keys.push_back(c + "/" + input);
        for (const std::string& key : keys)
            if (const auto [first, fresh] = seen.emplace(key, column); !fresh) {
                // The map keeps the earlier column counted from 1. Its title decides the wording:
                // the same title twice, or two titles for one input.
                const std::string& earlier = titles[static_cast<std::size_t>(first->second - 1)];
                return AtCell(header.row, column, title,
                              earlier == title ? "столбец «" + title + "» уже есть: столбец " +
                                                     ColumnLetters(first->second) + "."
                                               : "то же исходное данное, что столбец " +
                                                     ColumnLetters(first->second) + " («" + earlier + "»).");
            }
    }
    // Without --report, each row must be able to say its own calculation. The column number 0
    // makes the message name the row alone.
    if (report.empty() && !calculationColumn)
        return AtCell(header.row, 0, "",
                      "в заголовке нет столбца calculation. Расчет строки задается в нем (thermal, tractor или "
                      "automobile) или для всех строк — ключом --report ИМЯ.");
    // The columns are stored only once the whole header is good, so after a refusal they are still
    // empty.
    list.columns = std::move(titles);
    return {};
}

// A row as wide as the header: cells past it only empty ones.
std::string fitRow(const ClassList& list, CsvRow& row)
{
    // Extra cells are allowed if blank and then cut off, but a short row is refused, not filled
    // up. With five titles and three cells the message points at column 4, the first one missing.
    const std::size_t width = list.columns.size();
    for (std::size_t k = width; k < row.cells.size(); ++k)
        if (!trimmed(row.cells[k]).empty())
            return AtCell(row.row, static_cast<int>(k) + 1, "",
                          "ячейка правее последнего столбца заголовка (в заголовке столбцов: " +
                              std::to_string(width) + ").");
    if (row.cells.size() < width) {
        const int column = static_cast<int>(row.cells.size()) + 1;
        return AtCell(row.row, column, columnName(list, column),
                      "строка короче заголовка: в ней ячеек " + std::to_string(row.cells.size()) +
                          ", в заголовке столбцов " + std::to_string(width) + ".");
    }
    // Can only shorten the row, since a shorter one has returned above. From here on cells may be
    // indexed by column.
    row.cells.resize(width);
    return {};
}

std::string cellOf(const ClassList& list, const CsvRow& row, const std::string& column)
{
    // A column that is not in the header and a cell left empty give the same "".
    const auto at = std::find(list.columns.begin(), list.columns.end(), column);
    return at == list.columns.end() ? std::string() : trimmed(row.cells[static_cast<std::size_t>(at - list.columns.begin())]);
}

// The values a row gives, under the switches it chooses.
ReportValues chosenValues(const ReportTable& table, const std::map<std::string, std::string>& values)
{
    // Takes all the filled cells of the row, because a range can depend on a switch that stands in
    // another column.
    ReportValues chosen(table);
    for (const auto& [name, text] : values)
        chosen.set(name, text);
    return chosen;
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size is compared first: the subtraction is unsigned and would wrap round for a text
    // shorter than its ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether a window's own message about a range says its bounds: each
// bound's number (with either mark), or "нул…" for a bound of zero.
bool namesItsBounds(const std::string& message, const InputRange& range, double factor)
{
    const auto named = [&](double bound) {
        if (bound == 0 && message.find("нул") != std::string::npos)
            return true;
        // A range from the bound to itself makes AllowedRangeText write that one number in its
        // usual form; what stands before the "…" is the text to look for.
        std::string text = AllowedRangeText(Between(bound, bound, ""), factor, ".");
        text = text.substr(0, text.find("…"));
        std::string comma = text;
        std::replace(comma.begin(), comma.end(), '.', ',');
        return message.find(text) != std::string::npos || message.find(comma) != std::string::npos;
    };
    // A range without an upper limit needs only its lower bound named.
    return named(range.min) && (range.noMax || named(range.max));
}

// A refusal of a value outside its range, with the range where the
// message does not say it: "…Выход за допустимые пределы: 0,1…0,5".
std::string withAllowedRange(const ReportTable& table, const std::string& name, const std::string& value,
                             const std::map<std::string, std::string>& values, const std::string& refusal,
                             const std::string& decimalMark)
{
    const ReportValues chosen = chosenValues(table, values);
    const ReportInput* in = table.find(name);
    const InputRange* range = in ? RangeOf(*in, chosen) : nullptr;
    if (!range)
        return refusal;
    double factor = 1;
    // The bounds scale with another input's value. If that value is empty, unreadable or not above
    // zero there is no range to state, and the refusal stays as it is.
    if (!range->factorOf.empty()) {
        const ParsedNumber f = ParseNumber(chosen.text(range->factorOf));
        if (f.empty || f.badPosition || f.outOfRange || !(f.value > 0))
            return refusal;
        factor = f.value;
    }
    const std::string allowed = AllowedRangeText(*range, factor, decimalMark);
    const std::string generic = OutOfLimitsMessage("").substr(1); // the edit reader's own words
    // The general words end without a stop, so the range is joined to them by a colon.
    if (endsWith(refusal, generic))
        return refusal + ": " + allowed;
    // A refusal may have another cause than the range, such as a text that is no number. The range
    // is added only if the value can be read and is found outside it here.
    const ParsedNumber n = ParseNumber(value);
    const bool outside = !n.empty && !n.badPosition && !n.outOfRange && !InInputRange(*range, n.value, factor);
    // The part before the line break repeats the user's value, whose digits could be mistaken for
    // a bound. Where there is no line break, npos + 1 is 0 and the whole text is searched.
    const std::string message = refusal.substr(refusal.find('\n') + 1); // after "«NAME=VALUE» —"
    if (outside && !namesItsBounds(message, *range, factor))
        return refusal + " Допустимо: " + allowed + ".";
    return refusal;
}

// A title that speaks in one unit switch, in a row calculated in the
// other, would have its numbers read in units they are not written in.
std::string unitRefusal(const ReportTable& table, const std::string& title, int titleMeasure, int rowMeasure)
{
    const ReportInput* measure = table.find("Measure");
    // Describes a switch by its choice's meaning where the table lists one, otherwise by the bare
    // "Measure=0" or "Measure=1".
    const auto units = [&](int m) {
        const std::string value = std::to_string(m);
        if (measure)
            for (const ReportChoice& c : measure->choices)
                if (c.value == value)
                    return "Measure=" + value + " (" + c.meaning + ")";
        return "Measure=" + value;
    };
    return "Столбец «" + title + "» записан в единицах " + units(titleMeasure) + ", а эта строка считает в " +
           units(rowMeasure) + ".";
}

} // namespace

// A row without cells counts as blank too.
bool BlankRow(const CsvRow& row)
{
    return std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& c) { return trimmed(c).empty(); });
}

// "" also covers a caption that several inputs share.
std::string ColumnInput(const std::string& calculation, const std::string& title)
{
    return titledInput(calculation, title).name;
}

// A row or column of 0 is left out of the place: with row 4 and column 0 the text starts "Строка
// 4: ", and with both 0 it stands alone. The name shows only beside a column.
std::string AtCell(int row, int column, const std::string& name, const std::string& text)
{
    std::string place;
    if (row > 0)
        place = "Строка " + std::to_string(row);
    if (column > 0)
        place += (place.empty() ? "Столбец " : ", столбец ") + ColumnLetters(column) +
                 (name.empty() ? "" : " (" + name + ")");
    return place.empty() ? text : place + ": " + text;
}

ClassListRead ParseClassList(std::string_view bytes, const std::string& report, const std::string& localeMark)
{
    ClassListRead read;
    CsvTable table = ReadCsv(bytes);
    read.list.format = table.format;
    const auto header = std::find_if_not(table.rows.begin(), table.rows.end(), BlankRow);
    if (!table.problem.what.empty()) {
        // The header, when the fault lies below it, names the column.
        if (header != table.rows.end() && header->row < table.problem.row)
            readHeader(read, *header, report);
        // Whatever readHeader finds wrong above is not reported, since the table's own fault comes
        // first. If the header is bad as well, the columns are empty and the place shows the
        // column's letter only.
        const int column = table.problem.column;
        read.error = AtCell(table.problem.row, column, columnName(read.list, column), table.problem.what + ".");
        // Cleared only now, because columnName has just read the titles from it.
        read.list = ClassList{};
        return read;
    }
    if (header == table.rows.end()) {
        read.error = "Таблица пуста: ни заголовка, ни строк с вариантами.";
        return read;
    }
    if (std::string error = readHeader(read, *header, report); !error.empty()) {
        read.error = error;
        return read;
    }
    read.list.blankRowsAbove = static_cast<std::size_t>(header - table.rows.begin());
    // Tells a list with at least one variant from a header followed by nothing but blank rows.
    bool filled = false;
    for (auto row = header + 1; row != table.rows.end(); ++row) {
        // Tested before the row is added, so 10000 rows pass and the next one is refused. Blank
        // rows count as well.
        if (read.list.rows.size() == kClassListMaxRows) {
            read.error = AtCell(row->row, 0, "",
                                "в списке больше " + std::to_string(kClassListMaxRows) +
                                    " строк — столько за один запуск не считается. Разделите список на части.");
            read.list = ClassList{};
            return read;
        }
        // A blank row stays, so that the sheet's rows lie beside the list's.
        if (BlankRow(*row)) {
            // A blank row is set apart before fitRow, which would refuse it for being short; here
            // it is cut or filled to the header's width.
            row->cells.resize(read.list.columns.size());
        } else if (std::string error = fitRow(read.list, *row); !error.empty()) {
            read.error = error;
            read.list = ClassList{};
            return read;
        } else {
            filled = true;
        }
        read.list.rows.push_back(std::move(*row));
    }
    if (!filled) {
        read.error = "В таблице только заголовок: нет ни одной строки с вариантом.";
        read.list = ClassList{};
        return read;
    }
    // Needs the finished rows: it looks at every column of each of them, so their widths must
    // already agree.
    read.list.decimalMark = decimalMarkOf(read.list, localeMark);
    return read;
}

ClassListRead ReadClassList(const std::string& path, const std::string& report, const std::string& localeMark)
{
    const FileBytes file = ReadFileUpTo(path, kClassListMaxBytes);
    // The figure in the message comes from the same constant as the limit: 64 * 1024 * 1024 bytes
    // give 64.
    if (!file.error.empty() || file.tooLarge) {
        ClassListRead read;
        read.error = file.tooLarge ? "Файл больше " + std::to_string(kClassListMaxBytes / (1024 * 1024)) +
                                         " МБ: это не список класса."
                                   : file.error;
        return read;
    }
    return ParseClassList(file.bytes, report, localeMark);
}

RowVariant RowAsVariant(const ClassList& list, const CsvRow& row, const std::string& report)
{
    RowVariant result;
    if (BlankRow(row)) {
        result.blank = true;
        return result;
    }
    Variant& v = result.variant;
    const std::string own = cellOf(list, row, "calculation");
    // The column may stand beside --report as long as its cell is empty or names the same
    // calculation.
    if (!report.empty() && !own.empty() && own != report) {
        result.refusal = "В столбце calculation расчет «" + own + "», а для всех строк задан расчет " + report +
                         " (--report).";
        return result;
    }
    v.calculation = report.empty() ? own : report;
    if (v.calculation.empty()) {
        result.refusal = "Не задан расчет: в столбце calculation нужно одно из значений " + CalculationsText() + ".";
        return result;
    }
    // The header check covered titles only, so a calculation named in a cell is looked up here for
    // the first time.
    const ReportTable* table = VariantTable(v.calculation);
    if (!table) {
        result.refusal = "Расчет «" + v.calculation + "» неизвестен; допустимо " + CalculationsText() + ".";
        return result;
    }
    v.student = cellOf(list, row, "student");
    v.group = cellOf(list, row, "group");
    // The same values twice: v.values keeps the order of the columns, the map serves lookups by
    // name when switches and ranges are worked out.
    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, int>> titlesInUnits; // a title that speaks in one unit switch
    for (std::size_t k = 0; k < list.columns.size(); ++k) {
        const std::string& title = list.columns[k];
        const std::string value = trimmed(row.cells[k]);
        if (ownColumn(title) || value.empty())
            continue; // an empty cell: the calculation's default
        // Resolved for this row's calculation, because the same title may name different inputs in
        // two calculations, or none in one of them. A filled cell under a title foreign to the
        // calculation refuses the row, while an empty one was passed over above.
        const TitledInput input = titledInput(v.calculation, title);
        if (input.name.empty()) {
            result.refusal = "Столбец «" + title + "» — не исходное данное расчета «" +
                             CalculationTitle(v.calculation) + "»: в этой строке его ячейка должна быть пустой.";
            return result;
        }
        v.values.emplace_back(input.name, value);
        values[input.name] = value;
        if (input.measure >= 0)
            titlesInUnits.emplace_back(title, input.measure);
    }
    // Read after the loop, since the column that sets the switch may stand to the right of those
    // that depend on it. A row that does not set it gets the measure its table yields by default.
    const int measure = chosenValues(*table, values).measure();
    for (const auto& [title, titleMeasure] : titlesInUnits)
        if (titleMeasure != measure) {
            // This comes before the values are checked: a number in the wrong units could pass or
            // fail its range by accident.
            result.refusal = unitRefusal(*table, title, titleMeasure, measure);
            return result;
        }
    // Values are checked in column order and the first refusal stands for the row. The whole map
    // goes along, so that each value is judged under the row's own switches.
    for (const auto& [name, value] : v.values)
        if (std::string refusal = VariantValueRefusal(*table, name, value, values); !refusal.empty()) {
            result.refusal = withAllowedRange(*table, name, value, values, refusal, list.decimalMark);
            return result;
        }
    return result;
}
