// The VSWR and return-loss traces derived from the samples, their ranges, and floating-point faults.
#include "measurement/Traces.h"
#include "FileBuilder.h"
#include "measurement/MeasurementCsv.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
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
        {-inf, 1 / (1 + 1e-10), 1e-15}, // e underflows to 0: no fault
        {0, inf, 0},                    // total reflection
        {6, inf, 0}, // |Γ| of 2 (uncalibrated data): never a finite, let alone negative, VSWR
        {0.0001f, inf, 0},
        {inf, inf, 0},
        {1e30f, inf, 0},
        {800, inf, 0}, // 10^40 does not fit a single
        {qnan, 0, 0},  // not a number: no VSWR
    };
    std::vector<float> samples;
    for (const Case &c : cases)
        samples.push_back(c.db);
    const TLVFile file = loadedSweep(0, samples);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].db);
        if (std::isinf(cases[i].vswr)) {
            EXPECT_EQ(file.vswr.values[i], cases[i].vswr);
        } else {
            EXPECT_NEAR(file.vswr.values[i], cases[i].vswr, cases[i].tolerance);
        }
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

TEST(Traces, VswrOfAReflectionIsInfiniteFromTotalReflectionOn)
{
    struct Case {
        double reflection;
        double vswr;
    };
    const Case cases[] = {
        {0, 1}, {0.2, 1.5}, {-0.2, 1.5}, {0.5, 3}, {0.999, 1999}, {1, inf}, {-1, inf}, {1.2, inf}, {inf, inf},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reflection);
        if (std::isinf(c.vswr)) {
            EXPECT_EQ(lumo::vswrFromReflection(c.reflection), c.vswr);
        } else {
            EXPECT_NEAR(lumo::vswrFromReflection(c.reflection), c.vswr, 1e-9 * c.vswr);
        }
    }
    EXPECT_TRUE(std::isnan(lumo::vswrFromReflection(qnan)));
}

TEST(Traces, CsvOfTheVswrTraceSaysInfForTotalReflection)
{
    // An open (0 dB) and data beyond it (+6 dB), once written as 2e10 and as a negative VSWR.
    const TLVFile file = loadedSweep(0, {-20, 0, 6});
    EXPECT_EQ(lumo::measurementCsvText(file, true, '.'), "1.222222\r\n     INF\r\n     INF\r\n");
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

namespace {

// The file format's arithmetic, written out sample by sample: e = 10^(s/20) as a single and the VSWR quotient
// in extended precision, infinite from e = 1 on; the return loss from (v + 1) / (v - 1) as a single over
// single-precision steps.
double documentedVswr(float db)
{
    const double power = std::pow(10.0, static_cast<double>(db) / 20.0);
    if (std::isnan(power))
        return 0;
    if (!(power <= FLT_MAX) || !(static_cast<float>(power) < 1))
        return std::numeric_limits<double>::infinity();
    const long double e = static_cast<float>(power);
    return static_cast<double>((1 + e) / ((1 - e) + 1e-10L));
}

double documentedReturnLoss(float vswr)
{
    const long double v = vswr;
    const float f = static_cast<float>(v - 1);
    if (f == 0 || std::isnan(f))
        return 0;
    const long double quotient = (v + 1) / f;
    if (std::isnan(quotient) || std::fabs(quotient) > FLT_MAX)
        return 0;
    const float g = static_cast<float>(quotient);
    if (!(g > 0) || std::isinf(g))
        return 0;
    return 20 * std::log10(static_cast<double>(g));
}

std::uint64_t bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

} // namespace

TEST(Traces, WholeTracesAreTheDocumentedArithmeticBitForBit)
{
    const float specials[] = {0.0f, -0.0f,      inf,         -inf,  qnan,  1e-45f, -1e-45f, FLT_MAX, -FLT_MAX,
                              1.0f, 1.0000001f, 0.99999994f, -1.0f, 3e38f, 770.6f, 770.7f,  -1000.0f};
    std::vector<float> returnLoss(std::begin(specials), std::end(specials));
    std::vector<float> vswr(std::begin(specials), std::end(specials));
    for (int i = -40000; i <= 40000; ++i) {
        returnLoss.push_back(static_cast<float>(i) * 0.01f); // -400 to 400 dB
        vswr.push_back(1.0f + static_cast<float>(i + 40000) * 1e-4f * static_cast<float>(1 + (i & 7)));
    }
    struct Case {
        std::uint16_t dtfType;
        const std::vector<float> &samples;
        double (*derived)(float);
    };
    for (const Case &c : {Case{0, returnLoss, documentedVswr}, Case{1, vswr, documentedReturnLoss}}) {
        SCOPED_TRACE(c.dtfType);
        TLVFileData vswrTrace;
        TLVFileData rlTrace;
        lumo::buildTraces(c.dtfType, c.samples, vswrTrace, rlTrace);
        const TLVFileData &same = c.dtfType == 0 ? rlTrace : vswrTrace;
        const TLVFileData &derived = c.dtfType == 0 ? vswrTrace : rlTrace;
        ASSERT_EQ(same.values.size(), c.samples.size());
        ASSERT_EQ(derived.values.size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            ASSERT_EQ(bits(derived.values[i]), bits(c.derived(c.samples[i]))) << "sample " << c.samples[i];
            ASSERT_EQ(bits(same.values[i]), bits(static_cast<double>(c.samples[i])));
        }
        // The one-sample functions give the same figures.
        const auto single = c.dtfType == 0 ? lumo::vswrFromReturnLoss : lumo::returnLossFromVswr;
        for (const float s : specials)
            EXPECT_EQ(bits(single(s)), bits(c.derived(s))) << "sample " << s;
    }
}

TEST(Traces, RangesTakenWhileBuildingAreThoseOfTheFinishedValues)
{
    // Equal values of either sign and not-a-number samples show which value a range keeps.
    const std::vector<std::vector<float>> cases = {
        {-0.0f, 0.0f, -3}, {0.0f, -0.0f, 5}, {qnan, -3, 2}, {-3, qnan, 2, qnan},
        {inf, -inf, 0},    {1.0f, 1.0f},     {2.5f},        {-20, 6, 800, -inf},
    };
    for (const std::uint16_t dtfType : {0, 1}) {
        for (const std::vector<float> &samples : cases) {
            TLVFileData vswr;
            TLVFileData rl;
            lumo::buildTraces(dtfType, samples, vswr, rl);
            for (const TLVFileData *trace : {&vswr, &rl}) {
                TLVFileData again{trace->values, 0, 0};
                lumo::computeRange(again);
                EXPECT_EQ(bits(trace->min), bits(again.min)) << "domain " << dtfType << ", " << samples[0];
                EXPECT_EQ(bits(trace->max), bits(again.max)) << "domain " << dtfType << ", " << samples[0];
            }
        }
    }
}
