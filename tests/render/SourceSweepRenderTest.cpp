// Drawing a sweep read from a Touchstone file: samples and markers at their own frequencies (uneven spacing,
// GHz to THz), the information panel with what the file says and nothing a ".dat" header would have held.
#include "render/TLVRender.h"

#include "RenderFixture.h"
#include "measurement/TouchstoneMeasurement.h"
#include "measurement/TouchstoneReader.h"
#include "render/ChartImage.h"
#include "render/ChartLayout.h"
#include "render/SamplePlacement.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using lumo::roundEven;
using lumo::test::setMarker;

namespace {

TLVFile touchstone(std::string_view text, int ports = 1, int port = 1, const char *name = "/data/cable.s1p")
{
    lumo::TouchstoneResult r = lumo::parseTouchstone(text, ports);
    EXPECT_TRUE(r) << r.message();
    lumo::SourcedMeasurement m = lumo::measurementFromTouchstone(
        std::make_shared<const lumo::TouchstoneData>(std::move(*r.data)), port, name);
    EXPECT_TRUE(m.file) << m.reason;
    return std::move(*m.file);
}

// |S11| 0.05 everywhere but 0.5 at 130 MHz, on a grid that is dense from 100 to 140 MHz and sparse above.
std::string unevenSpike()
{
    std::string text = "# MHz S MA R 50\n";
    for (int f = 100; f <= 140; f += 2)
        text += std::to_string(f) + (f == 130 ? " 0.5 0\n" : " 0.05 0\n");
    for (int f = 200; f <= 1000; f += 100)
        text += std::to_string(f) + " 0.05 0\n";
    return text;
}

QColor colorOf(TColor c)
{
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

class SourceRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ro.init();
        ro.current = &ro.theme[rostBlack];
        st.init();
    }

    QImage draw(TLVFile &lv, int w = 850, int h = 400)
    {
        QImage image = lumo::makeChartImage(QSize(w, h));
        lumo::drawChart(image, render, lv, 1.0f);
        return image;
    }

    // The plot column whose trace reaches highest up, and that row.
    QPoint highestTracePixel(const QImage &image) const
    {
        const QRect &cd = render.chartData;
        const QColor trace = colorOf(ro.theme[rostBlack].chartSeires);
        QPoint best(-1, cd.bottom() + 1);
        for (int x = cd.left() + 1; x < cd.right(); ++x) {
            for (int y = cd.top() + 1; y < best.y(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - trace.red()) + std::abs(c.green() - trace.green()) +
                        std::abs(c.blue() - trace.blue()) <
                    60) {
                    best = QPoint(x, y);
                    break;
                }
            }
        }
        return best;
    }

    TRenderOption ro;
    TRenderSetting st;
    TLVRender render{&ro, &st};
};

} // namespace

TEST_F(SourceRenderTest, TraceAndMarkersSitAtTheSamplesOwnFrequencies)
{
    TLVFile lv = touchstone(unevenSpike());
    setMarker(lv, 1, 0, 130.0f);  // on the spike
    setMarker(lv, 2, 0, 600.0f);  // on a sparse sample
    setMarker(lv, 3, 0, 649.0f);  // between 600 and 700: reads 600, drawn where it was put
    setMarker(lv, 4, 0, 1200.0f); // beyond the sweep: not placed
    st.drawType = lvrtVSWR;
    st.scale[lvrtVSWR] = TRenderScale{3.2, 0.25, 0, 0};
    const QImage image = draw(lv);

    EXPECT_DOUBLE_EQ(st.minX, 100);
    EXPECT_DOUBLE_EQ(st.maxX, 1000);
    const QRect &cd = render.chartData;
    auto column = [&](double mhz) { return roundEven((mhz - 100) / 900 * cd.width()) + cd.x(); };

    // The spike's top is at 130 MHz, a third of the way into the first tenth of the plot; placed as the
    // 16th of 30 evenly spread samples it would be past the middle.
    const QPoint top = highestTracePixel(image);
    EXPECT_NEAR(top.x(), column(130), 1);
    const double ystep = cd.height() / 2.5;
    EXPECT_NEAR(top.y(), roundEven((3.2 - 3.0) * ystep) + cd.y(), 2);

    const TLVDataMarker2 &m1 = lv.markers[1];
    EXPECT_EQ(m1.valp, 15);
    EXPECT_NEAR(m1.data.domainY, 3.0f, 1e-4);
    EXPECT_EQ(m1.x, column(130));
    EXPECT_EQ(lv.markers[2].valp, 25);
    EXPECT_EQ(lv.markers[2].x, column(600));
    EXPECT_EQ(lv.markers[3].valp, 25);
    EXPECT_NEAR(lv.markers[3].data.domainY, (1 + 0.05) / (1 - 0.05), 1e-4);
    EXPECT_EQ(lv.markers[3].x, column(649));
    EXPECT_EQ(lv.markers[4].x, -1);
}

TEST_F(SourceRenderTest, PanelShowsWhatTheFileSaysAndNoDatHeaderFields)
{
    struct Case {
        lumo::ChartLanguage language;
        const char *text;
        int ports;
        int port;
        const char *name;
        const char *file;
        const char *format;
        const char *impedance;
        const char *frequency;
        const char *span;
        const char *points;
        double minX, maxX;
    };
    const Case cases[] = {
        {lumo::ChartLanguage::English, "# GHz S RI R 75\n1 0.1 0\n10 0.1 0\n1100 0.2 0\n", 1, 1, "/m/thz.s1p",
         "File: thz.s1p", "Format: Touchstone 1.x, S11, RI", "Reference impedance: 75 \u03a9",
         "Frequency: 1 GHz ~ 1.1 THz", "Span: 1.099 THz", "Point: 3", 1000, 1.1e6},
        {lumo::ChartLanguage::Korean,
         "[Version] 2.0\n# kHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
         "[Number of Frequencies] 2\n[Network Data]\n100 0.1 0 0 0 0 0 0.3 0\n450 0.1 0 0 0 0 0 0.3 "
         "0\n[End]\n",
         2, 2, "/m/amp.ts", "파일: amp.ts", "형식: Touchstone 2.0, S22, MA", "기준 임피던스: 50 \u03a9",
         "측정 주파수: 100 kHz ~ 450 kHz", "Span: 350 kHz", "Point: 2", 0.1, 0.45},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TLVFile lv = touchstone(c.text, c.ports, c.port, c.name);
        st.init();
        ro.chartLanguage = c.language;
        const QImage image = draw(lv);
        EXPECT_EQ(render.items[lvriTime].str, QString::fromUtf8(c.file));
        EXPECT_EQ(render.items[lvriDev].str, QString::fromUtf8(c.format));
        EXPECT_EQ(render.items[lvriSerial].str, QString::fromUtf8(c.impedance));
        EXPECT_EQ(render.items[lvriFreq].str, QString::fromUtf8(c.frequency));
        EXPECT_EQ(render.items[lvriDistance_Span].str, QString::fromUtf8(c.span));
        EXPECT_EQ(render.items[lvriPoint].str, QString::fromUtf8(c.points));
        for (TLVRenderItem item : {lvriGps, lvriCable, lvriSpeed, lvriCableLoss})
            EXPECT_TRUE(render.items[item].str.isEmpty()) << item;
        EXPECT_NEAR(st.minX, c.minX, 1e-9 * c.maxX);
        EXPECT_NEAR(st.maxX, c.maxX, 1e-9 * c.maxX);
        // The trace is drawn: some plot pixel has the trace's colour.
        EXPECT_GE(highestTracePixel(image).x(), 0);
    }
}

// At the default image size and look every text of a Touchstone file's panel is shown whole, in both
// languages: the reference impedance has a cell of its own rather than being cut off the end of the format.
TEST_F(SourceRenderTest, PanelTextsAreWholeAtTheDefaultImageSize)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config.ini"));
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lumo::defaultConfigText().toUtf8());
    }
    ro.loadFromFile(config);
    const char *twoPortV2 =
        "[Version] 2.0\n# kHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
        "[Number of Frequencies] 2\n[Network Data]\n100 0.1 0 0 0 0 0 0.3 0\n450 0.1 0 0 0 0 0 "
        "0.3 0\n[End]\n";
    const struct {
        const char *text;
        int ports, port;
    } files[] = {{"# GHz S RI R 75\n1 0.1 0\n2 0.2 0.1\n3 0.1 0.05\n", 1, 1}, {twoPortV2, 2, 2}};
    // Each text of the panel: its cell, its item and the last cell of its row its value may take (the
    // cells of the last column stay empty).
    const struct {
        int n;
        TLVRenderItem item;
        int roomEnd;
    } cells[] = {{0, lvriTime, 0}, {1, lvriDev, 1},           {5, lvriSerial, 5},
                 {2, lvriFreq, 3}, {6, lvriDistance_Span, 7}, {10, lvriPoint, 11}};
    for (const auto &f : files) {
        for (lumo::ChartLanguage language : {lumo::ChartLanguage::English, lumo::ChartLanguage::Korean}) {
            SCOPED_TRACE(testing::Message() << f.ports << "-port, language " << int(language));
            TLVFile lv = touchstone(f.text, f.ports, f.port, "/m/cable.s1p");
            st.init();
            ro.chartLanguage = language;
            draw(lv, 1347, 716);
            for (const auto &c : cells) {
                // The hit rectangle ends where the value ends, widened by 4 pixels; a value cut off at the
                // edge of its room makes it end there.
                const QRect &hit = render.items[c.item].rect;
                const QRect &room = render.legends[std::size_t(c.roomEnd)];
                EXPECT_FALSE(render.items[c.item].str.isEmpty()) << c.n;
                EXPECT_LT(hit.x() + hit.width() - 4, room.x() + room.width())
                    << c.n << ": " << render.items[c.item].str.toStdString();
            }
        }
    }
}

TEST(SamplePlacement, EvenSpreadOrOwnPositionsOnOneAxis)
{
    const std::vector<double> positions{100, 110, 400, 1000};
    const lumo::SamplePlacement own(positions, 1, 3, 890);
    ASSERT_TRUE(own.byPosition());
    EXPECT_DOUBLE_EQ(own.leftPosition(), 110);
    EXPECT_DOUBLE_EQ(own.rightPosition(), 1000);
    EXPECT_DOUBLE_EQ(own.x(0), 0);
    EXPECT_DOUBLE_EQ(own.x(1), 290);
    EXPECT_DOUBLE_EQ(own.x(2), 890);
    EXPECT_EQ(own.sampleAt(300), 1);
    EXPECT_EQ(own.sampleAt(750), 2);
    EXPECT_EQ(own.sampleAt(100), 0); // within half a step of the first drawn sample
    EXPECT_EQ(own.sampleAt(1400), std::nullopt);

    // Without positions (a ".dat" measurement) samples are spread evenly, as i * width / (count - 1).
    const lumo::SamplePlacement even({}, 5, 11, 850);
    EXPECT_FALSE(even.byPosition());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(even.x(i), i * (850.0 / 10));
}

TEST(SamplePlacement, AxisLabelsOfOwnPositionsTellTheirTicksApart)
{
    const struct {
        double step;
        const char *format;
    } cases[] = {{100, "%6.1f"},    {0.1, "%6.1f"},  {0.04, "%6.2f"},
                 {0.0035, "%6.3f"}, {1e-9, "%6.6f"}, {0, "%6.1f"}};
    for (const auto &c : cases)
        EXPECT_EQ(lumo::positionLabelFormat(c.step), QByteArray(c.format)) << c.step;
}

// A sweep without a limit (a Touchstone file has none) draws neither the limit line nor its label; once the
// user gives one, both are there.
TEST_F(SourceRenderTest, NoLimitDrawsNoLimitLine)
{
    TLVFile lv = touchstone(unevenSpike());
    st.drawType = lvrtVSWR;
    const QColor limit = colorOf(ro.theme[rostBlack].limit.color);
    auto limitPixels = [&](const QImage &image) {
        int count = 0;
        const QRect &cd = render.chartData;
        for (int y = cd.top() + 1; y < cd.bottom(); ++y)
            for (int x = cd.left() + 1; x < cd.right(); ++x)
                count += image.pixelColor(x, y) == limit;
        return count;
    };
    ASSERT_TRUE(std::isnan(lv.dataTrail.limit));
    EXPECT_EQ(limitPixels(draw(lv)), 0);
    lv.dataTrail.limit = 1.5f;
    EXPECT_GE(limitPixels(draw(lv)), render.chartData.width() / 2);
}
