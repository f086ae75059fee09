#pragma once
// The rounding of the layout formulas: to the nearest integer, a half to the even neighbour, so
// that at half a pixel per minute minute 1 lands on x 0, minute 3 on 2 and minute 1439 on 720.

#include <cmath>

namespace cv {

inline int Round(long double value) {
    const long double down = std::floor(value);
    const long double rest = value - down;
    const bool downIsOdd = std::fmod(down, 2.0L) != 0.0L;
    return static_cast<int>(rest > 0.5L || (rest == 0.5L && downIsOdd) ? down + 1.0L : down);
}

} // namespace cv
