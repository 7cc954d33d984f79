#include "app/class_list.h"

#include "shell/file_bytes.h"
#include "shell/variant_text.h"

#include <algorithm>
#include <map>

namespace {

const char* const kOwnColumns[] = {"calculation", "student", "group"};

bool ownColumn(const std::string& name)
{
    return std::find(std::begin(kOwnColumns), std::end(kOwnColumns), name) != std::end(kOwnColumns);
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool blankRow(const CsvRow& row)
{
    return std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& c) { return trimmed(c).empty(); });
}

// The calculations whose inputs a column may name.
std::vector<std::string> calculationsOf(const std::string& report)
{
    if (!report.empty())
        return {report};
    return {"thermal", "tractor", "automobile"};
}

const ReportInput* heldInput(const std::string& calculation, const std::string& name)
{
    const ReportTable* table = VariantTable(calculation);
    const ReportInput* in = table ? table->find(name) : nullptr;
    return in && HeldByVariant(*in) ? in : nullptr;
}

bool knownColumn(const std::string& name, const std::string& report)
{
    if (ownColumn(name))
        return true;
    for (const std::string& c : calculationsOf(report))
        if (heldInput(c, name))
            return true;
    return false;
}

std::string lowered(std::string text)
{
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
    for (const std::string& c : calculationsOf(report))
        for (const ReportInput& in : VariantTable(c)->inputs)
            if (HeldByVariant(in) && lowered(in.name) == lowered(name))
                return in.name;
    return {};
}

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
    const std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::size_t mark = text.find_first_of(".,", start);
    if (mark == std::string::npos || !digits(text, start, mark) || !digits(text, mark + 1, text.size()))
        return 0;
    return text[mark];
}

// The numbers' decimal mark: what the cells of the inputs show, or where
// they show both or neither, the separator's usual one (";" goes with ",").
std::string decimalMarkOf(const ClassList& list)
{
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
    return list.format.separator == ';' ? "," : ".";
}

std::string columnName(const ClassList& list, int column)
{
    return column >= 1 && column <= static_cast<int>(list.columns.size()) ? list.columns[column - 1] : "";
}

// The header from the first row that is not blank; "" or why not.
std::string readHeader(ClassListRead& read, const CsvRow& header, const std::string& report)
{
    ClassList& list = read.list;
    std::vector<std::string> names;
    for (const std::string& cell : header.cells)
        names.push_back(trimmed(cell));
    while (!names.empty() && names.back().empty())
        names.pop_back(); // a spreadsheet's range may be wider than the table
    std::map<std::string, int> seen;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        const std::string& name = names[k];
        if (name.empty())
            return AtCell(header.row, column, "", "у столбца нет имени.");
        if (const auto [first, fresh] = seen.emplace(name, column); !fresh)
            return AtCell(header.row, column, name,
                          "столбец «" + name + "» уже есть: столбец " + ColumnLetters(first->second) + ".");
        if (!knownColumn(name, report))
            return AtCell(header.row, column, "", unknownColumn(name, report));
    }
    if (report.empty() && !seen.count("calculation"))
        return AtCell(header.row, 0, "",
                      "в заголовке нет столбца calculation. Расчет строки задается в нем (thermal, tractor или "
                      "automobile) или для всех строк — ключом --report ИМЯ.");
    list.columns = std::move(names);
    return {};
}

// A row as wide as the header: cells past it only empty ones.
std::string fitRow(const ClassList& list, CsvRow& row)
{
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
    row.cells.resize(width);
    return {};
}

std::string cellOf(const ClassList& list, const CsvRow& row, const std::string& column)
{
    const auto at = std::find(list.columns.begin(), list.columns.end(), column);
    return at == list.columns.end() ? std::string() : trimmed(row.cells[static_cast<std::size_t>(at - list.columns.begin())]);
}

} // namespace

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

ClassListRead ParseClassList(std::string_view bytes, const std::string& report)
{
    ClassListRead read;
    CsvTable table = ReadCsv(bytes);
    read.list.format = table.format;
    const auto header = std::find_if_not(table.rows.begin(), table.rows.end(), blankRow);
    if (!table.problem.what.empty()) {
        // The header, when the fault lies below it, names the column.
        if (header != table.rows.end() && header->row < table.problem.row)
            readHeader(read, *header, report);
        const int column = table.problem.column;
        read.error = AtCell(table.problem.row, column, columnName(read.list, column), table.problem.what + ".");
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
    for (auto row = header + 1; row != table.rows.end(); ++row) {
        if (blankRow(*row))
            continue;
        if (std::string error = fitRow(read.list, *row); !error.empty()) {
            read.error = error;
            read.list.rows.clear();
            return read;
        }
        read.list.rows.push_back(std::move(*row));
    }
    if (read.list.rows.empty()) {
        read.error = "В таблице только заголовок: нет ни одной строки с вариантом.";
        return read;
    }
    read.list.decimalMark = decimalMarkOf(read.list);
    return read;
}

ClassListRead ReadClassList(const std::string& path, const std::string& report)
{
    const FileBytes file = ReadFileUpTo(path, kClassListMaxBytes);
    if (!file.error.empty() || file.tooLarge) {
        ClassListRead read;
        read.error = file.tooLarge ? "Файл больше " + std::to_string(kClassListMaxBytes / (1024 * 1024)) +
                                         " МБ: это не список класса."
                                   : file.error;
        return read;
    }
    return ParseClassList(file.bytes, report);
}

RowVariant RowAsVariant(const ClassList& list, const CsvRow& row, const std::string& report)
{
    RowVariant result;
    Variant& v = result.variant;
    const std::string own = cellOf(list, row, "calculation");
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
    const ReportTable* table = VariantTable(v.calculation);
    if (!table) {
        result.refusal = "Расчет «" + v.calculation + "» неизвестен; допустимо " + CalculationsText() + ".";
        return result;
    }
    v.student = cellOf(list, row, "student");
    v.group = cellOf(list, row, "group");
    std::map<std::string, std::string> values;
    for (std::size_t k = 0; k < list.columns.size(); ++k) {
        const std::string& name = list.columns[k];
        const std::string value = trimmed(row.cells[k]);
        if (ownColumn(name) || value.empty())
            continue; // an empty cell: the calculation's default
        if (!heldInput(v.calculation, name)) {
            result.refusal = "Столбец «" + name + "» — не исходное данное расчета «" +
                             CalculationTitle(v.calculation) + "»: в этой строке его ячейка должна быть пустой.";
            return result;
        }
        v.values.emplace_back(name, value);
        values[name] = value;
    }
    for (const auto& [name, value] : v.values)
        if (std::string refusal = VariantValueRefusal(*table, name, value, values); !refusal.empty()) {
            result.refusal = refusal;
            return result;
        }
    return result;
}
