// The renderer's kept layer of the still chart parts: a draw served from it gives the same pixels and the
// same write-backs as a draw that paints everything, and any change of what the still parts show reaches the
// next draw.
#include "RenderFixture.h"
#include "measurement/Sweep.h"
#include "platform/IniFile.h"
#include "render/ChartComparison.h"
#include "render/ChartImage.h"
#include "render/TLVRender.h"

#include <QLocale>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using lumo::test::setMarker;

namespace {

// One combination of theme, line style, sweep kind and extras that a chart is built from; name
// only labels failures.
struct Look {
    const char *name;
    TRenderOptionType theme;
    int style; // the theme's chartLineWidth
    int dtfType;
    TLVRenderType drawType;
    bool comparison;
    bool titleSelected;
};

// A sweep of 6,000 samples, denser than the plot's columns: the reduced and the thick trace are drawn.
TLVFile measurement(const Look &look)
{
    // The samples are repeatable, with no random source: wave runs from 0 to just below 1 and
    // jumps between neighbours. For i = 1 it is 563 / 613, about 0.92, which gives a return loss
    // of about -16.6 in a distance sweep.
    TLVFile src;
    src.dataHeader.dtfType = std::uint16_t(look.dtfType);
    src.dataHeader.dataCount = 6000;
    src.dataHeader.distance = 100;
    src.dataHeader.userDistance = 100;
    src.dataHeader.centerFreq = 900000;
    src.dataHeader.span = 100000000;
    src.dataHeader.cable = 2;
    src.dataHeader.relativeVelocity = 880;
    src.header.latitude = 37.5f;
    src.header.logitude = 127.25f;
    src.header2.title = "Feeder A";
    src.header2.subTitle = "Sector 2";
    src.dataTrail.limit = look.drawType == lvrtRL ? -22.0f : 1.4f;
    for (int i = 0; i < 6000; ++i) {
        const float wave = float((i * 7919) % 613) / 613.0f;
        // Return loss in distance sweeps, VSWR in frequency sweeps.
        src.data.push_back(look.dtfType == 0 ? -35.0f + 20.0f * wave : 1.1f + 0.6f * wave);
    }
    // Saving and loading again hands the tests a measurement in the state that loadFromStream
    // leaves, not one filled in by hand.
    std::vector<std::uint8_t> bytes;
    src.saveToStream(bytes);
    TLVFile lv;
    lv.loadFromStream(bytes);
    return lv;
}

// One chart with everything a renderer reads and writes.
struct Chart {
    explicit Chart(const Look &look)
    {
        // The order matters: the configuration is loaded over the initial values, and only then
        // are the theme and line width set, so that loading cannot overwrite them. current must
        // point into this chart's own theme array.
        ro.init();
        ro.loadFromFile(lumo::IniFile::fromBytes(lumo::defaultConfigText().toUtf8())); // both real themes
        ro.themeSet = look.theme;
        ro.current = &ro.theme[look.theme];
        ro.current->chartLineWidth = look.style;
        st.init();
        st.drawType = look.drawType;
        lv = measurement(look);
        // The x axis starts at 0 in a distance sweep and at 850 in a frequency sweep, and is 100
        // wide in both. The markers therefore sit at 20, 55 and 80, or at 870, 905 and 930.
        const float x0 = look.dtfType == 0 ? 0.0f : 850.0f;
        const float span = 100.0f;
        setMarker(lv, 1, 0, x0 + 0.2f * span);
        setMarker(lv, 2, 1, x0 + 0.55f * span, 1);
        setMarker(lv, 5, 0, x0 + 0.8f * span);
        if (look.comparison) {
            // The second sweep is a shifted copy, 3 lower in return loss and 0.1 higher in VSWR,
            // so its trace does not coincide with the first in either kind of chart.
            lumo::Sweep other = lumo::sweepFromMeasurement(lv);
            for (double &v : other.returnLoss)
                v -= 3;
            for (double &v : other.vswr)
                v += 0.1;
            st.comparison = std::make_shared<const lumo::ChartComparison>(lumo::makeComparison(
                lumo::sweepFromMeasurement(lv), {{other, QStringLiteral("other.dat, 2025-01-01")}}, true));
        }
        render.items[lvriTitle].sel = look.titleSelected;
    }

    // Draws into the kept image, as a chart window does; clipped, the painter cannot be served by the layer.
    const QImage &draw(bool clipped = false)
    {
        // The image is replaced only when the size changes; otherwise each draw paints over the
        // previous picture, and anything it fails to cover would show up in the comparisons.
        if (image.size() != size)
            image = lumo::makeChartImage(size);
        QPainter p(&image);
        p.setFont(font);
        // The clip covers the whole image, so it rules out the layer without changing a pixel.
        if (clipped)
            p.setClipRect(image.rect());
        render.draw(p, size.width(), size.height(), lv, 1.0f);
        return image;
    }

    // render is given the addresses of ro and st, so these are changed in place between draws, and
    // a Chart must not be copied: the copy's renderer would still refer to the original's options.
    TRenderOption ro;
    TRenderSetting st;
    TLVFile lv;
    QSize size{850, 400};
    QFont font = lumo::chartFont();
    TLVRender render{&ro, &st};
    QImage image;
};

// Each theme appears with all three line styles. Distance sweeps go with return loss and frequency
// sweeps with VSWR, as measurement() fills them. The first entry has no extras and is the base of
// the change tests below.
const Look looks[] = {
    {"black, style 1, distance, RL", rostBlack, 1, 0, lvrtRL, false, false},
    {"black, style 2, frequency, VSWR, title selected", rostBlack, 2, 1, lvrtVSWR, false, true},
    {"black, style 3, distance, RL, comparison", rostBlack, 3, 0, lvrtRL, true, false},
    {"white, style 1, frequency, VSWR, comparison", rostWhite, 1, 1, lvrtVSWR, true, false},
    {"white, style 2, distance, RL", rostWhite, 2, 0, lvrtRL, false, true},
    {"white, style 3, frequency, VSWR", rostWhite, 3, 1, lvrtVSWR, false, false},
};

// What a draw leaves behind for the chart window. Some write-backs keep values of earlier draws where a draw
// skips a part (the panel's and table's caps in the theme, the table's scroll range); with history they are
// compared only between charts drawn alike.
void expectSameWriteBacks(const Chart &a, const Chart &b, bool sameHistory = true)
{
    // The rectangles and strings of the items are outputs of a draw, so they have to be right even
    // when the pixels came from the layer.
    for (int i = 0; i < lvriCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.render.items[std::size_t(i)].rect, b.render.items[std::size_t(i)].rect);
        EXPECT_EQ(a.render.items[std::size_t(i)].str, b.render.items[std::size_t(i)].str);
    }
    EXPECT_EQ(a.render.titleRectTitle, b.render.titleRectTitle);
    EXPECT_EQ(a.render.titleRectSubTitle, b.render.titleRectSubTitle);
    EXPECT_EQ(a.render.chartData, b.render.chartData);
    EXPECT_EQ(a.render.markerTable, b.render.markerTable);
    if (sameHistory) {
        EXPECT_EQ(a.render.markerScrollMax, b.render.markerScrollMax);
    }
    EXPECT_EQ(a.st.minX, b.st.minX);
    EXPECT_EQ(a.st.maxX, b.st.maxX);
    EXPECT_EQ(a.st.minY, b.st.minY);
    EXPECT_EQ(a.st.maxY, b.st.maxY);
    EXPECT_EQ(a.st.limitY, b.st.limitY);
    EXPECT_EQ(a.st.scale, b.st.scale);
    EXPECT_EQ(a.lv.markers, b.lv.markers);
    if (sameHistory) {
        EXPECT_EQ(a.ro.theme, b.ro.theme);
    }
}

} // namespace

TEST(ChartLayer, DrawsFromTheLayerEqualDrawsOfEveryPart)
{
    for (const Look &look : looks) {
        SCOPED_TRACE(look.name);
        Chart cold(look);
        cold.draw();
        EXPECT_EQ(cold.render.layerHits(), 0);

        Chart warm(look);
        // One draw is not enough to be served from the layer: the hit counter reaches 1 only after
        // three draws of an unchanged chart.
        for (int i = 0; i < 3; ++i)
            warm.draw();
        EXPECT_EQ(warm.render.layerHits(), 1) << "the third draw of the same picture comes from the layer";

        Chart uncached(look);
        for (int i = 0; i < 3; ++i)
            uncached.draw(true);
        EXPECT_EQ(uncached.render.layerHits(), 0);

        // cold has drawn once and the other two three times into the same image, so equality also
        // shows that repeated painting leaves no traces, for instance from blending over old
        // pixels.
        EXPECT_TRUE(warm.image == cold.image);
        EXPECT_TRUE(uncached.image == cold.image);
        expectSameWriteBacks(warm, cold);
        expectSameWriteBacks(uncached, cold);
    }
}

// Each change is applied to a chart that already draws from its layer and to a new one. Both must
// end up with the same picture, so a setting that the layer fails to notice shows as a difference.
TEST(ChartLayer, AChangeAfterALayeredDrawShowsInTheNextDraw)
{
    struct Change {
        const char *name;
        std::function<void(Chart &)> apply;
    };
    // Picks the scale of the trace kind being drawn, since a change to the other kind's scale
    // would not be visible.
    const auto scale = [](Chart &c) -> TRenderScale & { return c.st.scale[c.st.drawType]; };
    const Change changes[] = {
        {"reference level", [&](Chart &c) { scale(c).refLevel += scale(c).perDiv; }},
        {"value per division", [&](Chart &c) { scale(c).perDiv *= 2; }},
        {"start distance", [&](Chart &c) { scale(c).startDistance = 10; }},
        {"trace kind", [](Chart &c) { c.st.drawType = c.st.drawType == lvrtRL ? lvrtVSWR : lvrtRL; }},
        {"background colour", [](Chart &c) { c.ro.current->background = 0x203040; }},
        {"grid colour", [](Chart &c) { c.ro.current->chartTick = 0x00ff00; }},
        {"axis label colour", [](Chart &c) { c.ro.current->chartAxisLabel.color = 0x0000ff; }},
        {"axis label size", [](Chart &c) { c.ro.current->chartAxisLabel.size += 3; }},
        {"other theme",
         [](Chart &c) {
             // The index and the pointer are set together, and the pointer is taken from the chart
             // passed in, so the same change works on both charts.
             c.ro.themeSet = rostWhite;
             c.ro.current = &c.ro.theme[rostWhite];
         }},
        {"title", [](Chart &c) { c.lv.header2.title = "Feeder B"; }},
        {"panel value", [](Chart &c) { c.lv.header2.model = "Analyzer 2"; }},
        {"caption language", [](Chart &c) { c.ro.chartLanguage = lumo::ChartLanguage::English; }},
        {"title selected", [](Chart &c) { c.render.items[lvriTitle].sel = true; }},
        {"panel item selected", [](Chart &c) { c.render.items[lvriGps].sel = true; }},
        {"panel hidden", [](Chart &c) { c.st.legendDraw = false; }},
        {"marker table hidden", [](Chart &c) { c.st.markerTableDraw = false; }},
        {"size", [](Chart &c) { c.size = QSize(900, 420); }},
        {"font", [](Chart &c) { c.font.setBold(true); }},
        {"marker moved", [](Chart &c) { c.lv.markers[1].data.domainX += 20; }},
        {"limit", [](Chart &c) { c.lv.dataTrail.limit -= 6; }},
    };
    const Look look = looks[0];
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        Chart chart(look);
        for (int i = 0; i < 3; ++i)
            chart.draw();
        // If the layer were not in use by now, the comparison below would pass without testing it.
        ASSERT_EQ(chart.render.layerHits(), 1);
        // draw() returns a reference to the chart's own image, so the pixels are copied before the
        // next draw replaces them.
        const QImage before = chart.draw().copy();

        change.apply(chart);
        chart.draw();
        // This chart gets the change before its first and only draw, so nothing of the old state
        // can be in its picture.
        Chart fresh(look);
        change.apply(fresh);
        fresh.draw();

        // A change that alters no pixel would make the next comparison meaningless, as a stale
        // layer would pass it too.
        EXPECT_FALSE(chart.image == before) << "the change is visible";
        EXPECT_TRUE(chart.image == fresh.image);
        // chart has drawn with the old settings and fresh has not, so the caps in the theme and
        // the scroll range may differ and are left out.
        expectSameWriteBacks(chart, fresh, false);
    }
}

TEST(ChartLayer, ANewDecimalSeparatorReachesTheLayeredLabels)
{
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale saved;
    Chart chart(looks[0]);
    for (int i = 0; i < 3; ++i)
        chart.draw();
    ASSERT_EQ(chart.render.layerHits(), 1);
    const QImage before = chart.draw().copy();

    // The renderer is not passed a locale, so a new default has to be noticed at the next draw
    // although nothing in the chart changed. The ASSERT comes before this line, so its early
    // return cannot leave the German default behind.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    chart.draw();
    Chart fresh(looks[0]);
    fresh.draw();
    // Restored only after fresh has drawn, since both pictures need the German separator, and
    // before the checks.
    QLocale::setDefault(saved);

    EXPECT_FALSE(chart.image == before);
    EXPECT_TRUE(chart.image == fresh.image);
    EXPECT_EQ(chart.render.items[lvriGps].str, fresh.render.items[lvriGps].str);
}
