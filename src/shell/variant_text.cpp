/*
 * Reads the text of a variant file into numbered name and value pairs, writes single values so
 * that they read back, and checks a value against a report's table. Parsing goes from the whole
 * text to its lines: size, byte order mark and first line are settled before each line is checked,
 * trimmed and split at its "=". The first error ends the parse, and its message carries the line's
 * number. Quoting and unquoting are two halves of one format, so an escape added to one has to be
 * added to the other. Whether a value suits the table is a separate step, made with the other
 * values at hand.
 */
#include "shell/variant_text.h"

#include "shell/file_bytes.h"
#include "shell/numeric_text.h"
#include "shell/utf8_text.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    // Only spaces and tabs go; CR and LF never get this far from the parser, because splitLines
    // has already cut them off.
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// What is wrong with the characters of one line (without its line end), or "".
std::string lineCharacters(std::string_view line)
{
    // The limit counts bytes, not characters: 4096 bytes hold only 2048 Cyrillic letters of two
    // bytes each.
    if (line.size() > kVariantMaxLineBytes)
        return "строка длиннее " + std::to_string(kVariantMaxLineBytes) + " байт";
    for (std::size_t at = 0; at < line.size();) {
        // Tested before decoding so that a binary file gets its own message and not the one about
        // a control character with code 0.
        if (line[at] == '\0')
            return "нулевой байт: файл не текстовый";
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(line, at, code);
        if (length == 0)
            return "текст не в кодировке UTF-8";
        // A tab is the one control character a line may hold. The second range is DEL and the
        // controls U+0080 to U+009F, which are valid UTF-8 and so pass the test above.
        if ((code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F))
            return "управляющий символ с кодом " + std::to_string(static_cast<unsigned>(code));
        at += length;
    }
    return {};
}

// The lines of the text: a line ends with LF, CR LF or CR alone.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line end find_first_of gives npos, which min turns into the end of the
        // text.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // In "A=1\r\nB=2" the first line ends at 3 and the next starts at 5. At the end of the
        // text substr is empty and start passes the size, which ends the loop. Empty lines are
        // kept, or the numbers in the messages would drift from the file.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

bool isName(std::string_view name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

std::string inQuotes(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown)
        return "«" + std::string(text) + "»";
    // text[cut] is the first byte left out. If it continues a character, the cut moves back to
    // that character's first byte: one Latin letter followed by Cyrillic ones is cut at 39, not
    // 40.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // not inside a character
    return "«" + std::string(text.substr(0, cut)) + "…»";
}

// Unlike lineCharacters this counts the tab too, so the writer escapes a tab that the reader would
// also take bare.
bool control(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The text of a quoted value (quotes included), or why it does not read.
std::string unquoted(std::string_view quoted, std::string& text)
{
    // The output is emptied first, so `quoted` must not be a view of the same string.
    text.clear();
    // Starts after the opening quote, which the caller has already seen.
    for (std::size_t at = 1; at < quoted.size(); ++at) {
        const char c = quoted[at];
        if (c == '"') {
            // The value comes trimmed, so the closing quote has to be its last byte; "a" b is
            // refused.
            if (at + 1 != quoted.size())
                return "после закрывающей кавычки еще текст";
            return {};
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash at the very end gives '\0' here, which falls to the default case and its
        // message.
        const char next = at + 1 < quoted.size() ? quoted[++at] : '\0';
        switch (next) {
        case '\\':
        case '"':
            text += next;
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case 'u': {
            char32_t code = 0;
            for (int k = 0; k < 4; ++k) {
                const int digit = at + 1 < quoted.size() ? hexDigit(quoted[++at]) : -1;
                if (digit < 0)
                    return "после \\u нужны четыре шестнадцатеричные цифры";
                code = code * 16 + static_cast<char32_t>(digit);
            }
            // Surrogate halves are no characters by themselves and have no UTF-8 form; at - 3 is
            // the first of the four digits.
            if (code >= 0xD800 && code <= 0xDFFF)
                return "\\u" + std::string(quoted.substr(at - 3, 4)) + " — не символ";
            AppendUtf8(text, code);
            break;
        }
        default:
            return "в кавычках после \"\\\" допустимы \\\\, \\\", \\n, \\r, \\t и \\uXXXX";
        }
    }
    return "нет закрывающей кавычки";
}

std::string sizeText(std::size_t bytes)
{
    // Whole megabytes, rounded down: the limit of 1024 * 1024 bytes shows as 1.
    return std::to_string(bytes / (1024 * 1024)) + " МБ";
}

std::string choicesText(const ReportInput& in)
{
    std::string text;
    for (const ReportChoice& c : in.choices)
        text += (text.empty() ? "" : ", ") + c.value + " (" + c.meaning + ")";
    return text;
}

} // namespace

std::string VariantValueText(std::string_view value)
{
    // The reader trims blanks and takes a leading quote as the start of a quoted value, so these
    // cases need quotes. An empty value needs none, and a backslash alone does not either, since
    // unquoted values are read without escapes.
    bool quote = !value.empty() && (blank(value.front()) || blank(value.back()) || value.front() == '"');
    for (std::size_t at = 0; at < value.size() && !quote;) {
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(value, at, code);
        quote = length == 0 || control(code);
        // A byte that does not decode has length 0; stepping by 1 keeps the loop moving.
        at += length ? length : 1;
    }
    if (!quote)
        return std::string(value);
    std::string text = "\"";
    for (std::size_t at = 0; at < value.size();) {
        char32_t code = 0;
        std::size_t length = Utf8Sequence(value, at, code);
        if (length == 0) { // not UTF-8: the reader refuses the line
            text += value[at++];
            continue;
        }
        if (code == '\\' || code == '"') {
            text += '\\';
            text += static_cast<char>(code);
        } else if (code == '\n') {
            text += "\\n";
        } else if (code == '\r') {
            text += "\\r";
        } else if (code == '\t') {
            text += "\\t";
        } else if (control(code)) {
            constexpr char digits[] = "0123456789ABCDEF";
            text += "\\u00";
            text += digits[code >> 4];
            text += digits[code & 0xF];
        } else {
            text.append(value, at, length);
        }
        at += length;
    }
    return text + "\"";
}

std::string AtLine(int number, const std::string& text)
{
    return "Строка " + std::to_string(number) + ": " + text;
}

VariantLines ParseVariantText(std::string_view text)
{
    VariantLines result;
    if (text.size() > kVariantMaxBytes) {
        result.error = "Файл больше " + sizeText(kVariantMaxBytes) + ": это не вариант курсовой работы.";
        return result;
    }
    // Has to go before the lines are compared, or the mark would keep the first line from matching
    // kVariantFirstLine.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    // Also ensures that splitLines returns at least one line, which lines.front() below relies on.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.error = "Файл пуст.";
        return result;
    }
    // One of the program's files that lost its end: whatever its last line
    // holds, it was cut there.
    const std::vector<std::string_view> lines = splitLines(text);
    // This one flag decides both whether the last line is required and whether quotes around
    // values have a meaning.
    const bool written = trimmed(lines.front()) == kVariantFirstLine;
    if (written && std::none_of(lines.begin(), lines.end(),
                                [](std::string_view line) { return trimmed(line) == kVariantLastLine; })) {
        result.error = "Файл оборван: в нем нет последней строки «" + std::string(kVariantLastLine) +
                       "». Вариант записан не целиком (например, на переполненный диск).";
        return result;
    }
    std::map<std::string, int> seen;
    int number = 0;
    for (std::string_view line : lines) {
        ++number;
        // The whole line is checked before trimming, so comment lines have to be good text too. On
        // this or a later error result.lines keeps the lines read so far, so a caller must look at
        // the error first.
        if (std::string wrong = lineCharacters(line); !wrong.empty()) {
            result.error = AtLine(number, wrong + ".");
            return result;
        }
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        // The first "=" splits the line, so A=b=c gives the name A and the value b=c.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            result.error = AtLine(number, "нет знака \"=\": ожидается ИМЯ=ЗНАЧЕНИЕ.");
            return result;
        }
        const std::string_view name = trimmed(line.substr(0, eq));
        if (name.empty()) {
            result.error = AtLine(number, "нет имени перед \"=\".");
            return result;
        }
        if (!isName(name)) {
            result.error = AtLine(number, "имя " + inQuotes(name) + " — не слово из латинских букв, цифр и \"_\".");
            return result;
        }
        // emplace leaves an existing entry alone, so for a repeated name `first` still holds the
        // line where it first stood.
        const auto [first, fresh] = seen.emplace(std::string(name), number);
        if (!fresh) {
            result.error = AtLine(number, "имя " + inQuotes(name) + " уже было в строке " +
                                              std::to_string(first->second) + ".");
            return result;
        }
        std::string value(trimmed(line.substr(eq + 1)));
        if (written && !value.empty() && value.front() == '"') {
            // A copy, because unquoted clears `value` before it reads the source.
            const std::string quoted = value;
            if (std::string wrong = unquoted(quoted, value); !wrong.empty()) {
                result.error = AtLine(number, "значение в кавычках не читается: " + wrong + ".");
                return result;
            }
        }
        result.lines.push_back({number, std::string(name), std::move(value)});
    }
    if (result.lines.empty())
        result.error = "В файле нет ни одной строки ИМЯ=ЗНАЧЕНИЕ.";
    return result;
}

VariantBytes ReadVariantBytes(const std::string& path)
{
    FileBytes read = ReadFileUpTo(path, kVariantMaxBytes);
    if (read.tooLarge)
        read.error = "Файл больше " + sizeText(kVariantMaxBytes) + ": это не вариант курсовой работы.";
    return {std::move(read.bytes), std::move(read.error)};
}

std::string VariantValueRefusal(const ReportTable& table, const std::string& name, const std::string& value,
                                const std::map<std::string, std::string>& values)
{
    const ReportInput* in = table.find(name);
    if (!in)
        return "неизвестное имя " + inQuotes(name) + ".";
    // A listed choice is accepted at once, whatever the kind of input, without being read as a
    // number.
    for (const ReportChoice& c : in->choices)
        if (c.value == value)
            return {};
    const std::string assignment = name + "=" + value;
    // Stands before the test for an empty value, so a switch left empty is refused while an empty
    // edit passes.
    if (in->kind == ReportKind::Switch)
        return inQuotes(assignment) + ": допустимо " + choicesText(*in) + ".";
    if (value.empty())
        return {}; // an edit left empty; its page will ask for it
    ReportValues read(table);
    for (const auto& [other, text] : values)
        read.set(other, text); // a bad neighbour is refused on its own line
    std::string refusal;
    // The full check applies only when the calculation reads this name under the other values.
    // Otherwise the value just has to parse as a number within limits, and with neither flag set
    // the refusal stays empty.
    if (read.read(name)) {
        refusal = CheckReportValue(table, name, value, values);
    } else {
        const ParsedNumber n = ParseNumber(value);
        if (n.badPosition)
            refusal = BadPositionMessage(n.text, n.badPosition, "\n");
        else if (n.outOfRange)
            refusal = OutOfLimitsMessage(n.text);
    }
    // Leaves one kind of line break in the message, whichever the check put there.
    for (char& c : refusal)
        if (c == '\r')
            c = '\n';
    return refusal.empty() ? std::string() : inQuotes(assignment) + " —\n" + refusal;
}

std::string CheckVariantValue(const ReportTable& table, const VariantLine& line,
                              const std::map<std::string, std::string>& values)
{
    const std::string refusal = VariantValueRefusal(table, line.name, line.value, values);
    return refusal.empty() ? refusal : AtLine(line.number, refusal);
}
