/*
 * Fills a roff manual page template with parts generated from the command and report tables, in
 * one language per call. MakeManualPage builds every part first, then puts each in place of its
 * mark. The part makers return finished roff: requests are written literally, while text from the
 * tables goes through escaped, RoffText or emphasised. Text must pass through only once, or the
 * backslashes added the first time would themselves be printed.
 */
#include "app/manual_page.h"

#include "app/report.h"
#include "app/usage.h"
#include "shell/utf8_text.h"

#include <algorithm>

namespace {

bool english(HelpLanguage language)
{
    return language == HelpLanguage::English;
}

const std::string& in(const Said& said, HelpLanguage language)
{
    return english(language) ? said.en : said.ru;
}

// Backslashes and minus signs escaped; for text inside a line.
std::string escaped(const std::string& text)
{
    // A backslash becomes \e and a minus \-, so "--pdf" turns into "\-\-pdf" and prints with real
    // minus signs.
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        if (c == '\n')
            out += "\\&"; // a line of its own never starts a request
    }
    return out;
}

bool capital(char32_t c)
{
    // Ё lies outside the run from А to Я and needs its own test.
    return (c >= 'A' && c <= 'Z') || (c >= U'А' && c <= U'Я') || c == U'Ё';
}

// A form as the synopsis shows it: the program and its options bold, the
// words a user replaces (NAME, ФАЙЛ) italic, the rest as it is.
std::string emphasised(const std::string& form)
{
    std::string out;
    std::size_t at = 0;
    int depth = 0; // brackets: their words stay on one line
    while (at < form.size()) {
        if (form[at] == ' ' && depth > 0) {
            out += "\\ ";
            ++at;
            continue;
        }
        depth += form[at] == '[' ? 1 : form[at] == ']' ? -1 : 0;
        // A run of capitals (two or more) is a word to replace.
        std::size_t end = at;
        // Counted in characters, not bytes: a Cyrillic capital takes two bytes in UTF-8, so a byte
        // count would take a single one for a word.
        std::size_t capitals = 0;
        for (char32_t code = 0; end < form.size();) {
            const std::size_t length = Utf8Sequence(form, end, code);
            if (length == 0 || !capital(code))
                break;
            end += length;
            ++capitals;
        }
        if (capitals >= 2) {
            out += "\\fI" + escaped(form.substr(at, end - at)) + "\\fR";
            at = end;
            continue;
        }
        // An option or the program's name.
        const bool option = form[at] == '-' && (at == 0 || form[at - 1] == ' ' || form[at - 1] == '[' || form[at - 1] == '|');
        const bool program = form.compare(at, 8, "tracauto") == 0 && (at == 0 || form[at - 1] == ' ');
        // A minus opens an option only at the start or after a space, an opening bracket or a bar,
        // so a hyphen inside a word stays plain.
        if (option || program) {
            end = at;
            while (end < form.size() && form[end] != ' ' && form[end] != ']' && form[end] != '|' && form[end] != ',')
                ++end;
            out += "\\fB" + escaped(form.substr(at, end - at)) + "\\fR";
            at = end;
            continue;
        }
        char32_t code = 0;
        // A length of 0 is raised to 1, so the loop moves on by at least one byte.
        const std::size_t length = std::max<std::size_t>(1, Utf8Sequence(form, at, code));
        out += at == 0 ? RoffText(form.substr(at, length)) : escaped(form.substr(at, length));
        at += length;
    }
    return out;
}

// Each form on a line of its own, a longer one going on under its options.
std::string synopsis(HelpLanguage language)
{
    std::string roff = ".in +9n\n";
    for (const CommandForm& form : CommandForms())
        roff += ".ti -9n\n" + emphasised("tracauto " + in(form.synopsis, language)) + "\n.br\n";
    return roff + ".in\n";
}

// A sentence of the page: its first letter a capital.
std::string sentence(const std::string& text)
{
    // Small Latin and Cyrillic letters stand 32 above their capitals. Text with any other
    // beginning, ё included, is returned unchanged.
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(text, 0, code);
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    else if (code >= U'а' && code <= U'я')
        code -= U'а' - U'А';
    else
        return text;
    std::string capital;
    AppendUtf8(capital, code);
    return capital + text.substr(length);
}

std::string options(HelpLanguage language, const std::vector<CommandOption>& list)
{
    std::string roff;
    for (const CommandOption& option : list)
        roff += ".TP\n" + emphasised(in(option.form, language)) + "\n" + RoffText(in(option.text, language)) + "\n";
    return roff;
}

std::string entryText(const ReportHelpEntry& e, HelpLanguage language)
{
    const bool en = english(language);
    std::string text = e.caption;
    if (e.isSwitch)
        text += ": " + e.choices;
    else if (!e.choices.empty())
        text += (en ? "; also " : "; также ") + e.choices;
    text += (en ? ". Default " : ". По умолчанию ") + e.defaults + ".";
    if (!e.allowed.empty())
        text += (en ? " Allowed " : " Допустимо ") + e.allowed + ".";
    if (!e.readWhen.empty())
        text += (en ? " Read with " : " Читается при ") + e.readWhen + ".";
    return text;
}

std::string reports(HelpLanguage language)
{
    const bool en = english(language);
    std::string roff;
    for (const ReportTable* table : ReportTables()) {
        roff += ".SS \"" + escaped(table->name + " — " + table->title) + "\"\n";
        if (!en)
            roff += RoffText(table->pages) + "\n";
        const std::vector<ReportHelpEntry> entries = ReportHelpEntries(*table, language);
        // Two passes over the same entries put the switches before the inputs, each group in the
        // order of the entries.
        for (const bool switches : {true, false}) {
            roff += ".PP\n" + std::string(switches ? (en ? "Switches:" : "Переключатели:")
                                                   : (en ? "Inputs:" : "Исходные данные:")) + "\n";
            for (const ReportHelpEntry& e : entries)
                if (e.isSwitch == switches)
                    roff += ".TP\n\\fB" + escaped(e.head) + "\\fR\n" + RoffText(entryText(e, language)) + "\n";
        }
    }
    return roff;
}

std::string examples(HelpLanguage language)
{
    std::string roff;
    for (const CommandForm& form : CommandForms())
        roff += ".PP\n" + RoffText(sentence(in(form.exampleSays, language))) + ":\n.RS 4\n.nf\n\\fB" + escaped(form.example) +
                "\\fR\n.fi\n.RE\n";
    return roff;
}

bool replace(std::string& text, const std::string& mark, const std::string& by)
{
    const std::size_t at = text.find(mark);
    if (at == std::string::npos)
        return false;
    text.replace(at, mark.size(), by);
    return true;
}

} // namespace

std::string RoffText(const std::string& text)
{
    const std::string out = escaped(text);
    // A dot or apostrophe opening a line marks a request in roff; the zero-width \& before it
    // makes ".tav" print as text. Later lines are already guarded by escaped.
    return text.empty() || (text[0] != '.' && text[0] != '\'') ? out : "\\&" + out;
}

ManualPage MakeManualPage(const std::string& templateText, HelpLanguage language, const std::string& version,
                          const std::string& date)
{
    ManualPage page{templateText, {}};
    // The opening @ keeps the marks apart: "@OPTIONS@" is not found inside "@BATCH_OPTIONS@", so
    // neither can take the other's place.
    const std::pair<const char*, std::string> parts[] = {
        {"@VERSION@", version},
        {"@DATE@", date},
        {"@SYNOPSIS@", synopsis(language)},
        {"@OPTIONS@", options(language, CommandOptions())},
        {"@BATCH_OPTIONS@", options(language, BatchOptions())},
        {"@REPORTS@", reports(language)},
        {"@EXAMPLES@", examples(language)},
    };
    // The generated parts end with a line feed where they stand alone.
    for (const auto& [mark, text] : parts) {
        // A part ending in a line feed, put where the mark ends its own line, would give two in a
        // row, and roff prints an empty line as a gap; one is dropped.
        std::string by = text;
        if (!by.empty() && by.back() == '\n' && page.text.find(std::string(mark) + "\n") != std::string::npos)
            by.pop_back();
        // Only the first occurrence of a mark is filled. A missing mark stops the work with the
        // error set and the text half filled, so callers look at the error first.
        if (!replace(page.text, mark, by)) {
            page.error = std::string("the template lacks ") + mark;
            return page;
        }
    }
    return page;
}
