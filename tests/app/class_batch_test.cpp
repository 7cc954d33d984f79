#include "app/class_results.h"
#include "app/command_line.h"
#include "app/report.h"
#include "class_batch_fixture.h"
#include "shell/report_kit.h"
#include "shell/state.h"
#include "shell/utf8_text.h"
#include "shell/windows1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

using namespace batch_test;

namespace {

// A class mixing the calculations, refused rows and empty cells.
const char* const kClass = "calculation,student,group,Pn1,z,PramUskor,Measure,motor,vn1\n"
                           "tractor,Иванов И. И.,ТА-21,16,,,,,\n"
                           "automobile,\"Петров, П. П.\",ТА-21,,,3,,,\n"
                           "tractor,Сидоров С. С.,ТА-21,abc,,,,,\n"
                           "thermal,Козлов К. К.,ТА-22,,,,,diesel,\n"
                           "automobile,Смирнов А. А.,ТА-22,,4,,1,,\n"
                           "tractor,Кузнецов Б. Б.,ТА-22,1000,,,,,100\n"
                           ",Попов В. В.,ТА-22,,,,,,\n"
                           "automobile,Лебедев Г. Г.,ТА-22,16,,,,,\n"
                           "tractor,Демо Т.,,,,,,,\n"
                           "automobile,Демо А.,,,,,,,\n";

struct Single {
    int status;
    std::string out, err;
};

Single single(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunReport(args, out, err);
    return {status, out.str(), err.str()};
}

// What the report run in this process kept of what it showed.
std::vector<ReportWindow> shownWindows(const std::vector<std::string>& args)
{
    ReportOutput shown;
    std::ostringstream err;
    EXPECT_EQ(RunReportInto(args, shown, err), 0) << err.str();
    return shown.windows();
}

const ReportWindow* windowNamed(const std::vector<ReportWindow>& windows, const std::string& name)
{
    for (const ReportWindow& w : windows)
        if (w.name == name)
            return &w;
    return nullptr;
}

// The text a single report shows for a result's name: a field of the
// result page, or a gear table's cell found by its column and gear.
std::string shownBySingleReport(const std::string& report, const std::string& page, const std::string& name)
{
    const std::vector<ReportWindow> windows = ReadReportText(report);
    const ReportWindow* w = windowNamed(windows, page);
    if (!w)
        return "<no page>";
    if (name.rfind("txt", 0) == 0)
        return w->field(name) ? *w->field(name) : "<no field>";
    std::smatch m;
    const std::string key = name;
    if (!std::regex_match(key, m, std::regex("sgTrans\\.([^.]+)\\.((?:Т)?)(\\d+)")))
        return "<not a gear cell>";
    const GridTexts& grid = *w->grid("sgTrans");
    const auto column = std::find_if(grid[0].begin(), grid[0].end(),
                                     [&](const std::string& h) { return h.substr(0, h.find(',')) == m[1].str(); });
    if (column == grid[0].end())
        return "<no column>";
    const std::size_t gear = grid[0][0] == "Передачи" ? 1 : 0;
    bool transport = false;
    for (std::size_t r = 1; r < grid.size(); ++r) {
        transport = transport || grid[r][0] == "Транспортные";
        if (transport == !m[2].str().empty() && grid[r][gear] == m[3].str())
            return grid[r][static_cast<std::size_t>(column - grid[0].begin())];
    }
    return "<no gear>";
}

} // namespace

// Every calculated row's results are what its single report shows; a
// refused row says why in Russian; an empty cell is the default.
TEST_F(BatchFolder, AMixedClassGivesEachRowItsReportsResults)
{
    const std::string list = write("class.csv", kClass);
    const Ran r = batch({list, "", "", "", false, ""});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Rows sheet = rowsOf(r.out);
    ASSERT_EQ(sheet.size(), 11u);
    const std::vector<std::string> listColumns{"calculation", "student", "group", "Pn1",   "z",
                                               "PramUskor",   "Measure", "motor", "vn1",   "status"};
    EXPECT_TRUE(std::equal(listColumns.begin(), listColumns.end(), sheet[0].begin()));
    for (const auto& row : sheet)
        EXPECT_EQ(row.size(), sheet[0].size());
    EXPECT_EQ(sheet[2][1], "Петров, П. П."); // the list's cells as they were

    // Statuses: empty where the variant calculated.
    const std::map<std::size_t, std::string> refused{
        {3, "«Pn1=abc» —\nabc\nОшибка в позиции 1"},
        {6, single({"tractor", "Pn1=1000", "vn1=100"}).err.substr(0, single({"tractor", "Pn1=1000", "vn1=100"}).err.size() - 1)},
        {7, "Не задан расчет: в столбце calculation нужно одно из значений thermal (Тепловой расчет ДВС), tractor "
            "(Тяговый расчет трактора), automobile (Тяговый расчет автомобиля)."},
        {8, "Столбец «Pn1» — не исходное данное расчета «Тяговый расчет автомобиля»: в этой строке его ячейка должна "
            "быть пустой."},
    };
    EXPECT_NE(refused.at(6).find("получается вне пределов"), std::string::npos) << refused.at(6);
    for (std::size_t row = 1; row < sheet.size(); ++row) {
        const auto at = refused.find(row);
        EXPECT_EQ(Cell(sheet, row, "status"), at == refused.end() ? "" : at->second) << row;
        if (at != refused.end()) {
            EXPECT_EQ(Cell(sheet, row, "txtNen"), "") << row; // no results for a refused row
        }
    }

    // Each calculated row against its own report, cell by cell.
    struct Calculated {
        std::size_t row;
        std::vector<std::string> args;
        const char* page;
    };
    const Calculated calculated[] = {
        {1, {"tractor", "Pn1=16"}, "TfmTrac"},
        {2, {"automobile", "PramUskor=3"}, "TfmAuto"},
        {5, {"automobile", "z=4", "Measure=1"}, "TfmAuto"},
        {9, {"tractor"}, "TfmTrac"},
        {10, {"automobile"}, "TfmAuto"},
    };
    for (const Calculated& c : calculated) {
        SCOPED_TRACE(c.row);
        const Single s = single(c.args);
        ASSERT_EQ(s.status, 0) << s.err;
        std::size_t compared = 0;
        std::set<std::size_t> own; // the columns of this row's results
        for (const auto& [name, text] : ResultsOfReport(c.args[0], shownWindows(c.args))) {
            own.insert(ColumnAt(sheet[0], name));
            if (name.rfind("txt", 0) != 0 && name.rfind("sgTrans.", 0) != 0)
                continue;
            EXPECT_EQ(Cell(sheet, c.row, name), shownBySingleReport(s.out, c.page, name)) << name;
            ++compared;
        }
        EXPECT_GT(compared, 15u);
        // Another calculation's result, or a gear this variant lacks.
        for (std::size_t k = listColumns.size(); k < sheet[0].size(); ++k)
            if (!own.count(k)) {
                EXPECT_EQ(sheet[c.row][k], "") << sheet[0][k];
            }
    }
    // The tractor's transport gears and the automobile's gearbox ratios.
    EXPECT_EQ(Cell(sheet, 9, "sgTrans.iтр.Т2"), "20.54");
    EXPECT_EQ(Cell(sheet, 9, "sgTrans.v.Т2"), "33");
    EXPECT_EQ(Cell(sheet, 10, "sgTrans.iк.5"), "1");
    EXPECT_EQ(Cell(sheet, 5, "sgTrans.iк.5"), ""); // four gears
    // The demonstration automobile's dynamic and economy maxima, as its
    // tables show them: D of point 3 in first gear, 1.2·Vmax, the three lines.
    const std::pair<const char*, const char*> maxima[] = {
        {"sgDin.Dmax.1", "0.742"},   {"sgDin.Dmax.5", "0.094"},   {"sgDin.vmax", "97.2"},
        {"sgEcon.psi.1", "0.015"},     {"sgEcon.Qsmax.1", "35.8"},  {"sgEcon.vmax.1", "85.3"},
        {"sgEcon.psi.2", "0.019"},     {"sgEcon.Qsmax.2", "36.7"},  {"sgEcon.vmax.2", "81"},
        {"sgEcon.psi.3", "0.023"},     {"sgEcon.Qsmax.3", "37.5"},  {"sgEcon.vmax.3", "76.34"},
    };
    for (const auto& [name, text] : maxima)
        EXPECT_EQ(Cell(sheet, 10, name), text) << name;
    // The thermal row: the texts of the thermal report's main results.
    const std::vector<ReportWindow> thermal = ReadReportText(single({"thermal", "motor=diesel"}).out);
    for (const char* name : {"Pe", "KPDe", "geMot", "D", "Tz"}) {
        const std::string line = *thermal.front().field(name);
        const std::size_t from = line.find('\t') + 1;
        EXPECT_EQ(Cell(sheet, 4, name), line.substr(from, line.find('\t', from) - from)) << name;
    }
    EXPECT_EQ(Cell(sheet, 4, "txtNen"), "");
}

// The same class saved by different spreadsheets reads the same, and its
// sheet comes back in the list's own separator, decimal mark, encoding
// and line ends.
TEST_F(BatchFolder, BothSeparatorsAndBothEncodingsReadTheSame)
{
    const std::string pointText = "calculation,student,group,Pn1,vn1,mg,Psipr\n"
                                  "tractor,Иванов Иван,ТА-21,15.5,8.1,,\n"
                                  "automobile,\"Петров \"\"Петя\"\"\",ТА-21,,,2.5,0.021\n"
                                  "tractor,Сидоров,ТА-21,abc,,,\n";
    std::string semicolons = pointText;
    for (char& c : semicolons)
        c = c == ',' ? ';' : c == '.' ? ',' : c;
    std::string crlf;
    for (const char c : semicolons)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Form {
        const char* what;
        std::string bytes;
        CsvFormat format;
    };
    const Form forms[] = {
        {"UTF-8, commas, points", pointText, {',', TextEncoding::Utf8, false, "\n"}},
        {"UTF-8 with BOM, semicolons, decimal commas", "\xEF\xBB\xBF" + crlf, {';', TextEncoding::Utf8, true, "\r\n"}},
        {"Windows-1251, semicolons, decimal commas", Utf8ToWindows1251(crlf),
         {';', TextEncoding::Windows1251, false, "\r\n"}},
        {"Windows-1251, commas, points", Utf8ToWindows1251(pointText), {',', TextEncoding::Windows1251, false, "\n"}},
    };
    // Every number of a sheet with a decimal point, to compare the forms.
    const auto withPoints = [](Rows rows) {
        for (auto& row : rows)
            for (std::string& cell : row)
                if (std::regex_match(cell, std::regex("-?[0-9]+,[0-9]+")))
                    std::replace(cell.begin(), cell.end(), ',', '.');
        return rows;
    };
    Rows first;
    for (const Form& f : forms) {
        SCOPED_TRACE(f.what);
        const Ran r = batch({write("class.csv", f.bytes), "", "", "", false, ""});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(IsUtf8(r.out), f.format.encoding == TextEncoding::Utf8);
        const CsvTable t = ReadCsv(r.out);
        ASSERT_EQ(t.problem.what, "");
        EXPECT_EQ(t.format.separator, f.format.separator);
        EXPECT_EQ(t.format.encoding, f.format.encoding);
        EXPECT_EQ(t.format.byteOrderMark, f.format.byteOrderMark);
        EXPECT_EQ(t.format.lineEnd, f.format.lineEnd);
        Rows rows;
        for (const CsvRow& row : t.rows)
            rows.push_back(row.cells);
        EXPECT_EQ(Cell(rows, 2, "student"), "Петров \"Петя\"");
        // Numbers with the list's mark only.
        const char other = f.format.separator == ';' ? '.' : ',';
        for (const char* name : {"txtNen", "txtrk", "sgTrans.v.1", "sgEcon.Qsmax.1"})
            EXPECT_EQ(Cell(rows, 2, name).find(other), std::string::npos) << name << Cell(rows, 2, name);
        if (first.empty()) {
            first = rows;
            continue;
        }
        Rows expected = first;
        if (f.format.encoding == TextEncoding::Windows1251) // the code page's stand-ins for a title's Greek
            for (std::string& title : expected[0])
                title = Windows1251ToUtf8(Utf8ToWindows1251(title));
        EXPECT_EQ(withPoints(rows), expected);
    }
    EXPECT_EQ(Cell(first, 1, "Pn1"), "15.5");
    EXPECT_NE(Cell(first, 1, "txtNen"), "");
    EXPECT_EQ(Cell(first, 3, "status"), "«Pn1=abc» —\nabc\nОшибка в позиции 1");
}

// The sheet is written whole or not at all; a place it cannot go is told
// before any work, and the list itself is never replaced.
TEST_F(BatchFolder, AnUnwritableSheetIsRefusedBeforeAnyWork)
{
    const std::string list = write("class.csv", kClass);
    write("file", "x");
    const std::string marker = (dir / "ran").string();
    const std::string program = write("pdf.sh", "#!/bin/sh\ntouch " + marker + "\n");
    fs::permissions(program, fs::perms::owner_all);
    const BatchSettings settings{program, 2, false};
    struct Case {
        std::string out, pdf, says;
    } cases[] = {
        {(dir / "file" / "итоги.csv").string(), "", "не папка"},
        {(dir / "нет" / "итоги.csv").string(), "", "нет такой папки"},
        {dir.string(), "", "это папка"},
        {list, "", "заменил бы сам список класса"},
        {(dir / "итоги.csv").string(), (dir / "file").string(), "файл, а не папка"},
        {(dir / "итоги.csv").string(), (dir / "file" / "pdf").string(), "не создать"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out + " " + c.pdf);
        const Ran r = batch({list, c.out, c.pdf, "", false, ""}, settings);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(marker));
    }
    EXPECT_EQ(read(list), kClass);
    EXPECT_FALSE(fs::exists(dir / "итоги.csv"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3); // list, file, script

    // Written, the sheet replaces an older one whole.
    const std::string out = write("итоги.csv", "old");
    const Ran ok = batch({list, out, "", "", false, ""});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(ok.out, "");
    EXPECT_EQ(rowsOf(read(out)).size(), 11u);
}

// The sheet's rows lie beside the list's, row for row: a blank row of the
// list, above its header or among its students, is a blank row of results.
TEST_F(BatchFolder, BlankRowsKeepTheSheetBesideTheList)
{
    const std::string text = ";;\n"
                             "calculation;student;Pn1\n"
                             "tractor;Иванов;16\n"
                             ";;\n"
                             " ;\"\";\n"
                             "\n"
                             "tractor;Петров;abc\n"
                             "thermal;Сидоров;\n";
    const Ran r = batch({write("class.csv", text), "", "", "", false, ""});
    ASSERT_EQ(r.status, 0) << r.err;
    const CsvTable sheet = ReadCsv(r.out);
    ASSERT_EQ(sheet.problem.what, "");
    ASSERT_EQ(sheet.rows.size(), 8u);
    const char* const students[] = {"", "student", "Иванов", "", "", "", "Петров", "Сидоров"};
    for (std::size_t k = 0; k < sheet.rows.size(); ++k) {
        ASSERT_GE(sheet.rows[k].cells.size(), 2u) << k;
        EXPECT_EQ(sheet.rows[k].cells[1], students[k]) << k;
        if (*students[k] == '\0') {
            EXPECT_TRUE(std::all_of(sheet.rows[k].cells.begin() + 2, sheet.rows[k].cells.end(),
                                    [](const std::string& c) { return c.empty(); }))
                << k; // no status, no result
        }
    }
    const Rows all = rowsOf(r.out);
    const Rows rows(all.begin() + 1, all.end()); // from the header
    EXPECT_NE(Cell(rows, 1, "txtNen"), "");
    EXPECT_EQ(Cell(rows, 5, "status"), "«Pn1=abc» —\nabc\nОшибка в позиции 1");
}

// The result columns come in one order, thermal, tractor, automobile, each
// in its pages' order, whatever the order of the rows: sorting the list
// moves no column. Gears a row lacks go where their number puts them.
TEST_F(BatchFolder, TheResultColumnsKeepTheirOrderWhateverTheRowsOrder)
{
    const std::vector<std::string> rows = {
        "automobile;А;;;;3", "tractor;Б;7;1;;", "tractor;В;6;2;;", "thermal;Г;;;diesel;", "tractor;Д;;;;",
    };
    std::vector<std::string> first;
    for (std::size_t order = 0; order < 2 * rows.size(); ++order) { // every rotation, forwards and backwards
        std::string text = "calculation;student;z;zt;motor;PramUskor\n";
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::size_t at = (k + order) % rows.size();
            text += rows[order < rows.size() ? at : rows.size() - 1 - at] + "\n";
        }
        const Ran r = batch({write("class.csv", text), "", "", "", false, ""});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> header = rowsOf(r.out).at(0);
        if (first.empty())
            first = header;
        EXPECT_EQ(header, first) << text;
    }
    const auto at = [&](const std::string& name) { return ColumnAt(first, name); };
    EXPECT_LT(at("status"), at("Pe")); // the list's own columns, then the results
    EXPECT_LT(at("Pe"), at("txtmt"));  // thermal, then tractor
    EXPECT_LT(at("txtmt"), at("txtma")); // then automobile
    EXPECT_LT(at("sgTrans.iтр.6"), at("sgTrans.iтр.7"));
    EXPECT_LT(at("sgTrans.iтр.8"), at("sgTrans.iтр.Т1"));
    EXPECT_LT(at("sgTrans.iтр.Т2"), at("sgTrans.v.1"));
    EXPECT_LT(at("sgDin.Dmax.1"), at("sgDin.vmax"));
    EXPECT_LT(at("sgEcon.vmax.1"), at("sgEcon.psi.2"));
    EXPECT_EQ(at("sgEcon.vmax.3"), first.size() - 1);
}

// A list that shows no decimal mark (whole numbers only) takes the
// locale's; with "," between cells, a number with "," is quoted.
TEST_F(BatchFolder, WholeNumbersTakeTheLocalesDecimalMark)
{
    const std::string list = write("class.csv", "calculation,student,Pn1\ntractor,Иванов,16\n");
    for (const char* mark : {".", ","}) {
        state().DecSep = mark;
        const Ran r = batch({list, "", "", "", false, ""});
        state().DecSep = ".";
        ASSERT_EQ(r.status, 0) << r.err;
        const CsvTable t = ReadCsv(r.out);
        ASSERT_EQ(t.problem.what, "");
        EXPECT_EQ(t.format.separator, ',');
        const Rows rows = rowsOf(r.out);
        const std::string rk = Cell(rows, 1, "txtrk");
        EXPECT_EQ(rk, std::string("0") + mark + "817");
        EXPECT_EQ(r.out.find(*mark == ',' ? ",\"0,817\"," : ",0.817,") != std::string::npos, true) << r.out;
    }
}

// --report sets every row's calculation: the column may be left out.
TEST_F(BatchFolder, ReportSetsEveryRowsCalculation)
{
    const std::string list = write("class.csv", "student,Pn1\nА,16\nБ,\n");
    const Ran r = batch({list, "", "", "tractor", false, ""});
    ASSERT_EQ(r.status, 0) << r.err;
    const Rows sheet = rowsOf(r.out);
    const Single demo = single({"tractor"});
    EXPECT_EQ(Cell(sheet, 2, "txtNen"), *windowNamed(ReadReportText(demo.out), "TfmTrac")->field("txtNen"));
    EXPECT_NE(Cell(sheet, 1, "txtNen"), Cell(sheet, 2, "txtNen"));
    EXPECT_EQ(Cell(sheet, 1, "status"), "");
}

TEST(ClassBatch, FileNamesOfTheCoursePdfs)
{
    struct Case {
        std::size_t number, count;
        std::string student, name;
    } cases[] = {
        {3, 30, "Иванов И. И.", "03_Иванов_И_И.pdf"},
        {7, 120, "Петров", "007_Петров.pdf"},
        {1, 5, "", "01.pdf"},
        {1, 5, "../../etc/passwd", "01_etc_passwd.pdf"},
        {2, 5, "a/b\\c:d*e?f\"g<h>i|j", "02_a_b_c_d_e_f_g_h_i_j.pdf"},
        {4, 5, "Тест\nстрока\t\x01конец", "04_Тест_строка_конец.pdf"},
        {5, 5, "Ёлкина-Щукина «Аня» — ТА№1", "05_Ёлкина-Щукина_Аня_ТА_1.pdf"},
        {6, 9, ".hidden", "06_hidden.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoursePdfName(c.number, c.count, c.student), c.name) << c.student;
    // A long name is cut, never inside a letter.
    const std::string longName = CoursePdfName(1, 1, std::string(300, 'x') + std::string(100, 'y'));
    EXPECT_LE(longName.size(), 90u);
    const std::string longCyrillic = CoursePdfName(1, 1, std::string(200, ' ') + "Щ" + std::string(60, ' ') + std::string(200, 'a'));
    EXPECT_TRUE(IsUtf8(CoursePdfName(1, 1, "Щ" + std::string(79, 'a') + "Щ")));
    EXPECT_TRUE(IsUtf8(longCyrillic));
}

TEST(ClassBatch, Arguments)
{
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{}, "tracauto: для --batch нужен список класса (см. tracauto --batch --help)"},
        {{"a.csv", "b.csv"}, "tracauto: список класса — только один, а не «a.csv» и «b.csv»"},
        {{"a.csv", "--out"}, "tracauto: после --out нужно значение (см. tracauto --batch --help)"},
        {{"a.csv", "--pdf", "x", "--pdf", "y"}, "tracauto: --pdf задан дважды"},
        {{"a.csv", "--state"}, "tracauto: неизвестный ключ «--state» для --batch (см. tracauto --batch --help)"},
        {{"a.csv", "--report", "speed"},
         "tracauto: --report для списка класса — thermal, tractor или automobile, а не «speed»"},
        {{"--help"}, ""},
        {{"a.csv", "--out", "r.csv", "--pdf", "d", "--report", "automobile"}, ""},
    };
    for (const Case& c : cases) {
        BatchRequest r;
        EXPECT_EQ(ParseBatchArguments(c.args, r), c.error);
    }
    BatchRequest r;
    ASSERT_EQ(ParseBatchArguments({"--report", "thermal", "a.csv", "--pdf", "d", "--out", "r.csv"}, r), "");
    EXPECT_EQ(r.list, "a.csv");
    EXPECT_EQ(r.out, "r.csv");
    EXPECT_EQ(r.pdfDir, "d");
    EXPECT_EQ(r.report, "thermal");
}

// The help, in Russian, tells every column and option; the program's help
// points to it. Neither needs a display.
TEST(ClassBatch, Help)
{
    std::ostringstream out, err;
    const CommandLineOutcome o = RunCommandLine({"--batch", "--help"}, false, out, err);
    EXPECT_TRUE(o.done);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(err.str(), "");
    for (const std::string& text :
         {std::string("calculation"), std::string("student"), std::string("group"), std::string("status"),
          std::string("--out"), std::string("--pdf"), std::string("--report"), std::string("Windows-1251"),
          std::string("sgTrans.iтр.N"), std::string("sgDin.Dmax.N"), std::string("txtNen"), std::string("Код выхода"),
          "не больше\n" + std::to_string(kClassListMaxRows) + " строк"})
        EXPECT_NE(out.str().find(text), std::string::npos) << text;
    std::ostringstream usage, none;
    RunCommandLine({"--help"}, false, usage, none);
    EXPECT_NE(usage.str().find("tracauto --batch СПИСОК.csv"), std::string::npos);
    EXPECT_NE(usage.str().find("tracauto --batch --help"), std::string::npos);
}
