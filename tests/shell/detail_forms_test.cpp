/*
 * Embeds dialogs into the pages of a tab control and takes them out again, checking parent,
 * visibility, size, colours and the global ActiveDetailForm after each step. SetActiveDetailForm
 * makes the window a child of the page, and unSetActiveDetailForm turns it back into a hidden
 * window of its own. The global pointer outlives a single test, so each test has to end with its
 * windows taken out or destroyed.
 */
#include "shell/detail_forms.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Two calculation-window stand-ins and a page control with two tab sheets.
class DetailForms : public ::testing::Test {
protected:
    // The pages are shown because a child counts as visible only when its parents are. Page A,
    // added first, is the current tab; page B stays hidden behind it.
    void SetUp() override
    {
        pages = new QTabWidget;
        pageA = new QWidget;
        pageB = new QWidget;
        pages->addTab(pageA, "A");
        pages->addTab(pageB, "B");
        pages->resize(800, 600);
        pages->show();
        form = new QDialog;
        form->resize(400, 300);
        typed = new QLineEdit(form);
        other = new QDialog;
        other->resize(300, 200);
    }
    // The windows are taken out before anything is deleted: an embedded one belongs to its page,
    // and deleting the pages first would delete it too, making the delete of the window a second
    // one.
    void TearDown() override
    {
        unSetActiveDetailForm(form, nullptr);
        unSetActiveDetailForm(other, nullptr);
        delete form;
        delete other;
        delete pages;
    }
    QTabWidget* pages = nullptr;
    QWidget* pageA = nullptr;
    QWidget* pageB = nullptr;
    QDialog* form = nullptr;
    QLineEdit* typed = nullptr;
    QDialog* other = nullptr;
};

TEST_F(DetailForms, EmbedsAWindowAsAWhitePageAtTheTop)
{
    typed->setText("77");
    SetActiveDetailForm(form, pageA);
    EXPECT_EQ(ActiveDetailForm, form);
    EXPECT_FALSE(form->isWindow());
    EXPECT_EQ(form->parentWidget(), pageA);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->width(), pageA->width());
    // Only the width follows the page; the height stays as set in SetUp.
    EXPECT_EQ(form->height(), 300);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(typed->text(), "77"); // keeps what was typed

    // The same window again changes nothing.
    SetActiveDetailForm(form, pageB);
    EXPECT_EQ(form->parentWidget(), pageA);
}

TEST_F(DetailForms, FollowsThePageWidth)
{
    SetActiveDetailForm(form, pageA);
    pages->resize(1000, 600);
    // Lets pending resize and layout events reach the page and the window before the widths are
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->width(), pageA->width());
}

TEST_F(DetailForms, EmbeddingAnotherHidesTheFirst)
{
    SetActiveDetailForm(form, pageA);
    SetActiveDetailForm(other, pageB);
    EXPECT_EQ(ActiveDetailForm, other);
    EXPECT_TRUE(form->isHidden());
    // Page B is not the current tab, so isVisible() would be false here; isVisibleTo asks whether
    // the window would show along with its page.
    EXPECT_TRUE(other->isVisibleTo(pageB));
}

TEST_F(DetailForms, TakenOutItIsACentredWindowWithItsNormalColours)
{
    // Read before embedding, which turns the background white.
    const QColor normal = form->palette().color(QPalette::Window);
    SetActiveDetailForm(form, pageA);
    unSetActiveDetailForm(form, pageA);
    EXPECT_EQ(ActiveDetailForm, nullptr);
    EXPECT_TRUE(form->isWindow());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(form->palette().color(QPalette::Window), normal);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres of rectangles are rounded to whole pixels, hence the small allowance.
    EXPECT_LE((form->frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST_F(DetailForms, DestroyedWindowIsForgotten)
{
    auto* gone = new QDialog;
    SetActiveDetailForm(gone, pageA);
    // Deleted while embedded: a pointer left behind would make the next SetActiveDetailForm hide a
    // window that no longer exists.
    delete gone;
    EXPECT_EQ(ActiveDetailForm, nullptr);
    SetActiveDetailForm(form, pageB); // nothing left to hide
    EXPECT_EQ(ActiveDetailForm, form);

    // A window no longer embedded goes without touching the embedded one.
    auto* taken = new QDialog;
    SetActiveDetailForm(taken, pageA);
    SetActiveDetailForm(form, pageB);
    delete taken;
    EXPECT_EQ(ActiveDetailForm, form);
}

// Esc and close requests hide a window of its own; an embedded one stays on
// its page, so that the page is never left empty.
TEST_F(DetailForms, EmbeddedWindowIgnoresEscAndClose)
{
    // The line edit does not use Esc itself, so the key passes on to the dialog; close() arrives
    // by another way, as a close event.
    const std::pair<const char*, std::function<void(QDialog*)>> requests[] = {
        {"Esc on the window", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"Esc in its edit", [](QDialog* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Escape); }},
        {"close", [](QDialog* d) { d->close(); }},
    };
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        SetActiveDetailForm(form, pageA);
        request(form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->parentWidget(), pageA);
        EXPECT_EQ(ActiveDetailForm, form);

        // The same requests must still work once the window is on its own. Taking it out hides it,
        // so it is shown again first.
        unSetActiveDetailForm(form, nullptr);
        form->show();
        request(form);
        EXPECT_FALSE(form->isVisible());
    }
}
