/*
 * Runs the pages of a wizard: moves between visible tabs, places shared forms on pages and takes
 * them off again, and lays out the dialog under its menu bar. Two event filters keep Escape and
 * direct input on the tab bar from acting, so pages turn through the code here. Forms outlive the
 * wizard that shows them, so each is embedded on entering a page and released when the wizard
 * goes.
 */
#include "shell/wizard_pages.h"

#include "shell/detail_forms.h"
#include "shell/fitting_tabs.h"
#include "shell/graph_page_window.h"
#include "shell/state.h"
#include "shell/variant_menu.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The area for the pages alone; placePages adds the menu bar's height to it.
constexpr int kClientWidth = 858;
constexpr int kClientHeight = 616;

// Hidden tabs are stepped over, and with no visible one left in that direction the page stays. The
// direction must be 1 or -1, as 0 could loop without end on a hidden tab.
void stepShownPage(QTabWidget* pages, int direction)
{
    for (int i = pages->currentIndex() + direction; i >= 0 && i < pages->count(); i += direction)
        if (pages->isTabVisible(i)) {
            pages->setCurrentIndex(i);
            return;
        }
}

class IgnoreEscape : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true stops the key before QDialog sees it, which would otherwise close the
        // wizard on Escape.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return false;
    }
};

class InertTabs : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        const bool input = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick ||
                           t == QEvent::KeyPress || t == QEvent::Wheel;
        // Swallows presses, keys and the wheel unless bDevMode is set; setCurrentIndex still
        // works, as it needs no event.
        return input && !state().bDevMode;
    }
};

} // namespace

void ShowNextPage(QTabWidget* pages)
{
    stepShownPage(pages, 1);
}

void ShowPreviousPage(QTabWidget* pages)
{
    stepShownPage(pages, -1);
}

void EmbedInPage(QWidget* form, QWidget* page)
{
    // Still on the page of a wizard closed by its close box: embedding it
    // again would change nothing and leave this page empty.
    if (form == ActiveDetailForm && form->parentWidget() != page)
        unSetActiveDetailForm(form, nullptr);
    SetActiveDetailForm(form, page);
    // The form has just been put on the page and would cover the page's own buttons where they
    // overlap.
    for (QPushButton* b : page->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        b->raise();
}

void ReleasePageForms(QTabWidget* pages)
{
    for (int i = 0; i < pages->count(); ++i)
        for (QDialog* form : pages->widget(i)->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            unSetActiveDetailForm(form, nullptr);
}

void KeepOpenOnEscape(QWidget* wizard)
{
    // The wizard owns the filter, so it is deleted along with it.
    wizard->installEventFilter(new IgnoreEscape(wizard));
}

void EnterGraphPage(const GraphPage& page)
{
    EmbedInPage(page.window(), page.sheet);
    SharedState& st = state();
    page.forward->setEnabled(StillDone(st, page.flag, page.basis(st)));
}

void ConnectGraphPage(const GraphPage& page, QObject* wizard)
{
    GraphPageWindow* window = page.window();
    QObject::connect(window, &GraphPageWindow::graphSeen, wizard,
                     [window, sheet = page.sheet, forward = page.forward] {
                         // The window may be sitting in another wizard when the signal comes; only
                         // the one whose sheet holds it unlocks its button.
                         if (window->parentWidget() == sheet)
                             forward->setEnabled(true);
                     });
}

WizardDialog::WizardDialog(const QString& title, QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowTitle(title);
    KeepOpenOnEscape(this);
    MainMenu = NewVariantMenuBar(this);
    pcAT = new FittingTabWidget(this);
    pcAT->setObjectName("pcAT");
    // Needs both MainMenu and pcAT, so it comes after they are made.
    placePages();
    pcAT->tabBar()->installEventFilter(new InertTabs(this));
}

WizardDialog::~WizardDialog()
{
    // Has to happen here, because the base destructor then deletes the tabs with all that is still
    // on their pages.
    ReleasePageForms(pcAT);
}

QWidget* WizardDialog::addPage(const QString& caption, const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    pcAT->addTab(page, caption);
    return page;
}

void WizardDialog::placePages()
{
    const int menu = MenuBarHeight(MainMenu);
    MainMenu->setGeometry(0, 0, kClientWidth, menu);
    pcAT->setGeometry(0, menu, kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight + menu);
}

int WizardDialog::visibleIndex() const
{
    // Counts visible tabs before the current one: with tab 1 of 0 to 3 hidden and tab 3 current
    // the result is 2.
    int visible = 0;
    for (int i = 0; i < pcAT->currentIndex(); ++i)
        if (pcAT->isTabVisible(i))
            ++visible;
    return visible;
}

void WizardDialog::selectVisiblePage(int visible)
{
    for (int i = 0; i < pcAT->count(); ++i)
        if (pcAT->isTabVisible(i) && visible-- == 0) {
            pcAT->setCurrentIndex(i);
            return;
        }
}

void WizardDialog::nextPage()
{
    ShowNextPage(pcAT);
}

void WizardDialog::previousPage()
{
    ShowPreviousPage(pcAT);
}
