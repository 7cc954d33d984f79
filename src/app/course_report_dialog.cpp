#include "app/course_report_dialog.h"

#include "app/course_pages.h"
#include "app/course_pdf.h"
#include "app/main_window.h"
#include "app/variant_session.h"
#include "shell/modal_seam.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

QString& LastFolder()
{
    static QString folder;
    return folder;
}

QString StartFolder()
{
    if (!LastFolder().isEmpty())
        return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// A title as a file name: characters no file system takes are replaced.
QString FileNameOf(const QString& title)
{
    QString name = title.simplified();
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QChar('_');
    return name;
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
        {QStringLiteral("Сохранить отчет"), QDir(StartFolder()).filePath(FileNameOf(proposed) + ".pdf"),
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
        LastFolder() = QFileInfo(fileName).absolutePath();
    else
        Seam::message(Seam::MessageKind::Warning,
                      QStringLiteral("Не удалось сохранить отчет в файл") + "\r" + QDir::toNativeSeparators(fileName),
                      from);
}
