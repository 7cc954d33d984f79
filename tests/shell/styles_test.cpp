/*
 * Checks that SetAppStyle replaces the application's style, and that an open window is told of it,
 * only when the name asks for a known style other than the one in use; also that Light3D draws the
 * overflow arrows just as Fusion does. The style belongs to the one QApplication, so each step of
 * the first test starts from what the step before left. The second test renders icons into small
 * images and compares their pixels.
 */
#include "shell/styles.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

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
        // The old style is kept by its address only and not used after the switch, as QApplication
        // may delete the style it replaces.
        const QStyle* before = QApplication::style();
        const int changes = window.styleChanges;
        EXPECT_EQ(SetAppStyle(s.name), s.known);
        EXPECT_EQ(QApplication::style() != before, s.changes);
        EXPECT_EQ(window.styleChanges > changes, s.changes);
    }
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              QApplication::style()->standardPalette().color(QPalette::Window));
}

QImage drawn(const QIcon& icon)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill two drawings of one icon could differ.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

// The overflow arrows of menu bars and tool bars, looked up only when drawn,
// are still Fusion's own.
TEST(Styles, OverflowArrowsDrawnAsFusionDrawsThem)
{
    ASSERT_TRUE(SetAppStyle("Light3D"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(which);
        const QImage expected = drawn(fusion->standardIcon(which));
        // An icon that drew nothing would make two blank images equal, so the expected picture
        // must first differ from that of an empty icon.
        ASSERT_NE(expected, drawn(QIcon()));
        EXPECT_EQ(drawn(QApplication::style()->standardIcon(which)), expected);
    }
}

} // namespace
