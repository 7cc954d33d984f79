// Puts the tooltips of shell/tooltip_text.h on a window's input edits and
// result fields, found by their object names. A hint a control already has
// stays; a window embedded in this one keeps its own tooltips.
#pragma once

#include "shell/report_table.h"
#include "shell/result_quantity.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class QWidget;

struct WindowTooltips {
    const ReportValues* values = nullptr; // the window's switches, its report's table
    const std::vector<ResultQuantity>* results = nullptr;
    // Edits whose name is no prefix ("e", "em", "E_") and input name: edit → input.
    std::map<std::string, std::string> editInputs;
};

void ApplyTooltips(QWidget* window, const WindowTooltips& tips);

// The same now and again after every click on one of the window's radio
// groups and check boxes: the switches pick the units, the ranges and the
// demonstration values. `values` tells the switches as they are.
void KeepTooltips(QWidget* window, std::function<ReportValues()> values, const std::vector<ResultQuantity>* results,
                  std::map<std::string, std::string> editInputs = {});
