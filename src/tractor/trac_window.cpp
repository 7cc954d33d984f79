#include "tractor/trac_window.h"

#include "dynamics/motor_tz_window.h"
#include "shell/course_report.h"
#include "shell/detail_forms.h"
#include "shell/done_flags.h"
#include "shell/edit_readers.h"
#include "shell/fitting_tabs.h"
#include "shell/label_width.h"
#include "shell/modal_seam.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/range_text.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "shell/string_grid.h"
#include "shell/units.h"
#include "shell/variant_menu.h"
#include "shell/wizard_pages.h"
#include "speed/speed_model.h"
#include "speed/speed_report_inputs.h"
#include "speed/speed_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "tractor/grid_fill.h"
#include "tractor/tag_window.h"
#include "tractor/trac_tooltips.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor/tractor_report_inputs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

FormInstance<TfmTrac> fmTrac;

namespace {

constexpr int kClientWidth = 858;
constexpr int kClientHeight = 616;

QString speedUnit(int Measure)
{
    return VehicleSpeedUnit(Measure);
}

// Rounded halves to even; beyond the int range held at its ends.
int whole(double value)
{
    return static_cast<int>(std::clamp(std::nearbyint(value), -2.0e9, 2.0e9));
}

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
    b->setAutoDefault(false);
    b->setFixedSize(90, 28);
    return b;
}

QPushButton* shortcut(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFixedSize(110, 52);
    return b;
}

// A caption, an edit and its unit in one row of a grid.
QLineEdit* editRow(QGridLayout* grid, int row, const QString& caption, const char* name, const QString& unit = {},
                   QLabel** unitLabel = nullptr, QLabel** captionLabel = nullptr)
{
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(caption, parent);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedSize(56, 19);
    auto* units = new QLabel(unit, parent);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(units, row, 2);
    if (unitLabel)
        *unitLabel = units;
    if (captionLabel)
        *captionLabel = label;
    return edit;
}

QGridLayout* panelGrid(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    return grid;
}

// The page buttons at the lower right of a page, `first` before them.
void placeButtons(QWidget* page, QPushButton* back, QPushButton* forward, QPushButton* first = nullptr)
{
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    if (first)
        row->addWidget(first);
    if (back)
        row->addWidget(back);
    row->addWidget(forward);
    layout->addLayout(row);
}

QWidget* newPage(QTabWidget* pages, const QString& caption, const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    pages->addTab(page, caption);
    return page;
}

} // namespace

TfmTrac::TfmTrac(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Тяговый расчет трактора");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    KeepOpenOnEscape(this);
    MainMenu = NewVariantMenuBar(this);
    pcAT = new FittingTabWidget(this);
    pcAT->setObjectName("pcAT");
    placePages();
    pcAT->tabBar()->installEventFilter(this);

    tsInput = newPage(pcAT, "Задание", "tsInput");
    tsMotor = newPage(pcAT, "Тепловой расчет", "tsMotor");
    tsMotorPV = newPage(pcAT, "p-V, p-φ", "tsMotorPV");
    tsMotorTZ = newPage(pcAT, "T, Z", "tsMotorTZ");
    tsMotorTsum = newPage(pcAT, "ΣT", "tsMotorTsum");
    tsData = newPage(pcAT, "Данные", "tsData");
    tsSkor = newPage(pcAT, "Скоростная характеристика", "tsSkor");
    tsCalc = newPage(pcAT, "Расчет", "tsCalc");
    tsTag = newPage(pcAT, "Тяговая характеристика", "tsTag");

    // --- "Задание" ---
    auto* input = static_cast<QVBoxLayout*>(tsInput->layout());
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
    panelColumn_ = panels;
    pMotor = new QWidget(tsInput);
    pMotor->setObjectName("pMotor");
    QGridLayout* g = panelGrid(pMotor);
    eicil = editRow(g, 0, "Число цилиндров i", "eicil");
    ee = editRow(g, 1, "Степень сжатия ε", "ee");
    eSD = editRow(g, 2, "Отношение хода поршня к диаметру цилиндра S/D", "eSD");
    eRL = editRow(g, 3, "Отношение радиуса кривошипа к длине шатуна R/L", "eRL");
    evp = editRow(g, 4, "Скорость поршня при номинальной мощности vп", "evp", "м/с");
    pnn = new QWidget(tsInput);
    pnn->setObjectName("pnn");
    g = panelGrid(pnn);
    enn = editRow(g, 0, "Номинальная частота вращения коленчатого вала nн", "enn", "мин-¹", &lnnMeas, &lnn);
    lnn->setObjectName("lnn");
    lnnMeas->setObjectName("lnnMeas");
    KeepWidthFor(lnn, {"Номинальная частота вращения коленчатого вала nн",
                       "Номинальная угловая скорость коленчатого вала ωн"});
    KeepWidthFor(lnnMeas, {"мин-¹", "рад/с"});
    pgen = new QWidget(tsInput);
    pgen->setObjectName("pgen");
    g = panelGrid(pgen);
    egen = editRow(g, 0, "Удельный расход топлива gен", "egen", "г/кВт·ч");
    pAT = new QWidget(tsInput);
    pAT->setObjectName("pAT");
    g = panelGrid(pAT);
    {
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
        g->addLayout(gears, 0, 2, 1, 2);
    }
    ePn1 = editRow(g, 1, "Номинальная сила тяги на первой передаче Pн1", "ePn1", "кН");
    evn1 = editRow(g, 2, "Рабочая скорость движения при номинальной силе тяги Vн1", "evn1", "км/ч", &lvn1Meas);
    lvn1Meas->setObjectName("lvn1Meas");
    evtrv = editRow(g, 3, "Скорость движения на высшей транспортной передаче Vтрв", "evtrv", "км/ч", &lvtrvMeas);
    lvtrvMeas->setObjectName("lvtrvMeas");
    for (QLabel* unit : {lvn1Meas, lvtrvMeas})
        KeepWidthFor(unit, {"км/ч", "м/с"});
    {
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
    elamk = editRow(g, 5, "Коэфициент нагрузки ведущих колес λк", "elamk");
    eKPDtr = editRow(g, 6, "КПД трансмиссии ηтр", "eKPDtr");
    eXe = editRow(g, 7, "Коэффициент эксплуатационной загрузки двигателя χэ", "eXe");
    QLabel* reminder = nullptr;
    eKPDb = editRow(g, 8, "КПД буксования ηб", "eKPDb", "ηб = 1 - δдоп", &reminder);
    QPalette maroon = reminder->palette();
    maroon.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    reminder->setPalette(maroon);
    for (QWidget* p : {pMotor, pAT, pnn, pgen})
        panels->addWidget(p);
    // The captions of the four panels take one width: their edits stand in
    // one column whichever panels are shown.
    QList<QLabel*> captions;
    int widest = 0;
    for (QWidget* p : {pMotor, pAT, pnn, pgen}) {
        auto* grid = static_cast<QGridLayout*>(p->layout());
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
    body->addLayout(panels, 1);

    auto* engine = new QVBoxLayout;
    rgmVobr = new RadioGroup("Двигатель", {"Рядный", "V-образный"}, true, tsInput);
    rgmVobr->setObjectName("rgmVobr");
    rgmVobr->setItemIndex(0);
    engine->addWidget(rgmVobr);
    auto* angles = new QGridLayout;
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
    engine->addWidget(bbtnMotor, 0, Qt::AlignRight);
    body->addLayout(engine);
    input->addLayout(body, 1);

    bbtnInputForward = pageButton("Далее", "bbtnInputForward", tsInput);
    placeButtons(tsInput, nullptr, bbtnInputForward);

    // --- engine pages: their windows are embedded when reached ---
    bbtnMotorBack = pageButton("Назад", "bbtnMotorBack", tsMotor);
    bbtnMotorForward = pageButton("Далее", "bbtnMotorForward", tsMotor);
    bbtnMotorPVBack = pageButton("Назад", "bbtnMotorPVBack", tsMotorPV);
    bbtnMotorPVForward = pageButton("Далее", "bbtnMotorPVForward", tsMotorPV);
    bbtnMotorTZBack = pageButton("Назад", "bbtnMotorTZBack", tsMotorTZ);
    bbtnMotorTZForward = pageButton("Далее", "bbtnMotorTZForward", tsMotorTZ);
    bbtnMotorTsumBack = pageButton("Назад", "bbtnMotorTsumBack", tsMotorTsum);
    bbtnMotorTsumForward = pageButton("Далее", "bbtnMotorTsumForward", tsMotorTsum);
    for (QWidget* page : {tsMotor, tsMotorPV, tsMotorTZ, tsMotorTsum, tsSkor, tsTag})
        static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    placeButtons(tsMotor, bbtnMotorBack, bbtnMotorForward);
    placeButtons(tsMotorPV, bbtnMotorPVBack, bbtnMotorPVForward);
    placeButtons(tsMotorTZ, bbtnMotorTZBack, bbtnMotorTZForward);
    placeButtons(tsMotorTsum, bbtnMotorTsumBack, bbtnMotorTsumForward);

    // --- "Данные" ---
    // The typical values beside the edits, written as the edits show numbers.
    auto typical = [](double min, double max, int decimals) {
        return QString::fromStdString(RangeText(min, max, decimals));
    };
    auto* data = static_cast<QVBoxLayout*>(tsData->layout());
    auto* dataRow = new QHBoxLayout;
    auto* engineGroups = new QVBoxLayout;
    gbDiz = new QGroupBox("Двигатель", tsData);
    gbDiz->setObjectName("gbDiz");
    g = panelGrid(gbDiz);
    g->setContentsMargins(6, 6, 6, 6);
    eDelnoDiz = editRow(g, 0, "Множитель для nmin", "eDelnoDiz", typical(0.2, 0.4, 1));
    eDeltareg = editRow(g, 1, "Степень неравномерности регулятора δр", "eDeltareg", typical(0.07, 0.08, 2));
    eDelGtx = editRow(g, 2, "Множитель для Gтх", "eDelGtx", typical(0.2, 0.3, 1));
    gbKarb = new QGroupBox("Двигатель", tsData);
    gbKarb->setObjectName("gbKarb");
    g = panelGrid(gbKarb);
    g->setContentsMargins(6, 6, 6, 6);
    eDelnoKarb = editRow(g, 0, "Множитель для nmin", "eDelnoKarb", typical(0.2, 0.4, 1));
    eDelnx = editRow(g, 1, "Множитель для nх", "eDelnx", typical(1.1, 1.2, 1));
    for (const auto& [edit, name] : {std::pair{eDelnoDiz, "Delno"}, {eDeltareg, "Deltareg"}, {eDelGtx, "DelGtx"}})
        edit->setText(QString::fromStdString(WithDecSep(SpeedReportInput(name).defaults.front().text)));
    for (const auto& [edit, name] : {std::pair{eDelnoKarb, "Delno"}, {eDelnx, "Deltareg"}})
        edit->setText(QString::fromStdString(WithDecSep(SpeedReportInput(name).defaults.back().text)));
    engineGroups->addWidget(gbDiz);
    engineGroups->addWidget(gbKarb);
    gbTagDiap = new QGroupBox("Тяговый диапазон трактора", tsData);
    gbTagDiap->setObjectName("gbTagDiap");
    auto* range = new QVBoxLayout(gbTagDiap);
    rgDelTag = new RadioGroup("Тяговый диапазон", {"Рассчитать", "Принять = 2 "}, true, gbTagDiap);
    rgDelTag->setObjectName("rgDelTag");
    rgDelTag->setItemIndex(0);
    range->addWidget(rgDelTag);
    pTagDiap = new QWidget(gbTagDiap);
    pTagDiap->setObjectName("pTagDiap");
    g = panelGrid(pTagDiap);
    ePnp = editRow(g, 0, "Сила тяги предыдущего тягового класса P'крн", "ePnp", "кН");
    eEpsTag = editRow(g, 1, "Коэффициент расширения тягового диапазона εр", "eEpsTag");
    range->addWidget(pTagDiap);
    engineGroups->addWidget(gbTagDiap);
    engineGroups->addStretch(1);
    dataRow->addLayout(engineGroups, 1);

    auto* running = new QVBoxLayout;
    gbTyre = new QGroupBox("Шины", tsData);
    gbTyre->setObjectName("gbTyre");
    g = panelGrid(gbTyre);
    g->setContentsMargins(6, 6, 6, 6);
    elamkol = editRow(g, 0, "Коэффициент деформации шины λд", "elamkol");
    edelkol = editRow(g, 1, "Отношение высоты шины к ширине δв", "edelkol");
    ebkol = editRow(g, 2, "Ширина профиля шины b", "ebkol", "дюйм.", &lTyrBMeas);
    lTyrBMeas->setObjectName("lTyrBMeas");
    edkol = editRow(g, 3, "Диаметр обода d", "edkol", "дюйм.", &lTyrDMeas);
    lTyrDMeas->setObjectName("lTyrDMeas");
    for (QLabel* unit : {lTyrBMeas, lTyrDMeas})
        KeepWidthFor(unit, {"дюйм.", "мм"});
    rgTyrB = new RadioGroup("Ширина профиля шины", {"дюймы", "мм"}, true, gbTyre);
    rgTyrB->setObjectName("rgTyrB");
    rgTyrB->setItemIndex(0);
    rgTyrD = new RadioGroup("Диаметр обода", {"дюймы", "мм"}, true, gbTyre);
    rgTyrD->setObjectName("rgTyrD");
    rgTyrD->setItemIndex(0);
    g->addWidget(rgTyrB, 4, 0, 1, 3);
    g->addWidget(rgTyrD, 5, 0, 1, 3);
    gbTrack = new QGroupBox("Гусеницы", tsData);
    gbTrack->setObjectName("gbTrack");
    g = panelGrid(gbTrack);
    g->setContentsMargins(6, 6, 6, 6);
    elgus = editRow(g, 0, "Шаг звена lзв", "elgus", "мм");
    ezgus = editRow(g, 1, "Число зубьев zа", "ezgus");
    running->addWidget(gbTyre);
    running->addWidget(gbTrack);
    running->addStretch(1);
    bbtnSkor = shortcut("Скоростная\nхарактеристика\nдвигателя", "bbtnSkor", tsData);
    running->addWidget(bbtnSkor, 0, Qt::AlignRight);
    dataRow->addLayout(running, 1);
    data->addLayout(dataRow, 1);
    bbtnDataBack = pageButton("Назад", "bbtnDataBack", tsData);
    bbtnDataForward = pageButton("Далее", "bbtnDataForward", tsData);
    placeButtons(tsData, bbtnDataBack, bbtnDataForward);

    bbtnSkorBack = pageButton("Назад", "bbtnSkorBack", tsSkor);
    bbtnSkorForward = pageButton("Далее", "bbtnSkorForward", tsSkor);
    placeButtons(tsSkor, bbtnSkorBack, bbtnSkorForward);

    // --- "Расчет" ---
    auto* calc = static_cast<QVBoxLayout*>(tsCalc->layout());
    auto* calcRow = new QHBoxLayout;
    auto* results = new QGridLayout;
    results->setVerticalSpacing(4);
    // The wheel or sprocket radius lies on a panel of its own across the
    // three columns; with the same spacing and unit width its field stands
    // in line with the others.
    constexpr int kResultSpacing = 6;
    results->setHorizontalSpacing(kResultSpacing);
    const QStringList units = {"кг", "кВт", "км/ч", "м/с", "м"};
    auto result = [&](int r, const QString& caption, const char* name, const QString& unit) {
        auto* t = staticText(tsCalc, name);
        results->addWidget(new QLabel(caption, tsCalc), r, 0);
        results->addWidget(t, r, 1);
        auto* u = new QLabel(unit, tsCalc);
        KeepWidthFor(u, units);
        results->addWidget(u, r, 2);
        return std::pair{t, u};
    };
    txtmt = result(0, "Эксплуатационная масса mэ", "txtmt", "кг").first;
    txtKm = result(1, "Коэффициент приспособляемости Kм", "txtKm", "").first;
    txtXp = result(2, "Коэффициент перегрузки по тяге χп", "txtXp", "").first;
    txtNen = result(3, "Номинальная мощность двигателя Nен", "txtNen", "кВт").first;
    txtDelTag = result(4, "Тяговый диапазон трактора δт", "txtDelTag", "").first;
    txtDelOsn = result(5, "Скоростной диапазон δосн", "txtDelOsn", "").first;
    txtqz = result(6, "Знаменатель геометрической прогрессии q", "txtqz", "").first;
    std::tie(txtv1, lv1Meas) = result(7, "Расчетная скорость на первой передаче V1", "txtv1", "км/ч");
    lv1Meas->setObjectName("lv1Meas");
    txtiz1 = result(8, "Передаточное число трансмиссии на первой передаче iтр1", "txtiz1", "").first;
    auto radiusPanel = [&](const char* panelName, const QString& caption, const char* fieldName, QLabel*& field) {
        auto* panel = new QWidget(tsCalc);
        panel->setObjectName(panelName);
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(kResultSpacing);
        l->addWidget(new QLabel(caption, panel), 1);
        field = staticText(panel, fieldName);
        l->addWidget(field);
        auto* u = new QLabel("м", panel);
        KeepWidthFor(u, units);
        l->addWidget(u);
        return panel;
    };
    prk = radiusPanel("prk", "Радиус колеса rк", "txtrk", txtrk);
    prno = radiusPanel("prno", "Радиус начальной окружности rно", "txtrno", txtrno);
    results->addWidget(prk, 9, 0, 1, 3);
    results->addWidget(prno, 10, 0, 1, 3);
    results->setRowStretch(11, 1);
    calcRow->addLayout(results);
    calcRow->addSpacing(20);
    auto* gears = new QVBoxLayout;
    gears->addWidget(new QLabel("Передаточные числа и скорости движения", tsCalc));
    sgTrans = new StringGrid(tsCalc);
    sgTrans->setObjectName("sgTrans");
    sgTrans->defaultRowHeight = 18;
    gears->addWidget(sgTrans);
    gears->addStretch(1);
    calcRow->addLayout(gears);
    calcRow->addStretch(1);
    auto* tagShortcut = new QVBoxLayout;
    tagShortcut->addStretch(1);
    bbtnTag = shortcut("Тяговая\nхарактеристика\nтрактора", "bbtnTag", tsCalc);
    tagShortcut->addWidget(bbtnTag);
    calcRow->addLayout(tagShortcut);
    calc->addLayout(calcRow, 1);
    bbtnCalcBack = pageButton("Назад", "bbtnCalcBack", tsCalc);
    bbtnCalcForward = pageButton("Далее", "bbtnCalcForward", tsCalc);
    placeButtons(tsCalc, bbtnCalcBack, bbtnCalcForward);

    bbtnTagBack = pageButton("Назад", "bbtnTagBack", tsTag);
    bbtnTagForward = pageButton("Готово", "bbtnTagForward", tsTag);
    bbtnReport = NewCourseReportButton(CourseWork::Tractor, tsTag);
    bbtnReport->setFixedSize(90, 28);
    placeButtons(tsTag, bbtnTagBack, bbtnTagForward, bbtnReport);

    // --- events ---
    const std::pair<QPushButton*, void (TfmTrac::*)()> clicks[] = {
        {bbtnInputForward, &TfmTrac::bbtnInputForwardClick},
        {bbtnMotorBack, &TfmTrac::bbtnMotorBackClick},
        {bbtnMotorForward, &TfmTrac::bbtnMotorForwardClick},
        {bbtnMotorPVBack, &TfmTrac::bbtnMotorPVBackClick},
        {bbtnMotorPVForward, &TfmTrac::bbtnMotorPVForwardClick},
        {bbtnMotorTZBack, &TfmTrac::bbtnMotorTZBackClick},
        {bbtnMotorTZForward, &TfmTrac::bbtnMotorTZForwardClick},
        {bbtnMotorTsumBack, &TfmTrac::bbtnMotorTsumBackClick},
        {bbtnMotorTsumForward, &TfmTrac::bbtnMotorTsumForwardClick},
        {bbtnDataBack, &TfmTrac::bbtnDataBackClick},
        {bbtnDataForward, &TfmTrac::bbtnDataForwardClick},
        {bbtnSkorBack, &TfmTrac::bbtnSkorBackClick},
        {bbtnSkorForward, &TfmTrac::bbtnSkorForwardClick},
        {bbtnCalcBack, &TfmTrac::bbtnCalcBackClick},
        {bbtnCalcForward, &TfmTrac::bbtnCalcForwardClick},
        {bbtnTagBack, &TfmTrac::bbtnTagBackClick},
        {bbtnTagForward, &TfmTrac::bbtnTagForwardClick},
        {bbtnMotor, &TfmTrac::bbtnMotorClick},
        {bbtnSkor, &TfmTrac::bbtnSkorClick},
        {bbtnTag, &TfmTrac::bbtnTagClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
    connect(rgTrac, &RadioGroup::clicked, this, &TfmTrac::rgTracClick);
    connect(rgMotor, &RadioGroup::clicked, this, &TfmTrac::rgMotorClick);
    connect(rgKamera, &RadioGroup::clicked, this, &TfmTrac::rgKameraClick);
    connect(rgMeasure, &RadioGroup::clicked, this, &TfmTrac::rgMeasureClick);
    connect(rgmVobr, &RadioGroup::clicked, this, &TfmTrac::rgmVobrClick);
    connect(rgDelTag, &RadioGroup::clicked, this, &TfmTrac::rgDelTagClick);
    connect(rgTyrB, &RadioGroup::clicked, this, &TfmTrac::rgTyrBClick);
    connect(rgTyrD, &RadioGroup::clicked, this, &TfmTrac::rgTyrDClick);
    connect(cbNadduv, &QCheckBox::clicked, this, &TfmTrac::cbNadduvClick);
    for (QLineEdit* e : {eicil, ee, eSD, eRL, evp, emFiPsi, emFiTeta, emmp, emms, ez, ezt, enn, ePn1, evn1, evtrv, ef,
                         efi, elamk, eKPDtr, eXe, eKPDb, egen})
        e->installEventFilter(this);

    enginePages_ = std::make_unique<EnginePages>(
        this, pcAT, EnginePagesOf(*this),
        EngineTaskControls{rgMotor, rgKamera, cbNadduv, cbOhl, rgmVobr, eicil, ee, eSD, eRL, evp, enn, emFiPsi,
                           emFiTeta, emmp, emms, egen, bbtnMotor},
        static_cast<EngineTaskSteps&>(*this));
    FormCreate();
    KeepTracTooltips(*this);
}

// The embedded windows live on after the wizard.
TfmTrac::~TfmTrac()
{
    ReleasePageForms(pcAT);
}

void TfmTrac::FormCreate()
{
    pcAT->setCurrentIndex(0);
    state().Trac = 0;
    rgTracClick();
    showEngineGroups();
    rgDelTagClick();
    GridInit(sgTrans, {"Передачи", "Передача", "iтр", "v, км/ч"}, 1);
    GridAutoWidth(sgTrans, {"Транспортные", "Передача", "555,555", "v, км/ч"}, 0, 0);
}

// ---------------------------------------------------------------- pages

int TfmTrac::visibleIndex() const
{
    int visible = 0;
    for (int i = 0; i < pcAT->currentIndex(); ++i)
        if (pcAT->isTabVisible(i))
            ++visible;
    return visible;
}

void TfmTrac::selectVisiblePage(int visible)
{
    for (int i = 0; i < pcAT->count(); ++i)
        if (pcAT->isTabVisible(i) && visible-- == 0) {
            pcAT->setCurrentIndex(i);
            return;
        }
}

void TfmTrac::nextPage()
{
    ShowNextPage(pcAT);
}

void TfmTrac::previousPage()
{
    ShowPreviousPage(pcAT);
}

// Tabs are clicked only in developer mode; the page buttons always work.
bool TfmTrac::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pcAT->tabBar() && !state().bDevMode
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
            || event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel))
        return true;
    if (event->type() == QEvent::FocusOut) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // A refused edit has the focus back with its text selected: its
            // own leaving would drop the selection again.
            if (!ExitCheck([&] { return edit == eKPDb ? eKPDbExit() : editExit(edit); }))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmTrac::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TfmTrac::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        placePages();
    return QDialog::event(event);
}

// The pages keep their size under the menu bar.
void TfmTrac::placePages()
{
    const int menu = MenuBarHeight(MainMenu);
    MainMenu->setGeometry(0, 0, kClientWidth, menu);
    pcAT->setGeometry(0, menu, kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, kClientHeight + menu);
}

// The windows created after the wizard enable its Forward buttons once
// their graphs have been seen.
void TfmTrac::addForwardHooks()
{
    if (hooksAdded_)
        return;
    hooksAdded_ = true;
    connect(fmTag, &TfmTag::graphSeen, this, [this] { bbtnTagForward->setEnabled(true); });
}

void TfmTrac::FormShow()
{
    SharedState& st = state();
    addForwardHooks();
    if (!st.bDevMode)
        pcAT->setCurrentIndex(0);
    const bool motor = st.bCalcMotor;
    egen->setEnabled(!motor);
    pMotor->setVisible(motor);
    cbNadduv->setVisible(motor);
    rgmVobr->setVisible(motor);
    for (QWidget* w : std::initializer_list<QWidget*>{lFiPsi, emFiPsi, lFiPsiDeg, lmp, emmp, lmpMeas, lms, emms, lmsMeas})
        w->setVisible(motor);
    enginePages_->FormShow();
    pgen->setVisible(!motor);
    cbOhl->setVisible(cbNadduv->isChecked() && motor);
    rgmVobrClick();
    bbtnSkor->setVisible(st.bDevMode);
    bbtnTag->setVisible(st.bDevMode);
    arrangePanels();

    if (st.bDemo) {
        // The demonstration of the report's table, its speeds in the unit chosen.
        ReportValues demo(TractorReportTable());
        demo.set("motor", rgMotor->itemIndex() == 1 ? "diesel" : "petrol");
        demo.set("Measure", std::to_string(rgMeasure->itemIndex()));
        demo.set("thermal", motor ? "1" : "0");
        auto typed = [&demo](const char* name) { return QString::fromStdString(WithDecSep(demo.text(name))); };
        for (const char* name : {"icil", "e", "SD", "RL", "vp", "nn", "z", "zt", "Pn1", "vn1", "vtrv", "f", "fi",
                                 "lamk", "KPDtr", "Xe", "KPDb", "Pnp", "EpsTag", "lamkol", "delkol", "bkol", "dkol",
                                 "lgus", "zgus", "mFiPsi", "mmp", "mms", "mFiTeta"})
            taskEdit(name)->setText(typed(name));
        if (!motor)
            egen->setText(typed("gen"));
        fmMotorTZ->emDeln->setText(typed("mDeln"));
        fmMotorTZ->emkIm->setText(typed("mkIm"));
        fmMotorTZ->emkDm->setText(typed("mkDm"));
        // The power estimate takes its speeds in km/h whatever the unit.
        demo.set("Measure", "0");
        const std::pair<QLineEdit*, const char*> estimate[] = {
            {fmMiniAT->ePn1, "Pn1"}, {fmMiniAT->eVn1, "vn1"},        {fmMiniAT->ef, "f"},   {fmMiniAT->eFi, "fi"},
            {fmMiniAT->elamk, "lamk"}, {fmMiniAT->eKPDtrtrac, "KPDtr"}, {fmMiniAT->eXe, "Xe"}, {fmMiniAT->eKPDb, "KPDb"},
        };
        for (const auto& [edit, name] : estimate)
            edit->setText(typed(name));
    }
    if (st.bDevMode) {
        egen->setText("245");
        if (QLabel* gen = fmMotor->findChild<QLabel*>("S_gen"))
            gen->setText("245");
    }
}

void TfmTrac::arrangePanels()
{
    QVBoxLayout* column = panelColumn_;
    for (QWidget* p : {pMotor, pAT, pnn, pgen})
        column->removeWidget(p);
    const bool motor = state().bCalcMotor;
    const std::array<QWidget*, 4> order = motor ? std::array<QWidget*, 4>{pMotor, pnn, pAT, pgen}
                                                : std::array<QWidget*, 4>{pMotor, pAT, pnn, pgen};
    int at = 0;
    for (QWidget* p : order)
        column->insertWidget(at++, p);
}

// ---------------------------------------------------------------- reading

void TfmTrac::InputMotor()
{
    enginePages_->InputMotor();
}

void TfmTrac::InputNe()
{
    SharedState& st = state();
    st.Measure = rgMeasure->itemIndex();
    st.bDiz = rgMotor->itemIndex() == 1;
    st.iDiz = st.bDiz ? 1 : 0;
    st.MotorType = st.bDiz ? (rgKamera->itemIndex() == 0 ? 1 : 2) : 0;
    st.nn = EditToFloat(enn);
    st.z = whole(EditToFloat(ez));
    st.zt = whole(EditToFloat(ezt));
    st.Pn1 = EditToFloat(ePn1);
    st.vn1 = EditToFloat(evn1);
    st.vtrv = EditToFloat(evtrv);
    st.f = EditToFloat(ef);
    st.fi = EditToFloat(efi);
    st.lamk = EditToFloat(elamk);
    st.KPDtr = EditToFloat(eKPDtr);
    st.Xe = EditToFloat(eXe);
    st.KPDb = EditToFloat(eKPDb);
}

void TfmTrac::InputSkor()
{
    SharedState& st = state();
    if (st.bDiz) {
        st.Delno = EditToFloat(eDelnoDiz);
        st.Deltareg = EditToFloat(eDeltareg);
        st.DelGtx = EditToFloat(eDelGtx);
    } else {
        st.Delno = EditToFloat(eDelnoKarb);
        st.Deltareg = EditToFloat(eDelnx);
    }
}

void TfmTrac::InputKol()
{
    SharedState& st = state();
    if (rgDelTag->itemIndex() == 0) {
        st.Pnp = EditToFloat(ePnp);
        st.EpsTag = EditToFloat(eEpsTag);
    }
    st.TyrB = rgTyrB->itemIndex();
    st.TyrD = rgTyrD->itemIndex();
    if (st.Trac == 0) {
        st.lamkol = EditToFloat(elamkol);
        st.delkol = EditToFloat(edelkol);
        st.bkol = EditToFloat(ebkol);
        st.dkol = EditToFloat(edkol);
    } else {
        st.lgus = EditToFloat(elgus);
        st.zgus = EditToFloat(ezgus);
    }
}

// ---------------------------------------------------------------- computing

bool TfmTrac::CalcNe()
{
    const tractor::NeOutcome out = tractor::CalcNe(state());
    if (!out.refusal.empty()) {
        refuse(out.refusal, out.focus);
        return false;
    }
    txtKm->setText(QString::fromStdString(out.texts.txtKm));
    txtXp->setText(QString::fromStdString(out.texts.txtXp));
    txtmt->setText(QString::fromStdString(out.texts.txtmt));
    txtNen->setText(QString::fromStdString(out.texts.txtNen));
    fmMotor->inputEdit("Nen")->setText(QString::fromStdString(out.texts.E_Nen));
    return true;
}

bool TfmTrac::CalcSkor()
{
    const SkorOutcome out = ::CalcSkor(state());
    if (!out.ok)
        refuse(out.refusal, "Delno");
    return out.ok;
}

bool TfmTrac::CalcKol()
{
    SharedState& st = state();
    const tractor::KolOutcome out = tractor::CalcKol(st, rgDelTag->itemIndex());
    if (!out.refusal.empty()) {
        refuse(out.refusal, out.focus);
        return false;
    }
    const tractor::KolTexts& t = out.texts;
    txtDelTag->setText(QString::fromStdString(t.txtDelTag));
    txtDelOsn->setText(QString::fromStdString(t.txtDelOsn));
    txtqz->setText(QString::fromStdString(t.txtqz));
    txtv1->setText(QString::fromStdString(t.txtv1));
    txtiz1->setText(QString::fromStdString(t.txtiz1));
    txtrk->setText(QString::fromStdString(t.txtrk));
    txtrno->setText(QString::fromStdString(t.txtrno));
    GridClear(sgTrans, 0, st.z + st.zt);
    FillGrid(sgTrans, t.sgTrans);
    GridFitSize(sgTrans, 0, tsCalc->height() - sgTrans->y());
    return true;
}

// ---------------------------------------------------------------- page buttons

void TfmTrac::bbtnInputForwardClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    InputNe();
    enginePages_->readTask();
    if (InputRefused(this))
        return;
    if (const PageRefusal refusal = tractor::TaskRefusal(st); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    if (!CalcNe())
        return;
    enginePages_->forwardFromTask();
}

void TfmTrac::bbtnDataBackClick()
{
    enginePages_->backFromData();
}

void TfmTrac::bbtnDataForwardClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    InputSkor();
    InputKol();
    if (InputRefused(this))
        return;
    if (const PageRefusal refusal = tractor::DataRefusal(st, rgDelTag->itemIndex()); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    if (!CalcSkor() || !CalcKol())
        return;
    nextPage();
    fmSkor->onGraphSeen = [this] { bbtnSkorForward->setEnabled(true); };
    EmbedInPage(fmSkor, tsSkor);
    bbtnSkorForward->setEnabled(StillDone(st, &SharedState::bSkor, SpeedBasis(st)));
}

void TfmTrac::bbtnSkorBackClick()
{
    unSetActiveDetailForm(fmSkor, nullptr);
    previousPage();
}

void TfmTrac::bbtnSkorForwardClick()
{
    unSetActiveDetailForm(fmSkor, nullptr);
    nextPage();
}

void TfmTrac::bbtnCalcBackClick()
{
    previousPage();
    fmSkor->onGraphSeen = [this] { bbtnSkorForward->setEnabled(true); };
    EmbedInPage(fmSkor, tsSkor);
}

void TfmTrac::bbtnCalcForwardClick()
{
    // A table the state cannot give is refused here, before the page changes.
    SharedState probe = state();
    if (const TagOutcome out = CalcTag(probe); !out.refusal.empty()) {
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(out.refusal), this);
        return;
    }
    nextPage();
    EmbedInPage(fmTag, tsTag);
    bbtnTagForward->setEnabled(StillDone(state(), &SharedState::bTag, TractionBasis(state())));
}

void TfmTrac::bbtnTagBackClick()
{
    unSetActiveDetailForm(fmTag, nullptr);
    previousPage();
}

void TfmTrac::bbtnTagForwardClick()
{
    SharedState& st = state();
    unSetActiveDetailForm(fmTag, nullptr);
    if (!st.bDevMode) {
        st.bSkor = st.bTag = false;
        if (st.bCalcMotor)
            st.bMotor = false;
    }
    accept();
}

// ---------------------------------------------------------------- shortcuts

void TfmTrac::bbtnSkorClick()
{
    SharedState& st = state();
    st.bEmptyInput = st.bBadInput = false;
    InputSkor();
    if (InputRefused(this))
        return;
    if (const PageRefusal refusal = SkorDataRefusal(st); !refusal.message.empty()) {
        refuse(refusal.message, refusal.focus);
        return;
    }
    if (!CalcSkor())
        return;
    if (!fmSkor->isWindow())
        unSetActiveDetailForm(fmSkor, nullptr);
    Seam::showModal(fmSkor);
}

void TfmTrac::bbtnTagClick()
{
    const SharedState& st = state();
    if (!st.bDiz) {
        const std::size_t points = st.nd.size();
        bool stale = points == 0 || points == 11;
        if (points == 7 && st.Ne.size() == 7 && st.Gt.size() == 7)
            stale = RoundN(7, st.nn) != RoundN(7, st.nd[5]) || RoundN(7, st.Nen) != RoundN(7, st.Ne[5])
                    || RoundN(7, st.Gtn) != RoundN(7, st.Gt[5]);
        if (stale) {
            Seam::message(Seam::MessageKind::Warning, "Не выполнен расчет скоростной характеристики двигателя!",
                          this);
            selectVisiblePage(3);
            return;
        }
    }
    if (!fmTag->isWindow())
        unSetActiveDetailForm(fmTag, nullptr);
    Seam::showModal(fmTag);
}

// ---------------------------------------------------------------- switches

void TfmTrac::rgTracClick()
{
    const bool wheeled = rgTrac->itemIndex() == 0;
    gbTyre->setVisible(wheeled);
    prk->setVisible(wheeled);
    gbTrack->setVisible(!wheeled);
    prno->setVisible(!wheeled);
    state().Trac = wheeled ? 0 : 1;
}

void TfmTrac::rgMotorClick()
{
    SetRadioIndexQuiet(fmMotor->rgMotor, rgMotor->itemIndex());
    showEngineGroups();
}

void TfmTrac::showEngineGroups()
{
    const bool diesel = rgMotor->itemIndex() == 1;
    rgKamera->setVisible(diesel);
    gbDiz->setVisible(diesel);
    gbKarb->setVisible(!diesel);
}

void TfmTrac::rgKameraClick()
{
    SetRadioIndexQuiet(fmMotor->rgKamera, rgKamera->itemIndex());
}

void TfmTrac::rgMeasureClick()
{
    const int m = rgMeasure->itemIndex();
    state().Measure = m;
    for (QLabel* l : {lvn1Meas, lvtrvMeas, lv1Meas})
        l->setText(speedUnit(m));
    lnnMeas->setText(m == 1 ? "рад/с" : "мин-¹");
    lnn->setText(m == 1 ? "Номинальная угловая скорость коленчатого вала ωн"
                        : "Номинальная частота вращения коленчатого вала nн");
    sgTrans->setCell(3, 0, tractor::TransSpeedHeader(m));
}

void TfmTrac::rgmVobrClick()
{
    const bool shown = rgmVobr->itemIndex() == 1 && state().bCalcMotor;
    for (QWidget* w : std::initializer_list<QWidget*>{lFiTeta, emFiTeta, lFiTetaDeg})
        w->setVisible(shown);
}

void TfmTrac::rgDelTagClick()
{
    pTagDiap->setVisible(rgDelTag->itemIndex() == 0);
}

void TfmTrac::rgTyrBClick()
{
    state().TyrB = rgTyrB->itemIndex();
    lTyrBMeas->setText(rgTyrB->itemIndex() == 1 ? "мм" : "дюйм.");
}

void TfmTrac::rgTyrDClick()
{
    state().TyrD = rgTyrD->itemIndex();
    lTyrDMeas->setText(rgTyrD->itemIndex() == 1 ? "мм" : "дюйм.");
}

void TfmTrac::cbNadduvClick()
{
    cbOhl->setVisible(cbNadduv->isChecked());
}

// ---------------------------------------------------------------- leaving edits

bool TfmTrac::editExit(QLineEdit* edit)
{
    if (!EditIsFloat(edit))
        return false;
    storeEdit(edit);
    return true;
}

void TfmTrac::storeEdit(QLineEdit* edit)
{
    SharedState& st = state();
    const double value = EditToFloat(edit);
    const std::pair<QLineEdit*, double*> reals[] = {
        {ee, &st.e},     {eSD, &st.SD},     {eRL, &st.RL},     {evp, &st.vp}, {emmp, &st.mmp},
        {emms, &st.mms}, {enn, &st.nn},     {ePn1, &st.Pn1},   {evn1, &st.vn1}, {evtrv, &st.vtrv},
        {ef, &st.f},     {efi, &st.fi},     {elamk, &st.lamk}, {eKPDtr, &st.KPDtr}, {eXe, &st.Xe},
        {eKPDb, &st.KPDb}, {egen, &st.gen},
    };
    for (const auto& [e, to] : reals)
        if (e == edit)
            *to = value;
    const std::pair<QLineEdit*, int*> counts[] = {
        {eicil, &st.icil}, {emFiPsi, &st.mFiPsi}, {emFiTeta, &st.mFiTeta}, {ez, &st.z}, {ezt, &st.zt},
    };
    for (const auto& [e, to] : counts)
        if (e == edit)
            *to = whole(value);
}

bool TfmTrac::eKPDbExit()
{
    if (!EditIsFloat(eKPDb))
        return false;
    storeEdit(eKPDb);
    if (const std::string refusal = RangeRefusal(tractor::TractionInputRanges().KPDb, state().KPDb);
        !refusal.empty()) {
        refuse(refusal, "KPDb");
        return false;
    }
    return true;
}

void TfmTrac::refuse(const std::string& message, const std::string& focus)
{
    RefuseWithFocus(QString::fromStdString(message), taskEdit(focus), this);
}

QLineEdit* TfmTrac::taskEdit(const std::string& name) const
{
    // The engine multipliers have an edit for each kind of engine.
    const bool diesel = rgMotor->itemIndex() == 1;
    const std::pair<const char*, QLineEdit*> edits[] = {
        {"icil", eicil},   {"e", ee},       {"SD", eSD},       {"RL", eRL},         {"vp", evp},
        {"mFiPsi", emFiPsi}, {"mmp", emmp}, {"mms", emms},     {"mFiTeta", emFiTeta}, {"nn", enn},
        {"gen", egen},     {"z", ez},       {"zt", ezt},       {"Pn1", ePn1},       {"vn1", evn1},
        {"vtrv", evtrv},   {"f", ef},       {"fi", efi},       {"lamk", elamk},     {"KPDtr", eKPDtr},
        {"Xe", eXe},       {"KPDb", eKPDb}, {"Pnp", ePnp},     {"EpsTag", eEpsTag}, {"lamkol", elamkol},
        {"delkol", edelkol}, {"bkol", ebkol}, {"dkol", edkol}, {"lgus", elgus},     {"zgus", ezgus},
        {"DelGtx", eDelGtx}, {"Delno", diesel ? eDelnoDiz : eDelnoKarb}, {"Deltareg", diesel ? eDeltareg : eDelnx},
    };
    return EditNamed(edits, name);
}
