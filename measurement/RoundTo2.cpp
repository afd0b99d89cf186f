#include "measurement/RoundTo2.h"

#include <cmath>

double roundTo2(double x)
{
    if (std::fabs(x) < 1e-5)
        x = 0;
    // nearbyint follows the current rounding mode, which is round-to-nearest, ties to even.
    return std::nearbyint(x * 100) / 100;
}
