/*
 * Resolves what a report is given against its ReportTable: arguments are parsed into typed texts,
 * everything else falls back to the table's defaults, and the same entries serve to check a single
 * value and to compose the help. ReportValues::text is the centre: to pick a default it calls
 * holds, which calls text again for the switches in the condition. Ranges and read conditions are
 * chosen through the same pair, so a default's condition must not lead back to its own input.
 * ReportValues and the pointers from find and RangeOf refer into the table, which has to outlive
 * them.
 */
#include "shell/report_table.h"

#include "shell/numeric_text.h"
#include "shell/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A number as the tables and the help write it: ".", no trailing zeros.
std::string dotted(double value, int decimals)
{
    char buf[64];
    // to_chars ignores the locale, so the mark is always a point, which the trimming below looks
    // for; the fixed format keeps exponents out.
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr;
    std::string text(buf, end);
    // Zeros go only after a point: "335.10" becomes "335.1" and "3.00" becomes "3", while "750"
    // printed without decimals keeps its zero.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative value rounds to "-0.00" and is trimmed to "-0"; the sign is dropped here.
    return text == "-0" ? "0" : text;
}

// The fewest digits that read back as the same double, so a bound written 0.1 in a table shows as
// "0.1".
std::string shortest(double value)
{
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

// The reader's message with "\n" for its line break, as the reports print it.
std::string outOfLimits(const std::string& text)
{
    std::string message = OutOfLimitsMessage(text);
    for (char& c : message)
        if (c == '\r')
            c = '\n';
    return message;
}

// The whole text must be a number with a point: "3,5", "" and a word all give false. `value` may
// be changed even then, since "3,5" leaves 3 in it.
bool readDotted(const std::string& text, double& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The help's own words around the tables' texts, which stay as the windows
// say them.
struct HelpWords {
    const char* at;  // before a condition: "при "
    const char* and_; // between two bounds
};

const HelpWords& wordsOf(HelpLanguage language)
{
    static const HelpWords russian{"при ", " и "};
    static const HelpWords english{"with ", " and "};
    return language == HelpLanguage::English ? english : russian;
}

std::string conditionText(const ReportCondition& condition)
{
    std::string text;
    for (const auto& [name, value] : condition)
        text += (text.empty() ? "" : ", ") + name + "=" + value;
    return text;
}

std::string rangeText(const InputRange& r, const HelpWords& words)
{
    // The help has no run to take the factor from, so the bounds stay as multiples and the factor
    // input is named after them.
    const std::string text = AllowedRangeText(r, 1, ".", words.and_);
    return r.factorOf.empty() ? text : "(" + text + ")·" + r.factorOf;
}

// The entries that differ by the switches, the unconditional one first:
// "0.4; при motor=petrol: 0.2".
template <class Entry, class Text>
std::string variantsText(const std::vector<Entry>& entries, Text text, const HelpWords& words)
{
    std::string joined, last;
    for (const Entry& e : entries) {
        // Only the entry printed last is compared, so a text that returns after a different one is
        // shown again with its condition. Without the emptiness test, a first entry with an empty
        // text would equal the initial `last` and lose its condition.
        if (!joined.empty() && text(e) == last)
            continue; // the same text under other switches (another message)
        last = text(e);
        joined += (joined.empty() ? "" : "; ") + (e.when.empty() ? "" : words.at + conditionText(e.when) + ": ") + last;
    }
    return joined;
}

// The default under the report's own switches, then every default that
// differs by the switches: "750 (1050; при motor=diesel: 750)".
std::string defaultsText(const ReportTable& table, const ReportInput& in, const HelpWords& words)
{
    // Nothing is typed into this ReportValues, so every switch stands at its own default. In "750
    // (1050; при motor=diesel: 750)" the leading 750 therefore means that motor is diesel by
    // default.
    std::string text = ReportValues(table).text(in.name);
    std::string variants;
    if (in.defaults.size() > 1)
        variants = variantsText(in.defaults, [](const ReportDefault& d) { return d.text; }, words);
    // A speed also lists its defaults converted for Measure=1. A single shaft speed default of
    // 3200, with Measure at 0 by default, gives "3200 (при Measure=1: 335.1)".
    if (in.quantity != ReportQuantity::Plain)
        variants += (variants.empty() ? "" : "; ") + std::string(words.at) + "Measure=1: " +
                    variantsText(
                        in.defaults, [&in](const ReportDefault& d) { return DemoInUnit(d.text, in.quantity, 1); },
                        words);
    return variants.empty() ? text : text + " (" + variants + ")";
}

std::string choicesText(const ReportInput& in)
{
    std::string text;
    for (const ReportChoice& c : in.choices)
        text += (text.empty() ? "" : ", ") + c.value + " — " + c.meaning;
    return text;
}

std::string captionText(const ReportInput& in, const HelpWords& words)
{
    std::string text = in.meaning;
    if (!UnitOf(in, 0).empty())
        text += ", " + UnitOf(in, 0);
    if (in.quantity != ReportQuantity::Plain)
        text += " (" + std::string(words.at) + "Measure=1: " +
                (in.meaningMeasure1.empty() ? "" : in.meaningMeasure1 + ", ") + UnitOf(in, 1) + ")";
    return text;
}

void printLine(std::ostream& out, std::string head, const std::string& text)
{
    head = "  " + head;
    // The width comes from Utf8Length and not from size(), as a non-ASCII character takes several
    // bytes and would throw the column off. "Nen" with its indent is 5 wide and gets 17 blanks; a
    // head of 22 or more gets one.
    const std::size_t width = Utf8Length(head);
    head += width < 22 ? std::string(22 - width, ' ') : std::string(" ");
    out << head << text << '\n';
}

bool inRange(const InputRange& r, double value, double factor)
{
    // Both bounds scale: 0.1…0.5 with factor 200 accepts 20…100. The factor must be positive, as a
    // negative one would swap the bounds; CheckReportValue makes sure of that before calling.
    const double lo = r.min * factor;
    const double hi = r.noMax ? std::numeric_limits<double>::infinity() : r.max * factor;
    if (r.refusal.empty())
        return InLimits(value, lo, hi); // the edit reader's own limits
    // The finiteness test matters when there is no upper bound: infinity would otherwise pass
    // `value <= hi`.
    return std::isfinite(value) && (r.aboveMin ? value > lo : value >= lo) && (r.belowMax ? value < hi : value <= hi);
}

} // namespace

// Names match exactly, and the first of two equal names wins. The pointer goes stale when `inputs`
// is changed.
const ReportInput* ReportTable::find(const std::string& name) const
{
    for (const ReportInput& in : inputs)
        if (in.name == name)
            return &in;
    return nullptr;
}

DemoNumber DemoInUnit(DemoNumber typed, ReportQuantity quantity, int Measure)
{
    if (Measure != 1 || quantity == ReportQuantity::Plain)
        return typed;
    const double value = quantity == ReportQuantity::ShaftSpeed ? typed.value * kPi / 30 : typed.value / 3.6;
    // The logarithm of zero is minus infinity and cannot be turned into a count of decimals, so
    // zero and non-finite values leave early.
    if (value == 0 || !std::isfinite(value))
        return {value, 0};
    // Five significant digits: as close as the unit factors themselves.
    int decimals = std::max(0, 4 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    // 3200 min⁻¹ is 335.103…, whose logarithm has floor 2, so it gets 4 - 2 = 2 decimals: 335.10.
    // The loop then drops to one decimal, where the value is unchanged, and stops because none
    // would give 335. From 10000 up the count is held at 0, so digits before the point are not
    // rounded away.
    const double rounded = RoundN(decimals, value);
    while (decimals > 0 && RoundN(decimals - 1, rounded) == rounded)
        --decimals;
    return {rounded, decimals};
}

std::string DemoInUnit(const std::string& text, ReportQuantity quantity, int Measure)
{
    double value = 0;
    // A default that is a word and not a number passes through unchanged.
    if (Measure != 1 || quantity == ReportQuantity::Plain || !readDotted(text, value))
        return text;
    const DemoNumber converted = DemoInUnit(DemoNumber{value, 0}, quantity, Measure);
    return dotted(converted.value, converted.decimals);
}

ReportInput SwitchInput(const std::string& name, const std::string& meaning, std::vector<ReportChoice> choices,
                        const std::string& byDefault, ReportCondition readWhen)
{
    // `byDefault` has to be the value of one of the choices; it is not compared with them here,
    // and ReportValues::set looks only at typed values.
    ReportInput in{name, ReportKind::Switch, meaning};
    in.choices = std::move(choices);
    in.defaults = {{{}, byDefault}};
    in.readWhen = std::move(readWhen);
    return in;
}

ReportInput NumberInput(const std::string& name, ReportKind kind, const std::string& meaning, const std::string& unit,
                        const std::string& demo, ReportCondition readWhen, std::vector<InputRange> ranges)
{
    // The quantity stays Plain, so a speed built this way needs its quantity set afterwards, or
    // its default will not follow Measure.
    ReportInput in{name, kind, meaning, unit};
    in.defaults = {{{}, demo}};
    in.readWhen = std::move(readWhen);
    in.ranges = std::move(ranges);
    return in;
}

ReportInput MotorSwitch(const std::string& byDefault)
{
    return SwitchInput("motor", "Двигатель", {{"petrol", "Бензиновый"}, {"diesel", "Дизельный"}}, byDefault);
}

ReportInput KameraSwitch()
{
    // The table needs the motor switch too: without it text("motor") is "", the condition fails
    // and kamera counts as not read.
    return SwitchInput("kamera", "Камера сгорания", {{"0", "Неразделенная"}, {"1", "Разделенная"}}, "0",
                       {{"motor", "diesel"}});
}

ReportInput MeasureSwitch()
{
    // ReportValues::measure looks this name up and takes "1" as m/s and rad/s. In a table without
    // the switch, speed defaults stay in km/h and min⁻¹.
    return SwitchInput("Measure", "Скорость движения, частота вращения",
                       {{"0", "v - км/ч, n - мин-¹"}, {"1", "v - м/с, ω - рад/с"}}, "0");
}

ReportInput OnOffSwitch(const std::string& name, const std::string& meaning, const std::string& byDefault)
{
    // "1" is the value ReportValues::on tests for.
    return SwitchInput(name, meaning, {{"0", "выключено"}, {"1", "включено"}}, byDefault);
}

ReportInput ShowPointSwitch(const std::string& name, const std::string& graph)
{
    return Drawing(OnOffSwitch(name, "Показывать точки (" + graph + ", график)", "1"));
}

ReportInput Drawing(ReportInput input)
{
    input.drawing = true;
    return input;
}

std::vector<ReportInput> OnPage(const std::string& page, std::vector<ReportInput> inputs)
{
    for (ReportInput& in : inputs)
        in.page = page;
    return inputs;
}

std::vector<ReportInput> OnPanel(const std::string& page, const std::string& group, std::vector<ReportInput> inputs)
{
    for (ReportInput& in : inputs) {
        in.page = page;
        in.group = group;
    }
    return inputs;
}

const char* SpeedUnit(ReportQuantity quantity, int Measure)
{
    switch (quantity) {
    case ReportQuantity::ShaftSpeed:
        return Measure == 1 ? "рад/с" : "мин-¹";
    case ReportQuantity::VehicleSpeed:
        return Measure == 1 ? "м/с" : "км/ч";
    case ReportQuantity::Plain:
        break;
    }
    // The null result is what makes UnitOf fall back on the input's own unit; for a speed that
    // unit field is ignored.
    return nullptr;
}

std::string UnitOf(const ReportInput& input, int Measure)
{
    const char* speed = SpeedUnit(input.quantity, Measure);
    return speed ? speed : input.unit;
}

std::string MeaningOf(const ReportInput& input, int Measure)
{
    return Measure == 1 && !input.meaningMeasure1.empty() ? input.meaningMeasure1 : input.meaning;
}

std::string ReportValues::parse(const std::vector<std::string>& args)
{
    // Reading stops at the first error, with the arguments before it already stored. A name given
    // twice keeps its last value. The two options only raise flags for the caller to act on.
    for (const std::string& arg : args) {
        if (arg == "--state") {
            state = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        // The first "=" splits, so the value may hold more of them: "a=b=c" sets a to "b=c". "=5"
        // is refused for want of a name, while an empty value goes on to set.
        const auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0)
            return "tracauto: ожидалось ИМЯ=ЗНАЧЕНИЕ, а не «" + arg + "»";
        if (std::string error = set(arg.substr(0, eq), arg.substr(eq + 1)); !error.empty())
            return error;
    }
    return {};
}

std::string ReportValues::set(const std::string& name, const std::string& value)
{
    const ReportInput* in = table_->find(name);
    if (!in)
        return "tracauto: неизвестное исходное данное «" + name + "» (все имена: tracauto --report " + table_->name +
               " --help)";
    // Only switch values are checked here. A number's text is stored unread, so "abc" is accepted
    // and refused later by whoever parses it. A refused call leaves the earlier value in place.
    if (in->kind == ReportKind::Switch) {
        bool offered = false;
        for (const ReportChoice& c : in->choices)
            offered = offered || c.value == value;
        if (!offered)
            return "tracauto: «" + name + "=" + value + "»: допустимо " + choicesText(*in);
    }
    typed_[name] = value;
    return {};
}

std::string ReportValues::text(const std::string& name) const
{
    // Typed text comes back untouched, whatever Measure says; only defaults are converted below.
    if (const auto typed = typed_.find(name); typed != typed_.end())
        return typed->second;
    const ReportInput* in = table_->find(name);
    if (!in)
        return {};
    std::string text;
    // The last default that holds wins, so a table lists the general one first and the exceptions
    // after it.
    for (const ReportDefault& d : in->defaults)
        if (holds(d.when))
            text = d.text;
    // The test for Plain also ends the recursion: measure() asks for text("Measure"), which is
    // Plain itself and would otherwise call measure() again without end.
    return DemoInUnit(text, in->quantity, in->quantity == ReportQuantity::Plain ? 0 : measure());
}

bool ReportValues::holds(const ReportCondition& condition) const
{
    // Settings are compared as texts, so "1.0" does not match "1". A name the table lacks reads as
    // "".
    for (const auto& [name, value] : condition)
        if (text(name) != value)
            return false;
    return true;
}

bool ReportValues::read(const std::string& name) const
{
    const ReportInput* in = table_->find(name);
    return in && holds(in->readWhen);
}

std::string CheckReportValue(const ReportTable& table, const std::string& name, const std::string& value,
                             const std::map<std::string, std::string>& others)
{
    ReportValues values(table);
    for (const auto& [other, text] : others)
        if (other != name)
            values.set(other, text); // a bad neighbour is its own check's business
    // An unknown name ends here, which is why the result of find can be dereferenced just below.
    if (std::string error = values.set(name, value); !error.empty())
        return error;
    const ReportInput& in = *table.find(name);
    // set has already checked a switch in full, and an input that is not read under these switches
    // may hold anything.
    if (in.kind == ReportKind::Switch || !values.read(name))
        return {};
    // Words that a number also accepts must be matched before ParseNumber would refuse them.
    for (const ReportChoice& c : in.choices)
        if (c.value == value)
            return {};
    const ParsedNumber n = ParseNumber(value);
    if (n.empty)
        return "Не все данные введены!";
    if (n.badPosition)
        return BadPositionMessage(n.text, n.badPosition, "\n");
    if (n.outOfRange)
        return outOfLimits(n.text);
    const InputRange* range = RangeOf(in, values);
    if (!range)
        return {};
    double factor = 1;
    if (!range->factorOf.empty()) {
        const ParsedNumber f = ParseNumber(values.text(range->factorOf));
        // Written as a negated comparison so that NaN is caught too. With no usable factor there
        // are no bounds to test against, so the value is let through.
        if (f.empty || f.badPosition || f.outOfRange || !(f.value > 0))
            return {}; // the factor's own check refuses it
        factor = f.value;
    }
    // The window's rounding comes before the range test: with a maximum of 5, a whole input typed
    // as 5.4 is read as 5 and accepted. Halves go to even under the default rounding mode, 2.5 to
    // 2 and 3.5 to 4.
    const double read = in.kind == ReportKind::Whole ? std::nearbyint(n.value) : n.value;
    if (range->refusal.empty())
        return inRange(*range, read, factor) ? std::string() : outOfLimits(n.text);
    return RangeRefusal(*range, read); // a range with a message has no factor
}

InputRange Between(double min, double max, std::string refusal)
{
    InputRange r;
    r.min = min;
    r.max = max;
    r.refusal = std::move(refusal);
    return r;
}

InputRange Above(double min, std::string refusal)
{
    // `max` stays 0 here and means nothing; code that reads a range has to look at `noMax` first.
    InputRange r;
    r.min = min;
    r.aboveMin = true;
    r.noMax = true;
    r.refusal = std::move(refusal);
    return r;
}

InputRange AtLeast(double min, std::string refusal)
{
    InputRange r = Above(min, std::move(refusal));
    r.aboveMin = false;
    return r;
}

InputRange AboveUpTo(double min, double max, std::string refusal)
{
    InputRange r = Between(min, max, std::move(refusal));
    r.aboveMin = true;
    return r;
}

PageRefusal FirstRangeRefusal(std::initializer_list<RangeCheck> checks)
{
    // The order of the checks decides which message is shown and which edit gets the focus. Each
    // range needs a refusal text of its own: with an empty one, a value outside would look
    // accepted. Bounds are taken without a factor.
    for (const RangeCheck& check : checks)
        if (std::string refusal = RangeRefusal(*check.range, check.value); !refusal.empty())
            return {refusal, check.input};
    return {};
}

InputRange When(InputRange range, ReportCondition when)
{
    // Replaces a condition the range already had; the two are not combined.
    range.when = std::move(when);
    return range;
}

std::string AllowedRangeText(const InputRange& range, double factor, const std::string& decimalMark,
                             const std::string& andWord)
{
    const auto number = [&](double bound) {
        std::string text;
        // An unscaled bound is shown exactly as the table has it. A scaled one is cut to six
        // significant digits to hide the noise of the product: 0.1 times 3 shows as 0.3 and not
        // 0.30000000000000004.
        if (factor == 1) {
            text = shortest(bound);
        } else {
            char buf[64];
            text.assign(buf, std::to_chars(buf, buf + sizeof buf, bound * factor, std::chars_format::general, 6).ptr);
        }
        if (const auto point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, decimalMark);
        return text;
    };
    if (range.noMax)
        return (range.aboveMin ? "> " : "≥ ") + number(range.min);
    // "…" is kept for ranges that include both ends, so one excluded bound makes both be written
    // with signs: above 0 and up to 5 gives "> 0 и ≤ 5".
    if (range.aboveMin || range.belowMax)
        return (range.aboveMin ? "> " : "≥ ") + number(range.min) + andWord + (range.belowMax ? "< " : "≤ ") +
               number(range.max);
    return number(range.min) + "…" + number(range.max);
}

std::string RangeRefusal(const InputRange& range, double value)
{
    if (inRange(range, value, 1))
        return {};
    // Tells the side on which the value fell out. For 1…5, a 7 takes refusalAboveMax if there is
    // one, while 0 and NaN take the general message. The result is "" for a range without a
    // message, even when the value lies outside.
    const bool aboveMax = !range.noMax && (range.belowMax ? value >= range.max : value > range.max);
    return aboveMax && !range.refusalAboveMax.empty() ? range.refusalAboveMax : range.refusal;
}

const InputRange* RangeOf(const ReportInput& input, const ReportValues& values)
{
    const InputRange* range = nullptr;
    // There is no early exit, as a later range overrides an earlier one. A null result means no
    // limit applies under these switches.
    for (const InputRange& r : input.ranges)
        if (values.holds(r.when))
            range = &r;
    return range;
}

bool InInputRange(const InputRange& range, double value, double factor)
{
    return inRange(range, value, factor);
}

std::vector<ReportHelpEntry> ReportHelpEntries(const ReportTable& table, HelpLanguage language)
{
    const HelpWords& words = wordsOf(language);
    std::vector<ReportHelpEntry> entries;
    for (const ReportInput& in : table.inputs) {
        ReportHelpEntry e;
        e.isSwitch = in.kind == ReportKind::Switch;
        e.head = in.name;
        if (e.isSwitch) {
            e.head += "=";
            for (std::size_t k = 0; k < in.choices.size(); ++k)
                e.head += (k ? "|" : "") + in.choices[k].value;
        }
        e.caption = captionText(in, words);
        e.choices = choicesText(in);
        e.defaults = defaultsText(table, in, words);
        if (!in.ranges.empty())
            e.allowed = variantsText(in.ranges, [&words](const InputRange& r) { return rangeText(r, words); }, words);
        e.readWhen = conditionText(in.readWhen);
        entries.push_back(std::move(e));
    }
    return entries;
}

void PrintReportHelp(std::ostream& out, const ReportTable& table)
{
    out << "tracauto --report " << table.name << " [ИМЯ=ЗНАЧЕНИЕ ...] [--state]\n"
        << table.title << ". " << table.pages << "\n"
        << "Значение читается так, как его прочитало бы поле окна: с \".\" или \",\", целые числа\n"
           "округляются (половины — к четному). Не заданное берется по умолчанию: это\n"
           "демонстрационные данные окна. В м/с и рад/с (Measure=1) скорости по умолчанию\n"
           "пересчитаны в эти единицы.\n";
    const std::vector<ReportHelpEntry> entries = ReportHelpEntries(table, HelpLanguage::Russian);
    // Two passes over the same entries put the switches first while each group keeps the table's
    // order.
    for (const bool switches : {true, false}) {
        out << (switches ? "\nПереключатели:\n" : "\nИсходные данные:\n");
        for (const ReportHelpEntry& e : entries) {
            if (e.isSwitch != switches)
                continue;
            std::string text = e.caption;
            // A switch always lists its choices; a number mentions them only when it takes words
            // as well.
            if (switches)
                text += ": " + e.choices;
            else if (!e.choices.empty())
                text += "; также " + e.choices;
            text += ". По умолчанию " + e.defaults + ".";
            if (!e.allowed.empty())
                text += " Допустимо " + e.allowed + ".";
            if (!e.readWhen.empty())
                text += " Читается при " + e.readWhen + ".";
            printLine(out, e.head, text);
        }
    }
    out << "\n";
    // These two options are not inputs of the table, since parse handles them by name, so their
    // lines are written out here and must be kept in step with it.
    printLine(out, "--state", "в конце — записанные расчетом значения общего состояния (state.ИМЯ)");
    printLine(out, "--help", "этот текст");
}
