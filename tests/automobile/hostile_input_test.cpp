// Typed garbage, numbers at and far beyond every limit and random
// automobiles: the report either prints every result or refuses with a
// message; what once hung or showed no number now names its input.
#include "hostile_reports.h"

#include "automobile/auto_report.h"
#include "automobile/auto_report_inputs.h"

#include <gtest/gtest.h>

namespace {

// The sweep is made over three starting sets: the defaults alone, a diesel with several switches
// and the accelerating gear turned on, and one with thermal=1, so that entries are tried under
// different choices and not only beside the defaults.
TEST(AutomobileHostileInput, EveryEntryAtEveryEdgeOfItsRange)
{
    const int runs = hostile::EveryEntryAtEveryEdge(
        AutomobileReportTable(), AutomobileReport,
        {{},
         {{"motor", "diesel"}, {"PramUskor", "3"}, {"Uskor", "0.8"}, {"Measure", "1"}, {"LinEcon", "1"}},
         {{"thermal", "1"}}});
    // The lower bound on the count keeps the test from passing when the sweep has tried next to
    // nothing.
    EXPECT_GT(runs, 2000);
}

TEST(AutomobileHostileInput, RandomAutomobilesInsideAndBeyondTheLimits)
{
    // The count returned must exceed 400, a third of the 1200 passed in, so a run that yields too
    // little fails instead of passing silently.
    EXPECT_GT(hostile::RandomVariants(AutomobileReportTable(), AutomobileReport, 20270108, 1200), 400);
}

TEST(AutomobileHostileInput, FoundFaultsNameTheirInputAndRange)
{
    const char* const Gmax = "Максимальный коэффициент нагрузки Гmax должен быть больше 1 и не больше 10!";
    // Both values tried against this message are whole numbers too large for a 32-bit int:
    // 2147483648 is one above its maximum, and 1e12 is far beyond it.
    const char* const nn = "Номинальная частота вращения коленчатого вала nн должна быть больше нуля и не больше "
                           "30000 мин-¹!";
    const char* const vmax = "Расчетная скорость Vmax должна быть больше 0 и не больше 500 км/ч!";
    // The values sit at the ends of what the types can hold. 1e300 is finite, but its square
    // overflows a double; 1e-320 and 2.2e-308 are above zero yet below the smallest normal double;
    // 2147483647 is the largest 32-bit int, so adding one would overflow. Psimax=0.01 differs: it
    // lies on the permitted limit of 0,01, so its refusal comes from the computed ratio 0.224 and
    // not from the range check.
    hostile::ExpectRefusals(AutomobileReport, {
        {{"Gmax=1e20"}, Gmax},
        {{"Gmax=1e8"}, Gmax},
        {{"nn=1e12"}, nn},
        {{"nn=2147483648"}, nn},
        {{"vmax=1e100"}, vmax},
        {{"vmax=1e300"}, vmax},
        {{"H=1e300"}, "Габаритная высота автомобиля H должна быть больше 0 и не больше 6 м!"},
        {{"B=1e300"}, "Ширина колеи B должна быть больше 0 и не больше 5 м!"},
        {{"B=-1"}, "Ширина колеи B должна быть больше 0 и не больше 5 м!"},
        {{"K=1e300"}, "Коэффициент сопротивления воздуха k должен быть не меньше 0 и не больше 5 Н·с²/м⁴!"},
        {{"Psipr=1e300"}, "Приведенный коэффициент дорожного сопротивления ψпр должен быть больше 0 и не больше 1!"},
        {{"Psimax=1e-320"}, "Максимальный коэффициент сопротивления ψmax должен быть не меньше 0,01 и не больше 1!"},
        {{"mg=2.2e-308"}, "Номинальная грузоподъемность mг должна быть не меньше 0,01 и не больше 100 т!"},
        {{"dkol=1.7976931348623157e308"}, "Диаметр обода d должен быть больше нуля и не больше 60 дюймов!"},
        {{"DelPsi1=1e300"}, "Множитель ψпр для ψ1 должен быть больше 0 и не больше 10!"},
        {{"PramUskor=3", "Uskor=1e-300"},
         "Передаточное число ускоряющей передачи должно быть не меньше 0,1 и не больше 1!"},
        {{"z=2147483647"}, "Число передач не может быть больше 30!"},
        {{"ro=0"}, "Плотность топлива ρ должна быть больше 0 и не больше 2 кг/л!"},
        // A first gear below the direct one would make every higher gear slower.
        {{"Psimax=0.01"}, "Передаточное число первой передачи iк1 = 0.224 не больше 1, передаточного числа "
                          "прямой передачи:\nпроверьте ψmax!"},
    });
}

} // namespace
