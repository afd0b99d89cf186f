#include "measurement/RoundTo2.h"

#include <cmath>

double roundTo2(double x)
{
    if (std::fabs(x) < 1e-5)
        x = 0;
    // The product is taken in extended precision, so a stored 2.675 (slightly below) rounds to 2.67 rather
    // than meeting a tie that a double product would create. nearbyint follows the current rounding mode,
    // round-to-nearest with ties to even.
    return static_cast<double>(std::nearbyint(static_cast<long double>(x) * 100) / 100);
}
