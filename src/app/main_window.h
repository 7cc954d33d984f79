// The main window: the three calculations, their options and the graph
// settings.
#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QToolButton;

class TfmMain : public QWidget {
    Q_OBJECT
public:
    // arguments: the program's command line, the program name first.
    explicit TfmMain(const QStringList& arguments, QWidget* parent = nullptr);

    QToolButton* bbtnTrac;
    QToolButton* bbtnAuto;
    QToolButton* bbtnMotor;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QCheckBox* cbCalcMotorTrac;
    QCheckBox* cbNoZ;
    QCheckBox* cbCalcMotorAuto;
    QCheckBox* cbAntiAliasing;
    QCheckBox* cbColorLines;
    QCheckBox* cbSkinned;
    QListWidget* lbSkinned;

    void cbSkinnedClick();
    void cbAntiAliasingClick();
    void cbColorLinesClick();
    void bbtnMotorClick();
    void bbtnTracClick();
    void bbtnAutoClick();

protected:
    void paintEvent(QPaintEvent* event) override; // FormPaint

private:
    void FormCreate(const QStringList& arguments);
    void buildControls();
};

extern TfmMain* fmMain;
