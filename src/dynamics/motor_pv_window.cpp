/*
 * Builds the indicator diagram page and refills it from the shared state whenever the page is
 * shown. FormShow is the hub: it sets the title, picture and developer controls, asks
 * IndicatorShow for the texts, then passes them to the grids and labels and keeps a copy in
 * contents_. The CalcP and Reset buttons come back through the same path, so the Bezier
 * coefficients are read in one place, coefs(). The graph button copies the page's options into the
 * shared state and fmGrMotorPV before opening that window, and marks the graph as seen afterwards.
 */
#include "dynamics/motor_pv_window.h"

#include "dynamics/dynamics_results.h"
#include "dynamics/motor_pv_graph.h"
#include "shell/edit_readers.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/numeric_text.h"
#include "shell/pictures.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "shell/string_grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

FormInstance<TfmMotorPV> fmMotorPV;

namespace {

const char* const kPointsTitle = "Характерные точки";
const char* const kPolytropesTitle = "Политропы сжатия и расширения";
const char* const kInertiaTitle = "Удельные силы инерции";
constexpr int kClientWidth = 850;
constexpr int kClientHeight = 591;
constexpr int kGridTop = 24;

// The fixed size is common to the four engine pictures, which share one layout cell, so swapping
// them does not move the controls below.
PictureView* picture(const char* name, const char* resource, QWidget* parent)
{
    auto* image = new PictureView(resource, parent);
    image->setObjectName(name);
    image->setFixedSize(232, 256);
    return image;
}

QLineEdit* coefEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedSize(46, 19);
    return edit;
}

// The title label takes its parent from the grid, so the grid must already have one. The returned
// layout belongs to nobody until the caller adds it to another layout.
QVBoxLayout* titled(const QString& title, QWidget* grid)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(new QLabel(title, grid->parentWidget()));
    column->addWidget(grid);
    return column;
}

} // namespace

TfmMotorPV::TfmMotorPV(QWidget* parent) : GraphPageWindow(parent)
{
    setWindowTitle("Индикаторная диаграмма");
    setFixedSize(kClientWidth, kClientHeight);

    sgPoint = new StringGrid(this);
    sgPoli = new StringGrid(this);
    sgPj = new StringGrid(this);
    for (StringGrid* grid : {sgPoint, sgPoli, sgPj}) {
        grid->defaultRowHeight = 16;
        grid->setScrollBars(StringGrid::ScrollBars::Vertical);
    }
    sgPoint->setObjectName("sgPoint");
    sgPoli->setObjectName("sgPoli");
    sgPj->setObjectName("sgPj");
    GridInit(sgPoint, {"№", "Точка", "V, дм³", "P, МПа", "φ, º"}, 1);
    GridInit(sgPoli, {"№", "Vx, дм³", "Pcx, МПа", "Pzx, МПа"}, 1);
    GridInit(sgPj, {"φ, º", "cosφ+λcos2φ", "Pj, МПа", "φ, º"}, 1);

    txtmmvp = NewStaticText("txtmmvp", this);
    txtmmsk = NewStaticText("txtmmsk", this);
    txtmPs = NewStaticText("txtmPs", this);
    txtmCB = NewStaticText("txtmCB", this);

    imgB = picture("imgB", "pv_petrol.svg", this);
    imgBN = picture("imgBN", "pv_petrol_turbo.svg", this);
    imgD = picture("imgD", "pv_diesel.svg", this);
    imgDN = picture("imgDN", "pv_diesel_turbo.svg", this);

    rgGrMotorPV = new RadioGroup("Индикаторная диаграмма",
                                 {"Политропы сжатия и расширения", "Свернутая", "Свернутая с полуокружностями",
                                  "+ Развернутая (только Pг)", "+ Развернутая (Pг + Pj)",
                                  "Свернутая и развернутая полностью", "На все окно - только политропы ",
                                  "На все окно - только свернутая", "На все окно - только развернутая"},
                                 false, this);
    rgGrMotorPV->setObjectName("rgGrMotorPV");
    // Counted from zero, 5 is "Свернутая и развернутая полностью", the same default as
    // TfmGrMotorPV::Item. The index goes to the graph unchanged, so the order of these captions is
    // part of the contract with the drawing code.
    rgGrMotorPV->setItemIndex(5);
    cbShowPoint = new QCheckBox("Показывать точки", this);
    cbShowPoint->setToolTip("Показывать расчетные точки на графике");
    cbShowPoint->setChecked(true);
    bbtnGrMotorPV = new QPushButton("График", this);
    // Push buttons in a QDialog are auto-default, so without this Enter in an edit field could
    // press the button.
    bbtnGrMotorPV->setAutoDefault(false);
    cbTestGr = new QCheckBox("TEST\r\nPLOT", this);
    cbTestGr->hide();
    // Steps are built from the state and coefficients at the moment of the call, not those of
    // construction. An empty list is turned into nullopt.
    bbtnNote = NewNoteButton("Индикаторная диаграмма", this, [this]() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = IndicatorSteps(state(), coefs());
        if (steps.steps.empty())
            return std::nullopt;
        // A member of a local object is not moved implicitly on return, so std::move is what
        // avoids copying the vector.
        return std::move(steps.steps);
    });

    gbBezie = new QGroupBox("Кривая Безье c′-c″", this);
    eKmVc1 = coefEdit("eKmVc1", gbBezie);
    eKmPc1 = coefEdit("eKmPc1", gbBezie);
    eKmPc2 = coefEdit("eKmPc2", gbBezie);
    bbtnCalcP = new QPushButton("CalcP", gbBezie);
    bbtnReset = new QPushButton("Reset", gbBezie);
    auto* bezier = new QGridLayout(gbBezie);
    bezier->setContentsMargins(4, 2, 4, 4);
    const std::pair<const char*, QLineEdit*> coefs[] = {{"KmVc1", eKmVc1}, {"KmPc1", eKmPc1}, {"KmPc2", eKmPc2}};
    for (int i = 0; i < 3; ++i) {
        bezier->addWidget(new QLabel(coefs[i].first, gbBezie), i, 0);
        bezier->addWidget(coefs[i].second, i, 1);
    }
    bezier->addWidget(bbtnCalcP, 0, 2);
    bezier->addWidget(bbtnReset, 1, 2);
    for (QPushButton* b : {bbtnCalcP, bbtnReset})
        b->setAutoDefault(false);
    // The fields need their starting numbers before the first FormShow, because in developer mode
    // coefs() reads them.
    resetBezier();
    gbBezie->hide();

    auto* points = titled(kPointsTitle, sgPoint);
    points->addStretch();

    auto* middle = titled(kPolytropesTitle, sgPoli);
    middle->addSpacing(6);
    middle->addLayout(titled(kInertiaTitle, sgPj));
    middle->addSpacing(6);
    for (QLabel* field : {txtmmvp, txtmmsk, txtmPs, txtmCB})
        middle->addWidget(ResultLine(IndicatorResultQuantities(), field, this));
    middle->addSpacing(6);
    middle->addWidget(gbBezie);
    middle->addStretch();

    auto* pictures = new QGridLayout;
    // The pictures are stacked in cell (0, 0); FormShow leaves exactly one of them visible.
    for (PictureView* image : {imgB, imgBN, imgD, imgDN})
        pictures->addWidget(image, 0, 0);
    auto* right = new QVBoxLayout;
    right->addLayout(pictures);
    right->addWidget(rgGrMotorPV);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbShowPoint);
    buttons->addWidget(cbTestGr);
    right->addLayout(buttons);
    // Side by side: the corner below stays free for a wizard's page buttons.
    auto* actions = new QHBoxLayout;
    actions->addWidget(bbtnGrMotorPV);
    actions->addWidget(bbtnNote);
    right->addLayout(actions);
    right->addStretch();

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(8, 6, 8, 6);
    top->setSpacing(12);
    top->addLayout(points);
    top->addLayout(middle);
    top->addStretch();
    top->addLayout(right);

    connect(bbtnGrMotorPV, &QPushButton::clicked, this, &TfmMotorPV::bbtnGrMotorPVClick);
    connect(bbtnCalcP, &QPushButton::clicked, this, &TfmMotorPV::bbtnCalcPClick);
    connect(bbtnReset, &QPushButton::clicked, this, &TfmMotorPV::bbtnResetClick);
}

void TfmMotorPV::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Skipping them means a restore does not recompute the page.
    if (!event->spontaneous())
        FormShow();
}

// Outside developer mode the edits are ignored and default coefficients are returned, so numbers
// left in the hidden group cannot affect the diagram. In developer mode the braces fill
// BezierCoefs by position: KmVc1, KmPc1, KmPc2.
BezierCoefs TfmMotorPV::coefs() const
{
    if (!state().bDevMode)
        return {};
    return {EditToFloat(eKmVc1), EditToFloat(eKmPc1), EditToFloat(eKmPc2)};
}

// On refusal the function returns after the title, picture and developer controls are updated but
// before the grids, result labels and contents_ are touched, so those keep what the last
// successful run gave them.
void TfmMotorPV::FormShow()
{
    SharedState& st = state();
    setFixedSize(kClientWidth, kClientHeight);
    setWindowTitle(QString::fromStdString(IndicatorTitle(st)));
    // The two flags give four combinations and each picture takes one: with bDiz set and bNadduv
    // clear, only imgD is visible.
    imgB->setVisible(!st.bDiz && !st.bNadduv);
    imgBN->setVisible(!st.bDiz && st.bNadduv);
    imgD->setVisible(st.bDiz && !st.bNadduv);
    imgDN->setVisible(st.bDiz && st.bNadduv);
    gbBezie->setVisible(st.bDevMode);
    cbTestGr->setVisible(st.bDevMode);
    ApplyDynamicsTooltips(this, IndicatorResultQuantities());

    const IndicatorOutcome outcome = IndicatorShow(st, coefs());
    if (!outcome.ok) {
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(outcome.refusal), this);
        return;
    }
    // The limit is 591 − 24 = 567 pixels for each grid.
    const int maxHeight = kClientHeight - kGridTop;
    // Row counts follow the state, so each grid is cleared to its new number of rows and sized
    // before showTexts writes into it.
    GridClear(sgPoint, 0, PointRows(st));
    GridAutoWidth(sgPoint, {"55", "Точка", "V, дм³", "P, МПа", "720º"}, 0, 0);
    GridFitSize(sgPoint, 0, maxHeight);
    GridClear(sgPoli, 0, PoliRows(st));
    GridAutoWidth(sgPoli, {"55", "Vx, дм³", "Pcx, МПа", "Pzx, МПа"}, 0, 0);
    GridFitSize(sgPoli, 0, maxHeight);
    GridClear(sgPj, 0, 7);
    GridAutoWidth(sgPj, {"360º", "cosφ+λcos2φ", "Pjx, МПа", "360º"}, 0, 0);
    GridFitSize(sgPj, 0, maxHeight);
    showTexts(outcome.texts);
    keepContents(outcome.texts);
}

// Starts from an empty contents_, so nothing of an earlier run survives. It has to run after
// FormShow has set the window title, because the graph entry copies it.
void TfmMotorPV::keepContents(const IndicatorTexts& texts)
{
    const SharedState& st = state();
    contents_ = {};
    for (const auto& [name, text] : {std::pair{"txtmmvp", &texts.txtmmvp}, std::pair{"txtmmsk", &texts.txtmmsk},
                                     std::pair{"txtmPs", &texts.txtmPs}, std::pair{"txtmCB", &texts.txtmCB}})
        contents_.fields.push_back(ResultField(IndicatorResultQuantities(), name, st.Measure, *text));
    // The shapes count the header row too: sgPj is cleared to 7 data rows in FormShow and stored
    // here as 8 rows of 4 columns.
    contents_.tables = {
        {"sgPoint", kPointsTitle, Shaped(texts.sgPoint, PointRows(st) + 1, 5)},
        {"sgPoli", kPolytropesTitle, Shaped(texts.sgPoli, PoliRows(st) + 1, 4)},
        {"sgPj", kInertiaTitle, Shaped(texts.sgPj, 8, 4)},
    };
    contents_.graphs.push_back({"TfmGrMotorPV", windowTitle().toStdString()});
}

void TfmMotorPV::showTexts(const IndicatorTexts& texts)
{
    ShowGrid(sgPoint, texts.sgPoint);
    ShowGrid(sgPoli, texts.sgPoli);
    ShowGrid(sgPj, texts.sgPj);
    txtmmvp->setText(QString::fromStdString(texts.txtmmvp));
    txtmmsk->setText(QString::fromStdString(texts.txtmmsk));
    txtmPs->setText(QString::fromStdString(texts.txtmPs));
    txtmCB->setText(QString::fromStdString(texts.txtmCB));
}

void TfmMotorPV::bbtnCalcPClick()
{
    // Nothing is passed on: FormShow reads the edited coefficients itself through coefs().
    FormShow();
}

// The control coefficients as the model starts them, with the user's separator.
void TfmMotorPV::resetBezier()
{
    // A default-constructed BezierCoefs is also what coefs() returns outside developer mode, so
    // both take their start from the same numbers.
    const BezierCoefs start;
    eKmVc1->setText(QString::fromStdString(FloatToStrSep(start.KmVc1)));
    eKmPc1->setText(QString::fromStdString(FloatToStrSep(start.KmPc1)));
    eKmPc2->setText(QString::fromStdString(FloatToStrSep(start.KmPc2)));
}

void TfmMotorPV::bbtnResetClick()
{
    // The edits must be rewritten first, since the FormShow that follows reads them back.
    resetBezier();
    FormShow();
}

// The options are written before showModal because the graph window takes them as they stand when
// it is shown. The point switch travels through the shared state, the layout and test page through
// fields of the window.
void TfmMotorPV::bbtnGrMotorPVClick()
{
    state().bShowPoint = cbShowPoint->isChecked();
    fmGrMotorPV->setWindowTitle(windowTitle());
    fmGrMotorPV->Item = rgGrMotorPV->itemIndex();
    // Developer mode is tested again here, so a box left checked has no effect once the mode is
    // off.
    fmGrMotorPV->TestPage = state().bDevMode && cbTestGr->isChecked();
    Seam::showModal(fmGrMotorPV);
    // The basis is taken from the state after showModal returns, and recorded together with the
    // bMotorPV flag.
    markGraphSeen(&SharedState::bMotorPV, IndicatorBasis(state()));
}
