/*
 * Gives drawn samples their x pixel, either at an even step or by their own positions. Which one
 * applies is settled in the constructor.
 */
#include "render/SamplePlacement.h"

#include "measurement/Sweep.h"

#include <algorithm>
#include <cmath>

namespace lumo {

SamplePlacement::SamplePlacement(std::span<const double> positions, int first, int count, int width)
{
    // 101 samples over 500 pixels are 5 apart, the last one at 500.
    m_step = count > 1 ? double(width) / (count - 1) : 0;
    // Positions that do not cover the drawn range are ignored, which leaves the even step in
    // force.
    if (positions.empty() || count < 2 || first < 0 || std::size_t(first + count) > positions.size())
        return;
    // A view, not a copy: the caller's positions must outlive this object.
    m_positions = positions.subspan(std::size_t(first), std::size_t(count));
    m_axis.x0 = m_positions.front();
    m_axis.x1 = m_positions.back();
    m_axis.size = QSize(width, 0);
}

double SamplePlacement::x(int i) const
{
    if (byPosition())
        return m_axis.xOf(m_positions[std::size_t(i)]);
    return i * m_step;
}

QByteArray positionLabelFormat(double tickStep)
{
    int decimals = 1;
    // A step of 0.05 needs 2 decimals. The 1e-9 keeps rounding noise from giving 0.01 a third one.
    if (tickStep > 0 && std::isfinite(tickStep))
        decimals = std::clamp(int(std::ceil(-std::log10(tickStep) - 1e-9)), 1, 6);
    return "%6." + QByteArray::number(decimals) + 'f';
}

std::optional<int> SamplePlacement::sampleAt(double position) const
{
    const std::optional<std::size_t> i = nearestPosition(m_positions, position);
    if (!i)
        return std::nullopt;
    return int(*i);
}

} // namespace lumo
