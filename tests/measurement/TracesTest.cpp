// The VSWR and return-loss traces derived from the samples, their ranges, and floating-point faults.
#include "measurement/Traces.h"
#include "FileBuilder.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lumo::test::FileBuilder;

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float qnan = std::numeric_limits<float>::quiet_NaN();

TLVFile loadedSweep(std::uint16_t dtfType, std::vector<float> samples)
{
    FileBuilder b;
    b.dtfType = dtfType;
    b.samples = std::move(samples);
    TLVFile file;
    EXPECT_TRUE(file.loadFromStream(b.bytes()));
    return file;
}

} // namespace

TEST(Traces, DistanceSweepGivesVswrFromSinglePrecisionPower)
{
    struct Case {
        float db;
        double vswr;
        double tolerance;
    };
    const Case cases[] = {
        {-20, 1.2222222, 1e-7}, // e rounds to 0.100000001
        {-3, 5.848, 5e-4},
        {0, 2e10, 1},
        {6, -3.0095, 5e-4},
        {-inf, 1 / (1 + 1e-10), 1e-15}, // e underflows to 0: no fault
        {inf, 0, 0},                    // overflow absorbed
        {1e30f, 0, 0},
        {800, 0, 0},  // 10^40 does not fit a single
        {qnan, 0, 0}, // invalid operation absorbed
    };
    std::vector<float> samples;
    for (const Case &c : cases)
        samples.push_back(c.db);
    const TLVFile file = loadedSweep(0, samples);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].db);
        EXPECT_NEAR(file.vswr.values[i], cases[i].vswr, cases[i].tolerance);
        // The return-loss trace of a distance sweep is the stored samples.
        if (std::isnan(cases[i].db)) {
            EXPECT_TRUE(std::isnan(file.dtf_rl.values[i]));
        } else {
            EXPECT_EQ(file.dtf_rl.values[i], cases[i].db);
        }
    }
    // The exact figure for -20 dB: e = 0.100000001 as a single, quotient in extended precision.
    const long double e = 0.1f;
    EXPECT_EQ(file.vswr.values[0], static_cast<double>((1 + e) / ((1 - e) + 1e-10L)));
}

TEST(Traces, FrequencySweepGivesReturnLoss)
{
    struct Case {
        float vswr;
        double rl;
        double tolerance;
    };
    const Case cases[] = {
        {1.0f, 0, 0},
        {0.5f, 0, 0},
        {1.5f, 13.979, 5e-4},
        {2.0f, 9.542, 5e-4},
        {-1.0f, 0, 0},            // quotient 0 is not positive
        {-3.0f, -6.0206, 5e-4},   // (v+1)/(v-1) = 0.5: positive, gives a negative loss
        {1.0000001f, 144.5, 0.5}, // f is tiny but not zero
        {inf, 0, 0},              // infinity over infinity: invalid operation
        {-inf, 0, 0},
        {qnan, 0, 0},
        {3e38f, 0, 1e-6}, // (v+1)/(v-1) rounds to 1
    };
    std::vector<float> samples;
    for (const Case &c : cases)
        samples.push_back(c.vswr);
    const TLVFile file = loadedSweep(1, samples);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].vswr);
        EXPECT_NEAR(file.dtf_rl.values[i], cases[i].rl, cases[i].tolerance);
        if (!std::isnan(cases[i].vswr)) {
            EXPECT_EQ(file.vswr.values[i], cases[i].vswr);
        }
    }
}

TEST(Traces, OtherDomainsGiveZeros)
{
    for (std::uint16_t dtfType : {2, 7, 65535}) {
        const TLVFile file = loadedSweep(dtfType, {-3, 2, 5});
        EXPECT_EQ(file.vswr.values, std::vector<double>(3, 0.0));
        EXPECT_EQ(file.dtf_rl.values, std::vector<double>(3, 0.0));
        EXPECT_EQ(file.vswr.max, 0);
    }
}

TEST(Traces, RangesUseStrictComparisonsFromTheFirstValue)
{
    struct Case {
        std::vector<double> values;
        double min, max;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{-7.5}, -7.5, -7.5},
        {{-30, -10, -20}, -30, -10}, // all negative: max is not 0
        {{3, 1, 4, 1, 5}, 1, 5},
        {{qnan, 1, 2}, qnan, qnan}, // a leading NaN stays: nothing compares with it
        {{1, qnan, 2}, 1, 2},
    };
    for (const Case &c : cases) {
        TLVFileData trace{c.values, 99, 99};
        lumo::computeRange(trace);
        if (std::isnan(c.min)) {
            EXPECT_TRUE(std::isnan(trace.min));
            EXPECT_TRUE(std::isnan(trace.max));
        } else {
            EXPECT_EQ(trace.min, c.min);
            EXPECT_EQ(trace.max, c.max);
        }
    }
}

TEST(Traces, OneSampleGivesEqualMinAndMax)
{
    const TLVFile file = loadedSweep(0, {-12.5f});
    EXPECT_EQ(file.dtf_rl.min, -12.5);
    EXPECT_EQ(file.dtf_rl.max, -12.5);
    EXPECT_EQ(file.vswr.min, file.vswr.max);
    EXPECT_EQ(file.vswr.min, file.vswr.values[0]);
}
