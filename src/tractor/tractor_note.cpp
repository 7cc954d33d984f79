#include "tractor/tractor_note.h"

#include "tractor/traction_params.h"
#include "tractor/traction_table.h"

NoteSteps TractionSteps(const SharedState& st, int DelTagItem)
{
    // Computed again on a copy with the note on: the same arithmetic gives the same bits.
    SharedState copy = st;
    NoteSteps steps;
    if (!tractor::CalcNe(copy, Note(steps)).refusal.empty() ||
        !tractor::CalcKol(copy, DelTagItem, Note(steps)).refusal.empty())
        return {};
    return steps;
}

NoteSteps TagSteps(const SharedState& st)
{
    SharedState copy = st;
    NoteSteps steps;
    if (!CalcTag(copy, Note(steps)).refusal.empty())
        return {};
    return steps;
}
