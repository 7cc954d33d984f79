/*
 * Checks how finished calculation steps are remembered. Fingerprint folds the input data into one
 * 64-bit number, MarkDone raises a flag in SharedState and keeps that number as its basis, and
 * StillDone compares the basis with the present one, dropping the flag when they differ.
 */
#include "shell/done_flags.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Taking std::string makes literals go in as text, not as pointers.
std::uint64_t texts(const std::string& a, const std::string& b)
{
    return (Fingerprint() << a << b).value();
}

std::uint64_t rows(const std::vector<double>& a, const std::vector<double>& b)
{
    return (Fingerprint() << a << b).value();
}

} // namespace

TEST(Fingerprint, TellsApartWhatDiffersHoweverItIsSplit)
{
    EXPECT_EQ(texts("ab", "c"), texts("ab", "c"));
    EXPECT_NE(texts("ab", "c"), texts("a", "bc"));
    EXPECT_EQ(rows({1, 2}, {3}), rows({1, 2}, {3}));
    EXPECT_NE(rows({1, 2}, {3}), rows({1}, {2, 3}));
    // The two numbers differ by the smallest step a double has, so rounding before hashing would
    // fail here.
    EXPECT_NE((Fingerprint() << 63.4).value(), (Fingerprint() << std::nextafter(63.4, 64.0)).value());
    EXPECT_NE((Fingerprint() << 1 << 0).value(), (Fingerprint() << 0 << 1).value());
    EXPECT_NE((Fingerprint() << true).value(), (Fingerprint() << false).value());
}

TEST(DoneFlags, HoldOnlyForTheBasisTheyWereDoneWith)
{
    struct Case {
        const char* name;
        bool marked;
        bool devMode;
        std::uint64_t basisNow;
        bool done; // the answer and the flag afterwards
    } cases[] = {
        {"same data", true, false, 7, true},
        {"data changed", true, false, 8, false},
        {"data changed, developer mode", true, true, 8, true},
        {"never done", false, false, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case, because StillDone may change the flag it is asked about.
        SharedState st;
        st.bDevMode = c.devMode;
        if (c.marked)
            MarkDone(st, &SharedState::bSkor, 7);
        EXPECT_EQ(StillDone(st, &SharedState::bSkor, c.basisNow), c.done);
        EXPECT_EQ(st.bSkor, c.done);
    }
}

TEST(DoneFlags, EachFlagKeepsItsOwnBasis)
{
    SharedState st;
    // Pointers to members, so one loop serves all the flags. The bases run from 100 in this order,
    // which gives bSkor 104 and bTag 105, the numbers used further down.
    const DoneFlag flags[] = {&SharedState::bMotor, &SharedState::bMotorPV, &SharedState::bMotorTZ,
                              &SharedState::bMotorTsum, &SharedState::bSkor, &SharedState::bTag,
                              &SharedState::bDin, &SharedState::bEcon};
    std::uint64_t basis = 100;
    for (const DoneFlag flag : flags)
        MarkDone(st, flag, basis++);
    basis = 100;
    for (const DoneFlag flag : flags)
        EXPECT_TRUE(StillDone(st, flag, basis++));

    // Done again with new data, the flag holds for those.
    MarkDone(st, &SharedState::bTag, 1);
    EXPECT_FALSE(StillDone(st, &SharedState::bTag, 105));
    // The question with the old basis has just dropped the flag, so it must be raised again before
    // the matching basis can be confirmed.
    MarkDone(st, &SharedState::bTag, 1);
    EXPECT_TRUE(StillDone(st, &SharedState::bTag, 1));
    EXPECT_TRUE(StillDone(st, &SharedState::bSkor, 104));
}
