/*
 * Builds the two arrow buttons and keeps the position inside its range. A click, repeated while an
 * arrow is held, goes to step, which announces a change through changingEx; setPosition and
 * setRange move the position silently.
 */
#include "shell/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (Direction direction : {Up, Down}) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(direction == Up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFixedSize(15, 10);
        // The arrows do not take the keyboard focus from the control being edited.
        arrow->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { step(direction); });
    }
    setFixedSize(15, 20);
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, min_, max_);
}

void UpDown::setRange(int min, int max)
{
    min_ = min;
    // std::clamp needs min ≤ max, so setRange(5, 3) becomes the single value 5.
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void UpDown::step(Direction direction)
{
    // With position 95, increment 10 and maximum 100, Up goes to 100; the next Up changes nothing
    // and emits nothing.
    const int next = std::clamp(position_ + direction * increment_, min_, max_);
    if (next == position_)
        return;
    // Stored before the signal, so a handler that calls position() sees the new value.
    position_ = next;
    emit changingEx(next, direction);
}
