/*
 * Gives a label the minimum width of its widest text in its current font, plus contents margins
 * and the label's margin on both sides.
 */
#include "shell/label_width.h"

#include <QLabel>

#include <algorithm>

void KeepWidthFor(QLabel* label, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, label->fontMetrics().size(0, text).width());
    const QMargins margins = label->contentsMargins();
    label->setMinimumWidth(widest + margins.left() + margins.right() + 2 * label->margin());
}
