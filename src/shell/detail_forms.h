// A calculation window shown as a borderless page of a wizard's tab sheet,
// and taken out again; the same instance keeps what was typed in it.
#pragma once

class QWidget;

// The window now shown as a wizard page, or none.
extern QWidget* ActiveDetailForm;

// Puts Form1 at the top of ParentControl, full width, white; hides the
// window embedded before. The same window again changes nothing. While
// embedded it ignores Esc and close requests.
void SetActiveDetailForm(QWidget* Form1, QWidget* ParentControl);

// Gives Form1 its own frame back, centred on the screen, hidden.
// ParentControl is not used.
void unSetActiveDetailForm(QWidget* Form1, QWidget* ParentControl);

// Centres a top-level window on the primary screen.
void CentreOnScreen(QWidget* window);
