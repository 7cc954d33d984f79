/*
 * Draws the start window, keeps its check boxes between runs and drives the three calculations.
 * The constructor's order counts: the controls come first because the menu bar is made with them,
 * then the menu, the size that depends on that bar, and FormCreate, which reads the command line
 * and the saved settings. A calculation button asks the variant session and enters runCalculation,
 * which shows windows until no variant waits in next_. openVariant talks to that loop through
 * running_, openedNow_ and next_. Graph and mode choices reach other code through state().
 */
#include "app/main_window.h"

#include "app/dev_modes.h"
#include "app/program_settings.h"
#include "app/variant_file.h"
#include "app/variant_session.h"
#include "automobile/auto_wizard.h"
#include "shell/detail_forms.h"
#include "shell/modal_seam.h"
#include "shell/pictures.h"
#include "shell/state.h"
#include "shell/styles.h"
#include "shell/variant_menu.h"
#include "shell/wizard_pages.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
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
    button->setIcon(PictureIcon(picture));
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

// A wizard opened on a variant starts at its first page, its pages empty.
template <class Wizard>
void toFirstPage(FormInstance<Wizard>& wizard)
{
    // A wizard not made yet has no pages to reset, and asking first keeps it unmade.
    if (!wizard.exists())
        return;
    ReleasePageForms(wizard->pcAT);
    wizard->pcAT->setCurrentIndex(0);
}

} // namespace

TfmMain::TfmMain(const QStringList& arguments, QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Курсовая работа по тракторам и автомобилям");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Variants = new VariantSession(this);
    buildControls();
    buildMenu();
    fixClientSize();
    FormCreate(arguments);
    // Last, because applying the theme in FormCreate can change the menu bar's height and with it
    // the window's size.
    CentreOnScreen(this);
}

// The controls keep their client area under the menu bar.
void TfmMain::fixClientSize()
{
    // With a menu bar 22 pixels high the window is fixed at 410 by 341. paintEvent calls this at
    // each repaint, so the test keeps setFixedSize for a real change of size.
    const QSize size(kClientWidth, kClientHeight + MenuBarHeight(MainMenu));
    if (this->size() != size || minimumSize() != size || maximumSize() != size)
        setFixedSize(size);
}

void TfmMain::buildMenu()
{
    QMenu* file = VariantFileMenu(MainMenu);
    file->addSeparator();
    QAction* quit = file->addAction("В&ыход", this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    // The lambdas hold this window's pointer, so no command may run after it is deleted;
    // DestroyForms frees the main window last.
    VariantCommands commands;
    commands.open = [this](QWidget* window) {
        const QString path = Variants->chooseFile(window);
        if (!path.isEmpty())
            openVariant(path, window);
    };
    commands.openRecent = [this](QWidget* window, const QString& path) { openVariant(path, window); };
    commands.recent = [this] { return Variants->recent(); };
    commands.save = [this](QWidget* window) { Variants->save(window); };
    commands.saveAs = [this](QWidget* window) { Variants->saveAs(window); };
    commands.titlePage = [this](QWidget* window) { Variants->editTitlePage(window); };
    SetVariantCommands(commands);
}

void TfmMain::buildControls()
{
    bbtnTrac = bigButton("Трактор", "Тяговый расчет трактора", "tractor.svg", this);
    bbtnAuto = bigButton("Автомобиль", "Тяговый расчет автомобиля", "automobile.svg", this);
    bbtnMotor = bigButton("Двигатель", "Тепловой расчет ДВС", "engine.svg", this);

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
    // Never shown: the sorted list only holds the style names cbSkinnedClick picks from.
    lbSkinned = new QListWidget(this);
    lbSkinned->setSortingEnabled(true);
    lbSkinned->hide();

    auto* grid = new QGridLayout(this);
    MainMenu = NewVariantMenuBar(this);
    grid->setMenuBar(MainMenu);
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

    // setChecked does not emit clicked, so loadSettings does not run these handlers and FormCreate
    // has to apply the loaded values itself.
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
    // A variant's file is never a mode: "tracauto dd" and "tracauto data.tav".
    const QString first = arguments.value(1);
    // In "tracauto dd data.tav" the first argument sets both modes and the search for a variant
    // begins at index 2; in "tracauto data.tav" the mode string is empty and the search begins at
    // index 1. The first variant found is kept, later ones are passed over.
    const bool firstIsMode = !IsVariantArgument(first.toStdString());
    const DevModes modes = DevModesFromArgument(firstIsMode ? first.toStdString() : std::string());
    state().bDemo = modes.bDemo;
    state().bDevMode = modes.bDevMode;
    for (const QString& argument : arguments.mid(firstIsMode ? 2 : 1))
        if (IsVariantArgument(argument.toStdString()) && startVariant_.isEmpty())
            startVariant_ = argument;
    // Settings are loaded before storeSettings is connected, so loading writes nothing back. The
    // theme goes through its click handler; the two graph flags are copied to the state by hand.
    loadSettings();
    cbSkinnedClick();
    state().bAntiAliasing = cbAntiAliasing->isChecked();
    state().bColorLines = cbColorLines->isChecked();
    for (const auto& [box, key] : settingsBoxes())
        connect(box, &QCheckBox::toggled, this, &TfmMain::storeSettings);
}

std::vector<std::pair<QCheckBox*, QString>> TfmMain::settingsBoxes() const
{
    // The keys name the saved values: after a change of key the user's earlier choice is no longer
    // found and the box comes up checked.
    return {{cbCalcMotorTrac, "main/calcMotorTrac"}, {cbNoZ, "main/noZ"},
            {cbCalcMotorAuto, "main/calcMotorAuto"}, {cbAntiAliasing, "main/antiAliasing"},
            {cbColorLines, "main/colorLines"},       {cbSkinned, "main/theme"}};
}

// Checked, as the window is made, until the user has chosen otherwise.
void TfmMain::loadSettings()
{
    ProgramSettings settings;
    for (const auto& [box, key] : settingsBoxes())
        box->setChecked(settings.value(key, true).toBool());
}

void TfmMain::storeSettings() const
{
    ProgramSettings settings;
    for (const auto& [box, key] : settingsBoxes())
        settings.setValue(key, box->isChecked());
}

void TfmMain::paintEvent(QPaintEvent* event)
{
    fixClientSize();
    // Each repaint puts these seven flags back to the developer mode's value, so a value set
    // elsewhere lasts only until this window is painted again.
    SharedState& st = state();
    st.bMotorPV = st.bMotorTZ = st.bMotorTsum = st.bSkor = st.bTag = st.bDin = st.bEcon = st.bDevMode;
    QWidget::paintEvent(event);
}

void TfmMain::cbSkinnedClick()
{
    // The names are sorted and "Windows" is passed over when it comes first: from "Windows", "X"
    // the theme is "X". An unchecked box, an empty list or "Windows" alone gives "Windows".
    QString name = "Windows";
    if (cbSkinned->isChecked() && lbSkinned->count() > 0) {
        name = lbSkinned->item(0)->text();
        if (name == "Windows" && lbSkinned->count() > 1)
            name = lbSkinned->item(1)->text();
    }
    SetAppStyle(name);
    // Another style can give the menu bar another height.
    fixClientSize();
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
    if (Variants->enter("thermal", this))
        runCalculation("thermal");
}

void TfmMain::bbtnTracClick()
{
    if (Variants->enter("tractor", this))
        runCalculation("tractor");
}

void TfmMain::bbtnAutoClick()
{
    if (Variants->enter("automobile", this))
        runCalculation("automobile");
}

void TfmMain::runCalculation(std::string calculation)
{
    // A variant opened inside a calculation's window leaves its calculation in next_ and closes
    // the dialogs, which lets the showing below return. Example: the tractor is shown, an
    // automobile variant is opened, next_ becomes "automobile", and the second turn shows that
    // wizard; when it closes with next_ empty, the loop ends.
    running_ = true;
    for (;;) {
        // Opened on a variant, a window shows the variant, not the demonstration.
        const bool demo = state().bDemo;
        if (openedNow_)
            state().bDemo = false;
        // Cleared before the window is shown, because openVariant may set it again while the
        // window is up.
        openedNow_ = false;
        showCalculationWindow(calculation);
        // The demonstration is off for one showing only; the mode chosen at start comes back here.
        state().bDemo = demo;
        if (!next_)
            break;
        calculation = *next_;
        next_.reset();
    }
    running_ = false;
}

// The wizards take the thermal calculation switches as they are now.
void TfmMain::showCalculationWindow(const std::string& calculation)
{
    if (calculation == "tractor") {
        state().bCalcMotor = cbCalcMotorTrac->isChecked();
        state().bNoZ = cbNoZ->isChecked();
        Seam::showModal(fmTrac);
    } else if (calculation == "automobile") {
        state().bCalcMotor = cbCalcMotorAuto->isChecked();
        state().bNoZ = cbNoZ->isChecked();
        Seam::showModal(fmAuto);
    } else {
        // The motor window may at this point be a child of another widget. isWindow() is then
        // false and it has to be taken out before it is shown alone, with its button and inputs
        // put back in use.
        fmMotor->bbtnMiniAT->show();
        fmMotor->L_Nen->hide();
        if (!fmMotor->isWindow())
            unSetActiveDetailForm(fmMotor, nullptr);
        fmMotor->cbDemo->setEnabled(true);
        fmMotor->pInput->setEnabled(true);
        Seam::showModal(fmMotor);
    }
}

void TfmMain::openVariant(const QString& path, QWidget* from)
{
    // A failed open leaves the flags and the wizards as they were.
    if (!Variants->open(path, from))
        return;
    openedNow_ = true;
    // Inside a running calculation only a request is left: reject() ends the modal dialogs, and
    // the outer runCalculation takes next_ after this method has returned. Starting the
    // calculation from here would nest one modal window's run in another's.
    if (running_) {
        // The window it was opened from closes; the calculation's opens then.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
        next_ = Variants->calculation();
    }
    // Both wizards are reset before the next showing in either case, since they may still stand at
    // a page of the variant held before.
    toFirstPage(fmTrac);
    toFirstPage(fmAuto);
    if (!running_)
        runCalculation(Variants->calculation());
}

void TfmMain::openStartVariant()
{
    if (!startVariant_.isEmpty())
        openVariant(startVariant_, this);
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    if (Variants->mayLeave(this))
        event->accept();
    else
        event->ignore();
}
