/*
 * Turns computed values into steps of one shared NoteSteps record. A Note is a light handle to it,
 * aimed at the page or at one table step, and the numbering runs on across both.
 */
#include "shell/note_step.h"

#include "shell/numeric_text.h"

#include <utility>

RangeVerdict VerdictOf(bool usual, double value, double min)
{
    if (usual)
        return RangeVerdict::Inside;
    // A value equal to `min` but not usual counts as above.
    return value < min ? RangeVerdict::Below : RangeVerdict::Above;
}

std::vector<NoteStep>& Note::list() const
{
    // The table is kept as an index because the vector may move its steps when it grows. record_
    // must be set here.
    return table_ < 0 ? record_->steps : record_->steps[table_].steps;
}

void Note::add(const Quantity& q, double value, Formula formula) const
{
    NoteStep s;
    s.number = ++record_->numbered;
    s.name = q.name;
    s.caption = q.caption;
    s.symbol = q.symbol;
    s.formula = std::move(formula);
    s.result = record_->texts.text(q.shown, value);
    s.unit = q.unit;
    list().push_back(std::move(s));
}

void Note::branch(std::string text) const
{
    if (!record_)
        return;
    NoteStep s;
    s.kind = StepKind::Branch;
    s.text = std::move(text);
    list().push_back(std::move(s));
}

Note Note::table(std::string row, std::string title) const
{
    if (!record_)
        return {};
    NoteStep s;
    s.kind = StepKind::Table;
    s.row = std::move(row);
    s.text = std::move(title);
    record_->steps.push_back(std::move(s));
    return {record_, static_cast<int>(record_->steps.size()) - 1};
}

Quantity RowQuantities::operator()(Quantity q, int row)
{
    if (!on_)
        return q;
    const std::string index = std::to_string(row);
    q.name = texts_.emplace_back(std::string(q.name) + "." + index);
    // Row 2 turns "T_a" into "T_a2" but "T" into "T_2", so there is one underscore before the
    // index.
    const bool indexed = q.symbol.find('_') != std::string_view::npos;
    q.symbol = texts_.emplace_back(std::string(q.symbol) + (indexed ? "" : "_") + index);
    return q;
}

Shown TypedTexts::operator()(const double& value)
{
    if (!on_)
        return {};
    // Growing a deque at its end leaves earlier strings in place, so views handed out before stay
    // valid.
    return Shown::typed(texts_.emplace_back(FloatToStrSep(value)));
}
