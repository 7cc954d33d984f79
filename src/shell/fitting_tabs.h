// A page control whose tab captions are always read in full: when the tabs
// shown do not fit its width, the room around each caption shrinks (down to
// a few pixels) instead of captions being cut short or scrolled away.
#pragma once

#include <QTabBar>
#include <QTabWidget>

class FittingTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

    // Room left on each side of a caption when the tabs are squeezed.
    static constexpr int kMinPadding = 4;

protected:
    QSize tabSizeHint(int index) const override;
};

class FittingTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit FittingTabWidget(QWidget* parent = nullptr);
};
