#include "app/help_sections.h"

#include "shell/wizard_pages.h"

#include <QTabWidget>
#include <QWidget>

namespace {

// A window by its class or object name, a wizard page by its object name.
// The engine and characteristic windows have their own rows for when they
// are shown on their own (developer mode); in a wizard the page counts.
struct Row {
    const char* window;
    const char* page; // "" for every page, or a window without pages
    const char* section;
};

const Row kRows[] = {
    {"TfmMain", "", "main"},
    {"TfmMotor", "", "thermal"},
    {"TfmMiniAT", "", "power"},
    {"TfmTrac", "tsInput", "tractor-task"},
    {"TfmTrac", "tsData", "tractor-data"},
    {"TfmTrac", "tsCalc", "tractor-calc"},
    {"TfmTrac", "tsTag", "traction"},
    {"TfmAuto", "tsInput", "auto-task"},
    {"TfmAuto", "tsData", "auto-data"},
    {"TfmAuto", "tsCalc", "auto-calc"},
    {"TfmAuto", "tsDin", "dynamic"},
    {"TfmAuto", "tsEcon", "economy"},
    // Pages both wizards have.
    {"", "tsMotor", "thermal"},
    {"", "tsMotorPV", "indicator"},
    {"", "tsMotorTZ", "forces"},
    {"", "tsMotorTsum", "total-force"},
    {"", "tsSkor", "speed"},
    {"TfmSkor", "", "speed"},
    {"TfmTag", "", "traction"},
    {"TfmDin", "", "dynamic"},
    {"TfmEcon", "", "economy"},
    {"TfmMotorPV", "", "indicator"},
    {"TfmMotorTZ", "", "forces"},
    {"TfmMotorTsum", "", "total-force"},
    {"GraphWindow", "", "graphs"},
    {"dlgTitlePage", "", "variants"},
};

bool isWindow(const QWidget* window, const char* name)
{
    return window->inherits(name) || window->objectName() == QLatin1String(name);
}

// The section of a window of the table, or "" for another.
QString sectionOf(const QWidget* window)
{
    // A wizard's pages are the page control that fills it.
    const auto* wizard = qobject_cast<const WizardDialog*>(window);
    const QTabWidget* pages = wizard ? wizard->pcAT : nullptr;
    const QWidget* page = pages ? pages->currentWidget() : nullptr;
    const QString pageName = page ? page->objectName() : QString();
    bool known = false;
    for (const Row& row : kRows) {
        const bool windowFits = !*row.window || isWindow(window, row.window);
        known = known || (*row.window && windowFits);
        if (windowFits && (!*row.page ? *row.window : pageName == QLatin1String(row.page)))
            return row.section;
    }
    return known ? QStringLiteral("start") : QString();
}

} // namespace

HelpPlace HelpPlaceOf(QWidget* window)
{
    for (QWidget* at = window ? window->window() : nullptr; at; at = at->parentWidget() ? at->parentWidget()->window() : nullptr)
        if (const QString section = sectionOf(at); !section.isEmpty())
            return {at, section};
    return {};
}

QStringList HelpSectionsNamed()
{
    QStringList sections;
    for (const Row& row : kRows)
        if (!sections.contains(row.section))
            sections << row.section;
    return sections;
}
