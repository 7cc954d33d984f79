// The engine pages' notes: every step's numbers give its result, the
// results show the report's texts, every field and worked row of the pages
// has its step, and recording a note leaves every value as it was.
#include "dynamics_support.h"
#include "inside_limits.h"
#include "step_lines.h"

#include "dynamics/dynamics_report.h"
#include "dynamics/dynamics_report_inputs.h"
#include "dynamics/forces_model.h"
#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "shell/note_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using report_checks::Run;

// Tests here set the decimal separator in the shared state, which outlives a single test.
class DynamicsNote : public ::testing::Test {
protected:
    // Clearing the separator keeps a comma set by one test from changing the texts of the next one
    // in the same process.
    void TearDown() override { state().DecSep.clear(); }
};

// The demonstrations of both kinds, units and engine layouts, then random engines.
std::vector<std::vector<std::string>> Variants(int randomCount)
{
    // The empty list stands for the defaults; the other fixed entries each change a few inputs
    // from them.
    std::vector<std::vector<std::string>> list = {
        {},
        {"motor=diesel"},
        {"motor=diesel", "nadduv=1"},
        {"Measure=1"},
        {"bVobr=1", "mFiTeta=90", "i=8"},
        {"motor=diesel", "bNoZ=0"},
        {"bNoZ=0", "Measure=1"},
        {"i=2"},
    };
    // The constant seed gives the same sequence of random numbers on every run, so an engine that
    // fails can be met again.
    std::mt19937 rng(20271218);
    for (int k = 0; k < randomCount; ++k)
        list.push_back(inside_limits::VariantInside(DynamicsReportTable(), rng));
    return list;
}

// The step names of the columns worked through for one row, with the
// report's name of that row's cell.
std::map<std::string, std::string> WorkedRows(bool diesel)
{
    const std::string poliRow = diesel ? ".3" : ".2"; // the first intermediate point
    // Steps are named by column alone, while the report's texts are named by column and row. For a
    // diesel "sgPoli.Vx" leads to "sgPoli.Vx.3", for a petrol engine to "sgPoli.Vx.2".
    std::map<std::string, std::string> rows;
    for (const char* column : {"sgPoli.Vx", "sgPoli.Pcx", "sgPoli.Pzx"})
        rows[column] = column + poliRow;
    for (const char* column : {"sgPj.cosφ+λcos2φ", "sgPj.Pj", "sgTZ.PΣ", "sgTZ.sin(φ+β)/cosβ", "sgTZ.T",
                               "sgTZ.cos(φ+β)/cosβ", "sgTZ.Z", "sgTZ.Z1"})
        rows[column] = std::string(column) + ".2"; // 30°
    return rows;
}

// False when the report refused the engine (and --steps refused it alike).
bool ExpectStepsAgreeWithReport(const std::vector<std::string>& args)
{
    // The run without --steps is the reference: the second run gets the same arguments and must
    // end with the same status and, when refused, the same message.
    const report_checks::Ran shown = Run(DynamicsReport, args);
    std::vector<std::string> withSteps = args;
    withSteps.push_back("--steps");
    const report_checks::Ran note = Run(DynamicsReport, withSteps);
    EXPECT_EQ(note.status, shown.status) << note.err;
    if (shown.status != 0) {
        EXPECT_EQ(note.err, shown.err);
        // A refusal is no failure in itself, since random engines may be impossible; the caller
        // counts the accepted ones.
        return false;
    }
    const std::map<std::string, std::string> texts = step_lines::ShownTexts(shown.out);
    // The kind is read from the report, which has a point 14 only for a diesel, because the
    // arguments need not name the motor.
    const bool diesel = texts.count("sgPoint.Точка.14") > 0;
    // A multiset keeps repeated names, so that a step recorded twice can be told from one recorded
    // once.
    const std::multiset<std::string> names = step_lines::ExpectStepsHold(note.out, texts, WorkedRows(diesel));

    // Every field, every computed point and every worked column.
    std::vector<std::string> results = {"txtmmvp",      "txtmmsk",      "txtmPs",      "txtmCB",       "txtmTsr",
                                        "txtmNe",       "txtmDelNe",    "txtmAizb",    "txtmIo",       "txtmIm",
                                        "txtmDm",       "txtmmm",       "sgPoint.φ.9", "sgPoint.V.9",  "sgPoint.V.6",
                                        "sgPoint.P.8",  "sgPoint.V.8",  "sgPoint.P.9", "sgPoint.P.6",  "sgPoint.P.7",
                                        "sgPoint.P.10", "sgPoint.V.11", "sgPoint.V.12", "sgPoli.Vx",   "sgPoli.Pcx",
                                        "sgPoli.Pzx",   "sgPj.Pj",      "sgTZ.PΣ",     "sgTZ.T",       "sgTZ.sin(φ+β)/cosβ"};
    // Point 14 belongs to the diesel alone. Its compression column also has a step of its own for
    // row 2, beside the one worked through for row 3.
    if (diesel)
        results.insert(results.end(), {"sgPoint.P.14", "sgPoint.V.14", "sgPoli.Pcx.2"});
    // The normal forces are in the report only when their columns are switched on, so their steps
    // are required only then.
    if (texts.count("sgTZ.Z.2"))
        results.insert(results.end(), {"sgTZ.Z", "sgTZ.Z1", "sgTZ.cos(φ+β)/cosβ"});
    // Exactly one: a missing step gives 0 and a repeated one gives 2, and both fail.
    for (const std::string& name : results)
        EXPECT_EQ(names.count(name), 1u) << name;
    // Checks the other direction too. The map's count is 0 or 1, so with the columns hidden no
    // step for Z may appear at all.
    EXPECT_EQ(names.count("sgTZ.Z"), texts.count("sgTZ.Z.2"));

    // The four pages in order, each after its title.
    std::vector<std::string> titles;
    // rfind with position 0 tests only the start of the line. The mark and the tab are one byte
    // each, so substr(2) leaves the bare title, whole even in UTF-8.
    for (const std::string& line : report_checks::Lines(note.out))
        if (line.rfind("#\tДиаграммы", 0) == 0 || line.rfind("#\tИндикаторная", 0) == 0 ||
            line.rfind("#\tТепловой", 0) == 0)
            titles.push_back(line.substr(2));
    // Comparing the whole list catches a title that is missing, repeated or out of place.
    EXPECT_EQ(titles, (std::vector<std::string>{"Тепловой расчет ДВС",
                                                diesel ? "Индикаторная диаграмма дизельного двигателя"
                                                       : "Индикаторная диаграмма бензинового двигателя",
                                                kTZTitle, kTsumTitle}));
    return true;
}

TEST_F(DynamicsNote, EveryStepAgreesWithItsNumbersAndTheReport)
{
    // The 8 fixed and 40 random variants are drawn once, before the loop, so both separators are
    // tried on the same 48 engines.
    const std::vector<std::vector<std::string>> variants = Variants(40);
    for (const char* sep : {".", ","}) {
        state().DecSep = sep;
        int calculated = 0;
        for (const std::vector<std::string>& args : variants) {
            SCOPED_TRACE(testing::PrintToString(args) + " with " + sep);
            calculated += ExpectStepsAgreeWithReport(args);
        }
        // More than 25 of the 48 must be accepted with each separator, or the agreement would have
        // been checked on too few engines.
        EXPECT_GT(calculated, 25);
    }
}

// The pages computed with and without a note, bit for bit.
void ExpectSameBits(const SharedState& plain, const SharedState& noted)
{
    // Compared as integers, 0.0 and −0.0 differ and a NaN equals itself when its bits are the
    // same; the ordinary comparison of doubles says the opposite in both cases.
    auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (const auto& [a, b] : {std::pair{plain.Vb1, noted.Vb1}, {plain.Vc1, noted.Vc1}, {plain.Vzd, noted.Vzd},
                               {plain.Vz2, noted.Vz2}, {plain.Pz2, noted.Pz2}, {plain.Pb1, noted.Pb1},
                               {plain.Pc1, noted.Pc1}, {plain.Pc2, noted.Pc2}, {plain.Pb2, noted.Pb2},
                               {plain.Vr1, noted.Vr1}, {plain.Va1, noted.Va1}, {plain.Pcxz, noted.Pcxz},
                               {plain.omega, noted.omega}, {plain.mmvp, noted.mmvp}, {plain.mmsk, noted.mmsk},
                               {plain.Pj0, noted.Pj0}, {plain.mPs, noted.mPs}, {plain.mCB, noted.mCB},
                               {plain.mTsr, noted.mTsr}, {plain.mNe, noted.mNe}, {plain.mAizb, noted.mAizb},
                               {plain.mIo, noted.mIo}, {plain.mIm, noted.mIm}, {plain.mDm, noted.mDm},
                               {plain.mmm, noted.mmm}})
        EXPECT_EQ(bits(a), bits(b));
    EXPECT_EQ(plain.FiB1, noted.FiB1);
    EXPECT_EQ(plain.VxPoli, noted.VxPoli);
    EXPECT_EQ(plain.PcxPoli, noted.PcxPoli);
    EXPECT_EQ(plain.PzxPoli, noted.PzxPoli);
    // The pairs hold addresses, so the arrays of every degree are compared in place and not copied
    // into the list.
    for (const auto& [a, b] : {std::pair{&plain.PjFi, &noted.PjFi}, {&plain.PsumFi, &noted.PsumFi},
                               {&plain.TFi, &noted.TFi}, {&plain.ZFi, &noted.ZFi}})
        EXPECT_EQ(*a, *b);
}

TEST_F(DynamicsNote, RecordingLeavesEveryValueAsItWas)
{
    for (const SharedState& engine : {dynamics_test::Engine(true), dynamics_test::Engine(false),
                                      dynamics_test::Engine(true, 1), dynamics_test::Engine(false, 1)}) {
        // Both copies start from the same engine and go through the same calls in the same order.
        // Only one is given a note, so a difference can come from nothing but the recording.
        SharedState plain = engine, noted = engine;
        NoteSteps steps;
        ASSERT_TRUE(IndicatorShow(plain).ok);
        ASSERT_TRUE(IndicatorShow(noted, {}, Note(steps)).ok);
        ASSERT_TRUE(sgTsumFill(plain).ok);
        ASSERT_TRUE(sgTsumFill(noted, Note(steps)).ok);
        ExpectSameBits(plain, noted);
        // The steps of both calls add up here. Without this check equal states would prove
        // nothing, since the note might have recorded no steps.
        EXPECT_GT(steps.numbered, 30);
        // The forces' note only reads what the diagram left.
        const GridTexts table = sgTZFill(plain);
        NoteSteps forces;
        // The angle chosen for the note, 375°, may change only which row is worked through, never
        // the table returned.
        EXPECT_EQ(sgTZFill(plain, Note(forces), 375), table);
        EXPECT_GE(forces.numbered, 7);
    }
}

TEST_F(DynamicsNote, TheForcesAreWorkedThroughForTheAngleChosen)
{
    state().DecSep = ",";
    SharedState st = dynamics_test::Engine(true);
    // The diagram has to be computed first: the table of forces, the steps and FiZ2 used below are
    // all taken from the state it leaves.
    ASSERT_TRUE(IndicatorShow(st).ok);
    const GridTexts table = sgTZFill(st);
    // The vector is a temporary, kept alive by the reference bound to it until the end of the
    // test.
    const std::vector<int>& angles = std::vector<int>(TZAngles().begin(), TZAngles().end());
    // A diesel's z″ lies between table angles or on one: its forces
    // come from the expansion polytrope, not from Pz″ the diagram keeps.
    for (int fi : {0, 30, 375, 390, 420, 720, st.FiZ2 - st.FiZ2 % 30}) {
        // The last angle of the list is FiZ2 brought down to a multiple of 30: 377 would give 377
        // − 17 = 360.
        SCOPED_TRACE(fi);
        // Row 0 of the table holds the headings, so the position among the angles is moved on by
        // one.
        const std::size_t row = std::find(angles.begin(), angles.end(), fi) - angles.begin() + 1;
        const std::vector<NoteStep> steps = TZSteps(st, fi).steps;
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].row, "φ = " + std::to_string(fi) + "°");
        // The results are looked up by name, so the order of the steps does not matter. A step
        // that is absent reads as an empty text and then differs from a filled cell.
        std::map<std::string, std::string> results;
        for (const NoteStep& s : steps[0].steps)
            results[s.name] = s.result;
        EXPECT_EQ(results["sgTZ.PΣ"], table[row][1]);
        EXPECT_EQ(results["sgTZ.sin(φ+β)/cosβ"], table[row][2]);
        EXPECT_EQ(results["sgTZ.T"], table[row][3]);
        EXPECT_EQ(results["sgTZ.cos(φ+β)/cosβ"], table[row][4]);
        EXPECT_EQ(results["sgTZ.Z"], table[row][5]);
        EXPECT_EQ(results["sgTZ.Z1"], table[row][6]);
    }
    // The refused angles fail in different ways: 45 is whole but not in the table, 30.5 is not
    // whole, −30 and 750 lie outside the cycle, and NaN is no number.
    for (double fi : {45.0, 30.5, -30.0, 750.0, std::nan("")}) {
        EXPECT_FALSE(TZAngleRefusal(fi).empty()) << fi;
        // Only whole angles can be handed on as an int. 30.5 rounds to 30 and drops out, and NaN
        // equals nothing, itself included, so it never reaches the cast, whose result would be
        // undefined.
        if (fi == std::nearbyint(fi)) {
            EXPECT_TRUE(TZSteps(st, static_cast<int>(fi)).steps.empty());
        }
    }
    EXPECT_TRUE(TZAngleRefusal(375).empty());
}

TEST_F(DynamicsNote, TheStudentsLines)
{
    state().DecSep = ",";
    SharedState st = dynamics_test::Engine(true);
    const std::string pv = NotePlainText(IndicatorSteps(st).steps);
    ASSERT_TRUE(IndicatorShow(st).ok);
    // The total force's steps are taken after IndicatorShow, from the state that the diagram has
    // filled.
    const std::string tsum = NotePlainText(TsumSteps(st).steps);
    // Parts of lines are sought, not whole ones, so most entries fix only the formula and leave
    // the numbers after it free. The first fixes its numbers as well: 540 − 56 = 484. The comma in
    // 0,9 follows from the separator set above.
    for (const char* line : {"φb′ = 540 − ψ = 540 − 56 = 484", "Pz″ = 0,9·Pz", "Pc″ = Pc + (Pz − Pc)/3",
                             "Vr′ = Va − 0,14·Vh", "Первая из шести промежуточных точек",
                             "ЦБ = Vh·λ/4", "Pj0 = −mвп·(10⁻⁶·R·ω²)"})
        EXPECT_NE(pv.find(line), std::string::npos) << line << "\nin\n" << pv;
    for (const char* line : {"Tср = FΣT/φпер", "Nе = π·Tср·D²·R·nн·ηм·10⁶/(4·9550)", "Iо = Aизб/(δн·ω²)",
                             "mм = 4·Iм/Dм²"})
        EXPECT_NE(tsum.find(line), std::string::npos) << line << "\nin\n" << tsum;
}

TEST_F(DynamicsNote, ARefusedPageHasNoNote)
{
    SharedState st = dynamics_test::Engine(false);
    // A negative piston mass is refused by both routes: through the state the note has no steps,
    // and through the arguments the report prints no partial note.
    st.mmp = -1;
    EXPECT_TRUE(IndicatorSteps(st).steps.empty());
    const report_checks::Ran refused = report_checks::Run(DynamicsReport, {"mmp=-1", "--steps"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
}

} // namespace
