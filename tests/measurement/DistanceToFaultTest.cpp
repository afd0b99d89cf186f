#include "measurement/DistanceToFault.h"

#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

struct Reflection {
    double gamma;
    double metres;
};

struct Band {
    std::vector<double> hz;
    std::vector<std::complex<double>> s11;
};

// S11 of reflections on a line of velocity factor vf and one-way loss (dB/100 m) at evenly spaced points.
Band reflections(std::initializer_list<Reflection> list, double vf, double f0, double f1, int n,
                 double loss = 0)
{
    Band b;
    for (int k = 0; k < n; ++k) {
        const double f = f0 + (f1 - f0) * k / (n - 1);
        std::complex<double> s;
        for (const Reflection &r : list) {
            const double delay = 2 * r.metres / (lumo::speedOfLight * vf);
            const double attenuation = std::pow(10.0, -2 * loss * r.metres / 100 / 20);
            s += r.gamma * attenuation * std::polar(1.0, -2 * std::numbers::pi * f * delay);
        }
        b.hz.push_back(f);
        b.s11.push_back(s);
    }
    return b;
}

// The highest point of the distance sweep within `window` metres of `at`.
std::pair<double, double> peakNear(const lumo::Sweep &s, double at, double window)
{
    std::pair<double, double> best{0, -1e9};
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(s.positions[i] - at) <= window && s.returnLoss[i] > best.second)
            best = {s.positions[i], s.returnLoss[i]};
    }
    return best;
}

} // namespace

TEST(DistanceToFault, FindsTwoReflectionsAtTheirDistancesAndStrengthsInEveryWindow)
{
    const Band b = reflections({{0.5, 12.5}, {0.1, 31}}, 0.85, 100e6, 1e9, 1001);
    for (const lumo::DtfWindow w :
         {lumo::DtfWindow::Rectangular, lumo::DtfWindow::Hann, lumo::DtfWindow::Kaiser}) {
        SCOPED_TRACE(std::string(lumo::dtfWindowName(w)));
        lumo::DtfOptions o;
        o.velocityFactor = 0.85;
        o.window = w;
        o.rangeM = 60;
        o.points = 2001;
        const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
        ASSERT_TRUE(r.sweep) << r.error;
        EXPECT_FALSE(r.lowPass);
        EXPECT_GE(r.transformSize, 4096u);
        EXPECT_GT(r.resolutionM, 0.1);
        EXPECT_LT(r.resolutionM, 1.0);
        for (const Reflection &want : {Reflection{0.5, 12.5}, Reflection{0.1, 31}}) {
            const auto [at, db] = peakNear(*r.sweep, want.metres, 3 * r.resolutionM);
            EXPECT_NEAR(at, want.metres, r.resolutionM);
            EXPECT_NEAR(db, 20 * std::log10(want.gamma), 1.0);
        }
        // Away from both reflections the line is quiet.
        EXPECT_LT(peakNear(*r.sweep, 50, 5).second, -30);
    }
}

TEST(DistanceToFault, LowPassModeWhenTheFrequenciesAreHarmonics)
{
    const Band b = reflections({{1.0, 20}}, 0.66, 2e6, 1e9, 500); // 2, 4, ... 1000 MHz
    lumo::DtfOptions o;
    o.velocityFactor = 0.66;
    o.rangeM = 40;
    const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
    ASSERT_TRUE(r.sweep) << r.error;
    EXPECT_TRUE(r.lowPass);
    const auto [at, db] = peakNear(*r.sweep, 20, 3);
    EXPECT_NEAR(at, 20, r.resolutionM);
    EXPECT_NEAR(db, 0, 1.0); // a total reflection reads 0 dB
}

TEST(DistanceToFault, LossCompensationRestoresALossyLinesReflection)
{
    const double loss = 6; // dB per 100 m, one way: 6 dB lost there and back at 50 m
    const Band b = reflections({{0.5, 50}}, 0.85, 100e6, 1e9, 1001, loss);
    lumo::DtfOptions o;
    o.velocityFactor = 0.85;
    o.rangeM = 100;
    const double uncompensated = peakNear(*lumo::distanceToFault(b.hz, b.s11, o).sweep, 50, 2).second;
    o.lossDbPer100m = loss;
    const double compensated = peakNear(*lumo::distanceToFault(b.hz, b.s11, o).sweep, 50, 2).second;
    EXPECT_NEAR(uncompensated, 20 * std::log10(0.5) - 6, 1.0);
    EXPECT_NEAR(compensated, 20 * std::log10(0.5), 1.0);
}

TEST(DistanceToFault, RefusesWhatItCannotTransform)
{
    const Band b = reflections({{0.5, 10}}, 0.85, 100e6, 1e9, 101);
    struct Case {
        std::function<void(lumo::DtfOptions &, Band &)> change;
        const char *says;
    };
    const Case cases[] = {
        {[](lumo::DtfOptions &o, Band &) { o.rangeM = 2e9; }, "range"},
        {[](lumo::DtfOptions &o, Band &) { o.mode = lumo::DtfMode::LowPass; }, "harmonics"},
        {[](lumo::DtfOptions &, Band &x) {
             x.s11[7] = {std::nan(""), 0};
         },
         "finite"},
        {[](lumo::DtfOptions &, Band &x) {
             x.s11[3] = {1e308 * 10, 0};
         },
         "finite"},
        {[](lumo::DtfOptions &o, Band &) { o.velocityFactor = 0; }, "velocity"},
        {[](lumo::DtfOptions &o, Band &) { o.points = 1; }, "points"},
        {[](lumo::DtfOptions &o, Band &) { o.lossDbPer100m = -1; }, "loss"},
        {[](lumo::DtfOptions &, Band &x) { x.hz[50] += 3e6; }, "evenly spaced"},
        {[](lumo::DtfOptions &, Band &x) { x.hz.resize(1); }, "at least 2"},
    };
    for (const Case &c : cases) {
        lumo::DtfOptions o;
        Band x = b;
        c.change(o, x);
        const lumo::DtfResult r = lumo::distanceToFault(x.hz, x.s11, o);
        EXPECT_FALSE(r.sweep);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

TEST(DistanceToFault, WritesADistanceSweepWithItsParametersInTheHeader)
{
    const Band b = reflections({{0.5, 12.5}}, 0.85, 100e6, 1e9, 1001);
    lumo::DtfOptions o;
    o.velocityFactor = 0.85;
    o.lossDbPer100m = 4.5;
    o.rangeM = 60;
    o.points = 601;
    const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
    ASSERT_TRUE(r.sweep) << r.error;
    const lumo::DtfMeasurement made = lumo::measurementFromDtf(r, b.hz, o);
    ASSERT_TRUE(made.file) << made.error;
    EXPECT_TRUE(made.warnings.empty());
    TLVFile file = *made.file;
    std::vector<std::uint8_t> bytes;
    file.saveToStream(bytes);
    TLVFile back;
    ASSERT_TRUE(back.loadFromStream(bytes));
    EXPECT_EQ(back.dataHeader.dtfType, 0);
    EXPECT_EQ(back.header.modeType, 0);
    EXPECT_EQ(back.dataHeader.dataCount, 601);
    EXPECT_EQ(back.dataHeader.relativeVelocity, 850);
    EXPECT_EQ(back.dataHeader.cableLoss, 45); // thousandths of a dB per metre
    EXPECT_FLOAT_EQ(back.header2.distance, 60);
    EXPECT_EQ(back.dataHeader.centerFreq, 550000u);
    EXPECT_EQ(back.dataHeader.span, 900000000u);
    EXPECT_NEAR(back.header2.resolutionDistanceinM, r.resolutionM, 1e-4);
    EXPECT_NEAR(back.dtf_rl.values[125], r.sweep->returnLoss[125], 1e-4);
}

namespace {

// The strongest point of a distance sweep: its position and return loss.
std::pair<double, double> strongest(const lumo::Sweep &s)
{
    const auto top = std::max_element(s.returnLoss.begin(), s.returnLoss.end());
    const auto i = static_cast<std::size_t>(top - s.returnLoss.begin());
    return {s.positions[i], *top};
}

struct Misreading {
    double db = 0;     // worst shortfall or excess of the strongest point, dB
    double metres = 0; // worst distance of the strongest point from the reflection, in output spacings
};

// A single reflection of `db` moved across one output spacing at several places, for a point count: the
// worst reading of the distance sweep.
Misreading worstReading(const lumo::DtfOptions &o, double f0, double f1, int n, double db,
                        bool negative = false)
{
    Misreading worst;
    const double spacing = o.rangeM / (o.points - 1);
    const auto centre = static_cast<double>(std::llround(0.55 * (o.points - 1)));
    for (const double offset : {-0.45, -0.2, 0.0, 0.25, 0.45}) {
        const double at = (centre + offset) * spacing;
        if (at < 0.05 * o.rangeM || at > 0.95 * o.rangeM)
            continue;
        const double gamma = (negative ? -1 : 1) * std::pow(10.0, db / 20);
        const Band b = reflections({{gamma, at}}, o.velocityFactor, f0, f1, n);
        const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
        if (!r.sweep) {
            ADD_FAILURE() << r.error;
            return worst;
        }
        const auto [x, read] = strongest(*r.sweep);
        worst.db = std::max(worst.db, std::abs(read - db));
        worst.metres = std::max(worst.metres, std::abs(x - at) / spacing);
    }
    return worst;
}

constexpr lumo::DtfWindow everyWindow[] = {lumo::DtfWindow::Rectangular, lumo::DtfWindow::Hann,
                                           lumo::DtfWindow::Kaiser};
constexpr int pointCounts[] = {2, 3, 7, 101, 201, 1001, 2001, 65535};

} // namespace

// A reflection between two output points once read up to 5.7 dB low, or vanished at a low point count: each
// point now holds the largest reflection of its cell. Tolerance: 0.2 dB, and the point holding the peak lies
// within half an output spacing (plus a hundredth for the parabola's placement) of the reflection.
TEST(DistanceToFault, NoPointCountOrPositionHidesOrWeakensAReflection)
{
    for (const lumo::DtfWindow w : everyWindow) {
        for (const int points : pointCounts) {
            SCOPED_TRACE(std::string(lumo::dtfWindowName(w)) + " × " + std::to_string(points) + " points");
            lumo::DtfOptions o;
            o.velocityFactor = 0.85;
            o.window = w;
            o.rangeM = 50; // of 63.7 m that the 2 MHz step allows
            o.points = points;
            o.mode = lumo::DtfMode::BandPass;
            const Misreading band = worstReading(o, 1e9, 3e9, 1001, -10);
            EXPECT_LE(band.db, 0.2);
            EXPECT_LE(band.metres, 0.51);
            // A denser sweep than the output, as when 2001 frequencies become 1001 points.
            const Misreading dense = worstReading(o, 1e9, 3e9, 2001, -10);
            EXPECT_LE(dense.db, 0.2);
            EXPECT_LE(dense.metres, 0.51);
            // Low-pass on harmonics of 2 MHz: a short reads as strongly as an open.
            o.mode = lumo::DtfMode::LowPass;
            const Misreading low = worstReading(o, 2e6, 2002e6, 1001, -10, true);
            EXPECT_LE(low.db, 0.2);
            EXPECT_LE(low.metres, 0.51);
        }
    }
}

TEST(DistanceToFault, TwoFaultsOfASyntheticCableSurviveEveryPointCount)
{
    // 1-3 GHz, 1001 points, velocity factor 0.85: -20 dB at 12 m and -10 dB at 31.5 m.
    const Band b = reflections({{0.1, 12}, {std::pow(10.0, -0.5), 31.5}}, 0.85, 1e9, 3e9, 1001);
    for (const int points : {101, 201, 1001}) {
        SCOPED_TRACE(points);
        lumo::DtfOptions o;
        o.points = points;
        const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
        ASSERT_TRUE(r.sweep) << r.error;
        const double spacing = r.rangeM / (points - 1);
        EXPECT_NEAR(peakNear(*r.sweep, 12, spacing).second, -20, 0.2);
        EXPECT_NEAR(peakNear(*r.sweep, 31.5, spacing).second, -10, 0.2);
        // The fine transform's peaks name both at their distances.
        int found = 0;
        for (const lumo::DtfReflection &f : r.reflections) {
            if (std::abs(f.metres - 12) < 0.05 && std::abs(f.returnLossDb + 20) < 0.2)
                ++found;
            if (std::abs(f.metres - 31.5) < 0.05 && std::abs(f.returnLossDb + 10) < 0.2)
                ++found;
        }
        EXPECT_EQ(found, 2);
    }
}

TEST(DistanceToFault, ModeIsChosenFromTheFrequenciesOrAsAsked)
{
    struct Case {
        double f0;
        lumo::DtfMode mode;
        bool lowPass;
        bool dcExtrapolated;
    };
    const Case cases[] = {
        {2e6, lumo::DtfMode::Auto, true, true},       // f, 2f, 3f, …
        {0, lumo::DtfMode::Auto, true, false},        // 0 Hz, f, 2f, …: 0 Hz is measured
        {1e9, lumo::DtfMode::Auto, false, false},     // not harmonics
        {2e6, lumo::DtfMode::BandPass, false, false}, // harmonics, but band-pass asked for
        {0, lumo::DtfMode::LowPass, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.f0);
        const Band b = reflections({{-0.5, 10}}, 0.85, c.f0, c.f0 + 2e6 * 500, 501);
        lumo::DtfOptions o;
        o.mode = c.mode;
        o.rangeM = 30;
        const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
        ASSERT_TRUE(r.sweep) << r.error;
        EXPECT_EQ(r.lowPass, c.lowPass);
        EXPECT_EQ(r.dcExtrapolated, c.dcExtrapolated);
        EXPECT_NEAR(peakNear(*r.sweep, 10, 1).second, 20 * std::log10(0.5), 0.2);
        const std::string said = lumo::dtfDescription(r, o);
        EXPECT_NE(said.find(c.lowPass ? "low-pass" : "band-pass"), std::string::npos) << said;
        EXPECT_NE(said.find("unambiguous range"), std::string::npos) << said;
        EXPECT_LE(lumo::dtfBriefDescription(r, o).size(), 63u);
        if (c.lowPass) { // the sign tells a short from an open
            const auto short10 = std::find_if(r.reflections.begin(), r.reflections.end(),
                                              [](const auto &f) { return std::abs(f.metres - 10) < 0.1; });
            ASSERT_NE(short10, r.reflections.end());
            EXPECT_TRUE(short10->negative);
        }
    }
    EXPECT_EQ(lumo::dtfModeFromName("Low-Pass"), lumo::DtfMode::LowPass);
    EXPECT_EQ(lumo::dtfModeFromName("bandpass"), lumo::DtfMode::BandPass);
    EXPECT_EQ(lumo::dtfModeFromName("auto"), lumo::DtfMode::Auto);
    EXPECT_FALSE(lumo::dtfModeFromName("highpass"));
}

TEST(DistanceToFault, ARangeBeyondTheUnambiguousOneIsCutWithAWarning)
{
    const Band b = reflections({{0.5, 10}}, 0.85, 1e9, 3e9, 1001); // 63.7 m unambiguous
    lumo::DtfOptions o;
    o.rangeM = 500;
    const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
    ASSERT_TRUE(r.sweep) << r.error;
    EXPECT_DOUBLE_EQ(r.rangeM, r.maxRangeM);
    EXPECT_DOUBLE_EQ(r.sweep->positions.back(), r.maxRangeM);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("beyond"), std::string::npos);
}

TEST(DistanceToFault, ASweepThatNoDistanceSweepCanHoldIsRefusedNotCrashed)
{
    // A step of 1e-40 Hz allows 1.27e48 m.
    const std::vector<double> hz{1e-40, 2e-40, 3e-40};
    const std::vector<std::complex<double>> s11(3, {0.5, 0});
    const lumo::DtfResult r = lumo::distanceToFault(hz, s11, lumo::DtfOptions{});
    EXPECT_FALSE(r.sweep);
    EXPECT_NE(r.error.find("more than a distance sweep can hold"), std::string::npos) << r.error;
    const lumo::DtfMeasurement made = lumo::measurementFromDtf(r, hz, lumo::DtfOptions{});
    EXPECT_FALSE(made.file);
    EXPECT_FALSE(made.error.empty());
}

TEST(DistanceToFault, ABandWiderThanTheHeaderHoldsIsNamedNotClamped)
{
    const Band b = reflections({{0.5, 0.1}}, 0.85, 1e9, 36e9, 1001); // a 35 GHz span
    lumo::DtfOptions o;
    const lumo::DtfResult r = lumo::distanceToFault(b.hz, b.s11, o);
    ASSERT_TRUE(r.sweep) << r.error;
    const lumo::DtfMeasurement made = lumo::measurementFromDtf(r, b.hz, o);
    ASSERT_TRUE(made.file) << made.error;
    EXPECT_EQ(made.file->dataHeader.span, 0u);
    EXPECT_EQ(made.file->dataHeader.centerFreq, 18500000u); // kHz: fits
    ASSERT_EQ(made.warnings.size(), 1u);
    EXPECT_NE(made.warnings[0].find("span"), std::string::npos);
}
