/*
 * Reads the calculation's windows into a CourseDocument, and walks a wizard to its last page by
 * pressing its own buttons. Both jobs rest on a table of PageView rows, built anew on each call,
 * that ties a tab's sheet to its window, forward button and graph. Rows are found by the sheet's
 * pointer, while the tab control decides which pages count and in what order. For the document a
 * row passes through SectionOf and Printed, which copy the texts at the time of the call but hand
 * graphs on as pointers to live windows.
 */
#include "app/course_pages.h"

#include "app/course_inputs.h"
#include "app/course_request.h"
#include "app/variant_file.h"
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/dynamic_graph.h"
#include "automobile/econ_window.h"
#include "automobile/economy_graph.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_graph.h"
#include "dynamics/motor_tz_window.h"
#include "shell/modal_seam.h"
#include "shell/note_window.h"
#include "shell/state.h"
#include "speed/speed_graph.h"
#include "speed/speed_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"
#include "tractor/traction_graph.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace {

// What a wizard's page shows: the window embedded in it (or the page's own
// controls) and the graph its button opens.
struct PageView {
    // The key: both callers compare it with the tab control's widget.
    QWidget* sheet;
    // Equal to sheet when the page has only its own controls; the section is then titled by the
    // tab's text instead of a window title.
    QWidget* window;
    // Null for the thermal calculation, which is read without a wizard.
    QPushButton* forward;
    GraphWindow* graph = nullptr;
    // Pressed by WalkToLastPage when forward is disabled; null where the page opens no graph.
    QPushButton* graphButton = nullptr;
    const QAbstractButton* showPoints = nullptr;
    std::function<PageContents()> contents = {}; // what it shows; none for a page of inputs
};

// The task and the data are the inputs, listed before: they have no contents.
template <class W>
QList<PageView> EnginePages(W* w)
{
    // Rows with three values leave contents empty, and CourseFromWindows skips them for that. A
    // visible tab still needs its row here, or WalkToLastPage stops on it as an unknown page. The
    // order of rows has no effect, since the callers go by the tabs.
    return {
        {w->tsInput, w->tsInput, w->bbtnInputForward},
        {w->tsMotor, fmMotor, w->bbtnMotorForward, nullptr, nullptr, nullptr, [] { return fmMotor->contents(); }},
        {w->tsMotorPV, fmMotorPV, w->bbtnMotorPVForward, fmGrMotorPV, fmMotorPV->bbtnGrMotorPV, fmMotorPV->cbShowPoint,
         [] { return fmMotorPV->contents(); }},
        {w->tsMotorTZ, fmMotorTZ, w->bbtnMotorTZForward, fmGrMotorTZ, fmMotorTZ->bbtnGrMotorTZ, nullptr,
         [] { return fmMotorTZ->contents(); }},
        {w->tsMotorTsum, fmMotorTsum, w->bbtnMotorTsumForward, fmGrMotorTsum, fmMotorTsum->bbtnGrMotorTSum, nullptr,
         [] { return fmMotorTsum->contents(); }},
        {w->tsData, w->tsData, w->bbtnDataForward},
        {w->tsSkor, fmSkor, w->bbtnSkorForward, fmGrSkor, fmSkor->bbtnGrSkor, fmSkor->cbShowPoint,
         [] { return fmSkor->contents(); }},
        {w->tsCalc, w->tsCalc, w->bbtnCalcForward, nullptr, nullptr, nullptr, [w] { return w->calcContents(); }},
    };
}

// Tests for Tractor alone, so every other work gets the fmAuto rows; CourseFromWindows deals with
// Thermal before it gets this far.
QList<PageView> PagesOf(CourseWork work)
{
    if (work == CourseWork::Tractor)
        return EnginePages(fmTrac.get()) + QList<PageView>{{fmTrac->tsTag, fmTag, fmTrac->bbtnTagForward, fmGrTag,
                                                            fmTag->bbtnGrTag, fmTag->cbShowPoint,
                                                            [] { return fmTag->contents(); }}};
    return EnginePages(fmAuto.get()) +
           QList<PageView>{
               {fmAuto->tsDin, fmDin, fmAuto->bbtnDinForward, fmGrDin, fmDin->bbtnGrDin, fmDin->cbShowPoint,
                [] { return fmDin->contents(); }},
               {fmAuto->tsEcon, fmEcon, fmAuto->bbtnEconForward, fmGrEcon, fmEcon->bbtnGrEcon, fmEcon->cbShowPoint,
                [] { return fmEcon->contents(); }}};
}

QTabWidget* PagesControl(CourseWork work)
{
    return work == CourseWork::Tractor ? fmTrac->pcAT : fmAuto->pcAT;
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Plain leaves the switch for the black at the end, which also answers a value outside the
// enumeration.
QColor ColorOf(ShownField::Tone tone)
{
    switch (tone) {
    case ShownField::Tone::Usual:
        return QColor(0x00, 0x80, 0x00);
    case ShownField::Tone::Unusual:
        return QColor(0x80, 0x00, 0x00);
    case ShownField::Tone::Plain:
        break;
    }
    return QColor(Qt::black);
}

// The contents as the document prints them; a field not calculated yet
// stands empty, as on the page.
SectionContents Printed(const PageContents& page)
{
    SectionContents c;
    for (const ShownField& f : page.fields)
        c.fields.append({qs(f.caption), qs(f.text), qs(f.unit), ColorOf(f.tone)});
    // Empty lines are dropped, so none becomes a blank paragraph; table cells are copied even when
    // empty, because their position gives the column.
    for (const std::string& line : page.lines)
        if (!line.empty())
            c.lines << qs(ShownText(line));
    for (const ShownTable& t : page.tables) {
        PageTable table{qs(t.title), {}, t.headerRows};
        for (const std::vector<std::string>& row : t.rows) {
            QStringList cells;
            for (const std::string& cell : row)
                cells << qs(cell);
            table.rows << cells;
        }
        c.tables.append(table);
    }
    return c;
}

// Needs a row with contents set, as calling an empty std::function throws. A window without note
// steps gives an empty list. The graph is added only when the contents name one, and as a pointer:
// the window and its checkbox must outlive the document, which reads them when it is drawn.
CourseSection SectionOf(const QString& title, const PageView& view)
{
    const PageContents contents = view.contents();
    CourseSection section{title, PageNoteSteps(view.window).value_or(std::vector<NoteStep>{}), Printed(contents),
                          {}};
    if (view.graph && !contents.graphs.empty())
        section.graphs.append({view.graph, view.window->windowTitle(), view.showPoints});
    return section;
}

} // namespace

CourseDocument CourseFromWindows(CourseWork work)
{
    CourseDocument d;
    d.date = QDate::currentDate();
    d.inputs = InputRowsOfWindows(work);
    // Not the window's title: that names the variant's file too.
    d.calculation = QString::fromStdString(CalculationTitle(CalculationName(work)));
    if (work == CourseWork::Thermal) {
        // One section made from fmMotor alone, with sheet and window the same and no graph, so
        // nothing here touches the tab controls.
        d.sections.append(SectionOf(d.calculation, {fmMotor, fmMotor, nullptr, nullptr, nullptr, nullptr,
                                                    [] { return fmMotor->contents(); }}));
        return d;
    }
    QTabWidget* pages = PagesControl(work);
    if (state().bCalcMotor)
        d.calculation += QStringLiteral(" с тепловым расчетом и динамикой двигателя");
    const QList<PageView> views = PagesOf(work);
    for (int i = 0; i < pages->count(); ++i) {
        // Hidden tabs still count in count() and keep their index, so they have to be passed over
        // one by one.
        if (!pages->isTabVisible(i))
            continue;
        for (const PageView& v : views)
            if (v.sheet == pages->widget(i) && v.contents)
                d.sections.append(SectionOf(v.window == v.sheet ? pages->tabText(i) : v.window->windowTitle(), v));
    }
    return d;
}

QStringList WalkToLastPage(CourseWork work)
{
    QTabWidget* pages = PagesControl(work);
    int last = -1;
    // With tabs 0, 3 and 5 visible out of 7, last ends as 5; the walk stops there without pressing
    // that page's forward button.
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            last = i;
    const QList<PageView> views = PagesOf(work);
    auto messages = [] {
        QStringList texts;
        for (const Seam::Message& m : Seam::messages())
            texts << m.text;
        return texts;
    };
    // Each pass either moves to another page or returns, so a page that refuses to go on cannot
    // keep the loop turning.
    while (pages->currentIndex() != last) {
        QWidget* sheet = pages->currentWidget();
        const auto view = std::find_if(views.begin(), views.end(), [sheet](const PageView& v) { return v.sheet == sheet; });
        if (view == views.end())
            return {QStringLiteral("Неизвестная страница ") + pages->tabText(pages->currentIndex())};
        // Cleared at each step, so that what is returned belongs to the page that stopped the walk
        // and not to those before it.
        Seam::clearMessages();
        if (view->window == fmMotor && !fmMotor->bbtnCalcClick())
            return messages();
        // Opening the graph may enable forward. If it stays disabled, click() below does nothing,
        // the page stays the same, and the check after it reports the stop.
        if (!view->forward->isEnabled() && view->graphButton)
            view->graphButton->click();
        view->forward->click();
        // The page's own messages explain the stop when there are some; otherwise a text naming
        // the tab is made, because an empty list would mean success.
        if (pages->currentWidget() == sheet)
            return messages().isEmpty() ? QStringList{QStringLiteral("\"Далее\" не перешел со страницы ") +
                                                      pages->tabText(pages->currentIndex())}
                                        : messages();
    }
    return {};
}
