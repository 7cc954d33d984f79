/*
 * Keeps one program-wide callback that makes the course document, and builds the buttons that call
 * it. A button takes its visibility from whether a callback is stored, and its click passes
 * through the optional check before the callback gets the button's top-level window.
 */
#include "shell/course_report.h"

#include <QPushButton>

namespace {

CourseReportMaker& Maker()
{
    static CourseReportMaker maker;
    return maker;
}

} // namespace

void SetCourseReportMaker(CourseReportMaker maker)
{
    Maker() = std::move(maker);
}

bool CourseReportAvailable()
{
    return static_cast<bool>(Maker());
}

void MakeCourseReport(CourseWork work, CourseFile file, QWidget* from)
{
    if (Maker())
        Maker()(work, file, from);
}

QPushButton* NewCourseReportButton(CourseWork work, QWidget* parent, std::function<bool()> before, CourseFile file)
{
    const bool pdf = file == CourseFile::Pdf;
    auto* button = new QPushButton(pdf ? QStringLiteral("Отчет PDF…") : QStringLiteral("Записка (ODT)…"), parent);
    button->setObjectName(pdf ? "bbtnCourseReport" : "bbtnCourseNote");
    button->setToolTip(pdf ? QStringLiteral("Вся курсовая работа одним документом PDF:\n"
                                            "исходные данные, результаты, таблицы и графики")
                           : QStringLiteral("Расчетно-пояснительная записка для текстового редактора (ODT):\n"
                                            "исходные данные, каждый результат с формулой\n"
                                            "и подставленными числами, таблицы и графики"));
    button->setAutoDefault(false);
    // Asked once, here: a maker set later does not reveal a button already built.
    button->setVisible(CourseReportAvailable());
    // The parent must not be null: the click reads its window, and as the connection's context it
    // ends the connection when destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, [work, file, parent, before = std::move(before)] {
        if (!before || before())
            MakeCourseReport(work, file, parent->window());
    });
    return button;
}
