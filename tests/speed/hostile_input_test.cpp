// Typed garbage, numbers at and far beyond every limit and random engines
// through the speed characteristic's report: every result or a message.
#include "hostile_reports.h"

#include "speed/speed_report.h"
#include "speed/speed_report_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeedHostileInput, EveryEntryAtEveryEdgeOfItsRange)
{
    // The three starting points are the default engine, petrol, and diesel with kamera=1 in rad/s,
    // so the edges are tried under each engine kind and both speed units.
    const int runs = hostile::EveryEntryAtEveryEdge(
        SpeedReportTable(), SpeedReport, {{}, {{"motor", "petrol"}}, {{"kamera", "1"}, {"Measure", "1"}}});
    // The floor keeps the test from passing on a sweep that hardly ran.
    EXPECT_GT(runs, 300);
}

TEST(SpeedHostileInput, RandomEnginesInsideAndBeyondTheLimits)
{
    EXPECT_GT(hostile::RandomVariants(SpeedReportTable(), SpeedReport, 20270106, 1500), 300);
}

TEST(SpeedHostileInput, UpperLimitsAreStatedInTheMessage)
{
    // Deltareg has two meanings: for petrol it multiplies nн, so 1.7 breaks the limit 1.6, while
    // for the default diesel it is a degree whose limit is 1.
    hostile::ExpectRefusals(SpeedReport, {
        {{"Nen=10001"}, "Номинальная мощность двигателя Nен должна быть больше нуля и не больше 10000 кВт!"},
        {{"Measure=1", "nn=5000.5"},
         "Номинальная угловая скорость коленчатого вала ωн должна быть больше нуля и не больше 5000 рад/с!"},
        {{"gen=1e300"}, "Удельный расход топлива gен должен быть больше нуля и не больше 1000 г/кВт·ч!"},
        {{"motor=petrol", "Deltareg=1.7"}, "Множитель для nх должен быть больше 1 и не больше 1,6!"},
        {{"Deltareg=2"}, "Степень неравномерности регулятора δр должна быть больше нуля и не больше 1!"},
        {{"DelGtx=1.5"}, "Множитель для Gтх должен быть не меньше нуля и не больше 1!"},
    });
}

} // namespace
