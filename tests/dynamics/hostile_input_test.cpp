// Typed garbage, numbers at and far beyond every limit and random engines
// through the engine dynamics pages: every result or a message.
#include "hostile_reports.h"

#include "dynamics/dynamics_report.h"
#include "dynamics/dynamics_report_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(DynamicsHostileInput, EveryEntryAtEveryEdgeOfItsRange)
{
    const int runs = hostile::EveryEntryAtEveryEdge(DynamicsReportTable(), DynamicsReport,
                                                    {{}, {{"motor", "diesel"}, {"bVobr", "1"}, {"bNoZ", "0"}}});
    EXPECT_GT(runs, 1000);
}

TEST(DynamicsHostileInput, RandomEnginesInsideAndBeyondTheLimits)
{
    EXPECT_GT(hostile::RandomVariants(DynamicsReportTable(), DynamicsReport, 20270107, 600), 100);
}

TEST(DynamicsHostileInput, FoundFaultsNameTheirInputAndRange)
{
    hostile::ExpectRefusals(DynamicsReport, {
        {{"mms=1.7e308"}, "Масса шатуна mш должна быть не меньше нуля и не больше 5000 кг/м²!"},
        {{"mms=1.8e308"}, "1.8e308\nВыход за допустимые пределы"}, // beyond any double
        {{"mmp=-1"}, "Масса поршня mп должна быть не меньше нуля и не больше 5000 кг/м²!"},
        {{"mkDm=4.9e-324"}, "Коэффициент для расчета диаметра маховика должен быть не меньше 0,5 и не больше 10!"},
        {{"mDeln=1e-320"}, "Степень неравномерности вращения δн должна быть не меньше 0,001 и не больше 1!"},
    });
}

} // namespace
