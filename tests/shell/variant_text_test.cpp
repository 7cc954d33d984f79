/*
 * Tests how a variant file of NAME=VALUE lines is read, written and checked. ParseVariantText
 * turns text into numbered name and value pairs, or gives a message with the line at fault where
 * there is one. VariantValueText writes a value so that the parser gives it back unchanged,
 * CheckVariantValue judges one pair against a ReportTable and the file's other values, and
 * ReadVariantBytes fetches the bytes from disk. Quotes and escapes count only in a text that opens
 * with kVariantFirstLine, and such a text must also end with kVariantLastLine.
 */
#include "shell/variant_text.h"

#include "shell/numeric_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Refused {
    const char* what;
    std::string text;
    std::string message; // the start of the message: the line and what is wrong
};

// GoogleTest finds this by its name and signature and prints a case with it, so a failure shows
// the short label and not a text that may be a megabyte long.
void PrintTo(const Refused& c, std::ostream* os)
{
    *os << c.what;
}

class HostileText : public ::testing::TestWithParam<Refused> {};

TEST_P(HostileText, IsRefusedWithItsLine)
{
    const VariantLines parsed = ParseVariantText(GetParam().text);
    // Only the start is compared, so a case may leave out the tail of a long message. An error
    // shorter than the expected start still fails, since substr then returns less than that.
    EXPECT_EQ(parsed.error.substr(0, GetParam().message.size()), GetParam().message) << parsed.error;
    EXPECT_TRUE(parsed.lines.empty() || !parsed.error.empty());
}

// The length is given because the bytes hold NULs, at which a string built from the bare literal
// would end.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

INSTANTIATE_TEST_SUITE_P(
    Files, HostileText,
    ::testing::Values(
        Refused{"nothing", "", "Файл пуст."},
        Refused{"blank lines", "  \n\t\r\n\n", "Файл пуст."},
        Refused{"a byte order mark alone", "\xEF\xBB\xBF", "Файл пуст."},
        Refused{"comments only", "# a\n  # b\n", "В файле нет ни одной строки ИМЯ=ЗНАЧЕНИЕ."},
        Refused{"over the size limit", std::string(kVariantMaxBytes + 1, 'a'), "Файл больше 1 МБ"},
        Refused{"a picture", kPng, "Строка 1: текст не в кодировке UTF-8."},
        Refused{"NUL bytes", std::string("calculation=tractor\nnn=22\0" "00\n", 26), "Строка 2: нулевой байт"},
        Refused{"Latin-1 text", "calculation=tractor\nstudent=M\xFCller\n", "Строка 2: текст не в кодировке UTF-8."},
        Refused{"a truncated character", "group=\xD0", "Строка 1: текст не в кодировке UTF-8."},
        Refused{"an overlong slash", "group=\xC0\xAF", "Строка 1: текст не в кодировке UTF-8."},
        Refused{"a surrogate", "group=\xED\xA0\x80", "Строка 1: текст не в кодировке UTF-8."},
        Refused{"a carriage return ends a line", "nn=22\r00\n", "Строка 2: нет знака \"=\""},
        Refused{"an escape", "a=1\nb=\x1b[31m\n", "Строка 2: управляющий символ с кодом 27."},
        Refused{"a C1 control", "a=\xC2\x85", "Строка 1: управляющий символ с кодом 133."},
        Refused{"a long line", "a=1\nstudent=" + std::string(5000, 'x'), "Строка 2: строка длиннее 4096 байт."},
        Refused{"a line of a megabyte", "a=" + std::string(kVariantMaxBytes - 2, 'x'), "Строка 1: строка длиннее"},
        Refused{"a line without =", "calculation=tractor\n\nnn 2200\n", "Строка 3: нет знака \"=\""},
        Refused{"an INI section", "[Main]\nnn=2200\n", "Строка 1: нет знака \"=\""},
        Refused{"no name", "a=1\n = 5\n", "Строка 2: нет имени перед \"=\"."},
        Refused{"a name of two words", "n n=5", "Строка 1: имя «n n» — не слово"},
        Refused{"a Cyrillic name", "Рн1=5", "Строка 1: имя «Рн1» — не слово"},
        Refused{"a name from a digit", "1z=5", "Строка 1: имя «1z» — не слово"},
        Refused{"a name given twice", "nn=1\nz=2\n# c\nnn=3\n", "Строка 4: имя «nn» уже было в строке 1."}));

TEST(VariantText, ByteOrderMarkCrLfBlanksAndCommentsAreTaken)
{
    // The literal is split after the byte order mark because a hex escape takes every hex digit
    // that follows, and "calculation" begins with two of them.
    const VariantLines parsed = ParseVariantText("\xEF\xBB\xBF" "calculation=tractor\r\n"
                                                 "  nn = 2200 \r\n"
                                                 "# Номинальная частота\r\n"
                                                 "\r\n"
                                                 "student=\tИванов И. И.\t\r\n"
                                                 "group=ТТ-31 = 2 поток\r\n"
                                                 "gen=");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.lines.size(), 5u);
    const VariantLine expected[] = {{1, "calculation", "tractor"}, {2, "nn", "2200"}, {5, "student", "Иванов И. И."},
                                    {6, "group", "ТТ-31 = 2 поток"}, {7, "gen", ""}};
    for (std::size_t k = 0; k < parsed.lines.size(); ++k) {
        EXPECT_EQ(parsed.lines[k].number, expected[k].number) << k;
        EXPECT_EQ(parsed.lines[k].name, expected[k].name) << k;
        EXPECT_EQ(parsed.lines[k].value, expected[k].value) << k;
    }
}

// Written on an old Mac: CR alone ends each line, as in a class list.
TEST(VariantText, CarriageReturnsAloneEndLines)
{
    const VariantLines parsed = ParseVariantText("calculation=tractor\rnn=2200\r\r# x\rz=8");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.lines[1].value, "2200");
    EXPECT_EQ(parsed.lines[2].number, 5);
}

// What the program writes reads back as it was, whatever the text; a file
// of the program's own that lost its end is refused.
TEST(VariantText, QuotedValuesReadBackAndACutFileIsRefused)
{
    // Each text has something a plain line would lose or misread: outer blanks, quotes, line
    // breaks, control characters. The one with a backslash, u and 0041 must come back as those six
    // characters, not as the letter A.
    const std::string texts[] = {"", "12,5", " 16,5 кН ", "\"в кавычках\"", "a\\b", "\\u0041", "line\nbreak\r\n",
                                 "\t", "#", "=", "NEL\xC2\x85", "\x1b[31m", "\x7f", "\"", "a\"", "😀 e\u0301"};
    std::string file = std::string(kVariantFirstLine) + "\n";
    // The index makes each name different, as a name given twice would be refused.
    for (std::size_t k = 0; k < std::size(texts); ++k)
        file += "v" + std::to_string(k) + "=" + VariantValueText(texts[k]) + "\n";
    const VariantLines whole = ParseVariantText(file + std::string(kVariantLastLine) + "\n");
    ASSERT_EQ(whole.error, "");
    ASSERT_EQ(whole.lines.size(), std::size(texts));
    for (std::size_t k = 0; k < std::size(texts); ++k)
        EXPECT_EQ(whole.lines[k].value, texts[k]) << k;
    // Plain texts stay as they are, for a person reading the file.
    EXPECT_EQ(VariantValueText("16,5 кН"), "16,5 кН");
    // Without the quotes the leading blank would be trimmed on reading.
    EXPECT_EQ(VariantValueText(" x"), "\" x\"");

    // The text has the program's first line but not its last, which is how a cut file is known.
    // With 0 as its second argument rfind looks only at the start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(ParseVariantText(file).error.rfind("Файл оборван: в нем нет последней строки «# конец варианта».", 0), 0u);
    // Without the program's first line a file is read as written by hand.
    EXPECT_EQ(ParseVariantText("a=\"x\"").lines.at(0).value, "\"x\"");
    const std::pair<std::string, std::string> bad[] = {
        {"a=\"open", "нет закрывающей кавычки"},
        {"a=\"x\"y", "после закрывающей кавычки еще текст"},
        {"a=\"\\q\"", "допустимы"},
        {"a=\"\\u12\"", "четыре шестнадцатеричные цифры"},
        {"a=\"\\uD800\"", "не символ"},
    };
    for (const auto& [line, says] : bad) {
        const std::string error =
            ParseVariantText(std::string(kVariantFirstLine) + "\n" + line + "\n" + std::string(kVariantLastLine)).error;
        EXPECT_EQ(error.rfind("Строка 2: значение в кавычках не читается: ", 0), 0u) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

// A table as the reports have: switches, a range with its message, an input
// read only under a switch, a number that may be a word.
ReportTable testTable()
{
    ReportTable t;
    t.name = "test";
    ReportInput trac{"Trac", ReportKind::Switch, "Трактор"};
    trac.choices = {{"0", "колесный"}, {"1", "гусеничный"}};
    trac.defaults = {{{}, "0"}};
    ReportInput KPDb{"KPDb", ReportKind::Real, "КПД буксования"};
    KPDb.defaults = {{{}, "0.82"}};
    KPDb.ranges = {Between(0.7, 1, "Недопустимое значение КПД буксования!")};
    ReportInput lgus{"lgus", ReportKind::Real, "Шаг звена", "мм"};
    lgus.defaults = {{{}, "170"}};
    lgus.ranges = {Above(0, "Шаг звена должен быть больше нуля!")};
    // The range of lgus counts only while Trac is 1, so the same -5 is refused or taken depending
    // on another value of the file.
    lgus.readWhen = {{"Trac", "1"}};
    ReportInput Uskor{"Uskor", ReportKind::Real, "Ускоряющая"};
    // The input is a number that may also be the word calc, which the range must not be applied
    // to.
    Uskor.choices = {{"calc", "Рассчитать"}};
    Uskor.defaults = {{{}, "calc"}};
    Uskor.ranges = {Between(0.6, 0.9, "Передаточное число вне пределов!")};
    t.inputs = {trac, KPDb, lgus, Uskor};
    return t;
}

TEST(VariantText, ValuesAreCheckedAsTheWindowsCheckThem)
{
    const ReportTable table = testTable();
    // An empty number is taken but an empty switch is not, as a switch must be one of its choices.
    // A number is shown with the decimal separator in use: in 0.8.1 the first point is read as the
    // separator and the second, at position 4, is the error.
    struct Case {
        std::string name, value;
        std::map<std::string, std::string> others;
        std::string message; // "" when taken
    } cases[] = {
        {"Trac", "1", {}, ""},
        {"Trac", "2", {}, "Строка 7: «Trac=2»: допустимо 0 (колесный), 1 (гусеничный)."},
        {"Trac", "", {}, "Строка 7: «Trac=»: допустимо 0 (колесный), 1 (гусеничный)."},
        {"KPDb", "", {}, ""},
        {"KPDb", "0,9", {}, ""},
        {"KPDb", "0.5", {}, "Строка 7: «KPDb=0.5» —\nНедопустимое значение КПД буксования!"},
        {"KPDb", "0.8.1", {}, "Строка 7: «KPDb=0.8.1» —\n0" + DecSepOrDot() + "8.1\nОшибка в позиции 4"},
        {"KPDb", "1e999", {}, "Строка 7: «KPDb=1e999» —\n1e999\nВыход за допустимые пределы"},
        // Read under its switch: its range; not read: only a number.
        {"lgus", "-5", {{"Trac", "1"}}, "Строка 7: «lgus=-5» —\nШаг звена должен быть больше нуля!"},
        {"lgus", "-5", {{"Trac", "0"}}, ""},
        {"lgus", "abc", {{"Trac", "0"}}, "Строка 7: «lgus=abc» —\nabc\nОшибка в позиции 1"},
        {"Uskor", "calc", {}, ""},
        {"Uskor", "0.75", {}, ""},
        {"Uskor", "1.5", {}, "Строка 7: «Uskor=1.5» —\nПередаточное число вне пределов!"},
        {"Nosuch", "1", {}, "Строка 7: неизвестное имя «Nosuch»."},
    };
    for (const Case& c : cases) {
        // The map holds the checked value beside the others, as it would for a whole file, because
        // conditions such as the one on Trac are looked up there.
        std::map<std::string, std::string> values = c.others;
        values[c.name] = c.value;
        EXPECT_EQ(CheckVariantValue(table, {7, c.name, c.value}, values), c.message) << c.name << "=" << c.value;
    }
}

class VariantFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("variant_text_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed may be the same in two runs, so a folder left by a run that broke off is
        // cleared first; an old file in it could change the result.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(VariantFile, ReadsUpToTheLimitAndTellsWhatStoppedIt)
{
    const fs::path good = dir / "good.tav", huge = dir / "huge.tav", limit = dir / "limit.tav";
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the file is read or resized.
    std::ofstream(good, std::ios::binary) << "calculation=thermal\n";
    std::ofstream(huge, std::ios::binary).put('a');
    // resize_file needs a file that exists, hence the single byte written first; the rest is
    // filled with zeros.
    fs::resize_file(huge, 50 * 1024 * 1024); // 50 MB, only a megabyte of it read
    std::ofstream(limit, std::ios::binary).put('a');
    // Exactly the limit is still read in full; the limit itself is allowed.
    fs::resize_file(limit, kVariantMaxBytes);

    EXPECT_EQ(ReadVariantBytes(good.string()).bytes, "calculation=thermal\n");
    EXPECT_EQ(ReadVariantBytes(good.string()).error, "");
    EXPECT_EQ(ReadVariantBytes(limit.string()).bytes.size(), kVariantMaxBytes);
    const VariantBytes tooLarge = ReadVariantBytes(huge.string());
    EXPECT_EQ(tooLarge.error, "Файл больше 1 МБ: это не вариант курсовой работы.");
    // A file too large gives no bytes at all, so its first megabyte cannot be taken for the whole.
    EXPECT_TRUE(tooLarge.bytes.empty());
    EXPECT_EQ(ReadVariantBytes((dir / "none.tav").string()).error, "Файл не найден.");
    EXPECT_EQ(ReadVariantBytes(dir.string()).error, "Это папка, а не файл.");
}

} // namespace
