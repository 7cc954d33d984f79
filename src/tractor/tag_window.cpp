/*
 * Shows the traction table of the tractor with the Aj of each gear and a few single results beside
 * it. Each time the program shows the window, FormShow calculates anew from the shared state and
 * then either fills the grids and labels or empties them. Both outcomes also update contents_, a
 * copy of the page as data, so that it agrees with the screen. The graph button passes its
 * settings on to fmGrTag and records that the graph was seen.
 */
#include "tractor/tag_window.h"

#include "tractor/traction_graph.h"
#include "shell/label_width.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "shell/string_grid.h"
#include "shell/tooltips.h"
#include "tractor/grid_fill.h"
#include "tractor/tractor_note.h"
#include "tractor/tractor_report_inputs.h"
#include "tractor/tractor_results.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

FormInstance<TfmTag> fmTag;

namespace {

constexpr int kClientWidth = 850;
constexpr int kClientHeight = 591;
constexpr int kPanelWidth = 165; // the column of fields right of the table
// The band along the bottom that the wizard's page buttons take when the
// window is a page: the table stops above it.
constexpr int kPageButtonsBand = 44;

QStringList qsList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& t : texts)
        list << QString::fromStdString(t);
    return list;
}

} // namespace

// Creates and places the widgets, which Qt deletes with their parent; texts and table sizes wait
// for FormShow. The right column starts at x = 850 - 165 = 685.
TfmTag::TfmTag(QWidget* parent) : GraphPageWindow(parent)
{
    setWindowTitle(kTagTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);

    sgTag = new StringGrid(this);
    sgTag->setObjectName("sgTag");
    sgTag->defaultRowHeight = 18;
    sgTag->move(8, 8);
    sgAj = new StringGrid(this);
    sgAj->setObjectName("sgAj");
    sgAj->defaultRowHeight = 18;

    const int x = kClientWidth - kPanelWidth;
    caption("Сила сопротивления качению", x, 8);
    caption("Pf", x, 30);
    txtPf = field("txtPf", x + 22, 28);
    caption("кН", x + 80, 30);
    lnx = caption("nх", x, 56);
    lnx->setObjectName("lnx");
    // Room for both symbols is reserved now, as FormShow later changes the text without adjusting
    // the label's size.
    KeepWidthFor(lnx, {"nх", "ωх"});
    txtnx = field("txtnx", x + 22, 54);
    lnxMeas = caption("мин-¹", x + 80, 56);
    lnxMeas->setObjectName("lnxMeas");
    lGtx = caption("Gтх", x, 80);
    lGtx->setObjectName("lGtx");
    txtGtx = field("txtGtx", x + 22, 78);
    lGtxMeas = caption("кг/ч", x + 80, 80);
    lGtxMeas->setObjectName("lGtxMeas");
    caption(kAjTitle, x, 106);
    sgAj->move(x, 124);

    cbShowPoint = new QCheckBox("Показывать точки", this);
    cbShowPoint->setObjectName("cbShowPoint");
    cbShowPoint->setToolTip("Показывать расчетные точки на графике");
    cbShowPoint->setChecked(true);
    cbShowPoint->setGeometry(x, kClientHeight - 172, kPanelWidth - 8, 20);
    rgGrZoom = new RadioGroup("Масштаб", {"1:1", "2:1"}, true, this);
    rgGrZoom->setObjectName("rgGrZoom");
    rgGrZoom->setItemIndex(0);
    rgGrZoom->setGeometry(x, kClientHeight - 146, kPanelWidth - 8, 46);
    bbtnGrTag = new QPushButton("График", this);
    bbtnGrTag->setObjectName("bbtnGrTag");
    // Push buttons in a dialog are auto-default in Qt, so without this Enter could press the
    // button.
    bbtnGrTag->setAutoDefault(false);
    bbtnGrTag->setGeometry(x, kClientHeight - 90, 90, 30); // clear of the wizard's page buttons
    connect(bbtnGrTag, &QPushButton::clicked, this, &TfmTag::bbtnGrTagClick);
    // The steps are made from the shared state at the moment the function runs, not when the
    // window is built. No steps means no note.
    bbtnNote = NewNoteButton(windowTitle(), this, []() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = TagSteps(state());
        if (steps.steps.empty())
            return std::nullopt;
        return std::move(steps.steps);
    });
    // Placed relative to the check box, so this must follow its setGeometry: 591 - 172 - 38 = 381.
    bbtnNote->setGeometry(x, cbShowPoint->y() - 38, kPanelWidth - 8, 30);
}

QLabel* TfmTag::caption(const QString& text, int x, int y)
{
    auto* label = new QLabel(text, this);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* TfmTag::field(const char* name, int x, int y)
{
    auto* text = new QLabel(this);
    text->setObjectName(name);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setGeometry(x, y, 54, 17);
    return text;
}

void TfmTag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window. Skipping them avoids a needless calculation and a repeated refusal message.
    if (!event->spontaneous())
        FormShow();
}

// Returns false when CalcTag refuses the task, true when the page is filled. The headers and
// column widths are set first, so that an empty table is laid out like a full one.
bool TfmTag::FormShow()
{
    SharedState& st = state();
    // Embedded as a page it is not a window of its own, and the fixed size is not imposed again.
    if (isWindow())
        setFixedSize(kClientWidth, kClientHeight);
    ReportValues values(TractorReportTable());
    values.set("Measure", st.Measure == 1 ? "1" : "0");
    ApplyTooltips(this, {&values, &TagResultQuantities(), {}});
    const std::vector<std::string> headers = TagHeaders(0);
    // Sample texts for the column widths: columns 10 and 11 are measured by a typical number
    // instead of their headers. The indexes require at least 12 headers.
    std::vector<std::string> samples = headers;
    samples[10] = "55.555";
    samples[11] = "5,555";
    GridInit(sgTag, qsList(headers), 1);
    GridAutoWidth(sgTag, qsList(samples), 0, 0);
    GridInit(sgAj, {"Передача", "Aj"}, 1);
    GridAutoWidth(sgAj, {"Передача", "000.00000"}, 0, 0);

    const TagOutcome out = CalcTag(st);
    if (!out.refusal.empty()) {
        GridClear(sgTag, 0, 1);
        GridClear(sgAj, 0, 1);
        for (QLabel* l : {txtPf, txtnx, txtGtx})
            l->clear();
        keepRefused(headers);
        // Before any calculation there is nothing to tell, only an empty table.
        if (!st.iz.empty())
            Seam::message(Seam::MessageKind::Warning, QString::fromStdString(out.refusal), this);
        return false;
    }
    const TagTexts& t = out.texts;
    // Five rows for each gear. FillGrid neither adds rows nor clears leftovers, so this has to
    // come before it.
    GridClear(sgTag, 0, st.z * 5);
    FillGrid(sgTag, t.sgTag);
    // Every row takes 18 pixels and a line, plus one closing line: 4 gears give 21 rows with the
    // header, 21 * 19 + 1 = 400. With 6 gears it would be 590, above the 539 passed as the height
    // bound below.
    sgTag->setFixedHeight(sgTag->rowCount() * (sgTag->defaultRowHeight + 1) + 1);
    GridFitSize(sgTag, kClientWidth - kPanelWidth - 16, kClientHeight - kPageButtonsBand - sgTag->y());

    txtPf->setText(QString::fromStdString(t.txtPf));
    // Speed and fuel consumption appear for a diesel only, together with their captions and units;
    // keepContents applies the same condition.
    for (QWidget* w : std::initializer_list<QWidget*>{lnx, lnxMeas, txtnx, lGtx, lGtxMeas, txtGtx})
        w->setVisible(t.diesel);
    lnx->setText(QString::fromStdString(t.lnx));
    lnxMeas->setText(QString::fromStdString(t.lnxMeas));
    lnxMeas->adjustSize();
    txtnx->setText(QString::fromStdString(t.txtnx));
    txtGtx->setText(QString::fromStdString(t.txtGtx));

    GridClear(sgAj, 0, st.z);
    FillGrid(sgAj, t.sgAj);
    // The height bound is the space down to the note button, 381 - 124 - 8 = 249.
    GridFitSize(sgAj, kPanelWidth - 8, bbtnNote->y() - sgAj->y() - 8);
    keepContents(t, static_cast<int>(headers.size()));
    return true;
}

// Rebuilds contents_ from scratch, so nothing of an earlier calculation remains. It must receive
// the same texts that were put on screen.
void TfmTag::keepContents(const TagTexts& t, int columns)
{
    const int Measure = state().Measure;
    contents_ = {};
    contents_.fields.push_back(ResultField(TagResultQuantities(), "txtPf", Measure, t.txtPf));
    if (t.diesel) {
        ShownField nx = ResultField(TagResultQuantities(), "txtnx", Measure, t.txtnx);
        // The symbol and unit of the speed are taken from the calculated texts, so they match the
        // labels in the window.
        nx.caption = ShownText(t.lnx);
        nx.unit = ShownText(t.lnxMeas);
        contents_.fields.push_back(nx);
        contents_.fields.push_back(ResultField(TagResultQuantities(), "txtGtx", Measure, t.txtGtx));
    }
    const int rows = state().z;
    // One row more than the data, for the header: 4 gears give 21 and 5 rows.
    contents_.tables = {{"sgTag", "", Shaped(t.sgTag, rows * 5 + 1, columns)},
                        {"sgAj", kAjTitle, Shaped(t.sgAj, rows + 1, 2)}};
    contents_.graphs.push_back({"TfmGrTag", windowTitle().toStdString()});
}

// Refused: the fields empty, each table its header over one empty row.
void TfmTag::keepRefused(const std::vector<std::string>& headers)
{
    // With nothing calculated before, Pf alone stands as an empty field. Otherwise the earlier
    // fields keep their captions and units and lose only their texts.
    if (contents_.fields.empty())
        contents_.fields.push_back(ResultField(TagResultQuantities(), "txtPf", state().Measure, ""));
    for (ShownField& f : contents_.fields)
        f.text.clear();
    contents_.tables = {{"sgTag", "", Shaped({headers}, 2, static_cast<int>(headers.size()))},
                        {"sgAj", kAjTitle, Shaped({{"Передача", "Aj"}}, 2, 2)}};
}

void TfmTag::bbtnGrTagClick()
{
    // Point display and zoom are set before the window opens so that it can draw with them.
    state().bShowPoint = cbShowPoint->isChecked();
    fmGrTag->zoom = rgGrZoom->itemIndex();
    Seam::showModal(fmGrTag);
    markGraphSeen(&SharedState::bTag, TractionBasis(state()));
}
