// The chart window keeps its finished picture between paints: a paint with nothing changed shows it again
// without drawing, and every change of what the chart is drawn from draws it anew, exactly as a fresh draw.
#include "ChartFixture.h"

#include "chart/ChartAccess.h"
#include "controls/TSideToolbar.h"
#include "measurement/Sweep.h"

#include <QImage>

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

    QTemporaryDir dir;
    TRenderOption options;
    FakeHost host;
    std::unique_ptr<TfPelochildFrm> window;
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
