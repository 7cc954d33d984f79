// The steps of the calculation note and the recorder a model computes
// through. A model takes a Note by value; the default one records nothing
// and costs no more than the plain arithmetic:
//
//   r.Ta = note.step(kTa, (Tk + dT + Yg * Tg) / (1 + Yg));
//   if (in.a < 1) note.branch("α < 1: продукты сгорания с поправкой на неполное сгорание");
//
// Steps are data; shell/note_text.h writes them out. The steps of a
// calculation that is then refused are no note: the caller drops them.
#pragma once

#include "shell/formula.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

enum class StepKind {
    Formula, // a value: its formula, the numbers put in, the result
    Branch,  // a line of words: the way the calculation took
    Table,   // a table's formulas, worked through for one row
};

enum class RangeVerdict { Inside, Above, Below };

// A result's typical range and where the result lies, as its window says.
struct StepRange {
    std::string min, max; // as the range label shows them
    RangeVerdict verdict = RangeVerdict::Inside;
};

// Outside a range (by the window's own rule, `usual`) is above or below it.
RangeVerdict VerdictOf(bool usual, double value, double min);

struct NoteStep {
    StepKind kind = StepKind::Formula;
    int number = 0;          // Formula: from 1 in the order of recording
    std::string name;        // Formula: as the report prints the value
    std::string caption;     // Formula: the quantity in words
    std::string symbol;      // Formula: the left side, "T_a"
    Formula formula;
    std::string result;      // Formula: as the window shows it
    std::string unit;
    std::optional<StepRange> range;
    std::string text;        // Branch: the line; Table: the table's name
    std::string row;         // Table: the row worked through, in words
    std::vector<NoteStep> steps; // Table: that row's formula steps
};

// What a page's note recorded.
struct NoteSteps {
    std::vector<NoteStep> steps;
    int numbered = 0; // the number of the last formula step
    ShownTexts texts; // with the separator of the recording
};

class Note {
public:
    Note() = default; // records nothing
    explicit Note(NoteSteps& record) : record_(&record) {}

    bool on() const { return record_ != nullptr; }

    // This note where `condition` holds, else one that records nothing: the
    // one row of a table worked through.
    Note only(bool condition) const { return condition ? *this : Note(); }

    // The formula's value; recorded as the next numbered step when on.
    template <FormulaExpr E>
    double step(const Quantity& q, const E& e) const
    {
        const double value = e.value();
        if (record_)
            add(q, value, RecordFormula(e, record_->texts));
        return value;
    }

    // A value the model computes more exactly than the formula's doubles
    // (in extended precision): the formula describes it, the value stays
    // the model's.
    template <FormulaExpr E>
    double given(const Quantity& q, const E& e, double value) const
    {
        if (record_)
            add(q, value, RecordFormula(e, record_->texts));
        return value;
    }

    void branch(std::string text) const;

    // Starts a table step (at the page's level) and returns the note of its
    // worked row: `row` says which row in words, `title` names the table.
    Note table(std::string row, std::string title) const;

private:
    Note(NoteSteps* record, int table) : record_(record), table_(table) {}

    void add(const Quantity& q, double value, Formula formula) const;
    std::vector<NoteStep>& list() const;

    NoteSteps* record_ = nullptr;
    int table_ = -1; // index of the table step this note records into
};

// A grid's value named by its row: "sgTrans.iтр.2", iтр2. Made only for
// a note that records.
class RowQuantities {
public:
    explicit RowQuantities(const Note& note) : on_(note.on()) {}

    Quantity operator()(Quantity q, int row);

private:
    bool on_;
    std::deque<std::string> texts_; // where the quantities' views point
};

// An input as its edit shows a number the program wrote there: up to 15
// significant digits, what was typed. Made only for a note that records.
class TypedTexts {
public:
    explicit TypedTexts(const Note& note) : on_(note.on()) {}

    Shown operator()(const double& value);

private:
    bool on_;
    std::deque<std::string> texts_; // where the formulas' views point
};
