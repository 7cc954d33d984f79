#include "speed/speed_note.h"

#include "speed/speed_model.h"
#include "speed/speed_table.h"

NoteSteps SkorSteps(const SharedState& st)
{
    // Computed again on a copy with the note on: the same arithmetic gives the same bits.
    SharedState copy = st;
    NoteSteps steps;
    if (!CalcSkor(copy, Note(steps)).ok || !sgSkorFill(copy, Note(steps)).ok)
        return {};
    return steps;
}
