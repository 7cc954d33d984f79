/*
 * Sets up the wizard's tooltips from the report table and the traction results, with a callback
 * that reads the switches as they stand when it runs.
 */
#include "tractor/trac_tooltips.h"

#include "dynamics/wizard_switches.h"
#include "shell/tooltips.h"
#include "tractor/trac_window.h"
#include "tractor/tractor_report_inputs.h"
#include "tractor/tractor_results.h"

void KeepTracTooltips(TfmTrac& wizard)
{
    KeepTooltips(
        &wizard,
        [&wizard] {
            ReportValues values = WizardSwitchValues(TractorReportTable(), wizard);
            // Tracked gives 1, wheeled 0.
            values.set("Trac", wizard.rgTrac->itemIndex() == 1 ? "1" : "0");
            return values;
        },
        &TractionResultQuantities(), {{"eDelnoDiz", "Delno"}, {"eDelnoKarb", "Delno"}, {"eDelnx", "Deltareg"}});
}
