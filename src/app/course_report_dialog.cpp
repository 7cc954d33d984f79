#include "app/course_report_dialog.h"

#include "app/course_pages.h"
#include "app/course_pdf.h"
#include "app/main_window.h"
#include "app/variant_session.h"
#include "shell/file_saving.h"
#include "shell/modal_seam.h"
#include "shell/save_folder.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

SaveFolder& ReportFolder()
{
    static SaveFolder folder;
    return folder;
}

} // namespace

void MakeCourseReportFromWindows(CourseWork work, QWidget* from)
{
    CourseDocument document = CourseFromWindows(work);
    document.student = QString::fromStdString(fmMain->Variants->student());
    document.group = QString::fromStdString(fmMain->Variants->group());
    QString title = QStringLiteral("Курсовая работа. ") + document.calculation;
    if (!document.student.isEmpty())
        title += ". " + document.student;
    const Seam::SaveFileAnswer answer = Seam::askSaveFileName(
        {QStringLiteral("Сохранить отчет"), ReportFolder().proposal(title, {}, ".pdf"),
         {QStringLiteral("Документ PDF (*.pdf)")}},
        from);
    if (answer.fileName.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray bytes = CoursePdfBytes(document);
    QGuiApplication::restoreOverrideCursor();
    if (SaveBytes(answer.fileName, bytes, QStringLiteral("Отчет"), from))
        ReportFolder().remember(answer.fileName);
}
