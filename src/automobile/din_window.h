// The dynamic characteristic window: the table of D per gear and point,
// and the button that opens its graph.
#pragma once

#include "shell/form_instance.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;
class StringGrid;

class TfmDin : public QDialog {
    Q_OBJECT
public:
    explicit TfmDin(QWidget* parent = nullptr);

    StringGrid* sgDin;
    QPushButton* bbtnGrDin;
    QCheckBox* cbShowPoint;

    // Called once the graph has been shown (the wizard enables its Forward).
    std::function<void()> onGraphShown;

    void FormShow();
    void bbtnGrDinClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern FormInstance<TfmDin> fmDin;
