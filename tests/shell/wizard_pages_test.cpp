#include "shell/detail_forms.h"
#include "shell/wizard_pages.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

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

} // namespace
