// The snap guide and layout chooser of chart windows on a real multiple-document area, driven by pointer
// input as the window system delivers it.
#include "MdiFrame.h"

#include "controls/TfGuideForm.h"
#include "controls/TrMDIChildGuideAlign.h"
#include "controls/TrNeoTabControl.h"
#include "controls/TrQAT.h"
#include "controls/WindowListDockAssist.h"

#include <QApplication>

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
