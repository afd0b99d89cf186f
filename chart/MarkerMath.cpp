/*
 * Converts between sample indices, x positions and pointer pixels, and scans samples for peaks, in
 * functions that keep no state. sampleAtPosition() and positionOfSample() are inverses over the
 * same SweepGeometry and must change together. A peak search can chain them: peakStartIndex()
 * turns a marker position into a start sample, findPeak() scans from there, and positionOfSample()
 * turns the result back into a position.
 */
#include "chart/MarkerMath.h"

#include "measurement/Sweep.h"

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

// Nearest integer, ties to even, for a value already known to be finite and small.
int roundEven(double v)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

int sampleAtPosition(const SweepGeometry &g, double x)
{
    if (!std::isfinite(x) || g.sampleCount < 1)
        return -1;
    double e = 0;
    switch (g.kind) {
    case SweepKind::Distance: {
        const double width = g.distance - g.startDistance;
        const int n = g.shownCount();
        // Written as a negation so that a NaN width is turned away too.
        if (!(width > 0) || n < 1)
            return -1;
        // With s = 10, S = 10, D = 100 and n = 91, x = 55 gives 10 + 90 * (45 / 90) = sample 55.
        e = g.startIndex + (n - 1) * ((x - g.startDistance) / width);
        break;
    }
    case SweepKind::Frequency: {
        if (!g.positions.empty()) {
            const std::optional<std::size_t> i = nearestPosition(g.positions, x);
            if (i)
                return static_cast<int>(*i);
            // Beyond the samples: far away on its side, as an even sweep has it.
            return x < g.positions.front() ? -4 : g.sampleCount + 4;
        }
        const double span = g.spanMHz();
        if (!(span > 0))
            return -1;
        e = (g.sampleCount - 1) * ((x - g.startFreqMHz()) / span);
        break;
    }
    case SweepKind::Other:
        return -1;
    }
    // Far-away positions only need to stay far away; keep them inside int before rounding.
    e = std::clamp(e, -4.0, g.sampleCount + 4.0);
    return roundEven(e);
}

int peakStartIndex(const SweepGeometry &g, double x, int delta)
{
    const int e = sampleAtPosition(g, x);
    if (e == -1)
        return -1;
    // Stepping past an end stays on the end: sample 500 of 501 with delta 1 remains 500.
    return std::clamp(e + delta, 0, g.sampleCount - 1);
}

std::optional<int> findPeak(std::span<const double> v, int a, int b, bool any, int step)
{
    const int count = static_cast<int>(v.size());
    if (a < 0 || a >= count || (step != 1 && step != -1))
        return std::nullopt;
    int best = -1;
    double bestVal = 0;
    for (int i = a;; i += step) {
        bool ok = true;
        if (!any) {
            const bool lowerThanLeft = i > 0 && v[i - 1] > v[i];
            const bool lowerThanRight = i < count - 1 && v[i] < v[i + 1];
            // Leaving out the start lets a search that begins on a peak move on to the next one.
            ok = !lowerThanLeft && !lowerThanRight && i != a;
        }
        if (ok && (best == -1 || v[i] > bestVal)) {
            best = i;
            bestVal = v[i];
        }
        // Neighbouring samples that both qualify are equal, so the run ends at the first one that
        // does not. In 1, 3, 3, 2 scanned from index 0, index 1 is taken, index 2 only ties, and
        // index 3 ends the scan with 1.
        if (!any && best != -1 && !ok)
            break;
        // Tested before i moves, so the scan stays inside v even when b lies outside it or behind
        // a.
        if (i == b || (step < 0 && i == 0) || (step > 0 && i == count - 1))
            break;
    }
    if (best == -1)
        return std::nullopt;
    return best;
}

std::optional<double> positionOfSample(const SweepGeometry &g, int index)
{
    const int n = g.shownCount();
    switch (g.kind) {
    case SweepKind::Distance: {
        const double width = g.distance - g.startDistance;
        // A single shown sample would make n - 1 zero.
        if (n < 2 || !(width > 0))
            return g.startDistance;
        return g.startDistance + (index - g.startIndex) * width / (n - 1);
    }
    case SweepKind::Frequency: {
        if (!g.positions.empty())
            return g
                .positions[static_cast<std::size_t>(std::clamp<int>(index, 0, int(g.positions.size()) - 1))];
        const double start = g.centerFreqHz - g.spanHz / 2;
        if (n < 2)
            return start / 1000000.0;
        // With a centre of 100 MHz, a span of 20 MHz and n = 201, index 50 gives 90 + 20 * 0.25 =
        // 95 MHz.
        return (start + g.spanHz * (static_cast<double>(index) / (n - 1))) / 1000000.0;
    }
    case SweepKind::Other:
        break;
    }
    return std::nullopt;
}

std::optional<double> defaultMarkerPosition(const SweepGeometry &g)
{
    switch (g.kind) {
    case SweepKind::Distance:
        return g.startDistance + (g.distance - g.startDistance) / 2;
    case SweepKind::Frequency:
        return g.centerFreqHz / 1000000.0;
    case SweepKind::Other:
        break;
    }
    return std::nullopt;
}

ValueRange markerRange(const SweepGeometry &g)
{
    switch (g.kind) {
    case SweepKind::Distance:
        return {g.startDistance, g.distance};
    case SweepKind::Frequency: {
        const double lo = g.startFreqMHz();
        return {lo, lo + g.spanMHz()};
    }
    case SweepKind::Other:
        break;
    }
    return {};
}

double dragPosition(int x, int left, int right, double minX, double maxX, ValueRange range)
{
    const double t = static_cast<double>(x - left) / (right - left + 1);
    double v = minX + (maxX - minX) * t;
    if (v < range.lo)
        v = range.lo;
    if (v > range.hi)
        v = range.hi;
    return v;
}

double limitFromRow(int y, int top, int bottom, double minY, double maxY)
{
    // Row top gives minY, and minY may be the larger value: from 0 to -60 over rows 0 to 99, row
    // 50 gives -30.
    const double t = static_cast<double>(y - top) / (bottom - top + 1);
    return minY + (maxY - minY) * t;
}

int clampScroll(int value, int max)
{
    if (value < 0)
        value = 0;
    // The upper bound is applied last, so value 2 with max -3 gives -3; std::clamp would be
    // undefined for such bounds.
    if (value > max)
        value = max;
    return value;
}

} // namespace lumo
