/*
 * Fits items into a bar: ten of 30 in a length of 250 get slots of 25; in 150, slots of 20 and 50
 * to scroll.
 */
#include "controls/SideToolbarFit.h"

#include <algorithm>

namespace lumo {

SideToolbarFit fitSideToolbar(int count, int natural, int length)
{
    if (count <= 0 || count * natural <= length)
        return {natural, 0};
    const int least = std::max(1, natural * 2 / 3);
    const int fitted = std::max(0, length) / count;
    if (fitted >= least)
        return {fitted, 0};
    return {least, count * least - std::max(0, length)};
}

} // namespace lumo
