/*
 * Takes an equal number of pixels off each visible tab when together they are wider than the page
 * control, and then paints the captions itself. Squeeze is worked out anew at each call from the
 * current width, font and texts; tabSizeHint subtracts it, initStyleOption blanks the caption for
 * the style, and paintEvent draws it over the finished bar. FittingTabWidget only installs this
 * bar.
 */
#include "shell/fitting_tabs.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

#include <algorithm>

int FittingTabBar::Squeeze() const
{
    int natural = 0;
    int shown = 0;
    int spare = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i)) {
            // The base class hint is needed: the override calls Squeeze and would recurse without
            // end.
            const int width = QTabBar::tabSizeHint(i).width();
            const int caption = fontMetrics().horizontalAdvance(tabText(i));
            natural += width;
            // The tab with the least padding sets the bound for all of them.
            spare = shown == 0 ? width - caption : std::min(spare, width - caption);
            ++shown;
        }
    // The page control's width, less the few pixels its frame keeps beside
    // the tabs.
    const int room = (parentWidget() ? parentWidget()->width() : width()) - 4;
    const int excess = natural - room;
    if (excess <= 0 || shown == 0)
        return 0;
    // Rounded up so that the excess is covered: 30 pixels over 4 tabs gives 33 / 4 = 8 each. A
    // spare of 24 would allow up to 24 - 8 = 16, one of 12 only 4.
    return std::clamp((excess + shown - 1) / shown, 0, std::max(0, spare - 2 * kMinPadding));
}

QSize FittingTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    hint.rwidth() -= Squeeze();
    return hint;
}

void FittingTabBar::initStyleOption(QStyleOptionTab* option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    if (Squeeze() > 0)
        option->text.clear();
}

void FittingTabBar::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    if (Squeeze() == 0)
        return;
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab option;
        QTabBar::initStyleOption(&option, i);
        QRect text = tabRect(i);
        // Where the style puts the caption of a tab not chosen.
        if (!(option.state & QStyle::State_Selected))
            text.translate(style()->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &option, this));
        style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                              option.state & QStyle::State_Enabled, tabText(i), QPalette::WindowText);
    }
}

FittingTabWidget::FittingTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // Done in the constructor because Qt wants the bar replaced before any page is added.
    setTabBar(new FittingTabBar(this));
}
