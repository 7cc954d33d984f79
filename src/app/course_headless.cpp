#include "app/course_headless.h"

#include "app/course_inputs.h"
#include "app/course_pages.h"
#include "app/course_pdf.h"
#include "app/forms.h"
#include "app/main_window.h"
#include "shell/fonts.h"
#include "shell/modal_seam.h"
#include "thermal/motor_window.h"

#include <QApplication>
#include <QDialog>

#include <algorithm>
#include <ostream>

namespace {

struct Request {
    CourseWork work = CourseWork::Thermal;
    std::string file;
    std::string student;
    std::string group;
    std::vector<std::string> values; // NAME=VALUE of the report
};

const std::pair<const char*, CourseWork> kWorks[] = {
    {"thermal", CourseWork::Thermal}, {"tractor", CourseWork::Tractor}, {"automobile", CourseWork::Automobile}};

// The request, or an error line.
std::string Parse(const std::vector<std::string>& args, Request& r)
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
            return "tracauto: --state prints the report, not the PDF; give one of them";
        } else {
            r.values.push_back(a);
        }
    }
    return {};
}

// A message box's text as one block of lines.
std::string Lines(const QString& text)
{
    return QString(text).replace('\r', '\n').toStdString();
}

} // namespace

bool AsksForCoursePdf(const std::vector<std::string>& args)
{
    return std::find(args.begin(), args.end(), "--pdf") != args.end();
}

int RunCoursePdf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Request request;
    if (const std::string error = Parse(args, request); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    ReportValues values(CourseTable(request.work));
    if (const std::string error = values.parse(request.values); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    if (values.help) {
        PrintReportHelp(out, CourseTable(request.work));
        return 0;
    }
    if (const std::string name = InputWithoutControl(request.work, values); !name.empty()) {
        err << "tracauto: " << name << " has no place in the course work's PDF" << '\n';
        return 2;
    }

    // The windows need a platform, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char program[] = "tracauto";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    LoadFonts();
    QApplication::setFont(Tahoma8());
    CreateForms({"tracauto"});
    // No user: messages are kept, a calculation's window stays open after
    // its button, a graph is seen at once.
    Seam::setRecording(true);
    Seam::setModalHandler([](QDialog* form) {
        if (form->inherits("TfmMotor") || form->inherits("TfmTrac") || form->inherits("TfmAuto"))
            form->show();
        return int(QDialog::Accepted);
    });

    TypeInputs(request.work, values);
    QStringList refusal;
    switch (request.work) {
    case CourseWork::Thermal:
        fmMain->bbtnMotorClick();
        if (!fmMotor->bbtnCalcClick())
            for (const Seam::Message& m : Seam::messages())
                refusal << m.text;
        break;
    case CourseWork::Tractor:
        fmMain->bbtnTracClick();
        refusal = WalkToLastPage(request.work);
        break;
    case CourseWork::Automobile:
        fmMain->bbtnAutoClick();
        refusal = WalkToLastPage(request.work);
        break;
    }
    int status = 0;
    if (!refusal.isEmpty()) {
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
