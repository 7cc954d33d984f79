#include "shell/fitting_tabs.h"

#include <algorithm>

QSize FittingTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    int natural = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i)) {
            natural += QTabBar::tabSizeHint(i).width();
            ++shown;
        }
    // The page control's width, less the few pixels its frame keeps beside
    // the tabs.
    const int room = (parentWidget() ? parentWidget()->width() : width()) - 4;
    const int excess = natural - room;
    if (excess <= 0 || shown == 0)
        return hint;
    const int caption = fontMetrics().horizontalAdvance(tabText(index));
    const int spare = std::max(0, hint.width() - caption - 2 * kMinPadding);
    hint.rwidth() -= std::min(spare, (excess + shown - 1) / shown);
    return hint;
}

FittingTabWidget::FittingTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new FittingTabBar(this));
}
