// The usage and the manual page are made from the same rows: what --help
// prints, the page tells, in lines a terminal and groff take.
#include "app/manual_page.h"
#include "app/report.h"
#include "app/usage.h"
#include "shell/utf8_text.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

const char* const kMarks[] = {"@VERSION@",       "@DATE@",    "@SYNOPSIS@", "@OPTIONS@",
                              "@BATCH_OPTIONS@", "@REPORTS@", "@EXAMPLES@"};

std::string fullTemplate()
{
    std::string text = ".TH TRACAUTO 1 \"@DATE@\" \"tracauto @VERSION@\"\n";
    for (const char* mark : kMarks)
        if (text.find(mark) == std::string::npos)
            text += std::string(mark) + "\n";
    return text;
}

} // namespace

TEST(Usage, WrapsWordsKeepingBracketsWhole)
{
    struct Case {
        std::string text;
        std::size_t width, first, indent;
        std::string wrapped;
    } cases[] = {
        {"один два три", 80, 0, 0, "один два три"},
        {"один два три", 9, 0, 2, "один два\n  три"},
        {"a [ИМЯ=ЗНАЧЕНИЕ ...] b", 12, 0, 1, "a\n [ИМЯ=ЗНАЧЕНИЕ ...]\n b"}, // a bracket longer than a line stands alone
        {"слово", 3, 0, 4, "слово"},
        {"x  y", 80, 5, 5, "x y"},
        {"aaa bbb", 8, 4, 4, "aaa\n    bbb"}, // the first line goes on from column 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrapped(c.text, c.width, c.first, c.indent), c.wrapped) << c.text;
}

// Every form and every option is in --help, in lines of a terminal's
// width; the examples are whole command lines.
TEST(Usage, HelpTellsEveryFormAndOptionWithinEightyColumns)
{
    const std::string usage = Usage();
    // The synopsis as wrapped: its words in order, one space between.
    std::string synopsis;
    for (char c : usage.substr(0, usage.find("\n\n")))
        if ((c != ' ' && c != '\n') || (!synopsis.empty() && synopsis.back() != ' '))
            synopsis += c == '\n' ? ' ' : c;
    for (const CommandForm& form : CommandForms()) {
        EXPECT_NE(synopsis.find("tracauto " + form.synopsis.ru), std::string::npos) << form.synopsis.ru;
        EXPECT_NE(usage.find("\n  " + form.example + "\n"), std::string::npos) << form.example;
    }
    for (const CommandOption& option : CommandOptions())
        EXPECT_NE(usage.find("\n" + option.form.ru + " "), std::string::npos) << option.form.ru;
    // The calculations' titles are their tables' own.
    std::istringstream lines(usage.substr(0, usage.find("\nРасчеты (ИМЯ):\n")));
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(Utf8Length(line), 80u) << line;
}

TEST(ManualPage, FillsEveryMarkAndRefusesATemplateWithoutOne)
{
    for (const HelpLanguage language : {HelpLanguage::Russian, HelpLanguage::English}) {
        const ManualPage page = MakeManualPage(fullTemplate(), language, "9.8.7", "2026-12-15");
        ASSERT_EQ(page.error, "");
        EXPECT_EQ(page.text.find('@'), std::string::npos);
        EXPECT_NE(page.text.find("\"2026-12-15\" \"tracauto 9.8.7\""), std::string::npos);
        // Every calculation under its name, with its inputs as --help tells them.
        for (const ReportTable* table : ReportTables()) {
            EXPECT_NE(page.text.find(".SS \"" + table->name + " "), std::string::npos) << table->name;
            for (const ReportHelpEntry& e : ReportHelpEntries(*table, language))
                EXPECT_NE(page.text.find("\\fB" + RoffText(e.head) + "\\fR\n" + RoffText(e.caption)), std::string::npos)
                    << table->name << " " << e.head;
        }
        // No generated line starts a request by chance, none is empty.
        std::istringstream lines(page.text);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_FALSE(line.empty());
            static const std::regex request(R"(\.(TH|SS|TP|PP|br|RS|RE|nf|fi|in|ti)( .*)?)");
            if (line[0] == '.' || line[0] == '\'') {
                EXPECT_TRUE(std::regex_match(line, request)) << line;
            }
        }
    }
    for (const char* mark : kMarks) {
        std::string text = fullTemplate();
        text.erase(text.rfind(mark), std::string(mark).size());
        EXPECT_EQ(MakeManualPage(text, HelpLanguage::Russian, "1", "2").error, std::string("the template lacks ") + mark);
    }
}

// The English page tells the calculations in English words around the
// windows' own captions; the Russian one as --help does.
TEST(ManualPage, ReportEntriesInTheWordsOfTheirLanguage)
{
    const ReportTable& thermal = *ReportTables().front();
    std::ostringstream help;
    PrintReportHelp(help, thermal);
    const ManualPage ru = MakeManualPage(fullTemplate(), HelpLanguage::Russian, "1", "2");
    const ManualPage en = MakeManualPage(fullTemplate(), HelpLanguage::English, "1", "2");
    EXPECT_NE(help.str().find("при motor=diesel"), std::string::npos);
    EXPECT_NE(ru.text.find("при motor=diesel"), std::string::npos);
    EXPECT_EQ(en.text.find("при motor="), std::string::npos);
    EXPECT_EQ(en.text.find("По умолчанию"), std::string::npos);
    EXPECT_NE(en.text.find("with motor=diesel"), std::string::npos);
    EXPECT_NE(en.text.find(". Default "), std::string::npos);
}

TEST(ManualPage, RoffTextEscapesWhatGroffWouldTakeAsItsOwn)
{
    const std::pair<std::string, std::string> cases[] = {
        {"--report", "\\-\\-report"},
        {"C:\\dir", "C:\\edir"},
        {".hidden", "\\&.hidden"},
        {"'quoted'", "\\&'quoted'"},
        {"a\n.b", "a\n\\&.b"},
        {"ψ = 0,8·ψпр", "ψ = 0,8·ψпр"},
    };
    for (const auto& [text, roff] : cases)
        EXPECT_EQ(RoffText(text), roff) << text;
}
