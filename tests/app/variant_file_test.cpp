/*
 * Checks variants, the texts that hold the inputs of a calculation, from writing and reading them
 * to their use on the command line. demoVariant builds a Variant from a table's defaults and a few
 * switches, VariantText turns it into text and ParseVariant reads it back. The fixture puts such
 * texts into a folder of its own, and report() runs a report within the test, so that a run from a
 * file can be compared with one given the same values as arguments. Refusals are compared word for
 * word, so a message changed in the program has to be changed here too.
 */
#include "app/command_line.h"
#include "app/report.h"
#include "app/variant_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using Values = std::vector<std::pair<std::string, std::string>>;

// The demonstration of a calculation under the switches given: every input
// the calculation reads then, with its default.
Variant demoVariant(const std::string& calculation, const Values& switches)
{
    // The pointer is dereferenced at once, so only a calculation that has a variant table may be
    // passed.
    const ReportTable& table = *VariantTable(calculation);
    ReportValues values(table);
    // The switches go in before any input is read, because they decide which inputs the
    // calculation uses.
    for (const auto& [name, value] : switches)
        EXPECT_EQ(values.set(name, value), "") << name;
    Variant v{calculation, "Иванов И. И.", "ТТ-31", {}};
    // Goes through the inputs in the table's order, which becomes the order of the values in the
    // file. An input is taken only if a variant holds it and read() says it is in use under the
    // present switches.
    for (const ReportInput& in : table.inputs)
        if (HeldByVariant(in) && values.read(in.name))
            v.values.emplace_back(in.name, values.text(in.name));
    return v;
}

// report() fills this by position, so the order status, out, err matters.
struct Ran {
    int status;
    std::string out, err;
};

Ran report(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunReport(args, out, err);
    return {status, out.str(), err.str()};
}

// Writes the values as name=value arguments behind the calculation. The extra ones come last, so
// that an nn=2100 among them stands behind the values' own settings.
std::vector<std::string> argsOf(const std::string& calculation, const Values& values, std::vector<std::string> more = {})
{
    std::vector<std::string> args{calculation};
    for (const auto& [name, value] : values)
        args.push_back(name + "=" + value);
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

class VariantFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name and the process number make the folder's name, so that tests run side by
        // side in several processes do not delete each other's files.
        dir = fs::temp_directory_path() /
              ("variant_file_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
        // Clears away what an earlier run may have left under the same name, since TearDown does
        // not run when a process is broken off.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text) const
    {
        const fs::path path = dir / name;
        // Binary mode keeps line ends as they are given on every platform. The stream is a
        // temporary that closes at the end of the statement, so the file is complete when its path
        // is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path dir;
};

struct Kind {
    const char* calculation;
    Values switches;
};

// Each calculation appears with its defaults and again under switches that bring other inputs into
// play, so that different sets of values go through the file.
const Kind kKinds[] = {
    {"thermal", {}},
    {"thermal", {{"motor", "diesel"}, {"nadduv", "1"}, {"ohl", "1"}, {"Measure", "1"}}},
    {"tractor", {}},
    {"tractor", {{"thermal", "1"}, {"Trac", "1"}, {"DelTag", "2"}, {"bNoZ", "0"}}},
    {"tractor", {{"motor", "petrol"}, {"Measure", "1"}, {"thermal", "1"}, {"bVobr", "1"}, {"icil", "6"}}},
    {"automobile", {}},
    {"automobile", {{"PramUskor", "3"}, {"Uskor", "0.8"}, {"LinEcon", "1"}, {"TyrB", "1"}, {"bkol", "210"}}},
    {"automobile", {{"thermal", "1"}, {"motor", "diesel"}, {"kamera", "1"}, {"GrMotorPV", "2"}}},
};

// What is saved reads back the same, and the report of the file is the
// report of its values.
TEST_F(VariantFiles, TextReadsBackAndReportsAsItsValues)
{
    for (const Kind& k : kKinds) {
        const Variant v = demoVariant(k.calculation, k.switches);
        SCOPED_TRACE(VariantText(v));
        const VariantRead read = ParseVariant(VariantText(v));
        // Stops at a text that was not read, since comparing its parts would only add noise.
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.variant.calculation, v.calculation);
        EXPECT_EQ(read.variant.student, v.student);
        EXPECT_EQ(read.variant.group, v.group);
        // Compares names, texts and order: a value that came back as 0.80 instead of 0.8 would
        // fail although the number is the same.
        EXPECT_EQ(read.variant.values, v.values);

        const std::string path = write("v.tav", VariantText(v));
        // The yardstick for both ways of opening the file: the same values given as plain
        // arguments, with no file involved.
        const Ran plain = report(argsOf(k.calculation, v.values));
        ASSERT_EQ(plain.status, 0) << plain.err;
        const Ran fromFile = report({k.calculation, "--variant", path});
        EXPECT_EQ(fromFile.status, 0) << fromFile.err;
        EXPECT_EQ(fromFile.out, plain.out);
        // Without a name the file's own calculation.
        EXPECT_EQ(report({"--variant", path}).out, plain.out);
    }
}

TEST_F(VariantFiles, TheCommandLineWinsOverTheFile)
{
    const Variant v = demoVariant("tractor", {});
    const std::string path = write("v.tav", VariantText(v));
    const Ran plain = report(argsOf("tractor", v.values, {"nn=2100", "Trac=1", "--state"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The file is named once before all the settings and once between them. Both must give the
    // same report, so nn=2100 holds even where it stands in front of --variant.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"tractor", "--variant", path, "nn=2100", "Trac=1", "--state"},
          {"tractor", "nn=2100", "--variant", path, "Trac=1", "--state"}}) {
        const Ran r = report(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, plain.out);
    }
    EXPECT_NE(report({"tractor", "--variant", path}).out, plain.out);
}

TEST_F(VariantFiles, ReportRefusalsNameTheFile)
{
    const std::string tractor = write("t.tav", VariantText(demoVariant("tractor", {})));
    const std::string bad = write("bad.tav", "calculation=tractor\nKPDb=0.2\n");
    const std::string missing = (dir / "none.tav").string();
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"tractor", "--variant"}, "tracauto: после --variant нужен файл\n"},
        {{"tractor", "--variant", tractor, "--variant", tractor}, "tracauto: --variant задается только один раз\n"},
        {{"tractor", "--variant", missing}, "tracauto: " + missing + ": Файл не найден.\n"},
        {{"automobile", "--variant", tractor}, "tracauto: " + tractor + " — вариант расчета tractor, а не automobile\n"},
        {{"speed", "--variant", tractor}, "tracauto: " + tractor + " — вариант расчета tractor, а не speed\n"},
        {{"tractor", "--variant", bad},
         "tracauto: " + bad + ": Строка 2: «KPDb=0.2» —\nНеверно введен КПД буксования ηб!\nηб = 1 - δдоп\n"},
        {{"tractor", "--variant", tractor, "nosuch=1"}, "tracauto: неизвестное исходное данное «nosuch» (все имена: tracauto --report tractor --help)\n"},
    };
    for (const Case& c : cases) {
        const Ran r = report(c.args);
        // Every refusal ends with status 2 and an empty output: no part of a report may be written
        // before the arguments and the file have been accepted.
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(VariantText, RefusesWhatIsNoVariantOfItsCalculation)
{
    struct Case {
        std::string text, error;
    } cases[] = {
        {"nn=2200\n", "Нет строки calculation=…: это не вариант курсовой работы. Расчет задается строкой calculation= "
                      "с одним из значений: thermal (Тепловой расчет ДВС), tractor (Тяговый расчет трактора), "
                      "automobile (Тяговый расчет автомобиля)."},
        {"# x\ncalculation=bus\n", "Строка 2: расчет «bus» неизвестен; допустимо thermal (Тепловой расчет ДВС), "
                                   "tractor (Тяговый расчет трактора), automobile (Тяговый расчет автомобиля)."},
        {"calculation=tractor\nPramUskor=3\n",
         "Строка 2: имя «PramUskor» не из исходных данных расчета «Тяговый расчет трактора»."},
        {"calculation=automobile\ndev=1\n",
         "Строка 2: имя «dev» не из исходных данных расчета «Тяговый расчет автомобиля»."},
        {"calculation=thermal\nmotor=gas\n", "Строка 2: «motor=gas»: допустимо petrol (Бензиновый), diesel (Дизельный)."},
        {"calculation=thermal\nmotor=diesel\nPg=0.2\n", "Строка 3: «Pg=0.2» —\n0.2\nВыход за допустимые пределы"},
        {"calculation=tractor\nnn=22о0\n", "Строка 2: «nn=22о0» —\n22о0\nОшибка в позиции 3"},
        {"calculation=tractor\nstudent=a\nstudent=b\n", "Строка 3: имя «student» уже было в строке 2."},
    };
    // The text after this loop is one that must be accepted. With P0=0.2 the limits of 1.1 to 1.25
    // times that value are 0.22 and 0.25, and Pg=0.23 lies between them.
    for (const Case& c : cases)
        EXPECT_EQ(ParseVariant(c.text).error, c.error) << c.text;
    // The other values decide the range: Pг of a turbocharged engine is a
    // multiple of Po.
    EXPECT_EQ(ParseVariant("calculation=thermal\nP0=0.2\nPg=0.23\n").error, "");
}

TEST(VariantText, FreeTextsStayOnTheirLineAndValuesHaveTheirMeaning)
{
    Variant v = demoVariant("tractor", {});
    // A leading blank, a line break and a tab: the first could be lost in trimming, and the second
    // would split the entry over two lines if written as it is.
    v.student = " Петров\nП. П.\t";
    v.group = "ТТ-31\r";
    const std::string text = VariantText(v);
    // Searching backwards from position 0 can match only at the very beginning, so this asks
    // whether the text starts with the mark.
    EXPECT_EQ(text.rfind("# tracauto", 0), 0u);
    // Such texts are written in quotes with \n, \t and \r spelled out, which keeps each on one
    // line and its outer blanks visible.
    EXPECT_NE(text.find("\nstudent=\" Петров\\nП. П.\\t\"\ngroup=\"ТТ-31\\r\"\n"), std::string::npos) << text;
    // Each value has its description as a comment above it. The number is written with a point,
    // 14.5, although the tooltips show 14,5.
    EXPECT_NE(text.find("\n# Номинальная сила тяги на первой передаче Pн1, кН\nPn1=14.5\n"), std::string::npos);
    // The descriptions follow the switches: with Measure at 1 the same nn is described as an
    // angular speed in рад/с.
    Variant radians = demoVariant("tractor", {{"Measure", "1"}});
    EXPECT_NE(VariantText(radians).find("\n# Номинальная угловая скорость коленчатого вала ωн, рад/с\nnn="),
              std::string::npos);
    EXPECT_EQ(ParseVariant(text).variant.student, v.student);
    EXPECT_EQ(ParseVariant(text).variant.group, v.group);
    const std::string last = "# конец варианта\n";
    // The closing line must be the very last, with its line break and nothing behind it.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(VariantFiles, AFirstArgumentOpensAFileOrChoosesAMode)
{
    const fs::path before = fs::current_path();
    // Relative names such as dd are looked up in the current folder, so the test moves into its
    // own. This holds for the whole process and has to be undone below.
    fs::current_path(dir);
    // Files whose names are, or resemble, the words for a mode. Though a file dd exists, the bare
    // word dd still means the mode, while ./dd or its full path means the file. The name ddx is no
    // mode, so there the file counts.
    for (const char* name : {"dd", "ddx", "readme"})
        std::ofstream(dir / name) << "x";
    fs::create_directory(dir / "folder");
    struct Case {
        std::string argument;
        // Whether the argument is taken for a file. A name ending in .tav in either case, or one
        // with a folder in it, counts even if no such file exists; another bare name counts only
        // if it is an existing file, so folder and nofile do not.
        bool variant;
    } cases[] = {
        {"", false},       {"d", false},         {"dd", false},           {"xd", false},
        {"ddx", true},     {"readme", true},     {"folder", false},      {"nofile", false},
        {"a.tav", true},   {"A.TAV", true},      {"./dd", true},          {"sub/none", true},
        {(dir / "dd").string(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVariantArgument(c.argument), c.variant) << c.argument;
    // Goes back before TearDown removes the folder. The checks above are EXPECTs, which do not
    // leave the test early, so a failed case does not skip this.
    fs::current_path(before);

    std::ostringstream out, err;
    // Two files are refused before anything opens: done tells that the command line has been dealt
    // with, and the status is 2 as for the report's refusals. A mode together with a single file,
    // as in the last check, is allowed and leaves done false.
    const CommandLineOutcome two = RunCommandLine({"a.tav", "b.tav"}, true, out, err);
    EXPECT_TRUE(two.done);
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(err.str(), "tracauto: вариант открывается только один (см. tracauto --help)\n");
    EXPECT_FALSE(RunCommandLine({"dd", "a.tav"}, true, out, err).done);
}

} // namespace
