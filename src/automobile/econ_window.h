// The fuel economy characteristic window: consumption per 100 km on the
// direct gear for each road, and the button that opens its graph.
#pragma once

#include "shell/form_instance.h"
#include "shell/graph_page_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class StringGrid;

class TfmEcon : public GraphPageWindow {
    Q_OBJECT
public:
    explicit TfmEcon(QWidget* parent = nullptr);

    StringGrid* sgEcon;
    QPushButton* bbtnGrEcon;
    QCheckBox* cbShowPoint;
    QLabel* lQsmax;
    QLabel* lvQsmax;
    QPushButton* bbtnNote;

    void FormShow();
    void bbtnGrEconClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern FormInstance<TfmEcon> fmEcon;
