#pragma once
// The in-memory marker slots: fifteen of them, addressed by marker number 1 to 15.
#include "measurement/TLVDataMarker.h"

#include <array>
#include <cassert>
#include <cstdint>

struct TLVDataMarker2 {
    bool use = false;  // on: drawn, listed and saved
    bool have = false; // has been given a position; stays true once set
    TLVDataMarker data;
    std::int32_t valp = 0; // sample offset within the shown part of the trace, as last drawn
    float origY = 0;       // domainY as loaded from the file
    std::int32_t x = 0;    // pixel position as last drawn, -1 when not placed
    std::int32_t y = 0;

    bool operator==(const TLVDataMarker2 &) const = default;
};

// Fifteen slots indexed by marker number: markers[1] ... markers[15]. Use isMarkerNumber() before indexing
// with a number that comes from outside. Iteration (begin/end) runs over slots 1 to 15 in order.
class TLVDataMarker2Array {
public:
    static constexpr int count = 15;

    static constexpr bool isMarkerNumber(int number) { return number >= 1 && number <= count; }

    TLVDataMarker2 &operator[](int number)
    {
        assert(isMarkerNumber(number));
        return m_slots[static_cast<std::size_t>(number - 1)];
    }
    const TLVDataMarker2 &operator[](int number) const
    {
        assert(isMarkerNumber(number));
        return m_slots[static_cast<std::size_t>(number - 1)];
    }

    auto begin() { return m_slots.begin(); }
    auto end() { return m_slots.end(); }
    auto begin() const { return m_slots.begin(); }
    auto end() const { return m_slots.end(); }

    // Gives every slot its number as the record's markerIndex, and a slot without a reference marker
    // itself as reference: what a saved marker needs to be read back into its slot.
    void numberSlots()
    {
        for (int n = 1; n <= count; ++n) {
            TLVDataMarker &data = (*this)[n].data;
            data.markerIndex = static_cast<std::uint16_t>(n);
            if (data.reference == 0)
                data.reference = static_cast<std::uint16_t>(n);
        }
    }

    bool operator==(const TLVDataMarker2Array &) const = default;

private:
    std::array<TLVDataMarker2, count> m_slots{};
};
