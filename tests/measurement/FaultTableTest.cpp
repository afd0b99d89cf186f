// Fault tables of crafted sweeps: peaks at or above the threshold, plateaus, peaks at the first and last
// sample, merging of close peaks, and the reflection figures of each fault.
#include "measurement/FaultTable.h"
#include "FileBuilder.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    EXPECT_DOUBLE_EQ(faults[0].returnLoss, -14);
    const double g = std::pow(10.0, -14.0 / 20);
    EXPECT_NEAR(faults[0].reflection, g, 1e-12);
    EXPECT_NEAR(faults[0].vswr, (1 + g) / (1 - g), 1e-6);
    EXPECT_NEAR(faults[0].mismatchLoss, -10 * std::log10(1 - g * g), 1e-12);
    EXPECT_DOUBLE_EQ(faults[1].x, 60);

    EXPECT_EQ(lumo::faultTable(file, -40).size(), 3u);
    EXPECT_TRUE(lumo::faultTable(file, -10).empty());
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
