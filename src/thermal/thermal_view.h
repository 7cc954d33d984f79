// What the thermal calculation window shows for a set of results: the text
// of each result field, its typical range label and whether it is usual.
#pragma once

#include "thermal/thermal_model.h"

#include <string>
#include <vector>

struct ThermalResultRow {
    const char* name;        // result name
    const char* field;       // static text S_…, "" when the result has no field
    int decimals;            // decimals shown (in the field, the equation or the note)
    int rangeDecimals;       // decimals of the range, -1 without a typical range
    bool rangeLabel;         // the range is shown in a label L_…
    double ThermalResults::*member;
};

// Every result in the order of the model's results table.
const std::vector<ThermalResultRow>& ThermalResultRows();

struct ShownResult {
    const ThermalResultRow* row;
    double value;
    bool present;       // the kind has this result (ρ, δ diesel; ΔHu petrol)
    std::string text;   // field text without its leading blank; "" when not written
    bool hasRange;
    bool usual;
    std::string range;  // "min…max" of the range label, "" without one
};

std::vector<ShownResult> ThermalTexts(const ThermalOutcome& outcome);

// The typical range of a result for the kind, if it has one.
bool TypicalRange(const ThermalResultRow& row, const ThermalKind& kind, double Pin, Range& range);

// Green/maroon rule: value and limits rounded to their decimals first.
bool IsUsual(double value, int decimals, const Range& range, int rangeDecimals);

// "A∙Tz² + B∙Tz – C = 0" with the numbers.
std::string CombustionEquationText(const ThermalResults& r);

extern const char* const kCombustionEquationBlank; // before any calculation
