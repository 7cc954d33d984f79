// The thermal calculation's note: every step's numbers give its result,
// every result the window shows has its step with the window's text, the
// branches are those the calculation took, and recording a note leaves
// every value as it was.
#include "inside_limits.h"
#include "report_checks.h"
#include "step_lines.h"
#include "substitution_eval.h"
#include "thermal_support.h"

#include "shell/note_text.h"
#include "shell/state.h"
#include "thermal/thermal_note.h"
#include "thermal/thermal_report.h"
#include "thermal/thermal_report_inputs.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace thermal_test;

namespace {

using report_checks::Cells;
using report_checks::Lines;
using report_checks::Run;

// Clears the global decimal separator after each test, because several tests set it and a leftover
// "," would change the number texts of whichever test runs next.
class ThermalNote : public ::testing::Test {
protected:
    void TearDown() override { state().DecSep.clear(); }
};

// The demonstrations of every engine kind and unit, then random engines
// with every number inside its limits.
std::vector<std::vector<std::string>> Variants(int randomCount)
{
    // The empty list is the plain demonstration engine. With Measure=1 the speed is in rad/s, so
    // 335 stands for about 3199 min⁻¹ and 230 for about 2196.
    std::vector<std::vector<std::string>> list = {
        {}, {"motor=diesel"}, {"motor=diesel", "nadduv=1"}, {"nadduv=1", "ohl=1"}, {"Measure=1", "nnMot=335"},
        {"motor=diesel", "nadduv=1", "ohl=1", "kamera=1", "Measure=1", "nnMot=230"},
    };
    // The fixed seed gives the same generator sequence on each run, so an engine that fails can be
    // met again.
    std::mt19937 rng(20270227);
    for (int k = 0; k < randomCount; ++k)
        list.push_back(inside_limits::VariantInside(ThermalReportTable(), rng));
    return list;
}

// The report's text of each value it shows by name; the combustion
// equation's coefficients as its line writes them.
std::map<std::string, std::string> ShownTexts(const std::string& out)
{
    // Rows with an empty text are kept as empty strings, and the caller passes over them. State
    // lines have two cells and so never enter the map.
    std::map<std::string, std::string> texts;
    for (const std::string& line : Lines(out)) {
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() >= 3)
            texts[cells[0]] = cells[2];
        if (cells.size() == 2 && cells[0] == "lTz") {
            const std::string& eq = cells[1];
            // Offsets and sizes are both in bytes, so the multibyte signs are skipped whole.
            // "0.00282∙Tz² + 20.82∙Tz – 77491.7 = 0" gives Az 0.00282, Bz 20.82 and Cz 77491.7.
            const std::size_t a = eq.find("∙Tz² + "), b = eq.find("∙Tz – "), c = eq.find(" = 0");
            texts["Az"] = eq.substr(0, a);
            texts["Bz"] = eq.substr(a + std::string("∙Tz² + ").size(), b - a - std::string("∙Tz² + ").size());
            texts["Cz"] = eq.substr(b + std::string("∙Tz – ").size(), c - b - std::string("∙Tz – ").size());
        }
    }
    return texts;
}

std::set<std::string> IntersectionOf(const std::set<std::string>& a, const std::set<std::string>& b)
{
    // Compares numbers as written, not by value: "0,000" and "0" count as different entries.
    std::set<std::string> both;
    for (const std::string& x : a)
        if (b.count(x))
            both.insert(x);
    return both;
}

// Whole numbers are constants and inputs as typed, exact, so that a divisor
// such as n2 − 1 is no interval around zero; where a result shown without
// decimals (gе) or rounded to a whole number stands in the substitution,
// every whole number stands for its rounding.
SubstitutionRules RulesFor(const std::string& substitution, const std::set<std::string>& wholeResults)
{
    // One match is enough to drop exactness for the whole substitution. An input that merely reads
    // the same as an earlier whole result is then widened too, which loosens the check but cannot
    // make a right step fail.
    for (const std::string& number : step_lines::Numbers(substitution))
        if (wholeResults.count(number))
            return {};
    return {.exactWholeNumbers = true};
}

// What --steps prints against what the report shows for the same engine;
// false when both refused it.
bool ExpectStepsAgreeWithReport(const std::vector<std::string>& args)
{
    // Runs the report twice with the same arguments, once plain and once with --steps, then checks
    // in both directions: each step against the shown text, and each shown text against the list
    // of steps.
    const inside_limits::Ran shown = Run(ThermalReport, args);
    std::vector<std::string> withSteps = args;
    withSteps.push_back("--steps");
    const inside_limits::Ran note = Run(ThermalReport, withSteps);
    EXPECT_EQ(note.status, shown.status) << note.err;
    if (shown.status != 0 || note.status != 0) {
        // A refusal must read the same either way, and the --steps run must not leave half a note
        // on stdout.
        EXPECT_EQ(note.err, shown.err);
        EXPECT_EQ(note.out, "");
        return false;
    }
    const std::map<std::string, std::string> texts = ShownTexts(shown.out);
    // The sets grow line by line, so a substitution is judged by the results printed up to that
    // point; a step can only use numbers already calculated.
    std::set<std::string> stepped, wholeResults, zeroResults;
    int number = 0;
    for (const std::string& line : Lines(note.out)) {
        if (line.rfind("#\t", 0) == 0)
            continue;
        // Of the seven fields the checks use the step's number (0), the result's name (1), the
        // substitution (4) and the result's text (5).
        const std::vector<std::string> f = step_lines::Fields(line);
        if (f.size() != 7u) {
            ADD_FAILURE() << "not seven fields: " << line;
            continue;
        }
        // Steps count from 1 without gaps; lines starting with "#" and a tab carry no number and
        // do not advance the count.
        EXPECT_EQ(f[0], std::to_string(++number)) << line;
        EXPECT_TRUE(stepped.insert(f[1]).second) << "twice: " << line;
        // Values the window does not show (ΔHu, S, nн from ωн) have no text to match.
        if (const auto text = texts.find(f[1]); text != texts.end() && !text->second.empty()) {
            EXPECT_EQ(f[5], text->second) << line;
        }
        // Drops a leading minus, since the comparison with bool yields 1 or 0 as the start
        // position. An empty text is left as it is, because index 0 of an empty string reads as a
        // null character.
        const std::string magnitude = f[5].substr(f[5][0] == '-');
        // Evaluated before this line's own result joins wholeResults; otherwise a result equal to
        // one of its own operands would loosen its own check.
        const SubstitutionValue v = EvaluateSubstitution(f[4], RulesFor(f[4], wholeResults));
        if (f[5].find_first_of(".,") == std::string::npos)
            wholeResults.insert(magnitude);
        // Any text made of zeros and separators alone counts as zero, such as "0" or "0,000".
        if (magnitude.find_first_not_of("0.,") == std::string::npos)
            zeroResults.insert(magnitude);
        // A tiny engine's results shown as 0,000 say nothing a divisor can take.
        if (!v.ok && !IntersectionOf(step_lines::Numbers(f[4]), zeroResults).empty())
            continue;
        EXPECT_TRUE(v.ok) << line << ": " << v.error;
        // Printed operands are rounded, so the two intervals need only meet. For Ta, (293 + 20 +
        // 0,067·1050)/(1 + 0,067) works out at 359.28 while the note shows 359,5; with γг anywhere
        // from 0.0665 to 0.0675 the quotient runs from about 358.95 to 359.60, which covers it.
        EXPECT_TRUE(v.ok && v.value.meets(ShownInterval(f[5]))) << line;
    }
    for (const auto& [name, text] : texts)
        if (!text.empty()) {
            // The reverse direction: a result added to the window without a step in the note fails
            // here.
            EXPECT_TRUE(stepped.count(name)) << name << " is shown without a step";
        }
    return true;
}

TEST_F(ThermalNote, EveryStepAgreesWithItsNumbersAndTheReport)
{
    const std::vector<std::vector<std::string>> variants = Variants(150);
    for (const char* sep : {".", ","}) {
        state().DecSep = sep;
        int calculated = 0;
        for (const std::vector<std::string>& args : variants) {
            SCOPED_TRACE(testing::PrintToString(args) + " with " + sep);
            // Adds 1 for an engine that was calculated and 0 for one that both runs refused.
            calculated += ExpectStepsAgreeWithReport(args);
        }
        // Of 156 engines more than 100 must really be calculated, so that refusals alone cannot
        // make the test pass.
        EXPECT_GT(calculated, 100);
    }
}

// The demonstration engine's note; in rad/s at the speed it has in min⁻¹.
NoteSteps StepsOf(const ThermalSwitches& switches)
{
    SharedState st;
    ThermalInputs in = Demo(switches);
    // The demonstration speed comes in min⁻¹. 3200 gives 335.1 and is rounded to 335, the number
    // the expected lines quote.
    if (switches.Measure == 1)
        in.nnMot = std::round(in.nnMot * M_PI / 30);
    const ThermalOutcome outcome = ProgCalc(in, switches, st);
    EXPECT_TRUE(outcome.ok) << outcome.refusal;
    return ThermalSteps(outcome);
}

// Compares bit patterns rather than values, so 0 and -0 differ and equal NaNs agree. The cast
// compiles only while the results' size is a whole number of doubles.
TEST_F(ThermalNote, RecordingLeavesEveryValueAsItWas)
{
    using Bits = std::array<std::uint64_t, sizeof(ThermalResults) / sizeof(double)>;
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo, kDieselTurboOhl})
        for (int Measure : {0, 1})
            for (int kamera : {0, 1}) {
                ThermalSwitches s = e.switches;
                s.Measure = Measure;
                s.kamera = kamera;
                const ThermalInputs in = Demo(s);
                // A fresh note for each engine, so the count below belongs to this calculation
                // alone.
                NoteSteps steps;
                const ThermalKind kind = TipMotor(s);
                EXPECT_EQ(std::bit_cast<Bits>(ComputeThermalCycle(in, kind, kamera, Measure, Note(steps))),
                          std::bit_cast<Bits>(ComputeThermalCycle(in, kind, kamera, Measure)))
                    << e.label;
                // Equal values prove little if nothing was recorded, hence a floor on the number
                // of steps.
                EXPECT_GT(steps.numbered, 40);
            }
}

TEST_F(ThermalNote, BranchesAsTheCalculationTookThem)
{
    // The expected string joins the branch titles in the order they were taken, each closed by
    // ";", so a missing, extra or swapped branch shows up.
    struct Case {
        ThermalSwitches switches;
        const char* branches;
    };
    const Case cases[] = {
        {kPetrol.switches, "Без наддува;Бензин;α < 1;Бензиновый двигатель;"},
        {kPetrolTurbo.switches, "Турбонаддув;Бензин;α < 1;Бензиновый двигатель;"},
        {kDiesel.switches, "Без наддува;Дизельное топливо;Дизель;Неразделенная камера сгорания;"},
        {Switches(true, true, true, 1), "Турбонаддув;Дизельное топливо;Дизель;Разделенная камера сгорания;"},
        {Switches(false, false, false, 0, 1), "Без наддува;Скорость задана угловой ωн, рад/с;Бензин;α < 1;"
                                              "Бензиновый двигатель;"},
    };
    for (const Case& c : cases) {
        std::string taken;
        // The loop keeps the temporary note alive because steps is its direct member; before
        // C++23, reaching the steps through a function that returns a reference would not.
        for (const NoteStep& s : StepsOf(c.switches).steps)
            if (s.kind == StepKind::Branch)
                taken += s.text.substr(0, s.text.find(':')) + ";";
        EXPECT_EQ(taken, c.branches);
    }
}

TEST_F(ThermalNote, TheStudentsLines)
{
    // Set before the notes are made, since the expected lines are written with commas.
    state().DecSep = ",";
    const std::string petrol = NotePlainText(StepsOf(kPetrol.switches).steps);
    const std::string diesel = NotePlainText(StepsOf(kDieselTurbo.switches).steps);
    const std::string rad = NotePlainText(StepsOf(Switches(false, false, false, 0, 1)).steps);
    // Each expected text pins the formula, the substitution, the rounding and, where quoted, the
    // step's number. The match is by substring, so the rest of the note may change freely.
    const std::pair<const std::string*, const char*> lines[] = {
        {&petrol, "Температура в конце впуска:\n"
                  "Ta = (To + ΔT + γг·Tг)/(1 + γг) = (293 + 20 + 0,067·1050)/(1 + 0,067) = 359,5 К — в пределах "
                  "340…400  (2)\n"},
        {&petrol, "Cvz = B + A·Tz = 20,82 + 0,00282·2719,9 = 28,491"},
        {&petrol, "D = (4·Vh/(π·(S/D)))^(1/3) = (4·0,526/(π·0,87))^(1/3) = 0,917 дм"},
        {&diesel, "Tк = To·(Pк/Po)^((nк − 1)/nк) = 293·(0,17/0,1)^((1,8 − 1)/1,8) = 370,9 К  (1)\n"},
        {&diesel, "ρк = Pк·10⁶/(287,1·Tк) = 0,17·10⁶/(287,1·370,9) = 1,596 кг/м³"},
        {&diesel, "Pм = 0,09 + 0,012·vп = 0,09 + 0,012·9,2 = 0,200 МПа"},
        {&rad, "Скорость задана угловой ωн, рад/с: в формулы входит частота вращения nн\n\n"
               "Частота вращения коленчатого вала:\n"
               "nн = ωн·30/π = 335·30/π = 3199,0 мин-¹  (6)\n\n"
               "Средний показатель политропы сжатия:\n"
               "n1 = 1,41 − 100/nн = 1,41 − 100/3199,0 = 1,379"},
    };
    for (const auto& [text, line] : lines)
        EXPECT_NE(text->find(line), std::string::npos) << line << "\nin\n" << *text;
}

TEST_F(ThermalNote, ARangeSaysWhereTheResultLies)
{
    state().DecSep = ",";
    SharedState st;
    // A compression ratio of 10 at 5600 min⁻¹ puts Pc above and Yg below the petrol ranges while
    // Ta stays inside, so one engine shows all three wordings.
    ThermalInputs in = Demo(kPetrol.switches);
    in.E = 10;
    in.nnMot = 5600;
    const NoteSteps steps = ThermalSteps(ProgCalc(in, kPetrol.switches, st));
    std::map<std::string, std::string> verdicts;
    for (const NoteStep& s : steps.steps)
        if (s.range)
            verdicts[s.name] = RangeText(*s.range);
    // A name without a range yields an empty text here and fails the comparison. For Pm the
    // absence itself is the point, so it is counted instead of looked up.
    EXPECT_EQ(verdicts["Pc"], "выше типичных значений");
    EXPECT_EQ(verdicts["Ta"], "в пределах 340…400");
    EXPECT_EQ(verdicts["Yg"], "ниже типичных значений");
    EXPECT_EQ(verdicts.count("Pm"), 0u); // no typical range, only the usual value beside it
}

TEST_F(ThermalNote, ARefusedCalculationHasNoNote)
{
    SharedState st;
    ThermalInputs in = Demo(kDiesel.switches);
    in.E = 1;
    const ThermalOutcome refused = ProgCalc(in, kDiesel.switches, st);
    // Stops here if the engine was accepted, since the empty note is only required of a refusal.
    ASSERT_FALSE(refused.ok);
    EXPECT_TRUE(ThermalSteps(refused).steps.empty());
}

} // namespace
