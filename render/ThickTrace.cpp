#include "render/ThickTrace.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumo {

namespace {

constexpr float none = std::numeric_limits<float>::infinity();

// A dense line runs up and down within a column, so its strokes lie on top of each other: where the pen
// reaches sideways from a steep run (the sides of a spike), the rasteriser adds up the partial coverage of
// the run's strokes up and down, which makes it about twice the share of the pixel covered. What lies right
// above and below the line (flat runs, the round tips) is covered once.
constexpr float overlapGain = 1.5f;
constexpr float foldFactor = 1.5f;

// The length of [y, y + 1] inside [top, bottom].
inline float overlap(int y, float top, float bottom)
{
    return std::max(0.0f, std::min(bottom, float(y + 1)) - std::max(top, float(y)));
}

} // namespace

bool ThickTrace::canDraw(const QPainter &p)
{
    const QPaintDevice *device = p.device();
    if (!p.isActive() || !device || device->devType() != QInternal::Image)
        return false;
    const auto *image = static_cast<const QImage *>(device);
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!image->isDetached() || image->devicePixelRatio() != 1.0)
        return false;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return false;
    if (p.opacity() != 1.0 || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    return !p.hasClipping() || p.clipRegion().rectCount() <= 1;
}

void ThickTrace::travel(int bin, double from, double to)
{
    m_travel[std::size_t(bin)] += float(std::abs(to - from));
}

void ThickTrace::include(int bin, double y)
{
    const auto i = std::size_t(bin);
    const float v = float(y);
    m_low[i] = std::min(m_low[i], v);
    m_high[i] = std::max(m_high[i], v);
}

// The extent of the trace in every bin, the line between samples included and cut to lo .. hi, and which
// pixel columns it runs up and down in.
void ThickTrace::collect(std::span<const QPointF> points, int columns, double lo, double hi)
{
    const int bins = (columns + 2) * binsPerPixel;
    m_low.assign(std::size_t(bins), none);
    m_high.assign(std::size_t(bins), -none);
    m_travel.assign(std::size_t(bins), 0.0f);
    auto binOf = [&](double x) { return std::clamp(int(std::floor(x * binsPerPixel)), 0, bins - 1); };
    auto clampY = [&](double y) { return std::clamp(y, lo, hi); };

    QPointF a = points.front();
    int ba = binOf(a.x());
    double ya = clampY(a.y());
    include(ba, ya);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF b = points[i];
        const int bb = binOf(b.x());
        double from = ya;
        for (int k = ba + 1; k <= bb; ++k) { // the line crosses into the next bin
            const double t = (double(k) / binsPerPixel - a.x()) / (b.x() - a.x());
            const double y = clampY(a.y() + (b.y() - a.y()) * std::clamp(t, 0.0, 1.0));
            include(k - 1, y);
            include(k, y);
            travel(k - 1, from, y);
            from = y;
        }
        const double yb = clampY(b.y());
        include(bb, yb);
        travel(bb, from, yb);
        a = b;
        ba = bb;
        ya = yb;
    }
    // Where the trace travels clearly more than its extent (over a bin and its neighbours), it runs back over
    // itself.
    m_folded.assign(m_travel.size(), 0);
    for (int j = 0; j < bins; ++j) {
        float low = none;
        float high = -none;
        float way = 0;
        for (int k = std::max(j - 1, 0); k <= std::min(j + 1, bins - 1); ++k) {
            low = std::min(low, m_low[std::size_t(k)]);
            high = std::max(high, m_high[std::size_t(k)]);
            way += m_travel[std::size_t(k)];
        }
        m_folded[std::size_t(j)] = low <= high && way > foldFactor * (high - low) + 0.01f;
    }
}

void ThickTrace::addCoverage(const ThinTrace::Target &target, std::span<const QPointF> points, QSize plot,
                             double width, TraceCoverage &out)
{
    if (points.size() < 2 || plot.width() < 1 || plot.height() < 1)
        return;
    const int dx = target.offset.x();
    const int dy = target.offset.y();
    const QRect clip =
        target.clip & QRect(-1, -1, plot.width() + 2, plot.height() + 2); // in plot coordinates
    if (clip.isEmpty())
        return;
    // Blending may touch the clip's columns, those of the image only.
    out.allowColumns(std::max(clip.left() + dx, 0), std::min(clip.right() + 1 + dx, target.image.width()));

    const double r = width / 2;
    const double margin = r + 2;
    collect(points, plot.width(), -margin, plot.height() + margin);

    // How far each bin near a column reaches up and down at each position across the column, and whether the
    // bin lies under that position itself.
    const int reach = int(std::ceil(r * binsPerPixel));
    const int span = binsPerPixel + 2 * reach;
    std::vector<float> &grow = m_grow;
    std::vector<char> &under = m_under;
    grow.resize(std::size_t(samplesPerPixel * span));
    under.resize(std::size_t(samplesPerPixel * span));
    for (int s = 0; s < samplesPerPixel; ++s) {
        const double xs = (s + 0.5) / samplesPerPixel;
        for (int j = 0; j < span; ++j) {
            const double left = double(j - reach) / binsPerPixel;
            const double d = std::max({0.0, left - xs, xs - (left + 1.0 / binsPerPixel)});
            grow[std::size_t(s * span + j)] = d < r ? float(std::sqrt(r * r - d * d)) : -none;
            under[std::size_t(s * span + j)] = d == 0;
        }
    }

    const int bins = int(m_low.size());
    for (int c = clip.left(); c <= clip.right(); ++c) {
        // Per position: the thickened trace over it (all), and the part from the trace right under it (own).
        float allTop[samplesPerPixel];
        float allBottom[samplesPerPixel];
        float ownTop[samplesPerPixel];
        float ownBottom[samplesPerPixel];
        float foldTop[samplesPerPixel];
        float foldBottom[samplesPerPixel];
        float columnTop = none;
        float columnBottom = -none;
        for (int s = 0; s < samplesPerPixel; ++s) {
            allTop[s] = ownTop[s] = foldTop[s] = none;
            allBottom[s] = ownBottom[s] = foldBottom[s] = -none;
            for (int j = 0; j < span; ++j) {
                const int bin = c * binsPerPixel - reach + j;
                const float g = grow[std::size_t(s * span + j)];
                if (bin < 0 || bin >= bins || g < 0 || m_low[std::size_t(bin)] == none)
                    continue;
                const float top = m_low[std::size_t(bin)] - g;
                const float bottom = m_high[std::size_t(bin)] + g;
                allTop[s] = std::min(allTop[s], top);
                allBottom[s] = std::max(allBottom[s], bottom);
                const bool own = under[std::size_t(s * span + j)];
                if (own) {
                    ownTop[s] = std::min(ownTop[s], top);
                    ownBottom[s] = std::max(ownBottom[s], bottom);
                }
                if (own || m_folded[std::size_t(bin)]) {
                    foldTop[s] = std::min(foldTop[s], top);
                    foldBottom[s] = std::max(foldBottom[s], bottom);
                }
            }
            columnTop = std::min(columnTop, allTop[s]);
            columnBottom = std::max(columnBottom, allBottom[s]);
        }
        if (columnTop > columnBottom)
            continue;
        const int y0 = std::max(clip.top(), int(std::floor(columnTop)));
        const int y1 = std::min(clip.bottom(), int(std::ceil(columnBottom)) - 1);
        if (y0 > y1)
            continue;
        out.beginColumn(c + dx, y0 + dy);
        for (int y = y0; y <= y1; ++y) {
            float all = 0;
            float twice = 0;
            for (int s = 0; s < samplesPerPixel; ++s) {
                all += overlap(y, allTop[s], allBottom[s]);
                twice += overlap(y, foldTop[s], foldBottom[s]) - overlap(y, ownTop[s], ownBottom[s]);
            }
            const float cover = std::min(1.0f, (all + (overlapGain - 1) * twice) / samplesPerPixel);
            out.push(std::uint8_t(std::clamp(std::lround(cover * 255.0f), 0L, 255L)));
        }
    }
}

} // namespace lumo
