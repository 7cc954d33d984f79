/*
 * Gives the wizard's edits and result fields their tooltips, built from the report's input table
 * and the result list for the switches as they stand.
 */
#include "automobile/auto_tooltips.h"

#include "automobile/auto_report_inputs.h"
#include "automobile/auto_results.h"
#include "automobile/auto_wizard.h"
#include "dynamics/wizard_switches.h"
#include "shell/tooltips.h"

void KeepAutoTooltips(TfmAuto& wizard)
{
    KeepTooltips(
        &wizard,
        [&wizard] {
            ReportValues values = WizardSwitchValues(AutomobileReportTable(), wizard);
            // The group's items are numbered 0 and 1, while the table knows them as "2" and "3".
            values.set("PramUskor", wizard.rgPramUskor->itemIndex() == 1 ? "3" : "2");
            values.set("LinEcon", wizard.rgLinEcon->itemIndex() == 1 ? "3" : "1");
            return values;
        },
        &AutoParamResultQuantities(),
        {{"emFPsi", "mFiPsi"}, {"emFTeta", "mFiTeta"}, {"eDelnoDiz", "Delno"}, {"eDelnoKarb", "Delno"},
         {"eDelnx", "Deltareg"}});
}
