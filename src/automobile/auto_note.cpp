#include "automobile/auto_note.h"

#include "automobile/auto_params.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_model.h"

// Each is computed again on a copy with the note on: the same arithmetic gives the same bits.

NoteSteps AutoParamSteps(const SharedState& st, bool givenOverdrive)
{
    // The page's own checks first: a state not yet read has no gears to count.
    if (!TaskPageRefusal(st, givenOverdrive).message.empty() || !DataRefusal(st).empty())
        return {};
    SharedState copy = st;
    NoteSteps steps;
    if (!automobile::CalcNe(copy, Note(steps)).refusal.empty() ||
        !automobile::CalcKol(copy, givenOverdrive, Note(steps)).refusal.empty())
        return {};
    return steps;
}

NoteSteps DinSteps(const SharedState& st)
{
    SharedState copy = st;
    NoteSteps steps;
    std::string refusal;
    if (DinTable(copy, &refusal, Note(steps)).size() < 2 || !refusal.empty())
        return {};
    return steps;
}

NoteSteps EconSteps(const SharedState& st)
{
    SharedState copy = st;
    NoteSteps steps;
    const EconTexts econ = EconTable(copy, Note(steps));
    if (!econ.refusal.empty() || econ.sgEcon.size() < 2)
        return {};
    return steps;
}
