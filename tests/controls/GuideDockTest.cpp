// Detaching a child through the caption bar's pin and docking it back, for a child whose guide has the assist
// on (chart windows switch it off).
#include "controls/TabWindowList.h"
#include "controls/TrMDIChildGuideAlign.h"
#include "controls/TrNeoTabControl.h"
#include "controls/TrQAT.h"
#include "controls/WindowListDockAssist.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <gtest/gtest.h>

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

} // namespace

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
    f.bar->ExtraCommandClick();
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
