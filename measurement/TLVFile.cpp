/*
 * Moves a measurement between its stored bytes and the members that are edited. Both binary loads
 * check the layout, put the samples into data and end in takeRecords, which rebuilds headers,
 * trail, traces and marker slots; the hexadecimal load goes through loadFromStream. Saving runs
 * the other way: saveToStream packs the slots and titles into the records and encodes them, and
 * saveToFile writes the result. Between load and save, markers and the titles in header2 are the
 * current values; marker and the titles in header catch up on saving.
 */
#include "measurement/TLVFile.h"

#include "measurement/FileIO.h"
#include "measurement/FileReader.h"
#include "measurement/HexText.h"
#include "measurement/MeasurementCsv.h"
#include "measurement/MeasurementLayout.h"
#include "measurement/Traces.h"
#include "measurement/Utf8Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

using namespace lumo;

namespace {

constexpr std::size_t samplesOffset = TLVFile::headersSize;

void encodeTitle(const std::string &text, std::array<std::uint8_t, 64> &field)
{
    // A text longer than the field is cut at the last whole character that fits.
    const std::string_view cut = cutUtf8(text, field.size());
    // Zeros pad a short text and wipe what a longer old one left; a text of exactly 64 bytes has
    // no zero after it.
    field.fill(0);
    std::memcpy(field.data(), cut.data(), cut.size());
}

} // namespace

// Reads in steps because each part tells the size of the next: the fixed headers, the samples they
// count, then the rest. Members change along the way, so a false answer can leave fileName and
// data already replaced.
bool TLVFile::loadFromFile(const std::string &fn)
{
    fileName = fn;
    FileReader reader(fn);
    std::array<std::uint8_t, headersSize> headers{};
    if (reader.readInto(headers) < headersSize)
        return false; // shorter than the headers
    // The samples go straight from the file into `data`, in storage it already has where it has enough; a
    // caller that loads file after file into one measurement reuses it.
    static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
    const std::size_t n = TLVDataHeader::decode(std::span(headers).subspan(TLVFileHeader::size)).dataCount;
    data.resize(n);
    const std::size_t sampleBytes = 4 * n;
    if (reader.readInto({reinterpret_cast<std::uint8_t *>(data.data()), sampleBytes}) < sampleBytes)
        return false; // shorter than its samples
    const std::uint64_t readBefore = headersSize + sampleBytes;
    // The difference cannot drop below zero: dataCount is at most 65535, and maxMeasurementSize
    // has room for that many samples.
    const std::vector<std::uint8_t> fromTrail = reader.readUpTo(maxMeasurementSize - readBefore);
    const std::uint64_t bytesRead = readBefore + fromTrail.size();
    // Below the cap, the bytes read count as the file's size. At the cap more may follow, so the
    // size at opening is used if it is larger.
    const std::uint64_t totalSize =
        bytesRead < maxMeasurementSize ? bytesRead : std::max<std::uint64_t>(bytesRead, reader.sizeAtOpen());
    if (measurementLayoutProblem(headers, fromTrail, bytesRead, totalSize))
        return false;
    if constexpr (std::endian::native != std::endian::little) {
        for (float &sample : data) {
            std::array<std::uint8_t, 4> stored{};
            std::memcpy(stored.data(), &sample, 4);
            sample = readF32(stored, 0);
        }
    }
    takeRecords(headers, fromTrail);
    return true;
}

// The check comes before any member changes, so a false answer leaves the measurement as it was.
bool TLVFile::loadFromStream(std::span<const std::uint8_t> ms)
{
    // Every section the headers announce lies within the data once the layout holds.
    if (measurementLayoutProblem(ms, ms.size()))
        return false;
    const std::size_t n = TLVDataHeader::decode(ms.subspan(TLVFileHeader::size)).dataCount;
    data.clear();
    data.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        data.push_back(readF32(ms, samplesOffset + 4 * i));
    takeRecords(ms.first(headersSize), ms.subspan(samplesOffset + 4 * n));
    return true;
}

// Takes the records around the samples, which are in `data`: the headers and what follows the samples, the
// trail and the marker records. The layout is checked.
void TLVFile::takeRecords(std::span<const std::uint8_t> headers, std::span<const std::uint8_t> fromTrail)
{
    source.reset(); // a measurement file is its own source
    header = TLVFileHeader::decode(headers);
    dataHeader = TLVDataHeader::decode(headers.subspan(TLVFileHeader::size));
    header2 = TLVFileHeader2::derive(header, dataHeader);

    dataTrail = TLVDataTrail::decode(fromTrail);
    // The layout check has refused negative counts, which this cast would turn into huge ones.
    const std::size_t m = static_cast<std::size_t>(dataTrail.markerCount);
    marker.resize(m);
    for (std::size_t i = 0; i < m; ++i)
        marker[i] = TLVDataMarker::decode(fromTrail.subspan(TLVDataTrail::size + TLVDataMarker::size * i));

    buildTraces(dataHeader.dtfType, data, vswr, dtf_rl);
    fillMarkerSlots();
}

void TLVFile::fillMarkerSlots()
{
    // Starting from empty slots drops the markers of an earlier load. If two records carry the
    // same number, the later one wins.
    markers = TLVDataMarker2Array{};
    for (const TLVDataMarker &record : marker) {
        // A record numbered outside 1 to 15 has no slot and is skipped.
        if (!TLVDataMarker2Array::isMarkerNumber(record.markerIndex))
            continue;
        TLVDataMarker2 &slot = markers[record.markerIndex];
        slot.use = true;
        slot.have = true;
        slot.data = record;
        slot.origY = record.domainY;
    }
    markers.numberSlots();
}

void TLVFile::packMarkerSlots()
{
    marker.clear();
    // Slots run in number order, so records are written ascending, whatever order the loaded file
    // had.
    for (const TLVDataMarker2 &slot : markers) {
        if (slot.use)
            marker.push_back(slot.data);
    }
    dataTrail.markerCount = static_cast<std::int16_t>(marker.size());
}

void TLVFile::saveToStream(std::vector<std::uint8_t> &ms)
{
    // Packing must come first: bodySize and the encoded trail depend on the number of markers.
    packMarkerSlots();
    encodeTitle(header2.title, header.title);
    encodeTitle(header2.subTitle, header.subTitle);

    const std::size_t n = dataHeader.dataCount;
    const std::size_t m = marker.size();
    // With 2 samples and 1 marker this is 38 + 8 + 6 + 46 = 98, which makes a file of 398 + 98 =
    // 496 bytes.
    const std::size_t bodySize = TLVDataHeader::size + 4 * n + TLVDataTrail::size + TLVDataMarker::size * m;
    header.len = static_cast<std::int32_t>(bodySize);

    const std::size_t start = ms.size();
    ms.resize(start + TLVFileHeader::size + bodySize);
    const MutableByteSpan out(ms.data() + start, TLVFileHeader::size + bodySize);
    header.encode(out);
    dataHeader.encode(out.subspan(TLVFileHeader::size));
    // dataCount, not data.size(), fixes the layout; samples that data lacks are written as 0.
    for (std::size_t i = 0; i < n; ++i)
        writeF32(out, samplesOffset + 4 * i, i < data.size() ? data[i] : 0.0f);
    const std::size_t trailOffset = samplesOffset + 4 * n;
    dataTrail.encode(out.subspan(trailOffset));
    for (std::size_t i = 0; i < m; ++i)
        marker[i].encode(out.subspan(trailOffset + TLVDataTrail::size + TLVDataMarker::size * i));
}

bool TLVFile::saveToFile(const std::string &fn)
{
    std::vector<std::uint8_t> bytes;
    saveToStream(bytes);
    writeFileAtomically(fn, bytes);
    // Reached only if the write did not throw, so a failed save keeps the old path.
    fileName = fn;
    return true;
}

bool TLVFile::loadFromTextFile(const std::string &fn)
{
    fileName = fn;
    const std::vector<std::uint8_t> text = readWholeFile(fn, maxHexTextSize);
    const std::vector<std::uint8_t> bytes = hexTextToBytes(text);
    return loadFromStream(bytes);
}

bool TLVFile::saveToCsvFile(const std::string &fn, bool bvswr, char decimalSeparator)
{
    const std::string text = lumo::measurementCsvText(*this, bvswr, decimalSeparator);
    writeFileAtomically(fn, std::span(reinterpret_cast<const std::uint8_t *>(text.data()), text.size()));
    return true;
}

void TLVFile::chkMarker(int idx)
{
    if (!TLVDataMarker2Array::isMarkerNumber(idx))
        return;
    TLVDataMarker2 &slot = markers[idx];
    if (!slot.use || slot.have)
        return;
    slot.have = true;
    // A distance of 25 m puts the marker at 12.5 m; a centre of 2450000000 Hz puts it at 2450 MHz.
    // For another dtfType domainX keeps its value.
    if (dataHeader.dtfType == 0)
        slot.data.domainX = static_cast<float>(header2.distance / 2);
    else if (dataHeader.dtfType == 1)
        slot.data.domainX = static_cast<float>(header2.centerFreqinHz / 1000000);
}
