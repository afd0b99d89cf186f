// The chart windows' own caption bar on a real multiple-document area: colours of the active and inactive
// window, the window buttons' hot and pressed looks and their actions on release, the hit-test kinds, and the
// sub-window moving and sizing itself by the bar's caption and frame.
#include "MdiFrame.h"

#include "controls/TrCustomThemeQAT.h"
#include "controls/TrQAT.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

using namespace lumo::test;
using lumo::CaptionHit;

namespace {

QColor pixel(QWidget *w, QPoint p)
{
    // grab renders the widget into an image, so the test does not depend on what covers it on
    // screen. p is in image pixels, which equal widget coordinates at a device pixel ratio of 1.
    return w->grab().toImage().pixelColor(p);
}

// The brightest pixel of r.
int brightest(QWidget *w, const QRect &r)
{
    const QImage image = w->grab().toImage();
    // Starts at the lowest grey value, so an empty rectangle gives 0. QRect's bottom and right are
    // inclusive, hence <= in the loops.
    int best = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, qGray(image.pixel(x, y)));
    }
    return best;
}

// The darkest pixel of r: the colour of the text drawn there.
int darkest(QWidget *w, const QRect &r)
{
    const QImage image = w->grab().toImage();
    // Starts at the highest grey value. Smoothed glyph edges are blends with the background, so
    // the minimum comes closest to the pen colour.
    int best = 255;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::min(best, qGray(image.pixel(x, y)));
    }
    return best;
}

void flushDeletes()
{
    // processEvents alone does not promise to deliver deleteLater requests, so they are sent
    // explicitly before the other events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

TEST(ChartCaptionBar, EveryChartWindowDrawsItsOwnBarAndFrame)
{
    MdiFrame f;
    QMdiSubWindow *sub = f.addChart(QRect(20, 20, 500, 350));
    TfPelochildFrm *frm = f.chartOf(sub);
    ASSERT_NE(frm->fQAT, nullptr);
    EXPECT_TRUE(frm->fQAT->ActivateMDI());
    EXPECT_TRUE(frm->fQAT->drawing());
    // The chart sits inside a 4-pixel frame below a 30-pixel title.
    EXPECT_EQ(frm->geometry(), QRect(4, 30, 492, 316));
    EXPECT_EQ(pixel(sub, QPoint(100, 15)), QColor(Qt::white)); // caption band in Color
    EXPECT_EQ(pixel(sub, QPoint(2, 200)), QColor(Qt::white));  // the frame inside its outline
}

TEST(ChartCaptionBar, ActiveAndInactiveFrameAndCaptionColours)
{
    MdiFrame f;
    QMdiSubWindow *first = f.addChart(QRect(0, 0, 480, 320));
    QMdiSubWindow *second = f.addChart(QRect(500, 0, 480, 320));
    // The window added last is the active one; the expectations below rest on that.
    ASSERT_EQ(f.area->activeSubWindow(), second);
    TrQAT *qat = f.chartOf(first)->fQAT;
    // Both windows measure 480 x 320, so the text rectangle taken from the first serves for the
    // second too.
    const QRect text = qat->captionLayoutFor(first).text;

    // x = 0 is the outline, the outermost pixel column of the frame.
    EXPECT_EQ(pixel(first, QPoint(0, 200)), qat->ColorBorderInactive);
    EXPECT_EQ(pixel(second, QPoint(0, 200)), qat->ColorBorder);
    EXPECT_EQ(qat->ColorBorderInactive, QColor(0xD0, 0xD0, 0xD0));
    // The tolerance allows greys from 0x70 to 0x90, because smoothed text need not reach the exact
    // colour.
    EXPECT_NEAR(darkest(first, text), 0x80, 0x10); // ColorCaptionInactive (grey)
    EXPECT_LT(darkest(second, text), 0x30);        // ColorCaption (black)

    f.area->setActiveSubWindow(first);
    QApplication::processEvents();
    // Reading both borders again shows that the colours follow the activation and not the order of
    // creation.
    EXPECT_EQ(pixel(first, QPoint(0, 200)), qat->ColorBorder);
    EXPECT_EQ(pixel(second, QPoint(0, 200)), qat->ColorBorderInactive);
}

TEST(ChartCaptionBar, CloseButtonIsHotThenPressedAndClosesOnRelease)
{
    MdiFrame f;
    // The release at the end destroys the window; the QPointer turns null then and makes that
    // testable.
    QPointer<QMdiSubWindow> sub = f.addChart(QRect(20, 20, 500, 350));
    TrQAT *qat = f.chartOf(sub)->fQAT;
    const QRect close = qat->captionLayoutFor(sub).close;
    const QPoint background = close.topLeft() + QPoint(3, 3); // off the X
    // An 8 x 8 square around the button's centre, where the X is drawn.
    const QRect cross(close.center() - QPoint(4, 4), QSize(8, 8));

    // The last argument, false, moves the pointer with no button held, which gives the hot look
    // and not the pressed one.
    systemMove(sub, close.center(), false);
    EXPECT_EQ(qat->hotHit(), CaptionHit::Close);
    EXPECT_EQ(pixel(sub, background), TrCustomThemeQAT::closeHotColor());

    systemPress(sub, close.center());
    EXPECT_EQ(qat->downHit(), CaptionHit::Close);
    EXPECT_EQ(pixel(sub, background), TrCustomThemeQAT::closeDownColor());
    EXPECT_EQ(TrCustomThemeQAT::closeDownColor(), QColor(0xF1, 0x70, 0x7A));
    // 0xD0 is 208, well above the grey of the pressed background, so just the pixels of the X can
    // exceed it.
    EXPECT_GT(brightest(sub, cross), 0xD0); // the X in white (on a background of grey 158)
    systemRelease(sub, close.center());
    // sub turns null when the object is destroyed, so pending deletions have to run before the
    // check.
    flushDeletes();
    EXPECT_TRUE(sub.isNull());
}

TEST(ChartCaptionBar, ReleaseAwayFromThePressedButtonDoesNothing)
{
    MdiFrame f;
    QMdiSubWindow *sub = f.addChart(QRect(20, 20, 500, 350));
    const QRect geometry = sub->geometry();
    TrQAT *qat = f.chartOf(sub)->fQAT;
    const lumo::CaptionLayout l = qat->captionLayoutFor(sub);

    systemPress(sub, l.close.center());
    // The pointer ends on the caption text, where a press would begin a move; the press on the
    // button must keep this from becoming a drag.
    systemMove(sub, l.text.center(), true); // the window must not move meanwhile
    // With the pointer off the button, its background is back to the caption colour although the
    // mouse button is still held.
    EXPECT_EQ(pixel(sub, l.close.topLeft() + QPoint(3, 3)), QColor(Qt::white));
    systemRelease(sub, l.text.center());
    flushDeletes();
    // An ASSERT, because the lines below use sub and must not run if the window was closed.
    ASSERT_EQ(f.area->subWindowList().size(), 1);
    EXPECT_EQ(sub->geometry(), geometry);

    // Minimise pressed, released on maximise: nothing.
    systemPress(sub, l.min.center());
    // Neither the pressed button nor the one under the release may act, so both states are
    // checked.
    systemRelease(sub, l.max.center());
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_FALSE(sub->isMaximized());
}

TEST(ChartCaptionBar, MaximiseRestoreAndMinimiseButtons)
{
    MdiFrame f;
    QMdiSubWindow *sub = f.addChart(QRect(20, 20, 500, 350));
    TrQAT *qat = f.chartOf(sub)->fQAT;
    // Three pixels in from the corner, the point lies on the button and clear of its symbol, so it
    // serves both for clicking and for reading the background.
    const QPoint hot = qat->captionLayoutFor(sub).max.topLeft() + QPoint(3, 3);
    systemMove(sub, hot, false);
    EXPECT_EQ(pixel(sub, hot), TrCustomThemeQAT::buttonHotColor());
    EXPECT_EQ(TrCustomThemeQAT::buttonHotColor(), QColor(0xE5, 0xE5, 0xE5));
    systemPress(sub, hot);
    EXPECT_EQ(pixel(sub, hot), TrCustomThemeQAT::buttonDownColor());
    systemRelease(sub, hot);
    ASSERT_TRUE(sub->isMaximized());

    // The layout is asked for again because the maximised window has another width, which moves
    // the buttons.
    const QPoint restore = qat->captionLayoutFor(sub).max.center();
    systemPress(sub, restore);
    systemRelease(sub, restore);
    EXPECT_FALSE(sub->isMaximized());
    // Restoring has to bring back the exact geometry from before the maximise.
    EXPECT_EQ(sub->geometry(), QRect(20, 20, 500, 350));

    const QPoint min = qat->captionLayoutFor(sub).min.center();
    systemPress(sub, min);
    systemRelease(sub, min);
    EXPECT_TRUE(sub->isMinimized());
    // A minimised window is drawn as the application's style draws it.
    EXPECT_FALSE(qat->drawing());
    // In a normal window this point lies inside the title; here it gives Nowhere because the bar
    // is not drawing.
    EXPECT_EQ(qat->hitTest(QPoint(5, 5)), CaptionHit::Nowhere);
    sub->showNormal();
    EXPECT_TRUE(qat->drawing());
    // The chart's place inside the frame must also return after the minimised state.
    EXPECT_EQ(f.chartOf(sub)->geometry(), QRect(4, 30, 492, 316));
}

TEST(ChartCaptionBar, HitKindsOfAChartWindow)
{
    MdiFrame f;
    QMdiSubWindow *sub = f.addChart(QRect(20, 20, 500, 350));
    TrQAT *qat = f.chartOf(sub)->fQAT;
    // Points are relative to a 500 x 350 window, whose last pixel is (499, 349), so 498 and 348
    // lie within the 4-pixel frame. Corner points belong to two borders and must give the corner
    // kind, and (250, 1) must give Top although it is also in the title's height.
    const struct {
        QPoint p;
        CaptionHit hit;
    } cases[] = {
        {{250, 15}, CaptionHit::Caption},      {{12, 15}, CaptionHit::SysMenu},
        {{480, 15}, CaptionHit::Close},        {{440, 15}, CaptionHit::MaxButton},
        {{400, 15}, CaptionHit::MinButton},    {{250, 1}, CaptionHit::Top},
        {{1, 1}, CaptionHit::TopLeft},         {{498, 1}, CaptionHit::TopRight},
        {{1, 200}, CaptionHit::Left},          {{498, 200}, CaptionHit::Right},
        {{250, 348}, CaptionHit::Bottom},      {{1, 348}, CaptionHit::BottomLeft},
        {{498, 348}, CaptionHit::BottomRight}, {{250, 200}, CaptionHit::Client},
    };
    // The point is printed on failure, since the line number is the same for all cases.
    for (const auto &c : cases)
        EXPECT_EQ(qat->hitTest(c.p), c.hit) << c.p.x() << "," << c.p.y();
}

TEST(ChartCaptionBar, CaptionMovesAndFrameSizesTheWindow)
{
    MdiFrame f;
    QMdiSubWindow *sub = f.addChart(QRect(100, 100, 400, 300));
    // The three drags build on one another. This one shifts by (40, 40), so 100, 100 becomes 140,
    // 140 and the size stays.
    systemDrag(sub, QPoint(200, 15), QPoint(240, 55));
    EXPECT_EQ(sub->geometry(), QRect(140, 140, 400, 300));
    // x = 398 is inside the right border of the 400-pixel window; 50 pixels to the right give a
    // width of 450.
    systemDrag(sub, QPoint(398, 150), QPoint(448, 150)); // right border
    EXPECT_EQ(sub->geometry(), QRect(140, 140, 450, 300));
    // The target lies outside the window, hence the negative coordinates. Moving by (-20, -10)
    // puts the corner at 120, 130 and adds 20 and 10 to the size, so the opposite edges stay: 120
    // + 470 = 140 + 450 and 130 + 310 = 140 + 300.
    systemDrag(sub, QPoint(1, 1), QPoint(-19, -9)); // top-left corner
    EXPECT_EQ(sub->geometry(), QRect(120, 130, 470, 310));
}
