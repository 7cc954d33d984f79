// Where each name of a variant lives in the windows: the edit, check box or
// radio group of the calculation's windows and of the main window's options
// that its wizard takes over.
#pragma once

#include "app/variant_file.h"

#include <functional>
#include <string>
#include <vector>

struct VariantField {
    std::string name;
    // What the control holds, as a variant writes it. A window not made yet
    // holds what it is made with, and is not made for the asking.
    std::function<std::string()> get;
    // As the student would type or choose it: the control's own handlers run.
    std::function<void(const std::string&)> set;
};

// Every name of the calculation's table that its windows hold (the
// report's own switches are no window's), and the control of one or nullptr.
const std::vector<VariantField>& VariantFields(const std::string& calculation);
const VariantField* FindVariantField(const std::string& calculation, const std::string& name);

// What every input of the calculation holds now, on hidden panels too, in
// the table's order: what a saved variant holds.
Variant CollectVariant(const std::string& calculation);

// Fills the windows with the variant: every value it gives as it gives it,
// the table's default (under the variant's switches) for every other
// input, so that nothing of the variant held before stays.
void ApplyVariant(const Variant& variant);
