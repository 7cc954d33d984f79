#include "app/class_list.h"
#include "class_batch_fixture.h"
#include "shell/windows1251.h"

#include <gtest/gtest.h>

using namespace batch_test;

namespace {

const std::string kHeader = "calculation;student;group;Pn1;z\n";

} // namespace

// A list that cannot be read whole is refused before anything runs, at the
// row and column a teacher finds in the spreadsheet; nothing is written.
TEST_F(BatchFolder, HostileListsAreRefusedAtTheirRowAndColumn)
{
    std::string binary = kHeader + "tractor;Ivanov;";
    binary += std::string("\x00\x13\x7F\xFE", 4) + ";16;\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::string report;
        std::string error; // the message's beginning after "tracauto: LIST: "
    };
    const Case cases[] = {
        {"binary", binary, "", "Строка 2, столбец C (group): нулевой байт: это не текстовая таблица."},
        {"a row longer than the header", kHeader + "tractor;А;Б;16;8\ntractor;В;Г;16;8;9\n", "",
         "Строка 3, столбец F: ячейка правее последнего столбца заголовка (в заголовке столбцов: 5)."},
        {"a row shorter than the header", kHeader + "tractor;А;Б;16;8\ntractor;В;Г\n", "",
         "Строка 3, столбец D (Pn1): строка короче заголовка: в ней ячеек 3, в заголовке столбцов 5."},
        {"a quote never closed", kHeader + "tractor;\"Иванов;ТА;16;8\ntractor;В;Г;16;8\n", "",
         "Строка 2, столбец B (student): кавычка открыта, но не закрыта до конца файла."},
        {"a cell of 10 MB", kHeader + "tractor;А;Б;" + std::string(10 * 1024 * 1024, '1') + ";8\n", "",
         "Строка 2, столбец D (Pn1): ячейка длиннее 4096 байт."},
        {"a column twice", "calculation;student;Pn1;group;Pn1\ntractor;А;16;Б;17\n", "",
         "Строка 1, столбец E (Pn1): столбец «Pn1» уже есть: столбец C."},
        {"an unknown column", "calculation;student;Pnl\ntractor;А;16\n", "",
         "Строка 1, столбец C: столбец «Pnl» — не исходное данное ни одного расчета (thermal, tractor, automobile) "
         "и не calculation, student или group. Имена исходных данных: tracauto --report ИМЯ --help."},
        {"a column a spreadsheet capitalised", "Calculation;student;pn1\ntractor;А;16\n", "",
         "Строка 1, столбец A: столбец «Calculation» — не исходное данное ни одного расчета (thermal, tractor, "
         "automobile) и не calculation, student или group. Может быть, «calculation»?"},
        {"an input of another calculation than --report's", "student;mg\nА;3\n", "tractor",
         "Строка 1, столбец B: столбец «mg» — не исходное данное расчета «Тяговый расчет трактора» и не "
         "calculation, student или group. Имена исходных данных: tracauto --report tractor --help."},
        {"the report's own switch", "calculation;dev\nautomobile;1\n", "",
         "Строка 1, столбец B: столбец «dev» — не исходное данное"},
        {"a column without a name", "calculation;;Pn1\ntractor;;16\n", "",
         "Строка 1, столбец B: у столбца нет имени."},
        {"no calculation column and no --report", "student;Pn1\nА;16\n", "",
         "Строка 1: в заголовке нет столбца calculation."},
        {"a header alone", kHeader + ";;;;\n", "", "В таблице только заголовок"},
        {"nothing", "\r\n\r\n", "", "Таблица пуста"},
        {"UTF-16", std::string("\xFF\xFE" "c\0a\0", 6), "", "таблица в кодировке UTF-16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = write("class.csv", c.bytes);
        const std::string out = (dir / "итоги.csv").string();
        const Ran r = batch({list, out, "", c.report, false});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("tracauto: " + list + ": " + c.error, 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(out));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1); // the list alone
    }
    const Ran missing = batch({(dir / "нет.csv").string(), "", "", "", false});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Файл не найден."), std::string::npos);
}

// What a spreadsheet adds around a table is no fault: blank rows anywhere,
// empty cells past the table's last column, a title-less first blank row.
TEST(ClassList, SpreadsheetMarginsAreTaken)
{
    const ClassListRead read =
        ParseClassList("\r\n;;;;;;\r\ncalculation;student;Pn1;;\r\n;;;;\r\ntractor;А;16;;\r\n\r\ntractor;Б;;;\r\n", "");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.list.columns, (std::vector<std::string>{"calculation", "student", "Pn1"}));
    ASSERT_EQ(read.list.rows.size(), 2u);
    EXPECT_EQ(read.list.rows[0].row, 5);
    EXPECT_EQ(read.list.rows[1].cells, (std::vector<std::string>{"tractor", "Б", ""}));
}

// The numbers' decimal mark: what the input cells show, else the
// separator's usual one. Student and group cells do not count.
TEST(ClassList, DecimalMarkFromTheNumbers)
{
    struct Case {
        std::string text;
        std::string mark;
    } cases[] = {
        {"calculation;Pn1\ntractor;14,5\n", ","},
        {"calculation;Pn1\ntractor;14.5\n", "."},
        {"calculation;Pn1\ntractor;16\n", ","},
        {"calculation,Pn1\ntractor,16\n", "."},
        {"calculation,Pn1\ntractor,\"14,5\"\n", ","},
        {"calculation;student;Pn1\ntractor;1.5;16\n", ","},
        {"calculation;Pn1;vn1\ntractor;14,5;7.9\n", ","},
    };
    for (const Case& c : cases) {
        const ClassListRead read = ParseClassList(c.text, "");
        ASSERT_EQ(read.error, "") << c.text;
        EXPECT_EQ(read.list.decimalMark, c.mark) << c.text;
    }
}

// A row is a variant: its calculation from the column or --report, every
// filled cell checked as a variant file's value; why not, in Russian.
TEST(ClassList, RowsAsVariants)
{
    const ClassListRead read = ParseClassList("calculation;student;group;Pn1;mg;motor\n"
                                              "tractor; Иванов И. И. ;ТА-21;16;;diesel\n"
                                              "tractor;А;;abc;;\n"
                                              ";Б;;;;\n"
                                              "bus;В;;;;\n"
                                              "automobile;Г;;16;;\n"
                                              "tractor;Д;;;;gas\n"
                                              "automobile;Е;;;2,5;\n",
                                              "");
    ASSERT_EQ(read.error, "");
    const auto row = [&](std::size_t k, const std::string& report = "") {
        return RowAsVariant(read.list, read.list.rows.at(k), report);
    };
    const RowVariant first = row(0);
    EXPECT_EQ(first.refusal, "");
    EXPECT_EQ(first.variant.calculation, "tractor");
    EXPECT_EQ(first.variant.student, "Иванов И. И.");
    EXPECT_EQ(first.variant.group, "ТА-21");
    EXPECT_EQ(first.variant.values, (std::vector<std::pair<std::string, std::string>>{{"Pn1", "16"}, {"motor", "diesel"}}));
    EXPECT_EQ(row(1).refusal, "«Pn1=abc» —\nabc\nОшибка в позиции 1");
    EXPECT_EQ(row(2).refusal, "Не задан расчет: в столбце calculation нужно одно из значений thermal (Тепловой "
                              "расчет ДВС), tractor (Тяговый расчет трактора), automobile (Тяговый расчет автомобиля).");
    EXPECT_EQ(row(3).refusal.rfind("Расчет «bus» неизвестен; допустимо thermal", 0), 0u);
    EXPECT_EQ(row(4).refusal, "Столбец «Pn1» — не исходное данное расчета «Тяговый расчет автомобиля»: в этой строке "
                              "его ячейка должна быть пустой.");
    EXPECT_EQ(row(5).refusal, "«motor=gas»: допустимо petrol (Бензиновый), diesel (Дизельный).");
    EXPECT_EQ(row(6).refusal, "");
    // --report sets every row's calculation; a cell saying another is refused.
    EXPECT_EQ(row(2, "tractor").refusal, "");
    EXPECT_EQ(row(2, "tractor").variant.calculation, "tractor");
    EXPECT_EQ(row(4, "tractor").refusal,
              "В столбце calculation расчет «automobile», а для всех строк задан расчет tractor (--report).");
}
