// Hostile texts typed into every edit of every window, each followed by
// Return and Tab as a student leaves an edit: nothing escapes into the event
// loop (the program goes on), and no field or caption shows a number that
// is not one.
#include "automobile/auto_wizard.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tz_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"
#include "wizard_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

const QStringList kHostile = {"1e400", "-1e400", "nan", "inf",  "1e-400", QString(400, '9'), "0x10", " ",
                              "１２",  "−5",     "٫",   ",",    "1e",     "-0,0e-0",         "1e+99999999999"};

QStringList NotNumbersShown(QWidget* window)
{
    QStringList found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (label->isVisible() && (text.contains("nan", Qt::CaseInsensitive) ||
                                   text.contains("inf", Qt::CaseInsensitive) || text.contains("∞")))
            found << label->objectName() + ": " + text;
    }
    return found;
}

void TypeAndLeave(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Key by key where the test library has the keys; else as pasted.
    bool ascii = text.size() <= 20;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

class HostileTyping : public DemoWizardTest {
protected:
    // Every edit the window shows on each of its pages (the window itself
    // when it has none), typed into with every hostile text.
    int typeEverywhere(QDialog* window, QTabWidget* pages)
    {
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        int typed = 0;
        const int count = pages ? pages->count() : 1;
        for (int page = 0; page < count; ++page) {
            if (pages && !pages->isTabVisible(page))
                continue;
            QWidget* sheet = pages ? pages->widget(page) : window;
            const QList<QLineEdit*> edits = sheet->findChildren<QLineEdit*>();
            for (QLineEdit* edit : edits) {
                for (const QString& text : kHostile) {
                    if (pages)
                        pages->setCurrentIndex(page);
                    QApplication::processEvents();
                    if (!edit->isVisible() || !edit->isEnabled())
                        continue;
                    SCOPED_TRACE((window->objectName() + " " + edit->objectName() + " \"" + text.left(20) + "\"")
                                     .toStdString());
                    TypeAndLeave(edit, text);
                    ++typed;
                    EXPECT_EQ(NotNumbersShown(window), QStringList());
                }
            }
        }
        window->hide();
        return typed;
    }
};

TEST_F(HostileTyping, TractorWizardWithTheEngine)
{
    state().bCalcMotor = true;
    EXPECT_GT(typeEverywhere(fmTrac, fmTrac->pcAT), 300);
}

TEST_F(HostileTyping, AutomobileWizardWithTheEngine)
{
    state().bCalcMotor = true;
    EXPECT_GT(typeEverywhere(fmAuto, fmAuto->pcAT), 300);
}

TEST_F(HostileTyping, ThermalWindowPowerEstimateAndDynamics)
{
    EXPECT_GT(typeEverywhere(fmMotor, nullptr), 200);
    EXPECT_GT(typeEverywhere(fmMiniAT, nullptr), 50);
    state().bDevMode = true; // the diagram's scale multipliers are the developer's
    EXPECT_GT(typeEverywhere(fmMotorPV, nullptr), 10);
    state().bDevMode = false;
    EXPECT_GT(typeEverywhere(fmMotorTZ, nullptr), 10);
}

} // namespace
