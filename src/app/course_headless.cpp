#include "app/course_headless.h"

#include "app/course_note.h"
#include "app/course_pages.h"
#include "app/course_pdf.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "app/variant_windows.h"
#include "shell/file_saving.h"
#include "shell/fonts.h"
#include "shell/modal_seam.h"
#include "shell/shown_path.h"
#include "shell/state.h"
#include "thermal/motor_window.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>

#include <cstdio>
#include <ostream>

namespace {

// A message box's text as one block of lines.
std::string Lines(const QString& text)
{
    return QString(text).replace('\r', '\n').toStdString();
}

QStringList Messages()
{
    QStringList texts;
    for (const Seam::Message& m : Seam::messages())
        texts << m.text;
    return texts;
}

// The calculation opened from the main window with its inputs typed, and
// taken to its last page; the messages that stopped it.
QStringList Calculate(const CoursePdfRequest& request)
{
    Variant variant{CalculationName(request.work), request.student, request.group, {}};
    for (const std::string& value : request.values) {
        const auto equals = value.find('=');
        variant.values.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    }
    ApplyVariant(variant);
    const CourseWork work = request.work;
    switch (work) {
    case CourseWork::Thermal:
        fmMain->bbtnMotorClick();
        return fmMotor->bbtnCalcClick() ? QStringList() : Messages();
    case CourseWork::Tractor:
        fmMain->bbtnTracClick();
        break;
    case CourseWork::Automobile:
        fmMain->bbtnAutoClick();
        break;
    }
    return WalkToLastPage(work);
}

// Qt's own remarks (no XDG_RUNTIME_DIR, a font it substitutes) are English
// and nothing the user of the command line can act on; a fatal one is
// still told before it ends the run.
void onlyFatalQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

HeadlessCourse::HeadlessCourse(const CoursePdfRequest& request)
    : request_(request)
{
    // A fresh start, as the program's.
    const std::string separator = state().DecSep;
    state() = SharedState{};
    state().DecSep = separator;
    CreateForms({"tracauto"});
    // No user: messages are kept, a calculation's window stays open after
    // its button, a graph is seen at once.
    Seam::setRecording(true);
    Seam::clearMessages();
    Seam::setModalHandler([](QDialog* form) {
        if (form->inherits("TfmMotor") || form->inherits("TfmTrac") || form->inherits("TfmAuto"))
            form->show();
        return int(QDialog::Accepted);
    });
    refusal_ = Calculate(request);
}

HeadlessCourse::~HeadlessCourse()
{
    Seam::setModalHandler({});
    DestroyForms();
}

CourseDocument HeadlessCourse::document() const
{
    CourseDocument document = CourseFromWindows(request_.work);
    document.student = QString::fromStdString(request_.student);
    document.group = QString::fromStdString(request_.group);
    return document;
}

int MakeCoursePdf(const CoursePdfRequest& request, std::ostream& err)
{
    const HeadlessCourse run(request);
    if (!run.refusal().isEmpty()) {
        for (const QString& m : run.refusal())
            err << Lines(m) << '\n';
        return 2;
    }
    const CourseDocument document = run.document();
    int status = 0;
    // A document is made only when asked for: the PDF alone, the note alone, or both.
    const auto write = [&](const std::string& file, auto bytesOf, const char* what) {
        if (file.empty())
            return;
        if (const std::string why = WriteBytes(QString::fromStdString(file), bytesOf(document)); !why.empty()) {
            err << "tracauto: " << what << " в «" << ShownPath(file) << "»: " << why << '\n';
            status = 1;
        }
    };
    write(request.file, CoursePdfBytes, "отчет не записан");
    write(request.noteFile, CourseNoteOdtBytes, "записка не записана");
    return status;
}

int RunCoursePdf(const CoursePdfRequest& request, std::ostream& err)
{
    // The windows need a platform, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyFatalQtMessages);
    int argc = 1;
    char program[] = "tracauto";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    // The program's own options, whatever the user's or the system's files
    // keep, and theirs left as they are: the options live under a folder
    // that can never be made, so nothing is read and nothing is written,
    // and no temporary folder can outlast the run, however it ends.
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::IniFormat, scope, QStringLiteral("/dev/null/tracauto"));
    LoadFonts();
    QApplication::setFont(Tahoma8());
    return MakeCoursePdf(request, err);
}
