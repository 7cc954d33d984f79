// The switches both wizards share, as a report names them: the tooltips of
// their edits follow the engine, the unit and the tyre units chosen.
#pragma once

#include "shell/radio_group.h"
#include "shell/report_table.h"
#include "shell/state.h"

#include <QCheckBox>

#include <string>

template <class Wizard>
ReportValues WizardSwitchValues(const ReportTable& table, const Wizard& w)
{
    ReportValues values(table);
    const auto item = [](const RadioGroup* group) { return std::to_string(group->itemIndex() == 1 ? 1 : 0); };
    values.set("thermal", state().bCalcMotor ? "1" : "0");
    values.set("motor", w.rgMotor->itemIndex() == 1 ? "diesel" : "petrol");
    values.set("kamera", item(w.rgKamera));
    values.set("Measure", item(w.rgMeasure));
    values.set("nadduv", w.cbNadduv->isChecked() ? "1" : "0");
    values.set("ohl", w.cbOhl->isChecked() ? "1" : "0");
    values.set("bVobr", item(w.rgmVobr));
    values.set("TyrB", item(w.rgTyrB));
    values.set("TyrD", item(w.rgTyrD));
    return values;
}
