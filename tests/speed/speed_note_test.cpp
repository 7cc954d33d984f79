// The speed characteristic's note: every step's numbers give its result,
// the regime fields and the nominal row of the table show the report's
// texts, and recording a note leaves every value as it was.
#include "inside_limits.h"
#include "speed_support.h"
#include "step_lines.h"

#include "shell/note_text.h"
#include "speed/speed_model.h"
#include "speed/speed_note.h"
#include "speed/speed_report.h"
#include "speed/speed_report_inputs.h"
#include "speed/speed_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using report_checks::Run;

// The separator lives in the shared state(), so it is cleared after each test; otherwise a comma
// set here would change the numbers printed by later tests.
class SpeedNote : public ::testing::Test {
protected:
    void TearDown() override { state().DecSep.clear(); }
};

// The demonstrations of every engine kind and unit, then random engines.
std::vector<std::vector<std::string>> Variants(int randomCount)
{
    std::vector<std::vector<std::string>> list = {
        {}, {"motor=diesel"}, {"motor=diesel", "kamera=1"}, {"Measure=1", "nn=230"},
        {"motor=diesel", "Measure=1", "nn=230.5"},
    };
    // A fixed seed repeats the same engines on every run, and the one generator moves on from
    // variant to variant.
    std::mt19937 rng(20270427);
    for (int k = 0; k < randomCount; ++k)
        list.push_back(inside_limits::VariantInside(SpeedReportTable(), rng));
    return list;
}

// False when the report refused the engine (and --steps refused it alike).
bool ExpectStepsAgreeWithReport(const std::vector<std::string>& args)
{
    // The report runs twice on the same arguments, plain and with --steps. The plain output
    // supplies the texts that the numbers in the steps are compared with.
    const report_checks::Ran shown = Run(SpeedReport, args);
    std::vector<std::string> withSteps = args;
    withSteps.push_back("--steps");
    const report_checks::Ran note = Run(SpeedReport, withSteps);
    EXPECT_EQ(note.status, shown.status) << note.err;
    if (shown.status != 0) {
        // A refusal must read the same with and without --steps; there are then no steps to check.
        EXPECT_EQ(note.err, shown.err);
        return false;
    }
    const std::map<std::string, std::string> texts = step_lines::ShownTexts(shown.out);
    // Only a diesel report shows txtGtx, so its presence tells the engine kind without reading the
    // arguments, which may leave the motor to its default.
    const bool diesel = texts.count("txtGtx") > 0;
    // The nominal point is row 7 of the diesel table and row 6 of the petrol one, because the
    // diesel has one more point below nominal speed.
    const std::string row = diesel ? ".7" : ".6"; // the nominal point
    std::map<std::string, std::string> shownAs;
    // The note calculates these columns for the nominal point, so a step named sgSkor.Ne is
    // matched with the cell sgSkor.Ne.7 or sgSkor.Ne.6.
    for (const char* column : {"sgSkor.Ne", "sgSkor.Mд", "sgSkor.Gт", "sgSkor.ge"})
        shownAs[column] = column + row;
    // A multiset keeps repeats, so the count of exactly one below catches a result that is noted
    // twice as well as one that is missing.
    const std::multiset<std::string> names = step_lines::ExpectStepsHold(note.out, texts, shownAs);
    std::vector<std::string> results = {"txtMn",     "txtMmax", "txtGtn",    "txtgemin",  "txtno",    "txtnMmax",
                                        "txtngemin", "txtnx",   "sgSkor.Ne", "sgSkor.Mд", "sgSkor.Gт", "sgSkor.ge"};
    if (diesel)
        results.push_back("txtGtx");
    for (const std::string& name : results)
        EXPECT_EQ(names.count(name), 1u) << name;
    return true;
}

TEST_F(SpeedNote, EveryStepAgreesWithItsNumbersAndTheReport)
{
    const std::vector<std::vector<std::string>> variants = Variants(100);
    for (const char* sep : {".", ","}) {
        state().DecSep = sep;
        int calculated = 0;
        for (const std::vector<std::string>& args : variants) {
            // The trace adds the arguments and the separator to failures raised inside the helper,
            // which could not be told apart otherwise.
            SCOPED_TRACE(testing::PrintToString(args) + " with " + sep);
            calculated += ExpectStepsAgreeWithReport(args);
        }
        // There are 105 variants, 5 fixed and 100 random. More than 60 must be calculated with
        // each separator, so that refusals cannot empty the test.
        EXPECT_GT(calculated, 60);
    }
}

TEST_F(SpeedNote, RecordingLeavesEveryValueAsItWas)
{
    for (const SharedState& engine : {speed_test::Petrol(), speed_test::Petrol(1), speed_test::Diesel(1),
                                      speed_test::Diesel(2), speed_test::Diesel(1, 1)}) {
        // Two copies of one engine go through the same calculation, one of them with a note. Both
        // calls on the noted copy append to the same steps.
        SharedState plain = engine, noted = engine;
        NoteSteps steps;
        ASSERT_TRUE(CalcSkor(plain).ok && sgSkorFill(plain).ok);
        ASSERT_TRUE(CalcSkor(noted, Note(steps)).ok && sgSkorFill(noted, Note(steps)).ok);
        // Comparing bits is stricter than ==: it tells 0 from -0 and accepts a NaN only against
        // the same NaN. No rounding difference caused by noting can pass.
        for (const auto& [a, b] : {std::pair{plain.Mn, noted.Mn}, {plain.Mmax, noted.Mmax}, {plain.Gtn, noted.Gtn},
                                   {plain.Gtx, noted.Gtx}, {plain.gemin, noted.gemin}, {plain.nx, noted.nx},
                                   {plain.gemax, noted.gemax}, {plain.Gtmax, noted.Gtmax}, {plain.Nex, noted.Nex}})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b));
        // Pairs of pointers avoid copying the arrays into the list.
        for (const auto& [a, b] : {std::pair{&plain.Ne, &noted.Ne}, {&plain.Md, &noted.Md}, {&plain.Gt, &noted.Gt},
                                   {&plain.ge, &noted.ge}})
            EXPECT_EQ(*a, *b);
        EXPECT_GT(steps.numbered, 12);
    }
}

TEST_F(SpeedNote, TheStudentsLines)
{
    state().DecSep = ",";
    // The lambda returns a value, so it has to use EXPECT_TRUE; ASSERT_TRUE works only in
    // functions returning void. CalcSkor runs first because SkorSteps is given a state with its
    // regime values already calculated.
    const std::string diesel = NotePlainText(SkorSteps([] {
        SharedState st = speed_test::Diesel(1);
        EXPECT_TRUE(CalcSkor(st).ok);
        return st;
    }()).steps);
    // These are the literal texts, with decimal commas and rounded results: 941630 / 2200 = 428.01
    // is shown as 428, and the rounded 428 is what the next line multiplies.
    for (const char* line : {
             "Дизель с неразделенной камерой сгорания: Kм = 1,189225",
             "Mн = 9550·Nен/nн = 9550·98,6/2200 = 428 Н·м  (1)",
             "Mmax = Kм·Mн = 1,189225·428 = 509 Н·м",
             "nх = nн·(1 + δр) = 2200·(1 + 0,075) = 2365 мин-¹",
             "Номинальный режим, точка 7: nд = 2200 мин-¹",
             "Все строки — в таблице «Скоростная характеристика дизельного двигателя».",
         })
        EXPECT_NE(diesel.find(line), std::string::npos) << line << "\nin\n" << diesel;
}

TEST_F(SpeedNote, ARefusedCharacteristicHasNoNote)
{
    SharedState st = speed_test::Diesel(1);
    st.Deltareg = 0;
    // SkorSteps itself returns no steps for δр = 0, although CalcSkor was not called on this
    // state.
    EXPECT_TRUE(SkorSteps(st).steps.empty());
    // Through the report the same engine ends with status 2 and a bare stdout, so --steps leaves
    // no half-written note.
    const report_checks::Ran refused = report_checks::Run(SpeedReport, {"motor=diesel", "Deltareg=0", "--steps"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
}

} // namespace
