/*
 * Drives the thermal calculation window through its widgets: a test picks the engine kind, fills
 * the edits by hand or from the demonstration engine, calculates, and reads back label texts,
 * colours, stepper positions, messages and the shared state. Widgets are found by object name,
 * where a prefix tells results, limits, captions and steppers apart. The window must have
 * calculated once before a stepper triggers a new calculation, and refused input leaves the
 * earlier results standing. Further tests compare the window with the text report and with the
 * note of formulas, both of which must show the same numbers.
 */
#include "gui_fixture.h"
#include "shell/note_window.h"
#include "shell/radio_group.h"
#include "shell/up_down.h"
#include "shell/variant_menu.h"
#include "thermal/motor_window.h"
#include "thermal/thermal_report.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>

#include <map>
#include <sstream>

namespace {

// The colour of a result inside its usual range; maroon marks one outside it.
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kMaroon(0x80, 0x00, 0x00);

class ThermalWindow : public WindowTest {
protected:
    // An unknown name gives a null pointer, which text() and colour() dereference without a check.
    // Where the name is computed rather than written out, assert on label() first.
    QLabel* label(const char* name) const { return fmMotor->findChild<QLabel*>(name); }
    UpDown* stepper(const char* name) const { return fmMotor->findChild<UpDown*>(name); }
    QLineEdit* edit(const char* name) const { return fmMotor->inputEdit(name); }
    QString text(const char* name) const { return label(name)->text(); }
    QColor colour(const char* name) const { return label(name)->palette().color(QPalette::WindowText); }
    // Asks whether the widget itself was hidden, not whether it is on screen, so a hidden parent
    // does not count.
    bool shown(QWidget* w) const { return !w->isHidden(); }

    // The demonstration engine of a kind, engine data included, calculated.
    void demo(bool diesel, bool turbo)
    {
        // Kind and turbocharging come first because they select which demonstration engine is
        // loaded. With cbDemo off the engine data are replaced too, and a petrol engine loses its
        // turbocharging, so demo(false, true) would end up naturally aspirated.
        fmMotor->rgMotor->setItemIndex(diesel ? 1 : 0);
        fmMotor->cbNadduv->setChecked(turbo);
        fmMotor->cbDemo->setChecked(false);
        fmMotor->bbtnDemoClick();
        fmMotor->bbtnCalcClick();
    }
};

TEST_F(ThermalWindow, KindSwitchesChangeLimitsCaptionsAndVisibleFields)
{
    // The window starts as a petrol engine, so these first limits and hidden fields belong to
    // petrol without any switch being touched.
    fmMotor->show();
    EXPECT_EQ(fmMotor->windowTitle(), "Тепловой расчет ДВС");
    EXPECT_EQ(text("L_dT"), "5…25");
    EXPECT_EQ(text("L_Tg"), "900…1100");
    EXPECT_EQ(text("L_Pg"), local("0.110…0.125"));
    EXPECT_EQ(text("L_Hn"), "43500…44500");
    EXPECT_EQ(text("L_T0"), "293");
    EXPECT_EQ(text("L_P0"), local("0.1"));
    EXPECT_EQ(text("L_B2Q"), local("2.5…4.0"));
    EXPECT_EQ(text("L_Vz"), "50…130");
    EXPECT_EQ(text("Lab_Cpvz"), "Cvz");
    EXPECT_FALSE(shown(fmMotor->rgKamera));
    EXPECT_FALSE(shown(label("S_Del")));
    EXPECT_FALSE(shown(label("S_ro")));
    EXPECT_FALSE(shown(fmMotor->Panel_nadduv));
    EXPECT_FALSE(shown(fmMotor->cbOhl));

    // Diesel brings the chamber choice and the fields S_Del and S_ro into view, and the heat
    // capacity caption changes from Cvz to Cpz.
    fmMotor->rgMotor->setItemIndex(1);
    EXPECT_EQ(text("L_dT"), "20…40");
    EXPECT_EQ(text("L_Tg"), "600…800");
    EXPECT_EQ(text("L_Pg"), local("0.105…0.120"));
    EXPECT_EQ(text("L_Lp"), local("1.7…2.5"));
    EXPECT_EQ(text("Lab_Cpvz"), "Cpz");
    EXPECT_TRUE(shown(fmMotor->rgKamera));
    EXPECT_TRUE(shown(label("S_Del")) && shown(label("Lab_Del")) && shown(label("L_Del")));
    EXPECT_TRUE(shown(label("S_ro")));
    EXPECT_EQ(text("Lab_Ro0"), "ρ0, кг/м³");

    // Turbocharging a diesel switches to a third set of limits, not just to extra fields: dT drops
    // from 20…40 to 0…10.
    fmMotor->cbNadduv->setChecked(true);
    EXPECT_EQ(text("L_dT"), "0…10");
    EXPECT_EQ(text("L_a"), local("1.20…1.65"));
    EXPECT_TRUE(shown(fmMotor->Panel_nadduv));
    EXPECT_TRUE(shown(fmMotor->cbOhl));
    EXPECT_TRUE(shown(label("S_Tk")));
    EXPECT_EQ(text("Lab_Ro0"), "ρк, кг/м³");
    EXPECT_EQ(text("L_nk"), local("1.8…2.0"));
    EXPECT_EQ(text("L_Pk"), local("0.15…0.25"));
    // Steppers hold whole numbers, here hundredths: the limits 1.8…2.0 become 180…200, and
    // 0.15…0.25 becomes 15…25.
    EXPECT_EQ(stepper("U_nk")->min(), 180);
    EXPECT_EQ(stepper("U_nk")->max(), 200);
    EXPECT_EQ(stepper("U_Pk")->min(), 15);
    EXPECT_EQ(stepper("U_Pk")->max(), 25);

    // Intercooling moves only the compressor exponent's range, and the stepper has to follow its
    // label.
    fmMotor->cbOhl->setChecked(true);
    EXPECT_EQ(text("L_nk"), local("1.4…1.8"));
    EXPECT_EQ(stepper("U_nk")->min(), 140);
}

TEST_F(ThermalWindow, LimitLabelsAndSteppersFollowTheAmbientPressure)
{
    fmMotor->show();
    fmMotor->cbNadduv->setChecked(true);
    // Typed with a comma, while other tests type a point; both are read as decimals. The petrol
    // factors then give Pг 1.1·0.2…1.25·0.2 and Pк 1.5·0.2…2.5·0.2.
    edit("P0")->setText("0,2");
    fmMotor->TipMotor();
    EXPECT_EQ(text("L_Pg"), local("0.220…0.250"));
    EXPECT_EQ(text("L_Pk"), local("0.30…0.50"));
    EXPECT_EQ(stepper("U_Pk")->min(), 30);
    // The Pг stepper counts in steps of 0.1 MPa whatever Po is.
    EXPECT_EQ(stepper("U_Pg")->min(), 110);
    EXPECT_EQ(stepper("U_Pg")->max(), 125);

    // A bad Po stops the labels where they were.
    edit("P0")->setText("2");
    fmMotor->TipMotor();
    // The limits of Po are 0.05…1.2. value(0) yields an empty text when nothing was reported, so a
    // missing message fails the check instead of crashing.
    EXPECT_EQ(messageTexts().value(0), "2\rВыход за допустимые пределы");
    EXPECT_EQ(text("L_Pg"), local("0.220…0.250"));
}

TEST_F(ThermalWindow, DemoWithUnchangedDataFillsOnlyTheCycleParameters)
{
    fmMotor->show();
    edit("Nen")->setText("123");
    edit("E")->setText("7");
    fmMotor->cbNadduv->setChecked(true);
    // The rest relies on the box being ticked at the start: ticked, the demonstration keeps the
    // engine data and fills only the cycle parameters.
    ASSERT_TRUE(fmMotor->cbDemo->isChecked());
    fmMotor->bbtnDemo->click();
    EXPECT_EQ(edit("Nen")->text(), "123");
    EXPECT_EQ(edit("E")->text(), "7");
    EXPECT_EQ(edit("Tg")->text(), "1050");
    EXPECT_EQ(edit("Pg")->text(), local("0.110"));
    EXPECT_EQ(edit("P0")->text(), local("0.10"));
    EXPECT_EQ(edit("Pk")->text(), local("0.17"));
    EXPECT_TRUE(fmMotor->cbNadduv->isChecked()); // a turbocharged petrol engine stays

    // Unticked, the same button overwrites the typed 123 and 7, and the turbocharging goes because
    // the petrol demonstration engine has none.
    fmMotor->cbDemo->setChecked(false);
    fmMotor->bbtnDemo->click();
    EXPECT_EQ(edit("Nen")->text(), "85");
    EXPECT_EQ(edit("E")->text(), local("6.7"));
    EXPECT_EQ(edit("SD")->text(), local("0.870"));
    EXPECT_FALSE(fmMotor->cbNadduv->isChecked());
}

TEST_F(ThermalWindow, ResetKeepsEngineDataAndDropsPetrolTurbocharging)
{
    fmMotor->show();
    edit("Nen")->setText("99");
    edit("Tg")->setText("1000");
    fmMotor->cbNadduv->setChecked(true);
    // Reset puts the cycle parameters back to the demonstration values of the current kind, 1050
    // for petrol and 750 for diesel, whatever was typed, and leaves the power alone.
    fmMotor->bbtnReset->click();
    EXPECT_EQ(edit("Nen")->text(), "99");
    EXPECT_EQ(edit("Tg")->text(), "1050");
    EXPECT_FALSE(fmMotor->cbNadduv->isChecked());

    fmMotor->rgMotor->setItemIndex(1);
    fmMotor->rgKamera->setItemIndex(1);
    fmMotor->bbtnReset->click();
    // The chamber choice returns to its first item, unlike the engine kind, which stays diesel.
    EXPECT_EQ(fmMotor->rgKamera->itemIndex(), 0);
    EXPECT_EQ(edit("Tg")->text(), "750");
}

TEST_F(ThermalWindow, PgStepperRunsInFivesFromTheDemoPosition)
{
    fmMotor->show();
    fmMotor->bbtnDemoClick();
    UpDown* pg = stepper("U_Pg");
    EXPECT_EQ(pg->min(), 110);
    EXPECT_EQ(pg->max(), 125);
    EXPECT_EQ(pg->position(), 110);
    // Positions are thousandths and a step is 5, so 110 climbs to 125 in three steps. The fourth
    // is held at the maximum.
    const char* expected[] = {"0.115", "0.120", "0.125", "0.125"};
    for (const char* text : expected) {
        pg->step(UpDown::Up);
        EXPECT_EQ(edit("Pg")->text(), local(text));
    }
    EXPECT_EQ(pg->position(), 125);
    // A typed value does not move the stepper.
    edit("Pg")->setText("0.111");
    // The step starts from the stepper's own 125, not from the typed 0.111, hence 0.120.
    pg->step(UpDown::Down);
    EXPECT_EQ(edit("Pg")->text(), local("0.120"));
}

TEST_F(ThermalWindow, SteppingBeforeTheFirstCalculationComputesNothing)
{
    fmMotor->show(); // waits for the first "Расчет"
    fmMotor->cbDemo->setChecked(false);
    fmMotor->bbtnDemoClick();
    // The edit moves by 10 at once, but no result appears and the equation keeps its letters until
    // the first calculation has been made.
    stepper("U_Tg")->step(UpDown::Up);
    EXPECT_EQ(edit("Tg")->text(), "1060");
    EXPECT_EQ(text("S_Pa"), "");
    EXPECT_EQ(fmMotor->lTz->text(), "A∙Tz² + B∙Tz – C = 0");

    fmMotor->bbtnCalcClick();
    // Kept for comparison, because the point is that the next step changes the result without
    // another press of the button.
    const QString before = text("S_Tb");
    stepper("U_Tg")->step(UpDown::Up);
    EXPECT_EQ(edit("Tg")->text(), "1070");
    EXPECT_NE(text("S_Tb"), before); // computed again at once
    EXPECT_TRUE(Seam::messages().empty());
}

TEST_F(ThermalWindow, ResultsShowTheirDecimalsRangesAndColours)
{
    fmMotor->show();
    demo(true, false);
    EXPECT_TRUE(Seam::messages().empty());
    // Results carry a leading space, limits do not. 0.093 lies above 0.085…0.088, so it is maroon
    // although the calculation is accepted without a message.
    EXPECT_EQ(text("S_Pa"), local(" 0.093"));
    EXPECT_EQ(text("L_Pa"), local("0.085…0.088"));
    EXPECT_EQ(colour("S_Pa"), kMaroon);
    EXPECT_EQ(text("S_Ta"), local(" 327.4"));
    EXPECT_EQ(colour("S_Ta"), kGreen);
    EXPECT_EQ(text("S_gen"), " 245");
    EXPECT_EQ(text("L_gen"), "200…280");
    // Follows from the two values before it: 245 · 60 / 1000 = 14.70, with 60 as the demonstration
    // diesel's power.
    EXPECT_EQ(text("S_Gt"), local(" 14.70"));
    // A result without a usual range shows a dash in a disabled label.
    EXPECT_EQ(text("L_Gt"), "-");
    EXPECT_FALSE(label("L_Gt")->isEnabled());
    EXPECT_EQ(text("L_Pm"), local("≈0.2"));
    EXPECT_EQ(text("S_Del"), local(" 10.604"));
    EXPECT_EQ(text("L_Del"), "9…11");
    // ηe = 0.34983 is shown as 0.350, exactly the lower limit: usual.
    EXPECT_EQ(text("S_KPDe"), local(" 0.350"));
    EXPECT_EQ(text("L_KPDe"), local("0.35…0.48"));
    EXPECT_EQ(colour("S_KPDe"), kGreen);
    EXPECT_EQ(text("S_Nl"), local(" 13.5"));
    EXPECT_EQ(colour("S_Nl"), kMaroon);
    EXPECT_EQ(text("S_Tgs"), local(" 778.8"));
    EXPECT_EQ(colour("S_Tgs"), kGreen);
    // The deviation of the calculated 778.8 from the assumed Tg of 750: (750 − 778.8)/750 is −3.8
    // percent.
    EXPECT_EQ(text("S_dTgs"), local(" -3.8"));
    EXPECT_EQ(fmMotor->lTz->text(), local("0.002612∙Tz² + 29.14∙Tz – 76624.5 = 0"));
}

TEST_F(ThermalWindow, PetrolLeavesDieselOnlyFieldsAsTheyWere)
{
    fmMotor->show();
    // A turbocharged diesel goes first because it fills both S_Del and S_Tk. The petrol
    // calculation must then leave these texts alone rather than clear them.
    demo(true, true);
    EXPECT_EQ(text("S_Tk"), local(" 370.9"));
    const QString del = text("S_Del");
    demo(false, false);
    EXPECT_EQ(text("S_Del"), del);
    EXPECT_EQ(text("S_Tk"), local(" 370.9"));
    // Shows that the petrol calculation really ran, so the unchanged texts above are not just the
    // result of a refusal.
    EXPECT_EQ(text("S_gen"), " 326");
}

TEST_F(ThermalWindow, WindowAndReportShowTheSameTexts)
{
    fmMotor->show();
    // The report is told only the engine kind, so its other inputs have to default to the same
    // demonstration engine that demo() loads into the window.
    struct Kind {
        bool diesel, turbo;
        std::vector<std::string> args;
    } kinds[] = {{false, false, {"motor=petrol"}},
                 {true, false, {"motor=diesel"}},
                 {true, true, {"motor=diesel", "nadduv=1"}}};
    for (const Kind& kind : kinds) {
        demo(kind.diesel, kind.turbo);
        std::ostringstream out, err;
        ASSERT_EQ(ThermalReport(kind.args, out, err), 0);
        std::istringstream lines(out.str());
        std::string line;
        int compared = 0;
        while (std::getline(lines, line)) {
            std::vector<std::string> cols;
            std::istringstream fields(line);
            // Columns are separated by tabs: name first, displayed value third, then the verdict
            // and the usual range. getline yields no field for an empty last column, which is why
            // each later column is guarded by a size check.
            for (std::string col; std::getline(fields, col, '\t');)
                cols.push_back(col);
            // Skips headings and rows that carry no displayed value.
            if (cols.size() < 3 || cols[2].empty())
                continue;
            // Three report names differ from the window's label names; the others match once S_ is
            // put in front.
            const std::map<std::string, QString> renamed = {{"roMot", "S_ro"}, {"geMot", "S_gen"}, {"GtMot", "S_Gt"}};
            const QString field = renamed.count(cols[0]) ? renamed.at(cols[0]) : QString::fromStdString("S_" + cols[0]);
            // Must stop here on an unknown name, since text() would dereference the null label.
            ASSERT_NE(label(field.toUtf8()), nullptr) << cols[0];
            EXPECT_EQ(text(field.toUtf8()), QString::fromStdString(" " + cols[2])) << cols[0];
            if (cols.size() > 3 && !cols[3].empty()) {
                EXPECT_EQ(colour(field.toUtf8()), cols[3] == "usual" ? kGreen : kMaroon) << cols[0];
            }
            if (cols.size() > 4 && !cols[4].empty()) {
                EXPECT_EQ(text(("L_" + field.mid(2)).toUtf8()), QString::fromStdString(cols[4])) << cols[0];
            }
            ++compared;
        }
        // Guards against the loop skipping everything, for instance after a change of the report's
        // columns, and passing without a comparison.
        EXPECT_GE(compared, 40);
    }
}

TEST_F(ThermalWindow, CalculationRefusesBadInputWithOneMessageEach)
{
    fmMotor->show();
    demo(false, false);
    const QString pa = text("S_Pa");

    // An empty edit ends the attempt with a single general message.
    edit("Nen")->clear();
    fmMotor->bbtnCalcClick();
    EXPECT_EQ(messageTexts(), QStringList{"Не все данные введены!"});

    Seam::clearMessages();
    edit("Nen")->setText("85");
    // Two faults of different kinds in one go: each edit gets its own message, in reading order
    // with E before T0. Position 4 is the second point, counted from 1, and 400 exceeds the 333
    // allowed for T0.
    edit("E")->setText("1.2.3");
    edit("T0")->setText("400");
    fmMotor->bbtnCalcClick();
    ASSERT_EQ(Seam::messages().size(), 2u);
    EXPECT_EQ(Seam::messages()[0].kind, Seam::MessageKind::Error);
    EXPECT_EQ(Seam::messages()[0].text, "1.2.3\rОшибка в позиции 4");
    EXPECT_EQ(Seam::messages()[1].kind, Seam::MessageKind::Warning);
    EXPECT_EQ(Seam::messages()[1].text, "400\rВыход за допустимые пределы");
    EXPECT_EQ(text("S_Pa"), pa);

    // Meaningless engine data: the model's own warning, results untouched.
    Seam::clearMessages();
    // A compression ratio of 1 is a well-formed number, and E has no limits of its own, so only
    // the model can reject it.
    edit("E")->setText("1");
    edit("T0")->setText("293");
    fmMotor->bbtnCalcClick();
    ASSERT_EQ(Seam::messages().size(), 1u);
    EXPECT_EQ(Seam::messages()[0].kind, Seam::MessageKind::Warning);
    EXPECT_TRUE(Seam::messages()[0].text.contains("ε"));
    EXPECT_EQ(text("S_Pa"), pa);
}

TEST_F(ThermalWindow, EmptyAmbientPressureIsAMissingInputNotALimitFault)
{
    fmMotor->show();
    demo(false, false);
    Seam::clearMessages();
    // The limits of Pг are multiples of Po. An empty Po must therefore be reported as missing
    // before any limit is worked out from it, and only once.
    edit("P0")->clear();
    fmMotor->bbtnCalcClick();
    EXPECT_EQ(messageTexts(), QStringList{"Не все данные введены!"});
}

TEST_F(ThermalWindow, CalculationInsideAWizardSetsItsDoneFlag)
{
    fmMotor->show();
    demo(false, false);
    // The calculation in demo() succeeded, yet the flag stays off, because it is set only while
    // bCalcMotor marks a running wizard.
    EXPECT_FALSE(state().bMotor);
    state().bCalcMotor = true;
    edit("E")->setText("1");
    fmMotor->bbtnCalcClick(); // refused
    EXPECT_FALSE(state().bMotor);
    edit("E")->setText("6.7");
    fmMotor->bbtnCalcClick();
    EXPECT_TRUE(state().bMotor);
}

TEST_F(ThermalWindow, CalculationWritesTheSharedState)
{
    fmMotor->show();
    demo(true, false);
    // Full-precision values are stored, not the rounded ones the labels show. lam takes the RL of
    // the demonstration diesel, 0.272.
    EXPECT_NEAR(state().Pz, 6.9855512285144021, 1e-12);
    EXPECT_NEAR(state().Vz / state().Vc, 1.5089238606950981, 1e-12);
    EXPECT_DOUBLE_EQ(state().lam, 0.272);
    EXPECT_FALSE(state().bNadduv);
}

TEST_F(ThermalWindow, ActivationRestoresTheClientSize)
{
    fmMotor->show();
    // Lifts the minimum size, which could otherwise keep resize() from shrinking the window and
    // leave nothing to restore.
    fmMotor->setMinimumSize(0, 0);
    fmMotor->resize(500, 400);
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and the size can be checked on the next line.
    QApplication::sendEvent(fmMotor, &activate);
    EXPECT_EQ(fmMotor->size(), QSize(794, 565 + MenuBarHeight(fmMotor->MainMenu))); // the client area under the menu
}

// With this argument showing the window is enough: it loads the demonstration engine if needed and
// calculates without a button press.
class ThermalWindowDevMode : public ThermalWindow {
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

TEST_F(ThermalWindowDevMode, ShowingLoadsTheDemoAndCalculates)
{
    fmMotor->cbDemo->setChecked(false);
    fmMotor->show();
    EXPECT_EQ(edit("Nen")->text(), "85");
    EXPECT_EQ(text("S_gen"), " 326");
    EXPECT_TRUE(Seam::messages().empty());
}

TEST_F(ThermalWindowDevMode, EmptyEngineDataAreLoadedEvenWhenKept)
{
    // The ticked box would normally protect the engine data, but empty edits have nothing to keep
    // and would make the calculation fail.
    ASSERT_TRUE(fmMotor->cbDemo->isChecked()); // "Не менять данные"
    fmMotor->show();
    EXPECT_EQ(edit("Nen")->text(), "85");
    EXPECT_EQ(edit("Tg")->text(), "1050");
    EXPECT_EQ(text("S_gen"), " 326");
    EXPECT_TRUE(Seam::messages().empty()) << messageTexts().join("|").toStdString();
}

TEST_F(ThermalWindowDevMode, TypedEngineDataAreKept)
{
    fmMotor->show();
    fmMotor->hide();
    // Typed while hidden, so that the second show finds engine data present and must not replace
    // them. The fuel result confirms it: 326 · 90 / 1000 = 29.34.
    edit("Nen")->setText("90");
    fmMotor->show();
    EXPECT_EQ(edit("Nen")->text(), "90");
    EXPECT_EQ(text("S_Gt"), local(" 29.34")); // calculated with the typed power
    EXPECT_TRUE(Seam::messages().empty());
}

} // namespace

namespace {

// In rad/s "Демонстрация" types the rated speed converted (3200 min⁻¹ are
// 335.1 rad/s), and every result comes out as in min⁻¹.
TEST_F(ThermalWindow, DemonstrationInRadiansPerSecondCalculatesTheSame)
{
    fmMotor->show();
    std::map<std::string, QString> shown[2];
    for (int Measure : {0, 1}) {
        // Set before demo(), which writes the speed in the unit in force. The edit's 335.1 is
        // rounded from 335.103 and means about 3199.97 min⁻¹, too small a difference to show in
        // these results.
        state().Measure = Measure;
        demo(false, false);
        for (const char* field : {"S_Pa", "S_Pc", "S_Tz", "S_Pe", "S_gen", "S_Vh", "S_D", "S_Nl"})
            shown[Measure][field] = text(field);
    }
    EXPECT_EQ(edit("nnMot")->text(), local("335.1"));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    for (const auto& [field, rpm] : shown[0])
        EXPECT_EQ(shown[1][field], rpm) << field;
    state().Measure = 0;
}

} // namespace

namespace {

// What «Расчет с формулами» showed and put on the clipboard.
struct NoteSeen {
    int opened = 0;
    QString title, shown, copiedText, copiedHtml, copiedHtmlsText;
};

NoteSeen PressNote()
{
    NoteSeen seen;
    // Any other dialog is rejected and leaves opened at 0. The returns are cast to int because a
    // lambda's return statements must agree on one type.
    Seam::setModalHandler([&seen](QDialog* dialog) {
        auto* note = qobject_cast<NoteWindow*>(dialog);
        if (!note)
            return int(QDialog::Rejected);
        ++seen.opened;
        seen.title = note->windowTitle();
        seen.shown = note->text->toPlainText();
        // The formatted copy is read before the plain one is made, since the second copy replaces
        // the clipboard's content and with it the object that mime points to.
        note->bbtnCopyFormatted->click();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        seen.copiedHtml = mime->html();
        seen.copiedHtmlsText = mime->text();
        note->bbtnCopyText->click();
        seen.copiedText = QGuiApplication::clipboard()->text();
        return int(QDialog::Accepted);
    });
    fmMotor->bbtnNote->click();
    // The handler holds a reference to the local seen, so it must not outlive this function.
    Seam::setModalHandler({});
    return seen;
}

// The note calculates first, as "Расчет" would, and its steps end in the
// numbers the window then shows.
TEST_F(ThermalWindow, NoteShowsTheStepsOfWhatTheWindowShows)
{
    fmMotor->show();
    demo(true, true);
    // Only a note that calculates by itself can contain (16 − 1); the last pressed calculation
    // used the demonstration's 15.1.
    edit("E")->setText("16"); // typed, not yet calculated
    const NoteSeen seen = PressNote();
    ASSERT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.title, "Расчет с формулами — Тепловой расчет ДВС");
    for (const char* field : {"S_Tk", "S_Yg", "S_Ta", "S_Pz", "S_ro", "S_Del", "S_Phi", "S_gen", "S_L"})
        EXPECT_TRUE(seen.shown.contains(" = " + text(field).trimmed())) << field;
    EXPECT_TRUE(seen.shown.contains("ηv·(ε − 1)) = " + local("0.11") + "·")) << seen.shown.toStdString();
    EXPECT_TRUE(seen.shown.contains("(16 − 1)"));
    EXPECT_TRUE(seen.shown.contains("(48)"));
    EXPECT_TRUE(seen.copiedText.startsWith("Тепловой расчет ДВС\n\nТурбонаддув: "));
    EXPECT_TRUE(seen.copiedText.contains("Tz = (√(B² + 4·A·C) − B)/(2·A) = "));
    // The formatted copy also carries the plain text, for programs that cannot paste HTML.
    EXPECT_EQ(seen.copiedHtmlsText, seen.copiedText);
    for (const char* typeset : {"T<sub>z</sub>", "<sup>2</sup>", "(n<sub>2</sub> − 1)"})
        EXPECT_TRUE(seen.copiedHtml.contains(typeset)) << typeset;
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(ThermalWindow, NoteOfInputsThatCannotBeCalculatedIsNotOpened)
{
    fmMotor->show();
    demo(false, false);
    Seam::clearMessages();
    edit("P0")->clear();
    // The refusal has to come from the same check as the calculation button's, before any dialog
    // is created.
    EXPECT_EQ(PressNote().opened, 0);
    EXPECT_EQ(messageTexts(), QStringList{"Не все данные введены!"});
}

} // namespace
