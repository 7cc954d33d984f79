/*
 * Drives the speed characteristic window through the GUI fixture and reads back its title, labels,
 * grid and check boxes. Each test calls Prepare to load an engine and calculate its table, then
 * Show to open the window on that shared state. The order matters, because the window is shown on
 * a state that has already been calculated. The graph tests also install a modal handler before
 * pressing the button, then check what the window wrote to the state and to the graph window.
 */
#include "speed/speed_graph.h"
#include "gui_fixture.h"
#include "shell/string_grid.h"
#include "speed/speed_model.h"
#include "speed/speed_window.h"
#include "speed_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

class SpeedWindowTest : public WindowTest {
protected:
    // The state a wizard leaves before showing the page.
    void Prepare(const SharedState& engine)
    {
        UseState(engine);
        // ASSERT_TRUE returns from the function it stands in, so Prepare has to stay void.
        ASSERT_TRUE(CalcSkor(state()).ok);
    }

    void Show()
    {
        fmSkor->show();
        // The pending show and layout events are delivered here, so the tests read settled
        // geometry and visibility.
        QApplication::processEvents();
    }
};

TEST_F(SpeedWindowTest, DieselShowsElevenPointsTheIdleRowAndGtx)
{
    Prepare(speed_test::Diesel());
    Show();
    EXPECT_EQ(fmSkor->windowTitle(), "Скоростная характеристика дизельного двигателя");
    EXPECT_EQ(fmSkor->lSkor->text(), fmSkor->windowTitle());
    EXPECT_EQ(fmSkor->size(), QSize(850, 591));
    StringGrid* sg = fmSkor->sgSkor;
    // One header row and eleven points make 12 rows, so row 11 is the last point.
    EXPECT_EQ(sg->rowCount(), 12);
    EXPECT_EQ(sg->columnCount(), 6);
    EXPECT_EQ(sg->cell(1, 0), "nд, мин-¹");
    EXPECT_EQ(sg->cell(1, 11), "2365");
    // The idle row leaves no effective power to divide the fuel by, so its specific consumption
    // shows as infinity.
    EXPECT_EQ(sg->cell(5, 11), "∞");
    EXPECT_EQ(sg->currentRow(), 7);
    EXPECT_EQ(sg->cell(1, 7), "2200");
    EXPECT_LE(sg->geometry().bottom(), 591);
    EXPECT_TRUE(fmSkor->txtGtx->isVisibleTo(fmSkor));
    EXPECT_TRUE(fmSkor->lGtx->isVisibleTo(fmSkor));
    EXPECT_EQ(fmSkor->txtno->text(), " 880");
    EXPECT_EQ(fmSkor->lnx->text(), "nх");
    EXPECT_EQ(fmSkor->lnxMeas->text(), "мин-¹");
    EXPECT_FALSE(fmSkor->cbTestGr->isVisibleTo(fmSkor));
    EXPECT_TRUE(fmSkor->cbShowPoint->isChecked());
    // Columns fit their sample texts: the wider speed header fits too.
    const QFontMetrics metrics(sg->canvasFont);
    // A column is as wide as its sample text in the grid's own font plus 12 pixels.
    EXPECT_EQ(sg->colWidth(0), metrics.horizontalAdvance("55") + 12);
    EXPECT_EQ(sg->colWidth(5), metrics.horizontalAdvance("ge, г/кВт·ч") + 12);
}

TEST_F(SpeedWindowTest, PetrolHidesGtxAndRadiansRelabel)
{
    Prepare(speed_test::Petrol(1));
    Show();
    EXPECT_EQ(fmSkor->windowTitle(), "Скоростная характеристика бензинового двигателя");
    // Seven points and the header, against the diesel engine's eleven and the header.
    EXPECT_EQ(fmSkor->sgSkor->rowCount(), 8);
    EXPECT_EQ(fmSkor->sgSkor->currentRow(), 6);
    EXPECT_EQ(fmSkor->sgSkor->cell(1, 0), "ωд, рад/с");
    EXPECT_FALSE(fmSkor->txtGtx->isVisibleTo(fmSkor));
    EXPECT_FALSE(fmSkor->lGtxMeas->isVisibleTo(fmSkor));
    EXPECT_EQ(fmSkor->lno->text(), "ωо");
    EXPECT_EQ(fmSkor->lnnMeas->text(), "рад/с");
}

// A refused table is told once and the window keeps what it showed.
TEST_F(SpeedWindowTest, RefusedTableKeepsTheWindow)
{
    Prepare(speed_test::Diesel());
    Show();
    fmSkor->hide();
    // A zero gen makes the next showing refuse the table, while the window still holds the diesel
    // values from the first one.
    state().gen = 0;
    Show();
    EXPECT_EQ(messageTexts(), QStringList{"Удельный расход топлива gен должен быть больше нуля и не больше 1000 г/кВт·ч!"});
    EXPECT_EQ(fmSkor->sgSkor->rowCount(), 12);
    // The field keeps the earlier 245 although the state now holds 0.
    EXPECT_EQ(fmSkor->txtgen->text(), " 245");
    EXPECT_EQ(state().nd.size(), 11u);
}

// The graph takes the title and the point switch; bSkor and the signal to
// the wizard follow its closing, not its opening.
TEST_F(SpeedWindowTest, GraphButtonSetsTheDoneFlagAfterTheGraph)
{
    Prepare(speed_test::Diesel());
    Show();
    QSignalSpy seen(fmSkor, &TfmSkor::graphSeen);
    fmSkor->cbShowPoint->setChecked(false);
    // Starts as true, so the later check for false also fails if the handler never ran.
    bool flagWhileOpen = true;
    QString graphTitle;
    onModal([&](QDialog* dialog) {
        flagWhileOpen = state().bSkor;
        graphTitle = dialog->windowTitle();
        EXPECT_EQ(dialog, fmGrSkor);
    });
    fmSkor->bbtnGrSkorClick();
    EXPECT_FALSE(flagWhileOpen);
    EXPECT_EQ(graphTitle, "Скоростная характеристика дизельного двигателя");
    EXPECT_TRUE(state().bSkor);
    EXPECT_FALSE(state().bShowPoint);
    EXPECT_EQ(seen.count(), 1);
}

class SpeedWindowDevMode : public SpeedWindowTest {
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

TEST_F(SpeedWindowDevMode, TestCheckBoxesShowAndReachTheGraph)
{
    Prepare(speed_test::Diesel());
    state().bDevMode = true;
    Show();
    EXPECT_TRUE(fmSkor->cbTestGr->isVisibleTo(fmSkor));
    EXPECT_TRUE(fmSkor->cbTestLines->isVisibleTo(fmSkor));
    fmSkor->cbTestGr->setChecked(true);
    // The handler does nothing; the switches are read from fmGrSkor after the click returns.
    onModal([](QDialog*) {});
    fmSkor->bbtnGrSkorClick();
    EXPECT_TRUE(fmGrSkor->testPattern);
    EXPECT_FALSE(fmGrSkor->testLines);
}
