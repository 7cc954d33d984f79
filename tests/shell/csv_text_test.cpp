/*
 * Feeds byte strings to ReadCsv and compares the cells, the detected format and the reported
 * problem with expected values, then goes the other way, writing rows with CsvText and reading
 * them back. A format found while reading has the same fields as one given for writing, so the two
 * can be compared field by field. The converters between UTF-8 and Windows-1251, which also build
 * some of the inputs, have tests of their own further down, as has the naming of columns by
 * letters. The tests share no state.
 */
#include "shell/csv_text.h"
#include "shell/utf8_text.h"
#include "shell/windows1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drops the row numbers, so that tables compare by content alone; the numbers have a test of their
// own.
Rows cellsOf(const CsvTable& table)
{
    Rows rows;
    for (const CsvRow& r : table.rows)
        rows.push_back(r.cells);
    return rows;
}

// The literals here are UTF-8, so Windows-1251 input is made by conversion. Cases built with it
// hold only as long as Utf8ToWindows1251 does, which EveryByteRoundTrips checks.
std::string cp1251(const std::string& utf8)
{
    return Utf8ToWindows1251(utf8);
}

} // namespace

// What spreadsheets write: each text is read into the same cells.
TEST(CsvText, ReadsWhatSpreadsheetsWrite)
{
    struct Case {
        const char* what;
        std::string bytes;
        Rows cells;
        char separator;
        TextEncoding encoding;
        bool bom;
        std::string lineEnd;
    };
    // "14,5" holds a comma on purpose: a comma table has to quote it, a semicolon table need not,
    // and a wrongly chosen separator would show up as an extra cell.
    const Rows plain{{"student", "Pn1"}, {"Иванов", "14,5"}};
    // Rules that are easy to miss in these rows: a CR LF inside quotes comes back as a single \n,
    // while the format still says \r\n. Two separators alone make three empty cells, and a last
    // row counts without its line end. Pure ASCII without a mark is reported as UTF-8 with one.
    // The "sep=," line is no row of the table, and its comma beats the semicolon in the header, so
    // "a;b" stays one cell.
    const Case cases[] = {
        {"commas, LF", "student,Pn1\nИванов,\"14,5\"\n", plain, ',', TextEncoding::Utf8, false, "\n"},
        {"semicolons, CR LF", "student;Pn1\r\nИванов;14,5\r\n", plain, ';', TextEncoding::Utf8, false, "\r\n"},
        {"byte order mark", "\xEF\xBB\xBFstudent;Pn1\r\nИванов;14,5\r\n", plain, ';', TextEncoding::Utf8, true,
         "\r\n"},
        {"Windows-1251", cp1251("student;Pn1\r\nИванов;14,5\r\n"), plain, ';', TextEncoding::Windows1251, false,
         "\r\n"},
        {"old Mac line ends, no last line end", "student;Pn1\rИванов;14,5", plain, ';', TextEncoding::Utf8, false,
         "\r"},
        {"tabs", "student\tPn1\nИванов\t14,5\n", plain, '\t', TextEncoding::Utf8, false, "\n"},
        {"quotes doubled, separators and line breaks inside quotes",
         "student;Pn1\r\n\"Иванов \"\"Ваня\"\"; ТА-21\r\nвторая строка\";\"1\"\r\n",
         {{"student", "Pn1"}, {"Иванов \"Ваня\"; ТА-21\nвторая строка", "1"}}, ';', TextEncoding::Utf8, false, "\r\n"},
        {"empty cells, a separator at the end of the text; ASCII goes back with the mark", "a;b;c\n;;\n1;;",
         {{"a", "b", "c"}, {"", "", ""}, {"1", "", ""}}, ';', TextEncoding::Utf8, true, "\n"},
        {"blanks around a quoted cell, a quote inside an unquoted one", "a,b\n  \"x,y\"  ,Иванов \"мл\"\n",
         {{"a", "b"}, {"x,y", "Иванов \"мл\""}}, ',', TextEncoding::Utf8, false, "\n"},
        {"a comma in the header and more semicolons: the semicolon wins", "a;b,c;d\nП;2;3\n",
         {{"a", "b,c", "d"}, {"П", "2", "3"}}, ';', TextEncoding::Utf8, false, "\n"},
        {"Excel's separator line", cp1251("sep=,\r\na;b,c\r\nП;2,3\r\n"), {{"a;b", "c"}, {"П;2", "3"}}, ',',
         TextEncoding::Windows1251, false, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable t = ReadCsv(c.bytes);
        EXPECT_EQ(t.problem.what, "");
        EXPECT_EQ(cellsOf(t), c.cells);
        EXPECT_EQ(t.format.separator, c.separator);
        EXPECT_EQ(t.format.encoding, c.encoding);
        EXPECT_EQ(t.format.byteOrderMark, c.bom);
        EXPECT_EQ(t.format.lineEnd, c.lineEnd);
    }
}

// A line break inside quotes does not start a row: rows are numbered as the
// spreadsheet numbers them.
TEST(CsvText, RowsNumberedAsTheSpreadsheetShowsThem)
{
    const CsvTable t = ReadCsv("a;b\n\"1\n2\n3\";x\n\ny;z\n");
    // Stops the test on a wrong count, since the lines below index up to rows[3].
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[1].row, 2);
    EXPECT_EQ(t.rows[2].row, 3);
    // A blank line is kept as a row with one empty cell; skipping it would shift the numbers of
    // the rows after it.
    EXPECT_EQ(t.rows[2].cells, std::vector<std::string>{""});
    EXPECT_EQ(t.rows[3].row, 4);
}

// A table that is no text, or broken, is refused at its first fault's row
// and column, and nothing of it is taken.
TEST(CsvText, RefusesBrokenTablesAtTheirRowAndColumn)
{
    std::string binary = "calculation;student\r\ntractor;Iv";
    // The length is given because a string built from a bare literal would end at the first NUL.
    binary += std::string("\x00\x01\x02\xFF\x98", 5) + ";x\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        int row, column;
        // Only a fragment of the message, so that the wording around it can change.
        std::string says;
    };
    // Rows and columns count from 1, and 0, 0 marks a fault of the whole text, such as its
    // encoding. An unclosed quote is reported where it opened: at row 2, column 2, though the text
    // runs on through row 3. Codes in messages are decimal, 0x98 giving 152. The UTF-16 literal is
    // split after \xFE because the "a" behind it would be read as another hex digit.
    const Case cases[] = {
        {"NUL bytes", binary, 2, 2, "нулевой байт"},
        {"the unassigned byte of Windows-1251", cp1251("a;b\nИванов;1") + "\x98", 2, 2, "управляющий символ с кодом 152"},
        {"a control character", "a;b\n1;2\x07\n", 2, 2, "управляющий символ с кодом 7"},
        {"a quote never closed", "a;b;c\n1;\"2;3\n4;5;6\n", 2, 2, "не закрыта"},
        {"text after the closing quote", "a;b\n\"1\"x;2\n", 2, 1, "после закрывающей кавычки"},
        {"a cell of 10 MB", "a;b\n1;" + std::string(10 * 1024 * 1024, '7') + "\n", 2, 2, "длиннее 4096 байт"},
        {"a quoted cell of 10 MB", "a;b\n\"" + std::string(10 * 1024 * 1024, 'x') + "\";1\n", 2, 1, "длиннее"},
        {"UTF-16", std::string("\xFF\xFE" "a\0;\0b\0", 8), 0, 0, "UTF-16"},
        {"a byte order mark before Windows-1251", "\xEF\xBB\xBF" + cp1251("a;b\nИванов;1\n"), 0, 0, "не в UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable t = ReadCsv(c.bytes);
        EXPECT_EQ(t.problem.row, c.row);
        EXPECT_EQ(t.problem.column, c.column);
        EXPECT_NE(t.problem.what.find(c.says), std::string::npos) << t.problem.what;
    }
}

// Written and read again, every cell comes back, in every format, whatever
// it holds; the encoding and the line ends are the format's. A header whose
// titles hold more commas than it has separators keeps its separator.
TEST(CsvText, WrittenTablesReadBackCellForCell)
{
    // The three speed titles hold six commas, while six columns need only five separators, so
    // counting commas against semicolons in the header would pick the wrong one. The cells also
    // hold quotes, a line break, a leading blank and each format's separator. Their characters all
    // exist in Windows-1251; others would not survive that format.
    const Rows rows{{"calculation", "student", "status", "v, 1-я передача, км/ч", "v, 2-я передача, км/ч",
                     "v, 3-я передача, км/ч"},
                    {"tractor", "Иванов \"Ваня\"", "«Pn1=abc» —\nabc\nОшибка в позиции 1", "9,63", "10,46", ""},
                    {"automobile", " пробел в начале", "a;b,c\td", "", "", ""},
                    {"", "", "", "", "", ""}};
    const CsvFormat formats[] = {
        {',', TextEncoding::Utf8, false, "\n"},
        {';', TextEncoding::Utf8, true, "\r\n"},
        {';', TextEncoding::Windows1251, false, "\r\n"},
        {'\t', TextEncoding::Utf8, false, "\r\n"},
        {';', TextEncoding::Windows1251, false, "\r\n", true},
    };
    for (const CsvFormat& f : formats) {
        SCOPED_TRACE(std::string(1, f.separator));
        const std::string text = CsvText(rows, f);
        // The rows hold Cyrillic, whose Windows-1251 bytes here are not valid UTF-8; with ASCII
        // alone this check could not tell the encodings apart.
        EXPECT_EQ(IsUtf8(text), f.encoding == TextEncoding::Utf8);
        // rfind from position 0 can match only at the start of the text.
        EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0) == 0, f.byteOrderMark);
        EXPECT_EQ(text.substr(text.size() - f.lineEnd.size()), f.lineEnd);
        const CsvTable back = ReadCsv(text);
        EXPECT_EQ(back.problem.what, "");
        EXPECT_EQ(cellsOf(back), rows);
        EXPECT_EQ(back.format.separator, f.separator);
        EXPECT_EQ(back.format.encoding, f.encoding);
        EXPECT_EQ(back.format.lineEnd, f.lineEnd);
        EXPECT_EQ(back.format.separatorLine, f.separatorLine);
    }
}

// Every byte of the code page but the unassigned one goes to its character
// and back; Cyrillic is one byte each way.
TEST(Windows1251, EveryByteRoundTrips)
{
    // Starts at 0x20 and skips 0x7F, so control codes are outside this round trip.
    std::string all;
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x98 && b != 0x7F)
            all += static_cast<char>(b);
    const std::string utf8 = Windows1251ToUtf8(all);
    EXPECT_TRUE(IsUtf8(utf8));
    EXPECT_EQ(Utf8ToWindows1251(utf8), all);
    EXPECT_EQ(Windows1251ToUtf8("\xC0\xDF\xE0\xFF\xA8\xB8\xB9\x97\xAB\xBB"), "АЯаяЁё№—«»");
    // The unassigned byte is not dropped but becomes U+0098, two bytes in UTF-8.
    EXPECT_EQ(Windows1251ToUtf8("\x98"), "\xC2\x98");
}

TEST(Windows1251, SignsTheCodePageLacksGetTheirStandIns)
{
    EXPECT_EQ(Windows1251ToUtf8(Utf8ToWindows1251("sgEcon.ψ.1")), "sgEcon.psi.1");
    EXPECT_EQ(Windows1251ToUtf8(Utf8ToWindows1251("мин-¹ ∞ ≤ δ ηт 漢")), "мин-1 inf <= delta etaт ?");
}

// Columns count from 1 and the letters have no zero: 26 names of one letter and 26 * 26 = 676 of
// two make 702, so 703 is the first of three.
TEST(CsvText, ColumnLetters)
{
    const std::pair<int, const char*> cases[] = {{1, "A"}, {3, "C"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}};
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(ColumnLetters(column), letters) << column;
}
