/*
 * Reads the course document from the windows, asks where to save it and writes it as PDF or ODT.
 * The document is read before the question, while its bytes are made only once a name is given; an
 * empty name ends it with nothing written.
 */
#include "app/course_report_dialog.h"

#include "app/course_note.h"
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
    // Shared by both kinds of file, so the folder remembered from a PDF also serves the next note.
    static SaveFolder folder;
    return folder;
}

} // namespace

void MakeCourseReportFromWindows(CourseWork work, CourseFile file, QWidget* from)
{
    const bool pdf = file == CourseFile::Pdf;
    CourseDocument document = CourseFromWindows(work);
    document.student = QString::fromStdString(fmMain->Variants->student());
    document.group = QString::fromStdString(fmMain->Variants->group());
    QString title = (pdf ? QStringLiteral("Курсовая работа. ") : QStringLiteral("Записка. ")) + document.calculation;
    if (!document.student.isEmpty())
        title += ". " + document.student;
    const Seam::SaveFileAnswer answer = Seam::askSaveFileName(
        {pdf ? QStringLiteral("Сохранить отчет") : QStringLiteral("Сохранить записку"),
         ReportFolder().proposal(title, {}, pdf ? ".pdf" : ".odt"),
         {pdf ? QStringLiteral("Документ PDF (*.pdf)") : QStringLiteral("Текст OpenDocument (*.odt)")}},
        from);
    if (answer.fileName.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray bytes = pdf ? CoursePdfBytes(document) : CourseNoteOdtBytes(document);
    QGuiApplication::restoreOverrideCursor();
    // The folder is remembered only after a successful write, so a failed one leaves the next
    // proposal unchanged.
    if (SaveBytes(answer.fileName, bytes, pdf ? QStringLiteral("Отчет") : QStringLiteral("Файл записки"), from))
        ReportFolder().remember(answer.fileName);
}
