// Typed garbage, numbers at and far beyond every limit and random tractors:
// the report either prints every result or refuses with a message; what
// once crashed, hung or showed no number now names its input and range.
#include "hostile_reports.h"

#include "tractor/tractor_report.h"
#include "tractor/tractor_report_inputs.h"

#include <gtest/gtest.h>

namespace {

using hostile::Ran;

Ran RunTractor(const std::vector<std::string>& args)
{
    return hostile::TimedRun(TractorReport, args);
}

TEST(TractorHostileInput, EveryEntryAtEveryEdgeOfItsRange)
{
    const int runs = hostile::EveryEntryAtEveryEdge(
        TractorReportTable(), TractorReport,
        {{}, {{"motor", "petrol"}, {"Trac", "1"}, {"Measure", "1"}, {"DelTag", "2"}}, {{"thermal", "1"}}});
    EXPECT_GT(runs, 2000);
}

TEST(TractorHostileInput, RandomTractorsInsideAndBeyondTheLimits)
{
    EXPECT_GT(hostile::RandomVariants(TractorReportTable(), TractorReport, 20270105, 1200), 400);
}

TEST(TractorHostileInput, FoundFaultsNameTheirInputAndRange)
{
    hostile::ExpectRefusals(TractorReport, {
        {{"z=2147483647"}, "Число основных передач не может быть больше 30!"},
        {{"zt=2147483647"}, "Число транспортных передач не может быть больше 30!"},
        {{"z=1000000"}, "Число основных передач не может быть больше 30!"},
        {{"z=31"}, "Число основных передач не может быть больше 30!"},
        {{"bkol=-1"}, "Ширина профиля шины b должна быть больше нуля и не больше 50 дюймов!"},
        {{"dkol=-1"}, "Диаметр обода d должен быть больше нуля и не больше 60 дюймов!"},
        {{"TyrD=1", "dkol=1e300"}, "Диаметр обода d должен быть больше нуля и не больше 1500 мм!"},
        {{"thermal=1", "mDeln=1e-320"},
         "Степень неравномерности вращения δн должна быть не меньше 0,001 и не больше 1!"},
        {{"Pn1=1e300"}, "Номинальная сила тяги Pн1 должна быть больше нуля и не больше 1000 кН!"},
        {{"nn=1e12"}, "Номинальная частота вращения коленчатого вала nн должна быть больше нуля и не больше 30000 мин-¹!"},
        {{"Measure=1", "vn1=51"}, "Рабочая скорость движения Vн1 должна быть больше нуля и не больше 50 м/с!"},
        // The transport gears lie above the main ones, and the main gears rise.
        {{"vtrv=15"}, "Скорость на высшей основной передаче 17.15 км/ч не меньше скорости на высшей транспортной "
                      "передаче Vтрв:\nувеличьте Vтрв или уменьшите тяговый диапазон!"},
        {{"Pn1=1000"}, "Скорость на высшей основной передаче 1182.86 км/ч не меньше скорости на высшей транспортной "
                       "передаче Vтрв:\nувеличьте Vтрв или уменьшите тяговый диапазон!"},
        {{"Pnp=50"}, "Скоростной диапазон δосн = δт·χэ должен быть больше 1:\n"
                     "проверьте P'крн, коэффициент расширения тягового диапазона εр и χэ!"},
        {{"DelTag=2", "Xe=0.5"}, "Скоростной диапазон δосн = δт·χэ должен быть больше 1:\n"
                                 "проверьте P'крн, коэффициент расширения тягового диапазона εр и χэ!"},
        {{"Pn1=1000", "vn1=100"},
         "Номинальная мощность двигателя Nен = 55342.9 кВт получается вне пределов от 0 до 10000 кВт:\n"
         "проверьте Pн1, Vн1, f, ηтр, ηб и χэ!"},
    });
}

// In the highest gears of a strong tractor the nominal driving force is
// below the rolling resistance: the gear's hook force, slip, hook power and
// efficiency show 0 and gкр "∞", and the variant is not refused. Such a gear
// never reaches its regulator branch: its points stay at nн.
TEST(TractorHostileInput, GearsBelowRollingResistanceShowNoHookForce)
{
    const Ran ran = RunTractor({"Pn1=50", "vtrv=100"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    hostile::ExpectShownSound(ran.out);
    const std::vector<std::string> lines = report_checks::Lines(ran.out);
    auto at = std::find(lines.begin(), lines.end(), "# sgTag");
    ASSERT_NE(at, lines.end());
    for (const int point : {3, 4, 5}) { // gear 8 from its nominal point on
        const std::vector<std::string> row = report_checks::Cells(*(at + 1 + 7 * 5 + point));
        ASSERT_EQ(row[1], std::to_string(point));
        EXPECT_LT(std::stod(row[5]), 33.76); // Pк below Pf
        EXPECT_EQ(row[6], "0");              // Pкр
        EXPECT_EQ(row[8], "0");              // Nкр
        EXPECT_EQ(row[9], "∞");              // gкр
        EXPECT_EQ(row[10], "0");             // δ
        EXPECT_EQ(row[11], "0");             // ηт
        EXPECT_EQ(row[3], "2200");           // nд
        EXPECT_EQ(row[2], "218.6");          // Ne, no more than Nен
    }
}

} // namespace
