// The chart window under the pointer: picking and dragging markers, the limit line and the marker table,
// the wheel, click selection and copying an item's text.
#include "ChartFixture.h"

#include "chart/ChartAccess.h"
#include "controls/TSideToolbar.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

#include <gtest/gtest.h>

using namespace lumo::test;

namespace {

// Drives a real chart window through simulated presses, drags, wheel turns and hovers, then checks
// the window's state, the loaded markers and what the fake host recorded. Each test opens a window
// on a generated trace, takes pixel positions from the painted layout and aims the pointer at
// them. Positions are read back from the render data, so a test that moves something repaints
// before it aims at the new place.
class ChartPointer : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.init();
        // Set after init() so that init() cannot overwrite it.
        options.ribbonMode = true;
    }

    // Builds the measurement in dir and shows it in a new window, painted once so that the plot
    // rectangle, marker columns and limit row can be read at once. A second call in the same test
    // destroys the earlier window, so references from the earlier call dangle. The null check is
    // an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    TfPelochildFrm &open(MeasurementRecipe sweep, QSize size = QSize(900, 520))
    {
        auto lv = loadMeasurement(sweep, dir);
        EXPECT_NE(lv, nullptr);
        window = std::make_unique<TfPelochildFrm>(nullptr, std::move(lv), &options, &host);
        window->resize(size);
        window->show();
        paint(*window);
        return *window;
    }

    int plotLeft() const { return lumo::leftOf(window->flvRender->chartData); }
    int plotRight() const { return lumo::rightOf(window->flvRender->chartData); }
    int plotTop() const { return lumo::topOf(window->flvRender->chartData); }
    int plotBottom() const { return lumo::bottomOf(window->flvRender->chartData); }
    int plotMiddleY() const { return (plotTop() + plotBottom()) / 2; }
    // Indexed by marker number, not by place in the recipe: a sweep holding only marker 7 is read
    // with marker(7).
    const TLVDataMarker2 &marker(int n) const { return window->lvFile->markers[n]; }

    QTemporaryDir dir;
    TRenderOption options;
    FakeHost host;
    // Declared last so that it is destroyed first, while the options and host it was given
    // pointers to still exist.
    std::unique_ptr<TfPelochildFrm> window;
};

// Each recipe gives number, type and distance, so {7, 1, 40} is marker 7 of type 1 at 40.
MeasurementRecipe distanceSweep(std::vector<MarkerRecipe> markers = {})
{
    MeasurementRecipe sweep;
    sweep.samples = bumpyTrace(401);
    sweep.markers = std::move(markers);
    return sweep;
}

} // namespace

TEST_F(ChartPointer, PressPicksTheMarkerWithinReachLowerNumberFirst)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 30}, {2, 0, 60}, {3, 0, 60.1f}}));
    int picked = 0;
    QObject::connect(&w, &TfPelochildFrm::onMarkerSel, [&](QObject *sender) {
        EXPECT_EQ(sender, &w);
        ++picked;
    });
    const int x2 = marker(2).x;
    ASSERT_GT(x2, 0);
    // Markers 2 and 3 must fall within a pixel of each other, so that both are in reach and only
    // the number can decide.
    ASSERT_LE(std::abs(marker(3).x - x2), 1);

    struct Case {
        int dx;
        int expectedMode;
        int expectedMarker;
    };
    // The reach is 3 pixels, inclusive. If marker 3 lies at x2 + 1, offset 3 is nearer to it (2
    // pixels against 3), yet marker 2 is still expected. Offset 5 misses both and leaves no marker
    // current.
    const Case cases[] = {{0, vmMarker, 2}, {-3, vmMarker, 2}, {3, vmMarker, 2}, {5, vmNone, -1}};
    for (const Case &c : cases) {
        press(&w, {x2 + c.dx, plotMiddleY()});
        EXPECT_EQ(w.mode, c.expectedMode) << "offset " << c.dx;
        EXPECT_EQ(w.markerCur, c.expectedMarker) << "offset " << c.dx;
        release(&w, {x2 + c.dx, plotMiddleY()});
        EXPECT_EQ(w.mode, vmNone);
    }
    // Three of the four presses hit, and the miss must notify neither the signal nor the host.
    // Counted here because the next press would add a fourth.
    EXPECT_EQ(picked, 3);
    EXPECT_EQ(host.markerChanges.size(), 3u);
    // One-marker state of the side toolbar, named after the picked marker.
    press(&w, {x2, plotMiddleY()});
    release(&w, {x2, plotMiddleY()});
    EXPECT_TRUE(w.toolbarItem(TfPelochildFrm::tiMarkerCur)->Visible());
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerCur)->Text(), "M2");
    EXPECT_FALSE(w.toolbarItem(TfPelochildFrm::tiMarkerFirst)->Visible());
}

TEST_F(ChartPointer, PressNearTheLimitLineStartsALimitDragAndAMarkerWins)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 50}}));
    const int ly = w.renderSetting.limitY;
    ASSERT_GT(ly, plotTop());
    const int xFree = plotLeft() + 20;
    for (int dy : {-3, 3, 0}) {
        // Starts at 0 so that the -1 expected below proves hitTest() writes it even when no marker
        // is hit.
        int k = 0;
        EXPECT_EQ(w.hitTest(xFree, ly + dy, k), vmLimit) << dy;
        EXPECT_EQ(k, -1);
    }
    int k = 0;
    EXPECT_EQ(w.hitTest(xFree, ly + 4, k), vmNone);
    EXPECT_EQ(w.hitTest(xFree, ly - 4, k), vmNone);
    // Marker and limit line cross at this point, so both are within reach.
    EXPECT_EQ(w.hitTest(marker(1).x, ly, k), vmMarker);
    EXPECT_EQ(k, 1);
    // Outside the plot nothing is grabbed, even on the limit row.
    EXPECT_EQ(w.hitTest(plotLeft() - 2, ly, k), vmNone);
}

TEST_F(ChartPointer, MarkerDragFollowsThePointerAndStopsAtBothEnds)
{
    // The second round shifts the left edge of the plot to 20, which must also become the lower
    // stop of the drag.
    for (double startDistance : {0.0, 20.0}) {
        TfPelochildFrm &w = open(distanceSweep({{1, 0, 50}}));
        w.renderSetting.scale[lvrtRL].startDistance = startDistance;
        paint(w);
        host.tableShown = true;
        host.tableFrm = &w;
        // The host is shared by both rounds, so its count is compared with this value and not with
        // zero.
        const int before = host.valueChanges;

        const QPoint grab(marker(1).x, plotMiddleY());
        const QPoint target(plotLeft() + (plotRight() - plotLeft()) / 3, plotMiddleY());
        drag(&w, grab, target);
        paint(w);
        // One pixel of slack covers rounding from pixel to distance and back.
        EXPECT_LE(std::abs(marker(1).x - target.x()), 1) << "S=" << startDistance;
        EXPECT_GT(host.valueChanges, before);

        drag(&w, {marker(1).x, plotMiddleY()}, {plotRight() + 300, plotMiddleY()});
        EXPECT_FLOAT_EQ(marker(1).data.domainX, 100.0f) << "S=" << startDistance;
        paint(w);
        // At the right end the marker sits on the plot's exclusive edge: grab it from inside.
        ASSERT_EQ(marker(1).x, plotRight());
        drag(&w, {marker(1).x - 1, plotMiddleY()}, {plotLeft() - 300, plotMiddleY()});
        EXPECT_FLOAT_EQ(marker(1).data.domainX, static_cast<float>(startDistance));
    }
}

TEST_F(ChartPointer, LimitDragMapsRowsToValues)
{
    TfPelochildFrm &w = open(distanceSweep());
    drag(&w, {plotLeft() + 30, w.renderSetting.limitY}, {plotLeft() + 30, plotTop()});
    // The top row stands for minY and the bottom for maxY. Values fall going down, so minY is the
    // larger number, and a limit below the plot ends up less than maxY.
    EXPECT_FLOAT_EQ(w.lvFile->dataTrail.limit, static_cast<float>(w.renderSetting.minY));
    paint(w);
    drag(&w, {plotLeft() + 30, w.renderSetting.limitY}, {plotLeft() + 30, plotBottom() - 1});
    // Value step of one row, negative because maxY is below minY; hence the abs() in the tolerance
    // of about two rows.
    const double rowShare = (w.renderSetting.maxY - w.renderSetting.minY) / (plotBottom() - plotTop() + 1);
    EXPECT_NEAR(w.lvFile->dataTrail.limit, w.renderSetting.maxY, std::abs(rowShare) * 2.01);
    // No bounds: dragged below the plot the limit leaves the shown range.
    paint(w);
    drag(&w, {plotLeft() + 30, w.renderSetting.limitY}, {plotLeft() + 30, plotBottom() + 100});
    EXPECT_LT(w.lvFile->dataTrail.limit, w.renderSetting.maxY);
}

TEST_F(ChartPointer, MarkerTableScrollsByDragAndWheelWithinItsRange)
{
    std::vector<MarkerRecipe> all;
    for (int n = 1; n <= 15; ++n)
        all.push_back({n, 0, static_cast<float>(5 * n)});
    TfPelochildFrm &w = open(distanceSweep(all), QSize(1100, 380));
    const auto &table = w.flvRender->markerTable;
    const QPoint inTable((lumo::leftOf(table) + lumo::rightOf(table)) / 2,
                         (lumo::topOf(table) + lumo::bottomOf(table)) / 2);
    const int max = w.flvRender->markerScrollMax;
    // With nothing to scroll, every position would be held at 0 and the checks below would mean
    // nothing.
    ASSERT_GT(max, 0);

    // Dragging up scrolls down pixel for pixel, and each drag adds to the position the last one
    // left.
    drag(&w, inTable, inTable - QPoint(0, 30));
    EXPECT_EQ(w.flvRender->markerScroll, 30);
    drag(&w, inTable, inTable - QPoint(0, 5000));
    EXPECT_EQ(w.flvRender->markerScroll, std::min(max, 30 + 5000));
    drag(&w, inTable, inTable + QPoint(0, 10000));
    EXPECT_EQ(w.flvRender->markerScroll, 0);

    EXPECT_TRUE(wheel(&w, inTable, -120));
    EXPECT_EQ(w.flvRender->markerScroll, 16);
    EXPECT_TRUE(wheel(&w, inTable, 480)); // one step whatever the delta
    EXPECT_EQ(w.flvRender->markerScroll, 0);
    // Already at the top: the position stays, but the table still takes the event.
    EXPECT_TRUE(wheel(&w, inTable, 120));
    EXPECT_EQ(w.flvRender->markerScroll, 0);
    EXPECT_FALSE(wheel(&w, {plotLeft() + 10, plotMiddleY()}, -120)) << "outside the table";
}

TEST_F(ChartPointer, RightPressAndSecondPressDoNothing)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 50}, {2, 0, 80}}));
    press(&w, {marker(1).x, plotMiddleY()}, Qt::RightButton);
    EXPECT_EQ(w.mode, vmNone);
    EXPECT_EQ(w.markerCur, -1);
    release(&w, {marker(1).x, plotMiddleY()}, Qt::RightButton);

    press(&w, {marker(1).x, plotMiddleY()});
    // No release in between, so marker 1's drag is still running and must not be replaced.
    press(&w, {marker(2).x, plotMiddleY()});
    EXPECT_EQ(w.markerCur, 1);
    release(&w, {marker(2).x, plotMiddleY()});
    EXPECT_EQ(w.mode, vmNone);
}

TEST_F(ChartPointer, PickOnSecondPageTurnsTheToolbarPage)
{
    TfPelochildFrm &w = open(distanceSweep({{7, 1, 40}}));
    EXPECT_EQ(w.markerPage(), 0);
    press(&w, {marker(7).x, plotMiddleY()});
    release(&w, {marker(7).x, plotMiddleY()});
    EXPECT_EQ(w.markerCur, 7);
    // Pages hold five markers and count from 0: 1 to 5 are on page 0, and 7 is on page 1.
    EXPECT_EQ(w.markerPage(), 1);
    EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerCur)->Text(), "D7");
    EXPECT_TRUE(w.toolbarItem(TfPelochildFrm::tiDelta)->Down()) << "the picked marker's type is shown";
    EXPECT_EQ(marker(7).data.markerType, 1) << "showing the type changes nothing";
    // Back to the list: page 1 shows M6 ... M10.
    w.btnMarkerClick(w.toolbarItem(TfPelochildFrm::tiMarkerCur));
    // Clicking the current-marker button drops the pick but keeps the page.
    EXPECT_EQ(w.markerCur, -1);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(w.toolbarItem(TfPelochildFrm::tiMarkerFirst + n - 1)->Visible(), n >= 6 && n <= 10) << n;
    // A press on empty plot leaves no marker current, and the marker commands do nothing.
    press(&w, {plotLeft() + 5, plotTop() + 5});
    release(&w, {plotLeft() + 5, plotTop() + 5});
    EXPECT_EQ(w.markerCur, -1);
    const float before = marker(7).data.domainX;
    w.btnPeakClick();
    w.btnPeakNextClick();
    EXPECT_FLOAT_EQ(marker(7).data.domainX, before);
}

TEST_F(ChartPointer, ClickSelectsAnItemAndCopyTakesItsText)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 50}}));
    const auto &title = w.flvRender->items[lvriTitle];
    ASSERT_FALSE(lumo::isEmptyText(title.str));
    const QPoint inTitle((lumo::leftOf(title.rect) + lumo::rightOf(title.rect)) / 2,
                         (lumo::topOf(title.rect) + lumo::bottomOf(title.rect)) / 2);
    press(&w, inTitle);
    release(&w, inTitle);
    EXPECT_EQ(w.fsel, lvriTitle);
    EXPECT_TRUE(w.flvRender->items[lvriTitle].sel);

    w.mnuCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Feeder A"));
    // Copying also ends the selection, which is why the next copy takes the image.
    EXPECT_EQ(w.fsel, lvriNone);
    EXPECT_FALSE(w.flvRender->items[lvriTitle].sel);

    // Without a selection the chart image is copied, always 1347 x 716.
    w.mnuCopyClick();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(1347, 716));

    // A marker table row, then empty space clears the selection.
    paint(w);
    const auto &row = w.flvRender->items[lvriMarker1];
    const QPoint inRow(lumo::leftOf(row.rect) + 3, (lumo::topOf(row.rect) + lumo::bottomOf(row.rect)) / 2);
    press(&w, inRow);
    release(&w, inRow);
    EXPECT_EQ(w.fsel, lvriMarker1);
    w.FormDeactivate();
    EXPECT_EQ(w.fsel, lvriNone);
    // Deactivation has already dropped the selection, so this press shows that empty plot selects
    // nothing.
    press(&w, {plotLeft() + 5, plotMiddleY()});
    release(&w, {plotLeft() + 5, plotMiddleY()});
    EXPECT_EQ(w.fsel, lvriNone);
}

TEST_F(ChartPointer, HoverCursorFollowsTheHitTest)
{
    TfPelochildFrm &w = open(distanceSweep({{1, 0, 50}}));
    move(&w, {marker(1).x, plotTop() + 3}, Qt::NoButton);
    EXPECT_EQ(w.cursor().shape(), Qt::SplitHCursor);
    move(&w, {plotLeft() + 20, w.renderSetting.limitY}, Qt::NoButton);
    EXPECT_EQ(w.cursor().shape(), Qt::SplitVCursor);
    // Same row as the marker hover, but away from the marker, so the cursor must return to the
    // arrow.
    move(&w, {plotLeft() + 20, plotTop() + 3}, Qt::NoButton);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}
