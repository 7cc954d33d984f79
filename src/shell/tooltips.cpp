/*
 * Matches a window's edits and labels to the tables of inputs and results by object name, and sets
 * the tooltips composed for them. KeepTooltips applies them at once and again on clicks, each time
 * asking its callback for fresh values, because the switches change units and ranges. A property
 * on each control marks the tooltips set here, so a repeated pass replaces those and leaves other
 * hints alone.
 */
#include "shell/tooltips.h"

#include "shell/input_edits.h"

#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/tooltip_text.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* kOurs = "tracautoTooltip";

// A child of another window embedded in this one belongs to that window.
bool ownChild(const QWidget* widget, const QWidget* window)
{
    // Climbs from the widget to the window; a dialog met on the way is an embedded window, and the
    // widget is its own.
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const QDialog*>(w))
            return false;
    return true;
}

void put(QWidget* widget, const std::string& text)
{
    if (!widget->toolTip().isEmpty() && !widget->property(kOurs).toBool())
        return; // the window's own hint
    widget->setToolTip(QString::fromStdString(text));
    widget->setProperty(kOurs, true);
}

const ReportInput* inputOf(const std::string& edit, const WindowTooltips& tips)
{
    // Needs tips.values to be set; ApplyTooltips checks that before calling.
    const ReportTable& table = tips.values->table();
    // An explicit entry settles the matter: if the table lacks the input it names, the other ways
    // are not tried.
    if (const auto it = tips.editInputs.find(edit); it != tips.editInputs.end())
        return table.find(it->second);
    if (const ReportInput* in = InputOfEdit(table, edit))
        return in;
    // "em" comes before "e", so "emX" is tried as input "X" first and as "mX" only if that fails.
    for (const char* prefix : {"E_", "em", "e"})
        if (edit.rfind(prefix, 0) == 0)
            if (const ReportInput* in = table.find(edit.substr(std::string(prefix).size())))
                return in;
    return nullptr;
}

} // namespace

void ApplyTooltips(QWidget* window, const WindowTooltips& tips)
{
    const std::string mark = DecSepOrDot();
    if (tips.values)
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (const ReportInput* in = inputOf(edit->objectName().toStdString(), tips); in && ownChild(edit, window))
                put(edit, InputTooltip(*in, *tips.values, mark));
    if (tips.results && tips.values)
        for (const ResultQuantity& r : *tips.results)
            if (!r.field.empty())
                for (QLabel* field : window->findChildren<QLabel*>(QString::fromStdString(r.field)))
                    if (ownChild(field, window))
                        put(field, ResultTooltip(r, *tips.values, mark));
}

void KeepTooltips(QWidget* window, std::function<ReportValues()> values, const std::vector<ResultQuantity>* results,
                  std::map<std::string, std::string> editInputs)
{
    // Each connection keeps its own copy of this closure, with the callback and the edit map
    // inside. The results go in as a bare pointer, so that vector must live as long as the window.
    const auto apply = [window, values = std::move(values), results, editInputs = std::move(editInputs)] {
        const ReportValues now = values();
        ApplyTooltips(window, {&now, results, editInputs});
    };
    apply();
    // Connected after the window's own handlers: they set the state first.
    for (RadioGroup* group : window->findChildren<RadioGroup*>())
        if (ownChild(group, window))
            QObject::connect(group, &RadioGroup::clicked, window, apply);
    // clicked comes from the user's click, not from setChecked, so a box switched by code does not
    // refresh the tooltips by itself.
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (ownChild(box, window))
            QObject::connect(box, &QCheckBox::clicked, window, apply);
}
