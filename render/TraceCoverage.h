#pragma once
// How much of each pixel a thin trace covers, pixel column by pixel column in image pixels. Kept apart from
// the picture, the same trace can be blended onto it again without being worked out again.
#include <cstdint>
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

    // Blends color over image by each recorded pixel's coverage, in the order the pieces were recorded. The
    // pixels must lie in the image (they do when it has the size they were recorded for).
    void blend(QImage &image, std::uint32_t color) const;

private:
    struct Column {
        int x = 0;
        int y = 0;
        std::size_t first = 0; // its first row's coverage in m_alpha
    };
    std::vector<Column> m_columns;
    std::vector<std::uint8_t> m_alpha;
};

} // namespace lumo
