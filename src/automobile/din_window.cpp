/*
 * Shows the table of the dynamic characteristic and opens its graph. Every showing of the dialog
 * goes through showEvent to FormShow, which computes the table anew, fills the grid and records
 * the same rows in contents_. The graph button passes the check box on through the shared state,
 * where DinTable has already left the points and scale ends to draw from.
 */
#include "automobile/din_window.h"

#include "automobile/auto_note.h"
#include "automobile/auto_units.h"
#include "automobile/dynamic_model.h"
#include "automobile/grid_texts.h"
#include "automobile/dynamic_graph.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/state.h"
#include "shell/string_grid.h"

#include <QCheckBox>
#include <QPushButton>

FormInstance<TfmDin> fmDin;

namespace {
constexpr int kClientWidth = 850;
constexpr int kClientHeight = 591;
constexpr int kGridTop = 8;
} // namespace

TfmDin::TfmDin(QWidget* parent) : GraphPageWindow(parent)
{
    setWindowTitle(kDinTitle);
    setFixedSize(kClientWidth, kClientHeight);
    sgDin = new StringGrid(this);
    sgDin->defaultRowHeight = 18;
    sgDin->move(8, kGridTop);
    bbtnGrDin = new QPushButton("График", this);
    bbtnGrDin->setGeometry(kClientWidth - 128, kGridTop, 112, 32);
    cbShowPoint = new QCheckBox("Показывать точки", this);
    cbShowPoint->setToolTip("Показывать расчетные точки на графике");
    cbShowPoint->setChecked(true);
    cbShowPoint->setGeometry(kClientWidth - 136, kGridTop + 40, 130, 20);
    connect(bbtnGrDin, &QPushButton::clicked, this, &TfmDin::bbtnGrDinClick);
    // Captures nothing and reads state() when it runs, so the note follows the inputs of that
    // moment; an empty list of steps becomes nullopt.
    bbtnNote = NewNoteButton(windowTitle(), this, []() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = DinSteps(state());
        if (steps.steps.empty())
            return std::nullopt;
        return std::move(steps.steps);
    });
    bbtnNote->setGeometry(kClientWidth - 176, kGridTop + 68, 160, 30);
}

void TfmDin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfmDin::FormShow()
{
    SharedState& st = state();
    // As a child widget inside another window the form's size is left alone here.
    if (isWindow())
        setFixedSize(kClientWidth, kClientHeight);
    const QStringList headers{"Передача", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure),
                              "Mд, Н·м", "Pк, Н", "Pв, Н", "D"};
    GridInit(sgDin, headers, 1);
    // Sample numbers replace the headings of the force and D columns, where a value can be wider
    // than its heading.
    GridAutoWidth(sgDin, {"Передача", "Точка", Auto::ShaftHeader(st.Measure), Auto::SpeedHeader(st.Measure),
                          "Mд, Н·м", "55555.5", "5555.5", "55,5555"},
                  0, 0);
    std::string refusal;
    const GridTexts table = DinTable(st, &refusal);
    ShowGridTexts(sgDin, table);
    contents_ = {};
    contents_.tables.push_back({"sgDin", "", ShownRows(table, headers)});
    contents_.graphs.push_back({"TfmGrDin", windowTitle().toStdString()});
    if (!refusal.empty())
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(refusal), this);
    // The height limit runs from the grid's top to 8 pixels above the bottom: 591 - 8 - 8 = 575.
    GridFitSize(sgDin, 0, kClientHeight - sgDin->y() - 8);
}

void TfmDin::bbtnGrDinClick()
{
    state().bShowPoint = cbShowPoint->isChecked();
    fmGrDin->setWindowTitle(windowTitle());
    Seam::showModal(fmGrDin);
    // The fingerprint of the inputs goes with the mark, so a graph seen for other inputs can be
    // told apart.
    markGraphSeen(&SharedState::bDin, DynamicBasis(state()));
}
