// Detaching a child through the caption bar's pin and docking it back, by its pin button or by dragging it
// over the main window, for a child whose guide has the assist on (chart windows switch it off).
#include "PointerInput.h"

#include "controls/TabWindowList.h"
#include "controls/TfGuideForm.h"
#include "controls/TrMDIChildGuideAlign.h"
#include "controls/TrNeoTabControl.h"
#include "controls/TrQAT.h"
#include "controls/WindowListDockAssist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct DockFrame {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QMdiArea *area = new QMdiArea(window.get());
    QWidget *form = new QWidget;
    TrMDIChildGuideAlign *guide = new TrMDIChildGuideAlign(form);
    TrQAT *bar = new TrQAT(form);
    QMdiSubWindow *sub = nullptr;

    DockFrame()
    {
        area->setGeometry(0, 0, 900, 600);
        window->resize(900, 600);
        bar->setActivate(true);
        sub = area->addSubWindow(form);
        sub->setGeometry(100, 80, 360, 260);
        window->show();
        QApplication::processEvents();
    }
    ~DockFrame()
    {
        if (guide->isDetached())
            delete form;
    }
};

// A detached window dragged by the window manager: the pointer, as the system reports it, held 20 x 10 pixels
// into the window's frame.
struct WindowManagerDrag {
    DockFrame &f;
    lumo::PointerState pointer;
    static constexpr QPoint grab{20, 10};

    explicit WindowManagerDrag(DockFrame &frame) : f(frame)
    {
        f.bar->ExtraCommandClick();
        QApplication::processEvents();
        f.guide->PointerProbe = [this] { return pointer; };
    }
    QPoint outside(int y = 100) const { return f.window->mapToGlobal(QPoint(f.window->width() + 200, y)); }
    QPoint overArea() const { return f.area->viewport()->mapToGlobal(QPoint(300, 250)); }
    void moveTo(QPoint global)
    {
        pointer = {global, Qt::LeftButton};
        f.form->move(global - grab);
        QApplication::processEvents();
    }
    // The guide reads the pointer on its own while the window manager holds it: runs the event loop until
    // done answers true or ms have passed.
    static bool waitUntil(const std::function<bool()> &done, int ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
};

} // namespace

TEST(GuideDock, DraggedOverTheMainWindowItHidesAndAReleaseThereDocksItWhereDropped)
{
    DockFrame f;
    WindowManagerDrag drag(f);
    ASSERT_TRUE(f.guide->isDetached());
    int able = 0, dropped = 0;
    QObject::connect(f.guide, &TrMDIChildGuideDock::OnGuideMDIDockAble, [&able] { ++able; });
    QObject::connect(f.guide, &TrMDIChildGuideDock::OnGuideMDIDockDrop, [&dropped] { ++dropped; });

    drag.moveTo(drag.outside());
    EXPECT_EQ(able, 0);
    EXPECT_TRUE(f.form->isVisible());
    drag.moveTo(drag.overArea());
    EXPECT_EQ(able, 1);
    EXPECT_TRUE(f.guide->dockPending());
    EXPECT_FALSE(f.form->isVisible());
    TfGuideForm *overlay = TfGuideForm::instance();
    ASSERT_TRUE(overlay && overlay->isVisible());
    EXPECT_EQ(overlay->preview(), f.area->viewport()->rect());

    drag.pointer.buttons = Qt::NoButton;
    ASSERT_TRUE(drag.waitUntil([&f] { return !f.guide->isDetached(); }));
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(overlay->isVisible());
    auto *sub = qobject_cast<QMdiSubWindow *>(f.form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), f.area);
    EXPECT_EQ(sub->geometry(),
              QRect(f.area->viewport()->mapFromGlobal(drag.overArea() - drag.grab), QSize(360, 260)));
    EXPECT_TRUE(f.form->isVisible());
}

TEST(GuideDock, LeavingTheMainWindowBringsTheWindowBackAndARefusedDockLeavesItFloating)
{
    DockFrame f;
    WindowManagerDrag drag(f);
    int cancelled = 0;
    QObject::connect(f.guide, &TrMDIChildGuideDock::OnGuideMDIDockCancel, [&cancelled] { ++cancelled; });
    drag.moveTo(drag.outside());
    drag.moveTo(drag.overArea());
    ASSERT_TRUE(f.guide->dockPending());

    // Out again with the button held: the window shows under the pointer and follows it.
    drag.pointer.pos = drag.outside(150);
    ASSERT_TRUE(drag.waitUntil([&f] { return f.form->isVisible(); }));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(f.guide->dockPending());
    EXPECT_EQ(f.form->pos(), drag.outside(150) - drag.grab);
    drag.pointer.pos = drag.outside(300);
    EXPECT_TRUE(drag.waitUntil([&] { return f.form->pos() == drag.outside(300) - drag.grab; }));
    drag.pointer.buttons = Qt::NoButton;
    drag.waitUntil([] { return false; }, 150); // a few reads of the pointer: nothing happens any more
    EXPECT_TRUE(f.guide->isDetached());
    EXPECT_EQ(f.form->pos(), drag.outside(300) - drag.grab);

    // A dock target that says no: the window stays visible and floating.
    QObject::connect(f.guide, &TrMDIChildGuideDock::OnGuideMDIDockAble,
                     [](QObject *, bool *canDock) { *canDock = false; });
    drag.moveTo(drag.outside());
    drag.moveTo(drag.overArea());
    EXPECT_FALSE(f.guide->dockPending());
    EXPECT_TRUE(f.form->isVisible());
    drag.pointer.buttons = Qt::NoButton;
    QApplication::processEvents();
    EXPECT_TRUE(f.guide->isDetached());
}

TEST(GuideDock, PinDetachesToTheSameScreenPlaceAndDockBringsItBack)
{
    DockFrame f;
    EXPECT_TRUE(f.guide->GuideMDIDockAssist());
    ASSERT_TRUE(f.bar->ExtraCommand());
    const lumo::CaptionLayout layout = f.bar->captionLayoutFor(f.sub);
    ASSERT_FALSE(layout.extra.isEmpty());
    EXPECT_EQ(f.bar->hitTest(layout.extra.center()), lumo::CaptionHit::Object);

    int before = 0, dropped = 0;
    QObject::connect(f.guide, &TrMDIChildGuideDock::OnGuideMDIDockBeforeDetach, [&before] { ++before; });
    QObject::connect(f.guide, &TrMDIChildGuideDock::OnGuideMDIDockDrop, [&dropped] { ++dropped; });
    const QPoint screenPlace = f.form->mapToGlobal(QPoint(0, 0));
    f.guide->setGuideMDIDockDockButton(true);
    lumo::test::mouseClick(f.sub, layout.extra.center());
    QApplication::processEvents();
    ASSERT_TRUE(f.guide->isDetached());
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(f.form->isWindow());
    EXPECT_TRUE(f.form->isVisible());
    EXPECT_EQ(f.form->geometry().topLeft(), screenPlace);
    EXPECT_TRUE(f.area->subWindowList().isEmpty() ||
                !f.area->subWindowList().first()->isVisible()); // the empty sub-window is closed
    auto *dock = f.form->findChild<QToolButton *>(QStringLiteral("guideDockButton"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->geometry(), QRect(f.form->width() - 16, 0, 16, 16));

    dock->click();
    QApplication::processEvents();
    EXPECT_FALSE(f.guide->isDetached());
    EXPECT_EQ(dropped, 1);
    auto *sub = qobject_cast<QMdiSubWindow *>(f.form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), f.area);
    EXPECT_EQ(sub->geometry(), QRect(100, 80, 360, 260));
    EXPECT_EQ(f.guide->subWindow(), sub);
    EXPECT_TRUE(f.bar->drawing());
    EXPECT_EQ(f.bar->hotHit(), lumo::CaptionHit::Nowhere); // the pin the window left by is not lit
}

TEST(GuideDock, WithoutTheAssistThereIsNoPin)
{
    DockFrame f;
    f.guide->setGuideMDIDockAssist(false);
    EXPECT_FALSE(f.bar->ExtraCommand());
    EXPECT_TRUE(f.bar->captionLayoutFor(f.sub).extra.isEmpty());
    f.guide->setGuideMDIDockAssist(true);
    EXPECT_FALSE(f.bar->captionLayoutFor(f.sub).extra.isEmpty());
}

TEST(GuideDock, WindowListIsTheDockTargetOfChildrenWithTheAssist)
{
    DockFrame f;
    auto *tabs = new TrNeoTabControl(f.window.get());
    tabs->setGeometry(0, 0, 900, 36);
    attachWindowList(tabs, f.area);
    syncWindowList(tabs, true);
    ASSERT_EQ(tabs->Tabs()->Count(), 1);
    EXPECT_EQ(f.guide->dockTarget(), tabs);
    const int selected = tabs->TabIndex();

    // Dragged over the strip: a temporary tab, selected; dragged away: gone, the selection back.
    bool canDock = true;
    emit f.guide->OnGuideMDIDockAble(f.guide, &canDock);
    ASSERT_EQ(tabs->Tabs()->Count(), 2);
    EXPECT_EQ(tabs->TabIndex(), 1);
    EXPECT_EQ(tabs->Tabs()->Items(1)->Data(), f.form);
    emit f.guide->OnGuideMDIDockCancel(f.guide);
    EXPECT_EQ(tabs->Tabs()->Count(), 1);
    EXPECT_EQ(tabs->TabIndex(), selected);

    // Without the assist nothing is offered.
    auto *plain = new QWidget;
    auto *plainGuide = new TrMDIChildGuideAlign(plain);
    plainGuide->setGuideMDIDockAssist(false);
    QMdiSubWindow *sub = f.area->addSubWindow(plain);
    lumo::offerDockTarget(tabs, sub);
    EXPECT_EQ(plainGuide->dockTarget(), nullptr);
}
