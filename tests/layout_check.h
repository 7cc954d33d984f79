// What a user would see as a broken layout, found from the widgets'
// geometry: controls lying over one another, a control cut off by the edge
// of what holds it or lower than it needs, a tab caption shortened or
// scrolled out of sight, a table's sign № drawn as a bare N; and captions
// that do not fit their controls.
#pragma once

#include "gallery.h"
#include "shell/fitting_tabs.h"

#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace layout_check {

inline QString Describe(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty() || name.startsWith("qt_"))
        name = w->metaObject()->className();
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (auto* box = qobject_cast<const QGroupBox*>(w))
        text = box->title();
    text = text.simplified();
    if (text.size() > 40)
        text = text.left(40) + "…";
    return text.isEmpty() ? name : name + " \"" + text + "\"";
}

inline QString Rect(const QRect& r)
{
    return QString("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Holders without a look of their own: a bare widget, a panel without a
// border, the pages of a page control, a window embedded in a page. What
// counts is what they hold.
inline bool IsHolder(const QWidget* w)
{
    const QMetaObject* type = w->metaObject();
    if (type == &QWidget::staticMetaObject || type == &QStackedWidget::staticMetaObject)
        return true;
    if (type == &QFrame::staticMetaObject)
        return static_cast<const QFrame*>(w)->frameShape() == QFrame::NoFrame;
    return qobject_cast<const QDialog*>(w) && !w->isWindow();
}

// Controls whose children are the program's own controls, to be checked
// among themselves; the children of other controls (a grid's scroll bars,
// an edit's buttons) are the toolkit's business.
inline bool HoldsControls(const QWidget* w)
{
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w);
}

inline bool Shown(const QWidget* w)
{
    return !w->isHidden() && !w->size().isEmpty();
}

inline QRect InWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The part of w that can be seen: its rectangle cut by every widget that
// holds it, in window coordinates.
inline QRect VisibleArea(const QWidget* w)
{
    QRect area = InWindow(w);
    while (!w->isWindow() && w->parentWidget()) {
        w = w->parentWidget();
        area &= InWindow(w);
    }
    return area;
}

// Where the children of w may lie: inside a group box's frame, below its
// title; anywhere in another widget; in both cases only where it is seen.
inline QRect HoldingArea(const QWidget* w)
{
    QRect area = VisibleArea(w);
    if (auto* box = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame;
        if (!box->title().isEmpty())
            option.subControls |= QStyle::SC_GroupBoxLabel;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect inside =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
        area &= inside.translated(InWindow(box).topLeft());
    }
    return area;
}

// The controls shown in `holder`, looking through the holders inside it.
inline void CollectControls(const QWidget* holder, QList<const QWidget*>& controls)
{
    for (const QObject* o : holder->children()) {
        auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || !Shown(w))
            continue;
        if (IsHolder(w))
            CollectControls(w, controls);
        else
            controls << w;
    }
}

inline void CheckTabs(const QTabBar* bar, QStringList& faults)
{
    for (const QToolButton* scroll : bar->findChildren<QToolButton*>())
        if (Shown(scroll)) {
            faults << Describe(bar) + ": the tabs do not fit and scroll";
            break;
        }
    const QRect seen = VisibleArea(bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i).translated(InWindow(bar).topLeft());
        // The style draws a caption inside its padding and cuts what does
        // not fit; a fitting tab bar draws its captions itself.
        const int padding = qobject_cast<const FittingTabBar*>(bar)
                                ? 2 * FittingTabBar::kMinPadding
                                : bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + padding;
        if (!seen.contains(tab) || tab.width() < need)
            faults << "tab \"" + bar->tabText(i) + "\" " + Rect(tab) + " is cut, it needs " +
                          QString::number(need) + " px within " + Rect(seen);
    }
}

// The columns of `area` in `image` that hold ink, from the first to the
// last.
inline int InkedWidth(const QImage& image, const QRect& area)
{
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// A grid's cells with the sign "№", as drawn: Wine's Tahoma draws the sign
// as an N with a dot, no wider than an N, which reads as a cut-off letter.
inline void CheckNumeroCells(const QTableWidget* grid, QStringList& faults)
{
    QImage drawn;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            if (!item || item->text() != QString(QChar(0x2116)))
                continue;
            if (drawn.isNull())
                drawn = const_cast<QTableWidget*>(grid)->grab().toImage();
            const QRect cell = grid->visualItemRect(item).translated(grid->viewport()->pos()).adjusted(2, 2, -2, -2);
            const int ink = InkedWidth(drawn, cell);
            const int letterN = grid->fontMetrics().horizontalAdvance(QChar('N'));
            if (ink < letterN + 2)
                faults << Describe(grid) + " cell " + QString::number(c) + "," + QString::number(r) +
                              ": the sign № drawn " + QString::number(ink) + " px wide, an N is " +
                              QString::number(letterN);
        }
}

// Every fault of the layout of `holder` and of what it holds.
inline void CheckHolder(const QWidget* holder, QStringList& faults)
{
    QList<const QWidget*> controls;
    CollectControls(holder, controls);
    for (int i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        const QRect ra = InWindow(a);
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect rb = InWindow(controls[j]);
            if (ra.intersects(rb))
                faults << Describe(a) + " " + Rect(ra) + " overlaps " + Describe(controls[j]) + " " + Rect(rb);
        }
        const QRect seen = a->parentWidget() ? HoldingArea(a->parentWidget()) : ra;
        if (!seen.contains(ra))
            faults << Describe(a) + " " + Rect(ra) + " reaches outside " + Describe(a->parentWidget()) + " " +
                          Rect(seen);
        // A button lower than it needs cuts its text or its indicator.
        if (qobject_cast<const QAbstractButton*>(a) && a->height() < a->minimumSizeHint().height())
            faults << Describe(a) + " " + Rect(ra) + " is squeezed: it needs " +
                          QString::number(a->minimumSizeHint().height()) + " px in height";
        if (auto* bar = qobject_cast<const QTabBar*>(a))
            CheckTabs(bar, faults);
        if (auto* grid = qobject_cast<const QTableWidget*>(a))
            CheckNumeroCells(grid, faults);
        if (HoldsControls(a))
            CheckHolder(a, faults);
    }
}

// The captions of a window that do not fit their controls.
inline QStringList ClippedCaptions(QWidget* window)
{
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            continue;
        const int need = label->fontMetrics().size(0, label->text()).width() + 2 * label->frameWidth() +
                         2 * label->margin();
        if (need > label->contentsRect().width() + 2 * label->frameWidth())
            clipped << label->text() + QString(" (%1 > %2)").arg(need).arg(label->width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width())
            clipped << button->text() + QString(" (%1 > %2)").arg(button->sizeHint().width()).arg(button->width());
    }
    return clipped;
}

// The faults of a window as it is shown now.
inline QStringList Faults(QWidget* window)
{
    SettleLayouts();
    QStringList faults;
    CheckHolder(window, faults);
    return faults;
}

} // namespace layout_check
