// A titled group of radio buttons with one index and one click event, which
// also fires when the index is set from code.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // horizontal: the items side by side instead of one under another.
    RadioGroup(const QString& title, const QStringList& items, bool horizontal = false, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);

signals:
    void clicked();

private:
    QButtonGroup* buttons_;
};
