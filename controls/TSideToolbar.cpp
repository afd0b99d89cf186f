/*
 * Lays out, draws and operates a bar of items without child widgets. The drawing settings and the
 * item collection report changes to the toolbar, which lays out again, repaints or does both.
 * layoutItems() is the centre: it gives the items their rectangles and sets the slot size, the
 * scroll range and the free area, which painting, hit testing and scrolling then read. Code that
 * depends on current values therefore calls it first. Mouse input turns a point into an item
 * index, and a press and release on the same item make a click.
 */
#include "controls/TSideToolbar.h"

#include "controls/ControlColor.h"
#include "controls/ImageList.h"
#include "controls/SideToolbarFit.h"
#include "platform/SymbolGlyphs.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

const QColor kMedGray(160, 160, 164);

// Rounds to the nearest whole number: 45 scaled from 96 to 144 gives 67.5 and so 68. A zero
// denominator leaves the value as it is.
int mulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return value;
    return int(std::lround(double(value) * numerator / denominator));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TSideToolbarDrawingInfo

TSideToolbarDrawingInfo::TSideToolbarDrawingInfo(QObject *parent)
    : QObject(parent), m_symbolFont(QStringLiteral("Segoe MDL2 Assets")),
      m_colorDown(lumo::controlColor(13619151)), m_colorHot(lumo::controlColor(15132390)),
      m_colorIndicator(lumo::controlColor(14120960))
{
    // A font sized in pixels has no point size, so changeScale() takes its pixel branch for this
    // default.
    m_symbolFont.setPixelSize(16);
}

// Common path of the setters. onChanged() goes out only for a real change, so setting the same
// value again costs no layout.
template <typename T>
void TSideToolbarDrawingInfo::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit onChanged();
}

void TSideToolbarDrawingInfo::setItemHeight(int v)
{
    // The limit comes before the comparison: setting 0 on a height of 1 is no change.
    assign(m_itemHeight, std::max(1, v));
}
void TSideToolbarDrawingInfo::setItemWidth(int v)
{
    assign(m_itemWidth, std::max(1, v));
}
void TSideToolbarDrawingInfo::setSymbolFont(const QFont &f)
{
    assign(m_symbolFont, f);
}
void TSideToolbarDrawingInfo::setSymbolFontColor(const QColor &c)
{
    assign(m_symbolFontColor, c);
}
void TSideToolbarDrawingInfo::setPosition(TSideToolbarPosition v)
{
    assign(m_position, v);
}
void TSideToolbarDrawingInfo::setDrawCaption(bool v)
{
    assign(m_drawCaption, v);
}
void TSideToolbarDrawingInfo::setDrawSymbol(bool v)
{
    assign(m_drawSymbol, v);
}
void TSideToolbarDrawingInfo::setDrawOpposite(bool v)
{
    assign(m_drawOpposite, v);
}
void TSideToolbarDrawingInfo::setDrawIndicator(bool v)
{
    assign(m_drawIndicator, v);
}
void TSideToolbarDrawingInfo::setDrawIndicatorUnder(bool v)
{
    assign(m_drawIndicatorUnder, v);
}
void TSideToolbarDrawingInfo::setDrawIndicatorFullsize(bool v)
{
    assign(m_drawIndicatorFullsize, v);
}
void TSideToolbarDrawingInfo::setColorDownFont(const QColor &c)
{
    assign(m_colorDownFont, c);
}
void TSideToolbarDrawingInfo::setColorDown(const QColor &c)
{
    assign(m_colorDown, c);
}
void TSideToolbarDrawingInfo::setColorHotFont(const QColor &c)
{
    assign(m_colorHotFont, c);
}
void TSideToolbarDrawingInfo::setColorHot(const QColor &c)
{
    assign(m_colorHot, c);
}
void TSideToolbarDrawingInfo::setColorIndicator(const QColor &c)
{
    assign(m_colorIndicator, c);
}

// ---------------------------------------------------------------------------------------------------------------
// TSideToolbarItem

TSideToolbarItem::TSideToolbarItem(TSideToolbarItems *collection)
    : QObject(collection), m_collection(collection)
{
}

int TSideToolbarItem::Index() const
{
    return m_collection ? m_collection->IndexOf(this) : -1;
}

// For properties that need only a repaint; visibility goes through structureChanged() instead.
void TSideToolbarItem::changed()
{
    if (m_collection)
        m_collection->itemChanged();
}

void TSideToolbarItem::setText(const QString &v)
{
    if (m_text == v)
        return;
    m_text = v;
    changed();
}

void TSideToolbarItem::setTextSymbol(const QString &v)
{
    if (m_textSymbol == v)
        return;
    m_textSymbol = v;
    changed();
}

void TSideToolbarItem::setEnabled(bool v)
{
    if (m_enabled == v)
        return;
    m_enabled = v;
    changed();
}

void TSideToolbarItem::setImageIndex(int v)
{
    if (m_imageIndex == v)
        return;
    m_imageIndex = v;
    changed();
}

void TSideToolbarItem::setStyle(TSideToolbarItemStyle v)
{
    if (m_style == v)
        return;
    m_style = v;
    changed();
}

void TSideToolbarItem::setGroupID(int v)
{
    if (m_groupID == v)
        return;
    m_groupID = v;
    changed();
}

void TSideToolbarItem::setVisible(bool v)
{
    if (m_visible == v)
        return;
    m_visible = v;
    if (m_collection)
        m_collection->structureChanged();
}

void TSideToolbarItem::setSeperate(bool v)
{
    if (m_seperate == v)
        return;
    // This moves items between the groups of the bar, yet a repaint is enough because paintEvent()
    // lays out before it draws.
    m_seperate = v;
    changed();
}

// Changes the state and, in a group, releases the other members. OnClick is emitted on every real
// change, also when program code makes it, and comes last, after the whole group is consistent.
void TSideToolbarItem::setDown(bool v)
{
    if (m_down == v)
        return;
    m_down = v;
    // A group needs the same style as well as the same GroupID. With checkers 0 and 2 and radio 3
    // all in group 5, pressing 0 releases 2 and leaves 3 alone. Hidden members keep their state,
    // and a negative GroupID means no group.
    const bool grouped = m_style == stbisChecker || m_style == stbisRadio;
    if (grouped && m_groupID >= 0 && v && m_collection) {
        // The others are written directly, not through setDown(), so they emit no OnClick; the one
        // changed() below repaints them all.
        for (int i = 0; i < m_collection->Count(); ++i) {
            TSideToolbarItem *other = m_collection->Items(i);
            if (other != this && other->m_visible && other->m_style == m_style &&
                other->m_groupID == m_groupID)
                other->m_down = false;
        }
        if (m_style == stbisRadio)
            m_collection->setLastRadioIndex(Index());
    }
    changed();
    emit OnClick(this);
}

// ---------------------------------------------------------------------------------------------------------------
// TSideToolbarItems

TSideToolbarItems::TSideToolbarItems(TCustomSideToolbar *toolbar) : QObject(nullptr), m_toolbar(toolbar)
{
}

TSideToolbarItems::~TSideToolbarItems()
{
    // Cuts the link first, so a change reported during destruction no longer reaches the toolbar.
    m_toolbar = nullptr;
}

void TSideToolbarItems::itemChanged()
{
    if (holdBack())
        return;
    if (m_toolbar)
        m_toolbar->update();
}

// Lays out at once and does not wait for the paint, so a mouse event in between already meets the
// new rectangles.
void TSideToolbarItems::structureChanged()
{
    if (holdBack())
        return;
    // An index of 4 in a list that has shrunk to 4 items points past the end.
    if (m_lastRadioIndex >= Count())
        m_lastRadioIndex = -1;
    if (m_toolbar) {
        m_toolbar->layoutItems();
        m_toolbar->update();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// TCustomSideToolbar

TCustomSideToolbar::TCustomSideToolbar(QWidget *parent)
    : QWidget(parent), m_drawingInfo(new TSideToolbarDrawingInfo(this)), m_items(new TSideToolbarItems(this))
{
    // Qt then skips erasing the background; paintEvent() has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held and no item would turn hot under
    // a free cursor.
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    // Any setting may change the direction or the item size, so the size limits are renewed before
    // the items are placed.
    connect(m_drawingInfo, &TSideToolbarDrawingInfo::onChanged, this, [this] {
        applyOrientation();
        layoutItems();
        update();
    });
    applyOrientation();
    resize(m_drawingInfo->ItemWidth(), height());
}

TCustomSideToolbar::~TCustomSideToolbar()
{
    // The collection was created without a parent, so Qt's child cleanup would not free it.
    delete m_items;
}

void TCustomSideToolbar::setImageList(lumo::ImageList *list)
{
    if (m_imageList == list)
        return;
    // Drops both connections made below, so the old list no longer repaints this bar.
    if (m_imageList)
        disconnect(m_imageList, nullptr, this, nullptr);
    m_imageList = list;
    if (list) {
        connect(list, &lumo::ImageList::changed, this, qOverload<>(&QWidget::update));
        connect(list, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TCustomSideToolbar::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    update();
}

void TCustomSideToolbar::setExpanded(bool v)
{
    if (m_expanded == v)
        return;
    m_expanded = v;
    applyExpandedWidth();
}

void TCustomSideToolbar::setExpandSize(int v)
{
    if (m_expandSize == v)
        return;
    // Kept while collapsed too, and used at the next expansion.
    m_expandSize = v;
    if (m_expanded)
        applyExpandedWidth();
}

int TCustomSideToolbar::TabIndex() const
{
    return m_items->LastRadioIndex();
}

void TCustomSideToolbar::changeScale(int newDpi, int oldDpi)
{
    // An old value of 0 gives no ratio to scale by.
    if (newDpi == oldDpi || oldDpi == 0)
        return;
    m_expandSize = mulDiv(m_expandSize, newDpi, oldDpi);
    QFont f = m_drawingInfo->SymbolFont();
    // pixelSize() is -1 for a font set in points, so such a font is scaled by its point size.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, mulDiv(f.pixelSize(), newDpi, oldDpi)));
    else
        f.setPointSizeF(f.pointSizeF() * newDpi / oldDpi);
    // Each of the three setters would otherwise trigger a full layout with half of the values
    // still unscaled. The steps below do that work once.
    const QSignalBlocker block(m_drawingInfo);
    m_drawingInfo->setSymbolFont(f);
    m_drawingInfo->setItemWidth(mulDiv(m_drawingInfo->ItemWidth(), newDpi, oldDpi));
    m_drawingInfo->setItemHeight(mulDiv(m_drawingInfo->ItemHeight(), newDpi, oldDpi));
    // Must come before the resize: when scaling down from 60 to 40, the old minimum width of 60
    // would hold the bar wide.
    applyOrientation();
    applyExpandedWidth();
    // Needed for a horizontal bar, where applyExpandedWidth() returns without a layout.
    layoutItems();
    update();
}

void TCustomSideToolbar::applyOrientation()
{
    // A vertical bar has a fixed width and a horizontal one a fixed height. The zero minimum in
    // each branch clears what the other direction or an earlier setting left on the long side.
    if (m_drawingInfo->isVertical()) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setMinimumWidth(m_drawingInfo->ItemWidth());
        setMinimumHeight(0);
    } else {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setMinimumWidth(0);
    }
    updateGeometry();
}

void TCustomSideToolbar::applyExpandedWidth()
{
    if (!m_drawingInfo->isVertical())
        return;
    // resize() can run resizeEvent() before it returns. The flag keeps that event from storing the
    // width as a new m_expandSize, for example when the minimum width held the bar wider than
    // asked.
    m_settingWidth = true;
    resize(m_expanded ? m_expandSize : m_drawingInfo->ItemWidth(), height());
    m_settingWidth = false;
    updateGeometry();
    layoutItems();
    update();
}

// Asks for a length of four items; the short side is the real one, including the expanded width.
QSize TCustomSideToolbar::sizeHint() const
{
    if (m_drawingInfo->isVertical())
        return {m_expanded ? m_expandSize : m_drawingInfo->ItemWidth(), m_drawingInfo->ItemHeight() * 4};
    return {m_drawingInfo->ItemWidth() * 4, m_drawingInfo->ItemHeight()};
}

QSize TCustomSideToolbar::minimumSizeHint() const
{
    if (m_drawingInfo->isVertical())
        return {m_drawingInfo->ItemWidth(), 0};
    return {0, m_drawingInfo->ItemHeight()};
}

void TCustomSideToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Handles only a width set from outside. A bar narrower than an item is pushed back to the
    // item width; an expanded one adopts the new width, so dragging it from 200 to 260 makes 260
    // the width that a later collapse and expand returns to.
    if (m_drawingInfo->isVertical() && !m_settingWidth) {
        if (width() < m_drawingInfo->ItemWidth()) {
            m_settingWidth = true;
            resize(m_drawingInfo->ItemWidth(), height());
            m_settingWidth = false;
        } else if (m_expanded && width() != m_expandSize) {
            m_expandSize = width();
            updateGeometry();
        }
    }
    layoutItems();
}

// Splits the visible items into two groups at a separator, anchors them at opposite ends and
// records the free area between them. If the items cannot fit, they form one scrolling run
// instead.
void TCustomSideToolbar::layoutItems()
{
    const TSideToolbarDrawingInfo &di = *m_drawingInfo;
    const bool vertical = di.isVertical();
    const int natural = vertical ? di.ItemHeight() : di.ItemWidth();
    const int length = vertical ? height() : width();

    QList<int> visible;
    for (int i = 0; i < m_items->Count(); ++i) {
        TSideToolbarItem *item = m_items->Items(i);
        // Hidden items and those that get no slot keep this empty rectangle, which painting and
        // hit testing skip.
        item->m_rect = QRect();
        if (item->m_visible)
            visible.append(i);
    }
    int firstSep = -1; // positions in `visible`
    int lastSep = -1;
    for (int k = 0; k < visible.size(); ++k) {
        if (m_items->Items(visible[k])->m_seperate) {
            if (firstSep < 0)
                firstSep = k;
            lastSep = k;
        }
    }

    // Which visible items form each group, and whether a group is anchored at the far end.
    QList<int> first;
    QList<int> second;
    bool firstAtEnd = false;
    const bool opposite = di.DrawOpposite();
    // The separator item itself goes to the second group. Take A B C D with the separator on C: a
    // vertical bar with DrawOpposite has A B at the start and C D at the end; without it, A B C
    // are at the start and D at the end. With no separator, all items form the first group, at the
    // start or at the end respectively.
    const bool firstSplitsAtFirstSep =
        vertical == opposite; // left/right + opposite, top/bottom + not opposite
    if (firstSplitsAtFirstSep) {
        const int split = firstSep < 0 ? int(visible.size()) : firstSep;
        first = visible.mid(0, split);
        second = visible.mid(split);
        firstAtEnd = false;
    } else {
        const int split = lastSep < 0 ? 0 : lastSep;
        second = lastSep < 0 ? QList<int>() : visible.mid(0, split + 1);
        first = lastSep < 0 ? visible : visible.mid(split + 1);
        firstAtEnd = true;
    }
    const bool secondAtEnd = !firstAtEnd;

    // Items that do not fit at their natural size share the bar; when even that leaves them too small, the
    // bar scrolls through all of them, the group at the start first.
    const lumo::SideToolbarFit fit = lumo::fitSideToolbar(int(visible.size()), natural, length);
    const int slot = fit.slot;
    m_slot = slot;
    m_scrollMax = fit.scrollMax;
    // The bar may have grown or lost items since the last scroll, so the old offset can lie past
    // the new limit; with nothing to scroll it returns to 0.
    m_scroll = std::clamp(m_scroll, 0, m_scrollMax);
    auto slotRect = [&](int from) {
        return vertical ? QRect(0, from, width(), slot) : QRect(from, 0, slot, height());
    };
    // With slots of 30 and an offset of 45, the first item starts at -45 and the third at 15. The
    // run leaves no free area.
    if (m_scrollMax > 0) {
        const QList<int> ordered = firstAtEnd ? second + first : first + second;
        for (int k = 0; k < ordered.size(); ++k)
            m_items->Items(ordered[k])->m_rect = slotRect(k * slot - m_scroll);
        m_freeRect = QRect();
        return;
    }

    // First group: every item, one slot after the other from its anchor.
    const int n1 = int(first.size());
    // Three slots of 40 at the end of a bar of length 400 start at 280.
    const int firstStart = firstAtEnd ? length - n1 * slot : 0;
    const int firstEnd = firstStart + n1 * slot;
    if (firstAtEnd) {
        for (int k = 0; k < n1; ++k)
            m_items->Items(first[k])->m_rect = slotRect(length - (n1 - k) * slot);
    } else {
        for (int k = 0; k < n1; ++k)
            m_items->Items(first[k])->m_rect = slotRect(k * slot);
    }

    // Second group: from the far end inwards, while the slots stay clear of the first group.
    int secondStart = secondAtEnd ? length : 0; // the inner edge reached so far
    for (int k = 0; k < second.size(); ++k) {
        // At the far end the last item is placed first, which keeps the items in list order along
        // the bar.
        const int index = secondAtEnd ? second[second.size() - 1 - k] : second[k];
        const int from = secondAtEnd ? length - (k + 1) * slot : k * slot;
        // Both spans exclude their end, so slots that only touch do not overlap: a first group
        // ending at 120 leaves a slot starting at 120 clear.
        const bool overlaps = n1 > 0 && from < firstEnd && from + slot > firstStart;
        // The outermost item of the second group always gets its slot; on a later overlap the
        // remaining items stay without one.
        if (k > 0 && overlaps)
            break;
        m_items->Items(index)->m_rect = slotRect(from);
        secondStart = secondAtEnd ? from : from + slot;
    }

    // The free area between the groups, or after the single group.
    int freeFrom = 0;
    int freeTo = length;
    if (firstAtEnd) {
        freeTo = firstStart;
        freeFrom = second.isEmpty() ? 0 : secondStart;
    } else {
        freeFrom = firstEnd;
        // On a bar of 400 with slots of 40, three items at the start and two at the end leave 120
        // to 320 free.
        freeTo = second.isEmpty() ? length : secondStart;
    }
    // Groups that meet or overlap give an empty area, not one of negative length.
    if (freeTo < freeFrom)
        freeTo = freeFrom;
    m_freeRect = vertical ? QRect(0, freeFrom, width(), freeTo - freeFrom)
                          : QRect(freeFrom, 0, freeTo - freeFrom, height());
}

// Goes by the rectangles of the last layout. With clickable set, disabled items and labels answer
// -1 as if nothing were there.
int TCustomSideToolbar::itemAtPoint(const QPoint &pt, bool clickable) const
{
    if (scrollBandAt(pt) != 0)
        return -1; // the arrow band covers the item's edge
    for (int i = 0; i < m_items->Count(); ++i) {
        const TSideToolbarItem *item = m_items->Items(i);
        if (!item->m_visible || !item->m_rect.contains(pt))
            continue;
        if (clickable && (!item->m_enabled || item->m_style == stbisLabel))
            continue;
        return i;
    }
    return -1;
}

void TCustomSideToolbar::paintEvent(QPaintEvent *)
{
    // Picks up item changes that asked only for a repaint.
    layoutItems();
    QPainter p(this);
    p.fillRect(rect(), m_color);
    p.fillRect(m_freeRect, m_color);
    // Index -1 stands for the free area. The handler paints over the plain fill and before the
    // items are drawn.
    emit OnEraseBackgroundItem(this, -1, &p, m_freeRect);
    for (int i = 0; i < m_items->Count(); ++i) {
        if (!m_items->Items(i)->m_rect.isEmpty())
            drawItem(p, i);
    }
    // Drawn last, to cover the items cut off at the ends.
    drawScrollBands(p);
}

QRect TCustomSideToolbar::scrollBand(int direction) const
{
    const bool vertical = m_drawingInfo->isVertical();
    const int length = vertical ? height() : width();
    // A third of a slot but at least 10 pixels: a slot of 48 gives 16, a slot of 24 gives 10.
    const int band = std::max(10, m_slot / 3);
    const int from = direction < 0 ? 0 : length - band;
    return vertical ? QRect(0, from, width(), band) : QRect(from, 0, band, height());
}

// A band exists only while there is more to scroll its way. At offset 0 the start band is gone and
// a point there belongs to the item.
int TCustomSideToolbar::scrollBandAt(const QPoint &pt) const
{
    if (m_scrollMax <= 0)
        return 0;
    if (m_scroll > 0 && scrollBand(-1).contains(pt))
        return -1;
    if (m_scroll < m_scrollMax && scrollBand(1).contains(pt))
        return 1;
    return 0;
}

void TCustomSideToolbar::drawScrollBands(QPainter &p)
{
    if (m_scrollMax <= 0)
        return;
    const bool vertical = m_drawingInfo->isVertical();
    for (int direction : {-1, 1}) {
        // The same conditions as in scrollBandAt(), so a band is drawn exactly when it can be
        // pressed.
        if ((direction < 0 && m_scroll <= 0) || (direction > 0 && m_scroll >= m_scrollMax))
            continue;
        const QRect band = scrollBand(direction);
        p.fillRect(band, m_color);
        // A small arrow pointing the way the items scroll in.
        const QPointF c = QRectF(band).center();
        // The triangle is 4a wide and 2a deep: a band 48 by 16 gives a = 4.8, so about 19 by 10
        // pixels.
        const double a = std::min(band.width(), band.height()) * 0.3;
        QPolygonF arrow;
        if (vertical)
            arrow << QPointF(c.x() - 2 * a, c.y() - direction * a)
                  << QPointF(c.x() + 2 * a, c.y() - direction * a) << QPointF(c.x(), c.y() + direction * a);
        else
            arrow << QPointF(c.x() - direction * a, c.y() - 2 * a)
                  << QPointF(c.x() - direction * a, c.y() + 2 * a) << QPointF(c.x() + direction * a, c.y());
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(m_drawingInfo->SymbolFontColor());
        p.drawPolygon(arrow);
        p.restore();
    }
}

void TCustomSideToolbar::setScrollPosition(int pixels)
{
    // Brings m_scrollMax up to date before the new offset is limited by it.
    layoutItems();
    const int scroll = std::clamp(pixels, 0, m_scrollMax);
    if (scroll == m_scroll)
        return;
    m_scroll = scroll;
    layoutItems();
    // The items moved under a resting cursor, which sends no mouse move, so the hot item is looked
    // up again here.
    setHotIndex(underMouse() ? itemAtPoint(mapFromGlobal(QCursor::pos()), true) : -1);
    update();
}

void TCustomSideToolbar::wheelEvent(QWheelEvent *event)
{
    layoutItems();
    if (m_scrollMax <= 0) {
        // Leaves the wheel to the parent, such as a scroll area around the bar.
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    // Fine-grained wheels send steps below 120, which add up: three steps of 50 scroll one item
    // and leave 30 for the next event. The horizontal delta counts only when there is no vertical
    // one.
    m_wheelRemainder += delta.y() != 0 ? delta.y() : delta.x();
    // One notch (120) scrolls one item.
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    // A positive delta scrolls back towards the start, hence the minus.
    if (notches != 0)
        setScrollPosition(m_scroll - notches * m_slot);
    event->accept();
}

void TCustomSideToolbar::drawItem(QPainter &p, int index)
{
    const TSideToolbarDrawingInfo &di = *m_drawingInfo;
    const TSideToolbarItem *item = m_items->Items(index);
    const QRect r = item->m_rect;
    const bool hot = index == m_hotIndex;
    const bool toggle = item->m_style == stbisChecker || item->m_style == stbisRadio;

    // 1. Background.
    QColor background = m_color;
    // Hot wins over pressed for the background, and an invalid colour counts as not set. A pressed
    // item under the cursor without a hot colour therefore shows the plain bar colour.
    if (hot && di.ColorHot().isValid())
        background = di.ColorHot();
    else if (!hot && toggle && item->m_down && di.ColorDown().isValid())
        background = di.ColorDown();
    p.fillRect(r, background);
    emit OnEraseBackgroundItem(this, index, &p, r);

    // 2. Text colour.
    QColor text = di.SymbolFontColor();
    if (hot && di.ColorHotFont().isValid())
        text = di.ColorHotFont();
    // For the text the order is the other way round: pressed wins over hot, and disabled over
    // both.
    if (item->m_down && di.ColorDownFont().isValid())
        text = di.ColorDownFont();
    if (!item->m_enabled)
        text = kMedGray;

    // 3. Indicator bar.
    if (item->m_down && item->m_style != stbisCheckbox && di.DrawIndicator()) {
        constexpr int thick = 4;
        // An item height of 40 leaves out 10 pixels at each end of the bar.
        const int inset = di.DrawIndicatorFullsize() ? 0 : di.ItemHeight() / 4;
        const bool under = di.DrawIndicatorUnder();
        QRect bar;
        switch (di.Position()) {
        case stbpLeft:
        case stbpRight: {
            // The comparison flips the side: a left toolbar has the bar at the item's left edge,
            // or at its right edge with DrawIndicatorUnder.
            const bool atLeft = (di.Position() == stbpLeft) != under;
            const int x = atLeft ? r.left() : r.right() + 1 - thick;
            bar = QRect(x, r.top() + inset, thick, r.height() - 2 * inset);
            break;
        }
        case stbpTop:
        case stbpBottom: {
            const bool atTop = (di.Position() == stbpTop) != under;
            const int y = atTop ? r.top() : r.bottom() + 1 - thick;
            bar = QRect(r.left() + inset, y, r.width() - 2 * inset, thick);
            break;
        }
        }
        p.fillRect(bar, di.ColorIndicator());
    }

    // 4. Symbol or image.
    bool symbolDrawn = false;
    if (di.DrawSymbol()) {
        // As wide as an item is high, so symbols line up in one column however far the bar is
        // expanded.
        const QRect box(r.left(), r.top(), di.ItemHeight(), r.height());
        QString symbol;
        // A checkbox shows its state here, so its own TextSymbol and image are not used.
        if (item->m_style == stbisCheckbox)
            symbol = item->m_down ? QString(QChar(0xE0A2)) : QString(QChar(0xE003));
        else
            symbol = item->m_textSymbol;
        if (!symbol.isEmpty()) {
            lumo::drawSymbol(p, box, symbol, text, di.SymbolFont());
            symbolDrawn = true;
        } else if (item->m_imageIndex != -1 && m_imageList && m_imageList->isValidIndex(item->m_imageIndex)) {
            const QPixmap img = item->m_enabled ? m_imageList->image(item->m_imageIndex)
                                                : m_imageList->greyed(item->m_imageIndex);
            const QSize s = m_imageList->imageSize();
            p.save();
            // An image larger than the box is cut, not scaled; a smaller one is centred, 16 in a
            // box of 40 starting 12 pixels in.
            p.setClipRect(box);
            p.drawPixmap(box.left() + (box.width() - s.width()) / 2,
                         box.top() + (box.height() - s.height()) / 2, img);
            p.restore();
            symbolDrawn = true;
        }
    }

    // 5. Caption.
    if (di.DrawCaption() && !item->m_text.isEmpty()) {
        p.save();
        // The text flags switch off Qt's own clipping, so this keeps a long caption inside its
        // item.
        p.setClipRect(r);
        p.setFont(font());
        p.setPen(text);
        // Next to a symbol the caption starts after the box: 160 pixels remain of an item 200 wide
        // and 40 high. Without one it is centred across the whole item.
        if (symbolDrawn) {
            const QRect textRect(r.left() + di.ItemHeight(), r.top(), r.width() - di.ItemHeight(),
                                 r.height());
            p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                       item->m_text);
        } else {
            p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                       item->m_text);
        }
        p.restore();
    }
}

// Repaints just the item that loses the highlight and the one that gains it. -1 means none, so
// Items() must answer null for it.
void TCustomSideToolbar::setHotIndex(int index)
{
    if (m_hotIndex == index)
        return;
    const int old = m_hotIndex;
    m_hotIndex = index;
    if (TSideToolbarItem *item = m_items->Items(old))
        update(item->m_rect);
    if (TSideToolbarItem *item = m_items->Items(index))
        update(item->m_rect);
}

void TCustomSideToolbar::mouseMoveEvent(QMouseEvent *event)
{
    setHotIndex(itemAtPoint(event->position().toPoint(), true));
    QWidget::mouseMoveEvent(event);
}

void TCustomSideToolbar::leaveEvent(QEvent *event)
{
    setHotIndex(-1);
    QWidget::leaveEvent(event);
}

void TCustomSideToolbar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The bands lie over the items and are tested first. Clearing m_downIndex keeps the
        // release from counting as a click.
        if (const int direction = scrollBandAt(event->position().toPoint())) {
            m_downIndex = -1;
            setScrollPosition(m_scroll + direction * m_slot);
            return;
        }
    }
    if (event->button() == Qt::LeftButton)
        m_downIndex = itemAtPoint(event->position().toPoint(), true);
    QWidget::mousePressEvent(event);
}

void TCustomSideToolbar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int downIndex = m_downIndex;
    // Cleared before any handler runs, so one press leads to one click at most.
    m_downIndex = -1;
    const int upIndex = itemAtPoint(event->position().toPoint(), true);
    // Moving off the item before the release cancels the click.
    if (downIndex < 0 || upIndex != downIndex)
        return;
    // setDown() and OnClick run outside code that may delete the item; the pointer then turns null
    // and the remaining signals are skipped.
    QPointer<TSideToolbarItem> item = m_items->Items(upIndex);
    bool clickedByDown = false;
    switch (item->m_style) {
    case stbisChecker:
    case stbisCheckbox:
        item->setDown(!item->m_down);
        clickedByDown = true;
        break;
    case stbisRadio:
        // Pressing a radio item that is already down keeps it down; setDown() would emit nothing,
        // so its OnClick is sent below.
        if (!item->m_down) {
            item->setDown(true);
            clickedByDown = true;
        }
        break;
    default:
        break;
    }
    // setDown() has already emitted OnClick for a changed item, and a second one would report the
    // click twice.
    if (item && !clickedByDown)
        emit item->OnClick(item);
    if (item)
        emit OnItemClick(this, item);
    update();
}

void TCustomSideToolbar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pt = event->position().toPoint();
        // Only the empty area toggles the width. Labels and disabled items count as occupied here,
        // and the band test is needed because itemAtPoint() answers -1 inside a band as well.
        if (m_expandable && scrollBandAt(pt) == 0 && itemAtPoint(pt, false) < 0)
            setExpanded(!m_expanded);
        emit OnDblClick(this);
    }
    // The second press of a double click is a press as well.
    mousePressEvent(event);
}
