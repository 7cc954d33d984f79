// The page "Расчет" as data: its fields in the page's order, the unrounded
// load only with the developer's fields, the gears' table under the header of
// the speed unit chosen; empty before the calculation.
#include "auto_support.h"
#include "automobile/calc_page_contents.h"

#include <gtest/gtest.h>

namespace {

// Checks the page data that CalcPageContents builds from the texts of two calculations. The
// fixture runs CalcNe and CalcKol on one shared state, and the tests pass their results on with
// differing unit and developer arguments. Names reduces the fields to their names, so presence and
// order are compared in one step.
std::vector<std::string> Names(const PageContents& c)
{
    std::vector<std::string> names;
    for (const ShownField& f : c.fields)
        names.push_back(f.name);
    return names;
}

class AutoCalcPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        autotest::DemoTask(st);
        ne = automobile::CalcNe(st);
        autotest::RegimeValues(st);
        autotest::SpeedTable(st);
        kol = automobile::CalcKol(st, false);
        // A refusal of either calculation fails here, and a fatal failure in SetUp keeps the test
        // body from running on missing texts.
        ASSERT_EQ(ne.refusal + kol.refusal, "");
    }

    SharedState st;
    CalcNeTexts ne;
    CalcKolTexts kol;
};

TEST_F(AutoCalcPage, DemonstrationAsThePageShowsIt)
{
    const PageContents c = automobile::CalcPageContents(ne, kol, 0, false);
    const std::vector<std::string> names = {"txtma",  "txtGa", "txtGg",  "txtGo", "txtFlob",
                                            "txtNen", "txtio", "txtik1", "txtqz", "txtrk"};
    EXPECT_EQ(Names(c), names);
    // The name comparison above does not stop the test, so the size is asserted before fields are
    // indexed.
    ASSERT_EQ(c.fields.size(), names.size());
    // The caption as the label shows it: its double blanks one.
    EXPECT_EQ((std::vector<std::string>{c.fields[0].caption, c.fields[0].text, c.fields[0].unit}),
              (std::vector<std::string>{"Масса автомобиля mа", "3360", "кг"}));
    EXPECT_EQ(c.fields[4].unit, "м²");
    ASSERT_EQ(c.tables.size(), 1u);
    EXPECT_EQ(c.tables[0].title, "Передаточные числа и скорости движения");
    EXPECT_EQ(c.tables[0].rows, kol.sgTrans);
}

TEST_F(AutoCalcPage, DeveloperFieldsAddTheUnroundedLoadAfterTheShownOne)
{
    const PageContents c = automobile::CalcPageContents(ne, kol, 0, true);
    ASSERT_EQ(c.fields.size(), 11u);
    // The extra field goes in at index 3, after txtGg, which makes 10 + 1 = 11 fields.
    EXPECT_EQ(c.fields[2].name, "txtGg");
    EXPECT_EQ(c.fields[3].name, "txtGgRealy");
    EXPECT_EQ(c.fields[3].text, "41202");
    EXPECT_EQ(c.fields[3].unit, "Н");
}

TEST_F(AutoCalcPage, SpeedHeaderAsChosenAndEmptyBeforeTheCalculation)
{
    EXPECT_EQ(automobile::CalcPageContents(ne, kol, 1, false).tables[0].rows[0],
              (std::vector<std::string>{"Передача", "iк", "iтр", "v, м/с"}));
    const PageContents empty = automobile::CalcPageContents({}, {}, 0, false);
    for (const ShownField& f : empty.fields)
        EXPECT_EQ(f.text, "") << f.name;
    // Default texts still give a table: the header and one row of four empty cells.
    EXPECT_EQ(empty.tables[0].rows, (GridTexts{{"Передача", "iк", "iтр", "v, км/ч"}, std::vector<std::string>(4)}));
}

} // namespace
