// Both wizards walked page by page as a student does: a page done once is
// carried on only while what it was done with stands, and an embedded window
// stays on its page whatever keys the student presses.
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/econ_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "shell/detail_forms.h"
#include "shell/radio_group.h"
#include "shell/up_down.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using Kind = WizardKind;

// A page as the student meets it: its buttons, the window embedded in it and
// the window's graph button.
struct Step {
    QWidget* sheet;
    QPushButton* back;    // none on "Задание"
    QPushButton* forward; // "Готово" on the last page
    QWidget* window = nullptr;
    QPushButton* graph = nullptr;
};

struct Wizard {
    QDialog* dialog;
    QTabWidget* pcAT;
    std::vector<Step> steps; // the shown pages in order
};

// The pages both wizards share in front, their own ones behind.
template <class W>
std::vector<Step> commonSteps(W* w)
{
    std::vector<Step> steps{{w->tsInput, nullptr, w->bbtnInputForward}};
    if (state().bCalcMotor)
        steps.insert(steps.end(),
                     {{w->tsMotor, w->bbtnMotorBack, w->bbtnMotorForward, fmMotor},
                      {w->tsMotorPV, w->bbtnMotorPVBack, w->bbtnMotorPVForward, fmMotorPV, fmMotorPV->bbtnGrMotorPV},
                      {w->tsMotorTZ, w->bbtnMotorTZBack, w->bbtnMotorTZForward, fmMotorTZ, fmMotorTZ->bbtnGrMotorTZ},
                      {w->tsMotorTsum, w->bbtnMotorTsumBack, w->bbtnMotorTsumForward, fmMotorTsum,
                       fmMotorTsum->bbtnGrMotorTSum}});
    steps.insert(steps.end(), {{w->tsData, w->bbtnDataBack, w->bbtnDataForward},
                               {w->tsSkor, w->bbtnSkorBack, w->bbtnSkorForward, fmSkor, fmSkor->bbtnGrSkor},
                               {w->tsCalc, w->bbtnCalcBack, w->bbtnCalcForward}});
    return steps;
}

Wizard wizard(Kind kind)
{
    if (kind == Kind::Tractor) {
        std::vector<Step> steps = commonSteps(fmTrac.get());
        steps.push_back({fmTrac->tsTag, fmTrac->bbtnTagBack, fmTrac->bbtnTagForward, fmTag, fmTag->bbtnGrTag});
        return {fmTrac, fmTrac->pcAT, steps};
    }
    std::vector<Step> steps = commonSteps(fmAuto.get());
    steps.push_back({fmAuto->tsDin, fmAuto->bbtnDinBack, fmAuto->bbtnDinForward, fmDin, fmDin->bbtnGrDin});
    steps.push_back({fmAuto->tsEcon, fmAuto->bbtnEconBack, fmAuto->bbtnEconForward, fmEcon, fmEcon->bbtnGrEcon});
    return {fmAuto, fmAuto->pcAT, steps};
}

const char* const kNoThermal = "Не выполнен тепловой расчет двигателя!";

class WizardWalk : public DemoWizardTest {
protected:
    Wizard open(Kind kind, bool thermal, bool noZ = false)
    {
        state().bCalcMotor = thermal;
        state().bNoZ = noZ;
        Wizard w = wizard(kind);
        w.dialog->show();
        QApplication::processEvents();
        return w;
    }

    static int at(const Wizard& w)
    {
        for (std::size_t i = 0; i < w.steps.size(); ++i)
            if (w.steps[i].sheet == w.pcAT->currentWidget())
                return static_cast<int>(i);
        return -1;
    }

    static QString caption(const Wizard& w) { return w.pcAT->tabText(w.pcAT->currentIndex()); }

    // On to the last page, doing what each page asks for: the thermal
    // calculation when "Далее" refuses without it, the graph while "Далее" is
    // off. The pages that asked, in order.
    static QStringList forwardToTheLast(const Wizard& w, const std::function<void(const Step&)>& onEach = {})
    {
        QStringList asked;
        for (int i = at(w); i >= 0; i = at(w)) {
            const Step& s = w.steps[i];
            if (onEach)
                onEach(s);
            if (!s.forward->isEnabled()) {
                asked << caption(w);
                if (!s.graph)
                    break;
                s.graph->click();
            }
            if (i + 1 == static_cast<int>(w.steps.size()))
                break;
            Seam::clearMessages();
            s.forward->click();
            if (at(w) == i && messageTexts() == QStringList{kNoThermal}) {
                asked << caption(w);
                Seam::clearMessages();
                fmMotor->bbtnCalcClick();
                s.forward->click();
            }
            if (at(w) != i + 1) {
                ADD_FAILURE() << "stuck on " << caption(w).toStdString() << ": "
                              << messageTexts().join("|").toStdString();
                break;
            }
        }
        return asked;
    }

    // A whole run: the thermal calculation on the demonstration data, every
    // graph seen.
    static void doneOnce(const Wizard& w)
    {
        w.steps[0].forward->click();
        if (state().bCalcMotor)
            fmMotor->bbtnDemoClick();
        forwardToTheLast(w);
        ASSERT_EQ(at(w) + 1, static_cast<int>(w.steps.size())) << messageTexts().join("|").toStdString();
    }

    static void backTo(const Wizard& w, const QString& page)
    {
        while (caption(w) != page && at(w) > 0)
            w.steps[at(w)].back->click();
        ASSERT_EQ(caption(w), page);
    }
};

// A change on one page and the pages that ask to be done again after it.
struct Redo {
    const char* name;
    Kind kind;
    bool thermal;
    QString page;
    std::function<void()> change;
    QStringList asked;
    bool noZ = false; // "Без нормальных сил Z": a V engine's forces need no graph
};

void PrintTo(const Redo& c, std::ostream* os)
{
    *os << c.name;
}

const QString kThermal = "Тепловой расчет", kPV = "p-V, p-φ", kTZ = "T, Z", kTsum = "ΣT",
              kSkor = "Скоростная характеристика", kTag = "Тяговая характеристика",
              kDin = "Динамическая характеристика", kEcon = "Экономическая характеристика";

void type(QLineEdit* edit, const char* text)
{
    edit->setText(local(text));
}

// The thermal window's α one step, up or down within its limits. A window
// just shown only writes the edit; after a "Расчет" it recomputes at once.
void stepExcessAir()
{
    auto* a = fmMotor->findChild<UpDown*>("U_a");
    const int before = a->position();
    a->step(UpDown::Up);
    if (a->position() == before)
        a->step(UpDown::Down);
}

void calculateAndStepExcessAir()
{
    fmMotor->bbtnCalcClick();
    stepExcessAir();
}

// The tractor's one step of α leaves gе on the same whole gram: its speed
// characteristic stands. The automobile's V8 without Z needs no forces graph.
const Redo kRedo[] = {
    {"TractorUnchanged", Kind::Tractor, true, "Задание", [] {}, {}},
    {"TractorTractiveForce", Kind::Tractor, true, "Задание", [] { type(fmTrac->ePn1, "20"); },
     {kThermal, kPV, kTZ, kTsum, kSkor, kTag}},
    {"TractorCycleNotCalculated", Kind::Tractor, true, kThermal, stepExcessAir, {kThermal, kPV, kTZ, kTsum}},
    {"TractorCycleStepped", Kind::Tractor, true, kThermal, calculateAndStepExcessAir, {kPV, kTZ, kTsum}},
    {"TractorFlywheel", Kind::Tractor, true, kTZ, [] { type(fmMotorTZ->emDeln, "0.01"); }, {kTsum}},
    {"TractorIdleSpeed", Kind::Tractor, true, "Данные", [] { type(fmTrac->eDelnoDiz, "0.3"); }, {kSkor, kTag}},
    {"TractorTyre", Kind::Tractor, true, "Данные", [] { type(fmTrac->ebkol, "16.9"); }, {kTag}},
    {"TractorConsumptionTyped", Kind::Tractor, false, "Задание", [] { type(fmTrac->egen, "250"); }, {kSkor, kTag}},
    {"AutomobileUnchanged", Kind::Automobile, true, "Задание", [] {}, {}},
    {"AutomobileTopSpeed", Kind::Automobile, true, "Задание", [] { type(fmAuto->evmax, "90"); },
     {kThermal, kPV, kTZ, kTsum, kSkor, kDin, kEcon}},
    {"AutomobileTopSpeedWithoutZ", Kind::Automobile, true, "Задание", [] { type(fmAuto->evmax, "90"); },
     {kThermal, kPV, kTsum, kSkor, kDin, kEcon}, true},
    {"AutomobileCycleNotCalculated", Kind::Automobile, true, kThermal, stepExcessAir,
     {kThermal, kPV, kTZ, kTsum, kSkor, kDin, kEcon}},
    {"AutomobileCycleStepped", Kind::Automobile, true, kThermal, calculateAndStepExcessAir,
     {kPV, kTZ, kTsum, kSkor, kDin, kEcon}},
    {"AutomobileFlywheel", Kind::Automobile, true, kTZ, [] { type(fmMotorTZ->emDeln, "0.02"); }, {kTsum}},
    {"AutomobileIdleSpeed", Kind::Automobile, true, "Данные", [] { type(fmAuto->eDelnoKarb, "0.25"); },
     {kSkor, kDin, kEcon}},
    {"AutomobileTyre", Kind::Automobile, true, "Данные", [] { type(fmAuto->ebkol, "9"); }, {kDin, kEcon}},
    {"AutomobileDynamicLoad", Kind::Automobile, true, "Расчет", [] { fmAuto->rgGruzDin->setItemIndex(1); }, {kDin}},
    {"AutomobileUniversalOff", Kind::Automobile, true, "Расчет", [] { fmAuto->cbUniversDin->setChecked(false); },
     {kDin}},
    {"AutomobileEconomyLoad", Kind::Automobile, true, "Расчет", [] { fmAuto->rgGruzEcon->setItemIndex(0); }, {kEcon}},
    {"AutomobileFuelDensity", Kind::Automobile, false, "Расчет", [] { type(fmAuto->ero, "0.74"); }, {kEcon}},
    {"AutomobileConsumptionTyped", Kind::Automobile, false, "Задание", [] { type(fmAuto->egen, "330"); },
     {kSkor, kDin, kEcon}},
};

class PagesDoneOnce : public WizardWalk, public ::testing::WithParamInterface<Redo> {};

// Back to a page, a change there, forward again: exactly the pages whose
// results came from the change ask to be done again.
TEST_P(PagesDoneOnce, AskAgainOnlyWhenTheirDataChanged)
{
    const Redo& c = GetParam();
    const Wizard w = open(c.kind, c.thermal, c.noZ);
    doneOnce(w);
    backTo(w, c.page);
    c.change();
    EXPECT_EQ(forwardToTheLast(w), c.asked);
    EXPECT_EQ(at(w) + 1, static_cast<int>(w.steps.size()));
}

INSTANTIATE_TEST_SUITE_P(BothWizards, PagesDoneOnce, ::testing::ValuesIn(kRedo),
                         [](const ::testing::TestParamInfo<Redo>& info) { return std::string(info.param.name); });

// The fault seen by a student: more traction asked for after the thermal
// calculation, and ΣT compared the old engine with the new power.
TEST_F(WizardWalk, NewPowerIsNotShownBesideTheOldEngine)
{
    const Wizard w = open(Kind::Tractor, true);
    doneOnce(w);
    backTo(w, "Задание");
    type(fmTrac->ePn1, "20");
    fmTrac->bbtnInputForwardClick();
    Seam::clearMessages();
    fmTrac->bbtnMotorForwardClick();
    EXPECT_EQ(caption(w), kThermal);
    EXPECT_EQ(messageTexts(), QStringList{kNoThermal});
    EXPECT_FALSE(state().bMotor);
}

class EmbeddedWindows : public WizardWalk, public ::testing::WithParamInterface<Kind> {};

// Esc and close requests reach every embedded window of the wizard on the
// way: each stays on its page, and the walk goes on as before.
TEST_P(EmbeddedWindows, StayOnTheirPagesOnEscAndClose)
{
    const Wizard w = open(GetParam(), true);
    const std::pair<const char*, std::function<void(QWidget*)>> requests[] = {
        {"Esc", [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }},
        {"Esc in an edit",
         [](QWidget* window) {
             const auto edits = window->findChildren<QLineEdit*>();
             QTest::keyClick(edits.isEmpty() ? window : edits.front(), Qt::Key_Escape);
         }},
        {"close", [](QWidget* window) { window->close(); }},
    };
    QStringList met;
    w.steps[0].forward->click();
    fmMotor->bbtnDemoClick();
    forwardToTheLast(w, [&](const Step& s) {
        if (!s.window)
            return;
        met << s.sheet->objectName();
        for (const auto& [name, request] : requests) {
            SCOPED_TRACE(s.sheet->objectName().toStdString() + ": " + name);
            request(s.window);
            QApplication::processEvents();
            EXPECT_TRUE(s.window->isVisible());
            EXPECT_EQ(s.window->parentWidget(), s.sheet);
            EXPECT_EQ(ActiveDetailForm, s.window);
            EXPECT_TRUE(w.dialog->isVisible());
        }
    });
    EXPECT_EQ(at(w) + 1, static_cast<int>(w.steps.size())) << messageTexts().join("|").toStdString();
    EXPECT_EQ(met.size(), GetParam() == Kind::Tractor ? 6 : 7);
}

// Esc pressed on the wizard's own controls (a button, the tabs, the window)
// leaves the student on the page; only the close box closes the wizard.
TEST_P(EmbeddedWindows, TheWizardStaysOpenOnEsc)
{
    const Wizard w = open(GetParam(), true);
    w.steps[0].forward->click();
    fmMotor->bbtnDemoClick();
    int pages = 0;
    forwardToTheLast(w, [&](const Step& s) {
        ++pages;
        const int page = at(w);
        QWidget* const targets[] = {w.dialog, w.pcAT->tabBar(), s.back ? s.back : s.forward};
        for (QWidget* target : targets) {
            SCOPED_TRACE(s.sheet->objectName().toStdString() + ": Esc on " +
                         target->metaObject()->className());
            QTest::keyClick(target, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(w.dialog->isVisible());
            EXPECT_EQ(at(w), page);
        }
    });
    EXPECT_GE(pages, 8);
    EXPECT_TRUE(w.dialog->close());
    EXPECT_FALSE(w.dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothWizards, EmbeddedWindows, ::testing::Values(Kind::Tractor, Kind::Automobile),
                         WizardKindName);

// Both wizards show the same windows: a graph seen opens "Далее" of the
// wizard that shows the window, never of the other one, open or gone.
struct SideBySide {
    const char* name;
    Kind first;
    bool thermal;        // the indicator diagram waits first, else the speed characteristic
    bool firstDestroyed; // the first wizard deleted before the second is opened
};

void PrintTo(const SideBySide& c, std::ostream* os)
{
    *os << c.name;
}

const SideBySide kSideBySide[] = {
    {"TractorThenAutomobileSpeed", Kind::Tractor, false, false},
    {"AutomobileThenTractorSpeed", Kind::Automobile, false, false},
    {"TractorThenAutomobileIndicator", Kind::Tractor, true, false},
    {"AutomobileThenTractorIndicator", Kind::Automobile, true, false},
    {"TractorGoneThenAutomobileSpeed", Kind::Tractor, false, true},
    {"AutomobileGoneThenTractorIndicator", Kind::Automobile, true, true},
};

class WizardsSideBySide : public WizardWalk, public ::testing::WithParamInterface<SideBySide> {
protected:
    // On from "Задание" to the first page that waits for its graph.
    static int toWaitingPage(const Wizard& w)
    {
        w.steps[0].forward->click();
        if (state().bCalcMotor) {
            fmMotor->bbtnDemoClick();
            fmMotor->bbtnCalcClick();
        }
        for (int i = at(w); i > 0 && w.steps[i].forward->isEnabled(); i = at(w)) {
            w.steps[i].forward->click();
            if (at(w) != i + 1)
                return -1;
        }
        return at(w);
    }
};

TEST_P(WizardsSideBySide, AGraphSeenOpensForwardOnlyInTheWizardShowingIt)
{
    const SideBySide& c = GetParam();
    const Kind second = c.first == Kind::Tractor ? Kind::Automobile : Kind::Tractor;
    const Wizard first = open(c.first, c.thermal);
    const int firstWaiting = toWaitingPage(first);
    ASSERT_GT(firstWaiting, 0) << messageTexts().join("|").toStdString();
    const QPointer<QPushButton> firstForward = first.steps[firstWaiting].forward;
    first.dialog->close();
    if (c.firstDestroyed)
        c.first == Kind::Tractor ? fmTrac.release() : fmAuto.release();

    const Wizard w = open(second, c.thermal);
    const int waiting = toWaitingPage(w);
    ASSERT_GT(waiting, 0) << messageTexts().join("|").toStdString();
    const Step& s = w.steps[waiting];
    EXPECT_EQ(caption(w), c.thermal ? kPV : kSkor);
    EXPECT_EQ(s.window->parentWidget(), s.sheet);
    EXPECT_TRUE(s.window->isVisible());
    ASSERT_FALSE(s.forward->isEnabled());
    s.graph->click();
    EXPECT_TRUE(s.forward->isEnabled());
    EXPECT_EQ(firstForward.isNull(), c.firstDestroyed);
    if (firstForward) {
        EXPECT_FALSE(firstForward->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrders, WizardsSideBySide, ::testing::ValuesIn(kSideBySide),
                         [](const ::testing::TestParamInfo<SideBySide>& info) { return std::string(info.param.name); });

} // namespace
