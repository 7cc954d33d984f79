/*
 * Writes recorded steps in three forms: plain text, HTML blocks and tab-separated lines. Each form
 * has its own walk over the steps, which calls itself for a table's inner steps between the
 * table's head and tail lines. The plain and rich forms share formulaLine, so they leave out the
 * same parts. A new step kind has to be handled in all three walks.
 */
#include "shell/note_text.h"

#include "shell/formula_text.h"

namespace {

std::string tableHead(const NoteStep& table)
{
    return table.row + ":";
}

std::string tableTail(const NoteStep& table)
{
    return "Все строки — в таблице «" + table.text + "».";
}

std::string withUnit(const NoteStep& s)
{
    return s.unit.empty() ? s.result : s.result + " " + s.unit;
}

// "symbol = formula = numbers = result unit — range" (plain or rich),
// leaving out the formula or the numbers where they only repeat what
// follows them.
std::string formulaLine(const NoteStep& s, FormulaStyle style)
{
    // The plain texts decide what is left out in both styles, since markup would make equal texts
    // differ. The result is compared without its unit: symbols "5", numbers "5" and result "5"
    // with unit "mm" give "x = 5 mm".
    const std::string symbols = FormulaText(s.formula, FormulaPart::Symbols, FormulaStyle::Plain);
    const std::string numbers = FormulaText(s.formula, FormulaPart::Numbers, FormulaStyle::Plain);
    const bool rich = style == FormulaStyle::Rich;
    std::string line = SymbolText(s.symbol, style);
    if (symbols != s.result)
        line += " = " + (rich ? FormulaText(s.formula, FormulaPart::Symbols, style) : symbols);
    // Numbers equal to the symbols mean that nothing was put in: "2·3" for both with the result
    // "6" gives "x = 2·3 = 6".
    if (numbers != symbols && numbers != s.result)
        line += " = " + (rich ? FormulaText(s.formula, FormulaPart::Numbers, style) : numbers);
    line += " = " + (rich ? HtmlEscaped(withUnit(s)) : withUnit(s));
    if (s.range)
        line += " — " + (rich ? HtmlEscaped(RangeText(*s.range)) : RangeText(*s.range));
    return line;
}

void plainText(const std::vector<NoteStep>& steps, std::string& out)
{
    for (const NoteStep& s : steps) {
        // Each step already ends its own line, so this adds a blank line between steps. `out` is
        // shared with the inner call, which also sets a table's first step apart from its head.
        if (!out.empty())
            out += "\n";
        switch (s.kind) {
        case StepKind::Formula:
            out += s.caption + ":\n" + formulaLine(s, FormulaStyle::Plain) + "  (" + std::to_string(s.number) + ")\n";
            break;
        case StepKind::Branch:
            out += s.text + "\n";
            break;
        case StepKind::Table:
            out += tableHead(s) + "\n";
            plainText(s.steps, out);
            out += "\n" + tableTail(s) + "\n";
            break;
        }
    }
}

// One block per formula step (its caption with it) and per line of words.
void richBlocks(const std::vector<NoteStep>& steps, std::vector<std::string>& out)
{
    for (const NoteStep& s : steps) {
        switch (s.kind) {
        case StepKind::Formula:
            // The caption is escaped here, but formulaLine already returns HTML; escaping it again
            // would show its tags as text.
            out.push_back("<p>" + HtmlEscaped(s.caption) + ":</p>\n"
                          "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>" +
                          formulaLine(s, FormulaStyle::Rich) + "</td><td align=\"right\">(" +
                          std::to_string(s.number) + ")</td></tr></table>\n");
            break;
        case StepKind::Branch:
            out.push_back("<p>" + HtmlEscaped(s.text) + "</p>\n");
            break;
        case StepKind::Table:
            // A table becomes a flat run of blocks, so a page may also end between its head, its
            // steps and its tail.
            out.push_back("<p>" + HtmlEscaped(tableHead(s)) + "</p>\n");
            richBlocks(s.steps, out);
            out.push_back("<p>" + HtmlEscaped(tableTail(s)) + "</p>\n");
            break;
        }
    }
}

std::string field(std::string text)
{
    // Each such character becomes one blank, so "a\r\nb" gets two. A break left in would split the
    // line or shift the fields after it.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

void noteLine(const std::string& words, std::string& out)
{
    out += "#\t" + field(words) + "\n";
}

void stepLines(const std::vector<NoteStep>& steps, std::string& out)
{
    for (const NoteStep& s : steps) {
        switch (s.kind) {
        case StepKind::Formula:
            // Seven fields are written each time: an empty unit still has its tab before it, and
            // the substitution is given even where formulaLine would leave it out. The range is
            // not part of the line.
            out += std::to_string(s.number) + "\t" + field(s.name) + "\t" + field(s.caption) + "\t" +
                   field(SymbolText(s.symbol, FormulaStyle::Plain) + " = " +
                         FormulaText(s.formula, FormulaPart::Symbols, FormulaStyle::Plain)) +
                   "\t" + field(FormulaText(s.formula, FormulaPart::Numbers, FormulaStyle::Machine)) + "\t" +
                   field(s.result) + "\t" + field(s.unit) + "\n";
            break;
        case StepKind::Branch:
            noteLine(s.text, out);
            break;
        case StepKind::Table:
            noteLine(tableHead(s), out);
            stepLines(s.steps, out);
            noteLine(tableTail(s), out);
            break;
        }
    }
}

} // namespace

std::string NotePlainText(const std::vector<NoteStep>& steps)
{
    // Starts empty, which is how plainText knows to put no blank line before the first step.
    std::string out;
    plainText(steps, out);
    return out;
}

std::string NoteRichText(const std::vector<NoteStep>& steps)
{
    std::string out;
    // Joins the very blocks that pages are made from, so the two rich forms cannot differ in
    // content.
    for (const std::string& block : NoteRichBlocks(steps))
        out += block;
    return out;
}

std::vector<std::string> NoteRichBlocks(const std::vector<NoteStep>& steps)
{
    std::vector<std::string> blocks;
    richBlocks(steps, blocks);
    return blocks;
}

std::string NoteStepLines(const std::vector<NoteStep>& steps)
{
    std::string out;
    stepLines(steps, out);
    return out;
}

std::string RangeText(const StepRange& range)
{
    switch (range.verdict) {
    case RangeVerdict::Inside:
        // Leaves the switch for the return below: "310" and "350" give "в пределах 310…350". The
        // other verdicts do not show the limits.
        break;
    case RangeVerdict::Above:
        return "выше типичных значений";
    case RangeVerdict::Below:
        return "ниже типичных значений";
    }
    return "в пределах " + range.min + "…" + range.max;
}
