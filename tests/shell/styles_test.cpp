#include "shell/styles.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window that counts the style changes it is told of.
class Watched : public QWidget {
public:
    int styleChanges = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++styleChanges;
        QWidget::changeEvent(event);
    }
};

TEST(Styles, SwitchingRepolishesOnlyWhenTheStyleChanges)
{
    ASSERT_TRUE(SetAppStyle("Light3D"));
    Watched window;
    window.show();
    const QStyle* light = QApplication::style();
    EXPECT_EQ(light->objectName(), "Light3D");

    struct Step {
        const char* name;
        bool known;
        bool changes;
    } steps[] = {
        {"Light3D", true, false}, // the style in use
        {"Windows", true, true},  {"Windows", true, false},
        {"Aqua", false, false},   // unknown: the style in use stays
        {"Light3D", true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const QStyle* before = QApplication::style();
        const int changes = window.styleChanges;
        EXPECT_EQ(SetAppStyle(s.name), s.known);
        EXPECT_EQ(QApplication::style() != before, s.changes);
        EXPECT_EQ(window.styleChanges > changes, s.changes);
    }
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              QApplication::style()->standardPalette().color(QPalette::Window));
}

} // namespace
