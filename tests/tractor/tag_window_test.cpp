/*
 * Shows the traction window for calculated tractors and checks its table, fields, graph pictures
 * and note with formulas. A tractor is first calculated into the shared state; the window builds
 * its table from that state on being shown, so for the table the tractor has to be in place before
 * show. The graph and the note are modal dialogs opened by the window's buttons, and a handler
 * registered beforehand looks into them while they are open. Drawing the graph also marks it as
 * seen in the state and emits a signal.
 */
#include "tractor/traction_graph.h"
#include "gallery.h"
#include "gui_fixture.h"
#include "shell/note_window.h"
#include "shell/radio_group.h"
#include "shell/string_grid.h"
#include "tractor/tag_window.h"
#include "tractor/traction_params.h"
#include "tractor_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

#include <set>

using namespace tractor;

namespace {

class TagWindow : public WindowTest {
protected:
    // A computed variant in the shared state, as the wizard leaves it.
    void variant(bool diesel, int Trac)
    {
        SharedState& st = state();
        DemoTask(st, diesel);
        // Trac is set after DemoTask so that the demonstration data cannot replace the running
        // gear asked for. An ASSERT failing below ends only this helper, and the calling test goes
        // on.
        st.Trac = Trac;
        ASSERT_EQ(tractor::CalcNe(st).refusal, "");
        ASSERT_EQ(tractor::CalcKol(st, 0).refusal, "");
        SpeedCharacteristic(st);
    }

    // Colours of the graph image, anti-aliasing off so that they are pure.
    static std::set<QRgb> colours(const QImage& image)
    {
        std::set<QRgb> found;
        // The mask drops the alpha byte: opaque green 0xFF008000 is stored as 0x008000 and can be
        // compared with plain RGB constants.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y) & 0xFFFFFF);
        return found;
    }

    // Returns the picture copied out of the open dialog. If the handler never ran, the image would
    // stay null, with no pixels and a size of 0 × 0, and the colour and size checks would fail.
    QImage drawGraph(int zoom, bool points, const QString& name)
    {
        fmTag->rgGrZoom->setItemIndex(zoom);
        fmTag->cbShowPoint->setChecked(points);
        QImage image;
        // Registered before the click because the dialog is modal. The fixed 1000 × 760 size is
        // what the expected sheet sizes in PortraitSheetAtBothScales are worked out from.
        onModal([&](QDialog* dialog) {
            auto* graph = static_cast<TfmGrTag*>(dialog);
            graph->resize(1000, 760);
            graph->imgGrDblClick();
            image = graph->imgGr->canvas().image;
        });
        fmTag->bbtnGrTagClick();
        SaveToGallery(name, image);
        return image;
    }
};

TEST_F(TagWindow, DieselTableFieldsAndGrids)
{
    variant(true, 0);
    fmTag->show();
    EXPECT_EQ(fmTag->windowTitle(), "Тяговая характеристика трактора");
    EXPECT_EQ(fmTag->size(), QSize(850, 591));
    // 41 rows are the header and 8 gears of 5 points each. cell takes the column first, then the
    // row: cell(9, 5) is gкр of gear 1 at point 5.
    EXPECT_EQ(fmTag->sgTag->rowCount(), 41);
    EXPECT_EQ(fmTag->sgTag->columnCount(), 12);
    EXPECT_EQ(fmTag->sgTag->cell(9, 0), "gкр, г/кВт·ч");
    EXPECT_EQ(fmTag->sgTag->cell(0, 1), "1");
    EXPECT_EQ(fmTag->sgTag->cell(1, 5), "5");
    EXPECT_EQ(fmTag->sgTag->cell(9, 5), "∞");
    EXPECT_EQ(fmTag->sgAj->rowCount(), 9);
    EXPECT_FALSE(fmTag->txtnx->isHidden());
    EXPECT_EQ(fmTag->txtnx->text(), " 2365");
    EXPECT_EQ(fmTag->lnx->text(), "nх");
    const QString sep = QString::fromStdString(state().DecSep.empty() ? "." : state().DecSep);
    // Pf = f·mэ·9.81·0.001; with f = 0.08 and mэ = 4615 kg this gives 3.62 kN. Fields start with a
    // space, hence the one before the 3.
    EXPECT_TRUE(fmTag->txtPf->text().startsWith(" 3" + sep + "62")) << fmTag->txtPf->text().toStdString();
    EXPECT_TRUE(fmTag->cbShowPoint->isChecked());
    EXPECT_EQ(fmTag->rgGrZoom->itemIndex(), 0);
    SaveToGallery("tag_diesel_wheeled", fmTag);
}

TEST_F(TagWindow, PetrolTrackedHasNoIdleFields)
{
    variant(false, 1);
    fmTag->show();
    EXPECT_TRUE(fmTag->txtnx->isHidden());
    EXPECT_TRUE(fmTag->txtGtx->isHidden());
    EXPECT_EQ(fmTag->sgTag->cell(3, 1), QString::fromStdString(RoundToStr(0, state().nd[2])));
    SaveToGallery("tag_petrol_tracked", fmTag);
}

TEST_F(TagWindow, RefusalIsToldAndTheTableStaysEmpty)
{
    variant(true, 0);
    // With the idle speed equal to the nominal one the diesel has no regulator branch left, and
    // the calculation made on showing refuses.
    state().nx = state().nn;
    Seam::setRecording(true);
    fmTag->show();
    Seam::setRecording(false);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("скоростной"));
    // A refused table keeps its header and one blank row, so the count is 2 and not 0.
    EXPECT_EQ(fmTag->sgTag->rowCount(), 2);
    EXPECT_EQ(fmTag->sgTag->cell(2, 1), "");
}

TEST_F(TagWindow, GraphSetsTheDoneFlagAndTellsTheWizard)
{
    variant(true, 0);
    fmTag->show();
    // The spy counts only what is emitted after its creation, so it has to exist before the graph
    // is drawn.
    QSignalSpy seen(fmTag, &TfmTag::graphSeen);
    state().bColorLines = true;
    drawGraph(0, true, "grtag_diesel_colour_points");
    EXPECT_TRUE(state().bTag);
    EXPECT_EQ(seen.count(), 1);
    EXPECT_TRUE(state().bShowPoint);
}

TEST_F(TagWindow, GraphColoursFollowTheSwitch)
{
    const QRgb green = 0x008000, teal = 0x008080, maroon = 0x800000, navy = 0x000080, olive = 0x808000;
    for (bool diesel : {true, false}) {
        variant(diesel, 0);
        fmTag->show();
        state().bAntiAliasing = false;
        state().bColorLines = true;
        const QString kind = diesel ? "diesel" : "petrol";
        std::set<QRgb> c = colours(drawGraph(0, true, "grtag_" + kind + "_plain_colour"));
        for (QRgb rgb : {green, teal, maroon, navy, olive})
            EXPECT_TRUE(c.count(rgb)) << kind.toStdString() << ' ' << std::hex << rgb;
        state().bColorLines = false;
        c = colours(drawGraph(0, true, "grtag_" + kind + "_plain_black"));
        for (QRgb rgb : {green, maroon, navy, olive})
            EXPECT_FALSE(c.count(rgb)) << kind.toStdString() << ' ' << std::hex << rgb;
        EXPECT_TRUE(c.count(teal)) << "the efficiency continuation mark stays teal";
        // show does nothing on a window already visible; hiding it makes the next engine's show a
        // real one, with a new table.
        fmTag->hide();
    }
}

TEST_F(TagWindow, PortraitSheetAtBothScales)
{
    variant(true, 0);
    fmTag->show();
    state().bAntiAliasing = true;
    state().bColorLines = true;
    const QImage one = drawGraph(0, true, "grtag_diesel_1to1_aa");
    // 1000 × 760 window: the height limits the sheet.
    EXPECT_EQ(one.height(), 756);
    // 756 × 0.7072 = 534.65, so the sheet is 535 pixels wide.
    EXPECT_EQ(one.width(), qRound(756 * 0.70721357850070721353));
    const QImage two = drawGraph(1, false, "grtag_diesel_2to1_aa_nopoints");
    // Twice the window's height is wider than the window: the width limits it.
    EXPECT_EQ(two.width(), 1000 - 26);
    // 974 / 0.7072 = 1377.2, so the sheet is 1377 pixels high, more than the window shows at once.
    EXPECT_EQ(two.height(), qRound((1000 - 26) / 0.70721357850070721353));
    variant(false, 1);
    drawGraph(0, false, "grtag_petrol_tracked_nopoints");
}

class DevTagWindow : public TagWindow {
protected:
    QStringList arguments() const override { return {"tracauto", "dd"}; }
};

TEST_F(DevTagWindow, DeveloperModeOpensAtTheSheetsOwnSize)
{
    variant(true, 0);
    fmTag->show();
    for (int zoom : {0, 1}) {
        fmTag->rgGrZoom->setItemIndex(zoom);
        QSize size;
        onModal([&](QDialog* dialog) {
            QApplication::processEvents();
            size = dialog->size();
        });
        fmTag->bbtnGrTagClick();
        // Only the width follows the scale; the height of 835 is the same for both.
        EXPECT_EQ(size, QSize(zoom == 1 ? 1186 : 592, 835));
    }
}

} // namespace

namespace {

TEST_F(TagWindow, EveryEngineAndRunningGearForTheGallery)
{
    for (bool diesel : {true, false})
        for (int Trac : {0, 1}) {
            variant(diesel, Trac);
            fmTag->show();
            EXPECT_EQ(fmTag->sgTag->rowCount(), 41);
            SaveToGallery(QString("tag_%1_%2").arg(diesel ? "diesel" : "petrol", Trac ? "tracked" : "wheeled"), fmTag);
            fmTag->hide();
        }
}

} // namespace

namespace {

// «Расчет с формулами»: Pf and the first gear at the nominal point, the
// numbers the window shows; nothing opens before there is a table.
TEST_F(TagWindow, NoteButtonShowsTheFirstGearAtTheNominalPoint)
{
    int opened = 0;
    QString shown;
    // The same handler serves both clicks, so the counter tells a click that opened nothing from
    // one that opened the note.
    onModal([&](QDialog* dialog) {
        auto* note = qobject_cast<NoteWindow*>(dialog);
        ASSERT_NE(note, nullptr);
        ++opened;
        shown = note->text->toPlainText();
        SaveToGallery("tag_note_diesel_wheeled", note);
    });
    fmTag->bbtnNote->click();
    EXPECT_EQ(opened, 0);
    variant(true, 0);
    fmTag->show();
    fmTag->bbtnNote->click();
    ASSERT_EQ(opened, 1);
    const auto cell = [](int column) { return fmTag->sgTag->cell(column, 3); }; // gear 1, point 3
    EXPECT_TRUE(shown.contains("Pf = f·mэ·9,81·0,001 = ") || shown.contains("Pf = f·mэ·9.81·0.001 = "));
    EXPECT_TRUE(shown.contains(" = " + fmTag->txtPf->text().trimmed() + " кН"));
    // Column 9, gкр, is left out; the others must appear in the note as results, equal to the
    // table's row.
    for (int column : {5, 6, 7, 8, 10, 11})
        EXPECT_TRUE(NoteShowsResult(shown, cell(column))) << column << "\n" << shown.toStdString();
}

} // namespace
