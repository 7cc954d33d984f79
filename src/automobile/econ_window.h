// The fuel economy characteristic window: consumption per 100 km on the
// direct gear for each road, and the button that opens its graph.
#pragma once

#include "shell/form_instance.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class StringGrid;

class TfmEcon : public QDialog {
    Q_OBJECT
public:
    explicit TfmEcon(QWidget* parent = nullptr);

    StringGrid* sgEcon;
    QPushButton* bbtnGrEcon;
    QCheckBox* cbShowPoint;
    QLabel* lQsmax;
    QLabel* lvQsmax;

    // Called once the graph has been shown (the wizard enables "Готово").
    std::function<void()> onGraphShown;

    void FormShow();
    void bbtnGrEconClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern FormInstance<TfmEcon> fmEcon;
