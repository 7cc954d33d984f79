#include "shell/detail_forms.h"
#include "shell/graph_page_window.h"
#include "shell/wizard_pages.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Five pages "0" … "4"; a test hides some of them.
class WizardPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            pages.addTab(new QWidget, QString::number(i));
        pages.resize(600, 400);
        pages.show();
    }
    void TearDown() override { ActiveDetailForm = nullptr; }

    QString current() const { return pages.tabText(pages.currentIndex()); }

    QTabWidget pages;
};

TEST_F(WizardPages, StepsOverHiddenPagesAndStopsAtTheEnds)
{
    pages.setTabVisible(1, false);
    pages.setTabVisible(2, false);
    pages.setTabVisible(4, false);
    struct Case {
        int from;
        bool next;
        const char* to;
    } cases[] = {
        {0, true, "3"}, {3, true, "3"}, {3, false, "0"}, {0, false, "0"},
    };
    for (const Case& c : cases) {
        pages.setCurrentIndex(c.from);
        c.next ? ShowNextPage(&pages) : ShowPreviousPage(&pages);
        EXPECT_EQ(current(), c.to) << c.from << (c.next ? " next" : " previous");
    }
}

TEST_F(WizardPages, PageButtonsStayInFrontOfTheEmbeddedWindow)
{
    QWidget* page = pages.widget(0);
    auto* forward = new QPushButton("Далее", page);
    forward->setGeometry(10, 10, 90, 28);
    forward->show();
    auto form = std::make_unique<QDialog>();
    form->resize(400, 300);
    EmbedInPage(form.get(), page);
    EXPECT_EQ(form->parentWidget(), page);
    EXPECT_EQ(page->childAt(forward->geometry().center()), forward);
    unSetActiveDetailForm(form.get(), nullptr);
}

TEST_F(WizardPages, WindowsOutliveTheirPages)
{
    auto first = std::make_unique<QDialog>();
    auto second = std::make_unique<QDialog>();
    EmbedInPage(first.get(), pages.widget(1));
    EmbedInPage(second.get(), pages.widget(3)); // the first stays on its page, hidden
    ASSERT_EQ(first->parentWidget(), pages.widget(1));
    ReleasePageForms(&pages);
    EXPECT_TRUE(first->isWindow());
    EXPECT_TRUE(second->isWindow());
    EXPECT_EQ(ActiveDetailForm, nullptr);
}

// A window left on the page of a wizard closed by its close box is still the
// embedded one: the next page that embeds it takes it over.
TEST_F(WizardPages, AWindowLeftOnAnotherPageMovesToTheNewOne)
{
    auto form = std::make_unique<QDialog>();
    EmbedInPage(form.get(), pages.widget(1));
    EmbedInPage(form.get(), pages.widget(3));
    EXPECT_EQ(form->parentWidget(), pages.widget(3));
    EXPECT_EQ(ActiveDetailForm, form.get());
    unSetActiveDetailForm(form.get(), nullptr);
}

GraphPageWindow* seenWindow = nullptr;

// The same window on the pages of two wizards: its graph opens "Далее" only
// on the page that holds it, and a wizard gone is not called.
TEST_F(WizardPages, AGraphSeenOpensForwardOnlyOnThePageHoldingTheWindow)
{
    GraphPageWindow window;
    seenWindow = &window;
    struct Wizard {
        QObject context;
        QPushButton forward;
        GraphPage page;
    };
    std::optional<Wizard> first, second;
    for (auto [wizard, sheet] : {std::pair{&first, 1}, std::pair{&second, 3}}) {
        wizard->emplace();
        Wizard& w = **wizard;
        w.page = {pages.widget(sheet), &w.forward, [] { return seenWindow; }, &SharedState::bSkor,
                  [](const SharedState&) { return std::uint64_t{1}; }};
        w.forward.setEnabled(false);
        ConnectGraphPage(w.page, &w.context);
    }
    EnterGraphPage(second->page);
    EXPECT_FALSE(second->forward.isEnabled());
    emit window.graphSeen();
    EXPECT_TRUE(second->forward.isEnabled());
    EXPECT_FALSE(first->forward.isEnabled());

    second.reset(); // the window still on its page
    emit window.graphSeen();
    EXPECT_FALSE(first->forward.isEnabled());
    EnterGraphPage(first->page);
    emit window.graphSeen();
    EXPECT_TRUE(first->forward.isEnabled());
    unSetActiveDetailForm(&window, nullptr);
}

} // namespace
