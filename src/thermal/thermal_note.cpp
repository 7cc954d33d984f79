/*
 * Builds the note of an accepted calculation by running the cycle again with recording on, then
 * attaches typical ranges to those formula steps whose names match a shown result.
 */
#include "thermal/thermal_note.h"

#include "shell/numeric_text.h"
#include "thermal/thermal_view.h"

#include <string_view>

NoteSteps ThermalSteps(const ThermalOutcome& outcome)
{
    NoteSteps steps;
    if (!outcome.ok)
        return steps;
    // Computed again with the note on: the same arithmetic gives the same bits.
    ComputeThermalCycle(outcome.inputs, outcome.kind, outcome.switches.kamera, outcome.switches.Measure,
                        Note(steps));
    const std::vector<ShownResult> shown = ThermalTexts(outcome);
    for (NoteStep& step : steps.steps) {
        for (const ShownResult& s : shown) {
            Range range;
            if (step.kind != StepKind::Formula || step.name != std::string_view(s.row->name) || !s.hasRange ||
                !TypicalRange(*s.row, outcome.kind, outcome.results.Pin, range))
                continue;
            const int decimals = s.row->rangeDecimals;
            // The value and the lower bound are rounded to their displayed decimals before the
            // verdict, so it is based on the digits the reader sees.
            step.range = StepRange{StrFix(range.min, 0, decimals), StrFix(range.max, 0, decimals),
                                   VerdictOf(s.usual, RoundN(s.row->decimals, s.value), RoundN(decimals, range.min))};
        }
    }
    return steps;
}
