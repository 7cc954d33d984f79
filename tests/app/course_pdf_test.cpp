// The course work as one PDF, read back with the poppler tools: each
// demonstration made without a user has its pages, the inputs, the tables
// and the graphs' texts, every number its report prints, graphs on pages of
// their own in their orientation; a long table goes on over pages with its
// header; title and author set; what a window refuses is told as the report
// tells it; the program itself needs no display for it.
#include "app/course_headless.h"
#include "app/course_pdf.h"
#include "app/report.h"
#include "app/variant_file.h"
#include "gallery.h"
#include "pdf_reader.h"
#include "shell/file_saving.h"
#include "shell/numeric_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <sstream>

namespace {

std::vector<std::string> Words(const QString& text)
{
    std::vector<std::string> words;
    for (const QString& w : text.split(' ', Qt::SkipEmptyParts))
        words.push_back(w.toStdString());
    return words;
}

// What a page of the document must hold: a text, and for a graph's page its
// orientation.
struct OnPage {
    int page; // the first is 1
    QString text;
    char orientation = ' '; // 'P' portrait, 'L' landscape: a graph's page
};

struct Demonstration {
    const char* name;
    const char* report;
    const char* args;
    int pages;
    std::vector<OnPage> expected;
};

void PrintTo(const Demonstration& d, std::ostream* os)
{
    *os << d.name;
}

// Each demonstration with a text of its inputs, a table header and an axis
// caption found on its page; the graphs' pages in their orientation.
const Demonstration kDemonstrations[] = {
    {"thermal", "thermal", "", 5,
     {{1, "Тепловой расчет ДВС"}, {2, "Низш.теплота сгор. Hн"}, {2, "44000"}, {2, "Величина"}, {4, "Pa, МПа"},
      {5, "0.00282∙Tz² + 20.82∙Tz – 77491.7 = 0"}}},
    {"tractor", "tractor", "", 10,
     {{2, "Номинальная сила тяги на первой передаче Pн1"}, {2, "14.5"}, {3, "ge, г/кВт·ч"},
      {5, "кг/ч", 'L'}, {7, "Передаточные числа и скорости движения"}, {7, "Сила сопротивления качению"},
      {8, "Pкр, кН"}, {10, "Pкр, кН", 'P'}}},
    {"tractor_thermal", "tractor", "thermal=1", 21,
     {{1, "с тепловым расчетом и динамикой двигателя"}, {2, "Угол открытия выпускного клапана ψ"},
      {7, "Поправка Брикса ЦБ"}, {8, "Характерные точки"}, {9, "V, дм³", 'L'}, {10, "sin(φ+β)/cosβ"},
      {11, "φ,º", 'L'}, {12, "Iо = Aизб/(δн·ω"}, {13, "ΣT, МПа", 'P'}, {16, "кг/ч", 'L'}, {19, "Pкр, кН"},
      {21, "Pкр, кН", 'P'}}},
    {"automobile", "automobile", "", 10,
     {{2, "Номинальная грузоподъемность mг"}, {2, "4.2"}, {5, "mа = mг·1000/(Гmax − 1)"},
      {6, "Передаточные числа и скорости движения"}, {7, "Передача Точка nд, мин-¹ v, км/ч Mд, Н·м"},
      {8, "v, км/ч", 'L'}, {9, "Qs = ge·Ne·3.6/(36·v·ρ)"}, {9, "Qs, л/100км"}, {10, "л/100км", 'L'}}},
    {"automobile_thermal", "automobile", "thermal=1", 22,
     {{2, "Масса поршня mп"}, {8, "Характерные точки (продолжение)"}, {9, "V, дм³", 'L'},
      {10, "Удельные нормальные и тангенциальные силы"}, {12, "V-образный двигатель"}, {13, "ΣT, МПа", 'L'},
      {22, "л/100км", 'L'}}},
};

// Every word the report prints for a value or a table's cell: the thermal
// report's third column is the field's text (the equation's the second); in
// the others a line is a name and its text, or within a "# sg…" block a
// table's row.
QSet<QString> ReportWords(const char* report, const char* args)
{
    std::vector<std::string> run{report};
    for (const std::string& w : Words(args))
        run.push_back(w);
    std::ostringstream out, err;
    EXPECT_EQ(RunReport(run, out, err), 0) << err.str();
    QSet<QString> words;
    bool inTable = false;
    for (const QString& line : QString::fromStdString(out.str()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) {
            inTable = line.startsWith("# sg");
            continue;
        }
        QStringList cells = line.split('\t');
        if (QString(report) == "thermal")
            cells = QStringList{cells.value(line.startsWith("lTz") ? 1 : 2)};
        else if (!inTable)
            cells = cells.mid(1);
        for (const QString& cell : cells)
            for (const QString& w : cell.split(' ', Qt::SkipEmptyParts))
                words << w;
    }
    return words;
}

// Made as by a program started afresh: the main window's options its own.
class CourseDemonstration : public ::testing::TestWithParam<Demonstration> {
protected:
    void SetUp() override { QSettings(QSettings::IniFormat, QSettings::UserScope, "tracauto", "tracauto").clear(); }
};

TEST_P(CourseDemonstration, PagesInputsTablesAndGraphs)
{
    const Demonstration& d = GetParam();
    QTemporaryDir folder;
    CoursePdfRequest request;
    std::vector<std::string> args{d.report, "--pdf", folder.filePath("course.pdf").toStdString()};
    for (const std::string& w : Words(d.args))
        args.push_back(w);
    ASSERT_EQ(ParseCoursePdf(args, request), "");
    std::ostringstream err;
    ASSERT_EQ(MakeCoursePdf(request, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const QString pdf = folder.filePath("course.pdf");

    const QStringList pages = pdf_reader::PageTexts(pdf);
    ASSERT_EQ(pages.size(), d.pages);
    // "∙" as a middle dot: the font the PDF falls back to for it decides
    // which of the two its text holds.
    auto oneLine = [](QString text) {
        return text.replace(QRegularExpression("\\s+"), " ").replace(QChar(0x2219), QChar(0xB7));
    };
    for (const OnPage& on : d.expected) {
        SCOPED_TRACE("page " + std::to_string(on.page) + ": " + on.text.toStdString());
        // Numbers with the locale's separator.
        const QString expected = QString(on.text).replace(QRegularExpression("(\\d)\\.(\\d)"),
                                                          "\\1" + QString::fromStdString(DecSepOrDot()) + "\\2");
        EXPECT_TRUE(oneLine(pages.value(on.page - 1)).contains(oneLine(expected)));
        if (on.orientation == ' ')
            continue;
        const QImage page = pdf_reader::Page(pdf, 20, on.page);
        EXPECT_EQ(page.width() > page.height() ? 'L' : 'P', on.orientation);
        // The graph with its title above and the page number below, centred.
        const QPointF off = pdf_reader::OffCentre(pdf_reader::Page(pdf, 40, on.page));
        EXPECT_LT(std::abs(off.x()), 0.02);
        EXPECT_LT(std::abs(off.y()), 0.02);
    }
    // Every number the report prints for the same inputs is in the document.
    QSet<QString> words;
    for (const QString& w : pdf_reader::Text(pdf).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        words << oneLine(w);
    for (const QString& w : ReportWords(d.report, d.args))
        EXPECT_TRUE(words.contains(oneLine(w))) << w.toStdString();

    // Every page into the gallery, for a look.
    const QString prefix = GalleryPath(QString("course_") + d.name).chopped(4);
    for (const QString& old : QDir(GALLERY_DIR).entryList({QFileInfo(prefix).fileName() + "-*.png"}))
        QFile::remove(QDir(GALLERY_DIR).filePath(old));
    pdf_reader::Run(PDFTOPPM, {"-png", "-r", "60", pdf, prefix});
}

INSTANTIATE_TEST_SUITE_P(Demonstrations, CourseDemonstration, ::testing::ValuesIn(kDemonstrations),
                         [](const ::testing::TestParamInfo<Demonstration>& info) { return std::string(info.param.name); });

// A table longer than a page goes on over the next ones, each time under
// its title marked as continued and with its header again; every row once,
// in order. Field rows go on without a header.
TEST(CoursePdf, LongTableGoesOnWithItsHeader)
{
    CourseDocument d;
    d.calculation = "Проверка таблиц";
    d.date = QDate(2024, 5, 17);
    CourseSection s;
    s.title = "Длинная страница";
    for (int i = 1; i <= 60; ++i)
        s.contents.fields.append({QString("Поле%1").arg(i, 3, 10, QChar('0')), QString::number(i), "кН", {}});
    PageTable t;
    t.title = "Длинная таблица";
    t.rows << QStringList{"Номер", "Сила, кН"};
    for (int i = 1; i <= 150; ++i)
        t.rows << QStringList{QString("Строка%1").arg(i, 3, 10, QChar('0')), QString::number(i * 1.5)};
    s.contents.tables.append(t);
    d.sections.append(s);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("long.pdf");
    ASSERT_EQ(WriteBytes(pdf, CoursePdfBytes(d)), "");

    const QStringList pages = pdf_reader::PageTexts(pdf);
    ASSERT_GE(pages.size(), 6);
    int nextRow = 1, nextField = 1, tablePages = 0;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const QString& text = pages[p];
        const int firstRow = nextRow;
        for (const QRegularExpressionMatch& m : QRegularExpression("Строка(\\d+)").globalMatch(text)) {
            EXPECT_EQ(m.captured(1).toInt(), nextRow);
            ++nextRow;
        }
        for (const QRegularExpressionMatch& m : QRegularExpression("Поле(\\d+)").globalMatch(text)) {
            EXPECT_EQ(m.captured(1).toInt(), nextField);
            ++nextField;
        }
        if (nextRow == firstRow)
            continue;
        ++tablePages;
        EXPECT_TRUE(text.contains("Номер") && text.contains("Сила, кН"));
        EXPECT_EQ(text.indexOf("Номер") < text.indexOf(QString("Строка%1").arg(firstRow, 3, 10, QChar('0'))), true);
        EXPECT_EQ(text.contains("Длинная таблица (продолжение)"), tablePages > 1);
    }
    EXPECT_EQ(nextRow, 151);
    EXPECT_EQ(nextField, 61);
    EXPECT_GE(tablePages, 3);
    EXPECT_EQ(pages.join("").count("(продолжение)"), tablePages - 1);
}

// A table that names a group once, on its first row (the traction table's
// gear), names it again on the first row of every page it goes on to.
TEST(CoursePdf, ContinuedGroupIsNamedAgain)
{
    CourseDocument d;
    d.calculation = "Проверка таблиц";
    d.date = QDate(2024, 5, 17);
    CourseSection s;
    s.title = "Страница с группами";
    PageTable t;
    t.title = "Таблица по передачам";
    t.rows << QStringList{"Передача", "Точка", "Сила, кН"};
    for (int gear = 1; gear <= 40; ++gear)
        for (int point = 1; point <= 5; ++point)
            t.rows << QStringList{point == 1 ? QString("Группа%1").arg(gear, 2, 10, QChar('0')) : QString(),
                                  QString("Точка%1-%2").arg(gear, 2, 10, QChar('0')).arg(point),
                                  QString::number(gear * point)};
    s.contents.tables.append(t);
    d.sections.append(s);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("groups.pdf");
    ASSERT_EQ(WriteBytes(pdf, CoursePdfBytes(d)), "");

    const QStringList pages = pdf_reader::PageTexts(pdf);
    int continued = 0;
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const QRegularExpressionMatch first = QRegularExpression("Точка(\\d+)-(\\d+)").match(pages[p]);
        if (!first.hasMatch())
            continue;
        const QString group = "Группа" + first.captured(1);
        EXPECT_TRUE(pages[p].contains(group));
        EXPECT_LT(pages[p].indexOf(group), first.capturedEnd());
        // Named once per page: the rows after the first leave it out.
        EXPECT_EQ(pages[p].count(group), 1);
        continued += first.captured(2) != "1";
    }
    EXPECT_GE(continued, 1); // a page began inside a group
}

// The title page says whose work it is; the document's author is the
// student when given, none else.
TEST(CoursePdf, TitlePageAndAuthor)
{
    struct Case {
        QString student, group, author;
    };
    const Case cases[] = {
        {"Петрова А. (Б) С.", "ТТ-31", "Петрова А. (Б) С."},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        CourseDocument d;
        d.calculation = "Тяговый расчет трактора";
        d.student = c.student;
        d.group = c.group;
        d.date = QDate(2024, 5, 17);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("title.pdf");
        ASSERT_EQ(WriteBytes(pdf, CoursePdfBytes(d)), "");
        EXPECT_EQ(pdf_reader::Info(pdf, "Author"), c.author);
        EXPECT_EQ(pdf_reader::Info(pdf, "Title"), QString(kCourseTitle) + ". Тяговый расчет трактора");
        const QString title = pdf_reader::PageTexts(pdf).value(0);
        for (const QString& text : {QString(kCourseTitle), d.calculation, QString("17.05.2024"),
                                    "Выполнил(а): " + c.student, "Группа: " + c.group})
            EXPECT_TRUE(title.contains(text)) << text.toStdString();
    }
}

// What a window refuses stops the PDF with the message the report prints.
TEST(CoursePdf, RefusedLikeTheReport)
{
    const std::vector<std::string> cases[] = {
        {"tractor", "Pn1=-5"},  {"tractor", "KPDb=1.5"},   {"automobile", "mg=abc"},
        {"thermal", "a=5"},     {"tractor", "thermal=1", "Tg=2000"}, {"automobile", "z=1"},
    };
    for (const std::vector<std::string>& c : cases) {
        SCOPED_TRACE(c[0] + " " + c.back());
        std::ostringstream reportOut, reportErr;
        ASSERT_EQ(RunReport(c, reportOut, reportErr), 2);
        QTemporaryDir folder;
        std::vector<std::string> args = c;
        args.insert(args.begin() + 1, {"--pdf", folder.filePath("refused.pdf").toStdString()});
        CoursePdfRequest request;
        ASSERT_EQ(ParseCoursePdf(args, request), "");
        std::ostringstream err;
        EXPECT_EQ(MakeCoursePdf(request, err), 2);
        EXPECT_EQ(err.str(), reportErr.str());
        EXPECT_FALSE(QFile::exists(folder.filePath("refused.pdf")));
    }
}

// The program itself, with no display at all and a configuration folder of
// its own, writes the PDF and leaves the folder as it was; a file it cannot
// write is told, with the exit status 1.
TEST(CoursePdf, ProgramWithoutADisplay)
{
    QTemporaryDir folder, config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("XDG_CONFIG_HOME", config.path());
    auto run = [&](const QString& file) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(TRACAUTO_PROGRAM, {"--report", "automobile", "thermal=1", "--pdf", file,
                                         "student=Сидоров В. В.", "group=АТ-22"});
        EXPECT_TRUE(program.waitForFinished(60000));
        return std::pair{program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    };
    const QString pdf = folder.filePath("course.pdf");
    const auto [status, err] = run(pdf);
    EXPECT_EQ(status, 0) << err.toStdString();
    EXPECT_EQ(pdf_reader::Info(pdf, "Author"), "Сидоров В. В.");
    EXPECT_EQ(pdf_reader::PageTexts(pdf).size(), 22);
    EXPECT_TRUE(pdf_reader::PageTexts(pdf).value(0).contains("Группа: АТ-22"));
    EXPECT_TRUE(QDir(config.path()).isEmpty()) << "the user's options are the user's";

    const auto [failed, why] = run(folder.filePath("no/such/folder/course.pdf"));
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(why.contains("no/such/folder/course.pdf")) << why.toStdString();
}

// A student's variant makes the document of its calculation with its values,
// student and group; the command line's values and names win.
TEST(CoursePdf, OfAVariant)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("trac.tav");
    {
        QFile tav(file);
        ASSERT_TRUE(tav.open(QIODevice::WriteOnly));
        tav.write(QByteArray::fromStdString(
            VariantText({"tractor", "Иванов И. И.", "ТА-21", {{"Pn1", "16.5"}, {"z", "7"}}})));
    }
    struct Case {
        std::vector<std::string> args;
        QString student, group, force;
    };
    const Case cases[] = {
        {{"--variant", file.toStdString()}, "Иванов И. И.", "ТА-21", "16.5"},
        {{"tractor", "--variant", file.toStdString(), "Pn1=17", "student=Петров П. П."}, "Петров П. П.", "ТА-21", "17"},
    };
    for (const Case& c : cases) {
        CoursePdfRequest request;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--pdf", folder.filePath("variant.pdf").toStdString()});
        ASSERT_EQ(ParseCoursePdf(args, request), "");
        std::ostringstream err;
        ASSERT_EQ(MakeCoursePdf(request, err), 0) << err.str();
        const QString pdf = folder.filePath("variant.pdf");
        const QStringList pages = pdf_reader::PageTexts(pdf);
        EXPECT_TRUE(pages.value(0).contains("Выполнил(а): " + c.student));
        EXPECT_TRUE(pages.value(0).contains("Группа: " + c.group));
        EXPECT_EQ(pdf_reader::Info(pdf, "Author"), c.student);
        const QString inputs = pages.value(1).simplified();
        const QString force = QString(c.force).replace('.', QString::fromStdString(DecSepOrDot()));
        EXPECT_TRUE(inputs.contains("Номинальная сила тяги на первой передаче Pн1 " + force + " кН")) << inputs.toStdString();
        EXPECT_TRUE(inputs.contains("Число передач: основных 7"));
    }
    CoursePdfRequest wrong;
    EXPECT_NE(ParseCoursePdf({"automobile", "--variant", file.toStdString(), "--pdf", "x.pdf"}, wrong), "");
}

} // namespace
