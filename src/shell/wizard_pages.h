// The steps every wizard page takes: to the neighbouring shown page, a
// calculation window embedded with the page's own buttons in front of it,
// and the embedded windows given back when the wizard goes.
#pragma once

class QTabWidget;
class QWidget;

// The next (previous) shown page becomes current; none past the ends.
void ShowNextPage(QTabWidget* pages);
void ShowPreviousPage(QTabWidget* pages);

// SetActiveDetailForm, then the buttons lying on the page brought to the
// front: they would be hidden under the window.
void EmbedInPage(QWidget* form, QWidget* page);

// Esc does not close the wizard: a second Esc after a message box would
// throw the student out at the last page. The close box still closes it.
void KeepOpenOnEscape(QWidget* wizard);

// Every window still embedded in one of the pages taken out, so that it
// outlives the wizard.
void ReleasePageForms(QTabWidget* pages);
