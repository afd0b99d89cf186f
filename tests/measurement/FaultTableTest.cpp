// Fault tables of crafted sweeps: peaks at or above the threshold, plateaus, peaks at the first and last
// sample, merging of close peaks, and the reflection figures of each fault.
#include "measurement/FaultTable.h"
#include "FileBuilder.h"
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using lumo::test::FileBuilder;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

TLVFile sweep(std::uint16_t dtfType, std::vector<float> samples)
{
    FileBuilder b;
    b.dtfType = dtfType;
    b.userDistance = 100;
    b.centerFreq = 1'500'000;
    b.span = 200'000'000;
    b.samples = std::move(samples);
    TLVFile file;
    EXPECT_TRUE(file.loadFromStream(b.bytes()));
    return file;
}

} // namespace

TEST(FaultTable, PeaksAtOrAboveTheFloor)
{
    struct Case {
        const char *name;
        std::vector<double> values;
        double floor;
        std::vector<std::size_t> peaks;
    };
    const Case cases[] = {
        {"one peak", {-40, -20, -40}, -30, {1}},
        {"below floor", {-40, -31, -40}, -30, {}},
        {"on the floor", {-40, -30, -40}, -30, {1}},
        {"first and last samples", {-10, -40, -50, -40, -12}, -30, {0, 4}},
        {"plateau counts once at its first sample", {-40, -20, -20, -20, -40}, -30, {1}},
        {"a shoulder is no peak", {-40, -20, -20, -10, -40}, -30, {3}},
        {"flat trace", {-20, -20, -20}, -30, {0}},
        {"close peaks merge into the highest", {-40, -20, -25, -15, -40, -40, -40, -22, -40}, -30, {3, 7}},
        {"a chain of close peaks merges", {-20, -30, -19, -30, -18, -30, -40}, -30, {4}},
        {"equal close peaks keep the first", {-40, -20, -30, -20, -40}, -30, {1}},
        {"three apart stay apart", {-20, -30, -30, -20}, -30, {0, 3}},
        {"not a number breaks and never peaks", {-40, -20, notANumber, -40, -20, -40}, -30, {1, 4}},
        {"empty", {}, -30, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumo::peaksAtOrAbove(c.values, c.floor), c.peaks) << c.name;
}

TEST(FaultTable, DistanceSweepListsReturnLossPeaksWithTheirFigures)
{
    // 101 samples over 100 m: a metre apart.
    std::vector<float> samples(101, -45.0f);
    samples[20] = -14;
    samples[60] = -29.5f;
    samples[61] = -31;
    samples[90] = -35; // below the default threshold
    const TLVFile file = sweep(0, samples);
    const std::vector<lumo::Fault> faults = lumo::faultTable(file);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].index, 20u);
    EXPECT_DOUBLE_EQ(faults[0].x, 20);
    EXPECT_DOUBLE_EQ(faults[0].returnLoss, 14); // return loss, positive
    const double g = std::pow(10.0, -14.0 / 20);
    EXPECT_NEAR(faults[0].reflection, g, 1e-12);
    EXPECT_NEAR(faults[0].vswr, (1 + g) / (1 - g), 1e-6);
    EXPECT_NEAR(faults[0].mismatchLoss, -10 * std::log10(1 - g * g), 1e-12);
    EXPECT_DOUBLE_EQ(faults[1].x, 60);

    EXPECT_EQ(lumo::faultTable(file, -40).size(), 3u);
    EXPECT_TRUE(lumo::faultTable(file, -10).empty());
}

TEST(FaultTable, TheThresholdIsAMagnitudeOnEveryKindOfSweep)
{
    // Reflections of -14 dB and -25 dB on a distance sweep (stored 20 log10 |Γ|) and a frequency sweep
    // (stored VSWR, return loss positive): 20 and -20 both list the -14 dB one only, 30 and -30 both.
    std::vector<float> db(41, -45.0f);
    db[10] = -14;
    db[30] = -25;
    std::vector<float> vswr;
    for (const float d : db) {
        const double g = std::pow(10.0, d / 20.0);
        vswr.push_back(float((1 + g) / (1 - g)));
    }
    for (const TLVFile &file : {sweep(0, db), sweep(1, vswr)}) {
        SCOPED_TRACE(file.dataHeader.dtfType);
        for (const double threshold : {20.0, -20.0, 30.0, -30.0}) {
            SCOPED_TRACE(threshold);
            const std::vector<lumo::Fault> faults = lumo::faultTable(file, threshold);
            ASSERT_EQ(faults.size(), std::fabs(threshold) == 20 ? 1u : 2u);
            EXPECT_EQ(faults[0].index, 10u);
            EXPECT_NEAR(faults[0].returnLoss, 14, 1e-4); // tolerance: the VSWR is stored as a single
        }
    }
}

TEST(FaultTable, ProminenceIsHowFarAPeakStandsAboveItsSurroundings)
{
    struct Case {
        const char *name;
        std::vector<double> values;
        std::size_t peak;
        double prominence;
    };
    const Case cases[] = {
        {"lone peak", {-40, -20, -40}, 1, 20},
        {"the higher base counts", {-40, -20, -30}, 1, 10},
        {"a higher peak bounds the search", {-50, -10, -35, -20, -40}, 3, 15},
        {"the highest peak reaches both ends", {-50, -10, -35, -20, -40}, 1, 30},
        {"first sample", {-10, -30, -20}, 0, 20},
        {"last sample", {-30, -40, -12}, 2, 28},
        {"not a number is passed over", {-40, notANumber, -20, -30}, 2, 10},
        {"lone value", {-5}, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(lumo::peakProminences(c.values)[c.peak], c.prominence) << c.name;
    EXPECT_TRUE(std::isnan(lumo::peakProminences(std::vector<double>{-1, notANumber})[1]));
    EXPECT_TRUE(lumo::peakProminences({}).empty());
}

TEST(FaultTable, ProminencesAreThoseOfAScanFromEachSample)
{
    // A rough trace with repeated values and gaps, against the definition written out as two scans.
    std::vector<double> v;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        v.push_back(seed % 97 == 0 ? notANumber : double((seed >> 16) % 23) - 40);
    }
    auto lowest = [&](std::size_t peak, int step) {
        std::optional<double> low;
        for (long i = long(peak) + step; i >= 0 && i < long(v.size()); i += step) {
            if (std::isnan(v[std::size_t(i)]))
                continue;
            if (v[std::size_t(i)] > v[peak])
                break;
            low = low ? std::min(*low, v[std::size_t(i)]) : v[std::size_t(i)];
        }
        return low;
    };
    const std::vector<double> prominence = lumo::peakProminences(v);
    ASSERT_EQ(prominence.size(), v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (std::isnan(v[i])) {
            EXPECT_TRUE(std::isnan(prominence[i])) << i;
            continue;
        }
        const std::optional<double> l = lowest(i, -1);
        const std::optional<double> r = lowest(i, 1);
        const double expected = !l && !r ? 0 : v[i] - (l && r ? std::max(*l, *r) : l ? *l : *r);
        ASSERT_EQ(prominence[i], expected) << i;
    }
}

TEST(FaultTable, FrequencySweepListsOnlyPeaksThatStandOut)
{
    // A clean antenna: VSWR about 1.10 (-26.4 dB) across the band with a ripple crest of 1.104 every fourth
    // sample (0.7 dB above the trough), each crest above the -30 dB threshold (VSWR 1.065); and one real
    // mismatch of VSWR 1.5 (-14 dB).
    std::vector<float> vswr;
    for (int i = 0; i < 201; ++i)
        vswr.push_back(i % 4 == 1 ? 1.104f : 1.096f);
    vswr[120] = 1.5f;
    const TLVFile file = sweep(1, vswr);
    const std::vector<lumo::Fault> faults = lumo::faultTable(file);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].index, 120u);
    // The ripple alone lists nothing.
    vswr[120] = 1.096f;
    EXPECT_TRUE(lumo::faultTable(sweep(1, vswr)).empty());
    // The same peaks on a distance sweep are listed as they are: each is a reflection at its own distance.
    std::vector<float> db(41);
    for (int i = 0; i < 41; ++i)
        db[i] = i % 4 == 1 ? -26 : -27;
    EXPECT_EQ(lumo::faultTable(sweep(0, db)).size(), 10u);
}

TEST(FaultTable, FrequencySweepListsVswrPeaksAtTheThresholdsReflection)
{
    // The default -30 dB is a VSWR of 1.0653.
    const TLVFile file = sweep(1, {1.02f, 1.5f, 1.03f, 1.02f, 1.07f, 1.06f, 1.01f, 1.0f, 2.0f});
    const std::vector<lumo::Fault> faults = lumo::faultTable(file);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].index, 1u);
    EXPECT_EQ(faults[1].index, 4u);
    EXPECT_EQ(faults[2].index, 8u);
    EXPECT_DOUBLE_EQ(faults[2].x, 1600);
    EXPECT_NEAR(faults[2].reflection, 1.0 / 3, 1e-7);
    EXPECT_NEAR(faults[2].returnLoss, 9.542, 1e-3); // the trace's positive return loss
    EXPECT_NEAR(faults[2].mismatchLoss, 0.5115, 1e-4);
}

TEST(FaultTable, TotalReflectionHasNoMismatchLoss)
{
    EXPECT_TRUE(std::isnan(lumo::mismatchLoss(1)));
    EXPECT_TRUE(std::isnan(lumo::mismatchLoss(1.2)));
    EXPECT_DOUBLE_EQ(lumo::mismatchLoss(0), 0);
}

TEST(FaultTable, TotalReflectionIsAnInfiniteVswrOfReflectionOne)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(lumo::reflectionFromVswr(inf), 1);
    // An open on a distance sweep, and beyond total reflection (uncalibrated data).
    for (const float db : {0.0f, 1.6f}) {
        SCOPED_TRACE(db);
        const std::vector<lumo::Fault> faults = lumo::faultTable(sweep(0, {-40, -35, db, -35, -40}));
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].vswr, inf);
        EXPECT_TRUE(std::isnan(faults[0].mismatchLoss));
    }
    // A Touchstone file keeps the size of a reflection beyond 1 in its return loss: |S11| of 1.2 and of 1.
    auto data = std::make_shared<lumo::TouchstoneData>();
    const double magnitudes[] = {0.01, 1.2, 0.01, 0.01, 1.0, 0.01};
    for (std::size_t i = 0; i < std::size(magnitudes); ++i) {
        data->frequencyHz.push_back(1e9 + 1e6 * double(i));
        data->s11.emplace_back(magnitudes[i], 0);
    }
    const lumo::SourcedMeasurement touchstone = lumo::measurementFromTouchstone(data, 1, "open.s1p");
    ASSERT_TRUE(touchstone.file);
    const std::vector<lumo::Fault> beyond = lumo::faultTable(*touchstone.file);
    ASSERT_EQ(beyond.size(), 2u);
    EXPECT_NEAR(beyond[0].reflection, 1.2, 1e-12);
    EXPECT_EQ(beyond[0].vswr, inf);
    EXPECT_NEAR(beyond[0].returnLoss, -20 * std::log10(1.2), 1e-12);
    EXPECT_EQ(beyond[1].reflection, 1);
    EXPECT_EQ(beyond[1].returnLoss, 0);
    EXPECT_FALSE(std::signbit(beyond[1].returnLoss)) << "0 dB, not -0";

    // A frequency sweep's stored infinite VSWR.
    const std::vector<lumo::Fault> faults = lumo::faultTable(sweep(1, {1.1f, 1.2f, float(inf), 1.2f, 1.1f}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].reflection, 1);
}
