// The numbers behind an axis scale: a round step of 0.1, 0.2 or 0.5 times a
// power of ten, widened until the numbers along the axis stay apart.
#pragma once

// Step factors by table index 1 to 3 (index 0 unused).
inline constexpr double kStepTable[4] = {0, 0.1, 0.2, 0.5};

// More ticks than any screen could show: the bound of a tick count when a
// given origin or step lies far off the data.
inline constexpr int kMaxTicks = 100000;

struct AxisStepChoice {
    int k = 0;      // exponent: the range × 10^k lies in [0.1, 1)
    int index = 1;  // into kStepTable
    int decade = 0; // decades the widening has gone up
    double step = 0;
};

double PowerOfTen(int exponent);

// Exponent, table index and the first step table[index] × 10^(−k−1) of a
// range. A range that is not a positive finite number counts as 1, so that a
// flat series still gets a scale.
AxisStepChoice FirstStep(double range);

// Widens the step while step × scale (rounded to k + 4 decimals) is below
// 1.1 × the label size: 0.1, 0.2, 0.5, 1, 5, 10, 50, 100 … × 10^(−k−1).
// A scale that is not a positive finite number leaves the step as it is.
void WidenStep(AxisStepChoice& choice, double scale, double labelSize);

// Whole steps in value / step, rounded down or up. The quotient is taken to
// k + 6 decimals first and compared with whole numbers rounded the same way,
// so that a value lying on a whole step stays there whatever the last bit of
// either rounding.
double StepsBelow(double value, double step, int k);
double StepsAbove(double value, double step, int k);
