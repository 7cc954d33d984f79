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

    // The pixels taken off the natural width of every tab shown; 0 when
    // the tabs fit as they are.
    int Squeeze() const;

protected:
    QSize tabSizeHint(int index) const override;
    // The style would draw a caption inside its natural padding and cut
    // it; on squeezed tabs the bar draws the captions itself.
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;
    void paintEvent(QPaintEvent* event) override;
};

class FittingTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit FittingTabWidget(QWidget* parent = nullptr);
};
