// The main window: the three calculations, their options and the graph
// settings.
#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QToolButton;
class VariantSession;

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
    QMenuBar* MainMenu; // "Файл": the variant; the controls keep their area below it

    VariantSession* Variants; // the variant the windows hold

    void cbSkinnedClick();
    void cbAntiAliasingClick();
    void cbColorLinesClick();
    void bbtnMotorClick();
    void bbtnTracClick();
    void bbtnAutoClick();

    // Opens the variant and its calculation at the first page; from a
    // calculation's window, that window closes first. `from` is the parent
    // of the messages.
    void openVariant(const QString& path, QWidget* from);
    // The variant named on the command line, if any.
    void openStartVariant();

protected:
    void paintEvent(QPaintEvent* event) override; // FormPaint
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const QStringList& arguments);
    void buildControls();
    void buildMenu();
    void fixClientSize();
    // The check boxes kept between runs, with their keys.
    std::vector<std::pair<QCheckBox*, QString>> settingsBoxes() const;
    void loadSettings();
    void storeSettings() const;
    // Shows the calculation's window, and the next one while a variant
    // opened in it asks for another.
    void runCalculation(std::string calculation);
    void showCalculationWindow(const std::string& calculation);

    QString startVariant_;
    bool running_ = false;
    bool openedNow_ = false; // the window is shown next on a variant just opened
    std::optional<std::string> next_;
};

extern TfmMain* fmMain;
