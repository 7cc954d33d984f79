// The speed characteristic window: the regime values, the table of points
// and the button to its graph. Shown inside a wizard's page or on its own.
#pragma once

#include "shell/form_instance.h"
#include "speed/speed_table.h"
#include "shell/graph_page_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class StringGrid;
struct GraphPage;

class TfmSkor : public GraphPageWindow {
    Q_OBJECT
public:
    explicit TfmSkor(QWidget* parent = nullptr);

    QLabel* lno;
    QLabel* txtno;
    QLabel* lnoMeas;
    QLabel* lnMmax;
    QLabel* txtnMmax;
    QLabel* lnMmaxMeas;
    QLabel* txtMmax;
    QLabel* lngemin;
    QLabel* txtngemin;
    QLabel* lngeminMeas;
    QLabel* txtgemin;
    QLabel* lnn;
    QLabel* txtnn;
    QLabel* lnnMeas;
    QLabel* txtNen;
    QLabel* txtGtn;
    QLabel* txtMn;
    QLabel* txtgen;
    QLabel* lnx;
    QLabel* txtnx;
    QLabel* lnxMeas;
    QLabel* lGtx;
    QLabel* txtGtx;
    QLabel* lGtxMeas;
    QLabel* lSkor;
    StringGrid* sgSkor;
    QCheckBox* cbShowPoint;
    QPushButton* bbtnGrSkor;
    QPushButton* bbtnNote; // «Расчет с формулами»
    QCheckBox* cbTestGr;
    QCheckBox* cbTestLines;

    // Builds the table from the regime values and fills the window; a
    // refusal is told and leaves the window as it was. False then.
    bool FormShow();
    void bbtnGrSkorClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildRegimeFields();
    void keepContents(const SkorTexts& texts);
    void applyTooltips();
};

extern FormInstance<TfmSkor> fmSkor;

// A wizard's page "Скоростная характеристика", on the sheet with this forward
// button.
GraphPage SpeedPage(QWidget* sheet, QPushButton* forward);
