// What the traction wizards share: the dialog of tab pages under the variant
// menu and its steps to the neighbouring shown page, a calculation window
// embedded with the page's own buttons in front of it, the pages whose
// "Далее" waits for a graph, and the embedded windows given back when the
// wizard goes.
#pragma once

#include "shell/done_flags.h"

#include <QDialog>

#include <cstdint>

class GraphPageWindow;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QWidget;

// The next (previous) shown page becomes current; none past the ends.
void ShowNextPage(QTabWidget* pages);
void ShowPreviousPage(QTabWidget* pages);

// SetActiveDetailForm, then the buttons lying on the page brought to the
// front: they would be hidden under the window. A window left embedded on
// another page (of the other wizard) is taken out first.
void EmbedInPage(QWidget* form, QWidget* page);

// Esc does not close the wizard: a second Esc after a message box would
// throw the student out at the last page. The close box still closes it.
void KeepOpenOnEscape(QWidget* wizard);

// Every window still embedded in one of the pages taken out, so that it
// outlives the wizard.
void ReleasePageForms(QTabWidget* pages);

// A page showing a calculation window whose graph is to be seen before the
// page's "Далее" opens, and what the page is done with. The window is
// reached through a function: the windows are made after the wizards.
struct GraphPage {
    QWidget* sheet;
    QPushButton* forward;
    GraphPageWindow* (*window)();
    DoneFlag flag;
    std::uint64_t (*basis)(const SharedState&);
};

// The window embedded in the page; "Далее" open while the page's flag still
// stands for the data of now.
void EnterGraphPage(const GraphPage& page);

// The window's graph seen opens "Далее" of this page while the window lies
// in it, and only then: both wizards show the same windows. The connection
// goes with the wizard.
void ConnectGraphPage(const GraphPage& page, QObject* wizard);

// A traction wizard: the variant menu over a page control of a fixed size,
// whose tabs move nothing outside developer mode (only the page buttons do),
// Esc ignored. Its embedded windows outlive it.
class WizardDialog : public QDialog {
    Q_OBJECT
public:
    QMenuBar* MainMenu; // "Файл": the variant
    QTabWidget* pcAT;

    // The visible pages, in order, and moving between them.
    int visibleIndex() const;
    void nextPage();
    void previousPage();
    void selectVisiblePage(int visible);

protected:
    WizardDialog(const QString& title, QWidget* parent, Qt::WindowFlags flags = {});
    ~WizardDialog() override;

    // A page of its own caption and name, at the end.
    QWidget* addPage(const QString& caption, const char* name);
    // The pages keep their size under the menu bar.
    void placePages();
};
