// The input side of the thermal calculation: engine kind, reading order,
// limits by kind and the demonstration engines.
#include "thermal_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace thermal_test;

namespace {

TEST(ThermalKind, FollowsTheSwitches)
{
    // Kind 1 is petrol, 2 a naturally aspirated diesel and 3 a turbocharged one. Turbocharging and
    // intercooling are reported separately, so petrol can have either without leaving kind 1.
    struct Case {
        ThermalSwitches switches;
        int MotorKind;
        bool diesel, nadduv, ohl;
    } cases[] = {
        {Switches(false, false), 1, false, false, false},
        {Switches(false, true), 1, false, true, false},  // turbo petrol is still kind 1
        {Switches(false, true, true), 1, false, true, true},
        {Switches(false, false, true), 1, false, false, true}, // an unseen check box still counts
        {Switches(true, false), 2, true, false, false},
        {Switches(true, false, true, 1), 2, true, false, true},
        {Switches(true, true), 3, true, true, false},
        {Switches(true, true, true, 1, 1), 3, true, true, true},
    };
    for (const Case& c : cases) {
        const ThermalKind k = TipMotor(c.switches);
        EXPECT_EQ(k.MotorKind, c.MotorKind);
        EXPECT_EQ(k.bDieselMotor, c.diesel);
        EXPECT_EQ(k.bNadduv, c.nadduv);
        EXPECT_EQ(k.bOhl, c.ohl);
    }
}

// Messages come out in this order, one per bad edit.
TEST(ThermalInputFields, ReadingOrderPlainFirstThenLimited)
{
    const std::vector<std::string> order = {"Nen", "takt", "i",   "E",   "Vp",  "SD",  "nnMot", "RL",
                                            "T0",  "dT",   "P0",  "Pg",  "Tg",  "Kvn", "B2Q",   "Vzar",
                                            "nk",  "Pk",   "Hn",  "a",   "ksi", "Lp",  "n2",    "nu"};
    const auto& fields = ThermalInputFields();
    // Stops before the loop indexes a shorter table.
    ASSERT_EQ(fields.size(), order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(order[k]);
        EXPECT_EQ(fields[k].name, order[k]);
        // The first eight, Nen to RL, are engine data without limits; from T0 on every field has
        // them.
        EXPECT_EQ(fields[k].limited, k >= 8);
        // These two are the compressor's values, which only a turbocharged engine has.
        EXPECT_EQ(fields[k].turbo, order[k] == "nk" || order[k] == "Pk");
        // Compares addresses: the lookup returns a pointer into the same table, not to a copy.
        EXPECT_EQ(FindThermalInput(order[k]), &fields[k]);
    }
    EXPECT_EQ(FindThermalInput("nn"), nullptr);
    EXPECT_EQ(FindThermalInput("pg"), nullptr); // names are case-sensitive
    EXPECT_EQ(FindThermalInput(""), nullptr);
}

// Limits by kind, as the student's handbook gives them: {min, max} for
// petrol, diesel and turbocharged diesel; Pg and Pk as factors of P0.
struct LimitRow {
    const char* name;
    Range petrol, diesel, turbo;
    // True for Pg and Pk, whose bounds are multiplied by the ambient pressure; for petrol at P0 =
    // 0.5 the Pg limits become 0.55…0.625.
    bool timesP0;
};

// Covers the limited fields except nk, whose range depends on intercooling instead of on the kind
// and is checked apart.
const LimitRow kLimits[] = {
    {"T0", {203, 333}, {203, 333}, {203, 333}, false},
    {"dT", {5, 25}, {20, 40}, {0, 10}, false},
    {"P0", {0.05, 1.2}, {0.05, 1.2}, {0.05, 1.2}, false},
    {"Pg", {1.1, 1.25}, {1.05, 1.2}, {1.1, 1.25}, true},
    {"Tg", {900, 1100}, {600, 800}, {700, 900}, false},
    {"Kvn", {0.75, 0.87}, {0.80, 0.90}, {0.82, 0.95}, false},
    {"B2Q", {2.5, 4.0}, {2.5, 4.0}, {2.5, 4.0}, false},
    {"Vzar", {50, 130}, {50, 130}, {50, 130}, false},
    {"Pk", {1.5, 2.5}, {1.5, 2.5}, {1.5, 2.5}, true},
    {"Hn", {43500, 44500}, {41500, 42500}, {41500, 42500}, false},
    {"a", {0.85, 0.95}, {1.15, 1.30}, {1.20, 1.65}, false},
    {"ksi", {0.85, 0.95}, {0.70, 0.90}, {0.70, 0.90}, false},
    {"Lp", {3.2, 4.2}, {1.7, 2.5}, {1.4, 1.8}, false},
    {"n2", {1.25, 1.33}, {1.18, 1.28}, {1.18, 1.28}, false},
    {"nu", {0.94, 0.97}, {0.92, 0.96}, {0.92, 0.96}, false},
};

TEST(ThermalInputLimits, ByKindAndAmbientPressure)
{
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo, kDieselTurboOhl}) {
        const ThermalKind kind = TipMotor(e.switches);
        for (const LimitRow& row : kLimits) {
            // Several pressures, including the upper limit 1.2, show that the Pg and Pk bounds
            // scale with P0 and that all other rows ignore it.
            for (double P0 : {0.1, 0.5, 1.2}) {
                SCOPED_TRACE(std::string(e.label) + " " + row.name + " P0=" + std::to_string(P0));
                // Goes by kind and not by the turbo switch, so the turbocharged petrol engine is
                // held to the petrol column.
                const Range want = kind.MotorKind == 1 ? row.petrol : kind.MotorKind == 2 ? row.diesel : row.turbo;
                const double f = row.timesP0 ? P0 : 1;
                const Range got = InputLimits(*FindThermalInput(row.name), kind, P0);
                EXPECT_DOUBLE_EQ(got.min, f * want.min);
                EXPECT_DOUBLE_EQ(got.max, f * want.max);
            }
        }
        // Only the compressor exponent depends on intercooling.
        const Range nk = InputLimits(*FindThermalInput("nk"), kind, 0.1);
        EXPECT_DOUBLE_EQ(nk.min, e.switches.ohl ? 1.4 : 1.8) << e.label;
        EXPECT_DOUBLE_EQ(nk.max, e.switches.ohl ? 1.8 : 2.0) << e.label;
    }
    // The turbo diesel's Pg is a multiple of Po, not of Pk.
    const Range pg = InputLimits(*FindThermalInput("Pg"), TipMotor(kDieselTurbo.switches), 0.1);
    // 1.1·0.1 = 0.11. Taken from the demonstration's Pk of 0.17 instead, the lower limit would be
    // 0.187.
    EXPECT_DOUBLE_EQ(pg.min, 0.11);
    EXPECT_DOUBLE_EQ(pg.max, 0.125);
}

TEST(ThermalDemo, ThreeEnginesAndTurboPetrolTakesPetrol)
{
    // Nen takt i E Vp SD nnMot RL T0 dT P0 Pg Tg Kvn B2Q Vzar nk Pk Hn a ksi Lp n2 nu
    const std::vector<std::string> names = {"Nen", "takt", "i",   "E",    "Vp", "SD", "nnMot", "RL",
                                            "T0",  "dT",   "P0",  "Pg",   "Tg", "Kvn", "B2Q",  "Vzar",
                                            "nk",  "Pk",   "Hn",  "a",    "ksi", "Lp", "n2",   "nu"};
    // The values stand in the order of names above, so a field added to one list has to be added
    // at the same place in the others.
    const std::vector<double> petrol = {85, 4, 8, 6.7, 8.5, 0.87, 3200, 0.254, 293, 20, 0.1, 0.11,
                                        1050, 0.8, 3.0, 95, 1.8, 0.17, 44000, 0.92, 0.9, 4.1, 1.26, 0.96};
    const std::vector<double> diesel = {60, 4, 4, 16, 9.2, 1.136, 2200, 0.272, 293, 20, 0.1, 0.105,
                                        750, 0.8, 2.6, 65, 1.8, 0.17, 42000, 1.3, 0.78, 1.7, 1.27, 0.96};
    const std::vector<double> turbo = {77, 4, 4, 15.1, 9.2, 1.136, 2200, 0.272, 293, 10, 0.1, 0.11,
                                       750, 0.92, 2.7, 90, 1.8, 0.17, 42000, 1.6, 0.87, 1.5, 1.26, 0.95};
    // Five engines share three sets: turbocharging does not change the petrol values, and
    // intercooling does not change those of the turbocharged diesel.
    const std::pair<Engine, const std::vector<double>*> cases[] = {
        {kPetrol, &petrol}, {kPetrolTurbo, &petrol}, {kDiesel, &diesel},
        {kDieselTurbo, &turbo}, {kDieselTurboOhl, &turbo},
    };
    for (const auto& [engine, values] : cases) {
        const ThermalInputs demo = Demo(engine.switches);
        for (size_t k = 0; k < names.size(); ++k) {
            const ThermalInputField& f = *FindThermalInput(names[k]);
            // The field carries a pointer to its member of ThermalInputs, so the table's name and
            // the value it reaches are checked together.
            EXPECT_DOUBLE_EQ(demo.*f.member, (*values)[k]) << engine.label << " " << names[k];
        }
    }
}

TEST(ThermalDemo, EditTextsUseTheDemoDecimals)
{
    const ThermalInputs petrol = Demo(kPetrol.switches);
    const ThermalInputs turbo = Demo(kDieselTurbo.switches);
    // Each field has its own number of decimals, and trailing zeros are kept: 0.87 is written
    // 0.870 for SD, while 0.8 becomes 0.80 for Kvn and the speed has none.
    const std::map<std::string, std::string> petrolTexts = {
        {"Nen", "85"},   {"takt", "4"},  {"i", "8"},      {"E", "6.7"},  {"Vp", "8.5"},  {"SD", "0.870"},
        {"nnMot", "3200"}, {"RL", "0.254"}, {"T0", "293"}, {"dT", "20"},  {"P0", "0.10"}, {"Pg", "0.110"},
        {"Tg", "1050"},  {"Kvn", "0.80"}, {"B2Q", "3.0"}, {"Vzar", "95"}, {"nk", "1.80"}, {"Pk", "0.17"},
        {"Hn", "44000"}, {"a", "0.92"},  {"ksi", "0.90"}, {"Lp", "4.1"},  {"n2", "1.26"}, {"nu", "0.96"},
    };
    for (const auto& [name, text] : petrolTexts)
        EXPECT_EQ(DemoText(*FindThermalInput(name), petrol), text) << name;
    // The decimals belong to the field and not to the engine, so other values come out in the same
    // form: one decimal for E and Lp, three for SD.
    EXPECT_EQ(DemoText(*FindThermalInput("E"), turbo), "15.1");
    EXPECT_EQ(DemoText(*FindThermalInput("SD"), turbo), "1.136");
    EXPECT_EQ(DemoText(*FindThermalInput("Lp"), turbo), "1.5");
}

} // namespace
