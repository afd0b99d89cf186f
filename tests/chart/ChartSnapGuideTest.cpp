// The snap guide and layout chooser of chart windows on a real multiple-document area, driven by pointer
// input as the window system delivers it.
#include "MdiFrame.h"

#include "controls/TfGuideForm.h"
#include "controls/TrMDIChildGuideAlign.h"
#include "controls/TrNeoTabControl.h"
#include "controls/TrQAT.h"
#include "controls/WindowListDockAssist.h"

#include <QApplication>
#include <QScreen>

#include <functional>

#include <gtest/gtest.h>

using namespace lumo::test;

namespace {

struct SnapGuide : ::testing::Test {
    MdiFrame f;

    QPoint inArea(QMdiSubWindow *sub, QPoint local) const { return sub->mapTo(f.area->viewport(), local); }
    // Drags from local (sub-window coordinates) until the pointer is at target (area coordinates).
    void dragTo(QMdiSubWindow *sub, QPoint local, QPoint target, bool keepDown = false)
    {
        systemDrag(sub, local, local + (target - inArea(sub, local)), keepDown);
    }
    void releaseAt(QPoint target) { systemRelease(f.area->viewport(), target); }
    TfGuideForm *overlay() const { return TfGuideForm::instance(); }
    TrMDIChildGuideAlign *guide(QMdiSubWindow *sub) const { return f.chartOf(sub)->fGuideControl; }
    // Snaps sub to the left or right half by dragging its caption to that edge; answers the bounds it had
    // when it was dropped, those it returns to when unsnapped.
    QRect snapToEdge(QMdiSubWindow *sub, bool left)
    {
        const QPoint edge(left ? 2 : f.freeArea().right() - 1, 300);
        dragTo(sub, QPoint(150, 15), edge, true);
        const QRect dropped = sub->geometry();
        releaseAt(edge);
        EXPECT_TRUE(guide(sub)->fFrmZoom);
        return dropped;
    }
    // Maximised by the caption bar's button, then restored.
    void maximiseAndRestore(QMdiSubWindow *sub)
    {
        const QPoint max = f.chartOf(sub)->fQAT->captionLayoutFor(sub).max.center();
        systemPress(sub, max);
        systemRelease(sub, max);
        ASSERT_TRUE(sub->isMaximized());
        sub->showNormal();
        QApplication::processEvents();
    }
    // Holds the caption of sub still until the chooser shows, then releases on a slot of the given tile, or
    // on its box when slot is -1.
    void choose(QMdiSubWindow *sub, int tile, int slot)
    {
        systemPress(sub, QPoint(150, 15));
        waitFor(150);
        ASSERT_TRUE(guide(sub)->chooserShown());
        const lumo::ChooserTile &t = guide(sub)->tiles()[std::size_t(tile)];
        const QPoint at =
            (slot < 0 ? t.box : t.places[std::size_t(slot)]).translated(overlay()->origin()).center();
        systemMove(f.area->viewport(), at, true);
        systemRelease(f.area->viewport(), at);
    }
};

} // namespace

TEST_F(SnapGuide, TopLeftCornerShowsAndTakesTheQuarterAndDraggingAwayRestoresTheSize)
{
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    const QRect free = f.freeArea();
    dragTo(sub, QPoint(150, 15), QPoint(2, 2), true);
    ASSERT_TRUE(overlay() && overlay()->isVisible());
    const QRect quarter(0, 0, free.width() / 2, free.height() / 2);
    EXPECT_EQ(overlay()->preview(), quarter);
    EXPECT_EQ(overlay()->alpha(), 160);
    EXPECT_EQ(overlay()->geometry().size(), free.size() + QSize(2, 2));
    EXPECT_EQ(guide(sub)->fSnapWork, cgswTopLeft);
    releaseAt(QPoint(2, 2));
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_EQ(sub->geometry(), quarter);
    EXPECT_TRUE(guide(sub)->fFrmZoom);

    // Pressed at 3/4 of the caption and dragged away: the old size comes back under the pointer.
    const QPoint grip(sub->width() * 3 / 4, 12);
    const int gripX = int(double(grip.x()) / sub->width() * 400); // the same fraction of the old width
    const QPoint target(600, 300);
    dragTo(sub, grip, target);
    EXPECT_EQ(sub->size(), QSize(400, 300));
    EXPECT_EQ(inArea(sub, QPoint(gripX, 12)), target);
    EXPECT_FALSE(guide(sub)->fFrmZoom);
}

TEST_F(SnapGuide, ASnappedWindowDraggedAwayInOneStepToACornerSnapsThere)
{
    // A quick drag reaches the program as one move: the step that restores the old size also finds the
    // target.
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    snapToEdge(sub, true);
    const QRect free = f.freeArea();
    const QPoint corner(free.right() - 1, 1);
    QWidget *top = sub->window();
    systemPress(top, sub->mapTo(top, QPoint(150, 15)));
    systemMove(top, f.area->viewport()->mapTo(top, corner), true);
    EXPECT_EQ(sub->size(), QSize(400, 300));
    EXPECT_EQ(guide(sub)->fSnapWork, cgswTopRight);
    releaseAt(corner);
    EXPECT_EQ(sub->geometry(),
              QRect(free.width() / 2, 0, free.width() - free.width() / 2, free.height() / 2));
}

TEST_F(SnapGuide, ReleaseSixPixelsFromTheEdgesLeavesTheWindowWhereDropped)
{
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    const QRect free = f.freeArea();
    const QPoint places[] = {{6, 300},
                             {free.right() - 6, 300},
                             {500, 6},
                             {6, 6},
                             {free.right() - 6, 6},
                             {6, free.bottom() - 6},
                             {free.right() - 6, free.bottom() - 6}};
    for (const QPoint &place : places) {
        sub->setGeometry(200, 150, 400, 300);
        dragTo(sub, QPoint(200, 15), place, true);
        EXPECT_FALSE(overlay() && overlay()->isVisible()) << place.x() << "," << place.y();
        const QRect dropped = sub->geometry();
        releaseAt(place);
        EXPECT_EQ(sub->geometry(), dropped) << place.x() << "," << place.y();
        EXPECT_FALSE(guide(sub)->fFrmZoom);
    }
}

TEST_F(SnapGuide, EdgesAndTheTopBorderSnapToHalvesAndAColumn)
{
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    const QRect free = f.freeArea();
    dragTo(sub, QPoint(200, 15), QPoint(free.right(), 300));
    EXPECT_EQ(sub->geometry(), QRect(free.width() / 2, 0, free.width() - free.width() / 2, free.height()));

    QMdiSubWindow *other = f.addChart(QRect(100, 200, 300, 250));
    dragTo(other, QPoint(150, 1), QPoint(250, 1), true); // sized by its top border to the top edge
    EXPECT_EQ(guide(other)->fSnapWork, cgswTop);
    releaseAt(QPoint(250, 1));
    EXPECT_EQ(other->geometry(), QRect(100, 0, 300, free.height()));
}

TEST_F(SnapGuide, BorderDoubleClickStretchesAndASecondOneRestores)
{
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    const QRect free = f.freeArea();
    systemDoubleClick(sub, QPoint(398, 150)); // right border
    EXPECT_EQ(sub->geometry(), QRect(0, 150, free.width(), 300));
    systemDoubleClick(sub, QPoint(sub->width() - 2, 150));
    EXPECT_EQ(sub->geometry(), QRect(200, 150, 400, 300));

    systemDoubleClick(sub, QPoint(200, 298)); // bottom border
    EXPECT_EQ(sub->geometry(), QRect(200, 0, 400, free.height()));
    systemDoubleClick(sub, QPoint(200, 15)); // the caption of a snapped window restores it
    EXPECT_EQ(sub->geometry(), QRect(200, 150, 400, 300));
    EXPECT_FALSE(sub->isMaximized());
}

TEST_F(SnapGuide, MaximisingASnappedWindowRestoresToItsUnsnappedSize)
{
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    dragTo(sub, QPoint(200, 15), QPoint(2, 300), true);
    const QRect dropped = sub->geometry(); // the bounds a snapped window keeps to return to
    releaseAt(QPoint(2, 300));
    ASSERT_TRUE(guide(sub)->fFrmZoom);
    const QPoint max = f.chartOf(sub)->fQAT->captionLayoutFor(sub).max.center();
    systemPress(sub, max);
    systemRelease(sub, max);
    ASSERT_TRUE(sub->isMaximized());
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), dropped);
}

TEST_F(SnapGuide, ASnappedWindowPlacedByTheUserOrTheProgramIsNoLongerSnapped)
{
    struct Case {
        const char *how;
        std::function<void(QMdiSubWindow *)> place;
    };
    const Case cases[] = {
        {"right border dragged",
         [](QMdiSubWindow *sub) { systemDrag(sub, QPoint(sub->width() - 2, 200), QPoint(300, 200)); }},
        {"bottom border dragged",
         [](QMdiSubWindow *sub) {
             systemDrag(sub, QPoint(200, sub->height() - 2), QPoint(200, sub->height() - 150));
         }},
        {"placed by the program (cascade, tile)",
         [](QMdiSubWindow *sub) { sub->setGeometry(150, 120, 350, 260); }},
    };
    for (const Case &c : cases) {
        QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
        snapToEdge(sub, true);
        const QRect snapped = sub->geometry();
        c.place(sub);
        const QRect placed = sub->geometry();
        ASSERT_NE(placed, snapped) << c.how;
        EXPECT_FALSE(guide(sub)->fFrmZoom) << c.how;
        maximiseAndRestore(sub);
        EXPECT_EQ(sub->geometry(), placed) << c.how;
        // A caption double click is the sub-window's own again: it maximises.
        systemDoubleClick(sub, QPoint(150, 15));
        EXPECT_TRUE(sub->isMaximized()) << c.how;
        sub->close();
        QApplication::processEvents();
    }
}

TEST_F(SnapGuide, WindowsArrangedByABoxAreNoLongerSnapped)
{
    QMdiSubWindow *a = f.addChart(QRect(0, 0, 300, 250));
    QMdiSubWindow *b = f.addChart(QRect(600, 100, 300, 250)); // clear of a's left half
    snapToEdge(a, true);
    snapToEdge(b, false);
    choose(a, 2, -1); // the box of two rows
    const QRect aPlaced = a->geometry();
    const QRect bPlaced = b->geometry();
    ASSERT_LT(aPlaced.bottom(), bPlaced.top());
    for (QMdiSubWindow *sub : {a, b}) {
        EXPECT_FALSE(guide(sub)->fFrmZoom);
        maximiseAndRestore(sub);
    }
    EXPECT_EQ(a->geometry(), aPlaced);
    EXPECT_EQ(b->geometry(), bPlaced);
}

TEST_F(SnapGuide, ASnappedWindowSnappedAgainBySlotKeepsItsUnsnappedBounds)
{
    QMdiSubWindow *a = f.addChart(QRect(200, 150, 400, 300));
    f.addChart(QRect(600, 100, 300, 250));
    const QRect dropped = snapToEdge(a, true);
    choose(a, 0, 1); // the right half
    EXPECT_EQ(a->geometry(), lumo::slotArea(lumo::layoutsFor(2)[0][1], f.freeArea().size() + QSize(2, 2)));
    ASSERT_TRUE(guide(a)->fFrmZoom);
    systemDoubleClick(a, QPoint(150, 15));
    EXPECT_EQ(a->geometry(), dropped);
}

TEST_F(SnapGuide, ASnappedWindowMinimisedAndRestoredStaysSnapped)
{
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    const QRect dropped = snapToEdge(sub, true);
    const QRect snapped = sub->geometry();
    sub->showMinimized();
    QApplication::processEvents();
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), snapped);
    EXPECT_TRUE(guide(sub)->fFrmZoom);
    systemDoubleClick(sub, QPoint(150, 15)); // a snapped window's caption double click unsnaps it
    EXPECT_EQ(sub->geometry(), dropped);
    EXPECT_FALSE(sub->isMaximized());
}

TEST_F(SnapGuide, ChooserAfterAStillPressAndItsFirstBoxMakesThreeColumns)
{
    QMdiSubWindow *a = f.addChart(QRect(0, 0, 300, 250));
    QMdiSubWindow *b = f.addChart(QRect(50, 50, 300, 250));
    QMdiSubWindow *c = f.addChart(QRect(100, 100, 300, 250));
    ASSERT_GE(f.freeArea().width(), 700);
    const QRect free = f.freeArea();
    systemPress(c, QPoint(150, 15));
    systemMove(c, QPoint(152, 16), true); // within 3 pixels
    const QRect before = c->geometry();
    waitFor(150);
    ASSERT_TRUE(guide(c)->chooserShown());
    EXPECT_EQ(guide(c)->tiles().size(), 5u);
    EXPECT_EQ(overlay()->alpha(), 240);
    const QRect box = guide(c)->tiles()[0].box.translated(overlay()->origin());
    systemMove(f.area->viewport(), box.center(), true);
    EXPECT_EQ(guide(c)->hover(), (lumo::ChooserHit{0, -1}));
    EXPECT_EQ(c->geometry(), before); // the window stays while choosing
    systemRelease(f.area->viewport(), box.center());
    EXPECT_FALSE(overlay()->isVisible());

    // Side by side in creation order, each the full height, together the full width.
    EXPECT_EQ(a->x(), 0);
    EXPECT_LT(a->geometry().right(), b->x());
    EXPECT_LT(b->geometry().right(), c->x());
    EXPECT_EQ(c->geometry().right(), free.width() - 1);
    for (QMdiSubWindow *sub : {a, b, c}) {
        EXPECT_EQ(sub->y(), 0);
        EXPECT_EQ(sub->height(), free.height());
        EXPECT_GT(sub->width(), free.width() / 4);
    }
}

TEST_F(SnapGuide, ChooserLightsOnlyTheHoveredBoxOnScreen)
{
    // The overlay repaints only what a hover change lights or unlights: what the screen shows must follow.
    QMdiSubWindow *a = f.addChart(QRect(0, 0, 300, 250));
    f.addChart(QRect(50, 50, 300, 250));
    systemPress(a, QPoint(150, 15));
    waitFor(150);
    ASSERT_TRUE(guide(a)->chooserShown());
    const QPoint origin = overlay()->origin();
    const QPoint first = guide(a)->tiles()[0].box.translated(origin).center();
    const QPoint second = guide(a)->tiles()[1].box.translated(origin).center();
    const auto screenBlue = [this](QPoint inArea) {
        QApplication::processEvents();
        const QImage shot = f.window->screen()->grabWindow(f.window->winId()).toImage();
        return qBlue(shot.pixel(f.area->viewport()->mapTo(f.window.get(), inArea)));
    };
    systemMove(f.area->viewport(), first, true);
    EXPECT_LT(screenBlue(first), 100); // yellow
    systemMove(f.area->viewport(), second, true);
    EXPECT_LT(screenBlue(second), 100);
    EXPECT_GT(screenBlue(first), 200); // white again
    systemRelease(f.area->viewport(), QPoint(5, 5));
}

TEST_F(SnapGuide, ChooserSlotMovesTheDraggedWindowAloneAndMovingDisarmsIt)
{
    QMdiSubWindow *a = f.addChart(QRect(0, 0, 300, 250));
    QMdiSubWindow *b = f.addChart(QRect(300, 100, 300, 250));
    const QRect aBefore = a->geometry();
    // Moved more than 3 pixels before the interval: no chooser, the drag goes on.
    systemPress(b, QPoint(150, 15));
    systemMove(b, QPoint(155, 15), true);
    waitFor(150);
    EXPECT_FALSE(guide(b)->chooserShown());
    systemRelease(b, QPoint(155, 15));

    systemPress(b, QPoint(150, 15));
    waitFor(150);
    ASSERT_TRUE(guide(b)->chooserShown());
    ASSERT_EQ(guide(b)->tiles().size(), 4u); // two children: four layouts
    // The second slot of the first layout: the right half.
    const QRect slot = guide(b)->tiles()[0].places[1].translated(overlay()->origin());
    systemMove(f.area->viewport(), slot.center(), true);
    EXPECT_EQ(guide(b)->hover(), (lumo::ChooserHit{0, 1}));
    systemRelease(f.area->viewport(), slot.center());
    const QSize overlaySize = f.freeArea().size() + QSize(2, 2);
    EXPECT_EQ(b->geometry(), lumo::slotArea(lumo::layoutsFor(2)[0][1], overlaySize));
    EXPECT_TRUE(guide(b)->fFrmZoom);
    EXPECT_EQ(a->geometry(), aBefore);
}

TEST_F(SnapGuide, ChartWindowsShowNoDetachPin)
{
    QMdiSubWindow *sub = f.addChart(QRect(200, 150, 400, 300));
    TfPelochildFrm *frm = f.chartOf(sub);
    EXPECT_TRUE(frm->fGuideControl->Activate());
    EXPECT_FALSE(frm->fGuideControl->GuideMDIDockAssist());
    EXPECT_FALSE(frm->fQAT->ExtraCommand());
    const lumo::CaptionLayout layout = frm->fQAT->captionLayoutFor(sub);
    EXPECT_TRUE(layout.extra.isEmpty());
    EXPECT_EQ(frm->fQAT->hitTest(layout.min.center() - QPoint(40, 0)), lumo::CaptionHit::Caption);
    EXPECT_FALSE(frm->fGuideControl->isDetached());
    // The window list offers itself to no chart window as a dock target.
    TrNeoTabControl tabs;
    lumo::offerDockTarget(&tabs, sub);
    EXPECT_EQ(frm->fGuideControl->dockTarget(), nullptr);
}
