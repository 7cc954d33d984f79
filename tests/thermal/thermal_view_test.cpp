#include "thermal/thermal_view.h"

#include <gtest/gtest.h>

// Green or maroon is decided on the numbers as shown: value and limits
// rounded to their decimals, then compared with a tolerance of 0.01 %.
TEST(ThermalColourRule, EdgesOfATypicalRange)
{
    struct Case {
        double value;
        int decimals;
        Range range;
        int rangeDecimals;
        bool usual;
    } cases[] = {
        {0.34983, 3, {0.35, 0.48}, 2, true},   // shown as 0.350: at the limit
        {0.3494, 3, {0.35, 0.48}, 2, false},   // shown as 0.349
        {2800.0, 1, {2300, 2800}, 0, true},    // exactly at the top
        {2800.2, 1, {2300, 2800}, 0, true},    // 0.007 % beyond
        {2800.3, 1, {2300, 2800}, 0, false},   // 0.011 % beyond
        {2299.8, 1, {2300, 2800}, 0, true},
        {2299.7, 1, {2300, 2800}, 0, false},
        {-5.0, 1, {-5, 5}, 0, true},           // a negative limit widens outwards too
        {-5.04, 1, {-5, 5}, 0, true},          // shown as -5.0
        {-5.1, 1, {-5, 5}, 0, false},
        {0.0, 3, {0, 0.04}, 2, true},
        {0.0864, 3, {0.078, 0.088}, 3, true},  // 0.086 against 0.078…0.088
        {0.0884, 3, {0.078, 0.088}, 3, true},  // 0.088
        {0.0886, 3, {0.078, 0.088}, 3, false}, // 0.089
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUsual(c.value, c.decimals, c.range, c.rangeDecimals), c.usual) << c.value;
}
