#include "shell/state.h"

#include <gtest/gtest.h>

TEST(SharedState, StartsZeroOffAndEmpty)
{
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
    state().Nen = 0;
}
