#pragma once
// Helpers of lumo-make-samples: filling a measurement and its markers.
#include "measurement/TLVFile.h"

#include <string_view>

namespace lumo::samples {

template <std::size_t N>
void setText(std::array<std::uint8_t, N> &field, std::string_view text)
{
    field.fill(0);
    for (std::size_t i = 0; i < text.size() && i < N; ++i)
        field[i] = static_cast<std::uint8_t>(text[i]);
}

// Sample index nearest to position x of a sweep from x0 to x1.
std::size_t nearestSample(const TLVFile &file, double x, double x0, double x1);

// Switches marker `number` on at `domainX` with the value of the trace shown in `vswrView`.
void placeMarker(TLVFile &file, int number, int markerType, int reference, float domainX, std::size_t sample,
                 bool vswrView);

} // namespace lumo::samples
