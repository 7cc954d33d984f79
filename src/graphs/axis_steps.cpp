/*
 * Picks a round axis step and counts steps along it. FirstStep scales the range by a power of ten
 * and looks up a factor; WidenStep then updates that same choice until labels fit. The counters
 * take k because it sets their rounding.
 */
#include "graphs/axis_steps.h"

#include "shell/numeric_text.h"

#include <cmath>

double PowerOfTen(int exponent)
{
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10;
    return exponent >= 0 ? power : 1 / power;
}

AxisStepChoice FirstStep(double range)
{
    if (!(range > 0) || !std::isfinite(range))
        range = 1;
    int k = 0;
    if (range >= 1) {
        while (range * PowerOfTen(k) >= 1)
            --k;
    } else {
        while (range * PowerOfTen(k) < 1)
            ++k;
        // The loop ends one power too far: 0.03 stops at k = 2, so k returns to 1, giving 0.3.
        --k;
    }
    const double mantissa = range * PowerOfTen(k);
    // Range 30 has k = -2 and mantissa 0.3, hence index 2 and step 0.2 × 10 = 2.
    const int index = 0.1 > mantissa - 0.1 ? 1 : (0.2 > mantissa - 0.2 ? 2 : 3);
    return {k, index, 0, kStepTable[index] * PowerOfTen(-k - 1)};
}

void WidenStep(AxisStepChoice& choice, double scale, double labelSize)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    while (RoundN(choice.k + 4, choice.step * scale) < 1.1 * labelSize) {
        if (choice.index == 3) {
            choice.index = 1;
            choice.step = 0.1 * PowerOfTen(choice.decade - choice.k);
            ++choice.decade;
        } else {
            choice.step = kStepTable[choice.index + 1] * PowerOfTen(choice.decade - choice.k - 1);
        }
        // Also runs after the wrap to 1, leaving index 2, so 5 follows 1 and 2 is skipped.
        ++choice.index;
    }
}

double StepsBelow(double value, double step, int k)
{
    const double q = RoundN(k + 6, value / step);
    double whole = std::nearbyint(q);
    // Rounding to nearest may overshoot: 2.7 becomes 3, then 2.
    if (RoundN(k + 6, whole) > q)
        whole -= 1;
    return whole;
}

double StepsAbove(double value, double step, int k)
{
    const double q = RoundN(k + 6, value / step);
    double whole = std::nearbyint(q);
    if (RoundN(k + 6, whole) < q)
        whole += 1;
    return whole;
}
