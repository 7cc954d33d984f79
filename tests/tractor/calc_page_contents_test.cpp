// The page "Расчет" as data: its fields in the page's order with the radius
// of the running gear chosen, the speed unit chosen, the gears' table under
// its header; empty before the calculation.
#include "tractor/calc_page_contents.h"
#include "tractor_support.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Names(const PageContents& c)
{
    std::vector<std::string> names;
    for (const ShownField& f : c.fields)
        names.push_back(f.name);
    return names;
}

TEST(TractorCalcPage, DemonstrationAsThePageShowsIt)
{
    SharedState st;
    DemoTask(st);
    const tractor::NeOutcome ne = tractor::CalcNe(st);
    const tractor::KolOutcome kol = tractor::CalcKol(st, 0);
    ASSERT_EQ(kol.refusal, "");
    const PageContents c = tractor::CalcPageContents(ne.texts, kol.texts, 0, true);
    const std::vector<std::string> names = {"txtmt",     "txtKm", "txtXp", "txtNen", "txtDelTag",
                                            "txtDelOsn", "txtqz", "txtv1", "txtiz1", "txtrk"};
    EXPECT_EQ(Names(c), names);
    ASSERT_EQ(c.fields.size(), names.size());
    const ShownField& mass = c.fields[0];
    EXPECT_EQ((std::vector<std::string>{mass.caption, mass.text, mass.unit}),
              (std::vector<std::string>{"Эксплуатационная масса mэ", "4615", "кг"}));
    EXPECT_EQ(c.fields[7].unit, "км/ч");
    EXPECT_EQ(c.fields[9].text, "0.817");
    ASSERT_EQ(c.tables.size(), 1u);
    EXPECT_EQ(c.tables[0].title, "Передаточные числа и скорости движения");
    EXPECT_EQ(c.tables[0].rows, kol.texts.sgTrans); // 8 main and 2 transport gears under the header
}

// The unit and the running gear follow the task before the next calculation,
// as the page's labels and panels do.
TEST(TractorCalcPage, UnitAndRunningGearAsChosen)
{
    SharedState st;
    DemoTask(st);
    const tractor::NeOutcome ne = tractor::CalcNe(st);
    const tractor::KolOutcome kol = tractor::CalcKol(st, 0);
    const PageContents c = tractor::CalcPageContents(ne.texts, kol.texts, 1, false);
    EXPECT_EQ(c.fields[7].unit, "м/с");
    EXPECT_EQ(c.fields.back().name, "txtrno");
    EXPECT_EQ(c.fields.back().caption, "Радиус начальной окружности rно");
    EXPECT_EQ(c.fields.back().text, ""); // computed for wheels
    EXPECT_EQ(c.tables[0].rows[0], (std::vector<std::string>{"Передачи", "Передача", "iтр", "v, м/с"}));
    EXPECT_EQ(c.tables[0].rows[1], kol.texts.sgTrans[1]);
}

TEST(TractorCalcPage, BeforeTheCalculationEmpty)
{
    const PageContents c = tractor::CalcPageContents({}, {}, 0, true);
    ASSERT_EQ(c.fields.size(), 10u);
    for (const ShownField& f : c.fields) {
        EXPECT_EQ(f.text, "") << f.name;
        EXPECT_NE(f.caption, "") << f.name;
    }
    EXPECT_EQ(c.tables[0].rows,
              (GridTexts{{"Передачи", "Передача", "iтр", "v, км/ч"}, std::vector<std::string>(4)}));
}

} // namespace
