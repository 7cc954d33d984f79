/*
 * Builds a box of radio buttons whose ids in the button group are their positions in the list.
 */
#include "shell/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, bool horizontal, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this))
{
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 4);
    layout->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    // Moving the choice toggles two buttons, off and on; only the one switched on emits, so
    // clicked comes once.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

// An index without a button is ignored, and setting the current one again emits nothing.
void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index))
        button->setChecked(true);
}
