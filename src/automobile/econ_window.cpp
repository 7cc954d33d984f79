/*
 * Shows the economy table and opens its graph. Each showing runs FormShow, which calls EconTable
 * once and spreads its texts over the grid, the two developer labels and contents_, so that all
 * three agree. The graph button stores the check box in the shared state, shows the graph modally
 * and then marks it as seen.
 */
#include "automobile/econ_window.h"

#include "automobile/auto_note.h"
#include "automobile/auto_units.h"
#include "automobile/economy_model.h"
#include "automobile/grid_texts.h"
#include "automobile/economy_graph.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/state.h"
#include "shell/string_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

FormInstance<TfmEcon> fmEcon;

namespace {
constexpr int kClientWidth = 850;
constexpr int kClientHeight = 591;
constexpr int kGridTop = 8;
} // namespace

TfmEcon::TfmEcon(QWidget* parent) : GraphPageWindow(parent)
{
    setWindowTitle(kEconTitle);
    setFixedSize(kClientWidth, kClientHeight);
    sgEcon = new StringGrid(this);
    sgEcon->defaultRowHeight = 18;
    sgEcon->move(8, kGridTop);
    bbtnGrEcon = new QPushButton("График", this);
    bbtnGrEcon->setGeometry(kClientWidth - 128, kGridTop, 112, 32);
    cbShowPoint = new QCheckBox("Показывать точки", this);
    cbShowPoint->setToolTip("Показывать расчетные точки на графике");
    cbShowPoint->setChecked(true);
    cbShowPoint->setGeometry(kClientWidth - 136, kGridTop + 40, 130, 20);
    lQsmax = new QLabel("Qsmax", this);
    lQsmax->setGeometry(kClientWidth - 200, kGridTop + 108, 196, 18);
    lvQsmax = new QLabel("vQsmax", this);
    lvQsmax->setGeometry(kClientWidth - 200, kGridTop + 128, 196, 18);
    // Hidden until FormShow decides by bDevMode.
    lQsmax->hide();
    lvQsmax->hide();
    connect(bbtnGrEcon, &QPushButton::clicked, this, &TfmEcon::bbtnGrEconClick);
    // The steps are made from the state at the time of the call, not from the table on show; no
    // steps give nullopt.
    bbtnNote = NewNoteButton(windowTitle(), this, []() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = EconSteps(state());
        if (steps.steps.empty())
            return std::nullopt;
        return std::move(steps.steps);
    });
    bbtnNote->setGeometry(kClientWidth - 176, kGridTop + 68, 160, 30);
}

void TfmEcon::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfmEcon::FormShow()
{
    SharedState& st = state();
    // The fixed size is set again only for a window of its own, not for a form embedded in
    // another.
    if (isWindow())
        setFixedSize(kClientWidth, kClientHeight);
    const QStringList headers{"ψ", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure),
                              "Ne, кВт", "Ne/N'e", "Kн", "ge, г/кВт·ч", "Qs, л/100км"};
    GridInit(sgEcon, headers, 1);
    // Samples set the column widths: the ratio columns are measured by a number such as 5.5555,
    // since their headings are short.
    GridAutoWidth(sgEcon, {"0.000", "Точка00", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure),
                           "Ne, кВт", "5.5555", "5.5555", "ge, г/кВт·ч", "Qs, л/100км"},
                  0, 0);
    // Set both ways on every showing, so the labels also disappear once the developer mode is
    // turned off.
    lQsmax->setVisible(st.bDevMode);
    lvQsmax->setVisible(st.bDevMode);
    const EconTexts t = EconTable(st);
    ShowGridTexts(sgEcon, t.sgEcon);
    // A refusal does not end the method: the grid is still fitted and contents_ still filled with
    // the rows that came back.
    if (!t.refusal.empty())
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(t.refusal), this);
    GridFitSize(sgEcon, 0, 0);
    if (st.bDevMode) {
        lQsmax->setText(QString::fromStdString(t.lQsmax));
        lvQsmax->setText(QString::fromStdString(t.lvQsmax));
    }
    contents_ = {};
    contents_.tables.push_back({"sgEcon", "", ShownRows(t.sgEcon, headers)});
    // Outside the developer mode the two lines stay out of contents_, as their labels stay off the
    // form; an empty text adds no line.
    if (st.bDevMode)
        for (const std::string& line : {t.lQsmax, t.lvQsmax})
            if (!line.empty())
                contents_.lines.push_back(line);
    contents_.graphs.push_back({"TfmGrEcon", windowTitle().toStdString()});
}

void TfmEcon::bbtnGrEconClick()
{
    // Stored before the graph opens, so that the choice is in the state when drawing starts.
    state().bShowPoint = cbShowPoint->isChecked();
    fmGrEcon->setWindowTitle(windowTitle());
    Seam::showModal(fmGrEcon);
    // The mark carries the fingerprint of the economy's inputs, which ties it to the data the
    // graph was opened for.
    markGraphSeen(&SharedState::bEcon, EconomyBasis(state()));
}
