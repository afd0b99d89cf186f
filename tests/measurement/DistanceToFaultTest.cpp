#include "measurement/DistanceToFault.h"

#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <cmath>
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
        {[](lumo::DtfOptions &o, Band &) { o.rangeM = 1e6; }, "beyond"},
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
    TLVFile file = lumo::measurementFromDtf(r, b.hz, o);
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
