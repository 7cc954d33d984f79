#include "shell/csv_text.h"

#include "shell/utf8_text.h"
#include "shell/windows1251.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool lineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The separator the first row uses outside quotes: ";" where it holds one
// (a Russian spreadsheet's, whose numbers hold commas), else a tab, else ",".
char separatorOf(std::string_view text)
{
    std::size_t semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false, filled = false; // blank lines above the table say nothing
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && lineEnd(c) && filled)
            break;
        if (!quoted)
            semicolons += c == ';', commas += c == ',', tabs += c == '\t';
        filled = filled || !(lineEnd(c) || c == ' ');
    }
    if (semicolons > 0 && semicolons >= commas)
        return ';';
    if (tabs > 0 && tabs > commas)
        return '\t';
    return ',';
}

std::string lineEndOf(std::string_view text)
{
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"')
            quoted = !quoted;
        else if (!quoted && text[at] == '\n')
            return "\n";
        else if (!quoted && text[at] == '\r')
            return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
    }
    return "\r\n";
}

// What is wrong with the characters of a cell, or "". Line breaks are the
// quoted cell's own.
std::string cellCharacters(std::string_view cell)
{
    for (std::size_t at = 0; at < cell.size();) {
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(cell, at, code);
        at += length == 0 ? 1 : length;
        if (code == '\t' || code == '\n')
            continue;
        if (code == 0)
            return "нулевой байт: это не текстовая таблица";
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            return "управляющий символ с кодом " + std::to_string(static_cast<unsigned>(code)) +
                   ": это не текстовая таблица";
    }
    return {};
}

std::string tooLong()
{
    return "ячейка длиннее " + std::to_string(kCsvMaxCellBytes) + " байт";
}

class Reader {
public:
    // Unchecked, the cells are taken as bytes whatever they hold.
    Reader(std::string_view text, char separator, bool checked = true)
        : text_(text), sep_(separator), checked_(checked)
    {
    }

    // Reads every row; false at the first fault, kept in `problem`.
    bool read(std::vector<CsvRow>& rows, CsvProblem& problem)
    {
        CsvRow row{1, {}};
        while (at_ < text_.size()) {
            std::string cell;
            if (!readCell(row, cell, problem))
                return false;
            if (std::string wrong = checked_ ? cellCharacters(cell) : std::string(); !wrong.empty()) {
                problem = {row.row, column(row), wrong};
                return false;
            }
            row.cells.push_back(std::move(cell));
            if (at_ < text_.size() && text_[at_] == sep_) {
                ++at_;
                if (at_ == text_.size())
                    row.cells.emplace_back(); // a separator ends the text: one more empty cell
                continue;
            }
            if (at_ < text_.size()) { // a line end
                at_ += text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
            }
            rows.push_back(std::move(row));
            row = CsvRow{rows.back().row + 1, {}};
        }
        if (!row.cells.empty())
            rows.push_back(std::move(row));
        return true;
    }

private:
    static int column(const CsvRow& row) { return static_cast<int>(row.cells.size()) + 1; }

    bool blank(char c) const { return (c == ' ' || c == '\t') && c != sep_; }

    bool readCell(CsvRow& row, std::string& cell, CsvProblem& problem)
    {
        std::size_t start = at_;
        while (start < text_.size() && blank(text_[start]))
            ++start;
        if (start < text_.size() && text_[start] == '"')
            return readQuoted(row, start + 1, cell, problem);
        const std::size_t end = std::min(text_.find_first_of(std::string{sep_, '\r', '\n'}, at_), text_.size());
        if (end - at_ > kCsvMaxCellBytes) {
            problem = {row.row, column(row), tooLong()};
            return false;
        }
        cell.assign(text_.substr(at_, end - at_));
        at_ = end;
        return true;
    }

    // A quoted cell from just after its opening quote: "" is a quote, line
    // breaks belong to the cell; after the closing quote only blanks.
    bool readQuoted(CsvRow& row, std::size_t from, std::string& cell, CsvProblem& problem)
    {
        const int opened = row.row;
        for (;;) {
            const std::size_t quote = text_.find('"', from);
            if (quote == std::string_view::npos) {
                problem = {opened, column(row), "кавычка открыта, но не закрыта до конца файла"};
                return false;
            }
            for (std::size_t k = from; k < quote; ++k) {
                const char c = text_[k];
                if (c == '\r' && k + 1 < quote && text_[k + 1] == '\n')
                    continue; // CR LF inside a cell is one line break
                cell += c == '\r' ? '\n' : c;
            }
            if (cell.size() > kCsvMaxCellBytes) {
                problem = {opened, column(row), tooLong()};
                return false;
            }
            if (quote + 1 < text_.size() && text_[quote + 1] == '"') {
                cell += '"';
                from = quote + 2;
                continue;
            }
            at_ = quote + 1;
            break;
        }
        while (at_ < text_.size() && blank(text_[at_]))
            ++at_;
        if (at_ < text_.size() && text_[at_] != sep_ && !lineEnd(text_[at_])) {
            problem = {opened, column(row), "после закрывающей кавычки идет текст: кавычка внутри ячейки "
                                            "пишется двумя кавычками \"\""};
            return false;
        }
        return true;
    }

    std::string_view text_;
    char sep_;
    bool checked_;
    std::size_t at_ = 0;
};

// Excel's own first line "sep=;" (which names the separator and is no
// row): its length with its line end, or 0.
std::size_t separatorLine(std::string_view text)
{
    if (text.substr(0, 4) != "sep=" || text.size() < 5 || lineEnd(text[4]) || (text.size() > 5 && !lineEnd(text[5])))
        return 0;
    return 5 + (text.substr(5, 2) == "\r\n" ? 2 : text.size() > 5 ? 1 : 0);
}

// A spreadsheet's own file given instead of its CSV: what it is and how
// to save the CSV, or "".
std::string spreadsheetFile(std::string_view bytes)
{
    std::string kind;
    if (bytes.substr(0, 8) == "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")
        kind = "файл Excel 97–2003 (.xls)";
    else if (bytes.substr(0, 4) == "PK\x03\x04") // a ZIP archive, as .ods and .xlsx are
        kind = bytes.substr(0, 100).find("opendocument.spreadsheet") != std::string_view::npos ? "файл OpenDocument (.ods)"
               : bytes.substr(0, 64 * 1024).find("xl/") != std::string_view::npos          ? "файл Excel (.xlsx)"
                                                                                            : "архив ZIP";
    if (kind.empty())
        return {};
    return kind + ", а не таблица CSV: откройте его в электронной таблице и сохраните как CSV (LibreOffice Calc: "
                  "«Файл → Сохранить как…», тип «Текст CSV (.csv)»; Excel: «Файл → Сохранить как», тип «CSV UTF-8 "
                  "(разделитель — запятая)»)";
}

// How a row's bytes are written: in plain ASCII (either encoding), in
// UTF-8 (valid there, and Cyrillic), or else in Windows-1251.
enum class RowBytes { Ascii, Windows1251, Utf8 };

RowBytes rowBytes(const CsvRow& row)
{
    std::string bytes;
    for (const std::string& cell : row.cells)
        bytes += cell;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return RowBytes::Ascii;
    if (!IsUtf8(bytes))
        return RowBytes::Windows1251;
    bool letters = false;
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t code = 0;
        at += Utf8Sequence(bytes, at, code);
        if (code < 0x80)
            continue;
        const bool cyrillic = code >= 0x0400 && code <= 0x04FF;
        const bool sign = (code >= 0xA0 && code <= 0xBF) || (code >= 0x2010 && code <= 0x2044) || code == 0x2116;
        if (!cyrillic && !sign)
            return RowBytes::Windows1251;
        letters = letters || cyrillic;
    }
    return letters ? RowBytes::Utf8 : RowBytes::Windows1251;
}

// One encoding per table: of rows (as bytes) in both, the first row of the
// fewer is refused, rather than have its letters misread; none when every
// row is in one.
CsvProblem mixedEncodings(const std::vector<CsvRow>& rows)
{
    std::vector<RowBytes> kinds;
    for (const CsvRow& row : rows)
        kinds.push_back(rowBytes(row));
    const auto utf8 = std::count(kinds.begin(), kinds.end(), RowBytes::Utf8);
    if (utf8 == 0)
        return {};
    const auto windows = std::count(kinds.begin(), kinds.end(), RowBytes::Windows1251);
    const RowBytes odd = utf8 <= windows ? RowBytes::Utf8 : RowBytes::Windows1251;
    const std::size_t at = static_cast<std::size_t>(std::find(kinds.begin(), kinds.end(), odd) - kinds.begin());
    return {rows[at].row, 0,
            std::string(odd == RowBytes::Utf8 ? "строка в кодировке UTF-8, а другие строки — в Windows-1251"
                                              : "строка в кодировке Windows-1251, а другие строки — в UTF-8") +
                ": ее буквы прочитались бы искаженными. Сохраните список из электронной таблицы заново, в одной "
                "кодировке"};
}

bool needsQuotes(const std::string& cell, char separator)
{
    if (cell.empty())
        return false;
    if (cell.front() == ' ' || cell.back() == ' ' || cell.front() == '\t' || cell.back() == '\t')
        return true;
    return cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

} // namespace

CsvTable ReadCsv(std::string_view bytes)
{
    CsvTable table;
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        table.problem.what = "таблица в кодировке UTF-16 (\"текст Юникод\"): сохраните ее как CSV";
        return table;
    }
    if (std::string spreadsheet = spreadsheetFile(bytes); !spreadsheet.empty()) {
        table.problem.what = std::move(spreadsheet);
        return table;
    }
    std::string text;
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
        table.format.byteOrderMark = true;
        if (!IsUtf8(bytes)) {
            table.problem.what = "файл начинается меткой UTF-8, но дальше текст не в UTF-8";
            return table;
        }
        text.assign(bytes);
    } else if (IsUtf8(bytes)) {
        text.assign(bytes);
        // Plain ASCII could be either encoding; the sheet written back will
        // hold Cyrillic, and with the mark every spreadsheet reads it right.
        table.format.byteOrderMark =
            std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    } else {
        table.format.encoding = TextEncoding::Windows1251;
        text = Windows1251ToUtf8(bytes);
    }
    table.format.lineEnd = lineEndOf(text);
    std::string_view cells = text;
    if (const std::size_t line = separatorLine(cells); line > 0) {
        table.format.separator = cells[4];
        table.format.separatorLine = true;
        cells.remove_prefix(line);
    } else {
        table.format.separator = separatorOf(cells);
    }
    // Not UTF-8 as a whole, the bytes may yet hold rows of both encodings:
    // the table's structure is ASCII, so its rows are found in the bytes.
    if (table.format.encoding == TextEncoding::Windows1251) {
        std::vector<CsvRow> raw;
        CsvProblem fault; // the decoded reading tells it
        if (Reader(bytes.substr(separatorLine(bytes)), table.format.separator, false).read(raw, fault))
            table.problem = mixedEncodings(raw);
        if (!table.problem.what.empty()) {
            for (CsvRow& row : raw)
                if (row.row < table.problem.row) {
                    for (std::string& cell : row.cells)
                        cell = Windows1251ToUtf8(cell);
                    table.rows.push_back(std::move(row));
                }
            return table;
        }
    }
    Reader(cells, table.format.separator).read(table.rows, table.problem);
    return table;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows, const CsvFormat& format)
{
    std::string text = format.separatorLine ? "sep=" + std::string(1, format.separator) + format.lineEnd : "";
    // A reader guesses the separator from the first filled row outside
    // quotes: its commas ("Масса mэ, кг") are quoted whatever the separator.
    bool headed = format.separatorLine;
    for (const auto& row : rows) {
        const bool header = !headed && std::any_of(row.begin(), row.end(), [](const std::string& c) { return !c.empty(); });
        headed = headed || header;
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                text += format.separator;
            const std::string& cell = row[k];
            if (!needsQuotes(cell, format.separator) && !(header && cell.find(',') != std::string::npos)) {
                text += cell;
                continue;
            }
            text += '"';
            for (const char c : cell)
                text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        text += format.lineEnd;
    }
    if (format.encoding == TextEncoding::Windows1251)
        return Utf8ToWindows1251(text);
    return format.byteOrderMark ? std::string(kByteOrderMark) + text : text;
}

std::string ColumnLetters(int column)
{
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}
