#pragma once
// Marker arithmetic of the chart window: where a sample lies on the x axis, which sample lies under a
// marker, the peak scan, the default position of a new marker and the pointer mappings of drags.
//
// Positions follow one convention everywhere: a distance is counted from the start of the cable. With
// N samples, the view showing samples s ... N-1 (n = N - s of them) from the start distance S to the
// sweep's distance D, sample i lies at S + (i - s) * (D - S) / (n - 1). A frequency sweep always shows all
// samples from fStart to fStart + span, evenly or, when the sweep has them, at the samples' own positions.
#include <optional>
#include <span>

namespace lumo {

enum class SweepKind { Distance, Frequency, Other };

// The part of a measurement and view setting that places samples on the x axis.
struct SweepGeometry {
    SweepKind kind = SweepKind::Other;
    int sampleCount = 0;      // N
    int startIndex = 0;       // s: the first sample shown
    double startDistance = 0; // S, metres
    double distance = 0;      // D, metres
    double centerFreqHz = 0;
    double spanHz = 0;
    // Each sample's own position (MHz) in a sweep read from a Touchstone file; empty when the samples are
    // spread evenly across the range.
    std::span<const double> positions;

    int shownCount() const { return sampleCount - startIndex; }
    double startFreqMHz() const { return (centerFreqHz - spanHz / 2) / 1000000.0; }
    double spanMHz() const { return spanHz / 1000000.0; }
};

struct ValueRange {
    double lo = 0;
    double hi = 0;
};

// Sample index under position x (the inverse of positionOfSample), not yet bounded to the samples;
// -1 when the sweep has no usable x axis or x is not a number.
int sampleAtPosition(const SweepGeometry &g, double x);

// The sample under position x stepped by delta and bounded to 0 ... N-1; -1 when there is none.
int peakStartIndex(const SweepGeometry &g, double x, int delta);

// Scans v from a towards b in steps of step (+1 or -1). With any, the highest value wins; otherwise the
// first local maximum (non-strict, the start sample never counts) reached, staying on the nearest sample
// of a plateau. Ties keep the first sample reached. Empty when nothing qualifies or a lies outside v.
std::optional<int> findPeak(std::span<const double> v, int a, int b, bool any, int step);

// x position of sample index; empty for a sweep kind without an x axis (the position stays as it is).
std::optional<double> positionOfSample(const SweepGeometry &g, int index);

// Position a marker gets when it is switched on for the first time; empty for other sweep kinds.
std::optional<double> defaultMarkerPosition(const SweepGeometry &g);

// The positions a dragged marker may take: S ... D, or the frequency span; 0 ... 0 otherwise.
ValueRange markerRange(const SweepGeometry &g);

// Maps a pointer column inside the plot [left, right) to a marker position, bounded to range.
double dragPosition(int x, int left, int right, double minX, double maxX, ValueRange range);

// Maps a pointer row inside the plot [top, bottom) to a limit value; not bounded.
double limitFromRow(int y, int top, int bottom, double minY, double maxY);

// Bounds a marker table scroll offset to 0 ... max (max wins when it is negative).
int clampScroll(int value, int max);

} // namespace lumo
