#include "shell/report_kit.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

// Every bad edit shows its own box, in reading order.
TEST(ReportKit, ReaderKeepsEveryFailureInOrderAndEmptiness)
{
    state().DecSep = ",";
    ReportReader r;
    EXPECT_DOUBLE_EQ(r.real("1.5"), 1.5);
    EXPECT_EQ(r.whole("2.5"), 2); // halves to even
    EXPECT_EQ(r.whole("3.5"), 4);
    EXPECT_FALSE(r.bad || r.empty);
    r.real("");
    EXPECT_TRUE(r.empty);
    r.real("12x");
    r.real("7", 1, 5);
    EXPECT_TRUE(r.bad);
    EXPECT_EQ(r.message, "12x\nОшибка в позиции 3\n7\nВыход за допустимые пределы");

    ReportReader limits;
    limits.real("7", 1, 5);
    EXPECT_EQ(limits.message, "7\nВыход за допустимые пределы");
    state().DecSep = "";
}

// A bad text outweighs an empty edit: its boxes are what the user saw.
TEST(ReportKit, ReadingStopsOnABadOrEmptyText)
{
    state().DecSep = ",";
    struct Case {
        std::vector<std::string> texts;
        bool stops;
        const char* err;
    } cases[] = {
        {{"1", "2,5"}, false, ""},
        {{"1", ""}, true, "Не все данные введены!\n"},
        {{"", "12x"}, true, "12x\nОшибка в позиции 3\n"},
    };
    for (const Case& c : cases) {
        ReportReader r;
        for (const std::string& text : c.texts)
            r.real(text);
        std::ostringstream err;
        EXPECT_EQ(ReadingStopped(r, err), c.stops) << c.err;
        EXPECT_EQ(err.str(), c.err);
    }
    state().DecSep = "";
}

TEST(ReportKit, StateNumbersIgnoreTheCLibraryLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
    EXPECT_EQ(StateNumber(0.1), "0.10000000000000001");
    EXPECT_EQ(StateNumber(2200), "2200");
    EXPECT_EQ(StateNumber(-1), "-1");
    if (old)
        std::setlocale(LC_NUMERIC, "C");
}

TEST(ReportKit, OutputLines)
{
    std::ostringstream out;
    PrintWindow(out, "TfmSkor");
    PrintField(out, "txtNen", " 77.0");
    PrintField(out, "lSkor", "Скоростная");
    PrintGrid(out, "sgSkor", {{"n", "Ne"}, {"1", ""}});
    PrintState(out, "nn", 2200.0);
    PrintState(out, "Ne", std::vector<double>{1, 2.5});
    PrintState(out, "v", std::vector<std::vector<double>>{{1}, {2, 3}});
    EXPECT_EQ(out.str(), "## TfmSkor\ntxtNen\t77.0\nlSkor\tСкоростная\n# sgSkor\nn\tNe\n1\t\n\n"
                         "state.nn\t2200\nstate.Ne\t1 2.5\nstate.v[0]\t1\nstate.v[1]\t2 3\n");
}

// What the printing pieces write is read back window by window, grids with
// their empty cells, fields before the first window kept apart.
TEST(ReportKit, OutputReadBackWindowByWindow)
{
    std::ostringstream out;
    out << "Pe\t0.75\t0,757\tusual\t0,50…1,30\n";
    PrintWindow(out, "TfmSkor");
    PrintField(out, "txtNen", " 77,0");
    PrintGrid(out, "sgSkor", {{"n", "Ne"}, {"1", ""}, {"", "∞"}});
    PrintField(out, "txtnx", "2365");
    PrintWindow(out, "TfmTrac");
    PrintGrid(out, "sgTrans", {{"Передача"}});
    PrintState(out, "nn", 2200.0);

    const std::vector<ReportWindow> windows = ReadReportText(out.str());
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].name, "");
    ASSERT_NE(windows[0].field("Pe"), nullptr);
    EXPECT_EQ(*windows[0].field("Pe"), "0.75\t0,757\tusual\t0,50…1,30");
    EXPECT_EQ(windows[1].name, "TfmSkor");
    EXPECT_EQ(*windows[1].field("txtNen"), "77,0");
    EXPECT_EQ(*windows[1].field("txtnx"), "2365");
    ASSERT_NE(windows[1].grid("sgSkor"), nullptr);
    EXPECT_EQ(*windows[1].grid("sgSkor"), (GridTexts{{"n", "Ne"}, {"1", ""}, {"", "∞"}}));
    EXPECT_EQ(windows[1].grid("sgTrans"), nullptr);
    EXPECT_EQ(windows[2].name, "TfmTrac");
    EXPECT_EQ(*windows[2].grid("sgTrans"), (GridTexts{{"Передача"}}));
    EXPECT_EQ(windows[2].field("txtNen"), nullptr);
    EXPECT_NE(windows[2].field("state.nn"), nullptr);
}

// The same windows printed on a stream or into a report's output.
template <class Out>
void PrintSampleWindows(Out& out)
{
    PrintWindow(out, "TfmSkor");
    PrintField(out, "txtNen", " 77,0");
    PrintGrid(out, "sgSkor", {{"n", "Ne"}, {"1", ""}, {"", "∞"}});
    PrintField(out, "lSkor", "a\tb");
    PrintWindow(out, "TfmTrac");
    PrintGrid(out, "sgTrans", {});
}

// What the printing pieces write into a report's output is both its text,
// byte for byte as on a stream, and its windows as data: a field's shown
// text without the leading blank, a line of another format by its shown
// text, lines no window has left out.
TEST(ReportKit, OutputKeepsWhatItPrints)
{
    std::ostringstream expected;
    ReportOutput out;
    expected << "Pe\t0.75\t0,757\tusual\t0,50…1,30\n";
    out.fieldLine("Pe", "0,757", "Pe\t0.75\t0,757\tusual\t0,50…1,30");
    PrintSampleWindows(expected);
    PrintSampleWindows(out);
    PrintState(expected, "nn", 2200.0);
    PrintState(out.plain(), "nn", 2200.0);
    EXPECT_EQ(out.text(), expected.str());

    const std::vector<ReportWindow>& windows = out.windows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].name, "");
    EXPECT_EQ(windows[0].fields, (std::vector<std::pair<std::string, std::string>>{{"Pe", "0,757"}}));
    EXPECT_EQ(windows[1].name, "TfmSkor");
    EXPECT_EQ(windows[1].fields,
              (std::vector<std::pair<std::string, std::string>>{{"txtNen", "77,0"}, {"lSkor", "a\tb"}}));
    ASSERT_NE(windows[1].grid("sgSkor"), nullptr);
    EXPECT_EQ(*windows[1].grid("sgSkor"), (GridTexts{{"n", "Ne"}, {"1", ""}, {"", "∞"}}));
    EXPECT_EQ(windows[2].name, "TfmTrac");
    ASSERT_NE(windows[2].grid("sgTrans"), nullptr);
    EXPECT_TRUE(windows[2].grid("sgTrans")->empty());
    EXPECT_TRUE(windows[2].fields.empty()); // the state line is no window's
}

// A report's text reaches a stream only when it succeeds.
TEST(ReportKit, PrintedReportPrintsNothingWhenRefused)
{
    const ReportRun report = [](const std::vector<std::string>& args, ReportOutput& out, std::ostream& err) {
        PrintWindow(out, "TfmSkor");
        if (args.empty())
            return 0;
        err << "refused\n";
        return 2;
    };
    std::ostringstream out, err;
    EXPECT_EQ(PrintReport(report, {}, out, err), 0);
    EXPECT_EQ(out.str(), "## TfmSkor\n");
    std::ostringstream refusedOut, refusedErr;
    EXPECT_EQ(PrintReport(report, {"x"}, refusedOut, refusedErr), 2);
    EXPECT_EQ(refusedOut.str(), "");
    EXPECT_EQ(refusedErr.str(), "refused\n");
}
