// `tracauto --report thermal`: the lines a teacher reads, and how bad input
// is turned away.
#include "thermal_support.h"

#include "shell/numeric_text.h"
#include "shell/state.h"
#include "thermal/thermal_report.h"
#include "thermal/thermal_view.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace thermal_test;

namespace {

// The starting status of -1 is neither of the two the tests expect, 0 for success and 2 for a
// refusal.
struct Report {
    int rc = -1;
    std::string out, err;
};

// Calls the report in-process with string streams, so stdout and stderr can be checked apart.
Report RunThermal(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    Report r;
    r.rc = ThermalReport(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Keeps empty parts, which the column counts depend on: "a", two tabs and "b" give three parts,
// the middle one empty. An empty string gives one empty part, so the result always has a first
// element.
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        // For the last part the length is computed from npos and is far too large; substr cuts it
        // at the end of the string.
        parts.push_back(s.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// Text that ends with a line break splits into one empty part at the end, which is dropped. Empty
// text therefore passes and gives no lines, while a last line without its break fails.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines = Split(text, '\n');
    EXPECT_TRUE(!lines.empty() && lines.back().empty()) << "output must end with a line break";
    if (!lines.empty())
        lines.pop_back();
    return lines;
}

// Spells out every switch, also those at their defaults, so the engine under test does not depend
// on what the report assumes when a switch is left out.
std::vector<std::string> SwitchArgs(const ThermalSwitches& s)
{
    return {std::string("motor=") + (s.diesel ? "diesel" : "petrol"), std::string("nadduv=") + (s.nadduv ? "1" : "0"),
            std::string("ohl=") + (s.ohl ? "1" : "0"), "kamera=" + std::to_string(s.kamera),
            "Measure=" + std::to_string(s.Measure)};
}

// The demonstration inputs as the window reads them back from its edits.
ThermalInputs DemoAsTyped(const ThermalSwitches& s)
{
    // Passes each demonstration value through its text and back. The tests compare bits, and a
    // value rounded in its edit field may be another double than the one the demonstration holds.
    const ThermalInputs demo = Demo(s);
    ThermalInputs in;
    for (const ThermalInputField& f : ThermalInputFields())
        in.*f.member = ParseNumber(DemoText(f, demo)).value;
    return in;
}

// Results in the order of the model's results table.
const std::vector<std::string> kOrder = {
    "Pin", "Tk",   "Yg",    "Ta",  "Ro0",  "dPa",  "Pa",   "n1",   "Pc",    "Tc",    "ll0", "L0", "Ma",
    "Mg",  "Mc",   "M",     "Mz",  "mu",   "Cvc",  "dHu",  "Az",   "Bz",    "Cz",    "Tz",  "Cpvz", "Pz",
    "roMot", "Del", "Pb",   "Tb",  "Phi",  "Pii",  "Pm",   "Pe",   "KPDm",  "KPDi",  "KPDe", "gi", "geMot",
    "GtMot", "Vh", "Vc",    "Vl",  "Nl",   "D",    "S",    "R",    "L",     "Tgs",   "dTgs"};

// The order matters beyond the names: the values are compared by index with the array from
// HandedOf, so both must change together. The "state." prefix is already taken off.
const std::vector<std::string> kStateOrder = {"Pg", "Pa", "Pc", "Pz", "Pb", "Vh", "Vc", "Va",
                                              "Vz", "n1", "n2", "lam", "Rm", "Dm", "KPDm"};

// Decimals of each result field; -1: the result has no field.
const std::map<std::string, int> kDecimals = {
    {"Pin", -1}, {"Tk", 1},    {"Yg", 3},    {"Ta", 1},   {"Ro0", 3},   {"dPa", 3},  {"Pa", 3},
    {"n1", 3},   {"Pc", 3},    {"Tc", 1},    {"ll0", 3},  {"L0", 3},    {"Ma", 3},   {"Mg", 3},
    {"Mc", 3},   {"M", 3},     {"Mz", 3},    {"mu", 3},   {"Cvc", 3},   {"dHu", -1}, {"Az", -1},
    {"Bz", -1},  {"Cz", -1},   {"Tz", 1},    {"Cpvz", 3}, {"Pz", 3},    {"roMot", 3}, {"Del", 3},
    {"Pb", 3},   {"Tb", 1},    {"Phi", 3},   {"Pii", 3},  {"Pm", 3},    {"Pe", 3},   {"KPDm", 3},
    {"KPDi", 3}, {"KPDe", 3},  {"gi", 1},    {"geMot", 0}, {"GtMot", 2}, {"Vh", 3},  {"Vc", 3},
    {"Vl", 3},   {"Nl", 1},    {"D", 3},     {"S", -1},   {"R", 3},     {"L", 3},    {"Tgs", 1},
    {"dTgs", 1},
};

// Typical ranges: petrol, diesel, turbo diesel; decimals of the label
// (-1: coloured without a label). Pa is a factor of Pin.
struct TypicalRow {
    // Turbocharged petrol engines use the petrol column. The decimals serve twice: for the label,
    // and for rounding the two limits before a result is compared with them.
    Range petrol, diesel, turbo;
    int decimals;
};

// A result missing from this table must show neither a verdict nor a range, so adding a range to
// the report needs a row here.
const std::map<std::string, TypicalRow> kTypical = {
    {"Pa", {{0.78, 0.88}, {0.85, 0.88}, {0.90, 0.96}, 3}},
    {"Pb", {{0.3, 0.5}, {0.2, 0.5}, {0.2, 0.5}, 1}},
    {"Pc", {{0.8, 2.0}, {3.0, 4.5}, {5.0, 8.0}, 1}},
    {"Pz", {{3.0, 5.5}, {5.0, 7.0}, {7.0, 12.0}, 1}},
    {"Ta", {{340, 400}, {310, 350}, {325, 425}, 0}},
    {"Tc", {{600, 800}, {700, 900}, {850, 1050}, 0}},
    {"Tz", {{2300, 2800}, {1800, 2200}, {1900, 2300}, 0}},
    {"Tb", {{1200, 1700}, {1100, 1200}, {1200, 1400}, 0}},
    {"Yg", {{0.06, 0.12}, {0.02, 0.06}, {0, 0.04}, 2}},
    {"n1", {{1.30, 1.38}, {1.34, 1.40}, {1.36, 1.42}, 2}},
    {"mu", {{1.02, 1.12}, {1.01, 1.06}, {1.01, 1.06}, 2}},
    {"Pii", {{0.7, 1.6}, {0.6, 1.1}, {0.8, 2.2}, 1}},
    {"Pe", {{0.5, 1.3}, {0.55, 0.85}, {0.7, 1.75}, 2}},
    {"KPDm", {{0.7, 0.9}, {0.7, 0.82}, {0.8, 0.9}, 2}},
    {"KPDi", {{0.28, 0.38}, {0.40, 0.52}, {0.40, 0.52}, 2}},
    {"KPDe", {{0.22, 0.33}, {0.35, 0.48}, {0.35, 0.48}, 2}},
    {"gi", {{235, 290}, {165, 220}, {165, 220}, 0}},
    {"geMot", {{290, 350}, {200, 280}, {200, 280}, 0}},
    {"Nl", {{20, 45}, {7, 13}, {15, 22}, 0}},
    {"Del", {{9, 11}, {9, 11}, {9, 11}, 0}},
    {"roMot", {{1.4, 1.8}, {1.4, 1.8}, {1.4, 1.8}, 1}},
    {"Tgs", {{900, 1100}, {600, 800}, {700, 900}, -1}},
    {"dTgs", {{-5, 5}, {-5, 5}, {-5, 5}, -1}},
};

// Half away from zero on the stored value, as the window rounds: the
// product with a power of ten is exact in extended precision.
long double Rounded(double v, int decimals)
{
    // The double for 0.0024125 lies just below that number, so six decimals give 0.002412. A
    // product rounded to double precision could land on 2412.5 and be carried up to 0.002413.
    const long double p = std::pow(10.0L, decimals);
    return std::round(static_cast<long double>(v) * p) / p;
}

// The test's own texts and readings stay clear of the C library's locale too.
std::string Fixed(double v, int decimals)
{
    // 400 characters hold the longest double in fixed notation, 309 digits before the point, with
    // its sign and decimals. Rounding comes first because to_chars would settle an exact half its
    // own way: 244.5 without decimals could become 244 where half away from zero gives 245.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, Rounded(v, decimals), std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

// Reads "." as the decimal point whatever DecSep says. from_chars does not accept a leading plus,
// so it is stepped over; text that cannot be read gives 0.
double ReadC(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data() + (text[0] == '+'), text.data() + text.size(), value);
    return value;
}

// The five tab-separated columns in the order printed: name, full value, field text, verdict and
// range label.
struct Row {
    std::string name, value, text, usual, range;
};

// The report's three kinds of line, kept apart; results and state values stay in printed order so
// that the order can be tested.
struct Parsed {
    std::vector<Row> rows;
    std::string lTz;
    std::vector<std::pair<std::string, std::string>> state;
};

// Tells the lines apart by their first column and checks their order on the way: a result may not
// follow the equation, and the equation may not follow a state line. Bad lines are reported as
// failures and parsing goes on.
Parsed Parse(const std::string& out)
{
    Parsed p;
    for (const std::string& line : Lines(out)) {
        const std::vector<std::string> cols = Split(line, '\t');
        if (cols[0] == "lTz") {
            EXPECT_EQ(cols.size(), 2u) << line;
            EXPECT_TRUE(p.state.empty()) << "lTz after the state lines";
            p.lTz = cols.size() > 1 ? cols[1] : "";
        } else if (cols[0].rfind("state.", 0) == 0) {
            EXPECT_EQ(cols.size(), 2u) << line;
            // Cuts the six characters of the prefix, so "state.Pg" is stored as "Pg".
            p.state.push_back({cols[0].substr(6), cols.size() > 1 ? cols[1] : ""});
        } else {
            EXPECT_EQ(cols.size(), 5u) << line;
            EXPECT_TRUE(p.lTz.empty()) << "result after lTz: " << line;
            // A row with the wrong number of columns has already failed above; leaving it out
            // keeps the five indexes valid.
            if (cols.size() == 5)
                p.rows.push_back({cols[0], cols[1], cols[2], cols[3], cols[4]});
        }
    }
    return p;
}

// For tests that look at single results. The printed order is lost and a repeated name keeps its
// last row, so order and repeats are checked on the parsed rows instead.
std::map<std::string, Row> RowsByName(const std::string& out)
{
    std::map<std::string, Row> rows;
    for (const Row& r : Parse(out).rows)
        rows[r.name] = r;
    return rows;
}

// 17 significant digits, ".", and it reads back to the very same double.
void ExpectFullNumber(const std::string& text, double want, const std::string& what)
{
    // Checks both directions. The text must be consumed to its end and give the wanted double, and
    // writing that double must give the very same text: 0.17 has to appear as 0.17000000000000001,
    // not as a shorter form that reads back equally well.
    EXPECT_EQ(text.find(','), std::string::npos) << what << ": " << text;
    double got = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), got);
    EXPECT_EQ(read.ptr, text.data() + text.size()) << what << ": " << text;
    EXPECT_TRUE(SameBits(got, want)) << what << ": " << text << " vs " << want;
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, want, std::chars_format::general, 17);
    EXPECT_EQ(text, std::string(buf, written.ptr)) << what;
}

// Puts the decimal separator back to unset after each test. Tests that never set it expect "." in
// texts such as "0.093".
class ThermalReportTest : public ::testing::Test {
protected:
    void TearDown() override { state().DecSep.clear(); }
};

// ---------------------------------------------------------------------------
// Format

TEST_F(ThermalReportTest, LinesFollowTheResultsTableThenEquationThenState)
{
    // Builds the expected names from the full table for each engine and compares whole lists, so a
    // missing, repeated or moved result fails.
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo, kDieselTurboOhl}) {
        SCOPED_TRACE(e.label);
        const Report rep = RunThermal(SwitchArgs(e.switches));
        ASSERT_EQ(rep.rc, 0) << rep.err;
        EXPECT_EQ(rep.err, "");
        const Parsed p = Parse(rep.out);
        std::vector<std::string> want;
        for (const std::string& n : kOrder) {
            // Petrol engines have no roMot and Del, diesel engines no dHu. Of the 50 names 48
            // remain for petrol and 49 for diesel.
            const bool dieselOnly = n == "roMot" || n == "Del";
            if ((dieselOnly && !e.switches.diesel) || (n == "dHu" && e.switches.diesel))
                continue;
            want.push_back(n);
        }
        std::vector<std::string> got;
        for (const Row& r : p.rows)
            got.push_back(r.name);
        EXPECT_EQ(got, want);
        EXPECT_FALSE(p.lTz.empty());
        std::vector<std::string> stateNames;
        for (const auto& [n, v] : p.state)
            stateNames.push_back(n);
        EXPECT_EQ(stateNames, kStateOrder);
        // One equation and 15 state lines come on top: 64 lines for petrol, 65 for diesel. The
        // count also catches a second equation line, which the parser would simply let replace the
        // first.
        EXPECT_EQ(Lines(rep.out).size(), want.size() + 1 + 15);
    }
}

TEST_F(ThermalReportTest, ValuesAreTheModelsOwnDoubles)
{
    state().DecSep = ","; // the texts follow the locale, the values never do
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo}) {
        for (int kamera : {0, 1}) {
            ThermalSwitches s = e.switches;
            s.kamera = kamera;
            SCOPED_TRACE(std::string(e.label) + " kamera " + std::to_string(kamera));
            const Report rep = RunThermal(SwitchArgs(s));
            ASSERT_EQ(rep.rc, 0) << rep.err;
            // A new state for each engine, so nothing handed over by the previous calculation can
            // pass for this one's.
            SharedState st;
            // Calculates the same engine directly from the same typed texts, so a difference in
            // any bit comes from the report and not from the inputs.
            const ThermalOutcome o = ProgCalc(DemoAsTyped(s), s, st);
            ASSERT_TRUE(o.ok);
            const Parsed p = Parse(rep.out);
            for (const Row& r : p.rows) {
                const ThermalResultRow* row = nullptr;
                for (const ThermalResultRow& x : ThermalResultRows())
                    if (r.name == x.name)
                        row = &x;
                // Must stop the test, because the next line goes through this pointer.
                ASSERT_NE(row, nullptr) << r.name;
                ExpectFullNumber(r.value, o.results.*row->member, r.name);
            }
            // The values the calculation left in the shared state, compared by position with the
            // printed state lines.
            const std::array<double, 15> handed = HandedOf(st);
            ASSERT_EQ(p.state.size(), 15u);
            for (size_t k = 0; k < 15; ++k)
                ExpectFullNumber(p.state[k].second, handed[k], "state." + p.state[k].first);
        }
    }
}

TEST_F(ThermalReportTest, FieldTextsWithTheirDecimals)
{
    for (const char* sep : {".", ","}) {
        state().DecSep = sep;
        for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo}) {
            SCOPED_TRACE(std::string(e.label) + " DecSep " + sep);
            const Report rep = RunThermal(SwitchArgs(e.switches));
            ASSERT_EQ(rep.rc, 0) << rep.err;
            for (const Row& r : Parse(rep.out).rows) {
                // A result name unknown to the table throws here, so a new result cannot go by
                // without its decimals being stated.
                int decimals = kDecimals.at(r.name);
                if (r.name == "Tk" && !e.switches.nadduv)
                    decimals = -1; // S_Tk is written only when turbocharged
                if (decimals < 0) {
                    EXPECT_EQ(r.text, "") << r.name;
                    continue;
                }
                // The expected text is worked out from the full value in the same row, which keeps
                // its "." even when the field texts use a comma.
                std::string want = Fixed(ReadC(r.value), decimals);
                // A small negative that rounds to nothing loses its sign: -0.0004 at three
                // decimals gives "-0.000" and must show as "0.000". A text such as "-0.500" has
                // the same start but is not zero and keeps its minus.
                if (want == "-0" || want.rfind("-0.", 0) == 0)
                    if (ReadC(want) == 0)
                        want.erase(0, 1);
                for (char& c : want)
                    if (c == '.')
                        c = sep[0];
                EXPECT_EQ(r.text, want) << r.name << " = " << r.value;
            }
        }
    }
}

TEST_F(ThermalReportTest, TypicalRangesAndColours)
{
    for (const Engine& e : {kPetrol, kPetrolTurbo, kDiesel, kDieselTurbo}) {
        SCOPED_TRACE(e.label);
        // 1 is petrol with or without turbocharging, 2 a naturally aspirated diesel, 3 a
        // turbocharged diesel.
        const int kind = !e.switches.diesel ? 1 : e.switches.nadduv ? 3 : 2;
        const Report rep = RunThermal(SwitchArgs(e.switches));
        ASSERT_EQ(rep.rc, 0) << rep.err;
        const Parsed p = Parse(rep.out);
        // Pin is the first result printed; its full value is taken because it has no field text.
        const double Pin = ReadC(p.rows.at(0).value);
        for (const Row& r : p.rows) {
            const auto t = kTypical.find(r.name);
            if (t == kTypical.end()) {
                EXPECT_EQ(r.usual, "") << r.name;
                EXPECT_EQ(r.range, "") << r.name;
                continue;
            }
            Range range = kind == 1 ? t->second.petrol : kind == 2 ? t->second.diesel : t->second.turbo;
            // The table holds factors for Pa, so its limits move with the intake pressure: at a
            // Pin of 0.17 the turbo diesel's 0.90 and 0.96 become 0.153 and 0.1632, shown as
            // 0.163.
            if (r.name == "Pa")
                range = {Pin * range.min, Pin * range.max};
            const int rd = t->second.decimals;
            // DecSep is unset in this test, so the label can be built with "." directly.
            const std::string label = rd >= 0 ? Fixed(range.min, rd) + "…" + Fixed(range.max, rd) : "";
            EXPECT_EQ(r.range, label) << r.name;
            const int vd = kDecimals.at(r.name);
            // The verdict is reached on the value as shown, so the colour cannot contradict the
            // digits beside it.
            const long double v = Rounded(ReadC(r.value), vd);
            // The limits are rounded as in the label; a range without a label is used as it
            // stands.
            const long double lo = rd >= 0 ? Rounded(range.min, rd) : range.min;
            const long double hi = rd >= 0 ? Rounded(range.max, rd) : range.max;
            // A slack of one part in ten thousand at the limits. For Tz from 2300 the lower bound
            // is 2299.77, so 2299.8 is still usual and 2299.7 is not; at the upper end 2800.2
            // passes and 2800.3 does not.
            const bool usual = lo * 0.9999 <= v && v * 0.9999 <= hi;
            EXPECT_EQ(r.usual, usual ? "usual" : "unusual") << r.name << " = " << r.value;
        }
    }
}

// Fixed texts worked out beforehand, unlike the tests above that derive what they expect from the
// report's own values.
TEST_F(ThermalReportTest, DemonstrationSpotChecks)
{
    // The diesel demonstration: an intake pressure a little high for the
    // handbook, a litre power just above its range, everything else usual.
    const Report rep = RunThermal({"motor=diesel"});
    ASSERT_EQ(rep.rc, 0);
    std::map<std::string, Row> rows = RowsByName(rep.out);
    EXPECT_EQ(rows["Pa"].text, "0.093");
    EXPECT_EQ(rows["Pa"].usual, "unusual");
    EXPECT_EQ(rows["Pa"].range, "0.085…0.088");
    EXPECT_EQ(rows["Nl"].usual, "unusual");
    EXPECT_EQ(rows["Nl"].range, "7…13");
    EXPECT_EQ(rows["geMot"].text, "245");
    EXPECT_EQ(rows["Yg"].text, "0.034");
    // Tgs has a verdict but no label, so its range column stays empty.
    EXPECT_EQ(rows["Tgs"].range, "");
    EXPECT_EQ(rows["Pm"].text, "0.200");
    EXPECT_EQ(rows["Pm"].usual, "");
    EXPECT_EQ(rows["Pin"].text, "");
    EXPECT_EQ(rows["Tk"].text, "");
    // Rows without a verdict are skipped; of the others only Pa and Nl may be out of range.
    for (const auto& [name, r] : rows) {
        if (name != "Pa" && name != "Nl" && !r.usual.empty()) {
            EXPECT_EQ(r.usual, "usual") << name;
        }
    }

    // Turbocharged: Tk has its field, Pa's range follows Pk.
    const Report turbo = RunThermal({"motor=diesel", "nadduv=1"});
    ASSERT_EQ(turbo.rc, 0);
    rows = RowsByName(turbo.out);
    EXPECT_EQ(rows["Tk"].text, "370.9");
    // Shows that Pin is Pk for a turbocharged engine, printed with all 17 digits.
    EXPECT_EQ(rows["Pin"].value, "0.17000000000000001");
    EXPECT_EQ(rows["Pa"].range, "0.153…0.163");
    // Another Pk on a petrol engine shows that Pa's range follows the typed pressure, while Tz
    // keeps the ordinary petrol range.
    const Report petrolTurbo = RunThermal({"nadduv=1", "Pk=0.2"});
    ASSERT_EQ(petrolTurbo.rc, 0) << petrolTurbo.err;
    rows = RowsByName(petrolTurbo.out);
    EXPECT_EQ(rows["Pa"].range, "0.156…0.176"); // petrol's 0.78…0.88 of Pk
    EXPECT_EQ(rows["Tz"].range, "2300…2800");
    EXPECT_EQ(rows["dHu"].text, "");
}

TEST_F(ThermalReportTest, CombustionEquationLine)
{
    // A is written with up to six decimals, B with two and C with one, trailing zeros dropped.
    // That is why 29.005, stored just below its half, rounds to 29.00 and appears as 29.
    struct Case {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{}, "0.00282∙Tz² + 20.82∙Tz – 77491.7 = 0"},
        {{"motor=diesel"}, "0.002612∙Tz² + 29.14∙Tz – 76624.5 = 0"},
        // A = 0.0024125 and B = 29.005 are stored just below their halves.
        {{"motor=diesel", "nadduv=1"}, "0.002412∙Tz² + 29∙Tz – 77057.6 = 0"},
    };
    for (const Case& c : cases) {
        const Report rep = RunThermal(c.args);
        ASSERT_EQ(rep.rc, 0) << rep.err;
        EXPECT_EQ(Parse(rep.out).lTz, c.line);
    }
}

// ---------------------------------------------------------------------------
// Inputs and switches

TEST_F(ThermalReportTest, TypedInputsReplaceTheDemonstration)
{
    // The unchanged diesel demonstration, which the list of changed inputs further down must not
    // reproduce.
    const Report base = RunThermal({"motor=diesel"});
    struct Case {
        std::vector<std::string> a, b; // the same engine typed two ways
    } same[] = {
        {{"motor=diesel", "a=1,25"}, {"motor=diesel", "a=1.25"}},
        {{"motor=diesel", "SD=1,136"}, {"motor=diesel"}},
        {{"motor=diesel", "E= 16 "}, {"motor=diesel"}},
        {{"motor=diesel", "Pg=0.105"}, {"motor=diesel"}},
        {{"motor=diesel", "Hn=4.2e4"}, {"motor=diesel"}},
        {{"motor=diesel", "takt=4.5"}, {"motor=diesel"}}, // half to even
        {{"motor=diesel", "i=3.5"}, {"motor=diesel"}},
        // The compressor inputs are not read without turbocharging.
        {{"motor=diesel", "nk=abc", "Pk="}, {"motor=diesel"}},
        {{"motor=diesel", "ohl=1"}, {"motor=diesel"}},
        {{"motor=diesel", "nadduv=1", "nk=1.8"}, {"motor=diesel", "nadduv=1", "ohl=1"}},
        // Switches in any order, the last word on an input wins nothing new.
        {{"Measure=0", "kamera=0", "motor=diesel"}, {"motor=diesel"}},
    };
    // Compares the complete outputs, so two ways of typing an engine must agree in all 17 digits
    // of every value and not only in the rounded texts.
    for (const Case& c : same) {
        const Report a = RunThermal(c.a), b = RunThermal(c.b);
        EXPECT_EQ(a.rc, 0) << c.a.back() << ": " << a.err;
        EXPECT_EQ(a.out, b.out) << c.a.back();
    }
    // The counterpart of the list above: a report that ignored its arguments would pass every
    // equality, so each of these inputs has to change the output.
    const Report changed[] = {
        RunThermal({"motor=diesel", "Nen=100"}),
        RunThermal({"motor=diesel", "kamera=1"}),
        RunThermal({"motor=diesel", "Measure=1"}),
        RunThermal({"motor=diesel", "a=1,25"}),
        RunThermal({"motor=diesel", "nadduv=1"}),
    };
    for (const Report& r : changed) {
        EXPECT_EQ(r.rc, 0) << r.err;
        EXPECT_NE(r.out, base.out);
    }
}

TEST_F(ThermalReportTest, MeasureOneTakesTheSpeedInRadiansPerSecond)
{
    const Report rep = RunThermal({"motor=diesel", "Measure=1", "nnMot=230.4"});
    ASSERT_EQ(rep.rc, 0) << rep.err;
    const double n1 = ReadC(RowsByName(rep.out)["n1"].value);
    // 230.4 rad/s are about 2200.2 min⁻¹, which gives an n1 of about 1.3645; read as min⁻¹ the
    // same number would give about 0.976. The tolerance leaves room for only a few last bits of a
    // double.
    EXPECT_NEAR(n1, 1.41 - 100 / (230.4 * 30 / 3.14159265358979323846), 1e-15);
}

// ---------------------------------------------------------------------------
// Refusals: the window's message on stderr, status 2, nothing on stdout

TEST_F(ThermalReportTest, RefusedInputsGiveTheWindowsMessage)
{
    // The refused value goes on the line before this text, so each refusal by limits takes two
    // lines on stderr.
    const std::string limits = "\nВыход за допустимые пределы\n";
    // Positions in the messages count from 1: in "1.2.3" the second point is the fourth character.
    // Several bad inputs give their messages one after another, and the comparison covers the
    // whole of stderr.
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"T0=500"}, "500" + limits},
        {{"T0= 500,5 "}, "500.5" + limits}, // trimmed, written with DecSep
        {{"motor=diesel", "a=0.92"}, "0.92" + limits},
        {{"a=1"}, "1" + limits},  // no lean petrol engine
        {{"motor=diesel", "nadduv=1", "nk=1.6"}, "1.6" + limits},
        {{"motor=diesel", "nadduv=1", "Pk=0.3"}, "0.3" + limits},
        {{"a=0.9502"}, "0.9502" + limits},
        {{"E=1.2.3"}, "1.2.3\nОшибка в позиции 4\n"},
        {{"E=1,2,3"}, "1,2,3\nОшибка в позиции 4\n"},
        {{"Nen=abc"}, "abc\nОшибка в позиции 1\n"},
        {{"T0=29x3"}, "29x3\nОшибка в позиции 3\n"},
        {{"E="}, "Не все данные введены!\n"},
        {{"Pg=   "}, "Не все данные введены!\n"},
        {{"motor=diesel", "nadduv=1", "Pk="}, "Не все данные введены!\n"},
        // One message per bad input, in reading order, not argument order.
        {{"Tg=5", "T0=500"}, "500" + limits + "5" + limits},
        {{"nu=2", "E=x", "Nen=1.2.3"}, "1.2.3\nОшибка в позиции 4\nx\nОшибка в позиции 1\n2" + limits},
        // A bad input wins over an empty one.
        {{"E=", "T0=500"}, "500" + limits},
        // Po is read once before the others; when it fails nothing else is read.
        {{"P0=5", "T0=500"}, "5" + limits},
        // Pг is checked against the Po of this pass.
        {{"P0=0.5"}, "0.110" + limits},
        {{"P0=0.5", "Pg=0.55", "T0=1"}, "1" + limits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Report rep = RunThermal(c.args);
        EXPECT_EQ(rep.rc, 2);
        EXPECT_EQ(rep.out, "");
        EXPECT_EQ(rep.err, c.err);
    }
    // The same P0 with a matching Pg is accepted, which shows that the refusal of P0=0.5 alone
    // came from the demonstration's Pg and not from P0.
    const Report ok = RunThermal({"P0=0.5", "Pg=0.55"});
    EXPECT_EQ(ok.rc, 0) << ok.err;
}

TEST_F(ThermalReportTest, MeaninglessInputsGiveTheModelsMessage)
{
    // These inputs are refused with a single line naming the quantity that makes no sense, not
    // with the two-line text for limits. Some are wrong as typed, others only through a result: at
    // 249 min⁻¹ n1 is 1.41 − 100/249, about 1.008.
    struct Case {
        std::vector<std::string> args;
        const char* names;
    } cases[] = {
        {{"E=1"}, "ε"},
        {{"motor=diesel", "nnMot=0"}, "nн"},
        {{"takt=0.5"}, "τ"},
        {{"takt=255.5"}, "τ"},
        {{"i=0.4"}, "цилиндров"},
        {{"i=256"}, "цилиндров"},
        {{"SD=0"}, "S/D"},
        {{"RL=-0.25"}, "λ"},
        {{"Nen=0"}, "Ne"},
        {{"motor=diesel", "Vp=30", "E=3"}, "Pe"},
        {{"motor=diesel", "E=1.1", "Pg=0.12", "Vzar=130", "B2Q=4"}, "Pi"},
        {{"motor=diesel", "E=1.02"}, "P'i"},
        {{"E=1e250", "nnMot=250"}, "Pb"},
        {{"Vp=0"}, "vп"},
        {{"Vp=-100"}, "vп"},
        {{"nnMot=249"}, "n1"},
        {{"takt=3"}, "τ"},
        {{"i=25"}, "цилиндров"},
        {{"E=1e300"}, ""},
    };
    // The name is searched for anywhere in the message, so its wording may change as long as the
    // quantity stays named.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Report rep = RunThermal(c.args);
        EXPECT_EQ(rep.rc, 2);
        EXPECT_EQ(rep.out, "");
        EXPECT_TRUE(HasCyrillic(rep.err)) << rep.err;
        EXPECT_NE(rep.err.find(c.names), std::string::npos) << rep.err;
        EXPECT_EQ(Lines(rep.err).size(), 1u) << rep.err;
    }
    // Neighbours of the refused values that must still pass: 24 cylinders against 25, and 250
    // min⁻¹, where n1 is 1.01, against 249. Stroke counts are rounded first, so 1.5 becomes 2 and
    // 4.4 becomes 4.
    for (const char* ok : {"takt=1.5", "i=24", "takt=4.4", "Vp=30", "nnMot=250"}) {
        const Report rep = RunThermal({ok});
        EXPECT_EQ(rep.rc, 0) << ok << ": " << rep.err;
    }
}

TEST_F(ThermalReportTest, UnknownNamesAndSwitchValues)
{
    // Names and switch words are case-sensitive, so "e" and "Diesel" are refused. An argument
    // without "=" or without a name is refused too, and so is a result such as Tz given as an
    // input.
    const std::vector<std::string> bad[] = {
        {"Foo=1"}, {"e=7"}, {"motor=gas"}, {"motor="}, {"motor=Diesel"}, {"nadduv=2"},
        {"nadduv=yes"}, {"ohl=-1"}, {"kamera=2"}, {"Measure=2"}, {"Measure="}, {"E"},
        {"=5"}, {"motor=diesel", "Tz=2000"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args.back());
        const Report rep = RunThermal(args);
        EXPECT_EQ(rep.rc, 2);
        EXPECT_EQ(rep.out, "");
        EXPECT_EQ(Lines(rep.err).size(), 1u) << rep.err;
        // The emptiness test comes first because indexing the first line of an empty list would be
        // undefined.
        EXPECT_FALSE(Lines(rep.err).empty() || Lines(rep.err)[0].empty());
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The table the report reads

#include "report_checks.h"
#include "thermal/thermal_report_inputs.h"

namespace {

TEST(ThermalReportTable, ReportReadsExactlyItsTableAndHelpListsIt)
{
    report_checks::ExpectReadsItsTable(ThermalReportTable(), ThermalReport);
    report_checks::ExpectHelpListsItsTable(ThermalReportTable(), ThermalReport);
}

// The limits of the table are the window's: every limited input refused
// just outside them by the report and by the single check alike.
TEST(ThermalReportTable, LimitsAreTheWindowsForEveryKind)
{
    // Each engine kind has its own limits, so the whole set of inputs is gone through once per
    // kind.
    for (const std::vector<std::string>& kind : {std::vector<std::string>{"motor=petrol"}, {"motor=diesel"},
                                                  {"motor=diesel", "nadduv=1"}, {"motor=diesel", "nadduv=1", "ohl=1"}}) {
        // The switches come from the same arguments through the table's own parser, so the limits
        // looked up below belong to the engine the report will see.
        const ThermalSwitches switches = [&] {
            ReportValues v(ThermalReportTable());
            EXPECT_EQ(v.parse(kind), "");
            return ThermalSwitchesOf(v);
        }();
        for (const ThermalInputField& field : ThermalInputFields()) {
            // Inputs without limits have no edge to test, and the compressor inputs are not read
            // without turbocharging, so a bad value there would go unnoticed.
            if (!field.limited || (field.turbo && !switches.nadduv))
                continue;
            // Pg is limited in relation to Po, so the demonstration's Po of 0.1 is passed along.
            const Range r = InputLimits(field, TipMotor(switches), 0.1);
            // A tenth of a percent over the limit, written with five decimals so that the excess
            // survives the rounding: a limit of 0.95 would become 0.95095.
            const std::string above = StrFix(r.max * 1.001, 0, 5);
            // The single check sees one value at a time and needs the other inputs to know the
            // engine's kind; "motor=diesel" is stored as "diesel" under "motor".
            std::map<std::string, std::string> others;
            for (const std::string& arg : kind)
                others[arg.substr(0, arg.find('='))] = arg.substr(arg.find('=') + 1);
            SCOPED_TRACE(kind.back() + " " + field.name + "=" + above);
            // The limit itself is accepted, so the range includes its upper end.
            EXPECT_EQ(CheckReportValue(ThermalReportTable(), field.name, StrFix(r.max, 0, 5), others), "");
            const std::string refusal = CheckReportValue(ThermalReportTable(), field.name, above, others);
            EXPECT_NE(refusal.find("Выход за допустимые пределы"), std::string::npos) << refusal;
            std::vector<std::string> args = kind;
            args.push_back(std::string(field.name) + "=" + above);
            // The report's stderr must be this one refusal and a line break, which also proves
            // that no other input was refused along with it.
            EXPECT_EQ(RunThermal(args).err, refusal + "\n");
        }
    }
}

// 3200 min⁻¹ are typed as 335.1 rad/s: each demonstration engine gives the
// same results to their shown rounding.
TEST(ThermalReportTable, DemonstrationCalculatesTheSameInEitherUnit)
{
    for (const std::vector<std::string>& kind : {std::vector<std::string>{"motor=petrol"}, {"motor=diesel"},
                                                  {"motor=diesel", "nadduv=1"}}) {
        // Only the unit is switched; the speed is left out so that the report fills in its own
        // demonstration value for rad/s.
        std::vector<std::string> radians = kind;
        radians.push_back("Measure=1");
        const Report rpm = RunThermal(kind), rad = RunThermal(radians);
        ASSERT_EQ(rad.rc, 0) << rad.err;
        // 335.1 rad/s are about 3199.97 min⁻¹, not 3200, so the full values must differ slightly.
        // Identical output would mean the unit had no effect; the comparison below then requires
        // agreement after rounding.
        EXPECT_NE(rpm.out, rad.out) << "the speed was typed in rad/s";
        report_checks::ExpectSameInEitherUnit(rpm.out, rad.out);
    }
}

} // namespace
