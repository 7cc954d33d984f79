// A wizard's edits found and read through the inputs' descriptions, so that
// a page is read by looping over its inputs rather than edit by edit.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;
class ReportValues;
struct ReportInput;
struct ReportTable;

// The object name of the input's edit: "e" and its name unless its
// description names another.
std::string EditName(const ReportInput& input);

// The input of the table whose edit has that object name; nullptr for none.
const ReportInput* InputOfEdit(const ReportTable& table, const std::string& editName);

// The input's edit on its page of the window, by the object name its
// description gives ("e" and the input's name unless it names another);
// nullptr for none.
QLineEdit* InputEdit(const QWidget* window, const ReportInput& input);

// Reads the edits of the table's inputs standing on the panels `groups`, in
// the table's order, each into the shared value of its name as EditToFloat
// or EditToWhole reads it.
void ReadInputEdits(const QWidget* window, const ReportTable& table, std::initializer_list<std::string_view> groups);

// Stores the value of an edit just left into the shared value of its input.
void StoreInputEdit(const QWidget* window, const ReportTable& table, QLineEdit* edit);

// Types the demonstration's value of each input standing on the panels
// `groups` into its edit, with the decimal separator chosen.
void TypeDemonstration(const QWidget* window, const ReportValues& demo, std::initializer_list<std::string_view> groups);

// Types the values of `table`'s inputs into the window's edits, each taken
// under its name from `values` (which may describe another window's inputs),
// with the decimal separator chosen; names `values` lacks are left alone.
void TypeValues(const QWidget* window, const ReportTable& table, const ReportValues& values);
