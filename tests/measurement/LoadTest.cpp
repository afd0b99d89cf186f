// Loading measurement files: field decoding, derived header, size checks and marker slots.
#include "FileBuilder.h"
#include "TempFolder.h"
#include "measurement/MeasurementLayout.h"
#include "measurement/MeasurementLoad.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <span>

using lumo::test::bitsOf;
using lumo::test::FileBuilder;
using lumo::test::MarkerRecord;

namespace {

// EXPECT_TRUE is used because ASSERT_TRUE can only return from a void function. After a failed
// load the caller still gets the file and carries on, so tests that index into a list must check
// its size first.
TLVFile loaded(const FileBuilder &builder)
{
    TLVFile file;
    const auto bytes = builder.bytes();
    EXPECT_TRUE(file.loadFromStream(bytes));
    return file;
}

void writeBytes(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    // Binary mode matters because newline translation on some platforms would change the byte
    // count the loader checks. The stream closes when the function returns, so the bytes are on
    // file before the caller loads the path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// The same values bit for bit (NaNs included).
template <typename T>
bool sameBits(std::span<const T> a, std::span<const T> b)
{
    // memcmp is used because == calls two NaNs different and calls 0 and -0 equal. The sizes are
    // compared first so neither buffer is read past its end, and the empty check keeps possibly
    // null data pointers away from memcmp.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), sizeof(T) * a.size()) == 0);
}

// Every part of two measurements is the same, bit for bit in the traces.
void expectSameMeasurement(const TLVFile &a, const TLVFile &b)
{
    // These are EXPECTs, so one run reports each part that differs instead of stopping at the
    // first. The headers and markers go through their own ==, and only the sample arrays and the
    // trace extremes are compared by bit pattern.
    EXPECT_EQ(a.fileName, b.fileName);
    EXPECT_EQ(a.header, b.header);
    EXPECT_EQ(a.header2, b.header2);
    EXPECT_EQ(a.dataHeader, b.dataHeader);
    EXPECT_EQ(a.dataTrail, b.dataTrail);
    EXPECT_EQ(a.marker, b.marker);
    EXPECT_EQ(a.markers, b.markers);
    EXPECT_EQ(a.source, b.source);
    EXPECT_TRUE(sameBits(std::span(a.data), std::span(b.data)));
    // The pairs hold pointers, so no trace is copied. The casts compile only while min and max are
    // 8 bytes wide, so changing their type means changing the integer type here too.
    for (const auto &[x, y] : {std::pair{&a.vswr, &b.vswr}, std::pair{&a.dtf_rl, &b.dtf_rl}}) {
        EXPECT_TRUE(sameBits(std::span(x->values), std::span(y->values)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x->min), std::bit_cast<std::uint64_t>(y->min));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x->max), std::bit_cast<std::uint64_t>(y->max));
    }
}

} // namespace

// The 442 bytes are 398 for the file header, 38 for the sweep header and 6 for the trail, which
// holds a 4-byte limit and a 2-byte marker count. The size messages tested further down rest on
// the same numbers.
TEST(Load, EmptySweepIs442BytesAndLoadsWithEmptyTraces)
{
    FileBuilder b;
    const auto bytes = b.bytes();
    ASSERT_EQ(bytes.size(), 442u);
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(bytes));
    // len counts what follows the 398-byte file header: 442 - 398 = 44.
    EXPECT_EQ(file.header.len, 44);
    EXPECT_TRUE(file.data.empty());
    // With no samples there is no smallest or largest value, so both extremes must come out as
    // plain 0 and not as a NaN or the start value of a search.
    for (const TLVFileData *trace : {&file.vswr, &file.dtf_rl}) {
        EXPECT_TRUE(trace->values.empty());
        EXPECT_EQ(trace->min, 0);
        EXPECT_EQ(trace->max, 0);
    }
    EXPECT_TRUE(file.marker.empty());
}

TEST(Load, DecodesEveryRawField)
{
    // The values are chosen to show decoding slips: a negative modeType needs a signed read, and
    // the fill bytes let both ends of a reserved block be checked, which catches a copy that is
    // shifted or too short.
    FileBuilder b;
    b.modeType = -2;
    b.reservedFill = 0xA5;
    b.dtfType = 1;
    b.samples = {1.5f, 2.0f, 1.25f};
    b.markers = {{2, 1, 1850.5f, 1.75f, 4, 0x3C}};
    const TLVFile file = loaded(b);

    // Three samples and one marker add 3 * 4 and 46 bytes to the empty sweep, so the file is 500
    // bytes long and len is 102.
    EXPECT_EQ(file.header.len, static_cast<std::int32_t>(b.bytes().size() - 398));
    EXPECT_EQ(file.header.latitude, 37.5f);
    EXPECT_EQ(file.header.logitude, 127.25f);
    EXPECT_EQ(file.header.modeType, -2);
    EXPECT_EQ(file.header.reserved[0], 0xA5);
    EXPECT_EQ(file.header.reserved[31], 0xA5);
    EXPECT_EQ(file.header.model[0], 'C');

    // This header keeps the numbers as stored, with no scaling and no fallback: distance stays 0
    // here although userDistance is 120.5. The conversions belong to header2.
    const TLVDataHeader &h = file.dataHeader;
    EXPECT_EQ(h.dtfType, 1);
    EXPECT_EQ(h.centerFreq, 1500000u);
    EXPECT_EQ(h.span, 200000000u);
    EXPECT_EQ(h.cable, 3);
    EXPECT_EQ(h.relativeVelocity, 880);
    EXPECT_EQ(h.cableLoss, 62);
    EXPECT_EQ(h.txPower, -7);
    EXPECT_EQ(h.distance, 0);
    EXPECT_EQ(h.userDistance, 120.5f);
    // point is a stored field of its own and need not match the number of samples: it reads 517
    // while dataCount is 3.
    EXPECT_EQ(h.point, 517);
    EXPECT_EQ(h.filterType, 2);
    EXPECT_EQ(h.resolutionFreq, 387597u);
    EXPECT_EQ(h.resolutionDistance, 2334u);
    EXPECT_EQ(h.dataCount, 3);
    EXPECT_EQ(file.data, (std::vector<float>{1.5f, 2.0f, 1.25f}));
    EXPECT_EQ(file.dataTrail.limit, -15.5f);
    EXPECT_EQ(file.dataTrail.markerCount, 1);

    // This must be an ASSERT, because the next line indexes the list and would read out of bounds
    // if no marker had been decoded.
    ASSERT_EQ(file.marker.size(), 1u);
    const TLVDataMarker &m = file.marker[0];
    EXPECT_EQ(m.markerIndex, 2);
    EXPECT_EQ(m.markerType, 1);
    EXPECT_EQ(m.domainX, 1850.5f);
    EXPECT_EQ(m.domainY, 1.75f);
    EXPECT_EQ(m.reference, 4);
    EXPECT_EQ(m.reserved[0], 0x3C);
    EXPECT_EQ(m.reserved[31], 0x3C);
}

TEST(Load, DerivesTheSecondHeaderOfAFrequencySweep)
{
    FileBuilder b;
    b.dtfType = 1;
    const TLVFileHeader2 h = loaded(b).header2;
    // The stored center is in kHz and the span in Hz, so 1500000 becomes 1.5e9 while 200000000
    // stays 2e8. The range is the center minus and plus half the span: 1.5e9 - 1e8 = 1.4e9 and
    // 1.5e9 + 1e8 = 1.6e9.
    EXPECT_EQ(h.centerFreqinHz, 1.5e9);
    EXPECT_EQ(h.spaninHz, 2e8);
    EXPECT_EQ(h.xMin, 1.4e9);
    EXPECT_EQ(h.xMax, 1.6e9);
    // 880 is stored in thousandths. The comparison is exact, so the scaling has to happen in
    // double: a single-precision 0.88 widened to double is a different number.
    EXPECT_EQ(h.relativeVelocity, 0.88);
    EXPECT_EQ(h.cableLoss, 0.062);
    EXPECT_EQ(h.resolutionFreqinHz, 387597.0);
    // The distance resolution counts ten-thousandths of a metre: 2334 / 10000 = 0.2334.
    EXPECT_EQ(h.resolutionDistanceinM, 0.2334);
    EXPECT_EQ(h.model, "CA-180");
    EXPECT_EQ(h.ssid, "SN1");
    EXPECT_EQ(h.swVersion, "V1.0");
    EXPECT_EQ(h.datetime, "2026-01-02 03:04");
    EXPECT_EQ(h.title, "Title");
    EXPECT_EQ(h.subTitle, "Sub");
}

// Two rules are kept apart here. The x range depends on dtfType: 0 runs from 0 to userDistance, 1
// uses the frequency range, and the other values tested leave it at 0. The distance ignores
// dtfType: the stored distance wins unless it is 0, and then userDistance is taken. In the second
// case, distance 250 therefore leaves xMax at 120.3.
TEST(Load, DerivesRangeAndDistanceByDomain)
{
    struct Case {
        std::uint16_t dtfType;
        std::uint16_t distance;
        float userDistance;
        double xMin, xMax;
        float expectedDistance;
    };
    const Case cases[] = {
        {0, 0, 120.3f, 0, double(120.3f), 120.3f}, // distance 0: userDistance bit for bit
        {0, 250, 120.3f, 0, double(120.3f), 250.0f},
        {1, 0, 80.0f, 1.4e9, 1.6e9, 80.0f},
        {2, 10, 5.0f, 0, 0, 10.0f}, // other domains leave the range at 0
        {65535, 0, 7.0f, 0, 0, 7.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dtfType);
        FileBuilder b;
        b.dtfType = c.dtfType;
        b.distance = c.distance;
        b.userDistance = c.userDistance;
        const TLVFileHeader2 h = loaded(b).header2;
        EXPECT_EQ(h.xMin, c.xMin);
        EXPECT_EQ(h.xMax, c.xMax);
        EXPECT_EQ(bitsOf(h.distance), bitsOf(c.expectedDistance));
    }
}

// 4294967295 kHz is 4294967295000 Hz, which overflows 32 bits, so the value must be widened before
// it is multiplied. Half of the odd span is 2147483647.5, and an integer division would lose the
// .5 from xMin.
TEST(Load, WidensLargeUnsignedValuesExactly)
{
    FileBuilder b;
    b.dtfType = 1;
    b.centerFreq = 0xFFFFFFFFu;
    b.span = 0xFFFFFFFFu;
    b.resolutionDistance = 0xFFFFFFFFu;
    const TLVFileHeader2 h = loaded(b).header2;
    EXPECT_EQ(h.centerFreqinHz, 4294967295000.0);
    EXPECT_EQ(h.spaninHz, 4294967295.0);
    EXPECT_EQ(h.xMin, 4294967295000.0 - 2147483647.5);
    // This one allows a few units in the last place, since 429496.7295 has no exact binary form.
    // The values above are exact in a double and are compared with ==.
    EXPECT_DOUBLE_EQ(h.resolutionDistanceinM, 429496.7295);
}

TEST(Load, DecodesTextsFromTheirCodePages)
{
    // The explicit lengths matter where a text holds a zero byte: without the 10, the datetime
    // string would stop at "12:00" and the bytes after the zero would never reach the loader.
    FileBuilder b;
    b.model = std::string("Caf\xE9 \x80", 6);                // Windows-1252: é and the euro sign
    b.ssid = std::string(64, 'S');                           // fills the field without a zero byte
    b.datetime = std::string("12:00\0junk", 10);             // ends at the first zero byte
    b.title = "  \xEA\xB8\xB0\xEC\xA7\x80\xEA\xB5\xAD A \t"; // UTF-8 Korean, blanks around it
    b.subTitle = std::string("ok\xFF", 3);                   // invalid UTF-8 byte
    const TLVFileHeader2 h = loaded(b).header2;
    // The results are UTF-8 whatever the source code page: byte E9 becomes C3 A9, and 80 becomes
    // E2 82 AC.
    EXPECT_EQ(h.model, "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(h.ssid, std::string(64, 'S'));
    EXPECT_EQ(h.datetime, "12:00");
    // Blanks and tabs around the title are trimmed, and the one inside stays. In the literal, that
    // space also ends the hex escape, which would otherwise swallow the A as another digit.
    EXPECT_EQ(h.title, "\xEA\xB8\xB0\xEC\xA7\x80\xEA\xB5\xAD A");
    // The invalid byte is replaced by U+FFFD, which is EF BF BD in UTF-8, and the text before it
    // is kept.
    EXPECT_EQ(h.subTitle, "ok\xEF\xBF\xBD");
}

TEST(Load, RejectsEverySizeThatDoesNotMatchAndSaysWhy)
{
    // The sizes in the messages follow from this file: 436 bytes of headers, 3 * 4 of samples, 6
    // of trail and 2 * 46 of markers make 546.
    FileBuilder good;
    good.samples = {-10, -20, -30};
    good.markers = {{1, 0, 5, -10, 1}, {2, 0, 6, -20, 2}};
    const auto full = good.bytes(); // 546 bytes

    struct Case {
        const char *what;
        std::vector<std::uint8_t> bytes;
        std::string why;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing", {}, "size 0 bytes is smaller than the file header (398 bytes)"});
    cases.push_back({"shorter than the file header",
                     std::vector<std::uint8_t>(full.begin(), full.begin() + 397),
                     "size 397 bytes is smaller than the file header (398 bytes)"});
    cases.push_back({"file header only", std::vector<std::uint8_t>(full.begin(), full.begin() + 398),
                     "size 398 bytes is smaller than the headers (436 bytes)"});
    cases.push_back({"shorter than the sweep header",
                     std::vector<std::uint8_t>(full.begin(), full.begin() + 435),
                     "size 435 bytes is smaller than the headers (436 bytes)"});
    auto shorter = full;
    shorter.pop_back();
    cases.push_back({"one byte short", shorter, "size 545 bytes does not match its header (expects 546)"});
    auto longer = full;
    longer.push_back(0);
    cases.push_back({"one byte long", longer, "size 547 bytes does not match its header (expects 546)"});

    // Only the len field is changed and the file stays 546 bytes long. The override has its own
    // flag because 0 and -1 are values under test and cannot stand for "not set".
    auto withLen = [&](const char *what, std::int32_t len, const char *why) {
        FileBuilder b = good;
        b.lenOverrideSet = true;
        b.lenOverride = len;
        cases.push_back({what, b.bytes(), why});
    };
    withLen("len negative", -1, "its header gives a negative length (-1)");
    withLen("len minimum", INT32_MIN, "its header gives a negative length (-2147483648)");
    // The expected size is 398 + len, so a len of 0 expects the bare file header.
    withLen("len zero", 0, "size 546 bytes does not match its header (expects 398)");

    // A dataCount of -1 leaves the real count of 3 in place. The marker count needs INT32_MIN for
    // the same purpose, because -1 is one of the bad counts tested.
    auto truncatedSection = [&](const char *what, int dataCount, int markerCount, const char *why) {
        FileBuilder b = good;
        b.dataCountOverride = dataCount;
        if (markerCount != INT32_MIN)
            b.markerCountOverride = markerCount;
        cases.push_back({what, b.bytes(), why}); // len matches the bytes, but a section runs past the end
    };
    // The sections are checked in file order, so the first one that does not fit is named: 436 +
    // 65535 * 4 = 262576.
    truncatedSection("samples run past the end", 65535, INT32_MIN,
                     "size 546 bytes is too small for 65535 samples (needs 262576)");
    // 27 samples end at 436 + 108 = 544 and still fit in 546 bytes, but the 6-byte trail after
    // them needs 550. This case separates the trail check from the sample check.
    truncatedSection("trail runs past the end", 3 + 24, INT32_MIN,
                     "size 546 bytes is too small for 27 samples and the trail (needs 550)");
    // Samples and trail end at 454, and three markers of 46 bytes bring that to 592.
    truncatedSection("markers run past the end", -1, 3,
                     "size 546 bytes is too small for 3 markers (needs 592)");
    truncatedSection("marker count 32767", -1, 32767,
                     "size 546 bytes is too small for 32767 markers (needs 1507736)");
    truncatedSection("negative marker count", -1, -1, "negative marker count (-1)");
    truncatedSection("most negative marker count", -1, -32768, "negative marker count (-32768)");

    const lumo::test::TempFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TLVFile file;
        EXPECT_FALSE(file.loadFromStream(c.bytes));
        EXPECT_EQ(lumo::measurementLayoutProblem(c.bytes, c.bytes.size()),
                  "not a measurement file: " + c.why);
        // A file read with its samples apart is refused alike.
        const std::string path = folder.path("case.dat");
        // The cases share one path, so each write has to replace the previous file completely, or
        // leftover bytes would change the size being tested.
        writeBytes(path, c.bytes);
        EXPECT_FALSE(TLVFile().loadFromFile(path));
        EXPECT_EQ(lumo::measurementFileProblem(path), "not a measurement file: " + c.why);
    }
    EXPECT_EQ(lumo::measurementLayoutProblem(full, full.size()), std::nullopt);

    // A file says the same; one that loads has no problem.
    const std::string badFile = folder.path("short.dat");
    const std::string goodFile = folder.path("good.dat");
    for (const auto &[path, bytes] : {std::pair{badFile, shorter}, std::pair{goodFile, full}})
        writeBytes(path, bytes);
    EXPECT_EQ(lumo::measurementFileProblem(badFile),
              "not a measurement file: size 545 bytes does not match its header (expects 546)");
    EXPECT_EQ(lumo::measurementFileProblem(goodFile), std::nullopt);
}

TEST(Load, AcceptsBytesAfterTheLastRecordWhenLenCoversThem)
{
    // The file is 436 + 4 + 6 + 5 = 451 bytes and len is 53. The total must match len exactly, but
    // the sections may end before it, unlike the cases above where they run past it.
    FileBuilder b;
    b.samples = {-10};
    b.trailing = {1, 2, 3, 4, 5};
    const TLVFile file = loaded(b);
    EXPECT_EQ(file.data.size(), 1u);
}

TEST(Load, FillsMarkerSlots)
{
    // A record goes into the slot of its own number, not of its place in the list. Slots run from
    // 1 to 15, so 0 and 16 test both edges and 65535 tests that a large number does not wrap into
    // a slot.
    FileBuilder b;
    b.samples = std::vector<float>(10, -20);
    b.markers = {
        {3, 0, 10, -1, 0}, // reference 0 becomes the own number
        {5, 1, 20, -2, 3}, // delta marker against 3
        {3, 1, 30, -3, 7}, // the later record of the same number wins
        {0, 0, 40, -4, 1}, // numbers without a slot are skipped
        {16, 0, 50, -5, 1}, {65535, 0, 60, -6, 1},
    };
    const TLVFile file = loaded(b);
    EXPECT_EQ(file.marker.size(), 6u); // the list as read

    for (int s = 1; s <= 15; ++s) {
        SCOPED_TRACE(s);
        const TLVDataMarker2 &slot = file.markers[s];
        EXPECT_EQ(slot.data.markerIndex, s);
        const bool listed = s == 3 || s == 5;
        EXPECT_EQ(slot.use, listed);
        EXPECT_EQ(slot.have, listed);
        // A slot without a record still carries its own number and refers to itself, with the
        // other values checked here at zero.
        if (!listed) {
            EXPECT_EQ(slot.data.reference, s);
            EXPECT_EQ(slot.data.domainX, 0);
            EXPECT_EQ(slot.data.markerType, 0);
            EXPECT_EQ(slot.origY, 0);
        }
    }
    // The third record replaces the first one whole. Its reference 7 is kept although slot 7 has
    // no marker, and origY is the record's own y of -3, not the sample level of -20.
    EXPECT_EQ(file.markers[3].data.domainX, 30);
    EXPECT_EQ(file.markers[3].data.markerType, 1);
    EXPECT_EQ(file.markers[3].data.reference, 7);
    EXPECT_EQ(file.markers[3].origY, -3);
    EXPECT_EQ(file.markers[5].data.reference, 3);
    EXPECT_EQ(file.markers[5].origY, -2);
}

TEST(Load, SetsReferenceZeroToTheOwnNumber)
{
    FileBuilder b;
    b.markers = {{9, 1, 1, 1, 0}};
    EXPECT_EQ(loaded(b).markers[9].data.reference, 9);
}

TEST(Load, AMeasurementTakesFileAfterFileWhole)
{
    // Larger and smaller sweeps of every domain in turn, with and without markers; a file that is not a
    // measurement in between. Whatever one measurement loaded before, it then holds what a new one would.
    const lumo::test::TempFolder folder;
    // The remainder keeps the samples within 24 of the first value however long the sweep is.
    // Title and limit change along with the size, so anything left over from the previous file
    // shows up in the comparison.
    auto sweep = [](std::uint16_t dtfType, std::size_t n, std::vector<MarkerRecord> markers, float first) {
        FileBuilder b;
        b.dtfType = dtfType;
        for (std::size_t i = 0; i < n; ++i)
            b.samples.push_back(first + static_cast<float>(i % 97) * 0.25f);
        b.markers = std::move(markers);
        b.title = "Sweep " + std::to_string(n);
        b.limit = first;
        return b.bytes();
    };
    // The order matters: 3000 samples then 5 tests shrinking, 0 then 8000 tests growing, and files
    // without markers follow files with them. The 300 bytes are refused as shorter than the file
    // header.
    const std::vector<std::vector<std::uint8_t>> files = {
        sweep(0, 3000, {{2, 0, 5, -10, 2}, {9, 1, 6, -20, 2}, {4, 0, 7, -30, 0}}, -60),
        sweep(1, 5, {}, 1.5f),
        std::vector<std::uint8_t>(300, 7), // not a measurement
        sweep(7, 40, {{1, 0, 1, 1, 1}}, 3),
        sweep(0, 0, {}, 0),
        sweep(1, 8000, {{15, 0, 1, 2, 15}}, 1.01f),
        sweep(0, 17, {}, -3),
    };
    // This object lives across the whole loop on purpose, while fresh is new for each file. Moving
    // it inside would leave nothing to test.
    TLVFile kept;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string path = folder.path("sweep-" + std::to_string(i) + ".dat");
        writeBytes(path, files[i]);
        TLVFile fresh;
        const bool loads = fresh.loadFromFile(path);
        ASSERT_EQ(kept.loadFromFile(path), loads);
        if (loads) {
            expectSameMeasurement(kept, fresh);
            TLVFile fromBytes;
            ASSERT_TRUE(fromBytes.loadFromStream(files[i]));
            // Loading from bytes knows no path, so the name is filled in by hand before the two
            // are compared.
            fromBytes.fileName = path;
            expectSameMeasurement(fresh, fromBytes);
        }
    }

    // A sweep read from a Touchstone file before leaves nothing of its source behind.
    const std::string touchstone = folder.path("cable.s1p");
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // it is loaded. It holds two points, at 100 and 200 MHz, with S11 given as real and imaginary
    // parts.
    std::ofstream(touchstone) << "# MHz S RI R 50\n100 0.1 0\n200 0.2 0.1\n";
    ASSERT_EQ(lumo::loadMeasurementFile(kept, touchstone), std::nullopt);
    // Without a source set here, the comparison at the end could not show that the next load
    // clears it.
    ASSERT_TRUE(kept.source);
    const std::string last = folder.path("sweep-0.dat");
    ASSERT_EQ(lumo::loadMeasurementFile(kept, last), std::nullopt);
    TLVFile fresh;
    ASSERT_TRUE(fresh.loadFromFile(last));
    expectSameMeasurement(kept, fresh);
}
