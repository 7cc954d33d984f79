// One table per result page: every result as its window shows it (caption,
// unit, decimals), with its typical range where the method gives one. The
// class sheet titles its columns from it, `--batch --help` lists it and the
// windows' tooltips tell it.
#pragma once

#include "shell/formula_data.h"
#include "shell/report_table.h"

#include <string>
#include <vector>

// A result's usual values, as the window's range label writes them.
struct UsualRange {
    ReportCondition when; // the switches it holds under; the last that holds applies
    double min = 0;
    double max = 0;
    int decimals = 0;
    std::string factor; // the bounds are multiples of this quantity ("Po"), "" for none
};

struct ResultQuantity {
    std::string name;    // as the report names it: "txtmt", "Ta", "sgDin.Dmax"
    std::string caption; // as the window's label says it: "Эксплуатационная масса mэ"
    std::string symbol;  // "mэ"
    std::string unit;    // "" when it has none; a speed's follows Measure
    int decimals = 0;    // as shown (a grid's cells: at most)
    ReportQuantity quantity = ReportQuantity::Plain;
    std::string captionMeasure1; // the caption in m/s and rad/s, when it changes
    std::string meaning;         // the quantity in words, when the caption is its symbol alone
    std::string field;           // the window's field showing it, "" for a grid's column
    std::string per;             // a grid's result per "передача" or "линия" (NAME.1 …), "" for one value
    std::vector<UsualRange> typical;
    std::string note;         // the calculation note's symbol: base, "_", index ("T_a"); "" for none
    std::string noteMeasure1; // the note's symbol in m/s and rad/s, when it changes
};

// A result shown in a field named like the report names it.
ResultQuantity FieldResult(const std::string& name, const std::string& caption, const std::string& symbol,
                           const std::string& unit, int decimals);
// A result taken from a grid's column, one value or one per gear or line
// (`per`); no field shows it.
ResultQuantity GridResult(const std::string& name, const std::string& caption, const std::string& symbol,
                          const std::string& unit, int decimals, const std::string& per = {});
// The same result with its unit following Measure.
ResultQuantity Speed(ResultQuantity result, ReportQuantity quantity, std::string captionMeasure1 = {});

std::string UnitOf(const ResultQuantity& result, int Measure);
std::string CaptionOf(const ResultQuantity& result, int Measure);
// The window's label: "caption, unit", the caption alone without a unit.
std::string CaptionWithUnit(const ResultQuantity& result, int Measure);

// The result as a step of the calculation note names it: the window's words
// (the meaning where the caption is a symbol alone), its unit and decimals
// shown the way given. Views into `result`, which outlives the note.
Quantity NoteQuantity(const ResultQuantity& result, Shown::Kind shown, int Measure = 0);

const ResultQuantity* FindResult(const std::vector<ResultQuantity>& results, const std::string& name);
// The range that holds under the switches, or nullptr.
const UsualRange* UsualRangeOf(const ResultQuantity& result, const ReportValues& values);
// "0,06…0,12", "(0,78…0,88)·Po" with the decimal mark given.
std::string UsualRangeText(const UsualRange& range, const std::string& decimalMark);
