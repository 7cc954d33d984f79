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

void MakeCourseReport(CourseWork work, QWidget* from)
{
    if (Maker())
        Maker()(work, from);
}

QPushButton* NewCourseReportButton(CourseWork work, QWidget* parent, std::function<bool()> before)
{
    auto* button = new QPushButton(QStringLiteral("Отчет PDF…"), parent);
    button->setObjectName("bbtnCourseReport");
    button->setToolTip(QStringLiteral("Вся курсовая работа одним документом PDF:\n"
                                      "исходные данные, результаты, таблицы и графики"));
    button->setAutoDefault(false);
    button->setVisible(CourseReportAvailable());
    QObject::connect(button, &QPushButton::clicked, parent, [work, parent, before = std::move(before)] {
        if (!before || before())
            MakeCourseReport(work, parent->window());
    });
    return button;
}
