// The controls of the automobile wizard's own pages, placed by hand.
#include "automobile/auto_note.h"
#include "automobile/auto_wizard.h"

#include "automobile/auto_report_inputs.h"
#include "automobile/auto_results.h"
#include "automobile/calc_page_contents.h"
#include "shell/course_report.h"
#include "shell/input_edits.h"
#include "shell/label_width.h"
#include "shell/note_window.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/range_text.h"
#include "shell/report_table.h"
#include "shell/string_grid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Leaves the position to the caller, which either moves the edit or puts it in a grid. The object
// name matters beyond styling: inputRow() uses it as the key to find the caption and unit, so it
// must match the report table's name for that input.
QLineEdit* edit(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setFixedWidth(64);
    return e;
}

// A default text as the edit shows it: with the user's decimal separator.
QString decimal(const char* dotted)
{
    return QString::fromStdString(WithDecSep(dotted));
}

// With w left at 0 the label keeps its natural width. A positive w fixes it, which the captions
// beside the engine panel use to stop short of their edits.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 0)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    if (w > 0)
        l->setFixedWidth(w);
    return l;
}

// The geometry is in the parent's coordinates. Whatever is then placed on the panel counts from
// the panel's own corner, so moving or hiding the panel takes its contents along.
QFrame* panel(QWidget* parent, const char* name, QRect geometry)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameStyle(QFrame::NoFrame); // panels without bevels
    p->setGeometry(geometry);
    return p;
}

// Caption, edit and unit in one row of a grid.
void row(QGridLayout* grid, int r, int c, const QString& caption, QLineEdit* e, const QString& unit,
         QLabel** unitLabel = nullptr)
{
    // The caption and the unit are created without a parent. Adding them to a grid that is already
    // installed on a widget hands them to that widget, which then owns and deletes them. One row
    // takes three columns: c for the caption, c + 1 for the edit, c + 2 for the unit.
    auto* cap = new QLabel(caption);
    cap->setWordWrap(true);
    grid->addWidget(cap, r, c);
    grid->addWidget(e, r, c + 1);
    auto* u = new QLabel(unit);
    grid->addWidget(u, r, c + 2);
    // Callers pass a pointer here when the unit text has to change later, as with speed or tyre
    // size. The other units stay reachable through the grid only.
    if (unitLabel)
        *unitLabel = u;
}

// An input's row as its description gives it: caption, edit and unit, in
// the units the page opens with.
void inputRow(QGridLayout* grid, int r, int c, QLineEdit* e, QLabel** unitLabel = nullptr)
{
    // The result is dereferenced at once, so the edit must already carry its object name and the
    // automobile table must hold an entry under it. Inputs whose caption is written by hand go
    // through row() instead.
    const ReportInput& in = *InputOfEdit(AutomobileReportTable(), e->objectName().toStdString());
    // Variant 0 agrees with rgMeasure, which buildInputPage() starts on its first item, km/h and
    // min⁻¹.
    row(grid, r, c, QString::fromStdString(MeaningOf(in, 0)), e, QString::fromStdString(UnitOf(in, 0)), unitLabel);
}

// Constructing the layout on w installs it there, so w owns it and becomes the parent of the
// widgets added later. The margins suit a bare panel; group boxes override them to leave room for
// their title.
QGridLayout* gridOf(QWidget* w)
{
    auto* g = new QGridLayout(w);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    return g;
}

// The field starts empty. Its fixed size keeps the result column steady whatever the length of the
// number shown.
QLabel* resultField(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setFixedSize(80, 19);
    return l;
}

// Push buttons inside a dialog are auto-default in Qt, so Enter pressed in an edit could click one
// of them. Switching that off lets Enter in a field stay harmless to the page.
QPushButton* button(QWidget* parent, const QString& text, const char* name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds both variants of the page at once, on overlapping places: pAT covers the area of pMotor
// and of the engine dynamics fields to its right. Nothing is hidden here, so the choice of what is
// visible has to be made after this method. tsInput must exist before the call.
void TfmAuto::buildInputPage()
{
    QWidget* p = tsInput;
    // Two rows of switches above the panels at 120: the first of groups of
    // two rows, the second of groups with their items side by side.
    rgPramUskor = new RadioGroup("Высшая передача", {"Прямая", "Ускоряющая"}, false, p);
    rgPramUskor->setGeometry(8, 4, 150, 64);
    rgUskor = new RadioGroup("Ускоряющая", {"Рассчитать", "Задать"}, false, p);
    rgUskor->setGeometry(164, 4, 120, 64);
    rgUskor->setToolTip("Передаточное число КПП\nускоряющей передачи\nрассчитывается автоматически\nили задается вручную");
    eUskor = edit(p, "eUskor", decimal("0.8"));
    eUskor->move(290, 40);
    rgMeasure = new RadioGroup("Скорость движения, частота вращения",
                               {"v - км/ч, n - мин-¹", "v - м/с,   ω - рад/с"}, false, p);
    rgMeasure->setGeometry(400, 4, 250, 64);
    // The true flag sets the items side by side, so a height of 46 is enough; the groups built
    // with false stack their two items and take 64.
    rgMotor = new RadioGroup("Двигатель", {"Бензиновый", "Дизельный"}, true, p);
    rgMotor->setGeometry(8, 70, 200, 46);
    rgKamera = new RadioGroup("Камера сгорания", {"Неразделенная", "Разделенная"}, true, p);
    rgKamera->setGeometry(214, 70, 230, 46);
    cbNadduv = new QCheckBox("Турбонаддув", p);
    cbNadduv->move(454, 74);
    cbOhl = new QCheckBox("Промежуточное охлаждение", p);
    cbOhl->move(454, 96);
    rgmVobr = new RadioGroup("Двигатель", {"Рядный", "V-образный"}, false, p);
    rgmVobr->setGeometry(660, 4, 120, 64);
    for (RadioGroup* g : {rgPramUskor, rgUskor, rgMeasure, rgMotor, rgKamera, rgmVobr})
        g->setItemIndex(0);

    // Engine dynamics data beside the engine panel.
    lFPsi = label(p, "Угол открытия\nвыпускного клапана ψ", 485, 124, 150);
    // The columns are worked out by hand: captions start at 485 and are 150 wide, ending at 635;
    // edits start at 640 and are 64 wide, ending at 704; units start at 708. A wider caption or
    // edit means moving the columns after it.
    emFPsi = edit(p, "emFPsi");
    emFPsi->move(640, 128);
    lFPsiMeas = label(p, "º", 708, 130);
    lFTeta = label(p, "Угол развала\nблока цилиндров θ", 485, 154, 150);
    emFTeta = edit(p, "emFTeta");
    emFTeta->move(640, 158);
    lFTetaMeas = label(p, "º", 708, 160);
    lmp = label(p, "Масса поршня mп", 485, 190, 150);
    emmp = edit(p, "emmp");
    emmp->move(640, 186);
    lmpMeas = label(p, "кг/м²", 708, 190);
    lms = label(p, "Масса шатуна mш", 485, 216, 150);
    emms = edit(p, "emms");
    emms->move(640, 212);
    lmsMeas = label(p, "кг/м²", 708, 216);

    pMotor = panel(p, "pMotor", {8, 120, 470, 118});
    QGridLayout* gm = gridOf(pMotor);
    eicil = edit(pMotor, "eicil");
    ee = edit(pMotor, "ee");
    eSD = edit(pMotor, "eSD");
    eRL = edit(pMotor, "eRL");
    evp = edit(pMotor, "evp");
    inputRow(gm, 0, 0, eicil);
    inputRow(gm, 1, 0, ee);
    inputRow(gm, 2, 0, eSD);
    inputRow(gm, 3, 0, eRL);
    inputRow(gm, 4, 0, evp);
    gm->setColumnStretch(0, 1);

    // The stack below the shared area is tight: pAT ends at 120 + 148 = 268, this panel runs from
    // 270 to 298, and pgen starts at 300. Making one of them taller means shifting those below.
    pnn = panel(p, "pnn", {8, 270, 470, 28});
    QGridLayout* gn = gridOf(pnn);
    enn = edit(pnn, "enn");
    inputRow(gn, 0, 0, enn, &lnnMeas);
    // inputRow() hands back the unit label but not the caption, so the caption is fetched from its
    // cell. It is kept because its wording switches between rotation frequency and angular speed
    // along with the units.
    lnn = qobject_cast<QLabel*>(gn->itemAtPosition(0, 0)->widget());
    lnn->setObjectName("lnn");
    gn->setColumnStretch(0, 1);

    pAT = panel(p, "pAT", {8, 120, 842, 148});
    QGridLayout* ga = gridOf(pAT);
    ez = edit(pAT, "ez");
    emg = edit(pAT, "emg");
    eGmax = edit(pAT, "eGmax");
    evmax = edit(pAT, "evmax");
    ePsipr = edit(pAT, "ePsipr");
    ePsimax = edit(pAT, "ePsimax");
    eKPDtr = edit(pAT, "eKPDtr");
    eK = edit(pAT, "eK");
    eB = edit(pAT, "eB");
    eH = edit(pAT, "eH");
    // Two sets of three columns share this grid: 0 to 2 on the left and 3 to 5 on the right. That
    // is why the caption columns stretched below are 0 and 3.
    inputRow(ga, 0, 0, ez);
    // This row bypasses the report table: its caption and unit are fixed here, so a change of the
    // table's text for emg does not reach the page.
    row(ga, 1, 0, " Номинальная грузоподъемность mг", emg, "т");
    inputRow(ga, 2, 0, eGmax);
    inputRow(ga, 3, 0, evmax, &lvmaxMeas);
    inputRow(ga, 4, 0, ePsipr);
    inputRow(ga, 0, 3, ePsimax);
    inputRow(ga, 1, 3, eKPDtr);
    inputRow(ga, 2, 3, eK);
    inputRow(ga, 3, 3, eB);
    inputRow(ga, 4, 3, eH);
    ga->setColumnStretch(0, 1);
    ga->setColumnStretch(3, 1);

    pgen = panel(p, "pgen", {8, 300, 470, 28});
    QGridLayout* gg = gridOf(pgen);
    egen = edit(pgen, "egen");
    inputRow(gg, 0, 0, egen);
    gg->setColumnStretch(0, 1);

    // Texts that switch with the units keep one width: the edits stay put.
    KeepWidthFor(lnn, {"Номинальная частота вращения коленчатого вала nн",
                       "Номинальная угловая скорость коленчатого вала ωн"});
    KeepWidthFor(lvmaxMeas, {"км/ч", "м/с"});
    // The units of the engine, speed and consumption panels take one width:
    // their edits stand in one column.
    for (QFrame* panel : {pMotor, pnn, pgen}) {
        // The cast holds because gridOf() gave each of these panels its layout. The loop also
        // relies on every row having a label in column 2, which row() provides; a row added
        // without a unit label would leave nothing to cast there.
        auto* grid = static_cast<QGridLayout*>(panel->layout());
        for (int r = 0; r < grid->rowCount(); ++r)
            KeepWidthFor(qobject_cast<QLabel*>(grid->itemAtPosition(r, 2)->widget()),
                         {"г/кВт·ч", "мин-¹", "рад/с", "м/с"});
    }

    bbtnMotor = button(p, "Тепловой\nрасчет\nдвигателя", "bbtnMotor");
    bbtnMotor->setGeometry(8, 470, 110, 56);
}

// Builds the tyre data and both sets of engine coefficients, one for each engine type. tsData must
// exist before the call.
void TfmAuto::buildDataPage()
{
    QWidget* p = tsData;
    auto* tyres = new QGroupBox("Шины", p);
    tyres->setGeometry(8, 8, 520, 200);
    auto* gt = gridOf(tyres);
    // The larger top margin keeps the first row clear of the group box title.
    gt->setContentsMargins(8, 16, 8, 8);
    elamkol = edit(tyres, "elamkol");
    edelkol = edit(tyres, "edelkol");
    ebkol = edit(tyres, "ebkol");
    edkol = edit(tyres, "edkol");
    inputRow(gt, 0, 0, elamkol);
    inputRow(gt, 1, 0, edelkol);
    row(gt, 2, 0, "Ширина профиля шины b", ebkol, "дюйм.", &lTyrBMeas);
    row(gt, 3, 0, "Диаметр обода d", edkol, "дюйм.", &lTyrDMeas);
    // Each label is kept wide enough for both units, so switching between inches and millimetres
    // does not shift the radio groups in the next column.
    for (QLabel* unit : {lTyrBMeas, lTyrDMeas})
        KeepWidthFor(unit, {"дюйм.", "мм"});
    // Created without a parent; adding them to the grid below makes the tyres box their owner.
    // Each spans two rows in column 3, right of the units. Their first item, inches, matches the
    // unit texts given to the rows above.
    rgTyrB = new RadioGroup("Ширина профиля шины", {"дюймы", "мм"});
    rgTyrD = new RadioGroup("Диаметр обода", {"дюймы", "мм"});
    gt->addWidget(rgTyrB, 0, 3, 2, 1);
    gt->addWidget(rgTyrD, 2, 3, 2, 1);
    rgTyrB->setItemIndex(0);
    rgTyrD->setItemIndex(0);

    // The typical values beside the edits, written as the edits show numbers.
    auto typical = [](double min, double max, int decimals) {
        // The result goes into the unit column of row(), where these dimensionless coefficients
        // have no unit to show. The number of decimals must tell the ends apart: 0.07 and 0.08
        // need two, since with one both would round to 0.1.
        return QString::fromStdString(RangeText(min, max, decimals));
    };
    gbDiz = new QGroupBox("Двигатель", p);
    gbDiz->setGeometry(540, 8, 310, 150);
    auto* gd = gridOf(gbDiz);
    gd->setContentsMargins(8, 16, 8, 8);
    eDelnoDiz = edit(gbDiz, "eDelnoDiz", decimal("0.4"));
    eDeltareg = edit(gbDiz, "eDeltareg", decimal("0.075"));
    eDelGtx = edit(gbDiz, "eDelGtx", decimal("0.25"));
    row(gd, 0, 0, "Множитель для nmin", eDelnoDiz, typical(0.2, 0.4, 1));
    row(gd, 1, 0, "Степень неравномерности регулятора δр", eDeltareg, typical(0.07, 0.08, 2));
    row(gd, 2, 0, "Множитель для Gтх", eDelGtx, typical(0.2, 0.3, 1));

    // Stands at the same corner as gbDiz and bears the same title, so the two are alternatives for
    // one place. It is lower because it has two rows instead of three.
    gbKarb = new QGroupBox("Двигатель", p);
    gbKarb->setGeometry(540, 8, 310, 110);
    auto* gk = gridOf(gbKarb);
    gk->setContentsMargins(8, 16, 8, 8);
    eDelnoKarb = edit(gbKarb, "eDelnoKarb", decimal("0.2"));
    eDelnx = edit(gbKarb, "eDelnx", decimal("1.2"));
    row(gk, 0, 0, "Множитель для nmin", eDelnoKarb, typical(0.2, 0.4, 1));
    row(gk, 1, 0, "Множитель для nх", eDelnx, typical(1.1, 1.2, 1));

    bbtnSkor = button(p, "Скоростная\nхарактеристика\nдвигателя", "bbtnSkor");
    bbtnSkor->setGeometry(8, 470, 120, 56);
}

// Lays out the results at the left, the gear table at the right and the options of both
// characteristics below. The result fields are filled elsewhere; here they only get their captions
// and units. tsCalc must exist before the call.
void TfmAuto::buildCalcPage()
{
    QWidget* p = tsCalc;
    auto* results = new QWidget(p);
    results->setGeometry(8, 4, 430, 290);
    QGridLayout* gr = gridOf(results);
    // Caption, field and unit as the page's results describe them.
    const auto line = [&](int r, const char* name) {
        // The name serves twice, as the key of the result's description and as the field's object
        // name. It must be present in the result list, because the pointer found is dereferenced
        // directly.
        const ResultQuantity& q = *FindResult(AutoParamResultQuantities(), name);
        QLabel* field = resultField(results, name);
        auto* cap = new QLabel(QString::fromStdString(q.caption));
        cap->setWordWrap(true);
        gr->addWidget(cap, r, 0);
        gr->addWidget(field, r, 1);
        gr->addWidget(new QLabel(QString::fromStdString(q.unit)), r, 2);
        return field;
    };
    txtma = line(0, "txtma");
    txtGa = line(1, "txtGa");
    txtGg = line(2, "txtGg");
    // A second value for the same row: it sits in column 3 after the unit of txtGg and has no
    // caption of its own, so it does not go through line().
    txtGgRealy = resultField(results, "txtGgRealy");
    gr->addWidget(txtGgRealy, 2, 3);
    txtGo = line(3, "txtGo");
    txtFlob = line(4, "txtFlob");
    txtNen = line(5, "txtNen");
    txtio = line(6, "txtio");
    txtik1 = line(7, "txtik1");
    txtqz = line(8, "txtqz");
    txtrk = line(9, "txtrk");
    // The steps are made when the callback runs, so they follow the state and the overdrive choice
    // of that moment rather than those at building time. Item 1 of rgUskor means the overdrive
    // ratio is entered by hand.
    bbtnNote = NewNoteButton("Расчет", p, [this]() -> std::optional<std::vector<NoteStep>> {
        NoteSteps steps = AutoParamSteps(state(), rgUskor->itemIndex() == 1);
        // An empty list is turned into no value, which lets the button's code tell "nothing to
        // show" from a note with steps.
        if (steps.steps.empty())
            return std::nullopt;
        // The explicit move is needed: a member of a local object is not moved implicitly on
        // return, so the whole vector would be copied.
        return std::move(steps.steps);
    });
    gr->addWidget(bbtnNote, 10, 0, Qt::AlignLeft);
    gr->setColumnStretch(0, 1);
    gr->setRowStretch(11, 1); // the rows packed at the top

    label(p, automobile::kGearsTitle, 450, 6);
    sgTrans = new StringGrid(p);
    sgTrans->move(450, 24);

    gbDin = new QGroupBox("Динамическая характеристика", p);
    gbDin->setGeometry(8, 300, 300, 120);
    cbUniversDin = new QCheckBox("Универсальная", gbDin);
    cbUniversDin->move(10, 20);
    cbUniversDin->setChecked(true);
    rgGruzDin = new RadioGroup("Динамическая характеристика", {"порожнего автомобиля", "груженого автомобиля"},
                               false, gbDin);
    rgGruzDin->setGeometry(8, 44, 280, 66);
    // The two characteristics open with different loads: the dynamic one with the empty vehicle,
    // the economic one with the loaded vehicle, item 1 of its group.
    rgGruzDin->setItemIndex(0);

    gbEcon = new QGroupBox("Экономическая характеристика", p);
    gbEcon->setGeometry(450, 300, 400, 190);
    pEcon = panel(gbEcon, "pEcon", {4, 16, 392, 170});
    rgGruzEcon = new RadioGroup("Экономическая характеристика", {"порожнего автомобиля", "груженого автомобиля"},
                                false, pEcon);
    rgGruzEcon->setGeometry(0, 0, 220, 66);
    rgGruzEcon->setItemIndex(1);
    label(pEcon, "Плотность топлива ρ", 230, 8);
    ero = edit(pEcon, "ero", decimal("0.725"));
    ero->move(230, 26);
    label(pEcon, "кг/л", 300, 30);
    rgLinEcon = new RadioGroup("Число линий", {"Одна линия", "Три линии"}, false, pEcon);
    rgLinEcon->setGeometry(0, 72, 140, 62);
    // Three lines is the starting choice, in step with the three multipliers filled in below.
    rgLinEcon->setItemIndex(1);
    // The multipliers have a panel of their own, so they can be switched as one block when the
    // number of lines changes.
    pLinEcon = panel(pEcon, "pLinEcon", {150, 72, 200, 90});
    QGridLayout* gl = gridOf(pLinEcon);
    // Each edit holds a multiplier of ψпр, not a resistance value. With ψпр = 0.02 the defaults
    // 0.8, 1 and 1.2 stand for 0.016, 0.02 and 0.024.
    eDelPsi1 = edit(pLinEcon, "eDelPsi1", decimal("0.8"));
    eDelPsi2 = edit(pLinEcon, "eDelPsi2", "1");
    eDelPsi3 = edit(pLinEcon, "eDelPsi3", decimal("1.2"));
    row(gl, 0, 0, "ψ1 =", eDelPsi1, "ψпр");
    row(gl, 1, 0, "ψ2 =", eDelPsi2, "ψпр");
    row(gl, 2, 0, "ψ3 =", eDelPsi3, "ψпр");

    bbtnDin = button(p, "Динамическая\nхарактеристика\nавтомобиля", "bbtnDin");
    bbtnDin->setGeometry(8, 470, 120, 56);
    bbtnEcon = button(p, "Экономическая\nхарактеристика\nавтомобиля", "bbtnEcon");
    bbtnEcon->setGeometry(136, 470, 120, 56);
}

// Puts the navigation buttons at the same spot on every page, so stepping through the wizard needs
// no mouse movement. All ten pages must exist by now, as each button is created on its page.
void TfmAuto::buildPageButtons()
{
    // Takes the addresses of the member pointers and fills them in. A null back means the page has
    // no way back, and its name is then ignored, as on the first page.
    const auto pair = [](QWidget* page, QPushButton** back, QPushButton** forward, const char* backName,
                         const char* forwardName, const QString& forwardText = "Далее") {
        if (back) {
            *back = button(page, "Назад", backName);
            (*back)->setGeometry(640, 556, 100, 28);
        }
        *forward = button(page, forwardText, forwardName);
        (*forward)->setGeometry(748, 556, 100, 28);
    };
    pair(tsInput, nullptr, &bbtnInputForward, "", "bbtnInputForward");
    pair(tsMotor, &bbtnMotorBack, &bbtnMotorForward, "bbtnMotorBack", "bbtnMotorForward");
    pair(tsMotorPV, &bbtnMotorPVBack, &bbtnMotorPVForward, "bbtnMotorPVBack", "bbtnMotorPVForward");
    pair(tsMotorTZ, &bbtnMotorTZBack, &bbtnMotorTZForward, "bbtnMotorTZBack", "bbtnMotorTZForward");
    pair(tsMotorTsum, &bbtnMotorTsumBack, &bbtnMotorTsumForward, "bbtnMotorTsumBack", "bbtnMotorTsumForward");
    pair(tsData, &bbtnDataBack, &bbtnDataForward, "bbtnDataBack", "bbtnDataForward");
    pair(tsSkor, &bbtnSkorBack, &bbtnSkorForward, "bbtnSkorBack", "bbtnSkorForward");
    pair(tsCalc, &bbtnCalcBack, &bbtnCalcForward, "bbtnCalcBack", "bbtnCalcForward");
    pair(tsDin, &bbtnDinBack, &bbtnDinForward, "bbtnDinBack", "bbtnDinForward");
    // The last page has nowhere further to go, so its forward button reads «Готово».
    pair(tsEcon, &bbtnEconBack, &bbtnEconForward, "bbtnEconBack", "bbtnEconForward", "Готово");
    bbtnReport = NewCourseReportButton(CourseWork::Automobile, tsEcon);
    // The row on the last page fills up leftwards from the back button at 640: this one covers 532
    // to 632 and the ODT button 418 to 528. A longer caption would need both to be placed anew.
    bbtnReport->setGeometry(532, 556, 100, 28);
    bbtnNoteOdt = NewCourseReportButton(CourseWork::Automobile, tsEcon, {}, CourseFile::NoteOdt);
    bbtnNoteOdt->setGeometry(418, 556, 110, 28);
}
