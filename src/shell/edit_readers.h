// Reading numbers from edits the same way in every window: "." or ",",
// the position of a bad character reported, limits checked with a tolerance,
// and the shared input-error flags raised (never cleared) on failure.
#pragma once

#include <functional>
#include <string>
#include <utility>

class QString;

class QLineEdit;
class QWidget;
class RadioGroup;

// The value, or -1.0 with bEmptyInput (empty edit, no message) or bBadInput
// (error box with the position of the bad character, caret on it).
double EditToFloat(QLineEdit* edit);

// As EditToFloat, rounded to the nearest whole number (halves to even) and
// held within the int range: -1 when the reading failed.
int EditToWhole(QLineEdit* edit);

// As EditToFloat, then the limits (0.01 % tolerance): outside them a warning
// box, the whole text selected, bBadInput, -1.0.
double EditToFloatRange(QLineEdit* edit, double min, double max);

// After the edits of a step have been read: true when the step must stop.
// A bad text has already been reported; an empty edit is reported now with
// "Не все данные введены!", and the focus goes to the empty edit that comes
// first in the window's tab order.
bool InputRefused(QWidget* parent);

// Checks without reading: empty passes; a bad text gets a plain message box.
// Touches no flag.
bool EditIsFloat(QLineEdit* edit);

// The focus into the edit with its whole text selected, as after a refusal
// of the value it holds.
void FocusWholeText(QLineEdit* edit);

// A page's refusal: the warning, then the edit it names (if any) focused
// with its whole text selected.
void RefuseWithFocus(const QString& message, QLineEdit* edit, QWidget* parent);


// An edit's check on leaving it: false when the text was refused (the
// focus is back in the edit). While one edit's refusal takes the focus
// back, the edit it leaves is not checked in turn: two edits holding bad
// texts would otherwise hand the focus to each other for ever.
bool ExitCheck(const std::function<bool()>& check);

// Selects a radio button of a group without running the group's click handler.
void SetRadioIndexQuiet(RadioGroup* group, int index);
