// The side toolbar: layout of the two item groups, clicks, Down semantics, expand and collapse, painting.
#include "controls/ControlColor.h"
#include "controls/PointerInput.h"
#include "controls/TSideToolbar.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace lumo::test;

namespace {

struct Recorder {
    std::vector<QString> events;
    void watch(TSideToolbar *bar)
    {
        QObject::connect(bar, &TCustomSideToolbar::OnItemClick, bar,
                         [this](TCustomSideToolbar *, TSideToolbarItem *i) {
                             events.push_back(QStringLiteral("ItemClick:") + i->Text());
                         });
        QObject::connect(bar, &TCustomSideToolbar::OnDblClick, bar,
                         [this](TCustomSideToolbar *) { events.push_back(QStringLiteral("DblClick")); });
        for (int i = 0; i < bar->Toolbar()->Count(); ++i) {
            QObject::connect(bar->Toolbar()->Items(i), &TSideToolbarItem::OnClick, bar,
                             [this](TSideToolbarItem *item) {
                                 events.push_back(QStringLiteral("Click:") + item->Text());
                             });
        }
    }
};

std::unique_ptr<TSideToolbar> makeBar(TSideToolbarPosition position, QSize size, const QStringList &names,
                                      const QList<int> &separating = {})
{
    auto bar = std::make_unique<TSideToolbar>();
    bar->DrawingInfo()->setPosition(position);
    // Without a separating item the items then stand from the top or from the left.
    bar->DrawingInfo()->setDrawOpposite(position == stbpLeft || position == stbpRight);
    for (int i = 0; i < names.size(); ++i) {
        TSideToolbarItem *item = bar->Toolbar()->Add();
        item->setText(names[i]);
        item->setStyle(stbisButton);
        item->setSeperate(separating.contains(i));
    }
    bar->resize(size);
    bar->show();
    return bar;
}

QPoint centreOf(TSideToolbar *bar, int index)
{
    return bar->Toolbar()->Items(index)->Rect().center();
}

} // namespace

TEST(SideToolbarLayout, GroupsFollowPositionAndDrawOpposite)
{
    // Five items, the third separating; slots of 48 in a bar 480 long.
    struct Case {
        TSideToolbarPosition position;
        bool opposite;
        std::vector<int> starts; // slot start along the bar for items 0..4
    };
    const Case cases[] = {
        {stbpLeft, true, {0, 48, 336, 384, 432}},    // A B from the top, C D E from the bottom up
        {stbpRight, false, {0, 48, 96, 384, 432}},   // D E from the bottom up, A B C from the top
        {stbpTop, true, {0, 48, 96, 384, 432}},      // D E from the right end, A B C from the left
        {stbpBottom, false, {0, 48, 336, 384, 432}}, // A B from the left, C D E from the right end
    };
    for (const Case &c : cases) {
        const bool vertical = c.position == stbpLeft || c.position == stbpRight;
        auto bar =
            makeBar(c.position, vertical ? QSize(48, 480) : QSize(480, 48), {"A", "B", "C", "D", "E"}, {2});
        bar->DrawingInfo()->setDrawOpposite(c.opposite);
        bar->grab();
        for (int i = 0; i < 5; ++i) {
            const QRect r = bar->Toolbar()->Items(i)->Rect();
            SCOPED_TRACE(testing::Message()
                         << "position " << c.position << " opposite " << c.opposite << " item " << i);
            EXPECT_EQ(vertical ? r.top() : r.left(), c.starts[size_t(i)]);
            EXPECT_EQ(vertical ? r.height() : r.width(), 48);
            EXPECT_EQ(vertical ? r.width() : r.height(), 48);
        }
    }
}

TEST(SideToolbarLayout, ItemsThatDoNotFitShareTheBarThenScroll)
{
    // A B | C D E at the left edge, C D E from the bottom up. Fit: shorter slots, every item drawn.
    struct Case {
        int length;
        std::vector<int> starts;
        int slot;
        int scrollMax;
    };
    const Case cases[] = {
        {240, {0, 48, 96, 144, 192}, 48, 0}, // exactly fits at the natural size
        {200, {0, 40, 80, 120, 160}, 40, 0}, // shares the bar
        {160, {0, 32, 64, 96, 128}, 32, 0},  // two thirds of the natural size: still fits
        {144, {0, 32, 64, 96, 128}, 32, 16}, // below that: all in order, scrolling
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        auto bar = makeBar(stbpLeft, QSize(48, c.length), {"A", "B", "C", "D", "E"}, {2});
        bar->grab();
        EXPECT_EQ(bar->ScrollMax(), c.scrollMax);
        for (int i = 0; i < 5; ++i) {
            const QRect r = bar->Toolbar()->Items(i)->Rect();
            EXPECT_EQ(r.top(), c.starts[size_t(i)]) << i;
            EXPECT_EQ(r.height(), c.slot) << i;
        }
    }

    // Scrolling: a wheel notch moves by one slot, within the range; the last item then ends at the bottom.
    auto bar = makeBar(stbpLeft, QSize(48, 100), {"A", "B", "C", "D", "E"}, {2});
    bar->grab();
    ASSERT_EQ(bar->ScrollMax(), 60);
    wheelNotch(bar.get(), QPoint(24, 50), true);
    EXPECT_EQ(bar->ScrollPosition(), 32);
    EXPECT_EQ(bar->Toolbar()->Items(1)->Rect().top(), 0);
    wheelNotch(bar.get(), QPoint(24, 50), true);
    wheelNotch(bar.get(), QPoint(24, 50), true);
    EXPECT_EQ(bar->ScrollPosition(), 60);
    EXPECT_EQ(bar->Toolbar()->Items(4)->Rect().bottom() + 1, 100);
    wheelNotch(bar.get(), QPoint(24, 50), false);
    EXPECT_EQ(bar->ScrollPosition(), 28);

    // A horizontal bar follows the same rule along its width.
    auto row = makeBar(stbpTop, QSize(100, 48), {"A", "B", "C", "D", "E"}, {2});
    row->grab();
    EXPECT_EQ(row->ScrollMax(), 60);
    EXPECT_EQ(row->Toolbar()->Items(4)->Rect().left(), 128);

    // Invisible items take no slot; without a separating item only the first group exists.
    auto plain = makeBar(stbpLeft, QSize(48, 480), {"A", "B", "C"});
    plain->DrawingInfo()->setDrawOpposite(true);
    plain->Toolbar()->Items(0)->setVisible(false);
    plain->grab();
    EXPECT_TRUE(plain->Toolbar()->Items(0)->Rect().isEmpty());
    EXPECT_EQ(plain->Toolbar()->Items(1)->Rect().top(), 0);
    EXPECT_EQ(plain->Toolbar()->Items(2)->Rect().top(), 48);
    EXPECT_EQ(plain->ScrollMax(), 0);
}

TEST(SideToolbarPointer, ArrowBandsScrollAndClickNoItem)
{
    auto bar = makeBar(stbpLeft, QSize(48, 100), {"A", "B", "C", "D", "E"}, {2});
    Recorder rec;
    rec.watch(bar.get());
    bar->grab();
    // At the top nothing lies before: the top edge is an item; the bottom edge scrolls on.
    mouseClick(bar.get(), QPoint(24, 2));
    EXPECT_EQ(rec.events, (std::vector<QString>{"Click:A", "ItemClick:A"}));
    rec.events.clear();
    mouseDoubleClick(bar.get(), QPoint(24, 97));
    EXPECT_TRUE(rec.events.empty() || rec.events == std::vector<QString>{"DblClick"});
    EXPECT_EQ(bar->ScrollPosition(), 60);
    EXPECT_FALSE(bar->Expanded()) << "a double click on the arrow band is no click on empty space";
    rec.events.clear();
    mouseClick(bar.get(), QPoint(24, 2));
    EXPECT_EQ(bar->ScrollPosition(), 28);
    EXPECT_TRUE(rec.events.empty());
    // The arrow band is painted over the item edge in the symbol colour.
    const QImage image = bar->grab().toImage();
    EXPECT_EQ(image.pixelColor(24, 4), bar->DrawingInfo()->SymbolFontColor());
}

TEST(SideToolbarPointer, ReleasingOverAnotherItemClicksNothing)
{
    auto bar = makeBar(stbpLeft, QSize(48, 480), {"A", "B"});
    Recorder rec;
    rec.watch(bar.get());
    bar->grab();
    mousePress(bar.get(), centreOf(bar.get(), 0));
    mouseMove(bar.get(), centreOf(bar.get(), 1), Qt::LeftButton);
    mouseRelease(bar.get(), centreOf(bar.get(), 1));
    EXPECT_TRUE(rec.events.empty());

    // Labels and disabled items are not clickable.
    bar->Toolbar()->Items(0)->setStyle(stbisLabel);
    bar->Toolbar()->Items(1)->setEnabled(false);
    mouseClick(bar.get(), centreOf(bar.get(), 0));
    mouseClick(bar.get(), centreOf(bar.get(), 1));
    EXPECT_TRUE(rec.events.empty());
}

TEST(SideToolbarPointer, ClicksByStyleFireOnClickOnceThenOnItemClick)
{
    struct Case {
        TSideToolbarItemStyle style;
        bool downBefore;
        bool downAfter;
    };
    const Case cases[] = {
        {stbisButton, false, false},  {stbisChecker, false, true}, {stbisChecker, true, false},
        {stbisCheckbox, false, true}, {stbisRadio, false, true},   {stbisRadio, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " down " << c.downBefore);
        auto bar = makeBar(stbpLeft, QSize(48, 480), {"A"});
        TSideToolbarItem *item = bar->Toolbar()->Items(0);
        item->setStyle(c.style);
        {
            const QSignalBlocker block(item);
            item->setDown(c.downBefore);
        }
        Recorder rec;
        rec.watch(bar.get());
        bar->grab();
        mouseClick(bar.get(), centreOf(bar.get(), 0));
        EXPECT_EQ(item->Down(), c.downAfter);
        EXPECT_EQ(rec.events, (std::vector<QString>{"Click:A", "ItemClick:A"}));
    }
}

TEST(SideToolbarDown, GroupsAreExclusiveAndCodeChangesCallOnClick)
{
    auto bar = makeBar(stbpLeft, QSize(48, 480), {"R1", "R2", "R3", "C1", "C2"});
    TSideToolbarItems *items = bar->Toolbar();
    for (int i = 0; i < 3; ++i) {
        items->Items(i)->setStyle(stbisRadio);
        items->Items(i)->setGroupID(1);
    }
    items->Items(2)->setGroupID(2); // another group
    for (int i = 3; i < 5; ++i) {
        items->Items(i)->setStyle(stbisChecker);
        items->Items(i)->setGroupID(-1);
    }
    Recorder rec;
    rec.watch(bar.get());

    items->Items(2)->setDown(true);
    items->Items(0)->setDown(true);
    EXPECT_EQ(items->LastRadioIndex(), 0);
    items->Items(1)->setDown(true);
    EXPECT_FALSE(items->Items(0)->Down()); // same group, set up without its OnClick
    EXPECT_TRUE(items->Items(2)->Down());  // other group untouched
    EXPECT_EQ(bar->TabIndex(), 1);
    items->Items(1)->setDown(true); // unchanged: nothing
    EXPECT_EQ(rec.events, (std::vector<QString>{"Click:R3", "Click:R1", "Click:R2"}));

    rec.events.clear();
    items->Items(3)->setDown(true);
    items->Items(4)->setDown(true);
    EXPECT_TRUE(items->Items(3)->Down()); // GroupID -1: no group
    EXPECT_EQ(rec.events, (std::vector<QString>{"Click:C1", "Click:C2"}));

    // The last pressed radio index is forgotten once it no longer names an item.
    items->Delete(4);
    items->Delete(3);
    items->Delete(2);
    EXPECT_EQ(items->LastRadioIndex(), 1);
    items->Delete(1);
    EXPECT_EQ(items->LastRadioIndex(), -1);
}

TEST(SideToolbarExpand, DoubleClickOnEmptySpaceTogglesExpandedButNotOnAnItem)
{
    auto bar = makeBar(stbpLeft, QSize(48, 480), {"A", "L", "D"});
    bar->Toolbar()->Items(1)->setStyle(stbisLabel);
    bar->Toolbar()->Items(2)->setEnabled(false);
    bar->setExpandSize(113);
    Recorder rec;
    rec.watch(bar.get());
    bar->grab();

    mouseDoubleClick(bar.get(), QPoint(20, 400));
    EXPECT_TRUE(bar->Expanded());
    EXPECT_EQ(bar->width(), 113);
    mouseDoubleClick(bar.get(), QPoint(20, 400));
    EXPECT_FALSE(bar->Expanded());
    EXPECT_EQ(bar->width(), 48);
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), QStringLiteral("DblClick")), 2);

    for (int i = 0; i < 3; ++i) { // enabled item, label, disabled item
        rec.events.clear();
        mouseDoubleClick(bar.get(), centreOf(bar.get(), i));
        EXPECT_FALSE(bar->Expanded()) << i;
        EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), QStringLiteral("DblClick")), 1);
    }

    bar->setExpandable(false);
    mouseDoubleClick(bar.get(), QPoint(20, 400));
    EXPECT_FALSE(bar->Expanded());
}

TEST(SideToolbarExpand, WidthFollowsExpandSizeAndNeverGoesBelowItemWidth)
{
    auto bar = makeBar(stbpRight, QSize(48, 480), {"A"});
    bar->resize(30, 480);
    EXPECT_EQ(bar->width(), 48);
    bar->setExpanded(true);
    EXPECT_EQ(bar->width(), 128); // default ExpandSize
    bar->resize(150, 480);
    EXPECT_EQ(bar->ExpandSize(), 150);
    bar->setExpandSize(100);
    EXPECT_EQ(bar->width(), 100);
    bar->setExpanded(false);
    EXPECT_EQ(bar->width(), 48);

    auto top = makeBar(stbpTop, QSize(480, 48), {"A"});
    top->setExpanded(true);
    EXPECT_EQ(top->width(), 480); // horizontal bars ignore expanding
}

TEST(SideToolbarPaint, AllInvisibleShowsOnlyTheBackground)
{
    auto bar = makeBar(stbpLeft, QSize(48, 200), {"A", "B"});
    bar->setColor(QColor(10, 20, 30));
    bar->Toolbar()->Items(0)->setVisible(false);
    bar->Toolbar()->Items(1)->setVisible(false);
    const QImage img = bar->grab().toImage();
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            ASSERT_EQ(img.pixelColor(x, y), QColor(10, 20, 30)) << x << "," << y;
    Recorder rec;
    rec.watch(bar.get());
    mouseClick(bar.get(), QPoint(24, 24));
    EXPECT_TRUE(rec.events.empty());
}

TEST(SideToolbarPaint, DownBackgroundHotBackgroundAndIndicatorBar)
{
    const QColor indicator = lumo::controlColor(14120960);
    const QColor down = lumo::controlColor(13619151);
    const QColor hot = lumo::controlColor(15132390);
    struct Case {
        TSideToolbarPosition position;
        bool under;
        bool fullsize;
        QPoint inBar;  // a pixel of the 4-pixel indicator bar of item 0
        QPoint outBar; // a pixel just beside or beyond it
    };
    const Case cases[] = {
        {stbpLeft, false, false, {1, 24}, {1, 8}},   // outer edge, middle half (12..36)
        {stbpLeft, true, false, {46, 24}, {42, 24}}, // inner edge
        {stbpLeft, false, true, {1, 2}, {5, 2}},     // whole item
        {stbpTop, false, false, {24, 1}, {8, 1}},    {stbpBottom, false, false, {24, 46}, {24, 42}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " under " << c.under);
        const bool vertical = c.position == stbpLeft || c.position == stbpRight;
        auto bar = makeBar(c.position, vertical ? QSize(48, 200) : QSize(200, 48), {"A", "B"});
        bar->DrawingInfo()->setDrawIndicatorUnder(c.under);
        bar->DrawingInfo()->setDrawIndicatorFullsize(c.fullsize);
        bar->Toolbar()->Items(0)->setStyle(stbisRadio);
        bar->Toolbar()->Items(0)->setDown(true);
        const QImage img = bar->grab().toImage();
        EXPECT_EQ(img.pixelColor(c.inBar), indicator);
        EXPECT_EQ(img.pixelColor(c.outBar), down);
    }

    auto bar = makeBar(stbpLeft, QSize(48, 200), {"A", "B"});
    bar->grab();
    mouseMove(bar.get(), centreOf(bar.get(), 1));
    EXPECT_EQ(bar->HotIndex(), 1);
    EXPECT_EQ(bar->grab().toImage().pixelColor(2, 50), hot);
    leaveWidget(bar.get());
    EXPECT_EQ(bar->HotIndex(), -1);
    EXPECT_EQ(bar->grab().toImage().pixelColor(2, 50), QColor(Qt::white));
}

TEST(SideToolbarPaint, EraseBackgroundEventLetsTheOwnerPaintOverItemsAndTheFreeArea)
{
    auto bar = makeBar(stbpLeft, QSize(48, 200), {"A"});
    std::vector<int> indices;
    QObject::connect(bar.get(), &TCustomSideToolbar::OnEraseBackgroundItem, bar.get(),
                     [&](TCustomSideToolbar *, int index, QPainter *canvas, const QRect &rc) {
                         indices.push_back(index);
                         canvas->fillRect(rc, index < 0 ? Qt::red : Qt::green);
                     });
    const QImage img = bar->grab().toImage();
    EXPECT_EQ(indices, (std::vector<int>{-1, 0}));
    EXPECT_EQ(img.pixelColor(2, 100), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::green));
}

TEST(SideToolbarPaint, SymbolIsDrawnInTheSymbolBoxAndCaptionBesideIt)
{
    auto bar = makeBar(stbpLeft, QSize(160, 96), {"Open"});
    bar->setExpandSize(160);
    bar->setExpanded(true);
    bar->DrawingInfo()->setDrawCaption(true);
    TSideToolbarItem *item = bar->Toolbar()->Items(0);
    item->setTextSymbol(QString(QChar(0xE197)));
    const QImage img = bar->grab().toImage();
    auto inkIn = [&](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    EXPECT_GT(inkIn(QRect(12, 12, 24, 24)), 10); // the glyph, centred in the 48 x 48 box
    EXPECT_EQ(inkIn(QRect(0, 0, 8, 48)), 0);
    EXPECT_GT(inkIn(QRect(48, 0, 100, 48)), 10); // the caption starts at ItemHeight
}
