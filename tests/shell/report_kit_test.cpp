#include "shell/report_kit.h"
#include "shell/state.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <sstream>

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
