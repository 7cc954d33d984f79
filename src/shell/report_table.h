// One table per headless report: every input and switch the report reads,
// with its meaning as the window's caption says it, its unit, its default
// (what the window's demonstration types in) and the values the window
// accepts. The report reads its arguments through the table, its help is
// printed from it, and a single NAME=VALUE can be checked against it
// without running the calculation.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What stops a page's forward step: the window's message and the input
// whose edit gets the focus ("" for none). No message: the step goes on.
struct PageRefusal {
    std::string message;
    std::string focus;
};

// Switch settings that must all hold (NAME, VALUE); empty holds always.
using ReportCondition = std::vector<std::pair<std::string, std::string>>;

// A number whose unit follows the switch Measure. Typed values are never
// converted; a default is typed in the unit chosen (see DemoInUnit).
enum class ReportQuantity { Plain, ShaftSpeed, VehicleSpeed };

enum class ReportKind { Real, Whole, Switch };

struct ReportChoice {
    std::string value;   // as typed: "diesel", "0"
    std::string meaning; // the item of the window's radio group or check box
};

struct ReportDefault {
    ReportCondition when;
    std::string text; // a speed in km/h or min⁻¹
};

// A range an input must lie in, as a window enforces it (on reading the
// edit, on leaving it, or at its page's forward step), with the message
// that refuses a value outside. Bounds are included unless said otherwise.
struct InputRange {
    ReportCondition when;   // in a report's table: the switches it holds under
    double min = 0;
    double max = 0;
    bool aboveMin = false;  // min itself is refused
    bool belowMax = false;  // max itself is refused
    bool noMax = false;     // no upper bound
    std::string factorOf;   // the bounds are multiples of this input's value
    std::string refusal;    // the window's message; "" for the edit reader's own
    std::string refusalAboveMax; // the message for a value above max, when it differs
};

// Ranges with a message: min…max with both bounds included, above min or
// from min on without an upper bound.
InputRange Between(double min, double max, std::string refusal);
InputRange Above(double min, std::string refusal);
InputRange AtLeast(double min, std::string refusal);
// Above min and up to max: min < value ≤ max.
InputRange AboveUpTo(double min, double max, std::string refusal);
// The same range, holding only under the switches `when`.
InputRange When(InputRange range, ReportCondition when);

// Whether the value lies in the range (its bounds times `factor`): with the
// edit reader's tolerance when the range has no message of its own.
bool InInputRange(const InputRange& range, double value, double factor = 1);
// "" when the value lies in the range, else the range's message for it.
std::string RangeRefusal(const InputRange& range, double value);
// The range as a person reads it, its bounds times `factor`, the numbers
// with `decimalMark`: "0,1…0,5", "> 0", "≥ 1 и < 5".
std::string AllowedRangeText(const InputRange& range, double factor, const std::string& decimalMark,
                             const std::string& andWord = " и ");

struct ReportInput {
    ReportInput() = default;
    ReportInput(std::string name, ReportKind kind, std::string meaning, std::string unit = {},
                ReportQuantity quantity = ReportQuantity::Plain, std::string meaningMeasure1 = {})
        : name(std::move(name)), kind(kind), meaning(std::move(meaning)), unit(std::move(unit)), quantity(quantity),
          meaningMeasure1(std::move(meaningMeasure1))
    {
    }

    std::string name; // shared-state or switch name
    ReportKind kind = ReportKind::Real;
    std::string meaning;         // as the window's caption says it
    std::string unit;            // "" when it has none; a speed's follows Measure
    ReportQuantity quantity = ReportQuantity::Plain;
    std::string meaningMeasure1; // the caption in m/s and rad/s, when it changes
    std::vector<ReportChoice> choices;   // a switch's values (a real may take words too)
    std::vector<ReportDefault> defaults; // the last that holds is the default
    std::vector<InputRange> ranges;     // the last that holds is enforced
    ReportCondition readWhen;            // read only when this holds
    bool reportOnly = false;             // the report's own switch: no window has it, no variant holds it
    bool drawing = false;                // how a graph is drawn: no number depends on it
    // Where a window has its control: the page ("tsInput", "TfmMotorTZ"),
    // the panel or group box on it ("pAT"), and the edit's object name when
    // it is not "e" and the input's name ("emFPsi").
    std::string page;
    std::string group;
    std::string edit;
};

struct ReportTable {
    std::string name;  // as --report names it
    std::string title; // what the report calculates, in Russian
    std::string pages; // which windows it prints, in Russian
    std::vector<ReportInput> inputs;
    std::vector<std::string> stateShown; // the shared values --state prints, in order

    const ReportInput* find(const std::string& name) const;
};

// A number of a demonstration and the decimals it is typed with.
struct DemoNumber {
    double value = 0;
    int decimals = 0;
};

// A speed of a demonstration as typed in the unit of Measure, so that every
// demonstration calculates the same in either unit: min⁻¹ become rad/s
// (n·π/30), km/h become m/s (÷ 3.6), each to five significant digits
// without trailing zeros (3200 min⁻¹: 335.1 rad/s; 7.9 km/h: 2.1944 m/s).
DemoNumber DemoInUnit(DemoNumber typed, ReportQuantity quantity, int Measure);
// The same for a text with "."; the result has "." and no trailing zeros.
std::string DemoInUnit(const std::string& text, ReportQuantity quantity, int Measure);

// The switches of the engine kind and the unit that several reports share.
ReportInput MotorSwitch(const std::string& byDefault); // motor=petrol|diesel
ReportInput KameraSwitch();                            // kamera=0|1, read for a diesel
ReportInput MeasureSwitch();                           // Measure=0|1

// A switch with its values and default, read when `readWhen` holds.
ReportInput SwitchInput(const std::string& name, const std::string& meaning, std::vector<ReportChoice> choices,
                        const std::string& byDefault, ReportCondition readWhen = {});
// A number with the demonstration's value, read when `readWhen` holds.
ReportInput NumberInput(const std::string& name, ReportKind kind, const std::string& meaning, const std::string& unit,
                        const std::string& demo, ReportCondition readWhen = {}, std::vector<InputRange> ranges = {});
// A check box as a switch: 0 unchecked, 1 checked.
ReportInput OnOffSwitch(const std::string& name, const std::string& meaning, const std::string& byDefault);
// A graph's "Показывать точки", checked at first; `graph` names the graph.
ReportInput ShowPointSwitch(const std::string& name, const std::string& graph);
// The input marked as a choice of how a graph is drawn.
ReportInput Drawing(ReportInput input);
// The inputs placed on a wizard's page and panel.
std::vector<ReportInput> OnPanel(const std::string& page, const std::string& group, std::vector<ReportInput> inputs);
// The inputs standing on a page, on no panel of their own.
std::vector<ReportInput> OnPage(const std::string& page, std::vector<ReportInput> inputs);

// A speed's unit by Measure ("мин-¹", "км/ч" …); nullptr for a plain quantity.
const char* SpeedUnit(ReportQuantity quantity, int Measure);
std::string UnitOf(const ReportInput& input, int Measure);
std::string MeaningOf(const ReportInput& input, int Measure);

// The values of one run: those typed, and for the rest the defaults under
// the switches chosen.
class ReportValues {
public:
    explicit ReportValues(const ReportTable& table) : table_(&table) {}

    // NAME=VALUE, --state and --help; an error line ("tracauto: …") or "".
    std::string parse(const std::vector<std::string>& args);
    // One NAME=VALUE; an error line for an unknown name or a switch value
    // the switch does not take.
    std::string set(const std::string& name, const std::string& value);

    bool given(const std::string& name) const { return typed_.count(name) != 0; }
    // The typed text or the default; "" for a name the table lacks.
    std::string text(const std::string& name) const;
    bool is(const std::string& name, const std::string& value) const { return text(name) == value; }
    bool on(const std::string& name) const { return is(name, "1"); }
    bool holds(const ReportCondition& condition) const;
    // The input is read under the switches chosen.
    bool read(const std::string& name) const;
    int measure() const { return on("Measure") ? 1 : 0; }
    const ReportTable& table() const { return *table_; }

    bool state = false; // --state
    bool help = false;  // --help

private:
    const ReportTable* table_;
    std::map<std::string, std::string> typed_;
};

// One input of a page's check in reading order: its name (the edit to
// focus), its range and the value read.
struct RangeCheck {
    const char* input;
    const InputRange* range;
    double value;
};
// The first value outside its range, with its input; none when all lie in.
PageRefusal FirstRangeRefusal(std::initializer_list<RangeCheck> checks);

// The range of the input that holds under the values, or nullptr.
const InputRange* RangeOf(const ReportInput& input, const ReportValues& values);
// Why the window would not take NAME=VALUE, or "" when it would: an unknown
// name, a value the switch does not offer, a text that is no number, an
// empty edit, or a value outside the range the window enforces. The other
// values of the same variant choose the engine kind, the unit and the like.
std::string CheckReportValue(const ReportTable& table, const std::string& name, const std::string& value,
                             const std::map<std::string, std::string>& others = {});

// One input or switch as the help tells it. The captions, units and choices
// are the windows' own (Russian); the language picks the help's words
// around them ("при motor=diesel" or "with motor=diesel").
enum class HelpLanguage { Russian, English };
struct ReportHelpEntry {
    bool isSwitch = false;
    std::string head;     // "motor=petrol|diesel", "Nen"
    std::string caption;  // the meaning and its unit
    std::string choices;  // "petrol — Бензиновый, diesel — Дизельный"; a number's words too
    std::string defaults; // "750 (1050; при motor=diesel: 750)"
    std::string allowed;  // "" when any number goes
    std::string readWhen; // "" when always read
};
std::vector<ReportHelpEntry> ReportHelpEntries(const ReportTable& table, HelpLanguage language);

// `tracauto --report NAME --help`: every input and switch with its meaning,
// unit, default and allowed values, in Russian. The manual page tells the
// same entries.
void PrintReportHelp(std::ostream& out, const ReportTable& table);
