#include "shell/form_instance.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins for windows that count how often they are made and deleted.
struct Counts {
    int made = 0;
    int deleted = 0;
};

struct Page {
    static inline Counts counts;
    Page() { ++counts.made; }
    ~Page() { ++counts.deleted; }
    int typed = 0; // what a user left in the window
};

FormInstance<Page> page;

// A window whose making reaches another one.
struct Wizard {
    Wizard() : pageTyped(page->typed) {}
    int pageTyped;
};

FormInstance<Wizard> wizard;

// A window whose making reaches itself.
struct Loop;
extern FormInstance<Loop> loop;
struct Loop {
    Loop() { loop->value = 1; }
    int value = 0;
};
FormInstance<Loop> loop;

class FormInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { Page::counts = {}; }
    void TearDown() override
    {
        wizard.release();
        page.release();
    }
};

TEST_F(FormInstanceTest, MadeOnceWhenFirstReachedAndKeptUntilReleased)
{
    EXPECT_FALSE(page.exists());
    EXPECT_EQ(Page::counts.made, 0);

    page->typed = 42;
    Page* first = page;
    EXPECT_TRUE(page.exists());
    EXPECT_EQ(first, page.get());
    EXPECT_EQ(page->typed, 42);
    EXPECT_EQ(Page::counts.made, 1);

    page.release();
    EXPECT_FALSE(page.exists());
    EXPECT_EQ(Page::counts.deleted, 1);
    page.release(); // nothing left to delete
    EXPECT_EQ(Page::counts.deleted, 1);

    // Reached again after its release: a new, empty window.
    EXPECT_EQ(page->typed, 0);
    EXPECT_EQ(Page::counts.made, 2);
}

TEST_F(FormInstanceTest, AWindowReachedWhileAnotherIsMadeIsThere)
{
    page->typed = 7;
    EXPECT_EQ(wizard->pageTyped, 7);
    EXPECT_EQ(Page::counts.made, 1);

    // Made first by the one that reaches it.
    page.release();
    wizard.release();
    EXPECT_EQ(wizard->pageTyped, 0);
    EXPECT_TRUE(page.exists());
    EXPECT_EQ(Page::counts.made, 2);
}

TEST_F(FormInstanceTest, AWindowReachingItselfWhileMadeStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(loop.get(), "reached while it is being made");
}

} // namespace
