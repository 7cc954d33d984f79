// The dynamic and fuel economy windows, and their graphs in every mode.
#include "auto_support.h"
#include "automobile/din_window.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_model.h"
#include "automobile/econ_window.h"
#include "gallery.h"
#include "automobile/dynamic_graph.h"
#include "automobile/economy_graph.h"
#include "gui_fixture.h"
#include "shell/note_window.h"
#include "shell/string_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>

namespace {

// Drives the dynamic and economy windows as live widgets and checks their cells, labels, signals,
// modal dialogs and drawn pixels. Ready loads a task into the shared state, a test then adjusts
// flags, DinTable or EconTable recalculates, and DrawGr paints last; the graph tests keep this
// order because Ready overwrites some flags and the table calculation leaves the scale ends in the
// state. Code that must look inside a modal window is handed to onModal before the click that
// opens it.
class CharacteristicWindows : public WindowTest {
protected:
    void Ready(int MotorType)
    {
        SharedState& st = state();
        if (MotorType == 0)
            autotest::DemoTask(st);
        else
            autotest::DieselTask(st, MotorType);
        autotest::Prepared(st);
        // bDiz selects the value, so this has to come after the task is loaded, or the previous
        // engine's setting could decide.
        st.ro = st.bDiz ? 0.835 : 0.725;
        st.bGruzEcon = true;
        st.bUniversDin = true;
        Lines(3);
    }
    // Keeps LinEcon and the length of PsiEcon in step. A count other than 1 gives three roads, so
    // callers pass 1 or 3. The roads are multiples of Psipr, which must be set before: 0.02 gives
    // 0.016, 0.02 and 0.024.
    void Lines(int count)
    {
        SharedState& st = state();
        st.LinEcon = count;
        st.PsiEcon = count == 1 ? std::vector<double>{st.Psipr}
                                : std::vector<double>{0.8 * st.Psipr, st.Psipr, 1.2 * st.Psipr};
    }
    // Types 1 and 2 share one name, so a gallery picture's name does not tell them apart.
    static QString EngineName(int MotorType) { return MotorType == 0 ? "petrol" : "diesel"; }

    // Counts pixels of exactly this colour.
    static int Pixels(const QImage& image, QRgb colour)
    {
        int count = 0;
        // The mask drops the alpha byte that qRgb sets. Shades blended by anti-aliasing do not
        // match and are not counted.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return count;
    }
    // Returns a reference to the canvas's own image, so anything to be compared with a later
    // drawing must be counted before DrawGr runs again.
    static const QImage& Drawn(A4GraphWindow* window) { return window->imgGr->canvas().image; }
};

TEST_F(CharacteristicWindows, DinWindowFillsItsTableAndOpensTheGraph)
{
    for (const int type : {0, 1}) {
        Ready(type);
        fmDin->setWindowTitle("Универсальная динамическая характеристика порожнего автомобиля");
        fmDin->show();
        EXPECT_EQ(fmDin->sgDin->rowCount(), 36);
        // The cell accessor takes the column first: this is column 3 of header row 0.
        EXPECT_EQ(fmDin->sgDin->cell(3, 0), "v, км/ч");
        EXPECT_EQ(fmDin->sgDin->item(5, 7)->textAlignment(), Qt::AlignCenter);
        SaveToGallery("TfmDin_" + EngineName(type), fmDin);
        QSignalSpy told(fmDin, &TfmDin::graphSeen);
        QString title;
        // Registered before the click, because the click returns only after the modal window has
        // closed. The title is copied out while the dialog still exists.
        onModal([&](QDialog* d) {
            title = d->windowTitle();
            // Lets pending events, painting among them, run while the graph window is open.
            QApplication::processEvents();
        });
        // Unchecked so that the test sees bShowPoint follow the box when the button is clicked.
        fmDin->cbShowPoint->setChecked(false);
        fmDin->bbtnGrDin->click();
        EXPECT_EQ(title, fmDin->windowTitle());
        EXPECT_TRUE(state().bDin);
        EXPECT_FALSE(state().bShowPoint);
        EXPECT_EQ(told.count(), 1);
        fmDin->hide();
        // Cleared so that the next engine's pass proves the click sets it again.
        state().bDin = false;
    }
}

TEST_F(CharacteristicWindows, EconWindowShowsDeveloperLabelsOnlyInDeveloperMode)
{
    Ready(0);
    fmEcon->show();
    // The header, then seven rows for one road and eight for each of the other two, 24 in all.
    EXPECT_EQ(fmEcon->sgEcon->rowCount(), 1 + 7 + 8 + 8);
    EXPECT_FALSE(fmEcon->lQsmax->isVisible());
    // The window is hidden and shown again because the developer flag takes effect on showing, not
    // while the window stays open.
    fmEcon->hide();
    state().bDevMode = true;
    fmEcon->show();
    EXPECT_TRUE(fmEcon->lQsmax->isVisible());
    EXPECT_TRUE(fmEcon->lQsmax->text().startsWith("Qsmax = "));
    EXPECT_TRUE(fmEcon->lvQsmax->text().endsWith(" км/ч"));
    SaveToGallery("TfmEcon_petrol", fmEcon);
    fmEcon->hide();
    Ready(2);
    fmEcon->show();
    SaveToGallery("TfmEcon_diesel", fmEcon);
    QSignalSpy told(fmEcon, &TfmEcon::graphSeen);
    onModal([](QDialog*) {});
    fmEcon->bbtnGrEcon->click();
    EXPECT_TRUE(state().bEcon);
    EXPECT_EQ(told.count(), 1);
}

// «Расчет с формулами» of either characteristic: the note of the worked
// row, whose last numbers are the table's cells.
TEST_F(CharacteristicWindows, NoteButtonsShowTheWorkedRow)
{
    Ready(0);
    struct Case {
        QWidget* window;
        QPushButton* button;
        StringGrid* grid;
        int row, column; // a worked cell the note ends a step with
        const char* name;
    };
    // The row comes before the column here, while the cell accessor is called with the column
    // first. Row 3, column 7 is D at the third point of first gear; row 1, column 8 is the last
    // column of the first road's first row.
    for (const Case& c : {Case{fmDin, fmDin->bbtnNote, fmDin->sgDin, 3, 7, "TfmDin_note"},
                          Case{fmEcon, fmEcon->bbtnNote, fmEcon->sgEcon, 1, 8, "TfmEcon_note"}}) {
        SCOPED_TRACE(c.name);
        c.window->show();
        QString shown, title;
        onModal([&](QDialog* dialog) {
            auto* note = qobject_cast<NoteWindow*>(dialog);
            // A failed assertion leaves only this lambda. The test goes on after the click with
            // both strings empty.
            ASSERT_NE(note, nullptr);
            title = note->windowTitle();
            shown = note->text->toPlainText();
            SaveToGallery(c.name, note);
        });
        c.button->click();
        EXPECT_TRUE(title.endsWith(c.window->windowTitle()));
        EXPECT_TRUE(NoteShowsResult(shown, c.grid->cell(c.column, c.row))) << shown.toStdString();
        EXPECT_TRUE(shown.contains("Все строки — в таблице «" + c.window->windowTitle() + "»."));
        c.window->hide();
    }
}

// Every mode of the dynamic graph, coloured and black, with and without
// points and anti-aliasing; navy appears only in the coloured drawings.
TEST_F(CharacteristicWindows, DynamicGraphGallery)
{
    fmGrDin->resize(1200, 860);
    struct Mode {
        const char* name;
        bool univers, loaded;
    };
    // Two engines, three modes, two colourings and two smoothing settings give 24 tables; each is
    // drawn with and without points, so 48 pictures.
    for (const int type : {0, 1})
        for (const Mode m : {Mode{"plain", false, false}, Mode{"empty", true, false}, Mode{"loaded", true, true}})
            for (const bool colour : {true, false})
                for (const bool aa : {true, false}) {
                    // Called anew in each pass and before the mode's flags, because it sets
                    // bUniversDin back to true.
                    Ready(type);
                    SharedState& st = state();
                    st.bUniversDin = m.univers;
                    st.bGruzDin = m.loaded;
                    st.bColorLines = colour;
                    st.bAntiAliasing = aa;
                    DinTable(st);
                    // Points are an argument of the drawing alone, so one table serves both
                    // drawings.
                    for (const bool points : {true, false}) {
                        fmGrDin->DrawGr(points);
                        const QImage& image = Drawn(fmGrDin);
                        // The window's own 1200 by 860 is 1.395, outside the tolerance, so an
                        // image that merely copied its proportions would fail.
                        EXPECT_NEAR(double(image.width()) / image.height(), 1.414, 0.01);
                        EXPECT_EQ(Pixels(image, qRgb(0, 0, 0x80)) > 0, colour) << m.name;
                        SaveToGallery(QString("TfmGrDin_%1_%2_%3_%4_%5")
                                          .arg(EngineName(type), m.name, colour ? "colour" : "black",
                                               aa ? "aa" : "plain", points ? "points" : "nopoints"),
                                      image);
                    }
                }
}

TEST_F(CharacteristicWindows, DynamicGraphAtLoadFactorOnTheScaleEndHasNoGmaxLine)
{
    fmGrDin->resize(1200, 860);
    Ready(0);
    state().bGruzDin = false;
    state().bColorLines = false;
    state().bAntiAliasing = false;
    // Both loads used here end the scale at 2.5: 2.5 lies on the end itself and 2.25 is raised to
    // it. With the same scale, the difference in silver pixels comes from the line at 2.25.
    state().Gmax = 2.5;
    DinTable(state());
    fmGrDin->DrawGr(false);
    SaveToGallery("TfmGrDin_petrol_empty_Gmax2.5", Drawn(fmGrDin));
    const int silverAtScaleEnd = Pixels(Drawn(fmGrDin), qRgb(0xC0, 0xC0, 0xC0));
    state().Gmax = 2.25;
    DinTable(state());
    fmGrDin->DrawGr(false);
    // The Гmax line adds a dotted vertical over the plot height.
    EXPECT_GT(Pixels(Drawn(fmGrDin), qRgb(0xC0, 0xC0, 0xC0)), silverAtScaleEnd + 100);
}

TEST_F(CharacteristicWindows, EconomyGraphGallery)
{
    fmGrEcon->resize(1200, 860);
    for (const int type : {0, 1})
        for (const int lines : {1, 3})
            for (const bool colour : {true, false})
                for (const bool aa : {true, false}) {
                    Ready(type);
                    // Follows Ready, which leaves three roads, and precedes EconTable, which works
                    // on the roads set here.
                    Lines(lines);
                    SharedState& st = state();
                    st.bColorLines = colour;
                    st.bAntiAliasing = aa;
                    EconTable(st);
                    for (const bool points : {true, false}) {
                        fmGrEcon->DrawGr(points);
                        const QImage& image = Drawn(fmGrEcon);
                        // Points are navy even in a black drawing.
                        EXPECT_EQ(Pixels(image, qRgb(0, 0, 0x80)) > 0, colour || points);
                        // The first two calls fill %1 and %2 one at a time, since the number needs
                        // its own overload; the last call fills the remaining three places with
                        // strings.
                        SaveToGallery(QString("TfmGrEcon_%1_%2lines_%3_%4_%5")
                                          .arg(EngineName(type))
                                          .arg(lines)
                                          .arg(colour ? "colour" : "black", aa ? "aa" : "plain",
                                               points ? "points" : "nopoints"),
                                      image);
                    }
                    if (lines == 3) {
                        // Fatal, because the loop below indexes one entry for each of the three
                        // roads.
                        ASSERT_EQ(st.QsminLin.size(), 3u);
                        for (int i = 0; i < 3; ++i) {
                            EXPECT_LE(st.QsminLin[i], st.QsmaxLin[i]);
                            EXPECT_GT(st.Qs0Lin[i], st.QsminLin[i]);
                        }
                    }
                }
}

TEST_F(CharacteristicWindows, EconomyGraphWithOneLineHasNoConstructionLines)
{
    fmGrEcon->resize(1200, 860);
    Ready(0);
    Lines(1);
    // Without smoothing a silver line keeps its exact colour, which the pixel count depends on.
    state().bAntiAliasing = false;
    EconTable(state());
    fmGrEcon->DrawGr(false);
    // Text edges may hold a few silver pixels; dotted lines hold hundreds.
    const int oneLine = Pixels(Drawn(fmGrEcon), qRgb(0xC0, 0xC0, 0xC0));
    Lines(3);
    EconTable(state());
    fmGrEcon->DrawGr(false);
    EXPECT_GT(Pixels(Drawn(fmGrEcon), qRgb(0xC0, 0xC0, 0xC0)), oneLine + 100);
}

// The table's points lie on the lines drawn through them: a diesel's governor
// branch is no straight line, and a point below D = 0 is no point of the graph.
TEST_F(CharacteristicWindows, TablePointsLieOnTheirCurves)
{
    // Distance to the segment, not to the endless line: t is clamped to its ends, and a segment of
    // zero length counts as its first point. For (0,0)-(10,0) and the point (13,4), t = 1.3
    // becomes 1, the nearest point is (10,0) and the distance 5.
    auto distance = [](QPointF p, const QLineF& l) {
        const QPointF d = l.p2() - l.p1();
        const double length2 = QPointF::dotProduct(d, d);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / length2, 0.0, 1.0) : 0;
        const QPointF nearest = l.p1() + t * d;
        return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
    };
    for (const int type : {1, 2})
        for (const bool economy : {false, true})
            for (const int lines : {1, 3}) {
                // The number of roads matters to the economy graph only, so the dynamic one is
                // drawn once.
                if (!economy && lines == 3)
                    continue;
                Ready(type);
                Lines(lines);
                SharedState& st = state();
                st.bUniversDin = false;
                st.bGruzEcon = false;
                // The cast gives both branches a common base pointer type, which the conditional
                // operator needs.
                GraphWindow* graph = economy ? static_cast<GraphWindow*>(fmGrEcon) : fmGrDin;
                if (economy)
                    EconTable(st);
                else
                    DinTable(st);
                graph->resize(1200, 860);
                DrawingRecord record;
                graph->imgGr->canvas().record = &record;
                if (economy)
                    fmGrEcon->DrawGr(true);
                else
                    fmGrDin->DrawGr(true);
                // Detached before the local record goes out of scope; otherwise a later drawing
                // would write through a dangling pointer.
                graph->imgGr->canvas().record = nullptr;
                int marks = 0;
                for (const DrawnMark& m : record.marks) {
                    // Starts far above the limit, so a mark with no curve at all fails. Only
                    // curves are measured, so a nearby axis or grid line cannot make a stray mark
                    // pass.
                    double nearest = 1e9;
                    for (const DrawnLine& l : record.lines)
                        if (l.kind == DrawnKind::Curve)
                            nearest = std::min(nearest, distance(m.centre, l.line));
                    EXPECT_LE(nearest, 1.5) << (economy ? "economy" : "dynamic") << " " << type << " point at "
                                            << m.centre.x() << "," << m.centre.y();
                    EXPECT_TRUE(m.plotArea.contains(m.centre));
                    ++marks;
                }
                // Guards against a loop that passes because few or no marks were recorded; three
                // roads need at least 12.
                EXPECT_GE(marks, economy ? 4 * lines : 6 * st.z) << (economy ? "economy" : "dynamic");
            }
}

} // namespace
