/*
 * Draws made-up measurements through the renderer into an image, then checks the pixels, the item
 * texts and rectangles kept in the renderer, and the values that drawing writes back into the
 * settings, the theme and the markers. The fixture owns options, settings and renderer; the
 * renderer works on the first two through pointers, so a test changes them and simply draws again.
 * Item selection and the table's scroll offset belong to the renderer and carry over from one draw
 * to the next, while item texts and rectangles are made afresh. Expected positions are largely
 * computed from the plot rectangle and the chart font's text height, so they follow the layout
 * instead of repeating fixed pixel numbers.
 */
#include "render/TLVRender.h"
#include "RenderFixture.h"
#include "platform/SymbolGlyphs.h"
#include "render/CableList.h"
#include "render/ChartImage.h"
#include "render/ChartLayout.h"
#include "render/MarkerTable.h"
#include "render/MarkerTableFit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

using lumo::rectBottom;
using lumo::rectRight;
using lumo::roundEven;
using lumo::test::makeMeasurement;
using lumo::test::setMarker;
using lumo::test::SweepRecipe;

namespace {

// Whether pixel is want laid over back with at least minAlpha coverage, as antialiased drawing leaves it: the
// coverage is read from the channel where the two colours differ most, and every channel must match it.
bool isBlendOver(QRgb pixel, const QColor &want, const QColor &back, double minAlpha)
{
    const QColor c = QColor::fromRgb(pixel);
    const int wc[3] = {want.red(), want.green(), want.blue()};
    const int bc[3] = {back.red(), back.green(), back.blue()};
    const int pc[3] = {c.red(), c.green(), c.blue()};
    int strongest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(wc[i] - bc[i]) > std::abs(wc[strongest] - bc[strongest]))
            strongest = i;
    // Solves pixel = alpha * want + (1 - alpha) * back for alpha in the strongest channel. With
    // back 255, want 55 and pixel 155 that is -100 / -200 = 0.5. The two colours must differ in at
    // least one channel, as their difference is the divisor.
    const double alpha = double(pc[strongest] - bc[strongest]) / (wc[strongest] - bc[strongest]);
    bool blend = alpha >= minAlpha;
    // The channel alpha was read from matches by construction, so this loop really tests the other
    // two. The margin of 24 levels absorbs rounding but still rejects a colour that is no mixture
    // of the two.
    for (int i = 0; i < 3; ++i)
        blend = blend && std::abs(pc[i] - (alpha * wc[i] + (1 - alpha) * bc[i])) < 24;
    return blend;
}

// The canvas is filled with this before drawing, so a pixel that still has it was not painted.
const QRgb sentinel = qRgb(1, 2, 3);

// Unpacks a theme colour whose red is in the lowest byte, the reverse of QRgb. For example 21930
// is 0x55AA, which gives red 170, green 85 and blue 0.
QColor colorOf(TColor c)
{
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

// Gives each test fresh options with the black theme in use and fresh settings. Tests that draw
// several cases call st.init() again themselves, because a draw writes into the settings.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ro.init();
        // The current theme is a pointer into the options' own array, so an edit through theme()
        // reaches the next draw without being applied separately.
        ro.current = &ro.theme[rostBlack];
        st.init();
    }

    // Draws on a new image each time but with the same renderer, so selection and scroll offset
    // stay as the previous draw or the test left them.
    QImage draw(TLVFile &lv, int w = 850, int h = 400, float scale = 1.0f)
    {
        QImage image = lumo::makeChartImage(QSize(w, h));
        image.fill(sentinel);
        lumo::drawChart(image, render, lv, scale);
        return image;
    }

    // Text height of the chart font at a theme size and effective scale, on a chart image.
    static int textHeight(int size, double s)
    {
        // Font metrics depend on the device's resolution, so they are taken on a tiny chart image
        // and not on the screen. Otherwise the heights expected here could differ from those used
        // in drawing.
        const QImage device = lumo::makeChartImage(QSize(1, 1));
        QFont f = lumo::chartFont();
        // Qt needs a point size above zero, and small scales could round down to 0.
        f.setPointSize(std::max(1, roundEven(size * s)));
        return QFontMetrics(f, &device).height();
    }

    TRenderOptionTheme &theme() { return ro.theme[rostBlack]; }

    // Options and settings are declared before the renderer that is given their addresses, so they
    // are built before it and destroyed after it.
    TRenderOption ro;
    TRenderSetting st;
    TLVRender render{&ro, &st};
};

} // namespace

// Checks what a draw writes back for a whole cable and for a view that starts 20 m into it: first
// sample, axis ends, limit row, panel texts and marker places.
TEST_F(RenderTest, DistanceSweepWritesBackEdgesLimitStartAndMarkers)
{
    struct Case {
        double start;
        int startIndex;
        int valp;
        const char *point;
        const char *distance;
    };
    // The 100 m sweep has 1000 samples, so a start at 20 m skips 200 of them and leaves 800 points
    // over 80 m. A marker's valp counts from the first shown sample: sample 500 becomes 500 - 200
    // = 300.
    const Case cases[] = {{0, 0, 500, "Point: 1000", "측정거리(m): 100.00"},
                          {20, 200, 300, "Point: 800", "측정거리(m): 80.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        TLVFile lv = makeMeasurement(SweepRecipe{});
        setMarker(lv, 1, 0, 50.0f);
        // The previous case left its start index and axis ends in the settings; this clears them
        // so that the case can't pass on old values.
        st.init();
        st.drawType = lvrtRL;
        st.scale[lvrtRL].startDistance = c.start;
        draw(lv);

        EXPECT_EQ(st.scale[lvrtRL].startIndex, c.startIndex);
        EXPECT_DOUBLE_EQ(st.minX, c.start); // x values count from the start of the cable
        EXPECT_DOUBLE_EQ(st.maxX, 100);
        EXPECT_DOUBLE_EQ(st.minY, 0);
        EXPECT_DOUBLE_EQ(st.maxY, -60);
        const QRect &cd = render.chartData;
        // Pixels per dB, as the axis runs from 0 at the top to -60 at the bottom. The limit
        // expected below lies 20 dB down, and the marker 25 dB down.
        const double ystep = cd.height() / 60.0;
        EXPECT_EQ(st.limitY, roundEven(20 * ystep) + cd.y());
        EXPECT_EQ(render.items[lvriPoint].str, QString::fromUtf8(c.point));
        EXPECT_EQ(render.items[lvriDistance_Span].str, QString::fromUtf8(c.distance));

        // Marker at 50 m: sample 500 in both views (value -25 dB), drawn at its exact place.
        const int count = 1000 - c.startIndex;
        // The marker's place as a fractional index among the shown samples: 999 * 50 / 100 = 499.5
        // in the first case and 799 * 30 / 80 = 299.625 in the second. The value is read at a
        // whole sample, but the column keeps the fraction.
        const double q = (count - 1) * (50.0 - c.start) / (100.0 - c.start);
        const TLVDataMarker2 &m = lv.markers[1];
        EXPECT_FLOAT_EQ(m.data.domainY, -25.0f);
        EXPECT_EQ(m.valp, c.valp);
        EXPECT_EQ(m.x, roundEven(q * cd.width() / (count - 1)) + cd.x());
        EXPECT_EQ(m.y, roundEven(25 * ystep) + cd.y());
        // Markers that were not set must end with the value for "not placed", -1.
        for (int k = 2; k <= 15; ++k)
            EXPECT_EQ(lv.markers[k].x, -1);
    }
    // The layout caps are written into the theme in use.
    EXPECT_EQ(theme().legendMax, roundEven(4.0 * textHeight(8, 1.0)));
    EXPECT_EQ(theme().markerTableMax, roundEven(25.0 * textHeight(8, 1.0)));
    // The white theme is not in use, so drawing must leave its cap alone.
    EXPECT_EQ(ro.theme[rostWhite].legendMax, 96);
}

TEST_F(RenderTest, FrequencySweepEdgesAndPanel)
{
    SweepRecipe sweep;
    sweep.dtfType = 1;
    sweep.count = 401;
    TLVFile lv = makeMeasurement(sweep);
    setMarker(lv, 3, 0, 875.0f);
    st.scale[lvrtVSWR].startIndex = 0;
    draw(lv);
    EXPECT_DOUBLE_EQ(st.minX, 850);
    EXPECT_DOUBLE_EQ(st.maxX, 950);
    EXPECT_DOUBLE_EQ(st.minY, 2.0);
    EXPECT_DOUBLE_EQ(st.maxY, 2.0 - 10 * 0.1);
    EXPECT_EQ(render.items[lvriFreq].str, QString::fromUtf8("측정 주파수(MHz):  850~ 950"));
    EXPECT_EQ(render.items[lvriDistance_Span].str, QStringLiteral("Span(MHz): 100"));
    EXPECT_EQ(render.items[lvriPoint].str, QStringLiteral("Point: 401"));
    // The cable fields have no meaning in a frequency sweep. Their rectangles must be empty as
    // well as their texts, so that there is no area on the picture that belongs to them.
    for (TLVRenderItem item : {lvriCable, lvriSpeed, lvriCableLoss}) {
        EXPECT_TRUE(render.items[item].str.isEmpty()) << item;
        EXPECT_TRUE(render.items[item].rect.isEmpty()) << item;
    }
    EXPECT_EQ(lv.markers[3].valp, 100); // a quarter of 400
    // The table's text joins rows with carriage returns and columns with tabs, so section 0 is the
    // header row.
    EXPECT_EQ(render.items[lvriMarkerTable].str.section(QLatin1Char('\r'), 0, 0),
              QStringLiteral("Marker\tFrequency(MHz)\t△Freq(MHz)\tVSWR"));
}

// The chart language changes the information panel's captions and nothing else: the values, the other texts
// and every item's place stay as the Korean chart has them.
TEST_F(RenderTest, ChartLanguageDrawsThePanelCaptionsInEnglish)
{
    struct Caption {
        TLVRenderItem item;
        const char *korean;
        const char *english;
    };
    // Both kinds of sweep: time, position, instrument, serial number and frequency; then distance, points and
    // the cable, or span and points.
    const Caption distanceCaptions[] = {
        {lvriTime, "측정 시간", "Date/Time"},
        {lvriGps, "GPS 좌표", "GPS position"},
        {lvriDev, "측정 장비", "Instrument"},
        {lvriSerial, "시리얼 번호", "Serial No."},
        {lvriFreq, "측정 주파수(MHz)", "Frequency(MHz)"},
        {lvriDistance_Span, "측정거리(m)", "Distance(m)"},
        {lvriPoint, "Point", "Point"},
        {lvriCable, "케이블 모델", "Cable model"},
        {lvriSpeed, "전파 속도", "Velocity"},
        {lvriCableLoss, "케이블 손실", "Cable loss"},
    };
    const Caption frequencyCaptions[] = {
        {lvriTime, "측정 시간", "Date/Time"},
        {lvriGps, "GPS 좌표", "GPS position"},
        {lvriDev, "측정 장비", "Instrument"},
        {lvriSerial, "시리얼 번호", "Serial No."},
        {lvriFreq, "측정 주파수(MHz)", "Frequency(MHz)"},
        {lvriDistance_Span, "Span(MHz)", "Span(MHz)"},
        {lvriPoint, "Point", "Point"},
    };
    struct Sweep {
        int dtfType;
        std::span<const Caption> captions;
    };
    for (const Sweep &sweep : {Sweep{0, distanceCaptions}, Sweep{1, frequencyCaptions}}) {
        SCOPED_TRACE(sweep.dtfType);
        SweepRecipe recipe;
        recipe.dtfType = sweep.dtfType;
        TLVFile lv = makeMeasurement(recipe);
        setMarker(lv, 1, 0, sweep.dtfType == 1 ? 900.0f : 50.0f);
        st.init();

        ro.chartLanguage = lumo::ChartLanguage::Korean;
        draw(lv);
        // A copy, not a reference: the English draw below overwrites the renderer's items.
        const TLVRenderDataAr korean = render.items;
        ro.chartLanguage = lumo::ChartLanguage::English;
        draw(lv);
        const TLVRenderDataAr english = render.items;

        for (const Caption &c : sweep.captions) {
            SCOPED_TRACE(c.english);
            // Takes everything after the first ": ", so a value that holds the separator itself
            // stays whole. Using the Korean chart's value for both expectations means that only
            // the caption may differ between the languages.
            const QString value = korean[c.item].str.section(QStringLiteral(": "), 1);
            ASSERT_FALSE(korean[c.item].str.isEmpty());
            EXPECT_EQ(korean[c.item].str, QString::fromUtf8(c.korean) + QStringLiteral(": ") + value);
            EXPECT_EQ(english[c.item].str, QString::fromUtf8(c.english) + QStringLiteral(": ") + value);
        }
        // Items without a caption in the list, such as the title and the marker table, must have
        // the same text in both languages.
        for (int item = 0; item < lvriCount; ++item) {
            const bool caption = std::any_of(sweep.captions.begin(), sweep.captions.end(),
                                             [item](const Caption &c) { return c.item == item; });
            if (!caption) {
                EXPECT_EQ(english[item].str, korean[item].str) << item;
            }
        }
    }
}

// A draw type the renderer has no chart for must paint nothing and clear what the previous draw
// recorded, but the user's selection has to survive it.
TEST_F(RenderTest, UnknownDrawTypeLeavesCanvasAndItemsEmpty)
{
    TLVFile lv = makeMeasurement(SweepRecipe{});
    setMarker(lv, 1, 0, 50.0f);
    // This draw with a valid type fills the items first; without it the emptiness checked below
    // would prove nothing.
    draw(lv);
    ASSERT_FALSE(render.items[lvriTitle].str.isEmpty());
    render.items[lvriTitle].sel = true;
    render.items[lvriMarker1].sel = true;
    st.drawType = static_cast<TLVRenderType>(2);
    const QImage image = draw(lv);
    // Looks at every seventh pixel in both directions, which is dense enough to hit a background,
    // the title or the panel without testing the whole image.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixel(x, y), sentinel) << x << "," << y;
    for (const TLVRenderData &item : render.items) {
        EXPECT_TRUE(item.str.isEmpty());
        EXPECT_TRUE(item.rect.isEmpty());
    }
    EXPECT_TRUE(render.items[lvriTitle].sel);
    EXPECT_TRUE(render.items[lvriMarker1].sel);
}

// With no usable height per division there is no vertical scale, so the chart body is left out
// while title and marker table are still made. The values of the last full draw have to stay, not
// be replaced by meaningless ones.
TEST_F(RenderTest, ZeroPerDivSkipsTheChartBodyAndKeepsItsWriteBacks)
{
    TLVFile lv = makeMeasurement(SweepRecipe{});
    setMarker(lv, 1, 0, 50.0f);
    st.drawType = lvrtRL;
    draw(lv);
    const int markerX = lv.markers[1].x;
    const int limitY = st.limitY;
    ASSERT_GT(markerX, 0);
    for (double perDiv : {0.0, -1.0}) {
        st.scale[lvrtRL].perDiv = perDiv;
        // 123 is no value this chart would compute, so finding it after the draw shows that the
        // axis ends were not written.
        st.minX = st.maxX = st.minY = st.maxY = 123;
        // Moves the marker from 50 m to 10 m. If its column were computed again it would change,
        // so an unchanged x proves that placing was skipped.
        lv.markers[1].data.domainX = 10;
        draw(lv);
        EXPECT_EQ(st.minX, 123);
        EXPECT_EQ(st.maxY, 123);
        EXPECT_EQ(st.limitY, limitY);
        EXPECT_EQ(lv.markers[1].x, markerX);
        EXPECT_FALSE(render.items[lvriTitle].str.isEmpty());
        EXPECT_FALSE(render.items[lvriMarkerTable].str.isEmpty());
    }
}

TEST_F(RenderTest, TooSmallForPanelAndTable)
{
    TLVFile lv = makeMeasurement(SweepRecipe{});
    setMarker(lv, 1, 0, 50.0f);
    theme().rateUse = false; // text at its full size: 300 x 150 is too small for panel and table
    const QImage image = draw(lv, 300, 150);
    EXPECT_TRUE(render.legendFull.isEmpty());
    EXPECT_TRUE(render.markerTableFull.isEmpty());
    EXPECT_TRUE(render.markerTable.isEmpty());
    // Relies on the enum's order: the range from the time to the marker table covers the panel's
    // items, and the title lies outside it.
    for (int item = lvriTime; item <= lvriMarkerTable; ++item)
        EXPECT_TRUE(render.items[item].str.isEmpty()) << item;
    EXPECT_FALSE(render.items[lvriTitle].str.isEmpty());
    // Without a table beside it the plot extends to 4 pixels from the image's right edge: 300 - 4
    // = 296.
    EXPECT_EQ(rectRight(render.chartData), 296);
    EXPECT_GT(lv.markers[1].x, 0); // the chart itself is still drawn
    EXPECT_EQ(image.pixel(2, 149), colorOf(theme().background).rgb());
}

TEST_F(RenderTest, MarkersOutsideTheShownRangeAreNotPlaced)
{
    struct Case {
        double start;
        float x;
        bool placed;
    };
    // Both ends of the shown range count as inside, so 0 and 100 are placed on the 100 m cable. A
    // start at 20 m hides the marker at 10 m but keeps the one at 20 m, and a start at 150 m lies
    // past the cable's end and leaves nothing to place on.
    const Case cases[] = {{0, -5, false},  {0, 150, false}, {0, 100, true},  {0, 0, true},
                          {20, 10, false}, {20, 20, true},  {150, 50, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.x);
        TLVFile lv = makeMeasurement(SweepRecipe{});
        setMarker(lv, 4, 0, c.x);
        st.init();
        st.scale[lvrtVSWR].startDistance = c.start;
        draw(lv);
        // A marker is placed in both directions or in neither; one coordinate alone must not be
        // set.
        EXPECT_EQ(lv.markers[4].x >= 0, c.placed);
        EXPECT_EQ(lv.markers[4].y >= 0, c.placed);
        if (c.placed) {
            EXPECT_GE(lv.markers[4].x, render.chartData.x());
            EXPECT_LE(lv.markers[4].x, rectRight(render.chartData));
        }
    }
}

// Puts a marker in the plot's top right corner, where a label in its usual place would be clipped,
// and looks for the label's pixels inside the plot.
TEST_F(RenderTest, MarkerLabelsAtThePlotsEdgesAreDrawnInsideIt)
{
    SweepRecipe sweep;
    sweep.sample = [](int) { return -30.0f; };
    TLVFile lv = makeMeasurement(sweep);
    setMarker(lv, 2, 0, 100.0f); // the last sample: the right edge of the plot
    st.init();
    st.drawType = lvrtRL;
    // The samples are all -30 dB and the top edge is -29 dB, so the trace runs 1 dB under the top
    // and leaves no room for text above it.
    st.scale[lvrtRL].refLevel = -29; // the trace runs just below the top edge
    st.scale[lvrtRL].perDiv = 5;
    const QImage image = draw(lv);
    const TLVDataMarker2 &m = lv.markers[2];
    const QRect cd = render.chartData;
    ASSERT_EQ(m.x, rectRight(cd));
    // Theme colours count from 0 and markers from 1, so marker 2 has the colour at index 1.
    const QColor want = colorOf(theme().marker[1]);
    const QColor back = colorOf(theme().background);
    // Text is antialiased: a pixel of the label is the marker colour laid over the background with at least
    // half coverage.
    auto inLabelColour = [&](QRgb pixel) { return isBlendOver(pixel, want, back, 0.5); };
    // The label "M2" lies left of the marker (clear of its half diamond) and, with no room above the marker,
    // below it: inside the plot, where the canvas is clipped.
    int labelPixels = 0;
    for (int y = cd.y(); y < rectBottom(cd); ++y) {
        // Stops 8 columns short of the marker, so that neither its line nor its diamond, which
        // have the same colour, is counted as label.
        for (int x = cd.x(); x < m.x - 8; ++x)
            labelPixels += inLabelColour(image.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(labelPixels, 10);
}

// Repeats the renderer's fitting of the marker table and checks that each cell's text is no wider
// than its column, for long readings and several image sizes.
TEST_F(RenderTest, MarkerTableReadingsAreNeverCut)
{
    // The chart window's picture at its first size, the copied image and the theme's reference size.
    const QSize sizes[] = {{734, 453}, {1347, 716}, {850, 400}};
    struct Sweep {
        const char *name;
        SweepRecipe setup;
        TLVRenderType type;
    };
    SweepRecipe distance;
    distance.distance = 1000;
    // Negative values with three decimals and long positions make the texts wide, and the
    // remainder term varies the readings from sample to sample.
    distance.sample = [](int i) { return -33.123f - float(i % 7); };
    SweepRecipe frequency;
    frequency.dtfType = 1;
    frequency.centerMHz = 1500;
    frequency.spanMHz = 1000;
    frequency.sample = [](int i) { return 11.5f + float(i % 5); };
    const Sweep sweeps[] = {{"distance, return loss", distance, lvrtRL},
                            {"frequency, VSWR", frequency, lvrtVSWR}};
    for (const Sweep &sweep : sweeps) {
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << sweep.name << " " << size.width() << "x" << size.height());
            TLVFile lv = makeMeasurement(sweep.setup);
            // Shifts the marker positions into the sweep: the frequency sweep covers 1500 MHz plus
            // and minus 500, so it starts at 1000, while the distance sweep starts at 0.
            const float low = sweep.setup.dtfType == 1 ? 1000.0f : 0.0f;
            setMarker(lv, 1, 0, low + 512.25f);
            // Markers 3 and 15 are deltas to markers 1 and 14. Their names include the reference
            // and their rows a difference, which makes these the widest rows.
            setMarker(lv, 3, 1, low + 999.75f, 1);
            setMarker(lv, 14, 0, low + 10.5f);
            setMarker(lv, 15, 1, low + 700.0f, 14);
            st.init();
            st.drawType = sweep.type;
            QImage image = draw(lv, size.width(), size.height());
            ASSERT_GT(render.markerTable.width(), 0);

            // The table's layout as the renderer makes it, on the picture it drew.
            std::vector<lumo::MarkerRow> rows;
            // Only the markers in use, in rising order, as the table lists them.
            for (int k : {1, 3, 14, 15})
                rows.push_back(lumo::markerRow(lv, k));
            const std::array<QString, 4> headers{"Marker", "Distance(m)", "△Distance(m)", "RL"};
            QPainter canvas(&image);
            canvas.setFont(lumo::chartFont());
            // The size the table's text would have if it were not reduced: the theme's size scaled
            // by how the image compares with the 850 x 400 reference, and at least 1 point.
            const int nominal = std::max(
                1, roundEven(theme().markerTable.size *
                             lumo::effectiveScale(1.0, size.width(), size.height(), true, 850, 400)));
            // The fit tries point sizes through the callback, which measures the texts at the size
            // it is asked for. The rectangle is inset by 4 pixels because the rows lie that far
            // inside the table's frame.
            const lumo::MarkerTableFit fit = lumo::fitMarkerTable(
                lumo::rectShrunk(render.markerTable, 4), sweep.setup.dtfType == 1, nominal,
                [&](int points) { return lumo::measureTableTexts(canvas, points, rows, headers); });
            EXPECT_LE(fit.points, nominal);
            // Text may shrink to make the readings fit, but not below the smallest size allowed
            // for this nominal one.
            EXPECT_GE(fit.points, lumo::markerTableMinPoints(nominal));
            QFont font = lumo::chartFont();
            font.setPointSize(fit.points);
            const QFontMetrics fm(font, &image);
            const lumo::TableColumns &cols = fit.columns;
            for (const lumo::MarkerRow &row : rows) {
                // The triangle is a symbol with a width of its own next to the number, so the two
                // widths have to be added before comparing with the column.
                const int glyph = row.glyph.isEmpty() ? 0 : lumo::symbolExtent(row.glyph, font).width();
                EXPECT_LE(fm.horizontalAdvance(row.name), cols.name.width()) << row.name.toStdString();
                EXPECT_LE(fm.horizontalAdvance(row.position), cols.position.width())
                    << row.position.toStdString();
                EXPECT_LE(glyph + fm.horizontalAdvance(row.delta), cols.delta.width())
                    << row.delta.toStdString();
                EXPECT_LE(fm.horizontalAdvance(row.value), cols.value.width()) << row.value.toStdString();
            }
            // The rows the renderer recorded span the same columns.
            const QRect item = render.items[lvriMarker3].rect;
            // Ties the fit computed here to the picture: the recorded row must start at the name
            // column and end at the value column, which it would not if the renderer had chosen
            // other columns.
            EXPECT_EQ(item.x(), cols.name.x());
            EXPECT_EQ(rectRight(item), rectRight(cols.value));
        }
    }
}

// The counterpart of the test above: with short readings in a large table the fit must change
// neither the text size nor the standard columns.
TEST_F(RenderTest, MarkerTableKeepsItsFixedColumnsWhenTheReadingsFitThem)
{
    TLVFile lv = makeMeasurement(SweepRecipe{});
    setMarker(lv, 1, 0, 12.5f);
    setMarker(lv, 2, 0, 20.0f);
    QImage image = draw(lv, 1700, 800);
    const std::vector<lumo::MarkerRow> rows{lumo::markerRow(lv, 1), lumo::markerRow(lv, 2)};
    const std::array<QString, 4> headers{"Marker", "Distance(m)", "△Distance(m)", "VSWR"};
    QPainter canvas(&image);
    canvas.setFont(lumo::chartFont());
    const QRect r0 = lumo::rectShrunk(render.markerTable, 4);
    // 1700 x 800 is twice the reference size in both directions, hence the factor 2.
    const int nominal = roundEven(theme().markerTable.size * 2.0);
    const lumo::MarkerTableFit fit = lumo::fitMarkerTable(r0, false, nominal, [&](int points) {
        return lumo::measureTableTexts(canvas, points, rows, headers);
    });
    const lumo::TableColumns fixed = lumo::markerTableColumns(r0, false);
    EXPECT_EQ(fit.points, nominal);
    EXPECT_EQ(fit.columns.name, fixed.name);
    EXPECT_EQ(fit.columns.position, fixed.position);
    EXPECT_EQ(fit.columns.delta, fixed.delta);
    EXPECT_EQ(fit.columns.value, fixed.value);
}

// Fifteen rows are scrolled by offsets below, within and beyond the valid range; afterwards the
// table is drawn without rows.
TEST_F(RenderTest, MarkerTableScrollsAndClampsToItsRows)
{
    TLVFile lv = makeMeasurement(SweepRecipe{});
    for (int k = 1; k <= 15; ++k)
        setMarker(lv, k, 0, float(k * 5));
    const int rh = textHeight(8, 1.0);
    // A row is one and a half text heights high, and rows follow each other at p + 3 pixels.
    const int p = roundEven(1.5 * rh);
    const int rowsTop = render.markerTable.y(); // updated after the first draw
    (void)rowsTop;

    struct Case {
        int scroll;
        int expected;
    };
    // A negative offset becomes 0, and one beyond the end becomes 14 rows, so that the last of the
    // 15 rows stays visible. The recorded maximum is the height of all 15 rows, one row more than
    // the offset can reach.
    const Case cases[] = {{-50, 0}, {0, 0}, {p + 3, p + 3}, {1000000, 14 * (p + 3)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scroll);
        // Set before each draw because drawing writes the clamped offset back into the same field.
        render.markerScroll = c.scroll;
        draw(lv);
        EXPECT_EQ(render.markerScrollMax, 15 * (p + 3));
        EXPECT_EQ(render.markerScroll, c.expected);
        // The rows begin below the 4 pixel inset, the header row of p + 3 and a gap of 2. A
        // recorded row rectangle starts 3 pixels higher than its text row, which explains the -3
        // below.
        const int areaTop = render.markerTable.y() + 4 + p + 3 + 2;
        // Row k starts (k - 1) rows below the top of the rows area, moved up by the scroll offset.
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(render.items[lvriMarker1 + k - 1].rect.y(),
                      areaTop - c.expected + (k - 1) * (p + 3) - 3);
    }
    // Scrolled to the end: the last row sits at the top of the rows area.
    EXPECT_EQ(render.items[lvriMarker15].rect.y(), render.markerTable.y() + 4 + p + 3 + 2 - 3);
    // The text height plus 3 pixels above and 3 below.
    EXPECT_EQ(render.items[lvriMarker15].rect.height(), rh + 6);
    // A header and 15 rows need 15 separators, so there is none at the end.
    EXPECT_EQ(render.items[lvriMarkerTable].str.count(QLatin1Char('\r')), 15);

    for (int k = 1; k <= 15; ++k)
        lv.markers[k].use = false;
    // An offset left over from a longer table. Without rows the upper bound is 0 less one row,
    // which is below zero and wins over the lower bound of 0, so the result is -(p + 3).
    render.markerScroll = 40;
    draw(lv);
    EXPECT_EQ(render.markerScrollMax, 0);
    EXPECT_EQ(render.markerScroll, -(p + 3));
    EXPECT_EQ(render.items[lvriMarkerTable].str, QStringLiteral("Marker\tDistance(m)\t△Distance(m)\tVSWR"));
    EXPECT_TRUE(render.items[lvriMarker1].str.isEmpty());
}

// Checks when a marker is named as a delta and what its row shows. The difference appears only if
// the reference is another marker that is in use and within 1 to 15.
TEST_F(RenderTest, MarkerNamesDeltasAndRowTexts)
{
    struct Case {
        const char *name;
        int type2;
        int ref2;
        float x2;
        int type1;
        bool use1;
        const char *label;
        const char *row; // without the value column
    };
    // From 12.5 to 20.0 the difference is 7.50 with a triangle; at the same place it is 0.00
    // without one. A delta whose reference can't be used keeps its letter D but loses the bracket
    // and the difference. Type 5, neither normal nor delta, gets a delta's label but a normal
    // marker's row.
    const Case cases[] = {
        {"delta to normal", 1, 1, 20.0f, 0, true, "D2(M1)", "D2(M1)\t20.00\t△ 7.50"},
        {"delta to delta", 1, 1, 20.0f, 1, true, "D2(D1)", "D2(D1)\t20.00\t△ 7.50"},
        {"same place", 1, 1, 12.5f, 0, true, "D2(M1)", "D2(M1)\t12.50\t 0.00"},
        {"reference itself", 1, 2, 20.0f, 0, true, "D2", "D2\t20.00\t"},
        {"reference off", 1, 1, 20.0f, 0, false, "D2", "D2\t20.00\t"},
        {"reference out of range", 1, 16, 20.0f, 0, true, "D2", "D2\t20.00\t"},
        {"normal", 0, 1, 20.0f, 0, true, "M2", "M2\t20.00\t"},
        {"other type", 5, 1, 20.0f, 0, true, "D2(M1)", "M2\t20.00\t"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TLVFile lv = makeMeasurement(SweepRecipe{});
        setMarker(lv, 1, c.type1, 12.5f);
        lv.markers[1].use = c.use1;
        setMarker(lv, 2, c.type2, c.x2, c.ref2);
        draw(lv);
        EXPECT_EQ(lumo::markerLabel(lv, 2), QString::fromUtf8(c.label));
        const QString value = lumo::markerRow(lv, 2).value;
        // The value column comes from the marker's row and is checked by itself below, so the
        // table above need not know the sample's reading.
        EXPECT_EQ(render.items[lvriMarker2].str, QString::fromUtf8(c.row) + QLatin1Char('\t') + value);
        EXPECT_EQ(value, QString::asprintf("%4.3f", double(lv.markers[2].data.domainY)));
    }
}

TEST_F(RenderTest, ItemRectanglesAndCopyTexts)
{
    // A path that does not exist makes the expected cable name independent of any settings file on
    // the machine.
    loadCableList(QStringLiteral("/nonexistent/Pelosetting.ini")); // the built-in cable names
    TLVFile lv = makeMeasurement(SweepRecipe{});
    // Blanks on both sides show whether the title is trimmed anywhere on its way to the item text.
    lv.header2.title = "  Feeder  ";
    setMarker(lv, 1, 0, 50.0f);
    draw(lv);
    const TLVRenderDataAr &items = render.items;
    // Title and subtitle items are their text boxes widened by 4 on both sides; the title text is kept as
    // stored, blanks included.
    EXPECT_EQ(items[lvriTitle].str, QStringLiteral("  Feeder  "));
    EXPECT_EQ(items[lvriTitle].rect, render.titleRectTitle.adjusted(-4, 0, 4, 0));
    EXPECT_EQ(items[lvriSubtitle].str, QStringLiteral("Sector 2"));
    EXPECT_EQ(items[lvriSubtitle].rect, render.titleRectSubTitle.adjusted(-4, 0, 4, 0));
    // The pair is centred without the gap.
    const int pairWidth = render.titleRectTitle.width() + render.titleRectSubTitle.width();
    EXPECT_EQ(render.titleRectTitle.x(), (850 - pairWidth) / 2);
    // Default sizes 19 and 14: bottoms aligned.
    EXPECT_EQ(rectBottom(render.titleRectTitle), rectBottom(render.titleRectSubTitle));

    EXPECT_EQ(items[lvriCable].str, QStringLiteral("케이블 모델: HFC22D"));
    EXPECT_EQ(items[lvriCableLoss].str, QStringLiteral("케이블 손실: 0.123"));
    EXPECT_EQ(items[lvriSpeed].str, QStringLiteral("전파 속도: 880"));
    EXPECT_EQ(items[lvriGps].str, QStringLiteral("GPS 좌표: 37.500000, 127.250000"));
    // Panel items are widened by 4 pixels like the title, so they may extend that far beyond the
    // panel on either side.
    for (int item = lvriTime; item <= lvriCableLoss; ++item) {
        EXPECT_GE(items[item].rect.x(), render.legendFull.x() - 4) << item;
        EXPECT_LE(rectRight(items[item].rect), rectRight(render.legendFull) + 4) << item;
    }
    // Marker rows and the table are not widened.
    EXPECT_EQ(items[lvriMarkerTable].rect, render.markerTable);
    EXPECT_EQ(items[lvriMarker1].rect.x(), render.markerTable.x() + 4);
    // With one marker in use, everything after the header row is exactly that marker's row.
    EXPECT_EQ(items[lvriMarkerTable].str.section(QLatin1Char('\r'), 1), items[lvriMarker1].str);
    EXPECT_TRUE(items[lvriNone].str.isEmpty());
}

// With a subtitle taller than the title, the taller box sets the vertical centring. Heights of 15
// and 30 would put the subtitle's top 15 pixels below the title's.
TEST_F(RenderTest, SubtitleLargerThanTitleStartsLower)
{
    theme().title.size = 10;
    theme().titleSub.size = 20;
    TLVFile lv = makeMeasurement(SweepRecipe{});
    draw(lv);
    const int th = textHeight(10, 1.0);
    const int sh = textHeight(20, 1.0);
    ASSERT_LT(th, sh);
    EXPECT_EQ(render.titleRectTitle.y(), (render.titleRectFull.height() - sh) / 2);
    EXPECT_EQ(render.titleRectSubTitle.y() - render.titleRectTitle.y(), sh - th);
}

TEST_F(RenderTest, SelectedItemsArePaintedInTheSelectionColour)
{
    TLVFile lv = makeMeasurement(SweepRecipe{});
    setMarker(lv, 1, 0, 50.0f);
    // The flags are set on the renderer before its first draw, which has to read them and leave
    // them set.
    for (TLVRenderItem item : {lvriTitle, lvriPoint, lvriMarker1, lvriMarkerTable})
        render.items[item].sel = true;
    const QImage image = draw(lv);
    const QRgb sel = colorOf(theme().selColor).rgb();
    for (TLVRenderItem item : {lvriTitle, lvriPoint, lvriMarker1}) {
        const QRect r = render.items[item].rect;
        EXPECT_EQ(image.pixel(r.x() + 1, r.y() + 1), sel) << item; // the widened, text-free edge
    }
    // The whole table background, below the rows too.
    EXPECT_EQ(image.pixel(render.markerTable.x() + 10, rectBottom(render.markerTable) - 10), sel);
    for (TLVRenderItem item : {lvriTitle, lvriPoint, lvriMarker1, lvriMarkerTable})
        EXPECT_TRUE(render.items[item].sel);
}

TEST_F(RenderTest, ThemeColoursWhereTheyBelong)
{
    // Runs the same checks with each theme, so a colour taken from a fixed theme instead of the
    // current one would show up.
    for (TRenderOptionType set : {rostBlack, rostWhite}) {
        SCOPED_TRACE(int(set));
        ro.theme[rostWhite].background = 0xffffff;
        ro.theme[rostWhite].chartSeires = 21930;
        ro.current = &ro.theme[set];
        const TRenderOptionTheme &t = *ro.current;
        SweepRecipe sweep;
        // A trace near the bottom leaves the upper plot free for the checks of tick, limit and
        // marker line.
        sweep.sample = [](int) { return -55.0f; };
        TLVFile lv = makeMeasurement(sweep);
        setMarker(lv, 1, 0, 50.0f);
        st.init();
        st.drawType = lvrtRL;
        const QImage image = draw(lv);
        const QRect cd = render.chartData;
        const double xstep = cd.width() / 10.0;
        EXPECT_EQ(image.pixel(1, 1), colorOf(t.background).rgb());
        EXPECT_EQ(image.pixel(cd.x(), cd.y() + cd.height() / 2 + 3), colorOf(t.chartBound).rgb());
        // The third of the vertical lines that split the plot into tenths, taken close to the top
        // edge where the trace can't cover it.
        EXPECT_EQ(image.pixel(roundEven(3 * xstep) + cd.x(), cd.y() + 2), colorOf(t.chartTick).rgb());
        EXPECT_EQ(image.pixel(rectRight(cd) - 3, st.limitY), colorOf(t.limit.color).rgb());
        // Marker line (diamond with line) and the inside of the diamond.
        const TLVDataMarker2 &m = lv.markers[1];
        EXPECT_EQ(image.pixel(m.x, cd.y() + 2), colorOf(t.marker[0]).rgb());
        // One column beside the marker line and three rows above the centre, so the pixel belongs
        // to the diamond's inside and not to the line.
        EXPECT_EQ(image.pixel(m.x + 1, m.y - 3), colorOf(t.marker[0]).rgb());
        // The trace: -55 dB lies 55/60 down the plot. Antialiased, so the pixel there is the trace colour
        // blended over the background with at least half coverage.
        const int traceY = cd.y() + roundEven(55 * cd.height() / 60.0);
        // A column between the third and fourth vertical lines and well away from the marker in
        // the middle, so that only the trace is found there.
        const int x = cd.x() + cd.width() / 3 + 7;
        const QColor want = colorOf(t.chartSeires);
        const QColor back = colorOf(t.background);
        bool found = false;
        // A thin antialiased line can fall between two pixel rows, so one matching row out of
        // three is enough.
        for (int y = traceY - 1; y <= traceY + 1; ++y)
            found = found || isBlendOver(image.pixel(x, y), want, back, 0.45);
        EXPECT_TRUE(found);
    }
}

TEST(RenderText, KoreanLabelsAndTheDeltaGlyphHaveGlyphsInTheChartFont)
{
    const QImage device = lumo::makeChartImage(QSize(10, 10));
    const QStringList texts{QStringLiteral("측정 시간"),        QStringLiteral("측정 장비"),
                            QStringLiteral("측정 주파수(MHz)"), QStringLiteral("케이블 모델"),
                            QStringLiteral("GPS 좌표"),         QStringLiteral("시리얼 번호"),
                            QStringLiteral("측정거리(m)"),      QStringLiteral("전파 속도"),
                            QStringLiteral("케이블 손실"),      QStringLiteral("△Distance(m)")};
    for (const QString &text : texts) {
        // The layout gets the chart image as its device, so the font is resolved as it is for
        // drawing on a chart.
        QTextLayout layout(text, lumo::chartFont(), &device);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        // One text can come back as several runs, since Qt takes characters the font lacks from a
        // substitute font.
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (quint32 index : run.glyphIndexes()) {
                // Index 0 is a font's glyph for characters it does not have, usually an empty box.
                EXPECT_NE(index, 0u) << text.toStdString() << " in "
                                     << run.rawFont().familyName().toStdString();
                ++glyphs;
            }
        }
        // One glyph for each character also shows that nothing was dropped from the layout without
        // a trace.
        EXPECT_EQ(glyphs, text.size()) << text.toStdString();
    }
}

// Combines extreme sweeps, starts, line styles, marker types and image sizes. Apart from a few
// rules on start index and marker places, the point is that drawing gets through them.
TEST_F(RenderTest, OddMeasurementsDrawWithoutFault)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *name;
        SweepRecipe sweep;
        double start;
    };
    auto sweep = [](int dtf, int count, double distance, double spanMHz, std::function<float(int)> f = {}) {
        SweepRecipe s;
        s.dtfType = dtf;
        s.count = count;
        s.distance = distance;
        s.spanMHz = spanMHz;
        s.sample = std::move(f);
        return s;
    };
    // The cases cover the divisors that can become zero, such as sample count less one, distance
    // and span, as well as starts outside the cable and samples that are not finite or are huge.
    const Case cases[] = {
        {"other sweep kind", sweep(2, 100, 100, 10), 0},
        {"no samples", sweep(0, 0, 100, 10), 0},
        {"one sample", sweep(0, 1, 100, 10), 0},
        {"two samples", sweep(1, 2, 0, 10), 0},
        {"no distance", sweep(0, 100, 0, 10), 0},
        {"no span", sweep(1, 100, 0, 0), 0},
        {"start beyond end", sweep(0, 100, 50, 10), 80},
        {"start at end", sweep(0, 100, 50, 10), 50},
        {"negative start", sweep(0, 100, 50, 10), -30},
        {"odd samples",
         sweep(0, 300, 50, 10, [&](int i) { return i % 3 == 0   ? nan
                                                   : i % 3 == 1 ? inf
                                                                : -1e30f; }), 0},
        {"odd vswr", sweep(1, 300, 0, 10, [&](int i) { return i % 2 ? 1e30f : -inf; }), 0},
        {"all samples", sweep(0, 65535, 65535, 10), 100},
    };
    const QSize sizes[] = {{1, 1}, {40, 30}, {850, 400}};
    for (int lineStyle : {0, 1, 2, 3, 4}) {
        // The loop runs on past the usual styles on purpose, and the marker type below is cast
        // from numbers up to 6 for the same reason.
        theme().chartLineWidth = lineStyle;
        theme().markerType = static_cast<TRenderOptionMarkerType>(lineStyle + 2); // 2, 3 and beyond
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            TLVFile lv = makeMeasurement(c.sweep);
            // Odd markers are deltas to the marker before them, which makes marker 1 a delta to
            // number 0, outside the range of 1 to 15. Positions rise in steps of 7 up to 105, so
            // on short sweeps some lie past the end.
            for (int k = 1; k <= 15; ++k)
                setMarker(lv, k, k % 2, float(k * 7), k - 1);
            for (TLVRenderType type : {lvrtRL, lvrtVSWR}) {
                st.init();
                st.drawType = type;
                st.scale[type].startDistance = c.start;
                for (QSize size : sizes) {
                    // A huge offset before each draw makes the clamping work at every size, also
                    // where there is no room for a table.
                    render.markerScroll = 1 << 30;
                    draw(lv, size.width(), size.height());
                    // Whatever start was asked for, negative or past the end, the index written
                    // back must lie between 0 and the sample count.
                    EXPECT_GE(st.scale[type].startIndex, 0);
                    EXPECT_LE(st.scale[type].startIndex, std::max(0, c.sweep.count));
                    for (const TLVDataMarker2 &m : lv.markers)
                        EXPECT_EQ(m.x == -1, m.y == -1);
                }
            }
            // Fewer than two samples span no axis, so there is no place for a marker and all of
            // them must be left at -1 after the last draw.
            if (c.sweep.count < 2) {
                for (const TLVDataMarker2 &m : lv.markers)
                    EXPECT_EQ(m.x, -1);
            }
        }
    }
}
