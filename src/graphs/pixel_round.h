// Real pixel positions to whole pixels.
#pragma once

#include <algorithm>
#include <cmath>

// Far beyond any image, yet room to add to without overflow.
inline constexpr double kPixelLimit = 1 << 30;

// Nearest whole number, halves to even; held within ±kPixelLimit so that
// data far outside the image stays a valid (and invisible) pixel; NaN gives 0.
inline int RoundPixel(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

// Rounded to whole numbers the same way, without the limit.
inline double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}
