/*
 * Recognises a repeated still part by comparing whole keys and then serves it from a kept copy of
 * the pixels. A draw goes through canServe, then find, then paint on a match, or offer after
 * drawing directly. The first offer of a key stores only the key and the second one the pixels, so
 * the third draw in a row is the first that find can serve. An offer with another key drops the
 * kept image.
 */
#include "render/ChartLayer.h"

#include <QPaintEngine>

namespace lumo {

PainterState PainterState::of(const QPainter &p)
{
    PainterState s;
    s.font = p.font();
    s.pen = p.pen();
    s.brush = p.brush();
    s.hints = p.renderHints();
    s.background = p.background();
    s.backgroundMode = p.backgroundMode();
    s.layoutDirection = p.layoutDirection();
    return s;
}

void PainterState::applyTo(QPainter &p) const
{
    p.setFont(font);
    p.setPen(pen);
    p.setBrush(brush);
    // Switching the saved hints on does not switch others off, so every hint is cleared first;
    // otherwise one missing from the saved state would survive.
    p.setRenderHints(QPainter::RenderHints::fromInt(~0), false);
    p.setRenderHints(hints, true);
    p.setBackground(background);
    p.setBackgroundMode(backgroundMode);
    p.setLayoutDirection(layoutDirection);
}

bool ChartLayer::canServe(const QPainter &canvas, int w, int h)
{
    if (!canvas.isActive() || w <= 0 || h <= 0)
        return false;
    const QPaintEngine *engine = canvas.paintEngine();
    const QPaintDevice *device = canvas.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    const auto *image = static_cast<const QImage *>(device);
    const bool rgb32 =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    return rgb32 && image->devicePixelRatio() == 1.0 && image->width() >= w && image->height() >= h &&
           canvas.deviceTransform().type() == QTransform::TxNone && !canvas.hasClipping() &&
           canvas.opacity() == 1.0 && canvas.compositionMode() == QPainter::CompositionMode_SourceOver;
}

const ChartLayerResult *ChartLayer::find(const ChartLayerKey &key) const
{
    // After a first offer m_last names a key whose pixels were not copied, so m_kept is tested
    // too.
    if (!m_kept || !m_last || !(*m_last == key))
        return nullptr;
    return &m_result;
}

void ChartLayer::paint(QPainter &canvas)
{
    canvas.drawImage(0, 0, m_image);
    m_result.state.applyTo(canvas);
    ++m_hits;
}

void ChartLayer::paint(QPainter &canvas, std::span<const QRect> parts)
{
    for (const QRect &part : parts) {
        const QRect r = part & m_image.rect();
        if (!r.isEmpty())
            canvas.drawImage(r.topLeft(), m_image, r);
    }
    m_result.state.applyTo(canvas);
    ++m_hits;
    ++m_partHits;
}

void ChartLayer::offer(const ChartLayerKey &key, const QPainter &canvas, const ChartLayerResult &result)
{
    const bool again = m_last && *m_last == key;
    m_kept = false;
    if (again) {
        const auto *image = static_cast<const QImage *>(canvas.device());
        // The copy owns its pixels, so later drawing on the canvas cannot change it. A null image
        // means the copy failed, and then nothing is kept.
        m_image = image->copy(0, 0, key.size.width(), key.size.height());
        m_result = result;
        m_kept = !m_image.isNull();
    } else {
        m_image = QImage();
        m_last = key;
    }
}

void ChartLayer::clear()
{
    m_last.reset();
    m_kept = false;
    m_image = QImage();
}

} // namespace lumo
