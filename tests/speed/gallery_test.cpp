/*
 * Takes pictures of the speed window and its graph for several engines and drawing settings and
 * passes each to SaveToGallery. No picture is compared here; the tests check that calculating,
 * filling the table and saving report success. The order matters: Engine puts the state in place
 * and calculates, sgSkorFill fills the table, the drawing flags are set, and only then does DrawGr
 * draw the canvas that is saved.
 */
#include "gallery.h"
#include "speed/speed_graph.h"
#include "gui_fixture.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"
#include "speed/speed_window.h"
#include "speed_support.h"

class SpeedGallery : public WindowTest {
protected:
    void Engine(const SharedState& engine)
    {
        UseState(engine);
        // A failed ASSERT leaves only this helper; the test that called it goes on, though it is
        // marked as failed.
        ASSERT_TRUE(CalcSkor(state()).ok);
    }
};

TEST_F(SpeedGallery, WindowForEveryEngineKind)
{
    const std::pair<const char*, SharedState> engines[] = {
        {"speed_window_petrol", speed_test::Petrol()},
        {"speed_window_diesel", speed_test::Diesel(1)},
        {"speed_window_diesel_divided", speed_test::Diesel(2)},
        {"speed_window_diesel_radians", speed_test::Diesel(1, 1)},
    };
    for (const auto& [name, engine] : engines) {
        Engine(engine);
        // Hiding first makes show a real change, so the window gets a new show event for each
        // engine.
        fmSkor->hide();
        fmSkor->show();
        // Lets waiting layout and paint events run before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(SaveToGallery(name, fmSkor));
    }
}

TEST_F(SpeedGallery, GraphsInEveryLook)
{
    struct Look {
        const char* name;
        bool colour, antiAliasing, points;
    } looks[] = {
        {"colour_aa_points", true, true, true},
        {"colour_plain_nopoints", true, false, false},
        {"black_aa_nopoints", false, true, false},
        {"black_plain_points", false, false, true},
    };
    const std::pair<const char*, SharedState> engines[] = {
        {"speed_graph_petrol_", speed_test::Petrol()},
        {"speed_graph_diesel_", speed_test::Diesel(1)},
    };
    for (const auto& [prefix, engine] : engines)
        for (const Look& look : looks) {
            Engine(engine);
            ASSERT_TRUE(sgSkorFill(state()).ok);
            // Set after Engine, which puts a state of its own in place for every look.
            state().bColorLines = look.colour;
            state().bAntiAliasing = look.antiAliasing;
            fmGrSkor->resize(1200, 850);
            fmGrSkor->DrawGr(look.points);
            EXPECT_TRUE(SaveToGallery(QString(prefix) + look.name, fmGrSkor->imgGr->canvas().image));
        }
}

TEST_F(SpeedGallery, TestPatternAndTestLines)
{
    Engine(speed_test::Diesel(2));
    ASSERT_TRUE(sgSkorFill(state()).ok);
    state().bColorLines = state().bAntiAliasing = true;
    fmGrSkor->resize(903, 640);
    fmGrSkor->testLines = true;
    fmGrSkor->DrawGr(true);
    // Saved before DrawGrTest draws, since both pictures are taken from the same canvas.
    EXPECT_TRUE(SaveToGallery("speed_graph_test_lines", fmGrSkor->imgGr->canvas().image));
    fmGrSkor->DrawGrTest();
    EXPECT_TRUE(SaveToGallery("speed_graph_test_pattern", fmGrSkor->imgGr->canvas().image));
}
