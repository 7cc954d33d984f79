// The wizards' page control: captions never cut, squeezed only when the
// tabs would not fit otherwise.
#include "shell/fitting_tabs.h"
#include "shell/styles.h"

#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The engine pages below are looked up here by their text, so both lists must spell a caption
// alike; otherwise indexOf gives -1 and the page is not hidden.
const QStringList kAutoPages = {"Задание", "Тепловой расчет", "p-V, p-φ", "T, Z", "ΣT", "Данные",
                                "Скоростная характеристика", "Расчет", "Динамическая характеристика",
                                "Экономическая характеристика"};
const QStringList kEnginePages = {"Тепловой расчет", "p-V, p-φ", "T, Z", "ΣT"};

// Builds a page control of a given width and shows it, so that the tabs have real rectangles to
// measure. The bar belongs to the pages and lives as long as they do.
struct Tabs {
    FittingTabWidget pages;
    FittingTabBar* bar;

    Tabs(const QStringList& captions, int width)
    {
        for (const QString& caption : captions)
            pages.addTab(new QWidget, caption);
        // An unchecked cast: it relies on FittingTabWidget having a FittingTabBar as its tab bar.
        bar = static_cast<FittingTabBar*>(pages.tabBar());
        pages.resize(width, 300);
        pages.show();
        QApplication::processEvents();
    }

    // The columns of the tab where its caption has ink: from the first to
    // the last, in pixels.
    int InkedSpan(const QImage& image, int index) const
    {
        // The inset keeps the tab's border from being taken for ink.
        const QRect tab = bar->tabRect(index).adjusted(2, 3, -2, -3);
        int first = -1;
        int last = -1;
        for (int x = tab.left(); x <= tab.right(); ++x)
            for (int y = tab.top(); y <= tab.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 110) {
                    // Columns are scanned from the left, so the first is set once and the last
                    // keeps moving. One dark pixel settles a column, hence the break.
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        // Both ends count: ink from column 10 to 19 spans 10. A tab without ink gives 0.
        return first < 0 ? 0 : last - first + 1;
    }
};

TEST(FittingTabs, SqueezeOnlyWhatDoesNotFit)
{
    // At 858 pixels the ten captions fit only squeezed; with four of them hidden, or at 1400
    // pixels, the squeeze must be 0.
    struct Case {
        const char* what;
        QStringList hidden;
        int width;
        bool squeezed;
    } cases[] = {
        {"the automobile's ten pages in the wizard's width", {}, 858, true},
        {"without the engine pages", kEnginePages, 858, false},
        {"ten pages in a wide window", {}, 1400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tabs tabs(kAutoPages, c.width);
        for (const QString& page : c.hidden)
            tabs.pages.setTabVisible(static_cast<int>(kAutoPages.indexOf(page)), false);
        // Lets the bar lay itself out again after pages were hidden.
        QApplication::processEvents();
        EXPECT_EQ(tabs.bar->Squeeze() > 0, c.squeezed);
        int right = 0;
        for (int i = 0; i < tabs.bar->count(); ++i)
            if (tabs.bar->isTabVisible(i)) {
                right = std::max(right, tabs.bar->tabRect(i).right());
                const int caption = tabs.bar->fontMetrics().horizontalAdvance(kAutoPages[i]);
                EXPECT_GE(tabs.bar->tabRect(i).width(), caption + 2 * FittingTabBar::kMinPadding) << kAutoPages[i].toStdString();
            }
        // right() is the last pixel inside the tab, and in a bar W pixels wide the last pixel is W
        // - 1, hence "less than".
        EXPECT_LT(right, tabs.bar->width());
        // Qt's tab bar keeps its scroll arrows as tool button children; a visible one would mean
        // that the tabs do not fit.
        for (const QToolButton* scroll : tabs.bar->findChildren<QToolButton*>())
            EXPECT_FALSE(scroll->isVisible());
    }
}

// The style would cut a caption to what is left inside its own padding; a
// squeezed bar shows every caption from its first letter to its last.
TEST(FittingTabs, SqueezedCaptionsAreDrawnWhole)
{
    for (const QString theme : {"Light3D", "Windows"}) {
        SCOPED_TRACE(theme.toStdString());
        ASSERT_TRUE(SetAppStyle(theme));
        Tabs tabs(kAutoPages, 858);
        // Without a squeeze, the drawing below would prove nothing about squeezed captions.
        ASSERT_GT(tabs.bar->Squeeze(), 0);
        const QImage drawn = tabs.bar->grab().toImage();
        for (int i = 0; i < tabs.bar->count(); ++i) {
            const int caption = tabs.bar->fontMetrics().horizontalAdvance(kAutoPages[i]);
            // The text advance includes a little blank space beside the outer letters, so the ink
            // may be up to 3 pixels narrower.
            EXPECT_GE(tabs.InkedSpan(drawn, i), caption - 3) << kAutoPages[i].toStdString();
        }
    }
    // The style belongs to the whole application, so the last one tried must not stay on for later
    // tests.
    SetAppStyle("Light3D");
}

} // namespace
