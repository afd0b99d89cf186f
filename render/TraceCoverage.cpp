#include "render/TraceCoverage.h"

#include "render/PixelBlend.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LUMO_BLEND_AVX2 1
#endif

namespace lumo {

namespace {

constexpr int group = 8; // pixels the widest blend takes at a time

#if defined(__SSE2__)
// blendPixel of two pixels at a time, their channels in 16-bit lanes: every sum stays below 2^16, so the
// result is blendPixel's to the bit.
inline __m128i mixLanes(__m128i dst, __m128i src, __m128i alpha)
{
    const __m128i t =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(src, alpha),
                                    _mm_mullo_epi16(dst, _mm_sub_epi16(_mm_set1_epi16(255), alpha))),
                      _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

#if defined(LUMO_BLEND_AVX2)
// The same as mixLanes for four pixels at a time.
__attribute__((target("avx2"))) inline __m256i mixLanes8(__m256i dst, __m256i src, __m256i alpha)
{
    const __m256i t = _mm256_add_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(src, alpha),
                         _mm256_mullo_epi16(dst, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha))),
        _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// blendRun's first pixels, eight at a time; returns how many it blended.
__attribute__((target("avx2"))) std::uint32_t blendEights(std::uint32_t *pixel, const std::uint8_t *alpha,
                                                          std::uint32_t count, std::uint32_t color)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i src = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(color)), zero);
    std::uint32_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::int64_t eight = 0;
        std::memcpy(&eight, alpha + i, sizeof eight);
        __m256i a = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(eight));
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 8));
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16)); // each pixel's coverage in its four bytes
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(pixel + i));
        const __m256i low = mixLanes8(_mm256_unpacklo_epi8(d, zero), src, _mm256_unpacklo_epi8(a, zero));
        const __m256i high = mixLanes8(_mm256_unpackhi_epi8(d, zero), src, _mm256_unpackhi_epi8(a, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(pixel + i), _mm256_packus_epi16(low, high));
    }
    return i;
}

bool hasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

// Blends color over count pixels next to each other, each by its own coverage.
void blendRun(std::uint32_t *pixel, const std::uint8_t *alpha, std::uint32_t count, std::uint32_t color)
{
    std::uint32_t i = 0;
#if defined(LUMO_BLEND_AVX2)
    if (hasAvx2())
        i = blendEights(pixel, alpha, count, color);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(int(color)), zero);
    for (; i + 4 <= count; i += 4) {
        std::int32_t four = 0;
        std::memcpy(&four, alpha + i, sizeof four);
        __m128i a = _mm_cvtsi32_si128(four);
        a = _mm_unpacklo_epi8(a, a);
        a = _mm_unpacklo_epi16(a, a); // each pixel's coverage in its four bytes
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixel + i));
        const __m128i low = mixLanes(_mm_unpacklo_epi8(d, zero), src, _mm_unpacklo_epi8(a, zero));
        const __m128i high = mixLanes(_mm_unpackhi_epi8(d, zero), src, _mm_unpackhi_epi8(a, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(pixel + i), _mm_packus_epi16(low, high));
    }
#endif
    // Full coverage gives color and none leaves the pixel: no branches needed.
    for (; i < count; ++i)
        pixel[i] = blendPixel(pixel[i], color, alpha[i]);
}

} // namespace

void TraceCoverage::clear()
{
    m_allowed = false;
    m_columns.clear();
    m_alpha.clear();
    m_arranged = false;
    m_runs.clear();
    m_runAlpha.clear();
}

void TraceCoverage::beginColumn(int x, int y)
{
    m_columns.push_back({x, y, m_alpha.size()});
    m_arranged = false;
}

void TraceCoverage::allowColumns(int left, int right)
{
    m_left = m_allowed ? std::max(m_left, left) : left;
    m_right = m_allowed ? std::min(m_right, right) : right;
    m_allowed = true;
    m_arranged = false;
}

std::vector<QRect> TraceCoverage::touched()
{
    if (!m_arranged)
        arrangeInRows();
    std::vector<QRect> out;
    out.reserve(m_runs.size());
    for (const Run &run : m_runs)
        out.emplace_back(run.x, run.y, int(run.count), 1);
    return out;
}

// Sorts the covered pixels into rows (stable: within a row they keep the order they were recorded in) and
// joins them into runs.
void TraceCoverage::arrangeInRows()
{
    m_runs.clear();
    m_runAlpha.clear();
    m_arranged = true;
    if (m_columns.empty())
        return;
    auto end = [&](std::size_t c) {
        return c + 1 < m_columns.size() ? m_columns[c + 1].first : m_alpha.size();
    };
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        top = std::min(top, m_columns[c].y);
        bottom = std::max(bottom, m_columns[c].y + int(end(c) - m_columns[c].first));
    }
    if (bottom <= top)
        return;
    // Counting sort of the pixels that are covered at all by row.
    std::vector<std::uint32_t> start(std::size_t(bottom - top) + 1, 0);
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        for (std::size_t i = m_columns[c].first; i < end(c); ++i)
            start[std::size_t(m_columns[c].y - top) + (i - m_columns[c].first) + 1] += m_alpha[i] != 0;
    for (std::size_t r = 1; r < start.size(); ++r)
        start[r] += start[r - 1];
    const std::uint32_t covered = start.back();
    std::vector<int> xs(covered);
    std::vector<std::uint8_t> alpha(covered);
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        for (std::size_t i = m_columns[c].first; i < end(c); ++i) {
            if (m_alpha[i] == 0)
                continue;
            const std::uint32_t at = next[std::size_t(m_columns[c].y - top) + (i - m_columns[c].first)]++;
            xs[at] = m_columns[c].x;
            alpha[at] = m_alpha[i];
        }
    m_runAlpha.reserve(covered);
    for (std::size_t r = 0; r + 1 < start.size(); ++r)
        for (std::uint32_t i = start[r]; i < start[r + 1];)
            i += addRun(top + int(r), std::span(xs).subspan(i, start[r + 1] - i),
                        std::span(alpha).subspan(i, start[r + 1] - i));
}

// Adds the run of row y that begins with the first of the covered pixels xs (sorted into the row, in the
// order recorded); returns how many of them it holds. Where the columns around may be touched, the run takes
// in the pixels that follow a few columns on, and is widened to whole groups, by pixels of coverage 0.
std::uint32_t TraceCoverage::addRun(int y, std::span<const int> xs, std::span<const std::uint8_t> alpha)
{
    auto roundUp = [](int n) { return (n + group - 1) / group * group; };
    const bool widen = m_allowed && xs[0] >= m_left && xs[0] < m_right;
    Run run{xs[0], y, std::uint32_t(m_runAlpha.size()), 0};
    int end = xs[0]; // one past the run's last column
    auto joins = [&](int x) {
        if (!widen)
            return x == end;
        return x >= end && x < m_right && x < run.x + roundUp(end - run.x) + group;
    };
    std::uint32_t i = 0;
    do {
        m_runAlpha.insert(m_runAlpha.end(), std::size_t(xs[i] - end), 0);
        m_runAlpha.push_back(alpha[i]);
        end = xs[i] + 1;
        ++i;
    } while (i < xs.size() && joins(xs[i]));
    if (widen) {
        const int extra = roundUp(end - run.x) - (end - run.x);
        const int right = std::min(extra, m_right - end);
        const int left = std::min(extra - right, run.x - m_left);
        m_runAlpha.insert(m_runAlpha.end(), std::size_t(right), 0);
        m_runAlpha.insert(m_runAlpha.begin() + std::ptrdiff_t(run.first), std::size_t(left), 0);
        run.x -= left;
    }
    run.count = std::uint32_t(m_runAlpha.size()) - run.first;
    m_runs.push_back(run);
    return i;
}

void TraceCoverage::blendInTurn(QImage &image, std::span<TraceCoverage *const> coverages,
                                std::span<const std::uint32_t> colors)
{
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (TraceCoverage *c : coverages) {
        if (!c->m_arranged)
            c->arrangeInRows();
        if (!c->m_runs.empty()) {
            top = std::min(top, c->m_runs.front().y);
            bottom = std::max(bottom, c->m_runs.back().y);
        }
    }
    if (top > bottom)
        return;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    std::vector<std::size_t> next(coverages.size(), 0); // each one's first run not blended yet
    for (int y = top; y <= bottom; ++y) {
        auto *row = reinterpret_cast<std::uint32_t *>(bits + qsizetype(y) * stride);
        for (std::size_t k = 0; k < coverages.size(); ++k) {
            const TraceCoverage &c = *coverages[k];
            for (std::size_t &r = next[k]; r < c.m_runs.size() && c.m_runs[r].y == y; ++r) {
                const Run &run = c.m_runs[r];
                blendRun(row + run.x, c.m_runAlpha.data() + run.first, run.count, colors[k]);
            }
        }
    }
}

void TraceCoverage::blend(QImage &image, std::uint32_t color)
{
    if (!m_arranged)
        arrangeInRows();
    if (m_runs.empty())
        return;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Run &run : m_runs)
        blendRun(reinterpret_cast<std::uint32_t *>(bits + qsizetype(run.y) * stride) + run.x,
                 m_runAlpha.data() + run.first, run.count, color);
}

} // namespace lumo
