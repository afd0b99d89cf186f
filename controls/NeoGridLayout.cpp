/*
 * Turns the set sizes of a grid's columns or rows into pixel positions along one axis.
 * gridAxisStretch reduces the grid-wide stretch mode to a rule for one axis, which layoutGridAxis
 * takes along with the frame sizes. That function sums the sizes, settles one stretch factor and
 * then walks the elements again to write their positions, so each pass needs the totals of the one
 * before. No state is kept between calls.
 */
#include "controls/NeoGridLayout.h"
#include <cmath>
#include <vector>

namespace lumo {

namespace {

bool isStretchable(const TrGridElementInfo &e)
{
    // A hidden element must not count: its size is missing from the sums, so pinning it would take
    // space from the visible ones.
    return e.bVisible && e.fSizeMode != geiszFixed;
}

long roundEven(double v)
{
    return std::lrint(v); // the default rounding mode rounds ties to even
}

} // namespace

GridAxisStretch gridAxisStretch(TrGridDrawInfoStretchMode mode, GridAxis axis)
{
    if (axis == GridAxis::Columns) {
        switch (mode) {
        case gdismWidth:
        case gdismBoth:
        case gdismWidthMinHeight:
            return GridAxisStretch::Always;
        case gdismMinWidthHeight:
        case gdismMinWidth:
            return GridAxisStretch::WhenRoomLeft;
        default:
            return GridAxisStretch::Never;
        }
    }
    switch (mode) {
    case gdismHeight:
    case gdismBoth:
        return GridAxisStretch::Always;
    case gdismWidthMinHeight:
    case gdismMinWidthHeight:
        return GridAxisStretch::WhenRoomLeft;
    default:
        return GridAxisStretch::Never;
    }
}

int gridAxisMargin(const GridAxisFrame &frame)
{
    int margin = frame.outerMargin + frame.boundarySize;
    // With outer margin 4, boundary 3 and border 1 the margin is 6; with boundary 0 it stays 4, as
    // no boundary holds the border.
    if (frame.boundarySize >= frame.borderSize)
        margin -= frame.borderSize; // the border is drawn inside the boundary
    return margin;
}

int layoutGridAxis(std::span<TrGridElementInfo> elements, const GridAxisFrame &frame, GridAxisStretch stretch)
{
    const int margin = gridAxisMargin(frame);
    int stretchableCount = 0;
    long fixedSum = 0;
    long spaceSum = 0;
    long f = 0;
    for (const auto &e : elements) {
        if (!e.bVisible)
            continue;
        spaceSum += e.fSpc;
        if (e.fSizeMode == geiszFixed)
            fixedSum += e.fSize;
        else {
            f += e.fSize;
            if (e.fSize > 0)
                ++stretchableCount;
        }
    }
    const long g = long(frame.clientExtent) - 2L * margin - 2L * frame.borderSize -
                   long(frame.cellBorderSize) * (stretchableCount - 1) - fixedSum - spaceSum;

    // With 100 pixels free, set sizes totalling 80 stretch by 1.25 under WhenRoomLeft, while a
    // total of 120 is left unstretched.
    const bool doStretch =
        stretch == GridAxisStretch::Always || (stretch == GridAxisStretch::WhenRoomLeft && f < g);

    // Minimum-size elements that would shrink below their minimum are pinned to it, and the factor is
    // recomputed over the others until no further element needs pinning.
    std::vector<char> pinned(elements.size(), 0);
    double x = 1.0;
    if (doStretch && f > 0) {
        // Sizes 10 (minimum 40) and 30 sharing 100 pixels start at factor 2.5. The first would get
        // 25, so it is pinned, which leaves 60 pixels for 30 and a factor of 2. The loop ends
        // because another pass needs a newly pinned element.
        long freeSpace = g;
        long stretchSum = f;
        x = double(freeSpace) / double(stretchSum);
        bool changed = true;
        while (changed && stretchSum > 0) {
            changed = false;
            for (std::size_t i = 0; i < elements.size(); ++i) {
                const auto &e = elements[i];
                if (pinned[i] || !isStretchable(e) || e.fSizeMode != geiszMinSize)
                    continue;
                if (roundEven(x * e.fSize) < e.fSizeMin) {
                    pinned[i] = 1;
                    freeSpace -= e.fSizeMin;
                    stretchSum -= e.fSize;
                    changed = true;
                }
            }
            if (changed && stretchSum > 0)
                x = double(freeSpace) / double(stretchSum);
        }
    }

    // Ends are placed from running sums, so that rounding never accumulates.
    const int origin = margin + frame.borderSize;
    long stretchRun = 0; // set sizes of stretched elements so far
    long fixedRun = 0;   // pixels of fixed, pinned, spacing and cell border so far
    int lastEnd = origin;
    bool first = true;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto &e = elements[i];
        if (!e.bVisible) {
            e.fPos1 = e.fPos2 = lastEnd;
            continue;
        }
        if (!first)
            fixedRun += frame.cellBorderSize;
        fixedRun += e.fSpc;
        // Three elements of size 1 sharing 10 pixels end at 3, 7 and 10 before clipping, so the
        // widths 3, 4 and 3 add up exactly. Without stretching, stretchRun stays 0 and fixedRun
        // carries the sizes.
        const long start = origin + roundEven(x * double(stretchRun)) + fixedRun;
        if (e.fSizeMode == geiszFixed || !doStretch)
            fixedRun += e.fSize;
        else if (pinned[i])
            fixedRun += e.fSizeMin;
        else
            stretchRun += e.fSize;
        long end = origin + roundEven(x * double(stretchRun)) + fixedRun;
        if (doStretch && end >= frame.clientExtent)
            end = frame.clientExtent - 1;
        e.fPos1 = int(start);
        // A start past the client edge would lie behind the clipped end; taking the larger value
        // gives an empty span, not a negative one.
        e.fPos2 = int(std::max(start, end));
        lastEnd = e.fPos2;
        first = false;
    }
    if (doStretch)
        return 0;
    return lastEnd + frame.borderSize;
}

} // namespace lumo
