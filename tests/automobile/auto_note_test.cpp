// The notes of the automobile's pages "Расчет", the dynamic and the fuel
// economy characteristics: every step's numbers give its result, every
// field of the page and the worked rows show the report's texts, the
// branches are those taken, and recording a note leaves every value as it
// was.
#include "auto_support.h"
#include "inside_limits.h"
#include "step_lines.h"

#include "automobile/auto_note.h"
#include "automobile/auto_params.h"
#include "automobile/auto_report.h"
#include "automobile/auto_report_inputs.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_model.h"
#include "shell/note_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using report_checks::Run;

// Some tests set the decimal separator in the shared state, so it is cleared after each test and
// cannot carry over into the next one.
class AutoNote : public ::testing::Test {
protected:
    void TearDown() override { state().DecSep.clear(); }
};

// Eight hand-picked argument lists come first, then randomCount random ones, so Variants(60) gives
// 68. The empty list runs the report without any argument of its own.
std::vector<std::vector<std::string>> Variants(int randomCount)
{
    std::vector<std::vector<std::string>> list = {
        {},
        {"motor=diesel"},
        {"motor=diesel", "kamera=1", "bGruzDin=1", "bGruzEcon=0"},
        {"PramUskor=3", "Uskor=0.8"},
        {"PramUskor=3", "Uskor=calc", "LinEcon=1"},
        {"Measure=1"},
        {"thermal=1"},
        {"thermal=1", "motor=diesel"},
    };
    // The seed is fixed, so a failing random variant can be met again by running the test again.
    std::mt19937 rng(20270627);
    for (int k = 0; k < randomCount; ++k)
        list.push_back(inside_limits::VariantInside(AutomobileReportTable(), rng));
    return list;
}

// Runs the report twice on the same arguments, plain and with --steps, and holds the steps of the
// second run against the texts of the first. Returns false when the plain run refuses the
// arguments, true when there were steps to check; failed expectations do not change the result.
bool ExpectStepsAgreeWithReport(const std::vector<std::string>& args)
{
    const report_checks::Ran shown = Run(AutomobileReport, args);
    std::vector<std::string> withSteps = args;
    withSteps.push_back("--steps");
    const report_checks::Ran note = Run(AutomobileReport, withSteps);
    EXPECT_EQ(note.status, shown.status) << note.err;
    // A refused variant has no steps to compare, but asking for them must not change the refusal:
    // both runs have to end with the same status and the same error text.
    if (shown.status != 0) {
        EXPECT_EQ(note.err, shown.err);
        return false;
    }
    const std::map<std::string, std::string> texts = step_lines::ShownTexts(shown.out);
    // The dynamic characteristic is worked through at the first gear's third
    // point, the economy at the first row of the first line.
    std::map<std::string, std::string> shownAs;
    // A step carries the bare column name while the report's texts are keyed by row as well, so
    // "sgDin.v" is looked up as "sgDin.v.3".
    for (const char* column : {"sgDin.v", "sgDin.Pк", "sgDin.Pв", "sgDin.D"})
        shownAs[column] = column + std::string(".3");
    const std::vector<std::string> economy = {"sgEcon.v", "sgEcon.Ne", "sgEcon.Ne/N'e", "sgEcon.Kн", "sgEcon.ge",
                                              "sgEcon.Qs"};
    // Same mapping for the economy, with the first row: "sgEcon.Qs" becomes "sgEcon.Qs.1".
    for (const std::string& column : economy)
        shownAs[column] = column + ".1";
    // A multiset keeps repeated names, so the counts below catch a step recorded twice as well as
    // one left out.
    const std::multiset<std::string> names = step_lines::ExpectStepsHold(note.out, texts, shownAs);
    for (const char* name : {"txtma", "txtGa", "txtGgRealy", "txtGg", "txtGo", "txtFlob", "txtNen", "txtrk",
                             "txtio", "txtik1", "txtqz", "sgTrans.iтр.1", "sgTrans.v.1", "sgTrans.iк.2",
                             "sgTrans.iтр.2", "sgTrans.v.2", "sgDin.v", "sgDin.Pк", "sgDin.Pв", "sgDin.D",
                             "sgEcon.v", "sgEcon.Ne"})
        EXPECT_EQ(names.count(name), 1u) << name;
    // The load share and what follows from it where the engine holds the road.
    const bool holds = texts.at("sgEcon.Kн.1") != "-";
    // With "-" in the first row's Kн cell there is no load share, and the note must then have no
    // step for Kн or Qs; otherwise exactly one of each.
    for (const char* column : {"sgEcon.Kн", "sgEcon.Qs"})
        EXPECT_EQ(names.count(column), holds ? 1u : 0u) << column;
    // The newline belongs to the searched text, so a longer title that merely begins with the same
    // words does not count.
    for (const char* page : {"Расчет", "Динамическая характеристика", "Экономическая характеристика"})
        EXPECT_NE(note.out.find(std::string("#\t") + page + "\n"), std::string::npos) << page;
    return true;
}

TEST_F(AutoNote, EveryStepAgreesWithItsNumbersAndTheReport)
{
    // The list is built once, so both separators are tried on the same variants.
    const std::vector<std::vector<std::string>> variants = Variants(60);
    for (const char* sep : {".", ","}) {
        state().DecSep = sep;
        int calculated = 0;
        for (const std::vector<std::string>& args : variants) {
            SCOPED_TRACE(testing::PrintToString(args) + " with " + sep);
            calculated += ExpectStepsAgreeWithReport(args);
        }
        // Refused variants pass with little checked. Requiring more than 15 calculated ones for
        // each separator keeps the test from passing on refusals alone.
        EXPECT_GT(calculated, 15);
    }
}

// With the thermal calculation the four engine pages come first, each
// numbered from 1 after its title, in the wizard's order.
TEST_F(AutoNote, EnginePagesComeFirstInTheWizardsOrder)
{
    // No motor is named here, and the titles expected below are those of the petrol engine.
    const report_checks::Ran note = report_checks::Run(AutomobileReport, {"thermal=1", "--steps"});
    ASSERT_EQ(note.status, 0) << note.err;
    step_lines::ExpectPagesInOrder(note.out, {"Тепловой расчет ДВС", "Индикаторная диаграмма бензинового двигателя",
                                   "Диаграммы тангенциальных и нормальных сил", "Диаграммы суммарных тангенциальных сил",
                                   "Скоростная характеристика бензинового двигателя", "Расчет",
                                   "Динамическая характеристика", "Экономическая характеристика"});
}

TEST_F(AutoNote, RecordingLeavesEveryValueAsItWas)
{
    // Each case gives the motor type, PramUskor, the flag handed to CalcKol as given, and the load
    // flag used for both characteristics. Type 0 takes the demonstration task, 1 and 2 the diesel
    // one.
    for (const auto& [MotorType, PramUskor, given, loaded] :
         {std::tuple{0, 2, false, false}, {1, 3, true, true}, {2, 3, false, true}}) {
        SharedState engine;
        if (MotorType == 0)
            autotest::DemoTask(engine);
        else
            autotest::DieselTask(engine, MotorType);
        engine.PramUskor = PramUskor;
        engine.Uskor = 0.8;
        engine.bGruzDin = engine.bGruzEcon = loaded;
        engine.ro = 0.725;
        engine.LinEcon = 3;
        // Three road values to match LinEcon = 3; the per-line result vectors below get three
        // slots each for the same reason.
        engine.PsiEcon = {0.8 * engine.Psipr, engine.Psipr, 1.2 * engine.Psipr};
        for (std::vector<double>* line :
             {&engine.QsnLin, &engine.QsmaxLin, &engine.vmaxLin, &engine.QsminLin, &engine.vQsminLin, &engine.Qs0Lin})
            line->assign(3, 0.0);
        autotest::Prepared(engine);
        // Both copies are taken after the preparation, so they start out equal and any later
        // difference comes from recording the note.
        SharedState plain = engine, noted = engine;
        NoteSteps steps;
        // The calculations run in the same order on both copies, CalcNe before CalcKol and the
        // tables last, each on the state left by the one before.
        ASSERT_EQ(automobile::CalcNe(plain).refusal, "");
        ASSERT_EQ(automobile::CalcKol(plain, given).refusal, "");
        ASSERT_EQ(automobile::CalcNe(noted, Note(steps)).refusal, "");
        ASSERT_EQ(automobile::CalcKol(noted, given, Note(steps)).refusal, "");
        EXPECT_EQ(DinTable(plain), DinTable(noted, nullptr, Note(steps)));
        EXPECT_EQ(EconTable(plain).sgEcon, EconTable(noted, Note(steps)).sgEcon);
        // The bits are compared rather than the values: == would take 0.0 and -0.0 for equal, and
        // would call two identical NaNs different.
        for (const auto& [a, b] : {std::pair{plain.ma, noted.ma}, {plain.Ga, noted.Ga}, {plain.Gg, noted.Gg},
                                   {plain.Go, noted.Go}, {plain.Flob, noted.Flob}, {plain.Nen, noted.Nen},
                                   {plain.rk, noted.rk}, {plain.io, noted.io}, {plain.qz, noted.qz},
                                   {plain.Dmax, noted.Dmax}, {plain.vmaxDin, noted.vmaxDin},
                                   {plain.Qsmax, noted.Qsmax}, {plain.vnEcon, noted.vnEcon}})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b));
        for (const auto& [a, b] : {std::pair{&plain.ik, &noted.ik}, {&plain.iz, &noted.iz}, {&plain.v, &noted.v}})
            EXPECT_EQ(*a, *b);
        EXPECT_EQ(plain.DDin, noted.DDin);
        EXPECT_EQ(plain.QsEcon, noted.QsEcon);
        // Guards against an empty pass: equal values prove nothing if no steps were recorded.
        EXPECT_GT(steps.numbered, 20);
    }
}

TEST_F(AutoNote, BranchesAndTheStudentsLines)
{
    // The expected lines below are written with decimal commas.
    state().DecSep = ",";
    SharedState st;
    autotest::DemoTask(st);
    st.ro = 0.725;
    st.LinEcon = 1;
    st.PsiEcon = {st.Psipr};
    st.QsnLin = st.QsmaxLin = st.vmaxLin = st.QsminLin = st.vQsminLin = st.Qs0Lin = {0.0};
    autotest::Prepared(st);
    const std::string calc = NotePlainText(AutoParamSteps(st, false).steps);
    const std::string din = NotePlainText(DinSteps(st).steps);
    const std::string econ = NotePlainText(EconSteps(st).steps);
    // The overdrive is set only after the first three notes are taken, so those still describe a
    // direct top gear. With it the direct gear moves from the 5th to the 4th.
    st.PramUskor = 3;
    st.Uskor = 0.8;
    const std::string overdrive = NotePlainText(AutoParamSteps(st, true).steps);
    // Lines with a full result fix the numbers too, as 4,2·1000/(2,25 − 1) = 4200/1,25 = 3360.
    // Those ending in "= " fix only the formula and leave its numbers open.
    const std::pair<const std::string*, const char*> lines[] = {
        {&calc, "mа = mг·1000/(Гmax − 1) = 4,2·1000/(2,25 − 1) = 3360 кг"},
        {&calc, "Высшая передача прямая: прямая передача — 5-я, iк = 1"},
        {&calc, "q = exp(ln(iк1/iк5)/4) = "},
        {&calc, "Вторая передача:\n"},
        {&overdrive, "Высшая передача ускоряющая, ее передаточное число задано: прямая передача — 4-я, iк = 1"},
        {&din, "Порожний автомобиль: G = Gа"},
        {&din, "D = (Pк − Pв)/Gа = "},
        {&din, "Все строки — в таблице «Динамическая характеристика»."},
        {&econ, "Бензиновый двигатель: Kн по кривой бензинового двигателя"},
        {&econ, "U = Ne/N'e = "},
        {&econ, "ge = Kн·g'e = "},
        {&econ, "Qs = ge·Ne·3,6/(36·v·ρ) = "},
    };
    for (const auto& [text, line] : lines)
        EXPECT_NE(text->find(line), std::string::npos) << line << "\nin\n" << *text;
}

// A refusal has to leave the list of steps empty, not cut short at the step that failed.
TEST_F(AutoNote, ARefusedPageHasNoNote)
{
    SharedState st;
    autotest::DemoTask(st);
    autotest::Prepared(st);
    // Changed after the preparation, so the rest of the task stays as prepared and this value
    // alone brings the refusal.
    st.Psimax = 0.01; // a first gear not above the direct one
    EXPECT_TRUE(AutoParamSteps(st, false).steps.empty());
    SharedState bare; // nothing read yet
    EXPECT_TRUE(AutoParamSteps(bare, false).steps.empty());
    EXPECT_TRUE(DinSteps(bare).steps.empty());
    EXPECT_TRUE(EconSteps(bare).steps.empty());
}

} // namespace
