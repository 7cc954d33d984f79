#include "thermal/mini_at_window.h"

#include "shell/edit_readers.h"
#include "shell/modal_seam.h"
#include "shell/numeric_text.h"
#include "shell/radio_group.h"
#include "shell/state.h"
#include "thermal/motor_window.h"
#include "thermal/power_estimate.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

FormInstance<TfmMiniAT> fmMiniAT;

namespace {

constexpr int kClientWidth = 430;
constexpr int kClientHeight = 294;

// Caption on the left, edit on the right, one row per input.
QLineEdit* addRow(QGridLayout* grid, const char* name, const QString& caption)
{
    const int row = grid->rowCount();
    auto* edit = new QLineEdit(grid->parentWidget());
    edit->setObjectName(name);
    edit->setFixedWidth(60);
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QGridLayout* newForm(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    return grid;
}

bool estimateAccepted(const PowerEstimate& e, QWidget* parent)
{
    if (!e.ok)
        Seam::message(Seam::MessageKind::Warning, QString::fromStdString(e.refusal), parent);
    return e.ok;
}

} // namespace

TfmMiniAT::TfmMiniAT(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Расчет мощности двигателя трактора или автомобиля");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);

    pcVelkor = new QTabWidget(this);
    pcVelkor->setObjectName("pcVelkor");
    tsTrac = new QWidget;
    tsTrac->setObjectName("tsTrac");
    tsAuto = new QWidget;
    tsAuto->setObjectName("tsAuto");
    pcVelkor->addTab(tsTrac, "Трактор");
    pcVelkor->addTab(tsAuto, "Автомобиль");

    QGridLayout* trac = newForm(tsTrac);
    ePn1 = addRow(trac, "ePn1", "Номинальная сила тяги на первой передаче Pн1, кН");
    eVn1 = addRow(trac, "eVn1", "Скорость движения при номинальной силе тяги Vн1, км/ч");
    ef = addRow(trac, "ef", "Коэффициент сопротивления качению f");
    eFi = addRow(trac, "eFi", "Коэффициент сцепления φ");
    elamk = addRow(trac, "elamk", "Коэфициент нагрузки ведущих колес λк");
    eKPDtrtrac = addRow(trac, "eKPDtrtrac", "КПД трансмиссии ηтр");
    eXe = addRow(trac, "eXe", "Коэффициент эксплуатационной загрузки двигателя χэ");
    eKPDb = addRow(trac, "eKPDb", "КПД буксования ηб = 1 - δдоп");

    QGridLayout* autoForm = newForm(tsAuto);
    emg = addRow(autoForm, "emg", "Номинальная грузоподъемность mг, т");
    eGmax = addRow(autoForm, "eGmax", "Максимальный коэффициент нагрузки автомобиля Гmax");
    eVmax = addRow(autoForm, "eVmax", "Расчетная скорость движения на высшей передаче Vmax, км/ч");
    ePsipr = addRow(autoForm, "ePsipr", "Приведенный коэффициент дорожного сопротивления ψпр");
    eKPDtrauto = addRow(autoForm, "eKPDtrauto", "КПД трансмиссии ηтр");
    eK = addRow(autoForm, "eK", "Коэффициент сопротивления воздуха k, Н·с²/м⁴");
    eB = addRow(autoForm, "eB", "Ширина колеи B, м");
    eH = addRow(autoForm, "eH", "Габаритная высота автомобиля H, м");

    bbtnOk = new QPushButton("Ввод", this);
    bbtnOk->setToolTip("Запись отредактированной нагрузки в базу");
    bbtnCancel = new QPushButton("Отмена", this);
    bbtnCancel->setToolTip("Отмена редактирования");
    bbtnOk->setAutoDefault(false);
    bbtnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbtnOk);
    buttons->addWidget(bbtnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(pcVelkor);
    layout->addLayout(buttons);

    connect(bbtnOk, &QPushButton::clicked, this, &TfmMiniAT::bbtnOkClick);
    connect(bbtnCancel, &QPushButton::clicked, this, &TfmMiniAT::bbtnCancelClick);
}

void TfmMiniAT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfmMiniAT::FormShow()
{
    if (!state().bDemo)
        return;
    const std::pair<QLineEdit*, const char*> examples[] = {
        {ePn1, "14.5"}, {eVn1, "6.5"},  {ef, "0.08"},    {eFi, "0.6"},   {elamk, "0.8"},       {eKPDtrtrac, "0.9"},
        {eXe, "0.85"},  {eKPDb, "0.82"}, {emg, "4.2"},   {eGmax, "2.25"}, {eVmax, "81"},       {ePsipr, "0.019"},
        {eKPDtrauto, "0.9"}, {eK, "0.65"}, {eB, "1.69"}, {eH, "2.22"},
    };
    for (const auto& [edit, text] : examples)
        edit->setText(QString::fromStdString(WithDecSep(text)));
}

bool TfmMiniAT::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        setFixedSize(kClientWidth, kClientHeight);
    return QDialog::event(event);
}

void TfmMiniAT::bbtnOkClick()
{
    SharedState& st = state();
    st.bEmptyInput = false;
    st.bBadInput = false;
    double Ne = 0;
    const bool ok = pcVelkor->currentWidget() == tsTrac ? estimateTractor(Ne) : estimateAutomobile(Ne);
    if (!ok)
        return;
    fmMotor->inputEdit("Nen")->setText(QString::fromStdString(StrFix(Ne, 0, 1)));
    accept();
}

bool TfmMiniAT::estimateTractor(double& Ne)
{
    TractorPowerData d;
    d.Pn1 = EditToFloat(ePn1);
    d.Vn1 = EditToFloat(eVn1);
    d.f = EditToFloat(ef);
    d.Fi = EditToFloat(eFi);
    d.lamk = EditToFloat(elamk);
    d.KPDtr = EditToFloat(eKPDtrtrac);
    d.Xe = EditToFloat(eXe);
    d.KPDb = EditToFloat(eKPDb);
    if (InputRefused(this))
        return false;
    if (d.KPDb < 0.5 || d.KPDb > 1) {
        RefuseWithFocus("Неверно введен КПД буксования ηб!\nηб = 1 - δдоп", eKPDb, this);
        return false;
    }
    const bool diesel = fmMotor->rgMotor->itemIndex() == 1;
    const bool divided = fmMotor->rgKamera->itemIndex() == 1;
    const PowerEstimate e = EstimateTractorPower(d, EngineCoefficient(diesel, divided));
    Ne = e.Ne;
    return estimateAccepted(e, this);
}

bool TfmMiniAT::estimateAutomobile(double& Ne)
{
    AutoPowerData d;
    d.mg = EditToFloat(emg);
    d.Gmax = EditToFloat(eGmax);
    d.Vmax = EditToFloat(eVmax);
    d.Psipr = EditToFloat(ePsipr);
    d.KPDtr = EditToFloat(eKPDtrauto);
    d.K = EditToFloat(eK);
    d.B = EditToFloat(eB);
    d.H = EditToFloat(eH);
    if (InputRefused(this))
        return false;
    const PowerEstimate e = EstimateAutoPower(d);
    Ne = e.Ne;
    return estimateAccepted(e, this);
}

void TfmMiniAT::bbtnCancelClick()
{
    reject();
}
