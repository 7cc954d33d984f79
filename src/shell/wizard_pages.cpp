#include "shell/wizard_pages.h"

#include "shell/detail_forms.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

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
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return false;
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
    SetActiveDetailForm(form, page);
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
    wizard->installEventFilter(new IgnoreEscape(wizard));
}
