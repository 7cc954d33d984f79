#include "app/course_report_dialog.h"

#include "app/course_pages.h"
#include "app/course_pdf.h"
#include "app/main_window.h"
#include "app/variant_session.h"
#include "shell/modal_seam.h"
#include "shell/save_folder.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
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
    QString proposed = QStringLiteral("Курсовая работа. ") + document.calculation;
    if (!document.student.isEmpty())
        proposed += ". " + document.student;
    const Seam::SaveFileAnswer answer = Seam::askSaveFileName(
        {QStringLiteral("Сохранить отчет"), QDir(ReportFolder().start()).filePath(FileNameOfTitle(proposed) + ".pdf"),
         {QStringLiteral("Документ PDF (*.pdf)")}},
        from);
    if (answer.fileName.isEmpty())
        return;
    QString fileName = answer.fileName;
    if (QFileInfo(fileName).suffix().compare("pdf", Qt::CaseInsensitive) != 0)
        fileName += ".pdf";
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = WriteCoursePdf(document, fileName);
    QGuiApplication::restoreOverrideCursor();
    if (written)
        ReportFolder().remember(fileName);
    else
        Seam::message(Seam::MessageKind::Warning,
                      QStringLiteral("Не удалось сохранить отчет в файл") + "\r" + QDir::toNativeSeparators(fileName),
                      from);
}
