// F1 and the menu "Справка": the user guide opens at the section of the
// window or wizard page in front, and that section is in the guide.
#include "app/help_sections.h"
#include "app/main_window.h"
#include "app/user_guide.h"
#include "app/variant_session.h"
#include "automobile/auto_wizard.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"
#include "gallery.h"
#include "gui_fixture.h"
#include "layout_check.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

class UserGuideTest : public WindowTest {};

// Every window of the program, each made (not the guide itself).
QList<QWidget*> ProgramWindows()
{
    QList<QWidget*> windows = EveryProgramWindow();
    windows.removeIf([](QWidget* w) { return qobject_cast<TfmGuide*>(w) != nullptr; });
    return windows;
}

// F1 on `widget`: the section the guide opened at, after checking that it
// is one of the guide's own and the guide belongs to the window in front.
QString PressF1(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_F1);
    TfmGuide* guide = UserGuide();
    if (!guide || !guide->isVisible())
        return "(no guide)";
    EXPECT_TRUE(GuideSections().contains(guide->section())) << guide->section().toStdString();
    EXPECT_EQ(guide->parentWidget(), HelpPlaceOf(widget).window);
    const QString section = guide->section();
    guide->hide();
    return section;
}

} // namespace

TEST_F(UserGuideTest, F1OnEveryWindowAndWizardPageOpensItsSection)
{
    const QList<QWidget*> windows = ProgramWindows();
    ASSERT_GE(windows.size(), 18);
    int pages = 0;
    for (QWidget* window : windows) {
        const QString name = window->metaObject()->className();
        window->show();
        QApplication::processEvents();
        auto* tabs = window->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (tabs && !window->inherits("TfmTrac") && !window->inherits("TfmAuto"))
            tabs = nullptr; // the power estimate's two tabs are one window
        if (!tabs) {
            const QString section = PressF1(window);
            EXPECT_NE(section, "start") << name.toStdString(); // a window of its own section
            EXPECT_NE(section, "(no guide)") << name.toStdString();
        }
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            SCOPED_TRACE((name + " " + tabs->widget(i)->objectName()).toStdString());
            tabs->setTabVisible(i, true); // the engine pages too
            tabs->setCurrentIndex(i);
            const QString section = PressF1(tabs->currentWidget());
            EXPECT_NE(section, "start");
            EXPECT_NE(section, "(no guide)");
            ++pages;
        }
        window->hide();
    }
    EXPECT_EQ(pages, 9 + 10); // the tractor's and the automobile's pages
}

// The table's sections and the guide's own links all lead somewhere.
TEST(UserGuide, EverySectionNamedAndLinkedIsInTheGuide)
{
    const QStringList sections = GuideSections();
    ASSERT_TRUE(sections.contains("start"));
    EXPECT_EQ(QStringList(sections).removeDuplicates(), 0);
    for (const QString& section : HelpSectionsNamed())
        EXPECT_TRUE(sections.contains(section)) << section.toStdString();
    QFile file(":/guide/guide.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    int links = 0;
    for (const QRegularExpressionMatch& link : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(html)) {
        EXPECT_TRUE(sections.contains(link.captured(1))) << link.captured(1).toStdString();
        ++links;
    }
    EXPECT_GE(links, 20);
}

// "Справка" in the menu bars of the main window, both wizards and the
// thermal window: the window's section, or the contents.
TEST_F(UserGuideTest, HelpMenuOfEveryMenuBarOpensTheGuide)
{
    CreateEveryForm();
    for (QWidget* window : {static_cast<QWidget*>(fmMain), static_cast<QWidget*>(fmTrac.get()),
                            static_cast<QWidget*>(fmAuto.get()), static_cast<QWidget*>(fmMotor.get())}) {
        SCOPED_TRACE(window->metaObject()->className());
        auto* menu = window->findChild<QMenu*>("mnHelp");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), "&Справка");
        menu->findChild<QAction*>("acHelpWindow")->trigger();
        ASSERT_NE(UserGuide(), nullptr);
        EXPECT_TRUE(UserGuide()->isVisible());
        EXPECT_EQ(UserGuide()->section(), HelpPlaceOf(window).section);
        EXPECT_NE(UserGuide()->section(), "start");
        menu->findChild<QAction*>("acHelpContents")->trigger();
        EXPECT_EQ(UserGuide()->section(), "start");
    }
    EXPECT_EQ(HelpPlaceOf(fmMain).section, "main");
    EXPECT_EQ(HelpPlaceOf(fmMotor.get()).section, "thermal");
}

// A dialog of a window takes its own section, or its window's.
TEST_F(UserGuideTest, F1InADialogOfAWindow)
{
    QString section;
    onModal([&section](QDialog* dialog) { section = PressF1(dialog); });
    fmMain->Variants->editTitlePage(fmMain);
    EXPECT_EQ(section, "variants");
}

// The search field finds a word wherever it is, round the end, and says
// when it is nowhere; the guide window is laid out whole.
TEST_F(UserGuideTest, SearchFindsAndSaysNotFound)
{
    TfmGuide* guide = ShowUserGuide(fmMain, true);
    QApplication::processEvents();
    EXPECT_EQ(guide->section(), "start");
    EXPECT_EQ(layout_check::Faults(guide), QStringList());
    EXPECT_TRUE(SaveToGallery("user_guide", guide->grab().toImage()));

    guide->eFind->setText("буксования");
    EXPECT_FALSE(guide->lNotFound->isVisible());
    EXPECT_EQ(guide->tbGuide->textCursor().selectedText().toLower(), "буксования");
    const int first = guide->tbGuide->textCursor().position();
    EXPECT_TRUE(guide->findText(false));
    EXPECT_GT(guide->tbGuide->textCursor().position(), first);
    EXPECT_TRUE(guide->findText(true));
    EXPECT_EQ(guide->tbGuide->textCursor().position(), first);
    EXPECT_TRUE(guide->findText(true)); // round the beginning, to the last one
    EXPECT_GT(guide->tbGuide->textCursor().position(), first);

    guide->eFind->setText("буксованияъ");
    EXPECT_TRUE(guide->lNotFound->isVisible());
    guide->eFind->setText("ТЯГОВАЯ ХАРАКТЕРИСТИКА");
    EXPECT_FALSE(guide->lNotFound->isVisible());
}
