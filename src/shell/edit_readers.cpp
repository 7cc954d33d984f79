/*
 * Turns the text of line edits into numbers, and failures into messages, focus moves and two flags
 * of the shared state. The reading functions all go through read(), which raises bEmptyInput or
 * bBadInput and gives -1.0; a step reads its edits first and asks InputRefused afterwards. Nothing
 * here lowers the flags, so one left up from an earlier pass still stops the next. Focus is moved
 * under Refusing, which lets a nested ExitCheck pass at once.
 */
#include "shell/edit_readers.h"

#include "shell/modal_seam.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/state.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// Trims and parses; writes the trimmed (and, when it parsed, re-separated) text back.
ParsedNumber readEdit(QLineEdit* edit)
{
    const ParsedNumber n = ParseNumber(edit->text().toStdString());
    edit->setText(QString::fromStdString(n.text));
    return n;
}

// Set while a refused edit takes the focus back: the edit the focus
// leaves then is not checked in turn.
bool refusing = false;

class Refusing {
public:
    // The earlier value is kept and put back, not simply false: pointAt may run inside ExitCheck,
    // and the end of the inner guard must not lift the outer one.
    Refusing() : was_(refusing) { refusing = true; }
    ~Refusing() { refusing = was_; }
    Refusing(const Refusing&) = delete;
    Refusing& operator=(const Refusing&) = delete;

private:
    bool was_;
};

void pointAt(QLineEdit* edit, int position)
{
    // The position counts from 1, since 0 stands for no bad character: position 3 selects the
    // character at index 2.
    const Refusing guard;
    edit->setFocus();
    edit->setSelection(position - 1, 1);
}

// The edits found empty in this pass of reading; "Не все данные введены!"
// sends the student to the first of them in the window's tab order.
std::vector<QPointer<QLineEdit>> emptyEdits;

QLineEdit* firstInTabOrder(QWidget* window)
{
    const auto empty = [](QWidget* w) {
        return std::find(emptyEdits.begin(), emptyEdits.end(), w) != emptyEdits.end() && w->isVisible();
    };
    // The focus chain is a ring, so the walk ends on coming back to the window. Only line edits
    // get into emptyEdits, which makes the cast valid. The loop below serves a null window or
    // edits outside its chain, and passes over those destroyed meanwhile.
    if (window)
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (empty(w))
                return static_cast<QLineEdit*>(w);
    for (const QPointer<QLineEdit>& e : emptyEdits)
        if (e && e->isVisible())
            return e;
    return nullptr;
}

double read(QLineEdit* edit, const double* min, const double* max)
{
    const ParsedNumber n = readEdit(edit);
    if (n.empty) {
        // A lowered flag means a new pass has begun, so the edits remembered from the previous one
        // are dropped before the first empty one is added.
        if (!state().bEmptyInput)
            emptyEdits.clear();
        emptyEdits.emplace_back(edit);
        state().bEmptyInput = true;
        return -1.0;
    }
    if (n.badPosition) {
        state().bBadInput = true;
        Seam::message(Seam::MessageKind::Error,
                      QString::fromStdString(BadPositionMessage(n.text, n.badPosition, "\r")), edit);
        pointAt(edit, n.badPosition);
        return -1.0;
    }
    // A null min means no limits, and min and max are given together. A number too large for a
    // double is refused even without limits.
    if (n.outOfRange || (min && !InLimits(n.value, *min, *max))) {
        state().bBadInput = true;
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(OutOfLimitsMessage(n.text)), edit);
        FocusWholeText(edit);
        return -1.0;
    }
    return n.value;
}

} // namespace

double EditToFloat(QLineEdit* edit)
{
    return read(edit, nullptr, nullptr);
}

int EditToWhole(QLineEdit* edit)
{
    // A typed -1 looks the same as a failed reading; only the flags tell them apart.
    return WholeNumber(EditToFloat(edit));
}

double EditToFloatRange(QLineEdit* edit, double min, double max)
{
    return read(edit, &min, &max);
}

bool InputRefused(QWidget* parent)
{
    const SharedState& st = state();
    // Comes before the empty check, so a step with both faults shows no second message.
    if (st.bBadInput)
        return true;
    if (st.bEmptyInput) {
        Seam::message(Seam::MessageKind::Warning, "Не все данные введены!", parent);
        if (QLineEdit* edit = firstInTabOrder(parent ? parent->window() : nullptr))
            FocusWholeText(edit);
        return true;
    }
    return false;
}


bool EditIsFloat(QLineEdit* edit)
{
    const ParsedNumber n = readEdit(edit);
    if (n.empty || !n.badPosition)
        return true; // a number too large for a double is for the limits to refuse
    Seam::message(Seam::MessageKind::Plain, QString::fromStdString(BadPositionMessage(n.text, n.badPosition, "\n")),
                  edit);
    pointAt(edit, n.badPosition);
    return false;
}

void FocusWholeText(QLineEdit* edit)
{
    const Refusing guard;
    edit->setFocus();
    edit->selectAll();
}

void RefuseWithFocus(const QString& message, QLineEdit* edit, QWidget* parent)
{
    Seam::message(Seam::MessageKind::Warning, message, parent);
    if (edit)
        FocusWholeText(edit);
}

bool ExitCheck(const std::function<bool()>& check)
{
    if (refusing)
        return true;
    // Held through the whole check, its message box included, so focus changes caused by the check
    // start no other one.
    const Refusing guard;
    return check();
}

void SetRadioIndexQuiet(RadioGroup* group, int index)
{
    const QSignalBlocker quiet(group);
    group->setItemIndex(index);
}
