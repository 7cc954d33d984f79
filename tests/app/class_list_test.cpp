/*
 * Checks how a semicolon- or comma-separated class list becomes one variant per row, and at which
 * stage a bad list is turned away. The first test drives the whole run through the fixture's batch
 * and looks at exit status, both output streams and the folder. The others call the parser
 * directly: ParseClassList yields either an error for the whole list or its columns, rows and
 * decimal mark, and RowAsVariant then accepts or refuses a single row of that list. A fault in one
 * row's values therefore shows up as that row's refusal, not as a parse error. The range test also
 * sets the shared decimal separator in state(), which has to be in place before a row is judged.
 */
#include "app/class_list.h"
#include "shell/state.h"
#include "class_batch_fixture.h"
#include "shell/windows1251.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace batch_test;

namespace {

// Five columns, A to E, on row 1: the first data row in the cases below is therefore row 2, and a
// sixth cell lands in column F.
const std::string kHeader = "calculation;student;group;Pn1;z\n";

} // namespace

// A list that cannot be read whole is refused before anything runs, at the
// row and column a teacher finds in the spreadsheet; nothing is written.
TEST_F(BatchFolder, HostileListsAreRefusedAtTheirRowAndColumn)
{
    std::string binary = kHeader + "tractor;Ivanov;";
    // The length is given because the first byte is zero: built from the bare literal, the string
    // would end there and the cell would be empty. Two cells precede these bytes, hence row 2,
    // column C in the expected message.
    binary += std::string("\x00\x13\x7F\xFE", 4) + ";16;\n";
    // One bad list: its raw bytes, the calculation passed as --report (empty for none) and the
    // start of the message it must produce.
    struct Case {
        const char* what;
        std::string bytes;
        std::string report;
        std::string error; // the message's beginning after "tracauto: LIST: "
    };
    // Literals holding zero bytes carry their length, as above. The UTF-16 one is also split after
    // \xFE, since the c that follows is a hex digit and would be read into the escape. In the two
    // mixed-encoding lists the header is plain ASCII and fits both encodings, so only the Cyrillic
    // rows tell them apart; row 3, the odd one between two neighbours, is the one to be named.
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
        {"an .xlsx file", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10) + "[Content_Types].xml...xl/workbook.xml", "",
         "файл Excel (.xlsx), а не таблица CSV: откройте его в электронной таблице и сохраните как CSV"},
        {"an .ods file", std::string("PK\x03\x04\x14\0\0\0\0\0", 10) + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet",
         "", "файл OpenDocument (.ods), а не таблица CSV"},
        {"an .xls file", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10), "", "файл Excel 97–2003 (.xls), а не таблица CSV"},
        {"a UTF-8 row in a Windows-1251 list",
         Utf8ToWindows1251(kHeader + "tractor;Иванов;ТА-21;16;\n") + "tractor;Петров;ТА-21;15;\n" +
             Utf8ToWindows1251("tractor;Сидоров;ТА-21;14;\n"),
         "", "Строка 3: строка в кодировке UTF-8, а другие строки — в Windows-1251: ее буквы прочитались бы "
             "искаженными."},
        {"a Windows-1251 row in a UTF-8 list",
         kHeader + "tractor;Иванов;ТА-21;16;\n" + Utf8ToWindows1251("tractor;Петров;ТА-21;15;\n") +
             "tractor;Сидоров;ТА-21;14;\n",
         "", "Строка 3: строка в кодировке Windows-1251, а другие строки — в UTF-8"},
        {"an input named by its report name and by its caption",
         "calculation;Pn1;Номинальная сила тяги на первой передаче  Pн1, кН\ntractor;16;17\n", "",
         "Строка 1, столбец C (Номинальная сила тяги на первой передаче  Pн1, кН): то же исходное данное, что "
         "столбец B («Pn1»)."},
        {"a caption of no calculation's input", "calculation;Номинальная сила тяги\ntractor;16\n", "",
         "Строка 1, столбец B: столбец «Номинальная сила тяги» — не исходное данное"},
        {"more rows than a run takes", kHeader + [] {
             std::string rows;
             // The bound is inclusive, which makes one row more than the limit. With the header on
             // row 1, data row n stands on row n + 1, so the first row too many is
             // kClassListMaxRows + 2, the number the message must give.
             for (std::size_t k = 0; k <= kClassListMaxRows; ++k)
                 rows += "tractor;У;;;\n";
             return rows;
         }(), "", "Строка " + std::to_string(kClassListMaxRows + 2) + ": в списке больше " +
                      std::to_string(kClassListMaxRows) + " строк — столько за один запуск не считается."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the folder holds one entry however many cases
        // have run; the count at the end of the loop relies on that.
        const std::string list = write("class.csv", c.bytes);
        const std::string out = (dir / "итоги.csv").string();
        const Ran r = batch({list, out, "", c.report, false, ""});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // rfind with position 0 matches only at the very start, so this is a prefix test: a case
        // may give just the opening of a long message. The full text is printed on a mismatch.
        EXPECT_EQ(r.err.rfind("tracauto: " + list + ": " + c.error, 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(out));
        // Counting the entries also catches a leftover under some other name, such as a partly
        // written result, which the check on the output path alone would miss.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1); // the list alone
    }
    const Ran missing = batch({(dir / "нет.csv").string(), "", "", "", false, ""});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Файл не найден."), std::string::npos);
    // A pipe with no writer would have the run wait forever.
    const fs::path pipe = dir / "class.fifo";
    // Asserted, not merely expected: if the pipe were not created, the run below would be tried on
    // a missing file and prove nothing about pipes. It is made after the loop, whose count allows
    // one file only.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Ran fifo = batch({pipe.string(), "", "", "", false, ""});
    EXPECT_EQ(fifo.status, 2);
    EXPECT_EQ(fifo.err, "tracauto: " + pipe.string() +
                            ": Это не обычный файл (канал, устройство или сокет): такой не читается.\n");
}

// What a spreadsheet adds around a table is no fault: blank rows anywhere,
// empty cells past the table's last column, a title-less first blank row.
// Blank rows are kept, blank, so that the sheet's rows lie beside the list's.
TEST(ClassList, SpreadsheetMarginsAreTaken)
{
    // Rows as the sheet numbers them: 1 and 2 are blank, 3 is the header, 4 is blank, 5 holds
    // data, 6 and 7 are blank, 8 holds data. Row 7 has only a space, a tab and an empty pair of
    // quotes, which still counts as blank.
    const ClassListRead read = ParseClassList(
        "\r\n;;;;;;\r\ncalculation;student;Pn1;;\r\n;;;;\r\ntractor;А;16;;\r\n\r\n \t; \"\" ;\r\ntractor;Б;;;\r\n", "");
    ASSERT_EQ(read.error, "");
    // The two untitled cells at the header's end are dropped, leaving three columns.
    EXPECT_EQ(read.list.columns, (std::vector<std::string>{"calculation", "student", "Pn1"}));
    EXPECT_EQ(read.list.blankRowsAbove, 2u);
    ASSERT_EQ(read.list.rows.size(), 5u);
    const bool blank[] = {true, false, true, true, false};
    for (std::size_t k = 0; k < 5; ++k) {
        // The first row kept is the one right under the header, sheet row 4, so index k stands for
        // row k + 4. Blank rows take up an index too; dropping them would shift the numbers of
        // those that follow.
        EXPECT_EQ(read.list.rows[k].row, static_cast<int>(k) + 4);
        EXPECT_EQ(read.list.rows[k].cells.size(), 3u);
        EXPECT_EQ(BlankRow(read.list.rows[k]), blank[k]) << k;
        // A blank row stays blank even when the calculation is given from outside, so --report
        // does not turn margins into variants.
        EXPECT_EQ(RowAsVariant(read.list, read.list.rows[k], "tractor").blank, blank[k]) << k;
    }
    EXPECT_EQ(read.list.rows[4].cells, (std::vector<std::string>{"tractor", "Б", ""}));
}

// The numbers' decimal mark: what the input cells show; where they show
// none, the locale's; where both, the separator's usual one. Student and
// group cells do not count.
TEST(ClassList, DecimalMarkFromTheNumbers)
{
    // Each text is parsed under both locales. Where the two expected marks are equal, the list
    // itself decides; where they differ, as for a plain 16, the locale does. The 1.5 in the
    // student column leaves the choice to the locale, and 14,5 beside 7.9 gives a comma in a
    // semicolon list but a point in a comma list.
    struct Case {
        std::string text;
        std::string markInC, markInRussian;
    } cases[] = {
        {"calculation;Pn1\ntractor;14,5\n", ",", ","},
        {"calculation;Pn1\ntractor;14.5\n", ".", "."},
        {"calculation;Pn1\ntractor;16\n", ".", ","},
        {"calculation,Pn1\ntractor,16\n", ".", ","},
        {"calculation,Pn1\ntractor,\"14,5\"\n", ",", ","},
        {"calculation;student;Pn1\ntractor;1.5;16\n", ".", ","},
        {"calculation;Pn1;vn1\ntractor;14,5;7.9\n", ",", ","},
        {"calculation,Pn1,vn1\ntractor,\"14,5\",7.9\n", ".", "."},
    };
    for (const Case& c : cases) {
        for (const auto& [locale, mark] : {std::pair{".", c.markInC}, std::pair{",", c.markInRussian}}) {
            const ClassListRead read = ParseClassList(c.text, "", locale);
            ASSERT_EQ(read.error, "") << c.text;
            EXPECT_EQ(read.list.decimalMark, mark) << c.text << " in a locale of " << locale;
        }
    }
}

// A row is a variant: its calculation from the column or --report, every
// filled cell checked as a variant file's value; why not, in Russian.
TEST(ClassList, RowsAsVariants)
{
    // With no --report, a column need only belong to some calculation to pass the header check.
    // That is why Pn1 and mg can share a list, each row leaving empty the cells its own
    // calculation does not take.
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
    // The empty mg cell is left out of the values altogether, so it is not checked against the
    // tractor calculation, which has no such input.
    EXPECT_EQ(first.variant.values, (std::vector<std::pair<std::string, std::string>>{{"Pn1", "16"}, {"motor", "diesel"}}));
    EXPECT_EQ(row(1).refusal, "«Pn1=abc» —\nabc\nОшибка в позиции 1");
    EXPECT_EQ(row(2).refusal, "Не задан расчет: в столбце calculation нужно одно из значений thermal (Тепловой "
                              "расчет ДВС), tractor (Тяговый расчет трактора), automobile (Тяговый расчет автомобиля).");
    EXPECT_EQ(row(3).refusal.rfind("Расчет «bus» неизвестен; допустимо thermal", 0), 0u);
    EXPECT_EQ(row(4).refusal, "Столбец «Pn1» — не исходное данное расчета «Тяговый расчет автомобиля»: в этой строке "
                              "его ячейка должна быть пустой.");
    EXPECT_EQ(row(5).refusal, "«motor=gas»: допустимо petrol (Бензиновый), diesel (Дизельный).");
    // The same calculation that was refused two rows earlier for its Pn1 cell passes here, because
    // that cell is empty and only mg is filled.
    EXPECT_EQ(row(6).refusal, "");
    // --report sets every row's calculation; a cell saying another is refused.
    EXPECT_EQ(row(2, "tractor").refusal, "");
    EXPECT_EQ(row(2, "tractor").variant.calculation, "tractor");
    // The conflict over the calculation is reported even though Pn1 is filled and would suit a
    // tractor: the cell is neither overridden nor ignored.
    EXPECT_EQ(row(4, "tractor").refusal,
              "В столбце calculation расчет «automobile», а для всех строк задан расчет tractor (--report).");
}

// A column may be titled with the input's caption as the window shows it,
// with or without its unit, blanks as they come; a title in one unit switch
// is refused in a row calculated in the other.
TEST(ClassList, CaptionsAsColumnTitles)
{
    // The second title has a no-break space (the bytes C2 A0) where the caption has a blank, and
    // must still match. The commas before the units do not split titles, since the separator is a
    // semicolon.
    const ClassListRead read = ParseClassList(
        "calculation;Номинальная сила тяги на первой передаче Pн1, кН;"
        "Рабочая скорость движения при\xC2\xA0номинальной силе тяги Vн1;"
        "Скорость движения на высшей транспортной передаче Vтрв, км/ч;Measure;Температура Tг, К\n"
        "tractor;16,5;8;30;;\n"
        "tractor;;2;;1;\n"
        "tractor;;;9;1;\n"
        "thermal;;;;;1000\n",
        "");
    ASSERT_EQ(read.error, "");
    const auto row = [&](std::size_t k) { return RowAsVariant(read.list, read.list.rows.at(k), ""); };
    using Values = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(row(0).refusal, "");
    // The Measure cell is empty here, yet the title in км/ч is accepted: a row that does not set
    // the switch is calculated as Measure=0.
    EXPECT_EQ(row(0).variant.values, (Values{{"Pn1", "16,5"}, {"vn1", "8"}, {"vtrv", "30"}}));
    EXPECT_EQ(row(1).refusal, ""); // a caption without its unit reads in either
    EXPECT_EQ(row(1).variant.values, (Values{{"vn1", "2"}, {"Measure", "1"}}));
    EXPECT_EQ(row(2).refusal, "Столбец «Скорость движения на высшей транспортной передаче Vтрв, км/ч» записан в "
                              "единицах Measure=0 (v - км/ч, n - мин-¹), а эта строка считает в Measure=1 (v - м/с, "
                              "ω - рад/с).");
    EXPECT_EQ(row(3).refusal, "");
    EXPECT_EQ(row(3).variant.values, (Values{{"Tg", "1000"}}));
    // A caption is looked up within one calculation only; the tractor's caption names nothing for
    // the automobile, and the answer is an empty name.
    EXPECT_EQ(ColumnInput("automobile", "Номинальная сила тяги на первой передаче Pн1"), "");
    // Every caption names its input, unless another input of its calculation
    // has it too: then the column is refused, naming both.
    for (const std::string& calculation : CalculationNames()) {
        // The pointer is dereferenced at once, so every name CalculationNames returns must have a
        // table.
        const ReportTable& table = *VariantTable(calculation);
        for (const ReportInput& in : table.inputs) {
            if (!HeldByVariant(in))
                continue;
            // The count includes the input itself, so 1 means the caption is its own and anything
            // higher means it is shared. Inputs a variant does not hold are passed over here as
            // well, and so cannot make a caption ambiguous.
            const auto shared = std::count_if(table.inputs.begin(), table.inputs.end(), [&](const ReportInput& other) {
                return HeldByVariant(other) && MeaningOf(other, 0) == MeaningOf(in, 0);
            });
            // Tried bare and with its unit after a comma; an input without a unit gets the bare
            // caption twice. Adding the unit does not rescue a shared caption: both forms must
            // then give an empty name.
            for (const std::string& title :
                 {MeaningOf(in, 0), UnitOf(in, 0).empty() ? MeaningOf(in, 0) : MeaningOf(in, 0) + ", " + UnitOf(in, 0)})
                EXPECT_EQ(ColumnInput(calculation, title), shared == 1 ? in.name : "") << calculation << ": " << title;
        }
    }
    EXPECT_EQ(ParseClassList("calculation;Двигатель\ntractor;diesel\n", "").error,
              "Строка 1, столбец B: подпись «Двигатель» у нескольких исходных данных расчета «Тяговый расчет "
              "трактора»: motor, bVobr. Назовите столбец именем одного из них.");
}

// A value outside its range is refused with the range, in the list's
// decimal mark, where the window's message does not say it.
TEST(ClassList, RefusalsGiveTheAllowedRange)
{
    // The range can depend on the row's other cells: Tg=2000 is answered with 900…1100 alone but
    // 600…800 beside motor=diesel, and the limits for Pg are given with P0 set to 0,2. 1e999 is
    // too large for a double yet counts as out of range, not as a typing error, while 2o00, with a
    // letter o, gets a position and no range.
    struct Case {
        std::string text;
        std::string refusal;
    } cases[] = {
        {"calculation;Tg\nthermal;2000\n", "«Tg=2000» —\n2000\nВыход за допустимые пределы: 900…1100"},
        {"calculation;motor;Tg\nthermal;diesel;2000\n", "«Tg=2000» —\n2000\nВыход за допустимые пределы: 600…800"},
        {"calculation;nu\nthermal;0,5\n", "«nu=0,5» —\n0,5\nВыход за допустимые пределы: 0,94…0,97"},
        {"calculation;P0;Pg\nthermal;0,2;0,5\n", "«Pg=0,5» —\n0,5\nВыход за допустимые пределы: 0,22…0,25"},
        {"calculation;Tg\nthermal;1e999\n", "«Tg=1e999» —\n1e999\nВыход за допустимые пределы: 900…1100"},
        {"calculation;KPDb\ntractor;0,2\n",
         "«KPDb=0,2» —\nНеверно введен КПД буксования ηб!\nηб = 1 - δдоп Допустимо: 0,5…0,999."},
        {"calculation;z\ntractor;1\n", "«z=1» —\nНеверно введено число основных передач! Допустимо: 2…30."},
        {"calculation,KPDb\ntractor,0.2\n",
         "«KPDb=0.2» —\nНеверно введен КПД буксования ηб!\nηб = 1 - δдоп Допустимо: 0.5…0.999."},
        // The message says the range already.
        {"calculation;f\ntractor;5\n",
         "«f=5» —\nКоэффициент сопротивления качению f должен быть не меньше нуля и не больше 1!"},
        {"calculation;Tg\nthermal;2o00\n", "«Tg=2o00» —\n2o00\nОшибка в позиции 2"},
    };
    for (const Case& c : cases) {
        const ClassListRead read = ParseClassList(c.text, "");
        // Stops the test before the shared separator is touched, so a failed parse leaves nothing
        // behind in state().
        ASSERT_EQ(read.error, "") << c.text;
        state().DecSep = read.list.decimalMark; // as the class run does
        EXPECT_EQ(RowAsVariant(read.list, read.list.rows.at(0), "").refusal, c.refusal) << c.text;
        // The separator is shared by the whole process, so it is emptied before the next case or
        // test. The check above must stay an EXPECT: a failing ASSERT would return with the mark
        // still set.
        state().DecSep.clear();
    }
}
