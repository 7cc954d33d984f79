// Every window the program creates, shown in both themes: saved to the
// gallery, no caption cut short by its control, no control over another or
// cut off (page_states_test.cpp walks every page state the same way).
#include "gallery.h"
#include "gui_fixture.h"
#include "layout_check.h"
#include "shell/styles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {


// Shows each window EveryProgramWindow returns under two themes and runs the layout_check
// functions on it, then tries layout_check::Faults on small windows built by hand. The first test
// works on the program's windows, so each one is shown, checked, saved as a picture and hidden
// again before the next. The second needs none of them: a table pairs a function that fills an
// empty widget with part of the fault text expected.
class EveryWindow : public WindowTest {};

TEST_F(EveryWindow, InBothThemesNoCaptionIsCut)
{
    const QList<QWidget*> windows = EveryProgramWindow();
    // Without a minimum count an empty list would skip the loop and pass with nothing checked.
    ASSERT_GE(windows.size(), 3);
    for (const QString theme : {"Light3D", "Windows"}) {
        ASSERT_TRUE(SetAppStyle(theme));
        for (QWidget* window : windows) {
            const QString name = window->metaObject()->className();
            SCOPED_TRACE((name + " " + theme).toStdString());
            window->show();
            // Pending events are handled first, so that the checks and the picture meet the window
            // as laid out.
            QApplication::processEvents();
            EXPECT_EQ(layout_check::ClippedCaptions(window), QStringList());
            EXPECT_EQ(layout_check::Faults(window), QStringList());
            EXPECT_TRUE(SaveToGallery("every_" + name + "_" + theme.toLower(), window));
            window->hide();
        }
    }
    // The loop ends in "Windows"; the style belongs to the application, not to one window, so it
    // is set back.
    SetAppStyle("Light3D");
}

// The check itself: each kind of fault in a small window of its own, and
// the layouts it must let pass.
TEST(LayoutCheck, FindsEachKindOfFault)
{
    struct Case {
        const char* what;
        // Whatever it creates gets the passed widget as parent or ancestor, which deletes it.
        std::function<void(QWidget*)> build;
        const char* fault; // a part of the one fault expected; "" for none
    } cases[] = {
        {"side by side", [](QWidget* w) {
             (new QPushButton("А", w))->setGeometry(10, 10, 80, 24);
             (new QPushButton("Б", w))->setGeometry(100, 10, 80, 24);
         }, ""},
        {"buttons one over the other", [](QWidget* w) {
             (new QPushButton("А", w))->setGeometry(10, 10, 80, 24);
             (new QPushButton("Б", w))->setGeometry(60, 20, 80, 24);
         }, "overlaps"},
        {"a hidden button is no fault", [](QWidget* w) {
             (new QPushButton("А", w))->setGeometry(10, 10, 80, 24);
             // Same places as in the case before, where 30 by 14 pixels are shared; only hide()
             // makes the difference.
             auto* hidden = new QPushButton("Б", w);
             hidden->setGeometry(60, 20, 80, 24);
             hidden->hide();
         }, ""},
        {"a button past the window's edge", [](QWidget* w) {
             (new QPushButton("А", w))->setGeometry(250, 10, 80, 24);
         }, "reaches outside"},
        {"an edit on a borderless panel under a button beside the panel", [](QWidget* w) {
             // The edit spans x 120 to 180 and the button starts at 150, but their parents differ,
             // so comparing siblings alone would miss it.
             auto* panel = new QFrame(w);
             panel->setGeometry(0, 0, 200, 100);
             (new QLineEdit(panel))->setGeometry(120, 10, 60, 20);
             (new QPushButton("А", w))->setGeometry(150, 5, 80, 24);
         }, "overlaps"},
        {"an embedded window's control under a page button", [](QWidget* w) {
             auto* form = new QDialog;
             // Qt hides a widget when its parent changes, hence the show() below.
             form->setParent(w, Qt::Widget); // as a wizard embeds it
             form->setGeometry(0, 0, 300, 200);
             form->show();
             (new QCheckBox("Не менять данные", form))->setGeometry(180, 150, 110, 18);
             (new QPushButton("Назад", w))->setGeometry(200, 160, 80, 24);
         }, "overlaps"},
        {"an embedded window whose controls leave the page button free", [](QWidget* w) {
             // The button still lies over the form itself; only the form's controls count, and the
             // check box ends at x 120, well before 200.
             auto* form = new QDialog;
             form->setParent(w, Qt::Widget); // as a wizard embeds it
             form->setGeometry(0, 0, 300, 200);
             form->show();
             (new QCheckBox("Не менять данные", form))->setGeometry(10, 150, 110, 18);
             (new QPushButton("Назад", w))->setGeometry(200, 160, 80, 24);
         }, ""},
        {"buttons squeezed in their group", [](QWidget* w) {
             // The first box reaches down to 24 + 18 = 42, the second starts at 34.
             auto* group = new QGroupBox("Группа", w);
             group->setGeometry(10, 10, 150, 80);
             (new QCheckBox("один", group))->setGeometry(8, 24, 100, 18);
             (new QCheckBox("два", group))->setGeometry(8, 34, 100, 18);
         }, "overlaps"},
        {"a radio button lower than its indicator", [](QWidget* w) {
             (new QRadioButton("один", w))->setGeometry(10, 10, 100, 8);
         }, "squeezed"},
        {"a button over its group's title", [](QWidget* w) {
             // The box is within the group's rectangle, but at y 2 it lies in the title's strip,
             // which counts as outside.
             auto* group = new QGroupBox("Группа", w);
             group->setGeometry(10, 10, 150, 80);
             (new QCheckBox("один", group))->setGeometry(8, 2, 100, 18);
         }, "reaches outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 200);
        c.build(&window);
        // Shown only after build, because children added to a visible widget stay hidden until
        // shown themselves.
        window.show();
        const QStringList faults = layout_check::Faults(&window);
        if (*c.fault) {
            // Exactly one: a fault reported twice fails too, and faults[0] below needs an entry.
            ASSERT_EQ(faults.size(), 1) << faults.join("; ").toStdString();
            EXPECT_TRUE(faults[0].contains(c.fault)) << faults[0].toStdString();
        } else {
            EXPECT_EQ(faults, QStringList());
        }
    }
}

} // namespace
