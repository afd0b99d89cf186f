// Limit verdicts of crafted sweeps: above, on and below the limit in both units, a limit that is not a
// number, too few samples, and the worst point, margin and excursions that come with the verdict.
#include "measurement/LimitVerdict.h"
#include "FileBuilder.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lumo::test::FileBuilder;

namespace {

constexpr float qnan = std::numeric_limits<float>::quiet_NaN();

TLVFile sweep(std::uint16_t dtfType, std::int16_t modeType, std::vector<float> samples, float limit)
{
    FileBuilder b;
    b.dtfType = dtfType;
    b.modeType = modeType;
    b.userDistance = 100;
    b.centerFreq = 1'500'000; // 1400 ... 1600 MHz
    b.span = 200'000'000;
    b.samples = std::move(samples);
    b.limit = limit;
    TLVFile file;
    EXPECT_TRUE(file.loadFromStream(b.bytes()));
    return file;
}

} // namespace

TEST(LimitVerdict, JudgesTheOpeningTraceAgainstTheStoredLimit)
{
    struct Case {
        const char *name;
        std::uint16_t dtfType;
        std::int16_t modeType;
        std::vector<float> samples;
        float limit;
        lumo::JudgedTrace trace;
        lumo::Verdict verdict;
        double worst;
        double margin;
    };
    using lumo::JudgedTrace;
    using lumo::Verdict;
    const Case cases[] = {
        {"distance rl above",
         0,
         0,
         {-40, -12, -30, -35},
         -15,
         JudgedTrace::ReturnLoss,
         Verdict::Fail,
         -12,
         -3},
        {"distance rl on", 0, 2, {-40, -15, -30, -35}, -15, JudgedTrace::ReturnLoss, Verdict::Pass, -15, 0},
        {"distance rl below",
         0,
         0,
         {-40, -20, -30, -35},
         -15,
         JudgedTrace::ReturnLoss,
         Verdict::Pass,
         -20,
         5},
        {"frequency vswr above",
         1,
         1,
         {1.2f, 1.6f, 1.1f},
         1.5f,
         JudgedTrace::Vswr,
         Verdict::Fail,
         1.6f,
         1.5f - 1.6f},
        {"frequency vswr on", 1, 3, {1.2f, 1.5f, 1.1f}, 1.5f, JudgedTrace::Vswr, Verdict::Pass, 1.5f, 0},
        {"distance in vswr view", 0, 1, {-40, -6, -30}, 2, JudgedTrace::Vswr, Verdict::Fail, 3.0095, -1.0095},
        {"unknown mode is vswr", 1, 7, {1.2f, 1.3f}, 1.5f, JudgedTrace::Vswr, Verdict::Pass, 1.3f, 0.2f},
        // A frequency sweep's return loss is positive and larger is the better match: it fails below.
        {"frequency rl below",
         1,
         0,
         {2.0f, 1.5f},
         12,
         JudgedTrace::ReturnLoss,
         Verdict::Fail,
         9.5424,
         -2.4576},
        {"frequency rl above", 1, 0, {1.2f, 1.5f}, 12, JudgedTrace::ReturnLoss, Verdict::Pass, 13.979, 1.979},
        {"limit not a number", 0, 0, {-40, -12}, qnan, JudgedTrace::ReturnLoss, Verdict::None, -12, NAN},
        {"one sample", 0, 0, {-3}, -15, JudgedTrace::ReturnLoss, Verdict::None, -3, -12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TLVFile file = sweep(c.dtfType, c.modeType, c.samples, c.limit);
        const lumo::LimitVerdict v = lumo::judge(file);
        EXPECT_EQ(v.trace, c.trace);
        EXPECT_EQ(v.verdict, c.verdict);
        ASSERT_TRUE(v.worst);
        EXPECT_NEAR(v.worst->value, c.worst, 1e-3);
        if (std::isnan(c.margin))
            EXPECT_TRUE(std::isnan(v.margin));
        else
            EXPECT_NEAR(v.margin, c.margin, 1e-3);
        EXPECT_EQ(v.excursions.empty(), c.verdict != Verdict::Fail);
    }
}

TEST(LimitVerdict, NoSampleGivesNoVerdictAndNoWorstPoint)
{
    for (const std::vector<float> &samples : {std::vector<float>{}, std::vector<float>{qnan, qnan}}) {
        const lumo::LimitVerdict v = lumo::judge(sweep(0, 0, samples, -15));
        EXPECT_EQ(v.verdict, lumo::Verdict::None);
        EXPECT_FALSE(v.worst);
        EXPECT_TRUE(std::isnan(v.margin));
    }
}

TEST(LimitVerdict, ExcursionsAreRunsBeyondTheLimitWithTheirWorstPoint)
{
    // 11 samples over 100 m: 10 m apart. Runs at the first sample, in the middle and at the last sample.
    const TLVFile file = sweep(0, 0, {-10, -20, -25, -9, -5, -9, -25, -15, -25, -25, -14}, -15);
    const lumo::LimitVerdict v = lumo::judge(file);
    EXPECT_EQ(v.verdict, lumo::Verdict::Fail);
    ASSERT_TRUE(v.worst);
    EXPECT_EQ(v.worst->index, 4u);
    EXPECT_DOUBLE_EQ(v.worst->x, 40);
    EXPECT_DOUBLE_EQ(v.margin, -10);
    struct Run {
        std::size_t first, last, worst;
    };
    const Run expected[] = {{0, 0, 0}, {3, 5, 4}, {10, 10, 10}}; // -15 at sample 7 lies on the limit
    ASSERT_EQ(v.excursions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(v.excursions[i].first.index, expected[i].first) << i;
        EXPECT_EQ(v.excursions[i].last.index, expected[i].last) << i;
        EXPECT_EQ(v.excursions[i].worst.index, expected[i].worst) << i;
    }
    EXPECT_DOUBLE_EQ(v.excursions[1].last.x, 50);
}

TEST(LimitVerdict, WorstIsTheFirstOfEqualSamplesAndAnOverrideReplacesTheStoredLimit)
{
    const TLVFile file = sweep(1, 1, {1.1f, 1.4f, 1.2f, 1.4f, 1.0f}, 1.5f);
    const lumo::LimitVerdict stored = lumo::judge(file);
    EXPECT_EQ(stored.verdict, lumo::Verdict::Pass);
    ASSERT_TRUE(stored.worst);
    EXPECT_EQ(stored.worst->index, 1u);
    EXPECT_DOUBLE_EQ(stored.worst->x, 1450); // MHz: 1400 + 200 * 1/4

    const lumo::LimitVerdict overridden = lumo::judge(file, 1.3);
    EXPECT_EQ(overridden.verdict, lumo::Verdict::Fail);
    EXPECT_DOUBLE_EQ(overridden.limit, 1.3);
    EXPECT_EQ(overridden.excursions.size(), 2u);
}
