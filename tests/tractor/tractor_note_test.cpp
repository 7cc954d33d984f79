// The notes of the tractor's page "Расчет" and of the traction
// characteristic: every step's numbers give its result, every field of the
// pages and the worked gears and load point show the report's texts, the
// branches are those taken, and recording a note leaves every value as it
// was.
#include "inside_limits.h"
#include "step_lines.h"
#include "tractor_support.h"

#include "shell/note_text.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor/tractor_note.h"
#include "tractor/tractor_report.h"
#include "tractor/tractor_report_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using report_checks::Run;

class TractorNote : public ::testing::Test {
protected:
    void TearDown() override { state().DecSep.clear(); }
};

std::vector<std::vector<std::string>> Variants(int randomCount)
{
    std::vector<std::vector<std::string>> list = {
        {}, {"Trac=1"}, {"DelTag=2"}, {"motor=petrol"}, {"zt=1"}, {"z=2", "zt=4", "TyrB=1", "bkol=394"},
        {"thermal=1"}, {"thermal=1", "motor=petrol"},
    };
    std::mt19937 rng(20270527);
    for (int k = 0; k < randomCount; ++k)
        list.push_back(inside_limits::VariantInside(TractorReportTable(), rng));
    return list;
}

bool ExpectStepsAgreeWithReport(const std::vector<std::string>& args)
{
    const report_checks::Ran shown = Run(TractorReport, args);
    std::vector<std::string> withSteps = args;
    withSteps.push_back("--steps");
    const report_checks::Ran note = Run(TractorReport, withSteps);
    EXPECT_EQ(note.status, shown.status) << note.err;
    if (shown.status != 0) {
        EXPECT_EQ(note.err, shown.err);
        return false;
    }
    const std::map<std::string, std::string> texts = step_lines::ShownTexts(shown.out);
    // The traction characteristic is worked through for the first gear at
    // the nominal point: the third of a diesel's, the fourth of a petrol
    // engine's.
    const std::string row = texts.count("txtGtx") ? ".3" : ".4";
    std::map<std::string, std::string> shownAs = {{"sgAj.Aj", "sgAj.Aj.1"}};
    const std::vector<std::string> columns = {"sgTag.Pк", "sgTag.Pкр", "sgTag.δ", "sgTag.vр", "sgTag.Nкр",
                                              "sgTag.gкр", "sgTag.ηт"};
    for (const std::string& column : columns)
        shownAs[column] = column + row;
    const std::multiset<std::string> names = step_lines::ExpectStepsHold(note.out, texts, shownAs);
    for (const char* name : {"txtmt", "txtKm", "txtXp", "txtNen", "txtDelTag", "txtDelOsn", "txtqz", "txtv1",
                             "txtiz1", "sgTrans.iтр.2", "sgTrans.v.2", "txtPf", "sgAj.Aj"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (const std::string& column : columns)
        EXPECT_EQ(names.count(column), texts.at("sgTag.gкр" + row) == "∞" && column == "sgTag.gкр" ? 0u : 1u)
            << column;
    EXPECT_EQ(names.count("txtrk") + names.count("txtrno"), 1u);
    EXPECT_EQ(names.count(texts.count("txtrk") ? "txtrk" : "txtrno"), 1u);
    return true;
}

TEST_F(TractorNote, EveryStepAgreesWithItsNumbersAndTheReport)
{
    const std::vector<std::vector<std::string>> variants = Variants(60);
    for (const char* sep : {".", ","}) {
        state().DecSep = sep;
        int calculated = 0;
        for (const std::vector<std::string>& args : variants) {
            SCOPED_TRACE(testing::PrintToString(args) + " with " + sep);
            calculated += ExpectStepsAgreeWithReport(args);
        }
        EXPECT_GT(calculated, 15);
    }
}

// With the thermal calculation the four engine pages come first, each
// numbered from 1 after its title, in the wizard's order.
TEST_F(TractorNote, EnginePagesComeFirstInTheWizardsOrder)
{
    const report_checks::Ran note = report_checks::Run(TractorReport, {"thermal=1", "--steps"});
    ASSERT_EQ(note.status, 0) << note.err;
    step_lines::ExpectPagesInOrder(note.out, {"Тепловой расчет ДВС", "Индикаторная диаграмма дизельного двигателя",
                                   "Диаграммы тангенциальных и нормальных сил", "Диаграммы суммарных тангенциальных сил",
                                   "Скоростная характеристика дизельного двигателя", "Расчет"});
}

TEST_F(TractorNote, RecordingLeavesEveryValueAsItWas)
{
    for (const auto& [diesel, Trac, DelTagItem, zt] : {std::tuple{true, 0, 0, 2}, {true, 1, 1, 3}, {false, 0, 1, 1}}) {
        SharedState engine;
        DemoTask(engine, diesel);
        engine.Trac = Trac;
        engine.zt = zt;
        SharedState plain = engine, noted = engine;
        NoteSteps steps;
        ASSERT_EQ(tractor::CalcNe(plain).refusal, "");
        ASSERT_EQ(tractor::CalcKol(plain, DelTagItem).refusal, "");
        ASSERT_EQ(tractor::CalcNe(noted, Note(steps)).refusal, "");
        ASSERT_EQ(tractor::CalcKol(noted, DelTagItem, Note(steps)).refusal, "");
        for (const auto& [a, b] : {std::pair{plain.Xp, noted.Xp}, {plain.mt, noted.mt}, {plain.Nen, noted.Nen},
                                   {plain.DelTag, noted.DelTag}, {plain.DelOsn, noted.DelOsn}, {plain.qz, noted.qz},
                                   {plain.qzt, noted.qzt}, {plain.rk, noted.rk}})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b));
        EXPECT_EQ(plain.iz, noted.iz);
        EXPECT_EQ(plain.v, noted.v);
        EXPECT_EQ(plain.izt, noted.izt);
        EXPECT_EQ(plain.vt, noted.vt);
        EXPECT_GT(steps.numbered, 12);
    }
}

TEST_F(TractorNote, RecordingTheCharacteristicLeavesEveryValueAsItWas)
{
    for (const auto& [diesel, Trac, lamk] : {std::tuple{true, 0, 0.8}, {false, 1, 0.8}, {true, 0, 1.0}}) {
        SharedState engine;
        DemoTask(engine, diesel);
        engine.Trac = Trac;
        engine.lamk = lamk;
        ASSERT_EQ(tractor::CalcNe(engine).refusal, "");
        ASSERT_EQ(tractor::CalcKol(engine, 0).refusal, "");
        SpeedCharacteristic(engine);
        SharedState plain = engine, noted = engine;
        NoteSteps steps;
        const TagOutcome a = CalcTag(plain), b = CalcTag(noted, Note(steps));
        ASSERT_EQ(a.refusal, "");
        ASSERT_EQ(a.points.size(), b.points.size());
        for (std::size_t i = 0; i < a.points.size(); ++i) {
            const TagPoint &x = a.points[i], &y = b.points[i];
            for (const auto& [u, w] : {std::pair{x.Pk, y.Pk}, {x.Pkr, y.Pkr}, {x.Del, y.Del}, {x.vr, y.vr},
                                       {x.Nkr, y.Nkr}, {x.gkr, y.gkr}, {x.KPDt, y.KPDt}})
                EXPECT_EQ(std::bit_cast<std::uint64_t>(u), std::bit_cast<std::uint64_t>(w)) << i;
        }
        EXPECT_EQ(plain.Aj, noted.Aj);
        for (const auto& [u, w] : {std::pair{plain.Pf, noted.Pf}, {plain.gkrmin, noted.gkrmin},
                                   {plain.Nkrmax, noted.Nkrmax}, {plain.Delmax, noted.Delmax}})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(u), std::bit_cast<std::uint64_t>(w));
        EXPECT_GE(steps.numbered, 9);
    }
}

TEST_F(TractorNote, BranchesAndTheStudentsLines)
{
    state().DecSep = ",";
    SharedState st;
    DemoTask(st);
    const std::string wheeled = NotePlainText(TractionSteps(st, 0).steps);
    st.Trac = 1;
    const std::string tracked = NotePlainText(TractionSteps(st, 1).steps);
    const std::pair<const std::string*, const char*> lines[] = {
        {&wheeled, "Колесный трактор: радиус ведущего колеса по размерам шины"},
        {&wheeled, "rк = λд·δв·b·0,0254 + 0,5·d·0,0254 = 0,85·1·15,5·0,0254 + 0,5·38·0,0254 = 0,817 м"},
        {&wheeled, "δт = εр·Pн1/P'крн = 1,3·14,5/9 = 2,094"},
        {&wheeled, "Вторая основная передача:\n"},
        {&tracked, "Гусеничный трактор: радиус начальной окружности ведущей звездочки"},
        {&tracked, "Тяговый диапазон принят равным 2"},
        {&tracked, "rно = lзв·zа/(2·π·1000) = 170·13/(2·π·1000) = 0,352 м"},
    };
    for (const auto& [text, line] : lines)
        EXPECT_NE(text->find(line), std::string::npos) << line << "\nin\n" << *text;
}

TEST_F(TractorNote, TheCharacteristicsLinesByRunningGear)
{
    state().DecSep = ",";
    SharedState st;
    DemoTask(st);
    ASSERT_EQ(tractor::CalcNe(st).refusal, "");
    ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
    SpeedCharacteristic(st);
    const std::string wheeled = NotePlainText(TagSteps(st).steps);
    st.Trac = 1;
    const std::string tracked = NotePlainText(TagSteps(st).steps);
    const std::pair<const std::string*, const char*> lines[] = {
        {&wheeled, "Pf = f·mэ·9,81·0,001 = 0,08·"},
        {&wheeled, "Первая передача, точка 3 (номинальный режим): nд = 2200 мин-¹"},
        {&wheeled, "Aj = iтр1·ηтр·0,001/rк = "},
        {&wheeled, "Колесный трактор, λк < 1"},
        {&wheeled, "δ = 100·(0,12·xкр + 0,25·xкр⁴) = "},
        {&wheeled, "vр = (1 − δ/100)·0,377·nд·rк/iтр1 = "},
        {&wheeled, "Все строки — в таблице «Тяговая характеристика трактора»."},
        {&tracked, "Гусеничный трактор"},
        {&tracked, "δ = 100·(0,02·xкр + 0,2·xкр⁸) = "},
    };
    for (const auto& [text, line] : lines)
        EXPECT_NE(text->find(line), std::string::npos) << line << "\nin\n" << *text;
}

TEST_F(TractorNote, ARefusedPageHasNoNote)
{
    SharedState st;
    DemoTask(st);
    st.EpsTag = 0.5; // δосн below 1
    EXPECT_TRUE(TractionSteps(st, 0).steps.empty());
    EXPECT_TRUE(TagSteps(st).steps.empty()); // nothing computed for it
}

} // namespace
