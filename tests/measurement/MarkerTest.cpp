// chkMarker and roundTo2.
#include "FileBuilder.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <cmath>

using lumo::test::FileBuilder;

// Each case loads a fresh file and calls chkMarker on slot 4 three times: switched off, switched
// on without a position, and with a position already set. The middle is 120 / 2 = 60, or 33.5 / 2
// = 16.75 when the distance is 0; a centre of 1850001 becomes 1850.001.
TEST(ChkMarker, PutsANewMarkerInTheMiddleOnce)
{
    struct Case {
        std::uint16_t dtfType;
        std::uint16_t distance;
        float userDistance;
        std::uint32_t centerFreq;
        float expected;
    };
    const Case cases[] = {
        {0, 120, 50, 0, 60},                                         // distance sweep of 120 m
        {0, 0, 33.5f, 0, 16.75f},                                    // distance 0: userDistance
        {1, 0, 0, 1850000, 1850},                                    // frequency sweep: centre in MHz
        {1, 0, 0, 1850001, 1850.001f}, {4, 120, 50, 1850000, 12.5f}, // other domains keep the position
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dtfType);
        FileBuilder b;
        b.dtfType = c.dtfType;
        b.distance = c.distance;
        b.userDistance = c.userDistance;
        b.centerFreq = c.centerFreq;
        TLVFile file;
        ASSERT_TRUE(file.loadFromStream(b.bytes()));
        // A value unlike the computed middles, so the dtfType 4 case can show that the position
        // was left alone.
        file.markers[4].data.domainX = 12.5f;
        file.chkMarker(4); // off: nothing happens
        EXPECT_FALSE(file.markers[4].have);
        file.markers[4].use = true;
        file.chkMarker(4);
        EXPECT_TRUE(file.markers[4].have);
        EXPECT_EQ(file.markers[4].data.domainX, c.expected);
        // 3 is not an expected value in the table, so a recomputed middle would be noticed.
        file.markers[4].data.domainX = 3;
        file.chkMarker(4); // already has a position
        EXPECT_EQ(file.markers[4].data.domainX, 3);
    }
}

TEST(ChkMarker, IgnoresNumbersWithoutASlot)
{
    TLVFile file;
    const TLVDataMarker2Array before = file.markers;
    // 0 and 16 lie just outside the slots 1 to 15; comparing the whole array shows that no
    // neighbouring slot was touched.
    for (int idx : {-1, 0, 16, 1000})
        file.chkMarker(idx);
    EXPECT_EQ(file.markers, before);
}

TEST(RoundTo2, RoundsHundredthsToEven)
{
    // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12
    // and 0.38. 2.675 is stored slightly below the tie and so gives 2.67.
    const std::pair<double, double> cases[] = {
        {0.125, 0.12}, {0.135, 0.14},        {-0.000004, 0}, {0.00001, 0.0}, {-0.125, -0.12},
        {2.675, 2.67}, {1234.5678, 1234.57}, {-1.005, -1.0}, {0.375, 0.38},  {1e-5 * 0.99, 0},
        {0, 0},
    };
    for (const auto &[x, expected] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(roundTo2(x), expected);
    }
    // NaN compares unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(roundTo2(std::nan(""))));
}
