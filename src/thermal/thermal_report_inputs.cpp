/*
 * Describes the thermal inputs to the report tools and reads them back from text. The table is
 * derived from the window's own field list, demonstration engines and limits, so defaults and
 * ranges follow those sources. Values that depend on the engine kind become lists of conditional
 * entries, in which a later matching entry overrides an earlier one. ReadThermalPage then takes
 * texts through a callback, which lets different sources of text share one reading order.
 */
#include "thermal/thermal_report_inputs.h"

#include "shell/numeric_text.h"

#include <map>

namespace {

// The kinds whose demonstration or limits differ, each with the switches
// that pick it; later ones are more particular.
struct KindCase {
    ReportCondition when;
    ThermalSwitches switches;
};

// The order matters to byKind, which takes the last matching entry as the one in force. A general
// case placed after a particular one would override it.
const KindCase kKinds[] = {
    {{}, {false, false, false, 0, 0}},
    {{{"motor", "diesel"}}, {true, false, false, 0, 0}},
    {{{"nadduv", "1"}}, {false, true, false, 0, 0}},
    {{{"nadduv", "1"}, {"ohl", "1"}}, {false, true, true, 0, 0}},
    {{{"motor", "diesel"}, {"nadduv", "1"}}, {true, true, false, 0, 0}},
    {{{"motor", "diesel"}, {"nadduv", "1"}, {"ohl", "1"}}, {true, true, true, 0, 0}},
};

// True when every named switch has the given value; an empty condition fits every kind. A name
// other than the three in the map makes at() throw.
bool holdsFor(const ReportCondition& when, const ThermalSwitches& s)
{
    const std::map<std::string, std::string> set = {
        {"motor", s.diesel ? "diesel" : "petrol"}, {"nadduv", s.nadduv ? "1" : "0"}, {"ohl", s.ohl ? "1" : "0"}};
    for (const auto& [name, value] : when)
        if (set.at(name) != value)
            return false;
    return true;
}

// One entry per kind whose value differs from what the entries before it
// would give that kind.
template <class Entry, class Value, class Same>
std::vector<Entry> byKind(Value value, Same same)
{
    // Suppose a value depends on fuel only. The first case adds the petrol entry and the second
    // the diesel one. Turbocharged petrol finds the petrol entry and turbocharged diesel finds the
    // diesel entry last, both equal to their own value, so the list ends with two entries instead
    // of six.
    std::vector<Entry> entries;
    for (const KindCase& k : kKinds) {
        Entry e = value(TipMotor(k.switches));
        e.when = k.when;
        const Entry* before = nullptr;
        for (const Entry& earlier : entries)
            if (holdsFor(earlier.when, k.switches))
                before = &earlier;
        if (!before || !same(*before, e))
            entries.push_back(e);
    }
    return entries;
}

// The window's text may use a decimal comma, while the defaults here are written with a point:
// "0,95" becomes "0.95".
std::string dottedDemo(const ThermalInputField& field, const ThermalKind& kind)
{
    std::string text = DemoText(field, ThermalDemo(kind), 0);
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

ReportInput inputOf(const ThermalInputField& field)
{
    ReportInput in;
    in.name = field.name;
    const std::string name = field.name;
    in.kind = name == "i" || name == "takt" ? ReportKind::Whole : ReportKind::Real;
    const std::string caption = field.caption;
    // The unit follows the last comma and space, so earlier commas stay in the meaning. A caption
    // without that separator has no unit.
    const auto comma = caption.rfind(", ");
    in.meaning = comma == std::string::npos ? caption : caption.substr(0, comma);
    in.unit = comma == std::string::npos ? "" : caption.substr(comma + 2);
    in.quantity = ThermalQuantity(field);
    if (in.quantity == ReportQuantity::ShaftSpeed)
        in.meaningMeasure1 = "Угловая скорость ωн";
    in.defaults = byKind<ReportDefault>(
        [&field](const ThermalKind& kind) { return ReportDefault{{}, dottedDemo(field, kind)}; },
        [](const ReportDefault& a, const ReportDefault& b) { return a.text == b.text; });
    if (field.limited) {
        const bool ofP0 = name == "Pg" || name == "Pk";
        in.ranges = byKind<InputRange>(
            [&](const ThermalKind& kind) {
                // With an ambient pressure of 1 the limits of Pg and Pk come out as bare
                // multiples, which factorOf marks as to be scaled by P0. The other limited inputs
                // get an empty factorOf and plain limits.
                const Range r = InputLimits(field, kind, 1.0);
                InputRange range;
                range.min = r.min;
                range.max = r.max;
                range.factorOf = ofP0 ? "P0" : "";
                return range;
            },
            [](const InputRange& a, const InputRange& b) { return a.min == b.min && a.max == b.max; });
    }
    if (!field.limited) {
        const InputRange* range = DesignRange(field, 0);
        // The addresses are compared, not the contents: an input whose range does not depend on
        // the unit switch yields the same object twice and needs no second entry.
        const InputRange* inRadians = DesignRange(field, 1);
        in.ranges = {*range};
        if (inRadians != range)
            in.ranges.push_back(When(*inRadians, {{"Measure", "1"}}));
    }
    if (field.turbo)
        in.readWhen = {{"nadduv", "1"}};
    return in;
}

ReportInput nadduvSwitch()
{
    return SwitchInput("nadduv", "Турбонаддув", {{"0", "выключен"}, {"1", "включен"}}, "0");
}

ReportInput ohlSwitch()
{
    return SwitchInput("ohl", "Промежуточное охлаждение", {{"0", "выключено"}, {"1", "включено"}}, "0",
                       {{"nadduv", "1"}});
}

bool fromWizard(const std::string& name)
{
    // These inputs are left off the thermal page. The stroke count is not among them, so the page
    // still asks for it.
    for (const char* n : {"Nen", "i", "E", "SD", "RL", "Vp", "nnMot"})
        if (name == n)
            return true;
    return false;
}

} // namespace

const ReportTable& ThermalReportTable()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ReportTable table = [] {
        ReportTable t;
        t.name = "thermal";
        t.title = "Тепловой расчет ДВС";
        t.pages = "Печатает результаты окна \"Тепловой расчет ДВС\" построчно: имя, значение, текст поля, "
                  "usual или unusual, типичный диапазон; затем уравнение сгорания lTz и 15 значений state., "
                  "передаваемых в динамику двигателя.";
        t.inputs = {MotorSwitch("petrol"), nadduvSwitch(), ohlSwitch(), KameraSwitch(), MeasureSwitch()};
        for (const ThermalInputField& field : ThermalInputFields())
            t.inputs.push_back(inputOf(field));
        return t;
    }();
    return table;
}

ReportInput ThermalSwitch()
{
    return SwitchInput("thermal", "Вместе с тепловым расчетом ДВС (главное окно)",
                       {{"0", "без теплового расчета"}, {"1", "с тепловым расчетом и динамикой двигателя"}}, "0");
}

std::vector<ReportInput> ThermalPageInputs()
{
    std::vector<ReportInput> page;
    for (const ReportInput& in : ThermalReportTable().inputs) {
        // The two turbocharger switches are named explicitly because the second condition drops
        // everything of the Switch kind.
        if (in.name == "nadduv" || in.name == "ohl" ||
            (in.kind != ReportKind::Switch && !fromWizard(in.name))) {
            ReportInput onPage = in;
            // The page's condition is put in front of the input's own, so a turbocharger input
            // keeps its nadduv condition as well.
            onPage.readWhen.insert(onPage.readWhen.begin(), kWithThermal.begin(), kWithThermal.end());
            page.push_back(onPage);
        }
    }
    return page;
}

ThermalSwitches ThermalSwitchesOf(const ReportValues& values)
{
    return {values.is("motor", "diesel"), values.on("nadduv"), values.on("ohl"), values.on("kamera") ? 1 : 0,
            values.measure()};
}

ThermalInputs ReadThermalPage(const ThermalKind& kind, const std::function<std::string(const ThermalInputField&)>& text,
                              ReportReader& reader)
{
    const ThermalInputField& p0 = *FindThermalInput("P0");
    // Stands in for a blank Po, so that the limits of Pg and Pk can still be formed.
    double labelsP0 = 0.1;
    if (!ParseNumber(text(p0)).empty) {
        // Po is read ahead of the pass because other limits are multiples of it. Its own limits do
        // not depend on an ambient pressure, so 0 is passed for it.
        const Range limits = InputLimits(p0, kind, 0);
        labelsP0 = reader.real(text(p0), limits.min, limits.max);
        if (reader.bad)
            return {}; // a bad Po stops the reading before the others
    }
    // The pass reads Po again in its turn, and a positive value then replaces labelsP0 for the
    // limits that follow.
    return ReadThermalInputs(kind, labelsP0, [&](const ThermalInputField& field, const Range* limits) {
        return limits ? reader.real(text(field), limits->min, limits->max) : reader.real(text(field));
    });
}
