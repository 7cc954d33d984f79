// The wizards walked through page by page in both themes, every state a
// user can reach checked as the test of every window checks a window: no
// control over another or cut off, no caption cut short. Besides, the
// switches of units move no edit, and result fields stand in one column.
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/econ_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "gallery.h"
#include "gui_fixture.h"
#include "layout_check.h"
#include "shell/radio_group.h"
#include "shell/styles.h"
#include "speed/speed_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

// The wizards walked through with the demonstration data, page by page, each
// page looked at as it opens and again after its calculation or its graph,
// with the switches that change what a page shows.
struct AutoRun {
    // The rows of kAutoRuns fill these fields by position, and all of them are bool, so a field
    // added or moved in the middle shifts the rows without a compiler error. vEngine matters only
    // together with thermal.
    bool thermal, noZ, vEngine, diesel, metres, overdrive, oneLine;
};

struct TracRun {
    // Filled by position like AutoRun. turbo is a flag of its own here, whereas the automobile
    // walk derives it as the opposite of vEngine, and petrol stands for item 0 of rgMotor.
    bool thermal, noZ, vEngine, turbo, tracked, petrol, metres, rangeTaken, tyresMm;
};

// The walks click through shared forms that outlive a single run, with state() carrying the flags
// and theme_ telling Look what to put into its failure text. An ASSERT leaves only the function it
// stands in, so a walk wraps its helpers in ASSERT_NO_FATAL_FAILURE to stop at a page that was not
// reached.
class EveryPageState : public WindowTest {
protected:
    QStringList arguments() const override { return {"tracauto", "d"}; }

    void SetUp() override
    {
        WindowTest::SetUp();
        onModal([](QDialog*) {}); // graphs open and close at once
    }

    void TearDown() override
    {
        // The theme loops end on "Windows", so the style is put back here for whatever runs next.
        SetAppStyle("Light3D");
        WindowTest::TearDown();
    }

    // Both checks are EXPECTs, so a fault on one page fails the test but the walk goes on and
    // reports the later pages too. The failure text joins theme, window class, current tab and the
    // given words, as in: Light3D TfmAuto "Задание" as opened.
    void Look(QWidget* window, const QString& what)
    {
        QString where = theme_ + " " + window->metaObject()->className();
        // findChild searches the whole widget tree; a window without tabs simply leaves the page
        // title out.
        if (auto* pages = window->findChild<QTabWidget*>())
            where += " \"" + pages->tabText(pages->currentIndex()) + "\"";
        where += " " + what;
        // Comparing with an empty list, rather than testing isEmpty(), makes a failure print the
        // faults themselves.
        EXPECT_EQ(layout_check::Faults(window), QStringList()) << where.toStdString();
        EXPECT_EQ(layout_check::ClippedCaptions(window), QStringList()) << where.toStdString();
    }

    // A page before its graph and after it.
    void LookAroundGraph(QWidget* window, QPushButton* graph)
    {
        Look(window, "before the graph");
        graph->click();
        Look(window, "after the graph");
    }

    // "Задание" left, with the thermal calculation through the four engine
    // pages, each before and after its calculation or graph, to "Данные".
    template <class Wizard>
    void WalkToData(Wizard* w, bool thermal)
    {
        // A template, because it needs nothing from a wizard but the members named here. This
        // click leads to tsMotor with the thermal calculation and straight to tsData without it.
        w->bbtnInputForward->click();
        if (thermal) {
            // If the page did not change, the collected message texts in the failure output can
            // tell why.
            ASSERT_EQ(w->pcAT->currentWidget(), w->tsMotor) << messageTexts().join("|").toStdString();
            Look(w, "before the calculation");
            // The engine pages' own controls belong to fmMotor, fmMotorPV, fmMotorTZ and
            // fmMotorTsum, not to the wizard, so both wizards' walks drive the same objects. The
            // demonstration data must be in place before the calculation is clicked.
            fmMotor->bbtnDemo->click();
            fmMotor->bbtnCalc->click();
            ASSERT_TRUE(state().bMotor) << messageTexts().join("|").toStdString();
            Look(w, "calculated");
            w->bbtnMotorForward->click();
            LookAroundGraph(w, fmMotorPV->bbtnGrMotorPV);
            w->bbtnMotorPVForward->click();
            Look(w, "before the graph");
            // This button may be hidden, and then there is no graph to open; the page is still
            // looked at a second time.
            if (fmMotorTZ->bbtnGrMotorTZ->isVisible())
                fmMotorTZ->bbtnGrMotorTZ->click();
            Look(w, "after the graph");
            w->bbtnMotorTZForward->click();
            LookAroundGraph(w, fmMotorTsum->bbtnGrMotorTSum);
            w->bbtnMotorTsumForward->click();
        }
        ASSERT_EQ(w->pcAT->currentWidget(), w->tsData) << messageTexts().join("|").toStdString();
        Look(w, "as opened");
    }

    // "Данные" left, the speed characteristic with its graph, on to "Расчет".
    template <class Wizard>
    void WalkSkor(Wizard* w)
    {
        // Relies on the wizard standing on tsData, where WalkToData leaves it.
        w->bbtnDataForward->click();
        ASSERT_EQ(w->pcAT->currentWidget(), w->tsSkor) << messageTexts().join("|").toStdString();
        LookAroundGraph(w, fmSkor->bbtnGrSkor);
        w->bbtnSkorForward->click();
        ASSERT_EQ(w->pcAT->currentWidget(), w->tsCalc);
        Look(w, "calculated");
    }

    // The walk in both themes.
    void InBothThemes(const std::function<void()>& walk)
    {
        // The same forms serve both passes and nothing recreates them in between, so a walk has to
        // set the switches it depends on instead of counting on a fresh window.
        for (const QString theme : {"Light3D", "Windows"}) {
            theme_ = theme;
            ASSERT_TRUE(SetAppStyle(theme));
            walk();
        }
    }

    void WalkAuto(const AutoRun& run)
    {
        SCOPED_TRACE(QString("thermal %1 noZ %2 V %3 diesel %4 m/s %5 overdrive %6 one line %7")
                         .arg(run.thermal).arg(run.noZ).arg(run.vEngine).arg(run.diesel).arg(run.metres)
                         .arg(run.overdrive).arg(run.oneLine).toStdString());
        // Both flags are set before show(), so the window opens with them already in place.
        state().bCalcMotor = run.thermal;
        state().bNoZ = run.noZ;
        TfmAuto* w = fmAuto;
        w->show();
        // An earlier run may have left the wizard on a later page, so the walk returns to the
        // first one.
        w->pcAT->setCurrentWidget(w->tsInput);
        Look(w, "as opened");
        // A bool passed as an index picks item 0 for false and item 1 for true.
        w->rgMotor->setItemIndex(run.diesel);
        w->rgMeasure->setItemIndex(run.metres);
        // The values follow the chosen units and describe the same vehicle: 81 km/h / 3.6 = 22.5
        // m/s, and 3200 · 2π / 60 ≈ 335. They are set after rgMeasure, so the switch cannot change
        // them afterwards.
        w->enn->setText(run.metres ? "335" : "3200");
        w->evmax->setText(run.metres ? "22.5" : "81");
        w->rgPramUskor->setItemIndex(run.overdrive);
        w->rgUskor->setItemIndex(run.overdrive);
        if (run.thermal) {
            w->rgmVobr->setItemIndex(run.vEngine);
            // A V engine is walked without turbocharging and the other engine with it, so the two
            // thermal rows show both states of the box.
            w->cbNadduv->setChecked(!run.vEngine);
            // In Qt setChecked does not emit clicked(), so the click handler is called by hand.
            // cbOhl is set after it and keeps the value given here.
            w->cbNadduvClick();
            w->cbOhl->setChecked(!run.vEngine);
        }
        Look(w, "switched");
        ASSERT_NO_FATAL_FAILURE(WalkToData(w, run.thermal));
        // Item 1 is picked just for this look; both switches return to item 0 before the walk goes
        // on with the tyre inputs.
        w->rgTyrB->setItemIndex(1);
        w->rgTyrD->setItemIndex(1);
        Look(w, "tyres in mm");
        w->rgTyrB->setItemIndex(0);
        w->rgTyrD->setItemIndex(0);
        ASSERT_NO_FATAL_FAILURE(WalkSkor(w));
        // One flag drives three switches: with oneLine the items are 0 for rgLinEcon and 1 for
        // rgGruzDin and the box is cleared, otherwise 1, 0 and checked.
        w->rgLinEcon->setItemIndex(run.oneLine ? 0 : 1);
        w->cbUniversDin->setChecked(!run.oneLine);
        w->rgGruzDin->setItemIndex(run.oneLine);
        Look(w, "switched");
        w->bbtnCalcForward->click();
        ASSERT_EQ(w->pcAT->currentWidget(), w->tsDin) << messageTexts().join("|").toStdString();
        LookAroundGraph(w, fmDin->bbtnGrDin);
        w->bbtnDinForward->click();
        ASSERT_EQ(w->pcAT->currentWidget(), w->tsEcon);
        LookAroundGraph(w, fmEcon->bbtnGrEcon);
        w->bbtnEconForward->click();
        // The last forward button must close the wizard, which also lets the next run begin with
        // show().
        EXPECT_FALSE(w->isVisible());
    }

    void WalkTrac(const TracRun& run)
    {
        SCOPED_TRACE(QString("thermal %1 noZ %2 V %3 turbo %4 tracked %5 petrol %6 m/s %7 δт = 2 %8 mm %9")
                         .arg(run.thermal).arg(run.noZ).arg(run.vEngine).arg(run.turbo).arg(run.tracked)
                         .arg(run.petrol).arg(run.metres).arg(run.rangeTaken).arg(run.tyresMm).toStdString());
        state().bCalcMotor = run.thermal;
        state().bNoZ = run.noZ;
        TfmTrac* w = fmTrac;
        w->show();
        w->pcAT->setCurrentWidget(w->tsInput);
        Look(w, "as opened");
        w->rgTrac->setItemIndex(run.tracked);
        // Item 1 is the default choice of the rows, so the flag is turned round: petrol picks item
        // 0.
        w->rgMotor->setItemIndex(run.petrol ? 0 : 1);
        w->rgMeasure->setItemIndex(run.metres);
        // The same speeds in either unit, rounded: 7.9 / 3.6 ≈ 2.2, 33 / 3.6 ≈ 9.2 and 2200 · 2π /
        // 60 ≈ 230.
        w->enn->setText(run.metres ? "230" : "2200");
        w->evn1->setText(run.metres ? "2.2" : "7.9");
        w->evtrv->setText(run.metres ? "9.2" : "33");
        if (run.thermal) {
            w->rgmVobr->setItemIndex(run.vEngine);
            // Here the box follows its own flag, so an engine with neither V nor turbo can be
            // described as well.
            w->cbNadduv->setChecked(run.turbo);
            w->cbNadduvClick();
            w->cbOhl->setChecked(run.turbo);
        }
        Look(w, "switched");
        ASSERT_NO_FATAL_FAILURE(WalkToData(w, run.thermal));
        w->rgDelTag->setItemIndex(run.rangeTaken);
        w->rgTyrB->setItemIndex(run.tyresMm);
        w->rgTyrD->setItemIndex(run.tyresMm);
        Look(w, "switched");
        // Back to item 0 whatever the run chose, so the walk goes on with the same tyre units in
        // all runs.
        w->rgTyrB->setItemIndex(0);
        w->rgTyrD->setItemIndex(0);
        ASSERT_NO_FATAL_FAILURE(WalkSkor(w));
        w->bbtnCalcForward->click();
        ASSERT_EQ(w->pcAT->currentWidget(), w->tsTag) << messageTexts().join("|").toStdString();
        Look(w, "before the graph");
        // The zoom is chosen before the click, so the graph opens with it.
        fmTag->rgGrZoom->setItemIndex(1);
        fmTag->bbtnGrTag->click();
        Look(w, "after the graph");
        w->bbtnTagForward->click();
        EXPECT_FALSE(w->isVisible());
    }

    QString theme_;
};

// In developer mode the shortcut buttons are shown besides.
class EveryPageStateDeveloper : public EveryPageState {
protected:
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

// Each flag is false in one row and true in another, but not in every combination. Row 2 is also
// used by index in the developer test, so rows inserted before it change what that test walks.
const AutoRun kAutoRuns[] = {
    {false, false, false, false, false, false, false},
    {false, false, false, true, true, true, true},
    {true, false, true, false, false, false, false},
    {true, true, false, false, true, true, true},
};

// Covers both values of each flag, as the automobile rows do; row 2, thermal with turbo on wheels,
// is used again in the developer test.
const TracRun kTracRuns[] = {
    {false, false, false, false, false, false, false, false, false},
    {false, false, false, false, true, true, true, true, true},
    {true, false, false, true, false, false, false, false, false},
    {true, true, true, false, true, false, true, true, true},
};

TEST_F(EveryPageState, AutomobileWizardInBothThemes)
{
    InBothThemes([this] {
        for (const AutoRun& run : kAutoRuns)
            WalkAuto(run);
    });
}

TEST_F(EveryPageState, TractorWizardInBothThemes)
{
    InBothThemes([this] {
        for (const TracRun& run : kTracRuns)
            WalkTrac(run);
    });
}

TEST_F(EveryPageStateDeveloper, BothWizardsWithTheirShortcuts)
{
    // Row 2 is a thermal run in both tables, so the four engine pages are looked at with the
    // shortcut buttons too.
    InBothThemes([this] {
        WalkAuto(kAutoRuns[2]);
        WalkTrac(kTracRuns[2]);
    });
}

// Where every edit of a page stands, in window coordinates.
QStringList EditPlaces(QWidget* page)
{
    // Without this a layout still pending would give the positions from before the switch, and a
    // moved edit would go unnoticed.
    SettleLayouts();
    QStringList places;
    // Hidden edits are left out, so one that a switch hides or shows changes the list and fails
    // the comparison as well. The size is part of each entry, so an edit that keeps its corner but
    // changes its width is caught too.
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        if (edit->isVisibleTo(page->window()))
            places << edit->objectName() + " " +
                          layout_check::Rect(QRect(edit->mapTo(page->window(), QPoint(0, 0)), edit->size()));
    return places;
}

// A switch changes unit texts and captions; the edits beside them stay put.
TEST_F(EveryPageState, SwitchingUnitsMovesNoEdit)
{
    struct Case {
        const char* what;
        std::function<QWidget*()> open; // the page, shown
        std::function<void(int)> pick;  // the switch to item 0 or 1
    } cases[] = {
        {"automobile, speed units", [] { fmAuto->show(); return fmAuto->tsInput; },
         [](int item) { fmAuto->rgMeasure->setItemIndex(item); }},
        {"automobile with the engine pages, speed units", [] { state().bCalcMotor = true; fmAuto->show(); return fmAuto->tsInput; },
         [](int item) { fmAuto->rgMeasure->setItemIndex(item); }},
        {"automobile, tyre units", [] { fmAuto->show(); fmAuto->pcAT->setCurrentWidget(fmAuto->tsData); return fmAuto->tsData; },
         [](int item) { fmAuto->rgTyrB->setItemIndex(item); fmAuto->rgTyrD->setItemIndex(item); }},
        {"tractor, speed units", [] { fmTrac->show(); return fmTrac->tsInput; },
         [](int item) { fmTrac->rgMeasure->setItemIndex(item); }},
        {"tractor, tyre units", [] { fmTrac->show(); fmTrac->pcAT->setCurrentWidget(fmTrac->tsData); return fmTrac->tsData; },
         [](int item) { fmTrac->rgTyrB->setItemIndex(item); fmTrac->rgTyrD->setItemIndex(item); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* page = c.open();
        const QStringList before = EditPlaces(page);
        // Two empty lists are equal, so without this a page with no visible edits would pass with
        // nothing compared.
        ASSERT_FALSE(before.isEmpty());
        c.pick(1);
        EXPECT_EQ(EditPlaces(page), before);
        c.pick(0);
        EXPECT_EQ(EditPlaces(page), before);
        page->window()->hide();
        // The second case turns this on; left on, it would bring the engine pages into the cases
        // after it.
        state().bCalcMotor = false;
    }
}

// The tractor's results stand in one column, the wheel or sprocket radius
// on its own panel too.
TEST_F(EveryPageState, TractorResultFieldsStandInOneColumn)
{
    for (const int tracked : {0, 1}) {
        SCOPED_TRACE(tracked ? "tracked" : "wheeled");
        fmTrac->show();
        // The wheeled round ends on tsCalc, so the tracked one has to return to the first page.
        fmTrac->pcAT->setCurrentWidget(fmTrac->tsInput);
        fmTrac->rgTrac->setItemIndex(tracked);
        fmTrac->bbtnInputForward->click();
        fmTrac->bbtnDataForward->click();
        fmSkor->bbtnGrSkor->click();
        fmTrac->bbtnSkorForward->click();
        // The clicks above are not checked one by one; a refusal at any of them shows here as the
        // wrong page, with its messages.
        ASSERT_EQ(fmTrac->pcAT->currentWidget(), fmTrac->tsCalc) << messageTexts().join("|").toStdString();
        SettleLayouts();
        // The two radii are separate labels, and the one belonging to the chosen running gear must
        // be the visible one.
        QLabel* radius = tracked ? fmTrac->txtrno : fmTrac->txtrk;
        ASSERT_TRUE(radius->isVisible());
        // x() alone counts from a label's own parent, and the radius has a panel of its own, so
        // places are mapped to the window before they are compared.
        const int left = fmTrac->txtmt->mapTo(fmTrac, QPoint(0, 0)).x();
        for (QLabel* field : {fmTrac->txtKm, fmTrac->txtXp, fmTrac->txtNen, fmTrac->txtDelTag, fmTrac->txtDelOsn,
                              fmTrac->txtqz, fmTrac->txtv1, fmTrac->txtiz1, radius})
            EXPECT_EQ(field->mapTo(fmTrac, QPoint(0, 0)).x(), left) << field->objectName().toStdString();
        fmTrac->hide();
    }
}

TEST_F(EveryPageState, ThermalWindowAndPowerDialogInBothThemes)
{
    for (const QString theme : {"Light3D", "Windows"}) {
        theme_ = theme;
        ASSERT_TRUE(SetAppStyle(theme));
        fmMotor->show();
        Look(fmMotor, "before the calculation");
        // Three of the four combinations; turbo without diesel is left out. The first pair names
        // its type because the braced ones after it cannot be deduced by themselves.
        for (const auto& [diesel, turbo] : {std::pair{false, false}, {true, false}, {true, true}}) {
            fmMotor->rgMotor->setItemIndex(diesel ? 1 : 0);
            fmMotor->cbNadduv->setChecked(turbo);
            fmMotor->cbDemo->setChecked(false);
            fmMotor->bbtnDemo->click();
            fmMotor->bbtnCalc->click();
            Look(fmMotor, QString("calculated, diesel %1 turbo %2").arg(diesel).arg(turbo));
        }
        fmMotor->hide();
        fmMiniAT->show();
        for (QWidget* page : {fmMiniAT->tsTrac, fmMiniAT->tsAuto}) {
            fmMiniAT->pcVelkor->setCurrentWidget(page);
            Look(fmMiniAT, page->objectName());
        }
        fmMiniAT->hide();
    }
}

} // namespace
