/*
 * Shows the speed characteristic: regime fields on the left, the table of points on the right, and
 * buttons for the graph and the note. The constructor builds the widgets without values; showing
 * the window runs FormShow, which has sgSkorFill calculate from the shared state and then copies
 * the texts into the widgets. FormShow ends with keepContents, which records what is shown as
 * fields, a table and a graph. The graph window is opened from here and reads the points that
 * sgSkorFill left in the state.
 */
#include "speed/speed_window.h"

#include "speed/speed_graph.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/state.h"
#include "shell/string_grid.h"
#include "shell/tooltips.h"
#include "shell/wizard_pages.h"
#include "speed/speed_model.h"
#include "speed/speed_note.h"
#include "speed/speed_report_inputs.h"
#include "speed/speed_results.h"
#include "speed/speed_table.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>

FormInstance<TfmSkor> fmSkor;

GraphPage SpeedPage(QWidget* sheet, QPushButton* forward)
{
    // The window is reached through a lambda, so fmSkor is looked up when the page asks for it and
    // not when the page is described. The flag and SpeedBasis are the same pair that
    // bbtnGrSkorClick hands to markGraphSeen; the two places must stay in step.
    return {sheet, forward, []() -> GraphPageWindow* { return fmSkor; }, &SharedState::bSkor, SpeedBasis};
}

namespace {

constexpr int kClientWidth = 850;
constexpr int kClientHeight = 591;
constexpr int kGridLeft = 400;
constexpr int kGridTop = 34;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The regimes as their rows name them, the slowest first.
const char* const kRegimes[] = {"Минимальный режим", "Режим максимального момента", "Экономичный режим",
                                "Номинальный режим", "Максимальный режим"};

// A sunken field of fixed size. Its object name is also the name of the result quantity, which
// valueRow relies on for its lookup.
QLabel* newStatic(const char* name, QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setFixedSize(60, 17);
    return text;
}

QLabel* newLabel(const char* name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// sgSkorDrawCell: every cell on a cleared background, its text centred,
// one pixel above the exact centre; the header row in the button colour.
class CentredCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the cell entirely by itself and does not call the base class, so no focus frame or
    // default selection look appears.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The option comes in as const and initStyleOption has to fill it, hence the copy.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index); // the cell's own font, where it has one
        const bool header = index.row() == 0;
        // The header row keeps its button colour even when it is selected.
        const bool current = !header && (cell.state & QStyle::State_Selected);
        const QPalette& palette = cell.palette;
        painter->fillRect(cell.rect, header    ? palette.button()
                                     : current ? palette.highlight()
                                               : palette.base());
        painter->setPen(current ? palette.highlightedText().color() : palette.text().color());
        painter->setFont(cell.font);
        painter->drawText(cell.rect.translated(0, -1), Qt::AlignCenter, index.data().toString());
    }
};

} // namespace

TfmSkor::TfmSkor(QWidget* parent) : GraphPageWindow(parent)
{
    // The listed hints give a dialog with a minimise and a close button but no maximise button, in
    // keeping with its fixed size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    // Title 0 is the petrol engine's text and only a placeholder; FormShow sets the one for the
    // actual engine.
    setWindowTitle(qs(SkorTitle(0)));

    buildRegimeFields();

    lSkor = newLabel("lSkor", qs(SkorTitle(0)), this);
    lSkor->move(kGridLeft, 12);
    lSkor->resize(440, 17);

    sgSkor = new StringGrid(this);
    sgSkor->setObjectName("sgSkor");
    sgSkor->move(kGridLeft, kGridTop);
    // A view does not take ownership of its delegate, so the grid is made its parent and deletes
    // it.
    sgSkor->setItemDelegate(new CentredCells(sgSkor));
    // Whole rows are selected, so making one cell of the nominal point current highlights the
    // entire row.
    sgSkor->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgSkor->setSelectionMode(QAbstractItemView::SingleSelection);
    sgSkor->setScrollBars(StringGrid::ScrollBars::Vertical);

    cbShowPoint = new QCheckBox("Показывать точки", this);
    cbShowPoint->setObjectName("cbShowPoint");
    cbShowPoint->setToolTip("Показывать расчетные точки на графике");
    // Set once at construction: the user's choice outlasts later calls of FormShow and is read
    // only when the graph is opened.
    cbShowPoint->setChecked(true);
    cbShowPoint->setGeometry(16, 420, 160, 17);

    bbtnGrSkor = new QPushButton("График", this);
    bbtnGrSkor->setObjectName("bbtnGrSkor");
    bbtnGrSkor->setAutoDefault(false);
    bbtnGrSkor->setGeometry(16, 448, 100, 30);

    // The steps are worked out from the state when the button asks for them, so the note follows
    // the current data. No steps gives nullopt instead of an empty list.
    bbtnNote = NewNoteButton("Скоростная характеристика", this, []() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = SkorSteps(state());
        if (steps.steps.empty())
            return std::nullopt;
        return std::move(steps.steps);
    });
    bbtnNote->setGeometry(16, 486, 160, 30);

    cbTestGr = new QCheckBox("TEST\nPLOT", this);
    cbTestGr->setObjectName("cbTestGr");
    cbTestGr->setGeometry(190, 420, 90, 30);
    // Both test boxes stay hidden until FormShow finds bDevMode set.
    cbTestGr->hide();
    cbTestLines = new QCheckBox("Тестовые линии\nна характеристике", this);
    cbTestLines->setObjectName("cbTestLines");
    cbTestLines->setGeometry(190, 456, 190, 30);
    cbTestLines->hide();

    connect(bbtnGrSkor, &QPushButton::clicked, this, &TfmSkor::bbtnGrSkorClick);
}

// Lays the fields out from top to bottom in the slowest-to-fastest order of kRegimes, with a
// regime's values under its speed. Fields whose text depends on the data are stored in members for
// FormShow to fill.
void TfmSkor::buildRegimeFields()
{
    auto* panel = new QWidget(this);
    panel->setGeometry(8, 8, 380, 400);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    int row = 0;
    // A row: the regime's name (or nothing), the value's label, its field, its unit.
    auto add = [&](const char* regime, QLabel* label, QLabel* field, QLabel* unit) {
        // An empty regime name leaves the first column blank, so the row reads as belonging to the
        // regime above.
        if (*regime)
            grid->addWidget(new QLabel(regime, panel), row, 0);
        grid->addWidget(label, row, 1);
        grid->addWidget(field, row, 2);
        grid->addWidget(unit, row, 3);
        ++row;
    };
    // The label, field and unit are passed as references to member pointers, so the row both
    // creates the widgets and stores them. Label and unit start empty because they depend on
    // Measure.
    auto speedRow = [&](const char* regime, QLabel*& label, const char* labelName, QLabel*& field,
                        const char* fieldName, QLabel*& unit, const char* unitName) {
        label = newLabel(labelName, "", panel);
        field = newStatic(fieldName, panel);
        unit = newLabel(unitName, "", panel);
        add(regime, label, field, unit);
    };
    auto valueRow = [&](QLabel*& field, const char* fieldName) {
        // Caption and unit come from the result list and do not change with Measure, so only the
        // field itself is kept. The name must be in the list, as the result is used unchecked.
        const ResultQuantity* r = FindResult(SkorResultQuantities(), fieldName);
        field = newStatic(fieldName, panel);
        add("", new QLabel(qs(r->caption), panel), field, new QLabel(qs(r->unit), panel));
    };

    speedRow(kRegimes[0], lno, "lno", txtno, "txtno", lnoMeas, "lnoMeas");
    speedRow(kRegimes[1], lnMmax, "lnMmax", txtnMmax, "txtnMmax", lnMmaxMeas, "lnMmaxMeas");
    valueRow(txtMmax, "txtMmax");
    speedRow(kRegimes[2], lngemin, "lngemin", txtngemin, "txtngemin", lngeminMeas, "lngeminMeas");
    valueRow(txtgemin, "txtgemin");
    speedRow(kRegimes[3], lnn, "lnn", txtnn, "txtnn", lnnMeas, "lnnMeas");
    valueRow(txtNen, "txtNen");
    valueRow(txtGtn, "txtGtn");
    valueRow(txtMn, "txtMn");
    valueRow(txtgen, "txtgen");
    speedRow(kRegimes[4], lnx, "lnx", txtnx, "txtnx", lnxMeas, "lnxMeas");
    // Built by hand instead of with valueRow because its label and unit must be kept too: all
    // three are hidden for a petrol engine.
    const ResultQuantity* gtx = FindResult(SkorResultQuantities(), "txtGtx");
    lGtx = newLabel("lGtx", qs(gtx->caption), panel);
    txtGtx = newStatic("txtGtx", panel);
    lGtxMeas = newLabel("lGtxMeas", qs(gtx->unit), panel);
    add("", lGtx, txtGtx, lGtxMeas);
    // The empty row after the last one takes the spare height and keeps the fields together at the
    // top.
    grid->setRowStretch(row, 1);
}

void TfmSkor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. The data is not recalculated then.
    if (!event->spontaneous())
        FormShow();
}

// The regimes' speeds in the unit chosen.
void TfmSkor::applyTooltips()
{
    // Only the unit is set, since the tooltips need it to choose between the two speed symbols.
    ReportValues values(SpeedReportTable());
    values.set("Measure", state().Measure == 1 ? "1" : "0");
    ApplyTooltips(this, {&values, &SkorResultQuantities(), {}});
}

// Fills the window from the state and returns false when the data is refused. In that case the
// fields, the grid and contents_ keep what they held before, because everything after the warning
// is skipped.
bool TfmSkor::FormShow()
{
    SharedState& st = state();
    // The fixed size applies only to a window of its own; as a child inside another widget its
    // size is left to the host.
    if (isWindow())
        setFixedSize(kClientWidth, kClientHeight);
    cbTestGr->setVisible(st.bDevMode);
    cbTestLines->setVisible(st.bDevMode);
    applyTooltips();

    // Besides returning the texts, this call writes the points and scale values to the state, so
    // it has to succeed before the graph can show the current data.
    const SkorTableOutcome outcome = sgSkorFill(st);
    if (!outcome.ok) {
        Seam::message(Seam::MessageKind::Warning, qs(outcome.refusal), this);
        return false;
    }
    const SkorTexts& t = outcome.texts;
    setWindowTitle(qs(t.title));
    lSkor->setText(qs(t.title));
    // The five speed units point to the same string, so they cannot differ from one another.
    const std::pair<QLabel*, const std::string*> shown[] = {
        {lno, &t.lno},           {lnMmax, &t.lnMmax},   {lngemin, &t.lngemin},     {lnn, &t.lnn},
        {lnx, &t.lnx},           {lnoMeas, &t.speedUnit}, {lnMmaxMeas, &t.speedUnit}, {lngeminMeas, &t.speedUnit},
        {lnnMeas, &t.speedUnit}, {lnxMeas, &t.speedUnit}, {txtno, &t.txtno},       {txtnMmax, &t.txtnMmax},
        {txtMmax, &t.txtMmax},   {txtngemin, &t.txtngemin}, {txtgemin, &t.txtgemin}, {txtnn, &t.txtnn},
        {txtNen, &t.txtNen},     {txtGtn, &t.txtGtn},   {txtMn, &t.txtMn},         {txtgen, &t.txtgen},
        {txtnx, &t.txtnx},
    };
    for (const auto& [label, text] : shown)
        label->setText(qs(*text));
    // Set on every filling, because the same window serves both engine kinds and the previous one
    // may have been the other.
    for (QLabel* label : {lGtx, txtGtx, lGtxMeas})
        label->setVisible(t.showGtx);
    if (t.showGtx)
        txtGtx->setText(qs(t.txtGtx));

    // Column widths from the sample texts, then the rows of the table.
    const QStringList samples{"55", "nд, мин-¹", "Ne, кВт", "Mд, Н·м", "Gт, кг/ч", "ge, г/кВт·ч"};
    QStringList headers;
    for (const std::string& h : t.grid[0])
        headers << qs(h);
    // The widths are fitted to the samples on a grid with one row; the second GridInit then sets
    // the real number of rows. That is one less than t.grid, whose first row is the header: 11 for
    // a diesel, 7 for a petrol engine.
    GridInit(sgSkor, headers, 1);
    GridAutoWidth(sgSkor, samples, 0, 0);
    GridInit(sgSkor, headers, static_cast<int>(t.grid.size()) - 1);
    // The height limit is what remains below the grid's top edge, 591 - 34 = 557 pixels.
    GridFitSize(sgSkor, 0, kClientHeight - kGridTop);
    for (int r = 1; r < static_cast<int>(t.grid.size()); ++r)
        for (int c = 0; c < static_cast<int>(t.grid[r].size()); ++c)
            sgSkor->setCell(c, r, qs(t.grid[r][c]));
    // Puts the selection on the nominal point, so the table opens with that row highlighted.
    sgSkor->setCurrentCell(t.currentRow, 0);
    // Comes last, so that contents are recorded only for a window that was filled completely.
    keepContents(t);
    return true;
}

// The regimes' fields from the top, a speed's caption after its regime's name.
void TfmSkor::keepContents(const SkorTexts& t)
{
    const int Measure = state().Measure;
    // Joins the regime's name with the symbol for the current unit, so the nominal speed is listed
    // as "Номинальный режим nн" or, for Measure 1, with ωн.
    auto speed = [&](int regime, const std::string& label, const char* name, const std::string& text) {
        return ShownField{name, std::string(kRegimes[regime]) + " " + ShownText(label), ShownText(text),
                          ShownText(t.speedUnit)};
    };
    auto value = [&](const char* name, const std::string& text) {
        return ResultField(SkorResultQuantities(), name, Measure, text);
    };
    // Cleared first because this runs each time the window is filled; otherwise tables and graphs
    // would pile up.
    contents_ = {};
    contents_.fields = {
        speed(0, t.lno, "txtno", t.txtno),
        speed(1, t.lnMmax, "txtnMmax", t.txtnMmax),
        value("txtMmax", t.txtMmax),
        speed(2, t.lngemin, "txtngemin", t.txtngemin),
        value("txtgemin", t.txtgemin),
        speed(3, t.lnn, "txtnn", t.txtnn),
        value("txtNen", t.txtNen),
        value("txtGtn", t.txtGtn),
        value("txtMn", t.txtMn),
        value("txtgen", t.txtgen),
        speed(4, t.lnx, "txtnx", t.txtnx),
    };
    // Listed only when the window shows it, so a petrol engine has no empty Gтх entry.
    if (t.showGtx)
        contents_.fields.push_back(value("txtGtx", t.txtGtx));
    contents_.tables.push_back({"sgSkor", t.title, t.grid});
    contents_.graphs.push_back({"TfmGrSkor", t.title});
}

// Copies the check boxes to the state and the graph window before showing it, as the graph has to
// know them when it draws. The graph is marked as seen only after showModal returns, together with
// the SpeedBasis of the state at that moment.
void TfmSkor::bbtnGrSkorClick()
{
    SharedState& st = state();
    st.bShowPoint = cbShowPoint->isChecked();
    fmGrSkor->setWindowTitle(windowTitle());
    fmGrSkor->testPattern = cbTestGr->isChecked();
    fmGrSkor->testLines = cbTestLines->isChecked();
    Seam::showModal(fmGrSkor);
    markGraphSeen(&SharedState::bSkor, SpeedBasis(st));
}
