/*
 * Drives the p-V, T/Z and ΣT windows over a demonstration engine in the shared state and reads
 * back their grids, visible controls and messages. The windows are globals that compute on being
 * shown, so a test changes the state first and then shows the window. The forces build on the
 * indicator diagram, so computeAll or the p-V page comes before the later pages. Messages and
 * modal dialogs are caught by the fixture, through messageTexts and onModal, which lets a test run
 * on without a user.
 */
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "dynamics_window_support.h"
#include "gallery.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tz_graph.h"
#include "shell/detail_forms.h"
#include "shell/pictures.h"
#include "shell/radio_group.h"
#include "shell/string_grid.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

namespace {

// The parameter is the diesel flag handed to useEngine: false gives the V petrol engine, true the
// in-line diesel.
class IndicatorWindow : public DynamicsWindowTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Kinds, IndicatorWindow, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "diesel" : "petrol"; });

TEST_P(IndicatorWindow, ShowsTheTablesOfTheKind)
{
    const bool diesel = GetParam();
    useEngine(diesel);
    show(fmMotorPV);
    EXPECT_EQ(fmMotorPV->windowTitle(), diesel ? "Индикаторная диаграмма дизельного двигателя"
                                               : "Индикаторная диаграмма бензинового двигателя");
    EXPECT_EQ(fmMotorPV->sgPoint->rowCount(), diesel ? 15 : 13);
    EXPECT_EQ(fmMotorPV->sgPoli->rowCount(), diesel ? 10 : 9);
    EXPECT_EQ(fmMotorPV->sgPj->rowCount(), 8);
    EXPECT_EQ(fmMotorPV->sgPoint->cell(1, 4), "z");
    // Qt's item takes the row first, while the grid's cell takes the column first: this is row 4,
    // column 2, but cell(1, 4) above is column 1, row 4.
    EXPECT_EQ(fmMotorPV->sgPoint->item(4, 2)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(fmMotorPV->imgD->isVisible(), diesel);
    EXPECT_EQ(fmMotorPV->imgB->isVisible(), !diesel);
    // The Bezier group and the test plot belong to developer mode, which DeveloperDynamicsWindow
    // turns on; here they must stay hidden.
    EXPECT_FALSE(fmMotorPV->imgBN->isVisible());
    EXPECT_FALSE(fmMotorPV->gbBezie->isVisible());
    EXPECT_FALSE(fmMotorPV->cbTestGr->isVisible());
    EXPECT_EQ(fmMotorPV->rgGrMotorPV->itemIndex(), 5);
    EXPECT_TRUE(fmMotorPV->txtmCB->text().startsWith(' '));
    EXPECT_EQ(fmMotorPV->size(), QSize(850, 591));
    EXPECT_TRUE(SaveToGallery(diesel ? "dynamics_pv_diesel" : "dynamics_pv_petrol", fmMotorPV));
    // No computeAll is needed before this page, because showing the p-V window has already
    // computed the diagram.
    show(fmMotorTZ);
    EXPECT_TRUE(fmMotorTZ->rgGrMotorTZ->isVisible());
    EXPECT_TRUE(SaveToGallery(diesel ? "dynamics_tz_diesel" : "dynamics_tz_petrol", fmMotorTZ));
}

TEST_F(DynamicsWindowTest, IndicatorRefusalWarnsAndKeepsTheTables)
{
    useEngine(true);
    show(fmMotorPV);
    const QString before = fmMotorPV->sgPoint->cell(3, 9);
    // A window that is already visible gets no new show event, so it is hidden first to make the
    // next show compute again.
    fmMotorPV->hide();
    // Without the ψ angle and with Pz raised by a tenth the diagram can't be built, and the page
    // must warn instead of filling its grid.
    state().mFiPsi = 0;
    state().Pz *= 1.1;
    show(fmMotorPV);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("вне такта расширения"));
    // The grid still holds the figures of the first, successful show.
    EXPECT_EQ(fmMotorPV->sgPoint->cell(3, 9), before);
}

TEST_F(DynamicsWindowTest, EachGraphButtonMarksItsPageDoneAndRunsTheHooks)
{
    useEngine(false);
    show(fmMotorPV);
    int forward = 0;
    // The context object of the connections: they end with it, so the windows, which outlive the
    // test, don't keep a lambda that refers to the local counter.
    QObject told;
    for (GraphPageWindow* window : std::initializer_list<GraphPageWindow*>{fmMotorPV, fmMotorTZ, fmMotorTsum})
        QObject::connect(window, &GraphPageWindow::graphSeen, &told, [&] { ++forward; });
    QString shownTitle;
    // One handler serves the three graphs opened below; each overwrites shownTitle before its
    // check.
    onModal([&](QDialog* graph) { shownTitle = graph->windowTitle(); });
    fmMotorPV->rgGrMotorPV->setItemIndex(2);
    fmMotorPV->bbtnGrMotorPV->click();
    EXPECT_TRUE(state().bMotorPV);
    EXPECT_EQ(fmGrMotorPV->Item, 2);
    EXPECT_EQ(shownTitle, fmMotorPV->windowTitle());
    // Showing a page with a graph to offer doesn't count as seen; the one signal comes from the
    // click.
    EXPECT_EQ(forward, 1);

    show(fmMotorTZ);
    fmMotorTZ->bbtnGrMotorTZ->click();
    EXPECT_TRUE(state().bMotorTZ);
    EXPECT_EQ(shownTitle, "Диаграммы тангенциальных и нормальных сил");

    show(fmMotorTsum);
    fmMotorTsum->cbGrMotorTsumOnly->click();
    fmMotorTsum->bbtnGrMotorTSum->click();
    EXPECT_TRUE(state().bMotorTsum);
    EXPECT_TRUE(fmGrMotorTsum->OnlySum);
    // With the sum alone on the picture there is nothing to alternate, so that switch of the graph
    // is off.
    EXPECT_FALSE(fmGrMotorTsum->AlternateEnabled);
    EXPECT_EQ(shownTitle, "Диаграммы суммарных тангенциальных сил");
    EXPECT_EQ(forward, 3);
}

TEST_F(DynamicsWindowTest, ForcesWithoutZHideTheirColumnsAndChooseTAlone)
{
    useEngine(true);
    computeAll();
    // Set after useEngine, which replaces the whole state and would clear it.
    state().bNoZ = true;
    show(fmMotorTZ);
    // One heading row and 26 angles: 0 to 720 in steps of 30 make 25, and 375 is the extra one.
    EXPECT_EQ(fmMotorTZ->sgTZ->rowCount(), 27);
    for (int c = 4; c <= 6; ++c)
        EXPECT_TRUE(fmMotorTZ->sgTZ->isColumnHidden(c));
    EXPECT_FALSE(fmMotorTZ->sgTZ->isColumnHidden(3));
    EXPECT_FALSE(fmMotorTZ->rgGrMotorTZ->isVisible());
    EXPECT_EQ(fmMotorTZ->rgGrMotorTZ->itemIndex(), 1);
    EXPECT_TRUE(fmMotorTZ->bbtnGrMotorTZ->isVisible());
    // The graph can still be opened, so the page isn't done until it has been.
    EXPECT_FALSE(state().bMotorTZ);
    EXPECT_EQ(fmMotorTZ->sgTZ->cell(0, 14), "375");
    EXPECT_TRUE(SaveToGallery("dynamics_tz_without_z", fmMotorTZ));
}

TEST_F(DynamicsWindowTest, NoForcesGraphForATwinOrAVEngineWithoutZ)
{
    // The two cases in which TZWithoutGraph holds: two cylinders, or a V engine with Z left out.
    for (auto [cylinders, vee, noZ] : {std::tuple{2, false, false}, std::tuple{8, true, true}}) {
        useEngine(false);
        computeAll();
        state().icil = cylinders;
        state().bVobr = vee;
        state().bNoZ = noZ;
        QSignalSpy seen(fmMotorTZ, &TfmMotorTZ::graphSeen);
        // On the second pass the window is still visible from the first, and only a fresh show
        // runs the page's check.
        fmMotorTZ->hide();
        show(fmMotorTZ);
        EXPECT_FALSE(fmMotorTZ->bbtnGrMotorTZ->isVisible()) << cylinders;
        // With no graph to open, showing the page marks it done and emits graphSeen once, or the
        // user could not go on.
        EXPECT_TRUE(state().bMotorTZ);
        EXPECT_EQ(seen.count(), 1);
    }
}

TEST_F(DynamicsWindowTest, FlywheelEditsStoreOnLeavingOrRefuse)
{
    useEngine(true);
    computeAll();
    show(fmMotorTZ);
    // Set after the page was shown and unlike the diesel's 0.007, so finding 0.01 later proves
    // that the refused text did not reach the state.
    state().mDeln = 0.01;
    fmMotorTZ->emDeln->setText("abc");
    fmMotorTZ->emDelnExit();
    EXPECT_EQ(state().mDeln, 0.01);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith("abc"));

    // Messages pile up until cleared, and the size checks count those of one step.
    Seam::clearMessages();
    fmMotorTZ->emDeln->setText("0");
    fmMotorTZ->emDelnExit();
    EXPECT_EQ(state().mDeln, 0.01);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("δн"));

    Seam::clearMessages();
    fmMotorTZ->emkIm->setText("1,5");
    fmMotorTZ->emkImExit();
    EXPECT_EQ(messageTexts().size(), 1);
    fmMotorTZ->emkIm->setText("0.85");
    fmMotorTZ->emkImExit();
    EXPECT_DOUBLE_EQ(state().mkIm, 0.85);
    fmMotorTZ->emkDm->setText("");
    fmMotorTZ->emkDmExit();
    // An empty edit is not refused like a bad number: it stores -1 and raises bEmptyInput.
    EXPECT_EQ(state().mkDm, -1.0);
    EXPECT_TRUE(state().bEmptyInput);
}

TEST_F(DynamicsWindowTest, TotalForceForInLineAndVEngines)
{
    useEngine(true);
    computeAll();
    show(fmMotorTsum);
    EXPECT_EQ(fmMotorTsum->sgTsum->columnCount(), 6);
    EXPECT_EQ(fmMotorTsum->sgTsum->rowCount(), 14);
    EXPECT_FALSE(fmMotorTsum->sgVobr->isVisible());
    EXPECT_FALSE(fmMotorTsum->cbAlternate->isVisible());
    EXPECT_FALSE(fmMotorTsum->txtmmm->text().isEmpty());
    EXPECT_FALSE(fmMotorTsum->lmFizb->isVisible());
    EXPECT_TRUE(SaveToGallery("dynamics_tsum_diesel", fmMotorTsum));

    fmMotorTsum->hide();
    useEngine(false);
    computeAll();
    show(fmMotorTsum);
    EXPECT_TRUE(fmMotorTsum->sgVobr->isVisible());
    EXPECT_EQ(fmMotorTsum->sgVobr->cell(0, 18), "465");
    EXPECT_TRUE(fmMotorTsum->cbAlternate->isEnabled());
    fmMotorTsum->cbGrMotorTsumOnly->click();
    EXPECT_FALSE(fmMotorTsum->cbAlternate->isEnabled());
    // The second click undoes the first, so the alternate switch must come back and the gallery
    // picture shows both sums.
    fmMotorTsum->cbGrMotorTsumOnly->click();
    EXPECT_TRUE(fmMotorTsum->cbAlternate->isEnabled());
    EXPECT_TRUE(SaveToGallery("dynamics_tsum_petrol_v8", fmMotorTsum));
}

TEST_F(DynamicsWindowTest, RefusedFlywheelWarnsAndKeepsTheForce)
{
    useEngine(true);
    computeAll();
    // A zero diameter factor stops the flywheel sizing but not the force, so mNe is still filled
    // in below.
    state().mkDm = 0;
    show(fmMotorTsum);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("диаметра маховика"));
    EXPECT_FALSE(fmMotorTsum->txtmNe->text().isEmpty());
}

TEST_F(DynamicsWindowTest, PagesComputeWhenEmbeddedInAWizardPage)
{
    useEngine(false);
    QWidget page;
    page.resize(860, 600);
    page.show();
    SetActiveDetailForm(fmMotorPV, &page);
    QApplication::processEvents();
    EXPECT_EQ(fmMotorPV->sgPoint->cell(1, 12), "a′");
    SetActiveDetailForm(fmMotorTZ, &page);
    QApplication::processEvents();
    // Putting another window on the page takes the previous one off it.
    EXPECT_FALSE(fmMotorPV->isVisible());
    EXPECT_EQ(fmMotorTZ->sgTZ->cell(0, 26), "720");
    // These flywheel values are acceptable ones; a refused value would add a message and fail the
    // empty check below.
    state().mDeln = 0.015;
    state().mkIm = 0.9;
    state().mkDm = 2.5;
    SetActiveDetailForm(fmMotorTsum, &page);
    QApplication::processEvents();
    EXPECT_EQ(fmMotorTsum->sgTsum->cell(5, 0), "ΣT, МПа");
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_TRUE(SaveToGallery("dynamics_tsum_embedded", &page));
    // Qt deletes children with their parent, so the shared windows must leave the local page
    // before it is destroyed.
    for (QWidget* window : std::initializer_list<QWidget*>{fmMotorPV, fmMotorTZ, fmMotorTsum})
        unSetActiveDetailForm(window, &page);
}

class DeveloperDynamicsWindow : public DynamicsWindowTest {
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

TEST_F(DeveloperDynamicsWindow, BezierGroupAndTestPlotShown)
{
    // Must come before useEngine, which carries bDevMode over from the old state into the new one.
    state().bDevMode = true;
    useEngine(false);
    show(fmMotorPV);
    EXPECT_TRUE(fmMotorPV->gbBezie->isVisible());
    EXPECT_TRUE(fmMotorPV->cbTestGr->isVisible());
    // Samples the pressure halfway between FiC1 and 360: with FiC1 at 340, for example, it would
    // be the value at 350.
    const double before = state().PgFi[(state().FiC1 + 360) / 2];
    fmMotorPV->eKmPc1->setText("0.1");
    fmMotorPV->bbtnCalcP->click();
    EXPECT_NE(state().PgFi[(state().FiC1 + 360) / 2], before);
    fmMotorPV->bbtnReset->click();
    EXPECT_EQ(fmMotorPV->eKmPc1->text(), local("0.55"));
    // Reset recomputes the diagram as well as restoring the edit, so the pressure returns to its
    // first value.
    EXPECT_DOUBLE_EQ(state().PgFi[(state().FiC1 + 360) / 2], before);
    EXPECT_TRUE(SaveToGallery("dynamics_pv_developer", fmMotorPV));
}

} // namespace

namespace {

// A flywheel value refused on leaving its edit: the focus back in the edit
// with its whole text selected, which the edit's own leaving keeps.
TEST_F(DynamicsWindowTest, RefusedFlywheelEditHasItsWholeTextSelected)
{
    useEngine(true);
    computeAll();
    show(fmMotorTZ);
    // Readable numbers outside the limits; 0.0001 and 0.1 are positive and still refused, so being
    // above zero is not enough.
    const std::pair<QLineEdit*, const char*> cases[] = {
        {fmMotorTZ->emDeln, "0.0001"}, {fmMotorTZ->emkIm, "2"}, {fmMotorTZ->emkDm, "0.1"}};
    for (const auto& [edit, text] : cases) {
        const QString kept = edit->text();
        edit->setText(text);
        Seam::clearMessages();
        // Sends the event itself instead of calling the exit method, so the edit's own focus
        // handling runs after the refusal and could drop the selection.
        QFocusEvent tabbedAway(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &tabbedAway);
        EXPECT_EQ(messageTexts().size(), 1) << text;
        EXPECT_EQ(fmMotorTZ->focusWidget(), edit) << text;
        EXPECT_EQ(edit->selectedText(), edit->text()) << text;
        // A valid text again, so this edit can't raise a message when the next one is tried.
        edit->setText(kept);
    }
}

} // namespace

namespace {

// «Расчет с формулами» of each page opens the page's steps; the forces'
// note works through the angle typed beside it and refuses one the table
// has not. Each note window goes into the gallery.
TEST_F(DynamicsWindowTest, NoteButtonsShowTheirPagesSteps)
{
    useEngine(true);
    computeAll();
    struct Page {
        QWidget* window;
        QPushButton* button;
        const char* gallery;
        const char* step; // a line of the page's note
    };
    show(fmMotorPV);
    show(fmMotorTZ);
    show(fmMotorTsum);
    fmMotorTZ->eNoteFi->setText("375");
    const Page pages[] = {
        {fmMotorPV, fmMotorPV->bbtnNote, "note_indicator_diesel", "ЦБ = Vh·λ/4"},
        {fmMotorTZ, fmMotorTZ->bbtnNote, "note_forces_375", "φ = 375°"},
        {fmMotorTsum, fmMotorTsum->bbtnNote, "note_tsum_diesel", "mм = 4·Iм/Dм"},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.gallery);
        QString shown;
        onModal([&](QDialog* note) {
            // Read while the dialog is open, as the test keeps no pointer to it for later.
            shown = note->findChild<QTextBrowser*>("text")->toPlainText();
            EXPECT_TRUE(SaveToGallery(p.gallery, note));
        });
        p.button->click();
        EXPECT_TRUE(shown.contains(p.step)) << shown.toStdString();
        EXPECT_TRUE(messageTexts().isEmpty());
    }

    // 45 is a number but lies between the rows 30 and 60, so it is refused like the unreadable
    // texts.
    for (const char* angle : {"45", "30,5", "", "abc"}) {
        SCOPED_TRACE(angle);
        Seam::clearMessages();
        int opened = 0;
        onModal([&opened](QDialog*) { ++opened; });
        fmMotorTZ->eNoteFi->setText(angle);
        fmMotorTZ->bbtnNote->click();
        EXPECT_EQ(opened, 0);
        ASSERT_EQ(messageTexts().size(), 1);
        // For "abc" one message is required too, but its wording is left open.
        if (QString(angle) != "abc") {
            EXPECT_TRUE(messageTexts()[0].contains("таблицы сил"));
        }
    }
}

} // namespace
