/*
 * Links a table's input descriptions to the line edits of a window. Each description leads to an
 * edit by page and object name; reading stores the edit's number in the shared state under the
 * input's name, and typing puts a ReportValues text into the edit. Inputs without an edit are
 * passed over, so their shared values stay as they were.
 */
#include "shell/input_edits.h"

#include "shell/edit_readers.h"
#include "shell/numeric_text.h"
#include "shell/report_table.h"
#include "shell/state_fields.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The name must be a state field of the matching kind, since the pointer found for it is written
// through at once.
void store(const ReportInput& in, double value)
{
    if (in.kind == ReportKind::Whole)
        *StateWhole(state(), in.name) = WholeNumber(value);
    else
        *StateReal(state(), in.name) = value;
}

bool onPanels(const ReportInput& in, std::initializer_list<std::string_view> groups)
{
    return std::find(groups.begin(), groups.end(), in.group) != groups.end();
}

} // namespace

std::string EditName(const ReportInput& input)
{
    // An input "Ta" without an edit name of its own gives "eTa".
    return input.edit.empty() ? "e" + input.name : input.edit;
}

const ReportInput* InputOfEdit(const ReportTable& table, const std::string& editName)
{
    for (const ReportInput& in : table.inputs)
        if (in.kind != ReportKind::Switch && EditName(in) == editName)
            return &in;
    return nullptr;
}

QLineEdit* InputEdit(const QWidget* window, const ReportInput& input)
{
    if (input.kind == ReportKind::Switch || input.page.empty())
        return nullptr;
    // Within its page: a window embedded in another page may have an edit
    // of the same name.
    const auto* page = window->findChild<QWidget*>(QString::fromStdString(input.page));
    return page ? page->findChild<QLineEdit*>(QString::fromStdString(EditName(input))) : nullptr;
}

void ReadInputEdits(const QWidget* window, const ReportTable& table, std::initializer_list<std::string_view> groups)
{
    for (const ReportInput& in : table.inputs)
        if (onPanels(in, groups))
            if (QLineEdit* edit = InputEdit(window, in))
                store(in, EditToFloat(edit));
}

void TypeDemonstration(const QWidget* window, const ReportValues& demo, std::initializer_list<std::string_view> groups)
{
    // The demonstration's own table drives the loop, so each name asked of it is one it describes.
    for (const ReportInput& in : demo.table().inputs)
        if (onPanels(in, groups))
            if (QLineEdit* edit = InputEdit(window, in))
                edit->setText(QString::fromStdString(WithDecSep(demo.text(in.name))));
}

void TypeValues(const QWidget* window, const ReportTable& table, const ReportValues& values)
{
    for (const ReportInput& in : table.inputs)
        if (values.table().find(in.name))
            if (QLineEdit* edit = InputEdit(window, in))
                edit->setText(QString::fromStdString(WithDecSep(values.text(in.name))));
}

void StoreInputEdit(const QWidget* window, const ReportTable& table, QLineEdit* edit)
{
    // Matched by widget, not by name, so a same-named edit on another page is not mistaken for it.
    // The edit must not be null: inputs without an edit also yield nullptr.
    for (const ReportInput& in : table.inputs)
        if (InputEdit(window, in) == edit) {
            store(in, EditToFloat(edit));
            return;
        }
}
