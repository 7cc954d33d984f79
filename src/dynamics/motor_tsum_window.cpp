/*
 * Builds the total tangential force page and fills it from the shared state. Showing the page runs
 * FormShow, which adapts the controls to the engine and calls the member sgTsumFill; that runs the
 * model function of the same name, fits the grids, writes the result labels and hands the texts to
 * keepContents. Result texts may come back empty, and then both the label and the stored field
 * keep their former value. The graph button copies the chosen options into fmGrMotorTsum, shows it
 * and marks the graph as seen.
 */
#include "dynamics/motor_tsum_window.h"

#include "dynamics/dynamics_results.h"
#include "dynamics/tsum_model.h"
#include "dynamics/motor_tsum_graph.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "shell/string_grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

FormInstance<TfmMotorTsum> fmMotorTsum;

namespace {

const char* const kSumsTitle = "Суммарные тангенциальные силы";
const char* const kBanksTitle = "V-образный двигатель";
constexpr int kClientWidth = 850;
constexpr int kClientHeight = 591;
constexpr int kGridTop = 24;
constexpr int kFieldsWidth = 246;

// Empty text leaves the label as it is; keepContents follows the same rule for the stored fields.
void setIfShown(QLabel* field, const std::string& text)
{
    if (!text.empty())
        field->setText(QString::fromStdString(text));
}

} // namespace

TfmMotorTsum::TfmMotorTsum(QWidget* parent) : GraphPageWindow(parent)
{
    setWindowTitle(kTsumTitle);
    setFixedSize(kClientWidth, kClientHeight);

    sgTsum = new StringGrid(this);
    sgTsum->setObjectName("sgTsum");
    sgTsum->defaultRowHeight = 15;
    sgTsum->defaultColWidth = 60;
    sgTsum->setScrollBars(StringGrid::ScrollBars::Both);
    GridInit(sgTsum, {"φ, º", "T1, МПа", "ΣT, МПа"}, 1);
    sgTsum->setColWidth(0, 36);
    sgVobr = new StringGrid(this);
    sgVobr->setObjectName("sgVobr");
    sgVobr->defaultRowHeight = 13;
    sgVobr->defaultColWidth = 60;
    sgVobr->setScrollBars(StringGrid::ScrollBars::Vertical);
    // 27 data rows; with the header they make the 28 rows that keepContents stores.
    GridInit(sgVobr, {"φ, º", "Tп, МПа", "Tл, МПа", "Tп+л, МПа"}, 27);
    sgVobr->setColWidth(0, 36);
    sgVobr->setColWidth(3, 68);
    lVobr = new QLabel(kBanksTitle, this);

    txtmTsr = NewStaticText("txtmTsr", this);
    txtmNe = NewStaticText("txtmNe", this);
    txtmDelNe = NewStaticText("txtmDelNe", this);
    txtmAizb = NewStaticText("txtmAizb", this);
    txtmIo = NewStaticText("txtmIo", this);
    txtmIm = NewStaticText("txtmIm", this);
    txtmDm = NewStaticText("txtmDm", this);
    txtmmm = NewStaticText("txtmmm", this);
    lmFizb = new QLabel(this);
    lmFizb->setObjectName("lmFizb");
    lmFizb->hide();

    rgGrMotorTsum = new RadioGroup("Диаграмма ΣT",
                                   {"Без ΣT", "+ ΣT", "+ Fпол и Fотр", "+ Tср", "Все (+ Fизб)", "Без Fпол и Fотр"},
                                   false, this);
    rgGrMotorTsum->setObjectName("rgGrMotorTsum");
    // Index 5 is the last entry, "Без Fпол и Fотр", and matches the default of
    // TfmGrMotorTsum::Item. The drawing code compares these indices with fixed numbers, so entries
    // cannot be reordered here alone.
    rgGrMotorTsum->setItemIndex(5);
    cbGrMotorTsumOnly = new QCheckBox("ΣT на все окно\n(без Tп и Tл)", this);
    cbAlternate = new QCheckBox("Альтернативное\nпостроение Tп+Tл", this);
    cbAlternate->setChecked(true);
    bbtnGrMotorTSum = new QPushButton("График", this);
    bbtnGrMotorTSum->setAutoDefault(false);

    auto* sums = new QVBoxLayout;
    sums->setSpacing(2);
    sums->addWidget(new QLabel(kSumsTitle, this));
    sums->addWidget(sgTsum);
    sums->addStretch();
    auto* pairs = new QVBoxLayout;
    pairs->setSpacing(2);
    pairs->addWidget(lVobr);
    pairs->addWidget(sgVobr);
    pairs->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    for (QLabel* field : {txtmTsr, txtmNe, txtmDelNe, txtmAizb, txtmIo, txtmIm, txtmDm, txtmmm})
        right->addWidget(ResultLine(TsumResultQuantities(), field, this));
    right->addWidget(lmFizb);
    right->addSpacing(8);
    right->addWidget(rgGrMotorTsum);
    right->addWidget(cbGrMotorTsumOnly);
    right->addWidget(cbAlternate);
    right->addWidget(bbtnGrMotorTSum);
    // Captures nothing and reads the shared state when called, so the steps follow the current
    // engine. No steps means nullopt.
    bbtnNote = NewNoteButton(kTsumTitle, this, []() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = TsumSteps(state());
        if (steps.steps.empty())
            return std::nullopt;
        return std::move(steps.steps);
    });
    right->addWidget(bbtnNote);
    right->addStretch();

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(4, 6, 4, 6);
    top->setSpacing(6);
    top->addLayout(sums);
    top->addLayout(pairs);
    top->addStretch();
    top->addLayout(right);

    // clicked fires on the user's action but not on setChecked, so changing the box from code
    // would not run the handler.
    connect(cbGrMotorTsumOnly, &QCheckBox::clicked, this, &TfmMotorTsum::cbGrMotorTsumOnlyClick);
    connect(bbtnGrMotorTSum, &QPushButton::clicked, this, &TfmMotorTsum::bbtnGrMotorTSumClick);
}

void TfmMotorTsum::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A restore by the window system is spontaneous and leaves the page as it was.
    if (!event->spontaneous())
        FormShow();
}

void TfmMotorTsum::FormShow()
{
    const SharedState& st = state();
    setFixedSize(kClientWidth, kClientHeight);
    lmFizb->setVisible(st.bDevMode);
    ApplyDynamicsTooltips(this, TsumResultQuantities());
    // The pair table and both check boxes make sense only for a V engine and are hidden otherwise.
    for (QWidget* w : std::initializer_list<QWidget*>{lVobr, sgVobr, cbGrMotorTsumOnly, cbAlternate})
        w->setVisible(st.bVobr);
    // With more than two cylinders, ΣT alone excludes the alternative construction.
    // cbGrMotorTsumOnlyClick applies the same rule, so the two conditions must change together.
    if (st.bVobr && st.icil > 2)
        cbAlternate->setEnabled(!cbGrMotorTsumOnly->isChecked());
    sgTsumFill();
}

void TfmMotorTsum::sgTsumFill()
{
    SharedState& st = state();
    // The leading :: is required: plain sgTsumFill would find this member, which takes no
    // arguments, and not the model function.
    const TsumOutcome outcome = ::sgTsumFill(st);
    // The message and the outcome are tested separately: a text is shown even with ok set, and
    // only a false ok stops the filling.
    if (!outcome.refusal.empty())
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(outcome.refusal), this);
    if (!outcome.ok)
        return;
    const TsumTexts& t = outcome.texts;
    const int maxHeight = kClientHeight - kGridTop;
    if (st.bVobr)
        ShowGrid(sgVobr, t.sgVobr);
    // Must precede the sizing of sgTsum, which reads the resulting width of this grid.
    GridFitSize(sgVobr, 0, maxHeight);

    // The column count varies and is taken from the first row, so a successful outcome must hold
    // at least the header. That row is then left out of the data row count.
    const int columns = static_cast<int>(t.sgTsum.front().size());
    GridClear(sgTsum, columns, static_cast<int>(t.sgTsum.size()) - 1);
    ShowGrid(sgTsum, t.sgTsum);
    // Many columns scroll rather than push the fields out of the window.
    const int others = (st.bVobr ? sgVobr->width() + 6 : 0) + kFieldsWidth + 14;
    GridFitSize(sgTsum, kClientWidth - others, maxHeight);

    const std::pair<QLabel*, const std::string*> fields[] = {
        {txtmTsr, &t.txtmTsr}, {txtmNe, &t.txtmNe}, {txtmDelNe, &t.txtmDelNe}, {txtmAizb, &t.txtmAizb},
        {txtmIo, &t.txtmIo},   {txtmIm, &t.txtmIm}, {txtmDm, &t.txtmDm},       {txtmmm, &t.txtmmm}};
    for (const auto& [field, text] : fields)
        setIfShown(field, *text);
    lmFizb->setText(QString::fromStdString(t.lmFizb));
    keepContents(t);
}

// A field whose text is not given keeps the one it had.
void TfmMotorTsum::keepContents(const TsumTexts& t)
{
    const SharedState& st = state();
    const std::pair<const char*, const std::string*> fields[] = {
        {"txtmTsr", &t.txtmTsr}, {"txtmNe", &t.txtmNe}, {"txtmDelNe", &t.txtmDelNe}, {"txtmAizb", &t.txtmAizb},
        {"txtmIo", &t.txtmIo},   {"txtmIm", &t.txtmIm}, {"txtmDm", &t.txtmDm},       {"txtmmm", &t.txtmmm}};
    std::vector<ShownField> shown;
    for (const auto& [name, text] : fields) {
        shown.push_back(ResultField(TsumResultQuantities(), name, st.Measure, *text));
        // An empty text is replaced by the one stored under the same name. This lookup needs the
        // old contents_, which is why it is cleared only after the loop.
        if (text->empty())
            for (const ShownField& before : contents_.fields)
                if (before.name == name)
                    shown.back().text = before.text;
    }
    contents_ = {};
    contents_.fields = shown;
    contents_.tables.push_back({"sgTsum", kSumsTitle, t.sgTsum});
    if (st.bVobr)
        contents_.tables.push_back({"sgVobr", kBanksTitle, Shaped(t.sgVobr, 28, 4)});
    // Stored only in developer mode, the same condition under which the label is visible.
    if (st.bDevMode && !t.lmFizb.empty())
        contents_.lines.push_back(t.lmFizb);
    contents_.graphs.push_back({"TfmGrMotorTsum", windowTitle().toStdString()});
}

void TfmMotorTsum::cbGrMotorTsumOnlyClick()
{
    // isHidden is true only for a widget hidden explicitly, so this tells a V engine from the
    // others. The limit of 3 equals the "> 2" in FormShow.
    if (!cbAlternate->isHidden() && state().icil >= 3)
        cbAlternate->setEnabled(!cbGrMotorTsumOnly->isChecked());
}

void TfmMotorTsum::bbtnGrMotorTSumClick()
{
    fmGrMotorTsum->setWindowTitle(windowTitle());
    fmGrMotorTsum->Item = rgGrMotorTsum->itemIndex();
    fmGrMotorTsum->OnlySum = cbGrMotorTsumOnly->isChecked();
    // Checked and enabled go over separately, because a disabled box can still be checked and
    // DrawGr uses both.
    fmGrMotorTsum->AlternateChecked = cbAlternate->isChecked();
    fmGrMotorTsum->AlternateEnabled = cbAlternate->isEnabled();
    Seam::showModal(fmGrMotorTsum);
    // Reached once showModal has returned; the basis is computed from the state at that point.
    markGraphSeen(&SharedState::bMotorTsum, TsumBasis(state()));
}
