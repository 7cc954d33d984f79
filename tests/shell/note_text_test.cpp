/*
 * Checks the three texts made from one recorded note: plain text, rich text for Qt and
 * tab-separated step lines. The fixture's page() records a small note of three numbered steps and
 * a branch, which the format tests compare with exact strings. Other tests build their own notes
 * to cover tables, ranges in words, awkward captions and notes that are switched off. The numbers
 * in step lines are also evaluated again to see that they lead to the printed result within
 * rounding. Everything expects a decimal comma, which the fixture puts into the shared state and
 * clears afterwards.
 */
#include "shell/note_text.h"
#include "shell/numeric_text.h"
#include "shell/state.h"
#include "substitution_eval.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    // getline drops an empty field after the last tab, and a step without a unit ends in just
    // that, so it is put back to make seven fields. A final newline, by contrast, only ends the
    // last line and adds none.
    if (!text.empty() && text.back() == by && by == '\t')
        parts.emplace_back();
    return parts;
}

constexpr Quantity kTa{"Ta", "T_a", "Температура в конце впуска", "К", Shown::fixed(1)};
constexpr Quantity kPin{"Pin", "P_in", "Давление перед впускными органами", "МПа", Shown::rounded(3)};
constexpr Quantity kMu{"mu", "μ", "Действительный коэффициент молекулярного изменения", "", Shown::fixed(3)};

// The textbook's example: γг = 0,036 as shown, 0,03628 as computed.
class NoteText : public ::testing::Test {
protected:
    void SetUp() override { state().DecSep = ","; }
    void TearDown() override { state().DecSep.clear(); }

    // These must stay above the Vars: members are initialised in the order of declaration, and the
    // Vars are made from them.
    double Tk = 293, dT = 20, Yg = 0.03628, Tg = 750, P0 = 0.1, Mz = 0.5346, Mc = 0.5043;
    // Shown::typed keeps the text as entered, apart from the separator: "0.1" is printed as 0,1.
    const Var TkV{"T_к", Tk, Shown::fixed(0)}, dTV{"ΔT", dT, Shown::typed("20")}, YgV{"γ_г", Yg, Shown::fixed(3)},
        TgV{"T_г", Tg, Shown::typed("750")}, P0V{"P_0", P0, Shown::typed("0.1")}, MzV{"M_z", Mz, Shown::fixed(3)},
        McV{"M_c", Mc, Shown::fixed(3)};

    NoteSteps page() const
    {
        NoteSteps steps;
        const Note note(steps);
        note.step(kPin, P0V);
        note.branch("Дизель: сгорание при постоянном давлении");
        note.step(kTa, (TkV + dTV + YgV * TgV) / (1 + YgV));
        note.step(kMu, MzV / McV);
        // The verdict is set by hand here. It fits the value, 0.5346 / 0.5043 = 1.0601, which lies
        // just above 1.06 though it is printed as 1,060.
        steps.steps.back().range = StepRange{"1,01", "1,06", RangeVerdict::Above};
        return steps;
    }
};

TEST_F(NoteText, TheTextbooksStepInPlainText)
{
    EXPECT_EQ(NotePlainText(page().steps),
              "Давление перед впускными органами:\n"
              "Pin = P0 = 0,1 МПа  (1)\n"
              "\n"
              "Дизель: сгорание при постоянном давлении\n"
              "\n"
              "Температура в конце впуска:\n"
              "Ta = (Tк + ΔT + γг·Tг)/(1 + γг) = (293 + 20 + 0,036·750)/(1 + 0,036) = 328,3 К  (2)\n"
              "\n"
              "Действительный коэффициент молекулярного изменения:\n"
              "μ = Mz/Mc = 0,535/0,504 = 1,060 — выше типичных значений  (3)\n");
}

TEST_F(NoteText, RichTextForQt)
{
    const std::string rich = NoteRichText(page().steps);
    // The number gets a cell of its own, aligned to the right, in a table as wide as the page.
    // Indices become sub tags.
    EXPECT_NE(rich.find("<p>Температура в конце впуска:</p>\n<table width=\"100%\" cellspacing=\"0\" "
                        "cellpadding=\"0\"><tr><td>T<sub>a</sub> = (T<sub>к</sub> + ΔT + γ<sub>г</sub>·T<sub>г</sub>)/"
                        "(1 + γ<sub>г</sub>) = (293 + 20 + 0,036·750)/(1 + 0,036) = 328,3 К</td>"
                        "<td align=\"right\">(2)</td></tr></table>\n"),
              std::string::npos)
        << rich;
    EXPECT_NE(rich.find("<p>Дизель: сгорание при постоянном давлении</p>\n"), std::string::npos);
    EXPECT_NE(rich.find("= 1,060 — выше типичных значений</td>"), std::string::npos);
}

TEST_F(NoteText, StepLinesForCheckingFromOutside)
{
    const std::vector<std::string> lines = split(NoteStepLines(page().steps), '\n');
    // Three numbered steps and the branch.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1\tPin\tДавление перед впускными органами\tPin = P0\t0,1\t0,1\tМПа");
    EXPECT_EQ(lines[1], "#\tДизель: сгорание при постоянном давлении");
    EXPECT_EQ(lines[2], "2\tTa\tТемпература в конце впуска\tTa = (Tк + ΔT + γг·Tг)/(1 + γг)\t"
                        "(293 + 20 + 0,036·750)/(1 + 0,036)\t328,3\tК");
    // The key "mu" stands beside the symbol μ in the formula. The range verdict is not part of the
    // line, and the missing unit leaves the tab at the end.
    EXPECT_EQ(lines[3], "3\tmu\tДействительный коэффициент молекулярного изменения\tμ = Mz/Mc\t0,535/0,504\t1,060\t");
    for (const std::string& line : lines) {
        const std::vector<std::string> f = split(line, '\t');
        if (f[0] == "#")
            continue;
        ASSERT_EQ(f.size(), 7u) << line;
        // Face values would not do: 0.535 / 0.504 is 1.0615, not 1.060. The check allows for the
        // rounding of the numbers put in.
        EXPECT_TRUE(SubstitutionAgrees(f[4], f[5])) << line;
    }
}

TEST_F(NoteText, TheRoundingOfTheNumbersPutInIsWhatTheCheckAllows)
{
    // Evaluated at face value the textbook's numbers give 328,2; only the
    // rounding of γг to 0,036 brings 328,3 within reach.
    const std::string numbers = "(293 + 20 + 0,036·750)/(1 + 0,036)";
    EXPECT_EQ(StrFix((293 + 20 + 0.036 * 750) / (1 + 0.036), 0, 1), "328,2");
    // With whole numbers taken as exact, only 0,036 has room to move, from 0.0355 to 0.0365. Even
    // with each of its two places at the end that suits best, the quotient stays between 339.625 /
    // 1.0365 = 327.67 and 340.375 / 1.0355 = 328.71. So 328,2 and 328,3 are within reach, while
    // 328,8, which starts at 328.75, and 327,5 are not.
    const SubstitutionValue exact = EvaluateSubstitution(numbers, {.exactWholeNumbers = true});
    ASSERT_TRUE(exact.ok);
    EXPECT_TRUE(exact.value.meets(ShownInterval("328,3")));
    EXPECT_TRUE(exact.value.meets(ShownInterval("328,2")));
    EXPECT_FALSE(exact.value.meets(ShownInterval("328,8")));
    EXPECT_FALSE(exact.value.meets(ShownInterval("327,5")));
    EXPECT_TRUE(SubstitutionAgrees(numbers, "328,3", {.exactWholeNumbers = true}));
    EXPECT_FALSE(SubstitutionAgrees(numbers, "329,0", {.exactWholeNumbers = true}));
}

TEST_F(NoteText, RangesInWords)
{
    EXPECT_EQ(RangeText({"0,085", "0,088", RangeVerdict::Inside}), "в пределах 0,085…0,088");
    EXPECT_EQ(RangeText({"0,085", "0,088", RangeVerdict::Above}), "выше типичных значений");
    EXPECT_EQ(RangeText({"0,085", "0,088", RangeVerdict::Below}), "ниже типичных значений");
    // The flag decides first: 0.2 counts as inside when it is true. When it is false, the
    // comparison with the lower bound tells above from below.
    EXPECT_EQ(VerdictOf(true, 0.2, 0.085), RangeVerdict::Inside);
    EXPECT_EQ(VerdictOf(false, 0.2, 0.085), RangeVerdict::Above);
    EXPECT_EQ(VerdictOf(false, 0.01, 0.085), RangeVerdict::Below);
}

TEST_F(NoteText, ATableIsItsRowWorkedThroughThenItsName)
{
    NoteSteps steps;
    const Note note(steps);
    note.step(kPin, P0V);
    const Note row = note.table("Номинальный режим, nд = 2200 мин-¹", "Скоростная характеристика");
    constexpr Quantity kNe{"Ne", "N_e", "Эффективная мощность", "кВт", Shown::rounded(1)};
    double xs[] = {0.4, 1.0, 1.1};
    for (int k = 0; k < 3; ++k) {
        const Var X("x", xs[k], Shown::rounded(3));
        // Only the row with x = 1 is kept, where the bracket is 0.87 + 1.13 - 1 = 1 and the power
        // 150.
        row.only(k == 1).step(kNe, 150 * X * (0.87 + 1.13 * X - X * X));
    }
    note.step(kTa, (TkV + dTV + YgV * TgV) / (1 + YgV));

    // The table counts as one step of the note and holds its row's steps inside. Numbering runs
    // through it: 1 before, 2 within, 3 after.
    ASSERT_EQ(steps.steps.size(), 3u);
    ASSERT_EQ(steps.steps[1].steps.size(), 1u);
    EXPECT_EQ(steps.steps[1].steps[0].number, 2);
    EXPECT_EQ(steps.steps[2].number, 3);
    // In the numbers put in, a power is written 1^2 for a program to read; the plain text below
    // has 1². The formula keeps x² in both.
    EXPECT_EQ(NoteStepLines({steps.steps[1]}), "#\tНоминальный режим, nд = 2200 мин-¹:\n"
                                               "2\tNe\tЭффективная мощность\tNe = 150·x·(0,87 + 1,13·x − x²)\t"
                                               "150·1·(0,87 + 1,13·1 − 1^2)\t150\tкВт\n"
                                               "#\tВсе строки — в таблице «Скоростная характеристика».\n");
    EXPECT_EQ(NotePlainText({steps.steps[1]}), "Номинальный режим, nд = 2200 мин-¹:\n"
                                               "\n"
                                               "Эффективная мощность:\n"
                                               "Ne = 150·x·(0,87 + 1,13·x − x²) = 150·1·(0,87 + 1,13·1 − 1²) = 150 кВт  (2)\n"
                                               "\n"
                                               "Все строки — в таблице «Скоростная характеристика».\n");
}

TEST_F(NoteText, NoFieldBreaksTheLine)
{
    NoteSteps steps;
    // A tab or newline left in the caption would shift the fields or split the step into two
    // lines.
    const Quantity odd{"odd", "x", "Подпись\tс табуляцией\nи переводом строки", "ед.", Shown::fixed(1)};
    Note(steps).step(odd, TkV + 1);
    Note(steps).branch("Ветвь\tс табуляцией");
    const std::vector<std::string> lines = split(NoteStepLines(steps.steps), '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(split(lines[0], '\t').size(), 7u);
    EXPECT_EQ(lines[1], "#\tВетвь с табуляцией");
}

TEST_F(NoteText, AnUnwantedNoteRecordsNothing)
{
    double v = 2;
    const Var V("v", v, Shown::fixed(1));
    // A default Note is off: step still computes and returns 2 · 2 + 1 = 5, and a table taken from
    // it is off as well.
    const Note off;
    EXPECT_FALSE(off.on());
    EXPECT_EQ(off.step(kTa, V * V + 1), 5);
    off.branch("ничего");
    EXPECT_FALSE(off.table("строка", "таблица").on());

    NoteSteps steps;
    const Note on(steps);
    EXPECT_FALSE(on.only(false).on());
    EXPECT_TRUE(on.only(true).on());
    // only(false) yields a note that computes without recording, and leaves the note it came from
    // switched on, as the step below shows.
    EXPECT_EQ(on.only(false).step(kTa, V * V + 1), 5);
    EXPECT_TRUE(steps.steps.empty());
    EXPECT_EQ(on.step(kTa, V * V + 1), 5);
    ASSERT_EQ(steps.steps.size(), 1u);
    // The value returned is the plain 5; the recorded text follows kTa, which keeps one decimal.
    EXPECT_EQ(steps.steps[0].result, "5,0");
}

} // namespace
