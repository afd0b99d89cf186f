// Limit verdicts of crafted sweeps: above, on and below the limit in both units, a limit that is not a
// number, too few samples, and the worst point, margin and excursions that come with the verdict.
#include "measurement/LimitVerdict.h"
#include "FileBuilder.h"
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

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
         12, // judged as return loss: 12 dB, 3 dB short of 15 dB
         -3},
        {"distance rl on", 0, 2, {-40, -15, -30, -35}, -15, JudgedTrace::ReturnLoss, Verdict::Pass, 15, 0},
        {"distance rl below", 0, 0, {-40, -20, -30, -35}, -15, JudgedTrace::ReturnLoss, Verdict::Pass, 20, 5},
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
        {"limit not a number", 0, 0, {-40, -12}, qnan, JudgedTrace::ReturnLoss, Verdict::None, 12, NAN},
        // A single reading (a one-frequency file) is judged like any other.
        {"one sample beyond", 0, 0, {-3}, -15, JudgedTrace::ReturnLoss, Verdict::Fail, 3, -12},
        {"one sample within", 1, 1, {1.2f}, 1.5f, JudgedTrace::Vswr, Verdict::Pass, 1.2f, 0.3f},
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

namespace {

// The same cable as a Touchstone file: |S11| at 1400 ... 1600 MHz.
TLVFile touchstoneSweep(const std::vector<double> &magnitudes)
{
    auto data = std::make_shared<lumo::TouchstoneData>();
    for (std::size_t i = 0; i < magnitudes.size(); ++i) {
        data->frequencyHz.push_back(1400e6 + 200e6 * double(i) / double(magnitudes.size() - 1));
        data->s11.emplace_back(magnitudes[i], 0);
    }
    lumo::SourcedMeasurement m = lumo::measurementFromTouchstone(data, 1, "cable.s1p");
    EXPECT_TRUE(m.file) << m.reason;
    m.file->header.modeType = 2; // the return-loss view
    return *m.file;
}

double reflectionOfDb(double db)
{
    return std::pow(10.0, db / 20);
}

float vswrOfDb(double db)
{
    const double g = reflectionOfDb(db);
    return float((1 + g) / (1 - g));
}

} // namespace

TEST(LimitVerdict, AReturnLossLimitIsAMagnitudeOnEveryKindOfFile)
{
    // One cable whose worst reflection is -18 dB (return loss 18 dB), another whose worst is -22 dB, each as
    // a distance sweep (samples 20 log10 |Γ|), a frequency sweep in its return-loss view (positive return
    // loss derived from the stored VSWR) and a Touchstone file (20 log10 |S11|). Limits of 20 and -20 both
    // mean "return loss at least 20 dB"; 15 and -15 both pass either cable.
    struct Cable {
        const char *name;
        double worstDb;
    };
    for (const Cable cable : {Cable{"bad", -18}, Cable{"good", -22}}) {
        const std::vector<double> db = {-35, -30, cable.worstDb, -28, -33};
        std::vector<float> reflectionDb, vswr;
        std::vector<double> magnitude;
        for (const double d : db) {
            reflectionDb.push_back(float(d));
            vswr.push_back(vswrOfDb(d));
            magnitude.push_back(reflectionOfDb(d));
        }
        const TLVFile files[] = {sweep(0, 0, reflectionDb, 0), sweep(1, 2, vswr, 0),
                                 touchstoneSweep(magnitude)};
        const char *kinds[] = {"distance", "frequency", "touchstone"};
        for (std::size_t k = 0; k < std::size(files); ++k) {
            for (const double limit : {20.0, -20.0, 15.0, -15.0}) {
                SCOPED_TRACE(std::string(cable.name) + " " + kinds[k] + " limit " + std::to_string(limit));
                const lumo::LimitVerdict v = lumo::judge(files[k], limit);
                EXPECT_EQ(v.trace, lumo::JudgedTrace::ReturnLoss);
                EXPECT_EQ(v.limit, std::fabs(limit));
                const bool fails = -cable.worstDb < std::fabs(limit);
                EXPECT_EQ(v.verdict, fails ? lumo::Verdict::Fail : lumo::Verdict::Pass);
                ASSERT_TRUE(v.worst);
                EXPECT_EQ(v.worst->index, 2u);
                // Reported as return loss, a positive number, to 1e-4 dB (the frequency file stores a
                // single).
                EXPECT_NEAR(v.worst->value, -cable.worstDb, 1e-4);
                EXPECT_NEAR(v.margin, -cable.worstDb - std::fabs(limit), 1e-4);
            }
        }
    }
}

TEST(LimitVerdict, AVswrLimitBelowOneGivesNoVerdictWithItsReason)
{
    // A distance sweep with a -20 dB return-loss limit, switched to the VSWR view: the limit is kept as it is
    // and drawn so, but -20 cannot be a VSWR.
    struct Case {
        float limit;
        lumo::Verdict verdict;
        lumo::NoVerdictReason reason;
        const char *text;
    };
    const Case cases[] = {
        {-20, lumo::Verdict::None, lumo::NoVerdictReason::NotAValue, "limit -20 is not a VSWR value"},
        {0.9f, lumo::Verdict::None, lumo::NoVerdictReason::NotAValue, "limit 0.9 is not a VSWR value"},
        {0, lumo::Verdict::None, lumo::NoVerdictReason::NotAValue, "limit 0 is not a VSWR value"},
        {qnan, lumo::Verdict::None, lumo::NoVerdictReason::NoLimit, "no limit to judge against"},
        {1, lumo::Verdict::Fail, lumo::NoVerdictReason::None, ""},
        {1.5f, lumo::Verdict::Pass, lumo::NoVerdictReason::None, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        const lumo::LimitVerdict v = lumo::judge(sweep(0, 1, {-40, -25, -30}, c.limit));
        EXPECT_EQ(v.trace, lumo::JudgedTrace::Vswr);
        EXPECT_EQ(v.verdict, c.verdict);
        EXPECT_EQ(v.reason, c.reason);
        EXPECT_EQ(lumo::noVerdictText(v), c.text);
        EXPECT_EQ(std::isnan(v.margin), c.verdict == lumo::Verdict::None);
        EXPECT_EQ(v.excursions.empty(), c.verdict != lumo::Verdict::Fail);
    }
    // No sample to judge is a reason of its own; a single one is judged.
    EXPECT_EQ(lumo::judge(sweep(0, 0, {qnan}, -15)).reason, lumo::NoVerdictReason::TooFewSamples);
    EXPECT_EQ(lumo::noVerdictText(lumo::judge(sweep(0, 0, {qnan}, -15))), "no sample to judge");
    EXPECT_EQ(lumo::judge(sweep(0, 0, {-3}, -15)).reason, lumo::NoVerdictReason::None);
}

TEST(LimitVerdict, TotalReflectionIsAnInfiniteVswrThatFailsEveryLimit)
{
    // An open (0 dB) and uncalibrated data beyond it (+1.6 dB, |Γ| 1.2) on a distance sweep in its VSWR view;
    // a Touchstone file with |S11| of 1.2.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const TLVFile files[] = {sweep(0, 1, {-30, 0, -30}, 0), sweep(0, 1, {-30, 1.6f, -30}, 0),
                             touchstoneSweep({0.03, 1.2, 0.03})};
    for (const TLVFile &file : files) {
        for (const double limit : {1.0, 1.5, 1e9}) {
            SCOPED_TRACE(limit);
            const lumo::LimitVerdict v = lumo::judge(file, lumo::JudgedTrace::Vswr, limit);
            EXPECT_EQ(v.verdict, lumo::Verdict::Fail);
            ASSERT_TRUE(v.worst);
            EXPECT_EQ(v.worst->index, 1u);
            EXPECT_EQ(v.worst->value, inf);
            EXPECT_EQ(v.margin, -inf);
            ASSERT_EQ(v.excursions.size(), 1u);
            EXPECT_EQ(v.excursions[0].worst.value, inf);
        }
        // As return loss the same point is 0 dB or less: it fails a return-loss limit by at least its size.
        const lumo::LimitVerdict rl = lumo::judge(file, lumo::JudgedTrace::ReturnLoss, -20);
        EXPECT_EQ(rl.verdict, lumo::Verdict::Fail);
        EXPECT_LE(rl.margin, -20);
    }
}

TEST(LimitVerdict, ModeTypeShowingATraceOpensTheFileInIt)
{
    for (const std::uint16_t dtfType : {0, 1}) {
        TLVFile file = sweep(dtfType, 0, {1.2f, 1.3f}, 1.5f);
        for (const lumo::JudgedTrace trace : {lumo::JudgedTrace::Vswr, lumo::JudgedTrace::ReturnLoss}) {
            file.header.modeType = lumo::modeTypeShowing(file, trace);
            EXPECT_EQ(lumo::openingTrace(file), trace);
            EXPECT_EQ(file.header.modeType / 2, dtfType);
        }
    }
}
