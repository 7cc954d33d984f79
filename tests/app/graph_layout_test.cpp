// Every graph the program draws, in every state the student meets it, keeps
// its texts apart and off the axis lines, stays on its sheet and keeps its
// curves and points in their plot areas: on the screen at two window sizes,
// on the print page and on a vector page.
#include "automobile/auto_support.h"
#include "automobile/dynamic_graph.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_graph.h"
#include "automobile/economy_model.h"
#include "dynamics/dynamics_window_support.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tz_graph.h"
#include "graph_layout_check.h"
#include "speed/speed_graph.h"
#include "speed/speed_model.h"
#include "speed/speed_support.h"
#include "speed/speed_table.h"
#include "tractor/traction_graph.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor/tractor_support.h"

#include <QPainter>

namespace {

// Gathers faults instead of stopping at the first: a test puts the state in order, calls Check for
// each graph and setting, and ends with Report, which fails once with the full list. Without that
// last call the faults found would go unnoticed.
class GraphLayout : public DynamicsWindowTest {
protected:
    // Draws the graph everywhere it goes and adds what is wrong to `faults`.
    void Check(GraphWindow* graph, const QString& state)
    {
        DrawingRecord record;
        Canvas& canvas = graph->imgGr->canvas();
        canvas.record = &record;
        // Runs straight after a drawing and turns what the record holds into fault lines that name
        // the graph's class, the state and the place.
        auto look = [&](const QString& where) {
            for (const QString& fault : layout_check::Faults(record))
                faults << graph->metaObject()->className() + QString(" ") + state + ", " + where + ": " + fault;
            ++drawings;
        };
        for (const QSize size : {QSize(1200, 850), QSize(903, 640)}) {
            // A maximized window would not keep to the size asked for, so the normal state comes
            // before the resize.
            graph->setWindowState(Qt::WindowNoState);
            graph->resize(size);
            graph->imgGrDblClick();
            look(QString("window %1x%2").arg(size.width()).arg(size.height()));
        }
        // Millimetres to pixels through 25.4 mm to the inch: a margin of 10 mm at 300 dpi, for
        // instance, would give 118 pixels.
        const int margin = qRound(GraphWindow::kPageMarginMm * GraphWindow::kPrintDpi / 25.4);
        // A landscape A4 sheet at 300 dpi: 297 / 25.4 * 300 gives 3508 and 210 / 25.4 * 300 gives
        // 2480. The margin is taken off twice, once for each of two opposite sides.
        QSize area = QSize(3508, 2480) - 2 * QSize(margin, margin);
        if (graph->GraphOrientation() == QPageLayout::Portrait)
            area.transpose();
        graph->RenderGraph(area, GraphWindow::kPrintDpi);
        look("print page");
        // A device of the print resolution: the vector layout in its pixels.
        QImage device(1, 1, QImage::Format_RGB32);
        // Qt keeps an image's resolution in dots per metre, and an inch is 0.0254 m, so 300 dpi
        // would be 11811. One pixel of image is enough, as the check reads the record and not the
        // picture.
        device.setDotsPerMeterX(qRound(GraphWindow::kPrintDpi / 0.0254));
        device.setDotsPerMeterY(qRound(GraphWindow::kPrintDpi / 0.0254));
        QPainter painter(&device);
        ASSERT_TRUE(graph->PaintGraph(painter, QRectF(QPointF(), QSizeF(area))));
        look("vector page");
        // The record is a local of this call while the canvas lives on with its window, so the
        // pointer must not outlast the function.
        canvas.record = nullptr;
    }

    void Report() const
    {
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << drawings << " drawings:\n"
                                      << faults.join("\n").toStdString();
        // With no drawing there are no faults either, so an empty run would pass without this
        // line. A Check that runs to its end adds four drawings: two window sizes, the print page
        // and the vector page.
        EXPECT_GT(drawings, 0);
    }

    QStringList faults;
    int drawings = 0;
};

TEST_F(GraphLayout, SpeedCharacteristic)
{
    const std::pair<const char*, SharedState> engines[] = {
        {"petrol", speed_test::Petrol()},        {"diesel", speed_test::Diesel(1)},
        {"divided", speed_test::Diesel(2)},      {"diesel m/s", speed_test::Diesel(1, 1)},
        {"petrol m/s", speed_test::Petrol(1)},
    };
    for (const auto& [name, engine] : engines)
        for (const bool colour : {true, false}) {
            // The state is loaded and calculated again for each colour setting; the two drawing
            // switches are set last, just before Check draws.
            UseState(engine);
            ASSERT_TRUE(CalcSkor(state()).ok);
            ASSERT_TRUE(sgSkorFill(state()).ok);
            state().bShowPoint = true;
            state().bColorLines = colour;
            Check(fmGrSkor, QString(name) + (colour ? " colour" : " black"));
        }
    Report();
}

TEST_F(GraphLayout, EngineDynamics)
{
    // 0 is the petrol engine, 1 the diesel, 2 the petrol engine with the masses replaced.
    for (const int engine : {0, 1, 2}) {
        const bool diesel = engine == 1;
        const QString kind = engine == 0 ? "petrol" : diesel ? "diesel" : "petrol heavy pistons";
        useEngine(diesel);
        // Has to stand between useEngine, which chooses the engine, and computeAll, which must
        // already see the new masses.
        if (engine == 2) { // the diesel's masses: an inertia force that reaches far below
            state().mmp = 300;
            state().mms = 450;
        }
        computeAll();
        state().bShowPoint = true;
        // Item belongs to the graph window and not to the shared state, so it is set on the window
        // before each Check.
        for (int item = 0; item <= 8; ++item) {
            fmGrMotorPV->Item = item;
            Check(fmGrMotorPV, QString("%1 item %2").arg(kind).arg(item));
        }
        for (int item = 0; item <= 2; ++item) {
            fmGrMotorTZ->Item = item;
            Check(fmGrMotorTZ, QString("%1 item %2").arg(kind).arg(item));
        }
    }
    for (const TsumLayout& l : kTsumLayouts) {
        useEngine(false);
        computeAll();
        // A fatal failure inside a helper ends only the helper; the macro ends the test too, so no
        // graph is checked in a layout that was not reached.
        ASSERT_NO_FATAL_FAILURE(useTsumLayout(l));
        for (int item = 0; item <= 5; ++item) {
            fmGrMotorTsum->Item = item;
            Check(fmGrMotorTsum, QString("%1 item %2").arg(l.name).arg(item));
        }
    }
    Report();
}

TEST_F(GraphLayout, TractionCharacteristic)
{
    // Two engines, two values each of Trac, Measure and zoom: 16 states, each drawn four times, 64
    // drawings in all.
    for (const bool diesel : {true, false})
        for (const int Trac : {0, 1})
            for (const int Measure : {0, 1})
                for (const int zoom : {0, 1}) {
                    SharedState& st = state();
                    // A default state wipes what the last combination left. Trac and Measure are
                    // written after DemoTask so that the task's own values cannot replace them.
                    UseState(SharedState{});
                    DemoTask(st, diesel);
                    st.Trac = Trac;
                    st.Measure = Measure;
                    // An empty refusal means that the step accepted its input; the later steps run
                    // only after both have.
                    ASSERT_EQ(tractor::CalcNe(st).refusal, "");
                    ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
                    SpeedCharacteristic(st);
                    CalcTag(st);
                    st.bShowPoint = true;
                    st.bColorLines = true;
                    fmGrTag->zoom = zoom;
                    Check(fmGrTag, QString("%1 %2 measure %3 zoom %4")
                                       .arg(diesel ? "diesel" : "petrol", Trac ? "tracked" : "wheeled")
                                       .arg(Measure)
                                       .arg(zoom));
                }
    Report();
}

TEST_F(GraphLayout, AutomobileCharacteristics)
{
    struct Mode {
        const char* name;
        bool univers, loaded;
    };
    for (const int MotorType : {0, 1, 2})
        for (const int Measure : {0, 1}) {
            // Builds the state anew for each drawing, so flags and tables of the previous one do
            // not leak into the next. The caller sets its own flags on the returned state and only
            // then fills the table.
            auto ready = [&] {
                SharedState& st = state();
                UseState(SharedState{});
                if (MotorType == 0)
                    autotest::DemoTask(st);
                else
                    autotest::DieselTask(st, MotorType);
                st.Measure = Measure;
                autotest::Prepared(st);
                // Read after the task has been set up, because the choice hangs on bDiz: 0.835
                // when it is true, 0.725 otherwise.
                st.ro = st.bDiz ? 0.835 : 0.725;
                st.bShowPoint = true;
                st.bColorLines = true;
                return &st;
            };
            const QString engine = QString("engine %1 measure %2").arg(MotorType).arg(Measure);
            for (const Mode m : {Mode{"plain", false, false}, Mode{"empty", true, false}, Mode{"loaded", true, true}}) {
                SharedState& st = *ready();
                st.bUniversDin = m.univers;
                st.bGruzDin = m.loaded;
                DinTable(st);
                Check(fmGrDin, engine + " " + m.name);
            }
            for (const int lines : {1, 3})
                for (const bool loaded : {false, true}) {
                    SharedState& st = *ready();
                    st.bGruzEcon = loaded;
                    st.LinEcon = lines;
                    // The list holds as many values as LinEcon says. With Psipr at 0.02 one line
                    // gets {0.02} and three lines get {0.016, 0.02, 0.024}.
                    st.PsiEcon = lines == 1 ? std::vector<double>{st.Psipr}
                                            : std::vector<double>{0.8 * st.Psipr, st.Psipr, 1.2 * st.Psipr};
                    EconTable(st);
                    Check(fmGrEcon, engine + QString(" %1 lines%2").arg(lines).arg(loaded ? " loaded" : ""));
                }
        }
    Report();
}

} // namespace
