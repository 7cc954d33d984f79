/*
 * Checks the state that the program's parts share: how it starts, that state() hands out one
 * object, and how its members are reached by name. StateReal and StateWhole return a pointer into
 * the object passed, or null for a name that is unknown or of the other kind. StateField returns a
 * variant of member pointers, tied to no object.
 */
#include "shell/state.h"
#include "shell/state_fields.h"

#include <gtest/gtest.h>

TEST(SharedState, StartsZeroOffAndEmpty)
{
    // A local object is used because other tests write to the shared one.
    const SharedState fresh;
    EXPECT_TRUE(fresh.DecSep.empty());
    EXPECT_FALSE(fresh.bMotor);
    EXPECT_FALSE(fresh.bAntiAliasing);
    EXPECT_EQ(fresh.Measure, 0);
    EXPECT_EQ(fresh.Nen, 0);
    EXPECT_EQ(fresh.Pz, 0);
    EXPECT_EQ(fresh.VFi[720], 0);
    EXPECT_TRUE(fresh.nd.empty());
    EXPECT_TRUE(fresh.vDin.empty());
    EXPECT_TRUE(fresh.Pixmap.empty());
}

TEST(SharedState, OneInstanceForEveryone)
{
    state().Nen = 85;
    EXPECT_EQ(&state(), &state());
    EXPECT_EQ(state().Nen, 85);
    // Put back to zero, since later tests in this process see the same object.
    state().Nen = 0;
}

// Reports and windows read inputs into the state by name: a name reaches its
// own member, and only as the kind it is.
TEST(SharedState, MembersByName)
{
    SharedState st;
    EXPECT_EQ(StateReal(st, "Pn1"), &st.Pn1);
    EXPECT_EQ(StateReal(st, "KPDtr"), &st.KPDtr);
    EXPECT_EQ(StateWhole(st, "z"), &st.z);
    EXPECT_EQ(StateWhole(st, "mFiPsi"), &st.mFiPsi);
    struct Refused {
        const char* name;
        bool real;
    };
    // Names match exactly: a different case or a trailing blank finds nothing.
    for (const Refused& r : {Refused{"z", true}, {"Pn1", false}, {"bDiz", true}, {"bDiz", false}, {"nd", true},
                             {"VFi", true}, {"", true}, {"pn1", true}, {"Pn1 ", true}}) {
        EXPECT_EQ(r.real ? static_cast<void*>(StateReal(st, r.name)) : static_cast<void*>(StateWhole(st, r.name)),
                  nullptr)
            << r.name;
    }
    EXPECT_TRUE(std::holds_alternative<std::vector<std::vector<double>> SharedState::*>(StateField("vDin")));
    EXPECT_TRUE(std::holds_alternative<bool SharedState::*>(StateField("bDiz")));
    // Pixmap is a member, yet it cannot be reached by name.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(StateField("Pixmap")));
}
