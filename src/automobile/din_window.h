// The dynamic characteristic window: the table of D per gear and point,
// and the button that opens its graph.
#pragma once

#include "shell/form_instance.h"
#include "shell/graph_page_window.h"

class QCheckBox;
class QPushButton;
class StringGrid;

class TfmDin : public GraphPageWindow {
    Q_OBJECT
public:
    explicit TfmDin(QWidget* parent = nullptr);

    StringGrid* sgDin;
    QPushButton* bbtnGrDin;
    QCheckBox* cbShowPoint;
    QPushButton* bbtnNote;

    void FormShow();
    void bbtnGrDinClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern FormInstance<TfmDin> fmDin;
