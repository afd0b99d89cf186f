#pragma once
// The thick trace of a dense sweep, drawn straight into a raster image. A trace with many samples per pixel
// column covers each column as a vertical span; a round pen of width 2 thickens the line by a disc of radius
// 1 around every point of it. So the thickened trace over each pixel column is one vertical interval, found
// from the trace's extent in narrow bins nearby, and its antialiased edge is the share of each pixel that
// interval covers, averaged over a few positions across the column. This draws the same picture as stroking
// the line with an antialiased round-joined pen of that width, at a small fraction of the cost.
#include "render/ThinTrace.h"
#include "render/TraceCoverage.h"

#include <QPointF>
#include <QSize>

#include <span>
#include <vector>

class QImage;
class QPainter;

namespace lumo {

class ThickTrace {
public:
    // True when p paints straight into a 32-bit image with at most a whole-pixel translation, a rectangular
    // clip, full opacity and plain source-over: the case drawn here. Others (printers, vector files) stroke.
    static bool canDraw(const QPainter &p);

    // The coverage of the trace through points (plot coordinates, x ascending, finite) drawn as a line of the
    // given width into target, within its clip, appended to out; blending out over the image draws the
    // trace. plot is the plot's size: the trace lies in x 0 .. plot.width().
    void addCoverage(const ThinTrace::Target &target, std::span<const QPointF> points, QSize plot,
                     double width, TraceCoverage &out);

private:
    void collect(std::span<const QPointF> points, int columns, double lo, double hi);
    void include(int bin, double y);
    void travel(int bin, double from, double to);

    static constexpr int binsPerPixel = 8;
    static constexpr int samplesPerPixel = 8; // positions across a column that the coverage is averaged over
    std::vector<float> m_low;                 // per bin: lowest y of the trace in it (+inf: no trace)
    std::vector<float> m_high;                // per bin: highest y
    std::vector<float> m_travel;              // per bin: the length of the trace's way up and down in it
    std::vector<char> m_folded;               // per bin: the trace runs back over itself there
    std::vector<float> m_grow;                // per position across a column and nearby bin: its reach
    std::vector<char> m_under;                // per position and nearby bin: the bin lies under it
};

} // namespace lumo
