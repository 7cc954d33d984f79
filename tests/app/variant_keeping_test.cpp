// Nothing the student makes is lost: whatever the windows hold is saved and
// opens again as it was; a file cut short, or saved meanwhile by another
// copy of the program, is told; a failed write keeps the old file; every
// file the program writes goes through the one writer.
#include "app/class_batch.h"
#include "app/command_line.h"
#include "app/course_headless.h"
#include "app/variant_lock.h"
#include "failing_write.h"
#include "shell/radio_group.h"
#include "shell/up_down.h"
#include "shell/variant_text.h"
#include "thermal/motor_window.h"
#include "tractor/trac_window.h"
#include "variant_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/wait.h>

namespace {

// Texts a student may type or paste, and some no one would: blanks at the
// ends, quotes, backslashes, line breaks, control characters, letters of
// other scripts, combining marks, emoji, what looks like an escape.
std::string randomText(std::mt19937& random, int longest)
{
    static const char* const pieces[] = {
        "0",  "7",    "1",       ",",        ".",        "-",         "e",  "E",    " ",  "  ",   "\t",   "\"",
        "\\", "=",    "#",       "\n",       "\r",       "\r\n",      "\x01", "\x1b", "\x7f", "\xC2\x85", "\xC2\xA0",
        "\xE2\x80\xA8", "я",  "Ж",       "кН",       "😀",       "e\xCC\x81", "€",  "\\u0041", "\"\"", "calc?"};
    const int length = std::uniform_int_distribution<int>(0, longest)(random);
    std::string text;
    for (int k = 0; k < length; ++k)
        text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    return text;
}

// Every edit of a calculation (its switches left as they are).
std::vector<const VariantField*> edits(const std::string& calculation)
{
    std::vector<const VariantField*> found;
    const ReportTable& table = *VariantTable(calculation);
    for (const VariantField& field : VariantFields(calculation))
        if (table.find(field.name)->kind != ReportKind::Switch)
            found.push_back(&field);
    return found;
}

std::string hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

class Keeping : public Variants {};

// ------------------------------------------------------------ round trips

// Random texts, hostile ones included, in every edit of each calculation
// (hidden ones too), and in the title page: saved, then opened by a program
// started afresh, every edit holds its text again.
TEST_F(Keeping, EveryTextOfEveryEditOpensAgainAsItWas)
{
    std::mt19937 random(20240517);
    for (const char* calculation : kCalculations)
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(calculation) + " round " + std::to_string(round));
            restart();
            ASSERT_TRUE(session().enter(calculation, fmMain));
            std::map<std::string, std::string> typed;
            for (const VariantField* field : edits(calculation)) {
                field->set(randomText(random, round == 2 ? 300 : 12));
                typed[field->name] = field->get();
            }
            const std::string student = randomText(random, 20), group = randomText(random, 6);
            onModal([&](QDialog* dialog) {
                dialog->findChild<QLineEdit*>("eStudent")->setText(QString::fromStdString(student));
                dialog->findChild<QLineEdit*>("eGroup")->setText(QString::fromStdString(group));
                dialog->accept();
            });
            session().editTitlePage(fmMain);
            const std::string shownStudent = session().student(), shownGroup = session().group();
            const QString file = path("вариант " + std::to_string(round) + ".tav");
            saveAs(file);
            ASSERT_TRUE(session().saveAs(fmMain)) << messageTexts().join("|").toStdString();

            restart();
            ASSERT_TRUE(session().open(file, fmMain)) << messageTexts().join("|").toStdString();
            for (const VariantField* field : edits(calculation))
                EXPECT_EQ(field->get(), typed[field->name]) << field->name;
            EXPECT_EQ(session().student(), shownStudent);
            EXPECT_EQ(session().group(), shownGroup);
            EXPECT_FALSE(session().modified());
        }
}

// A text too long for a line of the file is refused at saving, naming its
// edit; the old file stays.
TEST_F(Keeping, ATextTooLongForTheFileIsRefusedAtSaving)
{
    const QString file = write("v.tav", VariantText(demoVariant("tractor", {})));
    openFromMain(file);
    const std::string old = readFile(file.toStdString());
    fmTrac->ePn1->setText(QString(5000, 'x'));
    command(fmMain, "Сохранить вариант")->trigger();
    EXPECT_EQ(messageTexts(), QStringList{"Вариант не сохранен в «" + file +
                                          "»: текст поля «Номинальная сила тяги на первой передаче Pн1» длиннее, чем "
                                          "вмещает строка файла (4096 байт).\nПрежний файл не изменен."});
    EXPECT_EQ(readFile(file.toStdString()), old);
    EXPECT_TRUE(session().modified());
}

// A text the window refuses opens into its edit as typed and is refused
// where its page reads it, as if typed; the report refuses it naming its
// line. A name with a control character opens too.
TEST_F(Keeping, ATextTheWindowRefusesOpensAsTyped)
{
    Variant v = demoVariant("tractor", {});
    v.student = "Иванов\xC2\x85И. И.";
    for (auto& [name, value] : v.values)
        if (name == "Pn1")
            value = "16,5 кН";
    const QString file = write("typed.tav", VariantText(v));
    QString onPage;
    openFromMain(file, [&](QDialog* window) {
        if (window != fmTrac)
            return;
        fmTrac->bbtnInputForward->click();
        onPage = fmTrac->pcAT->currentWidget() == fmTrac->tsInput ? "task" : "further";
    });
    EXPECT_EQ(onPage, "task");
    ASSERT_FALSE(messageTexts().isEmpty());
    for (const QString& told : messageTexts())
        EXPECT_TRUE(told.contains("Ошибка в позиции 5")) << told.toStdString();
    EXPECT_EQ(fmTrac->ePn1->text(), "16,5 кН");
    EXPECT_EQ(session().student(), v.student);
    EXPECT_EQ(session().path(), file);

    const Ran refused = report({"tractor", "--variant", file.toStdString()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(".tav: Строка "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(": «Pn1=16,5 кН» —\n"), std::string::npos) << refused.err;
}

// The inputs of hidden panels are saved; opening sets every input the file
// does not give to its default, never to the variant held before.
TEST_F(Keeping, HiddenPanelsAreSavedAndOpeningLeavesNothingOfTheVariantBefore)
{
    ASSERT_TRUE(session().enter("tractor", fmMain));
    fmTrac->rgTrac->setItemIndex(1);    // tracked: the tyre panel is hidden
    fmTrac->rgDelTag->setItemIndex(1); // "Принять = 2": P'крн and εр are hidden
    fmTrac->ePnp->setText("11");
    fmTrac->eEpsTag->setText(local("1.4"));
    fmTrac->ebkol->setText(local("15.5"));
    const QString first = path("first.tav");
    saveAs(first);
    ASSERT_TRUE(session().saveAs(fmMain));
    const Variant saved = ParseVariant(readFile(first.toStdString())).variant;
    const std::map<std::string, std::string> values(saved.values.begin(), saved.values.end());
    EXPECT_EQ(values.at("Pnp"), "11");
    EXPECT_EQ(values.at("EpsTag"), local("1.4").toStdString());
    EXPECT_EQ(values.at("bkol"), local("15.5").toStdString());

    // A file without them, as one written by hand or by the program before.
    const QString other = write("other.tav", "calculation=tractor\nTrac=1\nDelTag=2\nPn1=20\n");
    ASSERT_TRUE(session().open(other, fmMain));
    fmTrac->rgDelTag->setItemIndex(0); // "Рассчитать" shows them
    const ReportTable& table = *VariantTable("tractor");
    ReportValues defaults(table);
    for (const char* name : {"Pnp", "EpsTag", "bkol"})
        EXPECT_EQ(FindVariantField("tractor", name)->get(), local(QString::fromStdString(defaults.text(name))).toStdString())
            << name;
    EXPECT_EQ(fmTrac->ePn1->text(), "20");

    Seam::setSaveChangesHandler([](const QString&) { return Seam::SaveChangesAnswer::Discard; });
    ASSERT_TRUE(session().open(first, fmMain));
    EXPECT_EQ(fmTrac->ePnp->text(), "11");
}

// After opening, a thermal stepper goes on from the value opened, not from
// where it stood before.
TEST_F(Keeping, ThermalSteppersGoOnFromTheValuesOpened)
{
    Variant v = demoVariant("thermal", {{"motor", "diesel"}});
    for (auto& [name, value] : v.values)
        if (name == "Tg")
            value = "770";
    const QString file = write("engine.tav", VariantText(v));
    openFromMain(file, [](QDialog*) {
        fmMotor->bbtnCalcClick();
        fmMotor->findChild<UpDown*>("U_Tg")->step(UpDown::Up);
    });
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(fmMotor->inputEdit("Tg")->text(), "780");
}

// ------------------------------------------------------------ files cut short, other copies

// A file the program wrote and that lost its end is refused, in the
// windows and by the report; one written by hand needs no end.
TEST_F(Keeping, AFileCutShortIsRefused)
{
    ASSERT_TRUE(session().enter("tractor", fmMain));
    const QString whole = path("whole.tav");
    saveAs(whole);
    ASSERT_TRUE(session().saveAs(fmMain));
    const std::string text = readFile(whole.toStdString());
    std::size_t cut = 0;
    for (int line = 0; line < 60; ++line)
        cut = text.find('\n', cut) + 1;
    const std::string why = "Файл оборван: в нем нет последней строки «# конец варианта». Вариант записан не "
                            "целиком (например, на переполненный диск).";
    for (const std::size_t length : {cut, text.size() - 5, std::size_t(4096 - 1)}) {
        SCOPED_TRACE(length);
        restart();
        const QString file = write("cut.tav", text.substr(0, length));
        Seam::clearMessages();
        EXPECT_FALSE(session().open(file, fmMain));
        EXPECT_EQ(messageTexts(), QStringList{"Вариант не открыт: «" + file + "».\n" + QString::fromStdString(why)});
        const Ran refused = report({"--variant", file.toStdString()});
        EXPECT_EQ(refused.err, "tracauto: " + file.toStdString() + ": " + why + "\n");
    }
}

// Copy A opened the file, copy B saved it meanwhile: A is asked before it
// replaces B's work, and may save elsewhere or not at all.
TEST_F(Keeping, AFileSavedMeanwhileByAnotherCopyIsNotReplacedUnasked)
{
    const QString file = write("shared.tav", VariantText(demoVariant("tractor", {})));
    openFromMain(file);
    fmTrac->ePn1->setText("31");
    Variant other = demoVariant("tractor", {});
    for (auto& [name, value] : other.values)
        if (name == "vtrv")
            value = "35";
    const std::string theirs = VariantText(other) + "\n";
    write("shared.tav", theirs);

    QStringList asked;
    int answer = 2;
    Seam::setAskHandler([&](const QString& text, const QStringList& buttons) {
        asked << text;
        EXPECT_EQ(buttons, (QStringList{"Заменить", "Сохранить как…", "Отмена"}));
        return answer;
    });
    command(fmMain, "Сохранить вариант")->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("Файл «shared.tav» изменен после того, как вы его открыли или сохранили"));
    EXPECT_EQ(readFile(file.toStdString()), theirs);
    EXPECT_TRUE(session().modified());

    answer = 1; // saved under another name: theirs stays
    saveAs(path("mine.tav"));
    command(fmMain, "Сохранить вариант")->trigger();
    EXPECT_EQ(readFile(file.toStdString()), theirs);
    EXPECT_NE(readFile(dir / "mine.tav").find("\nPn1=31\n"), std::string::npos);
    EXPECT_EQ(session().path(), path("mine.tav"));

    // Saved again where nobody else wrote: no question.
    asked.clear();
    fmTrac->ePn1->setText("32");
    command(fmMain, "Сохранить вариант")->trigger();
    EXPECT_EQ(asked, QStringList());

    answer = 0; // replaced, as the student chose
    ASSERT_TRUE(session().open(file, fmMain));
    fmTrac->ePn1->setText("33");
    write("shared.tav", theirs + "\n");
    command(fmMain, "Сохранить вариант")->trigger();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_NE(readFile(file.toStdString()).find("\nPn1=33\n"), std::string::npos);
}

// A variant another running copy holds is said so when opened; a lock left
// by a copy that ended is taken over; the lock goes when the program ends.
TEST_F(Keeping, AVariantOpenInAnotherCopyIsSaidSo)
{
    const QString file = write("held.tav", VariantText(demoVariant("automobile", {})));
    const std::string lock = VariantLock::lockPath(file.toStdString());
    std::ofstream(lock) << "pid=" << ::getppid() << "\nhost=" << hostName() << "\nuser=kuznetsova\nsince=17.05.2024 10:15\n";
    QStringList asked;
    int answer = 1;
    Seam::setAskHandler([&](const QString& text, const QStringList& buttons) {
        asked << text;
        EXPECT_EQ(buttons, (QStringList{"Открыть все равно", "Отмена"}));
        return answer;
    });
    EXPECT_FALSE(session().open(file, fmMain));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].toStdString(), "Вариант «held.tav» уже открыт в другой копии программы (kuznetsova на компьютере " +
                                          hostName() + ", с 17.05.2024 10:15).\nЕсли открыть его и здесь, то, что "
                                                       "сохранит одна копия, заменит сохраненное другой.");
    EXPECT_EQ(session().path(), QString());
    answer = 0;
    EXPECT_TRUE(session().open(file, fmMain));
    EXPECT_NE(readFile(lock).find("user=kuznetsova"), std::string::npos) << "the other copy's lock stays";

    // A copy that was killed: its lock is taken over without a question.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const QString second = write("second.tav", VariantText(demoVariant("thermal", {})));
    const std::string secondLock = VariantLock::lockPath(second.toStdString());
    std::ofstream(secondLock) << "pid=" << ended << "\nhost=" << hostName() << "\nuser=x\n";
    asked.clear();
    EXPECT_TRUE(session().open(second, fmMain));
    EXPECT_EQ(asked, QStringList());
    EXPECT_NE(readFile(secondLock).find("pid=" + std::to_string(::getpid()) + "\n"), std::string::npos);
    EXPECT_EQ(VariantLock::holder(second.toStdString()), "") << "this copy's own lock holds nobody else";
    restart();
    EXPECT_FALSE(fs::exists(secondLock));
}

// ------------------------------------------------------------ every writer

// Whatever step of the one writer fails, for the variant and the course
// PDF the windows save: the old file byte for byte, a message, no
// temporary file.
TEST_F(Keeping, AFailedWriteKeepsTheOldVariantAndReport)
{
    const QString file = write("v.tav", VariantText(demoVariant("thermal", {})));
    openFromMain(file);
    fmMotor->inputEdit("Nen")->setText("99");
    const QString pdf = write("report.pdf", "%PDF old");
    for (const FailingWrite& failing : kFailingWrites) {
        SCOPED_TRACE(failing.step);
        const std::string oldVariant = readFile(file.toStdString());
        Seam::clearMessages();
        {
            const FailingStep step(failing);
            command(fmMain, "Сохранить вариант")->trigger();
            saveAs(pdf);
            fmMotor->show();
            fmMotor->bbtnReport->click();
            fmMotor->hide();
        }
        EXPECT_EQ(readFile(file.toStdString()), oldVariant);
        EXPECT_EQ(readFile(pdf.toStdString()), "%PDF old");
        const QString says = QString::fromStdString(failing.says);
        const QStringList told = messageTexts();
        ASSERT_EQ(told.size(), 2) << told.join("|").toStdString();
        EXPECT_TRUE(told[0].startsWith("Вариант не сохранен в «" + file + "»: ") && told[0].contains(says)) << told[0].toStdString();
        EXPECT_TRUE(told[1].startsWith("Отчет не сохранен в «" + pdf + "»: ") && told[1].contains(says)) << told[1].toStdString();
        for (const QString& message : told)
            EXPECT_TRUE(message.endsWith(".\nПрежний файл не изменен.")) << message.toStdString();
        EXPECT_TRUE(session().modified());
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"v.tav", ".~lock.v.tav#", "report.pdf"}));
    }
}

// As a student met it: a variant on a disk with no room left. Saving says
// so, the file stays whole and the changes stay marked.
TEST_F(Keeping, AFullDiskLeavesTheVariantWhole)
{
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    if (std::system(("mount -t tmpfs -o size=16k tmpfs '" + disk.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs may be mounted here (needs root outside a restricted container)";
    struct Unmount {
        fs::path disk;
        ~Unmount() { std::system(("umount '" + disk.string() + "'").c_str()); }
    } unmount{disk};
    const QString file = QString::fromStdString((disk / "вариант.tav").string());
    const std::string old = VariantText(demoVariant("tractor", {}));
    std::ofstream(file.toStdString(), std::ios::binary) << old;
    openFromMain(file);
    std::ofstream(disk / "filler", std::ios::binary) << std::string(16384, 'f'); // as much as fits
    fmTrac->ePn1->setText("31");
    command(fmMain, "Сохранить вариант")->trigger();
    EXPECT_EQ(messageTexts(),
              QStringList{"Вариант не сохранен в «" + file + "»: нет места на диске.\nПрежний файл не изменен."});
    EXPECT_EQ(readFile(file.toStdString()), old);
    EXPECT_TRUE(session().modified());
    for (const auto& entry : fs::directory_iterator(disk))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// The course work's PDF is proposed beside the variant, named after it.
TEST_F(Keeping, TheReportIsProposedBesideTheVariant)
{
    openFromMain(write("Иванов, двигатель.tav", VariantText(demoVariant("thermal", {}))));
    QString proposed;
    Seam::setSaveFileHandler([&](const Seam::SaveFileRequest& request) {
        proposed = request.proposedPath;
        return Seam::SaveFileAnswer{};
    });
    fmMotor->show();
    fmMotor->bbtnReport->click();
    EXPECT_EQ(proposed, path("Иванов, двигатель.pdf"));
}

// The same for the files the program writes without windows: the course
// PDF (--pdf), a variant (--save-variant), a class's result sheet.
TEST(HeadlessWriting, AFailedWriteKeepsTheOldFile)
{
    const fs::path dir = fs::temp_directory_path() / ("headless_writing_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path pdf = dir / "course.pdf", variant = dir / "v.tav", sheet = dir / "итоги.csv", list = dir / "class.csv";
    std::ofstream(list) << "calculation;student;Pn1\ntractor;Иванов И. И.;15\n";
    for (const FailingWrite& failing : kFailingWrites) {
        SCOPED_TRACE(failing.step);
        for (const fs::path& old : {pdf, variant, sheet})
            std::ofstream(old) << "old";
        std::ostringstream out, errPdf, errVariant, errSheet;
        int pdfStatus = 0, variantStatus = 0, sheetStatus = 0;
        {
            const FailingStep step(failing);
            CoursePdfRequest request;
            ASSERT_EQ(ParseCoursePdf({"thermal", "--pdf", pdf.string()}, request), "");
            pdfStatus = MakeCoursePdf(request, errPdf);
            variantStatus =
                RunCommandLine({"--report", "tractor", "Pn1=16", "--save-variant", variant.string()}, false, out, errVariant)
                    .status;
            BatchRequest batch;
            batch.list = list.string();
            batch.out = sheet.string();
            sheetStatus = RunBatch(batch, {}, out, errSheet);
        }
        for (const fs::path& old : {pdf, variant, sheet})
            EXPECT_EQ(readFile(old), "old") << old;
        EXPECT_EQ(pdfStatus, 1);
        EXPECT_EQ(errPdf.str().rfind("tracauto: отчет не записан в «" + pdf.string() + "»: " + failing.says, 0), 0u)
            << errPdf.str();
        EXPECT_EQ(variantStatus, 1);
        EXPECT_EQ(errVariant.str().rfind("tracauto: вариант не записан в «" + variant.string() + "»: " + failing.says, 0),
                  0u)
            << errVariant.str();
        EXPECT_EQ(sheetStatus, 2);
        EXPECT_NE(errSheet.str().find(failing.says), std::string::npos) << errSheet.str();
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
    }
    fs::remove_all(dir);
}

// ------------------------------------------------------------ variants without windows

// `--save-variant` writes the variant the windows would save for the same
// inputs: it opens in them with those values, and reports as they do.
TEST_F(Keeping, AVariantWrittenWithoutWindowsIsTheOneTheWindowsSave)
{
    const std::string headless = (dir / "headless.tav").string();
    std::ostringstream out, err;
    const CommandLineOutcome written = RunCommandLine(
        {"--report", "tractor", "Trac=1", "Pn1=16.5", "student=Орлова Е. А.", "--save-variant", headless}, false, out, err);
    EXPECT_TRUE(written.done);
    EXPECT_EQ(written.status, 0) << err.str();
    const VariantRead read = ParseVariant(readFile(headless));
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.variant.student, "Орлова Е. А.");
    std::vector<std::string> names;
    for (const auto& [name, value] : read.variant.values)
        names.push_back(name);
    std::vector<std::string> every;
    for (const ReportInput& in : VariantTable("tractor")->inputs)
        if (HeldByVariant(in))
            every.push_back(in.name);
    EXPECT_EQ(names, every) << "every input, hidden ones too";

    ASSERT_TRUE(session().open(QString::fromStdString(headless), fmMain));
    EXPECT_EQ(fmTrac->ePn1->text(), "16.5");
    EXPECT_EQ(fmTrac->rgTrac->itemIndex(), 1);
    const QString windows = path("windows.tav");
    saveAs(windows);
    ASSERT_TRUE(session().saveAs(fmMain));
    EXPECT_EQ(report({"--variant", windows.toStdString()}), report({"--variant", headless}));
    EXPECT_EQ(report({"--variant", headless}).status, 0);

    // Refused as the report refuses; nothing written.
    std::ostringstream refusedErr;
    const std::string refusedFile = (dir / "refused.tav").string();
    EXPECT_EQ(RunCommandLine({"--report", "tractor", "KPDb=1.5", "--save-variant", refusedFile}, false, out, refusedErr).status,
              2);
    EXPECT_EQ(refusedErr.str(), "tracauto: «KPDb=1.5» —\nНеверно введен КПД буксования ηб!\nηб = 1 - δдоп\n");
    EXPECT_FALSE(fs::exists(refusedFile));
}

// A class list's rows as variant files, named after the students as their
// PDFs are; a refused row gets none.
TEST_F(Keeping, AClassListGivesOneVariantPerRow)
{
    const std::string list = write("class.csv", "calculation;student;group;Pn1;mg\n"
                                                "tractor;Иванов И. И.;ТТ-31;16;\n"
                                                "automobile;Петрова А. В.;ТТ-31;;5.5\n"
                                                "tractor;Сидоров/Юрий;ТТ-32;abc;\n")
                                 .toStdString();
    BatchRequest request;
    request.list = list;
    request.out = (dir / "итоги.csv").string();
    request.variantsDir = (dir / "варианты").string();
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(request, {}, out, err), 0) << err.str();
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(request.variantsDir))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"01_Иванов_И_И.tav", "02_Петрова_А_В.tav"}));
    ASSERT_TRUE(session().open(QString::fromStdString(request.variantsDir + "/02_Петрова_А_В.tav"), fmMain));
    EXPECT_EQ(session().calculation(), "automobile");
    EXPECT_EQ(session().student(), "Петрова А. В.");
    EXPECT_EQ(FindVariantField("automobile", "mg")->get(), "5.5");
    std::ostringstream help;
    EXPECT_EQ(RunBatch({"", "", "", "", true, ""}, {}, help, err), 0);
    EXPECT_NE(help.str().find("--variants ПАПКА"), std::string::npos);
}

// ------------------------------------------------------------ long paths

// A message naming a path nested deep keeps its beginning and its file's
// name; a path too long to open is not "not found".
TEST_F(Keeping, LongPathsAreShortenedInTheMiddle)
{
    std::string deep = dir.string();
    for (int k = 0; k < 30; ++k)
        deep += "/папка_номер_" + std::to_string(k);
    const QString file = QString::fromStdString(deep + "/вариант.tav");
    EXPECT_FALSE(session().open(file, fmMain));
    ASSERT_EQ(messageTexts().size(), 1);
    const QString told = messageTexts()[0];
    EXPECT_LT(told.size(), 200);
    EXPECT_TRUE(told.startsWith("Вариант не открыт: «" + QString::fromStdString(dir.string()).left(20)));
    EXPECT_TRUE(told.contains("…"));
    EXPECT_TRUE(told.contains("_29/вариант.tav».\n")) << told.toStdString();

    // Made a step at a time, a file whose path is longer than the system opens.
    int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    std::string longPath = dir.string();
    const std::string step(200, 'd');
    while (longPath.size() < 4200) {
        ASSERT_EQ(::mkdirat(folder, step.c_str(), 0755), 0);
        const int inner = ::openat(folder, step.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(folder);
        folder = inner;
        longPath += "/" + step;
    }
    ::close(::openat(folder, "v.tav", O_WRONLY | O_CREAT, 0644));
    ::close(folder);
    const VariantRead read = ReadVariant(longPath + "/v.tav");
    EXPECT_EQ(read.error, "Путь к файлу длиннее, чем система позволяет открыть (4096 байт): перенесите файл в папку "
                          "ближе к началу диска.");
    std::system(("rm -rf '" + dir.string() + "/" + step + "'").c_str());
}

} // namespace
