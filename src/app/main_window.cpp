#include "app/main_window.h"

#include "app/dev_modes.h"
#include "automobile/auto_wizard.h"
#include "shell/detail_forms.h"
#include "shell/modal_seam.h"
#include "shell/pictures.h"
#include "shell/state.h"
#include "shell/styles.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfmMain* fmMain = nullptr;

namespace {

constexpr int kClientWidth = 410;
constexpr int kClientHeight = 319;

QToolButton* bigButton(const QString& caption, const QString& hint, const QString& picture, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(QIcon(Picture(picture)));
    button->setIconSize(QSize(48, 48));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(96, 80);
    return button;
}

QCheckBox* checkBox(const QString& caption, const QString& hint, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setToolTip(hint);
    box->setChecked(true);
    return box;
}

} // namespace

TfmMain::TfmMain(const QStringList& arguments, QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Курсовая работа по тракторам и автомобилям");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
    FormCreate(arguments);
    CentreOnScreen(this);
}

void TfmMain::buildControls()
{
    bbtnTrac = bigButton("Трактор", "Тяговый расчет трактора", "tractor.png", this);
    bbtnAuto = bigButton("Автомобиль", "Тяговый расчет автомобиля", "automobile.png", this);
    bbtnMotor = bigButton("Двигатель", "Тепловой расчет ДВС", "engine.png", this);

    Label1 = new QLabel("Тяговый расчет трактора", this);
    cbCalcMotorTrac = checkBox("вместе с тепловым расчетом ДВС", QString(), this);
    cbNoZ = checkBox("Без нормальных сил Z",
                     "Не производить расчет нормальных сил\nи построение диаграммы нормальных сил Z", this);
    Label2 = new QLabel("Тяговый расчет автомобиля", this);
    cbCalcMotorAuto = checkBox("вместе с тепловым расчетом ДВС", QString(), this);
    Label3 = new QLabel("Тепловой расчет ДВС", this);

    cbAntiAliasing = checkBox("Сглаживание линий на графиках", "Включить сглаживание линий\nна графиках (AntiAliasing)", this);
    cbColorLines = checkBox("Цветные линии на графиках", "Цветные линии\nи шкалы на графиках", this);
    cbSkinned = checkBox("Тема оформления", "Включить встроенную\nтему оформления программы", this);
    lbSkinned = new QListWidget(this);
    lbSkinned->setSortingEnabled(true);
    lbSkinned->hide();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    auto besideButton = [this](std::initializer_list<QWidget*> widgets) {
        auto* box = new QVBoxLayout;
        box->setSpacing(3);
        box->addStretch();
        for (QWidget* w : widgets)
            box->addWidget(w);
        box->addStretch();
        return box;
    };
    grid->addWidget(bbtnTrac, 0, 0);
    grid->addLayout(besideButton({Label1, cbCalcMotorTrac, cbNoZ}), 0, 1);
    grid->addWidget(bbtnAuto, 1, 0);
    grid->addLayout(besideButton({Label2, cbCalcMotorAuto}), 1, 1);
    grid->addWidget(bbtnMotor, 2, 0);
    grid->addLayout(besideButton({Label3}), 2, 1);
    auto* settings = new QVBoxLayout;
    settings->setSpacing(2);
    settings->addWidget(cbAntiAliasing);
    settings->addWidget(cbColorLines);
    settings->addWidget(cbSkinned);
    grid->addLayout(settings, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(cbSkinned, &QCheckBox::clicked, this, &TfmMain::cbSkinnedClick);
    connect(cbAntiAliasing, &QCheckBox::clicked, this, &TfmMain::cbAntiAliasingClick);
    connect(cbColorLines, &QCheckBox::clicked, this, &TfmMain::cbColorLinesClick);
    connect(bbtnMotor, &QToolButton::clicked, this, &TfmMain::bbtnMotorClick);
    connect(bbtnTrac, &QToolButton::clicked, this, &TfmMain::bbtnTracClick);
    connect(bbtnAuto, &QToolButton::clicked, this, &TfmMain::bbtnAutoClick);
}

void TfmMain::FormCreate(const QStringList& arguments)
{
    lbSkinned->addItems(AvailableStyles());
    state().DecSep = QLocale::system().decimalPoint().toStdString();
    const DevModes modes = DevModesFromArgument(arguments.value(1).toStdString());
    state().bDemo = modes.bDemo;
    state().bDevMode = modes.bDevMode;
    cbSkinnedClick();
    state().bAntiAliasing = true;
    state().bColorLines = true;
}

void TfmMain::paintEvent(QPaintEvent* event)
{
    if (size() != QSize(kClientWidth, kClientHeight))
        setFixedSize(kClientWidth, kClientHeight);
    SharedState& st = state();
    st.bMotorPV = st.bMotorTZ = st.bMotorTsum = st.bSkor = st.bTag = st.bDin = st.bEcon = st.bDevMode;
    QWidget::paintEvent(event);
}

void TfmMain::cbSkinnedClick()
{
    QString name = "Windows";
    if (cbSkinned->isChecked() && lbSkinned->count() > 0) {
        name = lbSkinned->item(0)->text();
        if (name == "Windows" && lbSkinned->count() > 1)
            name = lbSkinned->item(1)->text();
    }
    SetAppStyle(name);
    setFixedSize(kClientWidth, kClientHeight);
}

void TfmMain::cbAntiAliasingClick()
{
    state().bAntiAliasing = cbAntiAliasing->isChecked();
}

void TfmMain::cbColorLinesClick()
{
    state().bColorLines = cbColorLines->isChecked();
}

void TfmMain::bbtnMotorClick()
{
    fmMotor->bbtnMiniAT->show();
    fmMotor->L_Nen->hide();
    if (!fmMotor->isWindow())
        unSetActiveDetailForm(fmMotor, nullptr);
    fmMotor->cbDemo->setEnabled(true);
    fmMotor->pInput->setEnabled(true);
    Seam::showModal(fmMotor);
}

void TfmMain::bbtnTracClick()
{
    state().bCalcMotor = cbCalcMotorTrac->isChecked();
    state().bNoZ = cbNoZ->isChecked();
    Seam::showModal(fmTrac);
}

// The wizard takes the thermal calculation switches as they are now.
void TfmMain::bbtnAutoClick()
{
    state().bCalcMotor = cbCalcMotorAuto->isChecked();
    state().bNoZ = cbNoZ->isChecked();
    Seam::showModal(fmAuto);
}
