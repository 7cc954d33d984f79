// The controls of the tractor wizard's own pages, in rows and columns.
#include "tractor/trac_window.h"

#include "shell/course_report.h"
#include "shell/input_edits.h"
#include "shell/label_width.h"
#include "shell/note_window.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/range_text.h"
#include "shell/report_table.h"
#include "shell/string_grid.h"
#include "speed/speed_report_inputs.h"
#include "tractor/calc_page_contents.h"
#include "tractor/tractor_note.h"
#include "tractor/tractor_report_inputs.h"
#include "tractor/tractor_results.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// The page's column of rows, made with the first row.
QVBoxLayout* column(QWidget* page)
{
    // The layout is null until the first call, and later calls get the same column, so rows stand
    // in the order of the calls. The cast is unchecked: a page must not be given another kind of
    // layout.
    if (auto* layout = static_cast<QVBoxLayout*>(page->layout()))
        return layout;
    // A layout constructed with the page as its parent installs itself there, which is how the
    // next call finds it.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    return layout;
}

// A sunken field for a result. It starts empty and is filled by CalcNe or CalcKol; the fixed size
// keeps the rows from shifting when the text arrives.
QLabel* staticText(QWidget* parent, const char* name)
{
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setFixedSize(62, 17);
    return text;
}

QPushButton* pageButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog an auto-default button is pressed by Enter. Turning this off keeps Enter in an
    // edit from turning the page.
    b->setAutoDefault(false);
    b->setFixedSize(90, 28);
    return b;
}

QPushButton* shortcut(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // Higher than a page button because the captions run over three lines.
    b->setFixedSize(110, 52);
    return b;
}

// A caption, an edit and its unit in one row of a grid.
QLineEdit* editRow(QGridLayout* grid, int row, const QString& caption, const char* name, const QString& unit = {},
                   QLabel** unitLabel = nullptr, QLabel** captionLabel = nullptr)
{
    // The grid must already be installed on a widget, or there is no parent here. The row's
    // widgets become children of that panel, so hiding the panel hides the row with it.
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(caption, parent);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedSize(56, 19);
    // The unit label is made even for an empty unit, so that a caller can ask for it and the third
    // column is filled in each row.
    auto* units = new QLabel(unit, parent);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(units, row, 2);
    // The labels are handed back only to callers that change their text later, such as those whose
    // unit follows a switch.
    if (unitLabel)
        *unitLabel = units;
    if (captionLabel)
        *captionLabel = label;
    return edit;
}

// An input's row as its description gives it: caption, edit and unit, in
// the units the page opens with.
QLineEdit* inputRow(QGridLayout* grid, int row, const char* edit, QLabel** unitLabel = nullptr,
                    QLabel** captionLabel = nullptr)
{
    // The edit's name must be present in the report table, as the result is dereferenced at once.
    // The same name becomes the object name of the edit.
    const ReportInput& in = *InputOfEdit(TractorReportTable(), edit);
    return editRow(grid, row, QString::fromStdString(MeaningOf(in, 0)), edit, QString::fromStdString(UnitOf(in, 0)),
                   unitLabel, captionLabel);
}

QGridLayout* panelGrid(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The empty fourth column takes the spare width, so caption, edit and unit stay together at
    // the left.
    grid->setColumnStretch(3, 1);
    return grid;
}

// The page buttons at the lower right of a page, `first` before them.
void placeButtons(QWidget* page, QPushButton* back, QPushButton* forward, std::initializer_list<QPushButton*> first = {})
{
    // The row goes to the end of the page's column, so the page's own controls have to be in place
    // before this call.
    QVBoxLayout* layout = column(page);
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge.
    row->addStretch(1);
    for (QPushButton* button : first)
        row->addWidget(button);
    // The first page has nothing to go back to and passes null.
    if (back)
        row->addWidget(back);
    row->addWidget(forward);
    layout->addLayout(row);
}

} // namespace

// Lays out the task page: the switches in a row on top, below them the input panels at the left
// and the engine's layout, angles and masses at the right. Which of them are seen is decided
// later, by FormCreate, FormShow and the click handlers.
void TfmTrac::buildInputPage()
{
    QVBoxLayout* input = column(tsInput);
    auto* switches = new QHBoxLayout;
    rgTrac = new RadioGroup("Трактор", {"колесный", "гусеничный"}, false, tsInput);
    rgMotor = new RadioGroup("Двигатель", {"Бензиновый", "Дизельный"}, false, tsInput);
    rgKamera = new RadioGroup("Камера сгорания", {"Неразделенная", "Разделенная"}, false, tsInput);
    rgMeasure = new RadioGroup("Скорость движения, частота вращения",
                               {"v - км/ч, n - мин-¹", "v - м/с,   ω - рад/с"}, false, tsInput);
    rgTrac->setObjectName("rgTrac");
    rgMotor->setObjectName("rgMotor");
    rgKamera->setObjectName("rgKamera");
    rgMeasure->setObjectName("rgMeasure");
    // The page opens with a wheeled tractor, a diesel with an undivided chamber, and speeds in
    // km/h. These calls come before connectControls, so no handler of the wizard answers them.
    rgTrac->setItemIndex(0);
    rgMotor->setItemIndex(1);
    rgKamera->setItemIndex(0);
    rgMeasure->setItemIndex(0);
    auto* boost = new QVBoxLayout;
    cbNadduv = new QCheckBox("Турбонаддув", tsInput);
    cbNadduv->setObjectName("cbNadduv");
    cbOhl = new QCheckBox("Промежуточное охлаждение", tsInput);
    cbOhl->setObjectName("cbOhl");
    boost->addWidget(cbNadduv);
    boost->addWidget(cbOhl);
    boost->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{rgTrac, rgMotor, rgKamera, rgMeasure})
        switches->addWidget(w, 0, Qt::AlignTop);
    switches->addLayout(boost);
    switches->addStretch(1);
    input->addLayout(switches);

    auto* body = new QHBoxLayout;
    auto* panels = new QVBoxLayout;
    // Kept as a member because arrangePanels reorders the panels in this column at each showing.
    panelColumn_ = panels;
    pMotor = new QWidget(tsInput);
    pMotor->setObjectName("pMotor");
    QGridLayout* g = panelGrid(pMotor);
    eicil = inputRow(g, 0, "eicil");
    ee = inputRow(g, 1, "ee");
    eSD = inputRow(g, 2, "eSD");
    eRL = inputRow(g, 3, "eRL");
    evp = inputRow(g, 4, "evp");
    pnn = new QWidget(tsInput);
    pnn->setObjectName("pnn");
    g = panelGrid(pnn);
    // Caption and unit are both kept, since rgMeasureClick rewrites them for the angular speed.
    enn = inputRow(g, 0, "enn", &lnnMeas, &lnn);
    lnn->setObjectName("lnn");
    lnnMeas->setObjectName("lnnMeas");
    // Room is kept for either text, so changing the unit does not move the edits beside it.
    KeepWidthFor(lnn, {"Номинальная частота вращения коленчатого вала nн",
                       "Номинальная угловая скорость коленчатого вала ωн"});
    KeepWidthFor(lnnMeas, {"мин-¹", "рад/с"});
    pgen = new QWidget(tsInput);
    pgen->setObjectName("pgen");
    g = panelGrid(pgen);
    egen = inputRow(g, 0, "egen");
    pAT = new QWidget(tsInput);
    pAT->setObjectName("pAT");
    g = panelGrid(pAT);
    {
        // This row is built by hand because it holds two edits: the main gears in the edit column
        // and the transport gears behind them.
        auto* label = new QLabel("Число передач: основных", pAT);
        ez = new QLineEdit(pAT);
        ez->setObjectName("ez");
        ez->setFixedSize(56, 19);
        auto* gears = new QHBoxLayout;
        gears->addWidget(new QLabel(",   транспортных", pAT));
        ezt = new QLineEdit(pAT);
        ezt->setObjectName("ezt");
        ezt->setFixedSize(56, 19);
        gears->addWidget(ezt);
        gears->addStretch(1);
        g->addWidget(label, 0, 0);
        g->addWidget(ez, 0, 1);
        // The second caption and edit take the unit column and the spare column, so the first edit
        // still lines up with the rows below.
        g->addLayout(gears, 0, 2, 1, 2);
    }
    ePn1 = inputRow(g, 1, "ePn1");
    evn1 = inputRow(g, 2, "evn1", &lvn1Meas);
    lvn1Meas->setObjectName("lvn1Meas");
    evtrv = inputRow(g, 3, "evtrv", &lvtrvMeas);
    lvtrvMeas->setObjectName("lvtrvMeas");
    // The unit labels of both speeds change with rgMeasure, so each keeps room for the longer of
    // its two texts.
    for (QLabel* unit : {lvn1Meas, lvtrvMeas})
        KeepWidthFor(unit, {"км/ч", "м/с"});
    {
        // Again two edits in one row: rolling resistance in the edit column, grip across the two
        // columns after it.
        auto* label = new QLabel("Коэффициенты:  сопротивления качению f", pAT);
        ef = new QLineEdit(pAT);
        ef->setObjectName("ef");
        ef->setFixedSize(56, 19);
        auto* grip = new QHBoxLayout;
        grip->addWidget(new QLabel(", сцепления φ", pAT));
        efi = new QLineEdit(pAT);
        efi->setObjectName("efi");
        efi->setFixedSize(56, 19);
        grip->addWidget(efi);
        grip->addStretch(1);
        g->addWidget(label, 4, 0);
        g->addWidget(ef, 4, 1);
        g->addLayout(grip, 4, 2, 1, 2);
    }
    elamk = inputRow(g, 5, "elamk");
    eKPDtr = inputRow(g, 6, "eKPDtr");
    eXe = inputRow(g, 7, "eXe");
    QLabel* reminder = nullptr;
    // The efficiency has no unit, so the unit column shows how to find it: a permissible slip of
    // 0.15 gives 1 - 0.15 = 0.85. The label is asked for in order to colour it.
    eKPDb = editRow(g, 8, "КПД буксования ηб", "eKPDb", "ηб = 1 - δдоп", &reminder);
    // The palette is copied, changed and set again, because a widget hands out its own palette for
    // reading only.
    QPalette maroon = reminder->palette();
    maroon.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    reminder->setPalette(maroon);
    // This is only the first order; arrangePanels may put pnn before pAT when the wizard is shown.
    for (QWidget* p : {pMotor, pAT, pnn, pgen})
        panels->addWidget(p);
    // The captions of the four panels take one width: their edits stand in
    // one column whichever panels are shown.
    QList<QLabel*> captions;
    int widest = 0;
    // Two passes are needed, as the widest caption is known only after the four grids have been
    // walked. With captions 180, 240 and 210 wide, each gets at least 240.
    for (QWidget* p : {pMotor, pAT, pnn, pgen}) {
        auto* grid = static_cast<QGridLayout*>(p->layout());
        // A cell may be empty or hold something other than a label, so both are tested before the
        // caption is measured.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QLayoutItem* item = grid->itemAtPosition(r, 0))
                if (auto* caption = qobject_cast<QLabel*>(item->widget())) {
                    captions << caption;
                    widest = std::max(widest, caption->sizeHint().width());
                }
    }
    for (QLabel* caption : captions)
        caption->setMinimumWidth(widest);
    panels->addStretch(1);
    // The panels get the stretch, so extra page width goes to them and the engine column keeps its
    // own.
    body->addLayout(panels, 1);

    auto* engine = new QVBoxLayout;
    // The page opens with an in-line engine, for which rgmVobrClick keeps the bank angle out of
    // sight.
    rgmVobr = new RadioGroup("Двигатель", {"Рядный", "V-образный"}, true, tsInput);
    rgmVobr->setObjectName("rgmVobr");
    rgmVobr->setItemIndex(0);
    engine->addWidget(rgmVobr);
    auto* angles = new QGridLayout;
    // The captions and units of these four inputs are members because FormShow and rgmVobrClick
    // hide each input as a group of three.
    lFiTeta = new QLabel("Угол развала\nблока цилиндров θ", tsInput);
    emFiTeta = new QLineEdit(tsInput);
    emFiTeta->setObjectName("emFiTeta");
    emFiTeta->setFixedSize(56, 19);
    lFiTetaDeg = new QLabel("º", tsInput);
    lFiPsi = new QLabel("Угол открытия\nвыпускного клапана ψ", tsInput);
    emFiPsi = new QLineEdit(tsInput);
    emFiPsi->setObjectName("emFiPsi");
    emFiPsi->setFixedSize(56, 19);
    lFiPsiDeg = new QLabel("º", tsInput);
    lmp = new QLabel("Масса поршня mп", tsInput);
    emmp = new QLineEdit(tsInput);
    emmp->setObjectName("emmp");
    emmp->setFixedSize(56, 19);
    lmpMeas = new QLabel("кг/м²", tsInput);
    lms = new QLabel("Масса шатуна mш", tsInput);
    emms = new QLineEdit(tsInput);
    emms->setObjectName("emms");
    emms->setFixedSize(56, 19);
    lmsMeas = new QLabel("кг/м²", tsInput);
    int row = 0;
    // Each tuple is one row of caption, edit and unit. The bank angle comes first; its row takes
    // no widget space while it is hidden for an in-line engine.
    for (auto [label, edit, unit] : {std::tuple{lFiTeta, emFiTeta, lFiTetaDeg}, std::tuple{lFiPsi, emFiPsi, lFiPsiDeg},
                                     std::tuple{lmp, emmp, lmpMeas}, std::tuple{lms, emms, lmsMeas}}) {
        angles->addWidget(label, row, 0);
        angles->addWidget(edit, row, 1);
        angles->addWidget(unit, row, 2);
        ++row;
    }
    engine->addLayout(angles);
    engine->addStretch(1);
    bbtnMotor = shortcut("Тепловой\nрасчет\nдвигателя", "bbtnMotor", tsInput);
    // The stretch added before it holds this shortcut down at the lower right corner of the page's
    // body.
    engine->addWidget(bbtnMotor, 0, Qt::AlignRight);
    body->addLayout(engine);
    // The body takes the remaining height, which keeps the switches at the top and the page
    // buttons, added later, at the bottom.
    input->addLayout(body, 1);
}

// Lays out the data page: engine multipliers and traction range at the left, tyres or tracks at
// the right. Groups that exclude each other are both built here, and the click handlers show one
// of them.
void TfmTrac::buildDataPage()
{
    // The typical values beside the edits, written as the edits show numbers.
    auto typical = [](double min, double max, int decimals) {
        // These ranges are hints shown in the unit column; nothing on this page checks against
        // them. The number of decimals has to suit the range: 0.07 to 0.08 needs two, since with
        // one both ends would round to 0.1.
        return QString::fromStdString(RangeText(min, max, decimals));
    };
    QVBoxLayout* data = column(tsData);
    auto* dataRow = new QHBoxLayout;
    auto* engineGroups = new QVBoxLayout;
    gbDiz = new QGroupBox("Двигатель", tsData);
    gbDiz->setObjectName("gbDiz");
    QGridLayout* g = panelGrid(gbDiz);
    g->setContentsMargins(6, 6, 6, 6);
    // These rows are written out because Delno and Deltareg have one edit for each kind of engine,
    // so a single description from the table cannot caption both.
    eDelnoDiz = editRow(g, 0, "Множитель для nmin", "eDelnoDiz", typical(0.2, 0.4, 1));
    eDeltareg = editRow(g, 1, "Степень неравномерности регулятора δр", "eDeltareg", typical(0.07, 0.08, 2));
    eDelGtx = editRow(g, 2, "Множитель для Gтх", "eDelGtx", typical(0.2, 0.3, 1));
    gbKarb = new QGroupBox("Двигатель", tsData);
    gbKarb->setObjectName("gbKarb");
    g = panelGrid(gbKarb);
    g->setContentsMargins(6, 6, 6, 6);
    eDelnoKarb = editRow(g, 0, "Множитель для nmin", "eDelnoKarb", typical(0.2, 0.4, 1));
    eDelnx = editRow(g, 1, "Множитель для nх", "eDelnx", typical(1.1, 1.2, 1));
    // The speed inputs carry their defaults by kind of engine: the first is typed into the diesel
    // edits, the last into the petrol edits. Each list must hold at least one entry. The texts get
    // the decimal separator in use, so that they look like typed numbers.
    for (const auto& [edit, name] : {std::pair{eDelnoDiz, "Delno"}, {eDeltareg, "Deltareg"}, {eDelGtx, "DelGtx"}})
        edit->setText(QString::fromStdString(WithDecSep(SpeedReportInput(name).defaults.front().text)));
    // Deltareg goes into eDelnx here, the petrol meaning of the same input that InputSkor reads
    // back.
    for (const auto& [edit, name] : {std::pair{eDelnoKarb, "Delno"}, {eDelnx, "Deltareg"}})
        edit->setText(QString::fromStdString(WithDecSep(SpeedReportInput(name).defaults.back().text)));
    engineGroups->addWidget(gbDiz);
    engineGroups->addWidget(gbKarb);
    gbTagDiap = new QGroupBox("Тяговый диапазон трактора", tsData);
    gbTagDiap->setObjectName("gbTagDiap");
    auto* range = new QVBoxLayout(gbTagDiap);
    rgDelTag = new RadioGroup("Тяговый диапазон", {"Рассчитать", "Принять = 2 "}, true, gbTagDiap);
    rgDelTag->setObjectName("rgDelTag");
    // Item 0 computes the range from the two inputs below; item 1 takes it as 2.
    rgDelTag->setItemIndex(0);
    range->addWidget(rgDelTag);
    // The two edits have a panel of their own so that rgDelTagClick can hide them in one step.
    pTagDiap = new QWidget(gbTagDiap);
    pTagDiap->setObjectName("pTagDiap");
    g = panelGrid(pTagDiap);
    ePnp = inputRow(g, 0, "ePnp");
    eEpsTag = inputRow(g, 1, "eEpsTag");
    range->addWidget(pTagDiap);
    // The range group stands below both engine groups, and moves up because only one of those is
    // visible.
    engineGroups->addWidget(gbTagDiap);
    engineGroups->addStretch(1);
    dataRow->addLayout(engineGroups, 1);

    auto* running = new QVBoxLayout;
    gbTyre = new QGroupBox("Шины", tsData);
    gbTyre->setObjectName("gbTyre");
    g = panelGrid(gbTyre);
    g->setContentsMargins(6, 6, 6, 6);
    elamkol = inputRow(g, 0, "elamkol");
    edelkol = inputRow(g, 1, "edelkol");
    // The unit of the tyre sizes follows rgTyrB and rgTyrD and not the choice of speed units, so
    // it is given here and its label kept.
    ebkol = editRow(g, 2, "Ширина профиля шины b", "ebkol", "дюйм.", &lTyrBMeas);
    lTyrBMeas->setObjectName("lTyrBMeas");
    edkol = editRow(g, 3, "Диаметр обода d", "edkol", "дюйм.", &lTyrDMeas);
    lTyrDMeas->setObjectName("lTyrDMeas");
    // Switching between inches and millimetres must not move the edits, so room is kept for both.
    for (QLabel* unit : {lTyrBMeas, lTyrDMeas})
        KeepWidthFor(unit, {"дюйм.", "мм"});
    rgTyrB = new RadioGroup("Ширина профиля шины", {"дюймы", "мм"}, true, gbTyre);
    rgTyrB->setObjectName("rgTyrB");
    // Item 0 is inches, in agreement with the unit the row above was built with. If one is
    // changed, the other has to follow.
    rgTyrB->setItemIndex(0);
    rgTyrD = new RadioGroup("Диаметр обода", {"дюймы", "мм"}, true, gbTyre);
    rgTyrD->setObjectName("rgTyrD");
    rgTyrD->setItemIndex(0);
    // The switches run across caption, edit and unit, below the four rows of edits.
    g->addWidget(rgTyrB, 4, 0, 1, 3);
    g->addWidget(rgTyrD, 5, 0, 1, 3);
    gbTrack = new QGroupBox("Гусеницы", tsData);
    gbTrack->setObjectName("gbTrack");
    g = panelGrid(gbTrack);
    g->setContentsMargins(6, 6, 6, 6);
    elgus = inputRow(g, 0, "elgus");
    ezgus = inputRow(g, 1, "ezgus");
    // Tyres and tracks are both placed in the column; rgTracClick leaves one of them visible.
    running->addWidget(gbTyre);
    running->addWidget(gbTrack);
    running->addStretch(1);
    bbtnSkor = shortcut("Скоростная\nхарактеристика\nдвигателя", "bbtnSkor", tsData);
    running->addWidget(bbtnSkor, 0, Qt::AlignRight);
    dataRow->addLayout(running, 1);
    data->addLayout(dataRow, 1);
}

// Lays out the results page: a grid of named results at the left, the table of gears in the
// middle, the developer shortcut at the right. The fields stay empty until the Forward buttons of
// the earlier pages have computed them.
void TfmTrac::buildCalcPage()
{
    QVBoxLayout* calc = column(tsCalc);
    auto* calcRow = new QHBoxLayout;
    auto* results = new QGridLayout;
    results->setVerticalSpacing(4);
    // The wheel or sprocket radius lies on a panel of its own across the
    // three columns; with the same spacing and unit width its field stands
    // in line with the others.
    constexpr int kResultSpacing = 6;
    results->setHorizontalSpacing(kResultSpacing);
    // Each unit label is given room for the widest of these, which makes the unit column equally
    // wide in the grid and on the radius panels. A result with a new, wider unit needs its unit
    // added here.
    const QStringList units = {"кг", "кВт", "км/ч", "м/с", "м"};
    // Caption, field and unit as the page's results describe them.
    auto described = [](const char* name) -> const ResultQuantity& { return *FindResult(TractionResultQuantities(), name); };
    // Builds one row and returns the field with its unit label. Most callers take the field alone
    // and leave the unit to its parent widget.
    auto result = [&](int r, const char* name) {
        const ResultQuantity& q = described(name);
        auto* t = staticText(tsCalc, name);
        results->addWidget(new QLabel(QString::fromStdString(q.caption), tsCalc), r, 0);
        results->addWidget(t, r, 1);
        // The unit is the one for choice 0 of the speed units, the same the task page opens with.
        auto* u = new QLabel(QString::fromStdString(UnitOf(q, 0)), tsCalc);
        KeepWidthFor(u, units);
        results->addWidget(u, r, 2);
        return std::pair{t, u};
    };
    txtmt = result(0, "txtmt").first;
    txtKm = result(1, "txtKm").first;
    txtXp = result(2, "txtXp").first;
    txtNen = result(3, "txtNen").first;
    txtDelTag = result(4, "txtDelTag").first;
    txtDelOsn = result(5, "txtDelOsn").first;
    txtqz = result(6, "txtqz").first;
    // The speed is the one result here whose unit label is kept, because rgMeasureClick rewrites
    // it.
    std::tie(txtv1, lv1Meas) = result(7, "txtv1");
    lv1Meas->setObjectName("lv1Meas");
    txtiz1 = result(8, "txtiz1").first;
    // Returns the panel for placing in the grid and hands the field back through the reference, so
    // that one call sets both members.
    auto radiusPanel = [&](const char* panelName, const char* fieldName, QLabel*& field) {
        const ResultQuantity& q = described(fieldName);
        auto* panel = new QWidget(tsCalc);
        panel->setObjectName(panelName);
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(kResultSpacing);
        // The caption takes the spare width and so pushes field and unit to the right end, under
        // the columns of the grid above.
        l->addWidget(new QLabel(QString::fromStdString(q.caption), panel), 1);
        field = staticText(panel, fieldName);
        l->addWidget(field);
        auto* u = new QLabel(QString::fromStdString(q.unit), panel);
        KeepWidthFor(u, units);
        l->addWidget(u);
        return panel;
    };
    prk = radiusPanel("prk", "txtrk", txtrk);
    prno = radiusPanel("prno", "txtrno", txtrno);
    // Wheel and sprocket radius have a row each, and rgTracClick shows the one that suits the
    // tractor. Each panel spans the three columns.
    results->addWidget(prk, 9, 0, 1, 3);
    results->addWidget(prno, 10, 0, 1, 3);
    // The steps are worked out from the shared state when the callback is run, not when the page
    // is built, so they follow the latest input. An empty list is returned as no value at all.
    bbtnNote = NewNoteButton("Расчет", tsCalc, [this]() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = TractionSteps(state(), rgDelTag->itemIndex());
        if (steps.steps.empty())
            return std::nullopt;
        return std::move(steps.steps);
    });
    results->addWidget(bbtnNote, 11, 0, Qt::AlignLeft);
    // The empty row below the button takes the spare height and keeps the results close together
    // at the top.
    results->setRowStretch(12, 1);
    calcRow->addLayout(results);
    calcRow->addSpacing(20);
    auto* gears = new QVBoxLayout;
    gears->addWidget(new QLabel(tractor::kGearsTitle, tsCalc));
    // The grid has no headers or rows yet: FormCreate gives it the headers, CalcKol the gears and
    // the final height.
    sgTrans = new StringGrid(tsCalc);
    sgTrans->setObjectName("sgTrans");
    sgTrans->defaultRowHeight = 18;
    gears->addWidget(sgTrans);
    gears->addStretch(1);
    calcRow->addLayout(gears);
    calcRow->addStretch(1);
    auto* tagShortcut = new QVBoxLayout;
    // The stretch above the button moves it down to the lower edge of the page.
    tagShortcut->addStretch(1);
    bbtnTag = shortcut("Тяговая\nхарактеристика\nтрактора", "bbtnTag", tsCalc);
    tagShortcut->addWidget(bbtnTag);
    calcRow->addLayout(tagShortcut);
    calc->addLayout(calcRow, 1);
}

// Makes the buttons of the nine pages. It runs after the other builders because a button row is
// added at the end of a page's column and would otherwise stand above the page's controls.
void TfmTrac::buildPageButtons()
{
    bbtnInputForward = pageButton("Далее", "bbtnInputForward", tsInput);
    placeButtons(tsInput, nullptr, bbtnInputForward);

    // The engine pages' windows are embedded when reached.
    bbtnMotorBack = pageButton("Назад", "bbtnMotorBack", tsMotor);
    bbtnMotorForward = pageButton("Далее", "bbtnMotorForward", tsMotor);
    bbtnMotorPVBack = pageButton("Назад", "bbtnMotorPVBack", tsMotorPV);
    bbtnMotorPVForward = pageButton("Далее", "bbtnMotorPVForward", tsMotorPV);
    bbtnMotorTZBack = pageButton("Назад", "bbtnMotorTZBack", tsMotorTZ);
    bbtnMotorTZForward = pageButton("Далее", "bbtnMotorTZForward", tsMotorTZ);
    bbtnMotorTsumBack = pageButton("Назад", "bbtnMotorTsumBack", tsMotorTsum);
    bbtnMotorTsumForward = pageButton("Далее", "bbtnMotorTsumForward", tsMotorTsum);
    // These pages have no controls of their own, so their columns are created here, and the
    // stretch keeps the buttons at the bottom. The task, data and results pages need none, since
    // their content already takes the spare height. It has to come before placeButtons.
    for (QWidget* page : {tsMotor, tsMotorPV, tsMotorTZ, tsMotorTsum, tsSkor, tsTag})
        column(page)->addStretch(1);
    placeButtons(tsMotor, bbtnMotorBack, bbtnMotorForward);
    placeButtons(tsMotorPV, bbtnMotorPVBack, bbtnMotorPVForward);
    placeButtons(tsMotorTZ, bbtnMotorTZBack, bbtnMotorTZForward);
    placeButtons(tsMotorTsum, bbtnMotorTsumBack, bbtnMotorTsumForward);

    bbtnDataBack = pageButton("Назад", "bbtnDataBack", tsData);
    bbtnDataForward = pageButton("Далее", "bbtnDataForward", tsData);
    placeButtons(tsData, bbtnDataBack, bbtnDataForward);

    bbtnSkorBack = pageButton("Назад", "bbtnSkorBack", tsSkor);
    bbtnSkorForward = pageButton("Далее", "bbtnSkorForward", tsSkor);
    placeButtons(tsSkor, bbtnSkorBack, bbtnSkorForward);

    bbtnCalcBack = pageButton("Назад", "bbtnCalcBack", tsCalc);
    bbtnCalcForward = pageButton("Далее", "bbtnCalcForward", tsCalc);
    placeButtons(tsCalc, bbtnCalcBack, bbtnCalcForward);

    bbtnTagBack = pageButton("Назад", "bbtnTagBack", tsTag);
    // On the last page the forward button finishes the wizard: its handler resets the flags and
    // accepts the dialog.
    bbtnTagForward = pageButton("Готово", "bbtnTagForward", tsTag);
    bbtnReport = NewCourseReportButton(CourseWork::Tractor, tsTag);
    // These two buttons are not made by pageButton, so their size is set here to give the row one
    // height; the second is wider for its longer caption.
    bbtnReport->setFixedSize(90, 28);
    bbtnNoteOdt = NewCourseReportButton(CourseWork::Tractor, tsTag, {}, CourseFile::NoteOdt);
    bbtnNoteOdt->setFixedSize(110, 28);
    // The extra buttons appear in the order of the list, so the row reads note, report, back,
    // finish.
    placeButtons(tsTag, bbtnTagBack, bbtnTagForward, {bbtnNoteOdt, bbtnReport});
}
