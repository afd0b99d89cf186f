#pragma once
// How much of each pixel a thin trace covers, in image pixels. Kept apart from the picture, the same trace
// can be blended onto it again without being worked out again.
//
// The coverage is recorded pixel column by pixel column, as the trace is worked out, and blended row by row,
// along the image's memory: each pixel's blends keep the order they were recorded in, and a pixel's result
// depends on nothing else, so the picture is the same as blending each column when it was recorded.
#include <QRect>

#include <cstdint>
#include <span>
#include <vector>

class QImage;

namespace lumo {

class TraceCoverage {
public:
    void clear();
    bool empty() const { return m_columns.empty(); }

    // Starts the next piece of column x at row y: the coverage of the rows from y down follows with push().
    void beginColumn(int x, int y);
    // The coverage (0 .. 255) of the next row of the piece begun last.
    void push(std::uint8_t alpha) { m_alpha.push_back(alpha); }

    // Lets blending touch the pixels of a covered row from image column left up to (not including) right,
    // leaving those without coverage as they are (a blend by coverage 0 keeps every bit): runs of one row a
    // few pixels apart are then blended as one, in whole groups of pixels. Given again, the columns are
    // narrowed to the ones both allow; without it, only the covered pixels are touched.
    void allowColumns(int left, int right);

    // The pixels blending reads and writes, each one row high, in the order they are blended (one rectangle
    // per run of a row).
    std::vector<QRect> touched();

    // Blends color over image by each recorded pixel's coverage. The pixels must lie in the image (they do
    // when it has the size they were recorded for).
    void blend(QImage &image, std::uint32_t color);

    // Blends each coverage in its colour, one after the other: the pixels of blending them one at a time,
    // with each row of the image fetched once for all of them.
    static void blendInTurn(QImage &image, std::span<TraceCoverage *const> coverages,
                            std::span<const std::uint32_t> colors);

private:
    struct Column {
        int x = 0;
        int y = 0;
        std::size_t first = 0; // its first row's coverage in m_alpha
    };
    // Pixels next to each other in one row, blended in one go.
    struct Run {
        int x = 0;
        int y = 0;
        std::uint32_t first = 0; // its first pixel's coverage in m_runAlpha
        std::uint32_t count = 0;
    };

    void arrangeInRows();
    std::uint32_t addRun(int y, std::span<const int> xs, std::span<const std::uint8_t> alpha);

    std::vector<Column> m_columns; // as recorded
    std::vector<std::uint8_t> m_alpha;
    int m_left = 0; // the columns blending may touch
    int m_right = 0;
    bool m_allowed = false;  // allowColumns was given
    bool m_arranged = false; // m_runs holds the recorded columns
    std::vector<Run> m_runs;
    std::vector<std::uint8_t> m_runAlpha;
};

} // namespace lumo
