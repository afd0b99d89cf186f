#include "measurement/SweepCompare.h"
#include "measurement/CompareCsv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

lumo::Sweep distanceSweep(double first, double last, int n, double (*rl)(double))
{
    lumo::Sweep s;
    s.domain = lumo::SweepDomain::Distance;
    for (int i = 0; i < n; ++i) {
        const double x = first + (last - first) * i / (n - 1);
        s.positions.push_back(x);
        s.returnLoss.push_back(rl(x));
        s.vswr.push_back(1 + x / 100);
    }
    return s;
}

double slope(double x)
{
    return -40 + x / 10;
}
double slopeWithFault(double x)
{
    return slope(x) + (std::abs(x - 42) < 1e-9 ? 15 : 0);
}

} // namespace

// Sweeps of different point count and range line up by position; outside its range an overlay has no value.
TEST(SweepCompare, AlignsByPositionNotBySampleNumber)
{
    const lumo::Sweep main = distanceSweep(0, 100, 101, slope); // a sample each metre
    const lumo::Sweep visit = distanceSweep(20, 60, 9, slope);  // a sample each 5 m from 20 m
    const std::vector<double> aligned = lumo::alignTo(main, visit, lumo::SweepTrace::ReturnLoss);
    ASSERT_EQ(aligned.size(), 101u);
    for (int m : {0, 19, 61, 100})
        EXPECT_TRUE(std::isnan(aligned[static_cast<std::size_t>(m)])) << m;
    for (int m : {20, 23, 42, 60})
        EXPECT_NEAR(aligned[static_cast<std::size_t>(m)], slope(m), 1e-12) << m;
    EXPECT_NEAR(*lumo::valueAt(visit, lumo::SweepTrace::Vswr, 22.5), 1.225, 1e-12);
    EXPECT_FALSE(lumo::valueAt(visit, lumo::SweepTrace::Vswr, 60.5));
}

TEST(SweepCompare, DifferenceIsMainMinusOverlayWithItsLargestChange)
{
    const lumo::Sweep before = distanceSweep(0, 80, 81, slope);
    const lumo::Sweep after = distanceSweep(0, 100, 201, slopeWithFault); // a connector changed at 42 m
    const lumo::SweepDifference d = lumo::difference(after, before, lumo::SweepTrace::ReturnLoss);
    ASSERT_TRUE(d.peak);
    EXPECT_DOUBLE_EQ(after.positions[*d.peak], 42);
    EXPECT_NEAR(d.values[*d.peak], 15, 1e-9);
    EXPECT_NEAR(d.values[10], 0, 1e-9);
    EXPECT_TRUE(std::isnan(d.values[200])); // beyond the earlier visit's 80 m
}

TEST(SweepCompare, FrequencySweepsWithAnotherCentreOverlapOnlyWhereTheyShareTheBand)
{
    lumo::Sweep a;
    lumo::Sweep b;
    for (int i = 0; i <= 10; ++i) {
        a.positions.push_back(1700 + 30 * i); // 1700 … 2000 MHz
        b.positions.push_back(1800 + 40 * i); // 1800 … 2200 MHz
        a.vswr.push_back(1.5);
        b.vswr.push_back(1.2);
        a.returnLoss.push_back(-14);
        b.returnLoss.push_back(-20);
    }
    const lumo::SweepDifference d = lumo::difference(a, b, lumo::SweepTrace::Vswr);
    EXPECT_TRUE(std::isnan(d.values[3]));  // 1790 MHz
    EXPECT_NEAR(d.values[4], 0.3, 1e-12);  // 1820 MHz
    EXPECT_NEAR(d.values[10], 0.3, 1e-12); // 2000 MHz
}

TEST(SweepCompare, CsvHasAColumnPerSweepOnTheMainPositions)
{
    const lumo::Sweep main = distanceSweep(0, 4, 3, slope);  // 0, 2, 4 m
    const lumo::Sweep visit = distanceSweep(1, 3, 3, slope); // 1, 2, 3 m
    const std::string csv = lumo::compareCsvText({"after.dat", &main}, {{"before, 2025.dat", &visit}},
                                                 lumo::SweepTrace::ReturnLoss, true);
    EXPECT_EQ(csv, "position (m),after.dat,\"before, 2025.dat\",difference\r\n"
                   "0.000000,-40.000000,,\r\n"
                   "2.000000,-39.800000,-39.800000,0.000000\r\n"
                   "4.000000,-39.600000,,\r\n");
    const std::string comma = lumo::compareCsvText({"a", &main}, {}, lumo::SweepTrace::Vswr, true, ',');
    EXPECT_EQ(comma.substr(0, comma.find("\r\n", 20) + 2), "position (m);a\r\n0,000000;1,000000\r\n");
}

// Two files of the same band store its ends with rounding of their own: an overlay whose last point lies 8 Hz
// short of the main sweep's end (1 to 3 GHz) still has a value there. The ends are met within a millionth of
// the overlay's span (2 kHz here) and no farther; values at the ends are the end samples, exactly.
TEST(SweepCompare, EndsWithinAMillionthOfTheSpanMeet)
{
    auto band = [](double firstMHz, double lastMHz) {
        lumo::Sweep s;
        for (int i = 0; i <= 200; ++i) {
            s.positions.push_back(i == 200 ? lastMHz : firstMHz + (lastMHz - firstMHz) * i / 200);
            s.vswr.push_back(1.1 + i / 1000.0);
            s.returnLoss.push_back(-30 + i / 10.0);
        }
        return s;
    };
    const lumo::Sweep main = band(1000, 3000);
    const struct {
        const char *what;
        double firstMHz, lastMHz;
        bool firstMet, lastMet;
    } cases[] = {
        {"last point 8 Hz short", 1000, 3000 - 8e-6, true, true},
        {"first point 8 Hz late", 1000 + 8e-6, 3000, true, true},
        {"both ends 1.9 kHz inside", 1000 + 1.9e-3, 3000 - 1.9e-3, true, true},
        {"last point 2.1 kHz short", 1000, 3000 - 2.1e-3, true, false},
        {"first point 1 MHz late", 1001, 3000, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const lumo::Sweep overlay = band(c.firstMHz, c.lastMHz);
        const std::vector<double> aligned = lumo::alignTo(main, overlay, lumo::SweepTrace::Vswr);
        EXPECT_EQ(std::isnan(aligned.front()), !c.firstMet);
        EXPECT_EQ(std::isnan(aligned.back()), !c.lastMet);
        if (c.lastMet) {
            EXPECT_DOUBLE_EQ(aligned.back(), overlay.vswr.back());
        }
        const std::string csv = lumo::compareCsvText({"main", &main}, {{"overlay", &overlay}},
                                                     lumo::SweepTrace::ReturnLoss, true);
        const std::string lastRow = csv.substr(csv.rfind("\r\n", csv.size() - 3) + 2);
        EXPECT_EQ(lastRow, c.lastMet ? "3000.000000,-10.000000,-10.000000,0.000000\r\n"
                                     : "3000.000000,-10.000000,,\r\n");
    }
    EXPECT_FALSE(lumo::valueAt(main, lumo::SweepTrace::Vswr, std::nan("")));
}
