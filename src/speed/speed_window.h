// The speed characteristic window: the regime values, the table of points
// and the button to its graph. Shown inside a wizard's page or on its own.
#pragma once

#include "shell/form_instance.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class StringGrid;

class TfmSkor : public QDialog {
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
    QCheckBox* cbTestGr;
    QCheckBox* cbTestLines;

    // Run after the graph has been seen and bSkor set: the wizard showing
    // this page sets it to enable its Forward button (bbtnSkorForward).
    std::function<void()> onGraphSeen;

    // Builds the table from the regime values and fills the window; a
    // refusal is told and leaves the window as it was. False then.
    bool FormShow();
    void bbtnGrSkorClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildRegimeFields();
    void applyTooltips();
};

extern FormInstance<TfmSkor> fmSkor;
