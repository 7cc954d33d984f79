// An up-down stepper: two arrows that move an integer position by an
// increment within [min, max]. A step past a limit is no step.
#pragma once

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    enum Direction { Up = 1, Down = -1 };

    explicit UpDown(QWidget* parent = nullptr);

    int position() const { return position_; }
    int min() const { return min_; }
    int max() const { return max_; }
    int increment() const { return increment_; }

    void setPosition(int position);
    void setRange(int min, int max); // the position is kept inside
    void setIncrement(int increment) { increment_ = increment; }

    // What a click on an arrow does.
    void step(Direction direction);

signals:
    void changingEx(int newPosition, UpDown::Direction direction);

private:
    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
};
