// The chart window keeps its finished picture between paints: a paint with nothing changed shows it again
// without drawing, and every change of what the chart is drawn from draws it anew, exactly as a fresh draw.
#include "ChartFixture.h"

#include "chart/ChartAccess.h"
#include "controls/TSideToolbar.h"
#include "measurement/Sweep.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>

using namespace lumo::test;

namespace {

class ChartRepaint : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open()
    {
        window.reset();
        options.init();
        options.ribbonMode = true;
        std::vector<float> samples = bumpyTrace(3001);
        auto lv = loadMeasurement({.samples = samples,
                                   .markers = {{1, 0, 30.0f},
                                               {2, 1, 55.0f, 1},
                                               {3, 0, 70.0f},
                                               {4, 0, 80.0f},
                                               {5, 0, 90.0f},
                                               {6, 0, 95.0f}}},
                                  dir);
        ASSERT_NE(lv, nullptr);
        window = std::make_unique<TfPelochildFrm>(nullptr, std::move(lv), &options, &host);
        window->resize(900, 520);
        window->show();
    }

    // What the window shows of its chart after a paint.
    QImage painted()
    {
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.copy(0, 0, window->flvRender->fullRect.width(), window->flvRender->fullRect.height());
    }

    long long draws() const { return window->flvRender->drawCount(); }

    // Another chart window of the same options, shown and painted.
    void openSecond()
    {
        auto lv = loadMeasurement({.samples = bumpyTrace(1201), .markers = {{1, 0, 40.0f}}}, dir);
        ASSERT_NE(lv, nullptr);
        second = std::make_unique<TfPelochildFrm>(nullptr, std::move(lv), &options, &host);
        second->resize(700, 420);
        second->show();
        second->repaint();
    }

    QTemporaryDir dir;
    TRenderOption options;
    FakeHost host;
    std::unique_ptr<TfPelochildFrm> window;
    std::unique_ptr<TfPelochildFrm> second;
};

} // namespace

TEST_F(ChartRepaint, APaintWithNothingChangedShowsTheKeptPicture)
{
    const QImage first = painted();
    const long long drawn = draws();
    window->repaint();
    const QImage again = painted();
    EXPECT_EQ(draws(), drawn);
    EXPECT_TRUE(again == first);
}

TEST_F(ChartRepaint, EveryChangeOfTheChartDrawsItAgain)
{
    struct Change {
        const char *name;
        std::function<void(TfPelochildFrm &)> apply;
    };
    const auto plotMiddleY = [](TfPelochildFrm &w) {
        return lumo::topOf(w.flvRender->chartData) + w.flvRender->chartData.height() / 2;
    };
    const Change changes[] = {
        {"marker dragged",
         [&](TfPelochildFrm &w) {
             const QPoint from(w.lvFile->markers[1].x, plotMiddleY(w));
             drag(&w, from, from + QPoint(40, 0));
         }},
        {"peak search moves the marker",
         [](TfPelochildFrm &w) {
             w.updateMarkerMenu(1);
             w.btnPeakClick();
         }},
        {"reference level",
         [](TfPelochildFrm &w) { w.renderSetting.scale[w.renderSetting.drawType].refLevel += 6; }},
        {"value per division",
         [](TfPelochildFrm &w) { w.renderSetting.scale[w.renderSetting.drawType].perDiv *= 2; }},
        {"start distance",
         [](TfPelochildFrm &w) { w.renderSetting.scale[w.renderSetting.drawType].startDistance = 20; }},
        {"trace kind", [](TfPelochildFrm &w) { w.btnChartTypeClick(w.toolbarItem(TfPelochildFrm::tiVswr)); }},
        {"limit value", [](TfPelochildFrm &w) { w.lvFile->dataTrail.limit -= 5; }},
        {"limit line hidden", [](TfPelochildFrm &w) { w.renderSetting.limitDraw = false; }},
        {"panel hidden", [](TfPelochildFrm &w) { w.renderSetting.legendDraw = false; }},
        {"theme colour", [](TfPelochildFrm &w) { w.frenderOption->currentTheme().chartSeires = 0x00ff00; }},
        {"other theme",
         [](TfPelochildFrm &w) {
             w.frenderOption->theme[rostWhite].background = 0xffffff;
             w.frenderOption->themeSet = rostWhite;
             w.frenderOption->current = &w.frenderOption->theme[rostWhite];
         }},
        {"title", [](TfPelochildFrm &w) { w.lvFile->header2.title = "Feeder B"; }},
        {"caption language",
         [](TfPelochildFrm &w) { w.frenderOption->chartLanguage = lumo::ChartLanguage::English; }},
        {"item selected by a click",
         [](TfPelochildFrm &w) { w.FormClick(w.flvRender->items[lvriTitle].rect.center()); }},
        {"marker table scrolled by the wheel",
         [](TfPelochildFrm &w) { wheel(&w, w.flvRender->markerTable.center(), -120); }},
        {"comparison overlay",
         [](TfPelochildFrm &w) {
             lumo::Sweep other = lumo::sweepFromMeasurement(*w.lvFile);
             for (double &v : other.returnLoss)
                 v -= 4;
             w.setOverlays({{other, QStringLiteral("other.dat")}}, false);
         }},
        {"window resized", [](TfPelochildFrm &w) { w.resize(820, 500); }},
        {"side toolbar shown",
         [](TfPelochildFrm &w) {
             w.frenderOption->ribbonMode = false;
             w.setMode();
         }},
        // The copy has the window's text scale, and no marker is on: only the draw count tells that the
        // renderer's rectangles and limit row are no longer the window's.
        {"a copy of another height drawn in between",
         [](TfPelochildFrm &w) {
             for (int k = 1; k <= 15; ++k)
                 w.lvFile->markers[k].use = false;
             w.grab();
             w.getChartBitmap(w.flvRender->fullRect.width(), w.flvRender->fullRect.height() + 80, 1.0);
         }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        open();
        const QImage before = painted();

        change.apply(*window);
        const long long drawn = draws();
        const QImage after = painted();

        EXPECT_EQ(draws(), drawn + 1) << "the paint drew the chart";
        EXPECT_FALSE(after == before);
        // The renderer's outputs belong to the window's picture again, for the pointer.
        const int toolbar = window->stbMenu->isVisible() ? window->stbMenu->width() : 0;
        EXPECT_EQ(window->flvRender->fullRect, QRect(0, 0, window->width() - toolbar, window->height()));
        // The same picture as a draw from scratch of the window's state.
        const QImage fresh = window->getChartBitmap(0, 0, 1.0).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(after == fresh);
    }
}

namespace {

long long areaOf(const QRegion &region)
{
    long long a = 0;
    for (const QRect &r : region)
        a += (long long)r.width() * r.height();
    return a;
}

// The regions the window was asked to paint.
class PaintRegions : public QObject {
public:
    explicit PaintRegions(QWidget *w) { w->installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

} // namespace

// A marker drag step paints only the plot and the marker table, from a complete new picture: what is on the
// screen (the window's backing store, not a fresh grab) is always the whole picture of the window's state.
// A step after anything else changed (a colour, a selection, a copy drawn with the window's renderer, the
// table hidden), and other drags, repaint the whole window. The new picture is drawn over the kept one:
// while nothing but what is drawn over the still part changed, only the plot and the table are copied back
// from the still layer.
TEST_F(ChartRepaint, AMarkerDragPaintsThePlotAndTableAndTheScreenShowsTheWholePicture)
{
    struct Case {
        const char *name;
        std::function<void(TfPelochildFrm &)> change; // made just before the third step
        bool changeRepaintsAll;
        bool limit = false;          // drag the limit line instead of marker 1
        bool stillStaysKept = false; // every step after the first copies back only the plot and the table
        int marker = 1;              // the marker dragged
    };
    const Case cases[] = {
        {"marker dragged", [](TfPelochildFrm &) {}, false, false, true},
        {"delta marker dragged", [](TfPelochildFrm &) {}, false, false, true, 2},
        {"triangle markers with lines",
         [](TfPelochildFrm &w) { w.frenderOption->currentTheme().markerType = romtTriLine; }, true},
        {"second window painted", [this](TfPelochildFrm &) { openSecond(); }, false, false, true},
        {"limit moved", [](TfPelochildFrm &w) { w.lvFile->dataTrail.limit -= 4; }, true, false, true},
        {"reference level changed",
         [](TfPelochildFrm &w) { w.renderSetting.scale[w.renderSetting.drawType].refLevel += 3; }, true},
        {"window resized", [](TfPelochildFrm &w) { w.resize(860, 500); }, true},
        // The renderer's last draws went elsewhere: the window's picture is not the one the layer was
        // taken for.
        {"theme changed and copies of the window's size drawn",
         [](TfPelochildFrm &w) {
             w.frenderOption->currentTheme().background = 0x102030;
             w.getChartBitmap(0, 0, 1.0);
             w.getChartBitmap(0, 0, 1.0);
         },
         true},
        {"table hidden", [](TfPelochildFrm &w) { w.renderSetting.markerTableDraw = false; }, true},
        {"theme colour changed",
         [](TfPelochildFrm &w) { w.frenderOption->currentTheme().background = 0x203040; }, true},
        {"title selected",
         [](TfPelochildFrm &w) {
             w.flvRender->items[lvriTitle].sel = true;
             w.fsel = lvriTitle;
         },
         true},
        {"a copy drawn", [](TfPelochildFrm &w) { w.getChartBitmap(w.width(), w.height() + 40, 1.0); }, true},
        {"limit line dragged", [](TfPelochildFrm &) {}, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        window->renderSetting.limitDraw = true;
        window->lvFile->dataTrail.limit = -20;
        QApplication::processEvents();
        window->repaint();
        TfPelochildFrm &w = *window;
        const QRect plot = w.flvRender->chartData;
        const QPoint start =
            c.limit ? QPoint(plot.center().x(), w.renderSetting.limitY)
                    : QPoint(w.lvFile->markers[c.marker].x, lumo::topOf(plot) + plot.height() / 2);
        PaintRegions painted(&w);
        press(&w, start);
        const QPoint steps[] = {{35, 0}, {120, 0}, {-60, 0}, {plot.width(), 0}, {-plot.width(), 0}};
        QPoint at = start;
        for (int i = 0; i < int(std::size(steps)); ++i) {
            if (i == 2)
                c.change(w);
            at += steps[i];
            // The window's own plot and table before the step: a marker step repaints the table's readings
            // and, of the plot, only the columns the marker moved over.
            const QRect table = w.renderSetting.markerTableDraw ? w.flvRender->markerTableFull : QRect();
            const QRect plotNow = w.flvRender->chartData;
            painted.regions.clear();
            const long long partsBefore = w.flvRender->layerPartHits();
            move(&w, c.limit ? QPoint(start.x(), start.y() + 7 * (i + 1)) : at);
            QApplication::processEvents();
            ASSERT_EQ(painted.regions.size(), 1u) << "step " << i;
            if (c.stillStaysKept && i > 0) {
                EXPECT_EQ(w.flvRender->layerPartHits(), partsBefore + 1) << "step " << i;
            }
            const QRegion &region = painted.regions[0];
            if (c.limit || (i == 2 && c.changeRepaintsAll)) {
                EXPECT_TRUE((QRegion(w.rect()) - region).isEmpty()) << "step " << i;
            } else {
                EXPECT_TRUE((region - (QRegion(plotNow) + table)).isEmpty()) << "step " << i;
                for (int k = 1; k <= 15; ++k) { // every reading in the table is painted
                    const QRect row = w.flvRender->items[std::size_t(lvriMarker1 + k - 1)].rect & table;
                    if (w.lvFile->markers[k].use) {
                        EXPECT_TRUE((QRegion(row) - region).isEmpty()) << "step " << i << " M" << k;
                    }
                }
                EXPECT_LT(areaOf(region & plotNow), plotNow.width() * plotNow.height() / 2) << "step " << i;
            }

            // The screen against a draw of the same state by a renderer of its own (a draw by the window's
            // renderer would count as a change).
            const QRect chart = w.flvRender->fullRect;
            const QImage screen =
                w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            TLVRender own(w.frenderOption, &w.renderSetting);
            QImage fresh(chart.size(), QImage::Format_RGB32);
            fresh.setDotsPerMeterX(3780);
            fresh.setDotsPerMeterY(3780);
            {
                QPainter p(&fresh);
                p.setFont(w.font());
                own.draw(p, chart.width(), chart.height(), *w.lvFile, float(w.logicalDpiX() / 96.0));
            }
            EXPECT_TRUE(screen.copy(chart) == fresh) << "step " << i;
        }
        release(&w, at);
        second.reset();
    }
}
