/*
 * Shows the page with the table of specific normal and tangential forces, takes three flywheel
 * inputs and opens the diagram. The constructor builds the widgets once; FormShow refills the
 * table and the report contents from the shared state when the program shows the page. Leaving a
 * flywheel edit leads through eventFilter to its exit method and storeOnExit, which writes the
 * shared value or refuses it. The page counts as done once the diagram was opened, or at once
 * where it has none.
 */
#include "dynamics/motor_tz_window.h"

#include "dynamics/dynamics_widgets.h"
#include "dynamics/forces_model.h"
#include "dynamics/motor_tz_graph.h"
#include "shell/done_flags.h"
#include "shell/edit_readers.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "shell/string_grid.h"

#include <QEvent>

#include <cmath>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

FormInstance<TfmMotorTZ> fmMotorTZ;

namespace {

const char* const kTableTitle = "Удельные нормальные и тангенциальные силы";
constexpr int kClientWidth = 850;
constexpr int kClientHeight = 591;
constexpr int kGridTop = 24;

QLineEdit* flywheelEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedSize(56, 19);
    return edit;
}

// Reads a flywheel edit on leaving it: a typed value that makes no sense
// for the flywheel is refused, the shared value kept and the focus put back
// with the text selected. False when refused.
bool storeOnExit(QLineEdit* edit, double& to, std::string (*refusal)(double))
{
    if (!EditIsFloat(edit))
        return false;
    const double value = EditToFloat(edit);
    // An empty edit is not put to the refusal here; FlywheelInputRefusal tests the stored value
    // again when the flywheel is computed.
    if (!edit->text().trimmed().isEmpty()) {
        if (const std::string why = refusal(value); !why.empty()) {
            Seam::message(Seam::MessageKind::Warning, QString::fromStdString(why), edit);
            FocusWholeText(edit);
            return false;
        }
    }
    to = value;
    return true;
}

} // namespace

TfmMotorTZ::TfmMotorTZ(QWidget* parent) : GraphPageWindow(parent)
{
    setWindowTitle(kTZTitle);
    setFixedSize(kClientWidth, kClientHeight);

    sgTZ = new StringGrid(this);
    sgTZ->setObjectName("sgTZ");
    sgTZ->defaultRowHeight = 15;
    sgTZ->setScrollBars(StringGrid::ScrollBars::Vertical);
    GridInit(sgTZ, {"φ, º", "PΣ, МПа", "sin(φ+β)/cosβ", "T, МПа", "cos(φ+β)/cosβ", "Z, МПа", "Z1, МПа"}, 1);

    emDeln = flywheelEdit("emDeln", this);
    emkIm = flywheelEdit("emkIm", this);
    emkDm = flywheelEdit("emkDm", this);
    for (QLineEdit* edit : {emDeln, emkIm, emkDm})
        edit->installEventFilter(this);

    rgGrMotorTZ = new RadioGroup("Диаграммы T и Z",
                                 {"Тангенциальная T и нормальная Z", "На все окно - только T",
                                  "На все окно - только Z"},
                                 false, this);
    rgGrMotorTZ->setObjectName("rgGrMotorTZ");
    rgGrMotorTZ->setItemIndex(0);
    bbtnGrMotorTZ = new QPushButton("График", this);
    bbtnGrMotorTZ->setAutoDefault(false);
    eNoteFi = flywheelEdit("eNoteFi", this);
    eNoteFi->setText("30");
    eNoteFi->setToolTip("Угол из таблицы, для которого расчет с формулами\nпоказывает все подстановки");
    // Reads eNoteFi and the state at the time of the call, so the note follows later edits; a
    // refused angle gives nullopt instead of steps.
    bbtnNote = NewNoteButton(kTZTitle, this, [this]() -> std::optional<std::vector<NoteStep>> {
        const std::optional<int> angle = noteAngle();
        if (!angle)
            return std::nullopt;
        return TZSteps(state(), *angle).steps;
    });

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(new QLabel(kTableTitle, this));
    left->addWidget(sgTZ);
    left->addStretch();

    auto* inputs = new QGridLayout;
    inputs->setVerticalSpacing(8);
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Степень неравновмерности\r\nвращения коленвала δн", emDeln},
        {"Коэффициент для расчета\r\nмомента инерции маховика", emkIm},
        {"Коэффициент для расчета\r\nдиаметра маховика", emkDm}};
    for (int r = 0; r < 3; ++r) {
        inputs->addWidget(new QLabel(QString(rows[r].first).replace("\r\n", "\n"), this), r, 0);
        inputs->addWidget(rows[r].second, r, 1);
    }
    auto* right = new QVBoxLayout;
    right->addLayout(inputs);
    right->addSpacing(12);
    right->addWidget(rgGrMotorTZ);
    right->addWidget(bbtnGrMotorTZ);
    right->addSpacing(12);
    auto* note = new QHBoxLayout;
    note->addWidget(bbtnNote);
    note->addWidget(new QLabel("для φ, º", this));
    note->addWidget(eNoteFi);
    note->addStretch();
    right->addLayout(note);
    right->addStretch();

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(8, 6, 8, 6);
    top->setSpacing(16);
    top->addLayout(left);
    top->addLayout(right);
    top->addStretch();

    connect(bbtnGrMotorTZ, &QPushButton::clicked, this, &TfmMotorTZ::bbtnGrMotorTZClick);
}

std::optional<int> TfmMotorTZ::noteAngle()
{
    if (!EditIsFloat(eNoteFi))
        return std::nullopt;
    // An empty edit is no angle.
    const double fi = eNoteFi->text().trimmed().isEmpty() ? std::nan("") : EditToFloat(eNoteFi);
    // NaN stands for an empty edit, so one refusal call covers blank and wrong angles alike. The
    // cast below cuts off fractions, so it relies on TZAngleRefusal passing whole angles only.
    if (const std::string refusal = TZAngleRefusal(fi); !refusal.empty()) {
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(refusal), this);
        FocusWholeText(eNoteFi);
        return std::nullopt;
    }
    return static_cast<int>(fi);
}

void TfmMotorTZ::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // they do not refill the page.
    if (!event->spontaneous())
        FormShow();
}

bool TfmMotorTZ::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // A refused edit has the focus back with its text selected: its own
        // leaving would drop the selection again.
        const std::pair<QObject*, bool (TfmMotorTZ::*)()> exits[] = {
            {emDeln, &TfmMotorTZ::emDelnExit}, {emkIm, &TfmMotorTZ::emkImExit}, {emkDm, &TfmMotorTZ::emkDmExit}};
        // The comparison comes first, so only the edit that lost the focus runs its check. The
        // init-capture is there because C++17 does not let a lambda capture a structured binding
        // by its plain name.
        for (const auto& [edit, exit] : exits)
            if (watched == edit && !ExitCheck([this, exit = exit] { return (this->*exit)(); }))
                return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Brings the whole page in line with the state, which may have changed since the last showing:
// column visibility, diagram choice and done flag first, then the table and the report contents.
void TfmMotorTZ::FormShow()
{
    SharedState& st = state();
    setFixedSize(kClientWidth, kClientHeight);
    ApplyDynamicsTooltips(this, {});
    GridClear(sgTZ, 0, 26);
    GridAutoWidth(sgTZ, {"360º", "PΣx, МПа", "sin(φ+β)/cosβ", "Txx, МПа", "cos(φ+β)/cosβ", "Zxx, МПа", "Z1xx, МПа"},
                  0, 0);
    // Columns 4 to 6 are the cosine factor, Z and Z1. They are set both ways, so one hidden at an
    // earlier showing can come back.
    for (int c = 4; c <= 6; ++c)
        sgTZ->setColumnHidden(c, !TZColumnShown(st, c));
    // With bNoZ the hidden group is left at 1, T alone, because the button still passes its index
    // to the graph's Item.
    SetRadioIndexQuiet(rgGrMotorTZ, st.bNoZ ? 1 : 0);
    rgGrMotorTZ->setVisible(!st.bNoZ);
    // This has to come before the test of bMotorTZ below, so that a page without a diagram emits
    // graphSeen on this same showing.
    if (TZWithoutGraph(st)) {
        bbtnGrMotorTZ->hide();
        MarkDone(st, &SharedState::bMotorTZ, ForcesBasis(st));
    } else {
        bbtnGrMotorTZ->show();
    }
    if (st.bMotorTZ)
        emit graphSeen(); // no graph to wait for, or seen already
    GridFitSize(sgTZ, 0, kClientHeight - kGridTop);
    // One fill serves both the grid and the report, so the two start from the same texts; the
    // report then keeps only the columns shown.
    const GridTexts table = sgTZFill(st);
    ShowGrid(sgTZ, table);
    // Emptied first, since a second showing would otherwise add the table and the graph again.
    contents_ = {};
    contents_.tables.push_back({"sgTZ", kTableTitle,
                                TZShownColumns(st, Shaped(table, 27, 7))});
    if (!TZWithoutGraph(st))
        contents_.graphs.push_back({"TfmGrMotorTZ", windowTitle().toStdString()});
}

bool TfmMotorTZ::emDelnExit()
{
    return storeOnExit(emDeln, state().mDeln, DelnRefusal);
}

bool TfmMotorTZ::emkImExit()
{
    return storeOnExit(emkIm, state().mkIm, kImRefusal);
}

bool TfmMotorTZ::emkDmExit()
{
    return storeOnExit(emkDm, state().mkDm, kDmRefusal);
}

void TfmMotorTZ::bbtnGrMotorTZClick()
{
    // Item has to be set before the window is shown, because DrawGr chooses its curves by it. The
    // diagram is marked as seen after showModal returns.
    fmGrMotorTZ->setWindowTitle(windowTitle());
    fmGrMotorTZ->Item = rgGrMotorTZ->itemIndex();
    Seam::showModal(fmGrMotorTZ);
    markGraphSeen(&SharedState::bMotorTZ, ForcesBasis(state()));
}
