// The report tables: defaults under the switches, speeds in the unit
// chosen, the check of a single NAME=VALUE, ranges and the help.
#include "shell/report_table.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// A small report: an engine switch, a speed, a ranged input read only
// with a diesel, one relative to another input, a real that takes a word.
ReportTable SampleTable()
{
    ReportTable t;
    t.name = "sample";
    t.title = "Пример";
    t.pages = "Печатает пример.";
    ReportInput nn{"nn", ReportKind::Real, "Частота nн", "", ReportQuantity::ShaftSpeed, "Угловая скорость ωн"};
    // When several conditions hold, the last entry wins. The empty condition holds under either
    // engine, so 2200 stands for a diesel, and with motor=petrol both entries hold and 3200 is
    // taken. An entry without a condition must therefore come first.
    nn.defaults = {{{}, "2200"}, {{{"motor", "petrol"}}, "3200"}};
    nn.ranges = {Above(0, "Частота nн должна быть больше нуля!")};
    ReportInput v{"v", ReportKind::Real, "Скорость v", "", ReportQuantity::VehicleSpeed};
    v.defaults = {{{}, "81"}};
    ReportInput eta{"eta", ReportKind::Real, "КПД η"};
    eta.defaults = {{{}, "0.82"}};
    eta.ranges = {Between(0.5, 0.999, "Неверно введен КПД η!")};
    eta.readWhen = {{"motor", "diesel"}};
    ReportInput p0{"P0", ReportKind::Real, "Давление Po", "МПа"};
    p0.defaults = {{{}, "0.1"}};
    p0.ranges = {Between(0.05, 1.2, "")}; // the edit reader's own limits
    ReportInput pg{"Pg", ReportKind::Real, "Давление Pг", "МПа"};
    pg.defaults = {{{}, "0.11"}};
    // With factorOf set, min and max are multiples of the current P0, not pressures. The default
    // P0 of 0.1 allows 0.11 to 0.125, so Pg's default lies on the lower edge; P0=0.5 moves the
    // limits to 0.55 and 0.625. No refusal text is set, so a value outside gets the edit reader's
    // own message.
    InputRange factor;
    factor.min = 1.1;
    factor.max = 1.25;
    factor.factorOf = "P0";
    pg.ranges = {factor};
    ReportInput z{"z", ReportKind::Whole, "Число передач"};
    z.defaults = {{{}, "5"}};
    InputRange gears = Between(2, 30, "Неверно введено число передач!");
    // The text given to Between answers a value below 2, and this one a value above 30: 1 and 31
    // are refused with different messages.
    gears.refusalAboveMax = "Число передач не может быть больше 30!";
    z.ranges = {gears};
    ReportInput ratio{"Uskor", ReportKind::Real, "Передаточное число"};
    // The word is accepted beside numbers and skips the range check, so "calc" passes although the
    // range asks for a number above 0.
    ratio.choices = {{"calc", "Рассчитать"}};
    ratio.defaults = {{{}, "calc"}};
    ratio.ranges = {Above(0, "Передаточное число должно быть больше 0!")};
    t.inputs = {MotorSwitch("diesel"), MeasureSwitch(), nn, v, eta, p0, pg, z, ratio};
    return t;
}

// A shaft speed is multiplied by π/30 and a vehicle speed divided by 3.6, then rounded to five
// significant digits: 2200 gives 230.383… and is typed as 230.38.
TEST(ReportTable, DemonstrationSpeedsAreTypedInTheUnitChosen)
{
    struct Case {
        const char* text;
        ReportQuantity quantity;
        int Measure;
        const char* typed;
    } cases[] = {
        {"3200", ReportQuantity::ShaftSpeed, 1, "335.1"},   // 335.103…, five digits
        {"2200", ReportQuantity::ShaftSpeed, 1, "230.38"},
        {"7.9", ReportQuantity::VehicleSpeed, 1, "2.1944"},
        {"33", ReportQuantity::VehicleSpeed, 1, "9.1667"},
        {"81", ReportQuantity::VehicleSpeed, 1, "22.5"},    // no trailing zeros
        {"0", ReportQuantity::VehicleSpeed, 1, "0"},
        {"3200", ReportQuantity::ShaftSpeed, 0, "3200"},    // km/h and min⁻¹ as they are
        {"0.82", ReportQuantity::Plain, 1, "0.82"},         // not a speed
        {"x", ReportQuantity::ShaftSpeed, 1, "x"},          // no number: left alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(DemoInUnit(c.text, c.quantity, c.Measure), c.typed) << c.text;
    // The numeric form also returns how many decimals to show. 335.103… rounds to 335.10, and
    // dropping the trailing zero leaves one decimal.
    const DemoNumber n = DemoInUnit(DemoNumber{3200, 0}, ReportQuantity::ShaftSpeed, 1);
    EXPECT_DOUBLE_EQ(n.value, 335.1);
    EXPECT_EQ(n.decimals, 1);
    // The converted speed stands for the same speed to a hundred-thousandth.
    for (double rpm : {800.0, 2200.0, 3200.0, 6000.0})
        EXPECT_NEAR(DemoInUnit(DemoNumber{rpm, 0}, ReportQuantity::ShaftSpeed, 1).value * 30 / M_PI / rpm, 1, 2e-5);
}

// One set of values goes through the whole test, so the order of the calls matters. Defaults are
// worked out when text() is asked, not when the table is loaded: after motor=petrol and Measure=1
// the same "nn" goes from 2200 to 3200 and then to 335.1. An empty string from set() means the
// value was taken.
TEST(ReportTable, DefaultsFollowTheSwitchesAndTheUnit)
{
    const ReportTable t = SampleTable();
    ReportValues v(t);
    EXPECT_EQ(v.text("nn"), "2200");
    EXPECT_EQ(v.text("motor"), "diesel");
    EXPECT_TRUE(v.read("eta"));
    EXPECT_EQ(v.set("motor", "petrol"), "");
    EXPECT_EQ(v.text("nn"), "3200"); // the last default that holds
    EXPECT_FALSE(v.read("eta"));
    EXPECT_EQ(v.set("Measure", "1"), "");
    EXPECT_EQ(v.measure(), 1);
    EXPECT_EQ(v.text("nn"), "335.1");
    EXPECT_EQ(v.text("v"), "22.5");
    EXPECT_EQ(v.set("nn", "300"), "");
    EXPECT_EQ(v.text("nn"), "300"); // a typed value is never converted
    EXPECT_TRUE(v.given("nn"));
    EXPECT_FALSE(v.given("v"));
    // An unknown name reads as empty text and is no error here; parse() is what refuses it.
    EXPECT_EQ(v.text("NoSuch"), "");
}

TEST(ReportTable, ArgumentsAreCheckedAgainstTheTable)
{
    const ReportTable t = SampleTable();
    ReportValues ok(t);
    // Switches and inputs may be mixed in any order, and a value is kept as typed: "0,9" keeps its
    // comma.
    EXPECT_EQ(ok.parse({"nn=2200", "--state", "Measure=1", "eta=0,9"}), "");
    EXPECT_TRUE(ok.state);
    EXPECT_FALSE(ok.help);
    EXPECT_EQ(ok.text("eta"), "0,9");
    ReportValues help(t);
    EXPECT_EQ(help.parse({"-h"}), "");
    EXPECT_TRUE(help.help);
    // Each case gets fresh values, so no earlier argument affects it. An empty name before the
    // sign counts as malformed, just like a missing sign, while an empty value for a switch is
    // answered with the list of its choices.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"nn"}, "tracauto: ожидалось ИМЯ=ЗНАЧЕНИЕ, а не «nn»"},
        {{"=5"}, "tracauto: ожидалось ИМЯ=ЗНАЧЕНИЕ, а не «=5»"},
        {{"zz=1"}, "tracauto: неизвестное исходное данное «zz» (все имена: tracauto --report sample --help)"},
        {{"motor=gas"}, "tracauto: «motor=gas»: допустимо petrol — Бензиновый, diesel — Дизельный"},
        {{"Measure="}, "tracauto: «Measure=»: допустимо 0 — v - км/ч, n - мин-¹, 1 — v - м/с, ω - рад/с"},
    };
    for (const auto& [args, error] : bad) {
        ReportValues v(t);
        EXPECT_EQ(v.parse(args), error) << args[0];
    }
}

TEST(ReportTable, SingleValueCheckedAsTheWindowWould)
{
    // The decimal separator lives in the state shared by the whole process, so it is cleared again
    // at the end for the tests that follow. A comma is still read while it is a point, as "2,2e3"
    // shows.
    state().DecSep = ".";
    const ReportTable t = SampleTable();
    // Inputs missing from `others` keep their defaults, so Pg is judged against P0=0.1 unless a
    // case says otherwise. The text is parsed before its range is checked: "22o0" fails at its
    // third character, counted from 1. P0's upper limit of 1.2 widened by 0.01 % is 1.20012, which
    // lets 1.2001 through. An input that is not read is not even parsed, so eta=x passes with
    // petrol.
    struct Case {
        const char* name;
        const char* value;
        std::map<std::string, std::string> others;
        std::string refusal; // "" when the window takes it
    } cases[] = {
        {"nn", "2200", {}, ""},
        {"nn", "2,2e3", {}, ""},
        {"nn", "0", {}, "Частота nн должна быть больше нуля!"},
        {"nn", "22o0", {}, "22o0\nОшибка в позиции 3"},
        {"nn", "", {}, "Не все данные введены!"},
        {"nn", "1e999", {}, "1e999\nВыход за допустимые пределы"},
        {"eta", "0.5", {}, ""},
        {"eta", "0.999", {}, ""},
        {"eta", "0.49", {}, "Неверно введен КПД η!"},
        {"eta", "1", {}, "Неверно введен КПД η!"},
        {"eta", "1", {{"motor", "petrol"}}, ""}, // not read for a petrol engine
        {"eta", "x", {{"motor", "petrol"}}, ""},
        {"P0", "1.3", {}, "1.3\nВыход за допустимые пределы"},
        {"P0", "1.2001", {}, ""}, // the reader's tolerance of 0.01 %
        {"Pg", "0.11", {}, ""},
        {"Pg", "0.1", {}, "0.1\nВыход за допустимые пределы"},
        {"Pg", "0.55", {{"P0", "0.5"}}, ""}, // the limits are multiples of Po
        {"Pg", "0.11", {{"P0", "0.5"}}, "0.11\nВыход за допустимые пределы"},
        {"z", "1", {}, "Неверно введено число передач!"},
        {"z", "1.6", {}, ""}, // rounded to 2
        {"z", "31", {}, "Число передач не может быть больше 30!"},
        {"Uskor", "calc", {}, ""},
        {"Uskor", "0.8", {}, ""},
        {"Uskor", "0", {}, "Передаточное число должно быть больше 0!"},
        {"motor", "petrol", {}, ""},
        {"motor", "gas", {}, "tracauto: «motor=gas»: допустимо petrol — Бензиновый, diesel — Дизельный"},
        {"speed", "1", {}, "tracauto: неизвестное исходное данное «speed» (все имена: tracauto --report sample --help)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckReportValue(t, c.name, c.value, c.others), c.refusal) << c.name << "=" << c.value;
    state().DecSep.clear();
}

TEST(ReportTable, RangesWithTheirMessages)
{
    const InputRange above = Above(0, "больше нуля!");
    const InputRange from = AtLeast(0, "не отрицательное!");
    InputRange open = Between(0, 1, "от 0 до 1!");
    // Between takes both its ends unless these flags exclude them; with them set, 0 and 1 are
    // refused and 0.5 is taken.
    open.aboveMin = open.belowMax = true;
    // Neither value may count as inside. Infinity needs a check of its own, since it is greater
    // than 0 and a plain comparison would let it pass.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const InputRange* range;
        double value;
        bool inside;
    } cases[] = {
        {&above, 1e-300, true}, {&above, 0, false},  {&above, -1, false}, {&above, nan, false}, {&above, inf, false},
        {&from, 0, true},       {&from, -1e-300, false}, {&open, 0.5, true}, {&open, 0, false},  {&open, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InInputRange(*c.range, c.value), c.inside) << c.range->refusal << " " << c.value;
        // The two functions must agree: the refusal is empty exactly when the value is inside.
        EXPECT_EQ(RangeRefusal(*c.range, c.value), c.inside ? "" : c.range->refusal) << c.value;
    }
    // A condition added by When does not change the limits. The check is given just the range and
    // the value, so it cannot look at the motor; 1 is above 0 and passes.
    EXPECT_TRUE(InInputRange(When(above, {{"motor", "diesel"}}), 1));
}

TEST(ReportTable, HelpNamesEveryInputWithItsDefaultsAndRange)
{
    std::ostringstream out;
    PrintReportHelp(out, SampleTable());
    const std::string help = out.str();
    // Each fragment is searched for on its own, so the order of the help is not checked. Blanks
    // around a short name such as "nn" tie the match to its own entry. The default line starts
    // with the value in force, then lists every default by its condition, first in the usual unit
    // and then converted for Measure=1.
    for (const char* part : {"tracauto --report sample [ИМЯ=ЗНАЧЕНИЕ ...] [--state]", "Пример. Печатает пример.",
                             "  motor=petrol|diesel", "petrol — Бензиновый, diesel — Дизельный. По умолчанию diesel.",
                             "  nn ", "Частота nн, мин-¹ (при Measure=1: Угловая скорость ωн, рад/с)",
                             "По умолчанию 2200 (2200; при motor=petrol: 3200; при Measure=1: 230.38; при motor=petrol: 335.1)",
                             "Допустимо > 0.", "Скорость v, км/ч (при Measure=1: м/с)",
                             "  eta ", "Допустимо 0.5…0.999. Читается при motor=diesel.", "Допустимо (1.1…1.25)·P0.",
                             "также calc — Рассчитать", "  --state ", "  --help "})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

} // namespace
