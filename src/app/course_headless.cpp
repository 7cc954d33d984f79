#include "app/course_headless.h"

#include "app/course_inputs.h"
#include "app/course_pages.h"
#include "app/course_pdf.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "shell/fonts.h"
#include "shell/modal_seam.h"
#include "shell/state.h"
#include "thermal/motor_window.h"

#include <QApplication>
#include <QDialog>

#include <algorithm>
#include <ostream>

namespace {

const std::pair<const char*, CourseWork> kWorks[] = {
    {"thermal", CourseWork::Thermal}, {"tractor", CourseWork::Tractor}, {"automobile", CourseWork::Automobile}};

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
QStringList Calculate(CourseWork work, const ReportValues& values)
{
    TypeInputs(work, values);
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

} // namespace

bool AsksForCoursePdf(const std::vector<std::string>& args)
{
    return std::find(args.begin(), args.end(), "--pdf") != args.end();
}

std::string ParseCoursePdf(const std::vector<std::string>& args, CoursePdfRequest& r)
{
    const auto work = std::find_if(std::begin(kWorks), std::end(kWorks),
                                   [&](const auto& w) { return !args.empty() && args[0] == w.first; });
    if (work == std::end(kWorks))
        return "tracauto: --pdf makes the course work of thermal, tractor or automobile";
    r.work = work->second;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf") {
            if (i + 1 == args.size() || args[i + 1].empty())
                return "tracauto: --pdf needs the name of the file to write";
            r.file = args[++i];
        } else if (a.rfind("student=", 0) == 0) {
            r.student = a.substr(8);
        } else if (a.rfind("group=", 0) == 0) {
            r.group = a.substr(6);
        } else if (a == "--state") {
            return "tracauto: --state belongs to the printed report, not to --pdf";
        } else {
            r.values.push_back(a);
        }
    }
    ReportValues values(CourseTable(r.work));
    if (std::string error = values.parse(r.values); !error.empty())
        return error;
    r.help = values.help;
    if (const std::string name = InputWithoutControl(r.work, values); !name.empty())
        return "tracauto: " + name + " has no place in the course work's PDF";
    return {};
}

int MakeCoursePdf(const CoursePdfRequest& request, std::ostream& err)
{
    ReportValues values(CourseTable(request.work));
    values.parse(request.values);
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

    int status = 0;
    if (const QStringList refusal = Calculate(request.work, values); !refusal.isEmpty()) {
        for (const QString& m : refusal)
            err << Lines(m) << '\n';
        status = 2;
    } else {
        CourseDocument document = CourseFromWindows(request.work);
        document.student = QString::fromStdString(request.student);
        document.group = QString::fromStdString(request.group);
        if (!WriteCoursePdf(document, QString::fromStdString(request.file))) {
            err << "tracauto: cannot write " << request.file << '\n';
            status = 1;
        }
    }
    Seam::setModalHandler({});
    DestroyForms();
    return status;
}

int RunCoursePdf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CoursePdfRequest request;
    if (const std::string error = ParseCoursePdf(args, request); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    if (request.help) {
        PrintReportHelp(out, CourseTable(request.work));
        return 0;
    }
    // The windows need a platform, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char program[] = "tracauto";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    LoadFonts();
    QApplication::setFont(Tahoma8());
    return MakeCoursePdf(request, err);
}
