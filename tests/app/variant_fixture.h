// A variant's tests in the windows: a folder of its own for each test, the
// program restarted, files written and opened from the main window, the save
// dialog answered with a file.
#pragma once

#include "app/main_window.h"
#include "app/report.h"
#include "app/variant_session.h"
#include "app/variant_windows.h"
#include "gui_fixture.h"

#include <QAction>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kCalculations[] = {"thermal", "tractor", "automobile"};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> argsOf(const Variant& v)
{
    std::vector<std::string> args{v.calculation};
    for (const auto& [name, value] : v.values)
        args.push_back(name + "=" + value);
    return args;
}

struct Ran {
    int status;
    std::string out, err;
    bool operator==(const Ran& o) const { return status == o.status && out == o.out && err == o.err; }
};

void PrintTo(const Ran& r, std::ostream* os)
{
    *os << "status " << r.status << "\n" << r.out << r.err;
}

Ran report(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunReport(args, out, err);
    return {status, out.str(), err.str()};
}

// The demonstration of a calculation under the switches given.
Variant demoVariant(const std::string& calculation, const std::vector<std::pair<std::string, std::string>>& changes)
{
    const ReportTable& table = *VariantTable(calculation);
    ReportValues values(table);
    for (const auto& [name, value] : changes)
        values.set(name, value);
    Variant v{calculation, "Сидоров С. С.", "АТ-22", {}};
    for (const ReportInput& in : table.inputs)
        if (HeldByVariant(in) && values.read(in.name))
            v.values.emplace_back(in.name, values.text(in.name));
    return v;
}

// A menu command of a window by its text, without its "&".
QAction* command(QWidget* window, const QString& text)
{
    for (QAction* a : window->findChildren<QAction*>())
        if (QString(a->text()).remove('&') == text)
            return a;
    ADD_FAILURE() << "no command " << text.toStdString();
    static QAction none;
    return &none;
}

class Variants : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        dir = fs::temp_directory_path() /
              ("variant_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
        WindowTest::TearDown();
    }

    // The program ends and starts again with the command line given.
    void restart(const QStringList& arguments = {"tracauto"})
    {
        Seam::setModalHandler({});
        DestroyForms();
        ActiveDetailForm = nullptr;
        state() = SharedState{};
        CreateForms(arguments);
    }

    QString path(const std::string& name) const { return QString::fromStdString((dir / name).string()); }

    QString write(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir / name, std::ios::binary) << text;
        return path(name);
    }

    static VariantSession& session() { return *fmMain->Variants; }

    // The save dialog answers with the file given.
    static void saveAs(const QString& file)
    {
        Seam::setSaveFileHandler([file](const Seam::SaveFileRequest&) { return Seam::SaveFileAnswer{file, 0}; });
    }

    // The file is opened from the main window; the calculation's window is
    // shown to `user` and closed again.
    void openFromMain(const QString& file, std::function<void(QDialog*)> user = {})
    {
        onModal([user](QDialog* d) {
            if (user)
                user(d);
        });
        fmMain->openVariant(file, fmMain);
    }

    fs::path dir;
};

} // namespace
