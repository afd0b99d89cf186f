/*
 * Draws compared sweeps into in-memory charts and reads the pixels back to check where each
 * overlay lands, in which colour, and against which scale a difference is shown. A test builds a
 * measurement, sets the render options and settings, calls compare to attach the overlays, then
 * draw to get the image. The pixel checks come after the drawing, because they rely on the
 * renderer's plot rectangle and the setting's start index. Two groups need no image: one checks
 * how the half range of a difference is rounded, the other stores theme colours in a configuration
 * file and loads them again.
 */
#include "render/ComparisonDrawing.h"
#include "RenderFixture.h"
#include "platform/IniFile.h"
#include "render/ChartImage.h"
#include "render/TLVRender.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using lumo::test::makeMeasurement;
using lumo::test::SweepRecipe;

namespace {

// A TColor keeps red in its lowest byte and blue in the third, the reverse of the usual RRGGBB
// reading: 0x654321 becomes red 0x21, green 0x43, blue 0x65.
QColor colorOf(TColor c)
{
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

// A sweep over [from, to] whose values swing between a and b at every sample: dense enough to fill each pixel
// column it crosses, so the trace shows its colour unblended.
lumo::Sweep zigzag(lumo::SweepDomain domain, double from, double to, double a, double b, int n = 20000)
{
    lumo::Sweep s;
    s.domain = domain;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the first sample on from and the last on to, so n must be at
        // least 2.
        s.positions.push_back(from + (to - from) * i / (n - 1));
        const double v = i % 2 ? a : b;
        // Both traces get the same values, so one sweep serves a return loss chart and a VSWR
        // chart alike.
        s.returnLoss.push_back(v);
        s.vswr.push_back(v);
    }
    return s;
}

class ComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ro.init();
        // current points into ro's own theme array, so a test that switches themes has to set it
        // again along with themeSet.
        ro.current = &ro.theme[rostBlack];
        st.init();
    }

    // Attaches the overlays to the setting, with the main sweep taken from lv. Tests that call
    // st.init() do so first and then compare. The overlays are taken by value, so a caller's
    // sweeps survive the moves below and can be compared a second time.
    void compare(const TLVFile &lv, std::vector<lumo::Sweep> overlays, bool difference = false)
    {
        std::vector<lumo::ChartOverlay> named;
        for (lumo::Sweep &s : overlays)
            named.push_back({std::move(s), QStringLiteral("visit.dat, 2025-01-01")});
        st.comparison = std::make_shared<const lumo::ChartComparison>(
            lumo::makeComparison(lumo::sweepFromMeasurement(lv), std::move(named), difference));
    }

    QImage draw(TLVFile &lv)
    {
        QImage image = lumo::makeChartImage(QSize(850, 400));
        lumo::drawChart(image, render, lv, 1.0f);
        return image;
    }

    // The canvas column where the plot shows a position.
    int columnOf(double position) const
    {
        // Linear interpolation between the first shown sample and the last one. With a start at 25
        // m and an end at 100 m, position 45 lies (45 - 25) / 75, about 0.27, of the plot's width
        // from its left edge. Tests set startDistance but this reads startIndex, so the chart has
        // to be drawn before the column is asked for.
        const std::vector<double> &p = st.comparison->main.positions;
        const double x0 = p[std::size_t(st.scale[st.drawType].startIndex)];
        const double x1 = p.back();
        return render.chartData.x() +
               int(std::lround((position - x0) / (x1 - x0) * render.chartData.width()));
    }

    // Whether a pixel of column x between rows top and bottom (plot fractions) is mostly green: an
    // antialiased line a pixel wide may share its colour between two rows.
    bool columnShowsGreen(const QImage &image, int x, double top, double bottom) const
    {
        const QRect &cd = render.chartData;
        for (int y = cd.y() + int(top * cd.height()); y <= cd.y() + int(bottom * cd.height()); ++y) {
            const QColor p = image.pixelColor(x, y);
            // A pure green line split evenly between two rows over black leaves about 127 in each,
            // which still passes 90; the limits on red and blue keep out greys and other bright
            // colours.
            if (p.green() >= 90 && p.red() < 50 && p.blue() < 50)
                return true;
        }
        return false;
    }

    // Whether a pixel of column x between rows top and bottom (plot fractions) shows the colour.
    bool columnShows(const QImage &image, int x, double top, double bottom, const QColor &c) const
    {
        const QRect &cd = render.chartData;
        for (int y = cd.y() + int(top * cd.height()); y <= cd.y() + int(bottom * cd.height()); ++y) {
            const QColor p = image.pixelColor(x, y);
            // Each channel may be off by 40, which allows for some blending at the edges of a line
            // while still telling the theme's colours apart.
            if (std::abs(p.red() - c.red()) <= 40 && std::abs(p.green() - c.green()) <= 40 &&
                std::abs(p.blue() - c.blue()) <= 40)
                return true;
        }
        return false;
    }

    // render is given the addresses of ro and st, so both are declared before it: they are then
    // constructed earlier and destroyed later than the renderer that points at them.
    TRenderOption ro;
    TRenderSetting st;
    TLVRender render{&ro, &st};
};

} // namespace

TEST_F(ComparisonTest, OverlaysArePlacedByPositionAndNotDrawnOutsideTheirRange)
{
    struct Case {
        const char *name;
        SweepRecipe main;
        TLVRenderType trace;
        double startDistance;
        lumo::Sweep overlay;
        // Positions at which the overlay must or must not appear, in the unit of the sweep's
        // domain: metres for distance, MHz for frequency.
        std::vector<double> inside;
        std::vector<double> outside;
        double top, bottom; // rows of the overlay's values, as plot fractions
    };
    const auto distance = lumo::SweepDomain::Distance;
    const auto frequency = lumo::SweepDomain::Frequency;
    SweepRecipe feeder;
    // The main traces are flat and lie away from the overlays' values, here -45 dB against -10 to
    // -20 dB, so they cannot cover the pixels being looked for.
    feeder.sample = [](int) { return -45.0f; };
    SweepRecipe shortFeeder = feeder;
    shortFeeder.count = 337;
    shortFeeder.distance = 80;
    SweepRecipe antenna;
    antenna.dtfType = 1;
    antenna.sample = [](int) { return 1.05f; };
    // The fractions follow from the initial scales. Return loss runs from 0 down to -60 dB, so -10
    // and -20 dB lie at 10/60 and 20/60 of the height; VSWR runs from 2 down to 1, so 1.7 and 1.5
    // lie at 3/10 and 5/10. The antenna sweep covers 850 to 950 MHz, which leaves 855 and 865 on
    // the plot but before the overlay's start at 870.
    const Case cases[] = {
        {"shorter overlay, other point count",
         feeder,
         lvrtRL,
         0,
         zigzag(distance, 20, 60, -10, -20),
         {25, 40, 55},
         {10, 70, 90},
         10 / 60.0,
         20 / 60.0},
        {"start distance moves both",
         feeder,
         lvrtRL,
         25,
         zigzag(distance, 20, 60, -10, -20),
         {30, 45, 55},
         {65, 90},
         10 / 60.0,
         20 / 60.0},
        {"overlay longer than the main sweep",
         shortFeeder,
         lvrtRL,
         0,
         zigzag(distance, 0, 150, -10, -20, 40000),
         {5, 40, 75},
         {},
         10 / 60.0,
         20 / 60.0},
        {"frequency sweep with another centre",
         antenna,
         lvrtVSWR,
         0,
         zigzag(frequency, 870, 1000, 1.5, 1.7),
         {880, 900, 940},
         {855, 865},
         3 / 10.0,
         5 / 10.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TLVFile lv = makeMeasurement(c.main);
        // init puts the draw type back to VSWR, so it has to run before the case's own trace and
        // start distance are set.
        st.init();
        st.drawType = c.trace;
        st.scale[c.trace].startDistance = c.startDistance;
        compare(lv, {c.overlay});
        const QImage image = draw(lv);
        const QColor color = colorOf(ro.theme[rostBlack].overlay[0]);
        for (double p : c.inside)
            EXPECT_TRUE(columnShows(image, columnOf(p), c.top - 0.02, c.bottom + 0.02, color)) << p;
        // Outside its range the overlay must be missing from the full height of the column, not
        // just from its band.
        for (double p : c.outside)
            EXPECT_FALSE(columnShows(image, columnOf(p), 0, 1, color)) << p;
    }
}

TEST_F(ComparisonTest, EachOverlayHasItsThemeColourInBothThemes)
{
    for (TRenderOptionType theme : {rostBlack, rostWhite}) {
        SCOPED_TRACE(int(theme));
        ro.themeSet = theme;
        ro.current = &ro.theme[theme];
        SweepRecipe setup;
        // The count passes through a 16-bit header field in makeMeasurement, so 20000 is dense
        // enough to fill the columns and still fits.
        setup.count = 20000;
        setup.sample = [](int i) { return i % 2 ? -53.0f : -57.0f; };
        TLVFile lv = makeMeasurement(setup);
        st.init();
        st.drawType = lvrtRL;
        // Overlay k swings in its own band, 12 dB apart, so the bands never meet.
        std::vector<lumo::Sweep> overlays;
        for (int k = 0; k < 4; ++k)
            overlays.push_back(zigzag(lumo::SweepDomain::Distance, 0, 100, -3 - 12 * k, -9 - 12 * k));
        compare(lv, overlays);
        const QImage image = draw(lv);
        const QColor main = colorOf(ro.theme[theme].chartSeires);
        // For k = 2 the overlay swings between -27 and -33 dB, so its band is 27/60 to 33/60 of
        // the height. The main trace stays between -53 and -57 dB, below the last band, which ends
        // at -45 dB.
        for (int k = 0; k < 4; ++k) {
            const QColor color = colorOf(ro.theme[theme].overlay[std::size_t(k)]);
            const double top = (3 + 12 * k) / 60.0;
            const double bottom = (9 + 12 * k) / 60.0;
            EXPECT_TRUE(columnShows(image, columnOf(30), top, bottom, color)) << k;
            EXPECT_FALSE(columnShows(image, columnOf(30), top, bottom, main)) << k;
        }
        // The main trace lies on top, in its own colour.
        EXPECT_TRUE(columnShows(image, columnOf(30), 52 / 60.0, 58 / 60.0, main));
    }
    // Were the two default sets equal, the loop above could not show that each theme uses its own
    // colours.
    EXPECT_NE(ro.theme[rostBlack].overlay, ro.theme[rostWhite].overlay);
}

TEST_F(ComparisonTest, DifferenceIsDrawnAgainstItsOwnScale)
{
    // Main flat at -40 dB; the other visit reads 4 dB lower around 42 m: main minus it is +4 dB there.
    SweepRecipe setup;
    setup.count = 1001;
    setup.sample = [](int) { return -40.0f; };
    TLVFile lv = makeMeasurement(setup);
    lumo::Sweep visit = lumo::sweepFromMeasurement(lv);
    // Samples from 40 to 44 m form a plateau, so the peak may be reported at any of them; that is
    // why its position is checked to within 2.01 m.
    for (std::size_t i = 0; i < visit.size(); ++i)
        if (std::abs(visit.positions[i] - 42) <= 2)
            visit.returnLoss[i] = -44;
    // Pure green reads the same in either byte order and is what columnShowsGreen looks for.
    ro.theme[rostBlack].difference = 0x00ff00;
    st.drawType = lvrtRL;
    compare(lv, {visit}, true);

    const lumo::SweepDifference &d = st.comparison->differenceFor(lumo::SweepTrace::ReturnLoss);
    ASSERT_TRUE(d.peak);
    EXPECT_NEAR(st.comparison->main.positions[*d.peak], 42, 2.01);
    EXPECT_DOUBLE_EQ(d.values[*d.peak], 4);
    EXPECT_DOUBLE_EQ(lumo::differenceHalfRange(d.values, lumo::SweepTrace::ReturnLoss), 5);

    const QImage image = draw(lv);
    // +4 of a +-5 scale: a tenth of the plot's height from the top.
    EXPECT_TRUE(columnShowsGreen(image, columnOf(42), 0.08, 0.12));
    // At 20 m both visits agree, so the difference is zero and nothing green may appear in the
    // upper half away from the middle.
    EXPECT_FALSE(columnShowsGreen(image, columnOf(20), 0.15, 0.45));
    // One column may fall into a gap of the dashes, so the neighbouring column is accepted as
    // well.
    EXPECT_TRUE(columnShowsGreen(image, columnOf(20), 0.48, 0.52) ||
                columnShowsGreen(image, columnOf(21), 0.48, 0.52)); // the dashed zero line

    // Without "Difference" the same comparison draws no difference trace.
    compare(lv, {visit}, false);
    EXPECT_FALSE(columnShowsGreen(draw(lv), columnOf(42), 0.05, 0.45));
}

TEST(ComparisonScale, HalfRangeRoundsUpToOneTwoThreeFive)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> values;
        lumo::SweepTrace trace;
        double expected;
    };
    // The largest magnitude counts whatever its sign, so -12 gives 20, and a value already on a
    // step keeps it, as 10 does. Small values stop at a floor of 1 for return loss and 0.1 for
    // VSWR: 0.3 dB gives 1, not 0.3 or 0.5. NaN is passed over, and a list with no usable value
    // gives the floor.
    const Case cases[] = {
        {{0.3, -0.2}, lumo::SweepTrace::ReturnLoss, 1}, {{1.5}, lumo::SweepTrace::ReturnLoss, 2},
        {{-3.2, nan}, lumo::SweepTrace::ReturnLoss, 5}, {{27.65}, lumo::SweepTrace::ReturnLoss, 30},
        {{7}, lumo::SweepTrace::ReturnLoss, 10},        {{10}, lumo::SweepTrace::ReturnLoss, 10},
        {{-12}, lumo::SweepTrace::ReturnLoss, 20},      {{0.05}, lumo::SweepTrace::Vswr, 0.1},
        {{0.12}, lumo::SweepTrace::Vswr, 0.2},          {{nan}, lumo::SweepTrace::Vswr, 0.1},
        {{}, lumo::SweepTrace::ReturnLoss, 1},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(lumo::differenceHalfRange(c.values, c.trace), c.expected, 1e-12);
}

TEST(ComparisonColours, KeptInTheConfigurationPerTheme)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    {
        // A file written before compared sweeps existed: each theme takes its own defaults.
        lumo::IniFile ini(path);
        ini.writeInteger(QStringLiteral("Config"), QStringLiteral("titlesize"), 13);
        ASSERT_TRUE(ini.save());
    }
    TRenderOption ro;
    ro.init();
    // Copied before loading, so that the comparison below is with the values init gave.
    const TRenderOption defaults = ro;
    ro.loadFromFile(path);
    EXPECT_EQ(ro.theme[rostBlack].overlay, defaults.theme[rostBlack].overlay);
    EXPECT_EQ(ro.theme[rostWhite].overlay, defaults.theme[rostWhite].overlay);
    EXPECT_EQ(ro.theme[rostWhite].difference, defaults.theme[rostWhite].difference);

    // One colour is changed in each theme, so a value written to the wrong section would show up
    // after the reload.
    ro.theme[rostWhite].overlay[2] = 0x123456;
    ro.theme[rostBlack].difference = 0x654321;
    ASSERT_TRUE(ro.saveToFile(path));
    // Keys count from 1 while the array counts from 0, so overlay[2] is stored as overlay3.
    EXPECT_EQ(lumo::IniFile(path).readInteger(QStringLiteral("Config_White"), QStringLiteral("overlay3"), 0),
              0x123456);
    TRenderOption again;
    again.init();
    again.loadFromFile(path);
    EXPECT_EQ(again.theme[rostWhite].overlay[2], 0x123456u);
    EXPECT_EQ(again.theme[rostBlack].difference, 0x654321u);
}
