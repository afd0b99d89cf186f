/*
 * Serves tests that need measurement files with chosen, even inconsistent, contents. A test sets
 * the public fields and calls bytes(), which appends them in file order through the little-endian
 * helpers and patches the length in last, once the total size is known. Each call starts a new
 * vector and leaves the fields alone, so one builder can be changed and called again.
 */
#pragma once
// Builds measurement file bytes directly from offsets, independently of the records' own encoders, so that
// tests compare the loader with a second reading of the layout.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace lumo::test {

// One marker takes 46 bytes in the file: 2 + 2 + 4 + 4 + 2 for the fields, then 32 copies of
// reservedFill.
struct MarkerRecord {
    std::uint16_t markerIndex = 1;
    std::uint16_t markerType = 0;
    float domainX = 0;
    float domainY = 0;
    std::uint16_t reference = 0;
    std::uint8_t reservedFill = 0;
};

class FileBuilder {
public:
    std::string model = "CA-180", ssid = "SN1", swVersion = "V1.0", datetime = "2026-01-02 03:04";
    std::string title = "Title", subTitle = "Sub";
    float latitude = 37.5f, logitude = 127.25f;
    std::int16_t modeType = 1;
    std::uint8_t reservedFill = 0;
    std::uint16_t dtfType = 0;
    std::uint32_t centerFreq = 1500000, span = 200000000;
    std::uint16_t cable = 3, relativeVelocity = 880, cableLoss = 62;
    std::int16_t txPower = -7;
    std::uint16_t distance = 0;
    float userDistance = 120.5f;
    std::uint16_t point = 517, filterType = 2;
    std::uint32_t resolutionFreq = 387597, resolutionDistance = 2334;
    std::vector<float> samples;
    float limit = -15.5f;
    std::vector<MarkerRecord> markers;
    // Overrides of the count fields (when set) and extra bytes after the last record.
    int dataCountOverride = -1;
    // Unset is INT32_MIN, not just any negative number, because a negative count is a usable
    // override: -1 is written as the bytes FF FF.
    int markerCountOverride = INT32_MIN;
    std::vector<std::uint8_t> trailing;
    bool lenOverrideSet = false;
    std::int32_t lenOverride = 0;

    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> b;
        put32(b, 0); // len, patched below
        text(b, model, 64);
        text(b, ssid, 64);
        text(b, swVersion, 64);
        text(b, datetime, 32);
        text(b, title, 64);
        text(b, subTitle, 64);
        putF(b, latitude);
        putF(b, logitude);
        put16(b, static_cast<std::uint16_t>(modeType));
        b.insert(b.end(), 32, reservedFill);
        put16(b, dtfType);
        put32(b, centerFreq);
        put32(b, span);
        put16(b, cable);
        put16(b, relativeVelocity);
        put16(b, cableLoss);
        put16(b, static_cast<std::uint16_t>(txPower));
        put16(b, distance);
        putF(b, userDistance);
        put16(b, point);
        put16(b, filterType);
        put32(b, resolutionFreq);
        put32(b, resolutionDistance);
        // The override changes only the count: the samples after it are still written in full, so
        // 5 over 3 samples announces more than follows.
        put16(b, static_cast<std::uint16_t>(dataCountOverride >= 0 ? dataCountOverride : samples.size()));
        for (float s : samples)
            putF(b, s);
        putF(b, limit);
        put16(b, static_cast<std::uint16_t>(markerCountOverride != INT32_MIN
                                                ? markerCountOverride
                                                : static_cast<int>(markers.size())));
        for (const MarkerRecord &m : markers) {
            put16(b, m.markerIndex);
            put16(b, m.markerType);
            putF(b, m.domainX);
            putF(b, m.domainY);
            put16(b, m.reference);
            b.insert(b.end(), 32, m.reservedFill);
        }
        b.insert(b.end(), trailing.begin(), trailing.end());
        // The length leaves out the first 398 bytes: 4 for itself, 352 of text, 8 for the
        // coordinates, 2 for modeType and 32 reserved. With no samples, markers or trailing bytes
        // the total is 442 and len is 44.
        const std::int32_t len = lenOverrideSet ? lenOverride : static_cast<std::int32_t>(b.size() - 398);
        for (int i = 0; i < 4; ++i)
            b[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(len) >> (8 * i));
        return b;
    }

private:
    static void put16(std::vector<std::uint8_t> &b, std::uint16_t v)
    {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    static void put32(std::vector<std::uint8_t> &b, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    static void putF(std::vector<std::uint8_t> &b, float v)
    {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        put32(b, u);
    }
    // A longer string is cut at size bytes and then has no terminating zero; a shorter one is
    // padded with zeros, which keeps later offsets fixed.
    static void text(std::vector<std::uint8_t> &b, const std::string &s, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            b.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
    }
};

// Comparing bits instead of values tells -0 from 0 and lets a NaN equal itself.
inline std::uint32_t bitsOf(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

} // namespace lumo::test
