/*
 * Draws a strip of tabs with optional window buttons and a scroll bar, and turns pointer input
 * into selection, closing, scrolling and reordering. Item setters and list changes pass through
 * the collection's notify() to itemsChanged(), while style changes schedule a repaint directly.
 * layoutTabs() derives the rectangles from the size, the margins, the visible tabs and the scroll
 * offset, and both render() and the mouse handlers rely on it, so it has to run before rectangles
 * are read after a change. Pressing, dragging and hovering share a few state fields, above all
 * m_tabDownExtBtn, m_tabHotIndex and m_dragging.
 */
#include "controls/TrNeoTabControl.h"

#include "controls/ControlColor.h"
#include "controls/MdiChildrenWatcher.h"
#include "platform/SymbolGlyphs.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// A rectangle from left, top and exclusive right, bottom.
QRect ltrb(int l, int t, int r, int b)
{
    return QRect(l, t, r - l, b - t);
}

// QRect::right() is x + width - 1, the last pixel inside. This gives the edge just past it,
// matching ltrb(): ltrb(10, 0, 30, 5) has width 20 and rightOf() 30, where right() would be 29.
int rightOf(const QRect &r)
{
    return r.x() + r.width();
}

int bottomOf(const QRect &r)
{
    return r.y() + r.height();
}

// Multiplies in double, so the product cannot overflow int, and rounds halves away from zero: 15 *
// 144 / 96 is 22.5 and gives 23. A zero denominator returns the value unscaled.
int mulDiv(int value, int numerator, int denominator)
{
    return denominator == 0 ? value : int(std::lround(double(value) * numerator / denominator));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Text colour of disabled tabs in every theme; the drawing info has no setting for it.
const QColor kInactiveCaption(191, 205, 219);

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TrNeoTabControlDrawingInfo

TrNeoTabControlDrawingInfo::TrNeoTabControlDrawingInfo(QObject *parent)
    : QObject(parent), m_symbolFont(QStringLiteral("Segoe MDL2 Assets"))
{
    m_symbolFont.setPointSize(11);
    // Fills the colour fields, which have no other initial value set in this constructor.
    setStyle(ntcdDefault);
}

// Setting a single colour by hand takes the style out of its preset. That counts as a change even
// when the colour is equal: assigning the colour it already has under ntcdWhite still switches to
// ntcdCustom and signals, while repeating it under ntcdCustom is silent.
void TrNeoTabControlDrawingInfo::assignColor(QColor &field, const QColor &value)
{
    const bool colourChanged = field != value;
    field = value;
    const bool styleChanged = m_style != ntcdCustom;
    m_style = ntcdCustom;
    if (colourChanged || styleChanged)
        emit onChanged();
}

void TrNeoTabControlDrawingInfo::setStyle(TrNeoTabControlDrawingTheme v)
{
    // Colours are kept as integers that lumo::controlColor() turns into QColor. In each preset the
    // tab and background entries are equal, so unselected tabs blend into the strip and only the
    // hot or selected one stands out.
    struct Preset {
        std::uint32_t separator, activate, background, hot, hotClose, border, tab, scrollbar;
        bool whiteText;
    };
    static constexpr Preset kDefault{7500402,  16250871, 15263976, 16185078, 13619151,
                                     12500670, 15263976, 13684944, false};
    static constexpr Preset kWhite{7500402,  15790320, 0xFFFFFF, 16185078, 13619151,
                                   13619151, 0xFFFFFF, 13684944, false};
    static constexpr Preset kBlack{6974058, 3881787, 2105376, 3552822, 5395026,
                                   3881787, 2105376, 5395026, true};
    // Stays null for ntcdCustom, which then records the style and leaves the present colours
    // untouched.
    const Preset *preset = nullptr;
    switch (v) {
    case ntcdDefault:
        preset = &kDefault;
        break;
    case ntcdWhite:
        preset = &kWhite;
        break;
    case ntcdBlack:
        preset = &kBlack;
        break;
    case ntcdCustom:
        break;
    }
    m_style = v;
    // The fields are written directly because assignColor() would set the style back to ntcdCustom
    // and signal once per colour. Listeners get a single onChanged at the end, even when the style
    // is the same as before.
    if (preset) {
        m_tabSeperatorColor = lumo::controlColor(preset->separator);
        m_tabBackgroundActivateColor = lumo::controlColor(preset->activate);
        m_tabBackgroundColor = lumo::controlColor(preset->background);
        m_tabBackgroundHotColor = lumo::controlColor(preset->hot);
        m_tabBackgroundHotCloseColor = lumo::controlColor(preset->hotClose);
        m_tabBorderColor = lumo::controlColor(preset->border);
        m_tabColor = lumo::controlColor(preset->tab);
        m_tabScrollbarColor = lumo::controlColor(preset->scrollbar);
        // The light presets take the text colour from the application palette at the moment of
        // this call; the stored colour does not follow later palette changes by itself.
        m_fontColor = preset->whiteText ? QColor(Qt::white) : QPalette().color(QPalette::WindowText);
    }
    emit onChanged();
}

// Copies field by field without the setters, so the source's style survives next to its colours
// and listeners are told once, when all values are in place. Assigning an object to itself signals
// nothing.
void TrNeoTabControlDrawingInfo::Assign(const TrNeoTabControlDrawingInfo &o)
{
    if (&o == this)
        return;
    m_style = o.m_style;
    m_tabColor = o.m_tabColor;
    m_tabBorderColor = o.m_tabBorderColor;
    m_tabSeperatorColor = o.m_tabSeperatorColor;
    m_tabScrollbarColor = o.m_tabScrollbarColor;
    m_tabBackgroundColor = o.m_tabBackgroundColor;
    m_tabBackgroundHotColor = o.m_tabBackgroundHotColor;
    m_tabBackgroundHotCloseColor = o.m_tabBackgroundHotCloseColor;
    m_tabBackgroundActivateColor = o.m_tabBackgroundActivateColor;
    m_fontColor = o.m_fontColor;
    m_tabMinWidth = o.m_tabMinWidth;
    m_tabMaxWidth = o.m_tabMaxWidth;
    m_tabCloseBtnSize = o.m_tabCloseBtnSize;
    m_tabDrawMarin = o.m_tabDrawMarin;
    m_marginTop = o.m_marginTop;
    m_marginLeft = o.m_marginLeft;
    m_marginRight = o.m_marginRight;
    m_marginBottom = o.m_marginBottom;
    m_marginTab = o.m_marginTab;
    m_mdiButton = o.m_mdiButton;
    m_mdiButtonSize = o.m_mdiButtonSize;
    m_symbolFont = o.m_symbolFont;
    emit onChanged();
}

// ---------------------------------------------------------------------------------------------------------------
// TrNeoTabControlItem

TrNeoTabControlItem::TrNeoTabControlItem(TrNeoTabControlCollection *collection)
    : QObject(collection), m_collection(collection)
{
}

// The position is looked up at the time of the change, so it is right even after the tab has been
// moved. An item without a collection changes silently.
void TrNeoTabControlItem::changed()
{
    if (m_collection)
        m_collection->notify(Index());
}

int TrNeoTabControlItem::Index() const
{
    return m_collection ? m_collection->IndexOf(this) : -1;
}

// The fallback is for callers that need some name. Painting uses the caption itself, so a tab with
// an empty caption shows no text.
QString TrNeoTabControlItem::DisplayName() const
{
    return m_caption.isEmpty() ? QStringLiteral("TrNeoTabControlItem") : m_caption;
}

void TrNeoTabControlItem::setCaption(const QString &v)
{
    if (m_caption == v)
        return;
    m_caption = v;
    changed();
}

// Sends -1 instead of its own index, as the change concerns the whole row: layoutTabs() shares the
// width among the visible tabs, so neighbours move and may change size.
void TrNeoTabControlItem::setVisible(bool v)
{
    if (m_visible == v)
        return;
    m_visible = v;
    if (m_collection)
        m_collection->notify(-1);
}

// Sends its own index, which itemsChanged() needs to see that the selected tab has been disabled
// and to pass the selection on.
void TrNeoTabControlItem::setEnabled(bool v)
{
    if (m_enabled == v)
        return;
    m_enabled = v;
    changed();
}

void TrNeoTabControlItem::setImageIndex(int v)
{
    if (m_imageIndex == v)
        return;
    m_imageIndex = v;
    changed();
}

void TrNeoTabControlItem::setSymbol(const QString &v)
{
    if (m_symbol == v)
        return;
    m_symbol = v;
    changed();
}

void TrNeoTabControlItem::setCloseButton(bool v)
{
    if (m_closeButton == v)
        return;
    m_closeButton = v;
    changed();
}

// ---------------------------------------------------------------------------------------------------------------
// TrNeoTabControlCollection

TrNeoTabControlCollection::TrNeoTabControlCollection(TrNeoTabControl *control)
    : QObject(nullptr), m_control(control)
{
}

// With the pointer cleared, notify() no longer reaches the control, which deletes this collection
// from its own destructor.
TrNeoTabControlCollection::~TrNeoTabControlCollection()
{
    m_control = nullptr;
}

// The tab is taken out and put back so that it ends up at position to, and those between shift by
// one: with A B C D, Move(0, 2) gives B C A D. An index out of range or a move to the same place
// does nothing and notifies no one. The control's selected index is left for the caller to adjust,
// as dragTo() does.
void TrNeoTabControlCollection::Move(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
        return;
    m_items.move(from, to);
    notify(-1);
}

// Replaces the content with new items that copy the other collection's values. The self check is
// essential, since Clear() would otherwise empty the source before it is read.
void TrNeoTabControlCollection::Assign(const TrNeoTabControlCollection &other)
{
    if (&other == this)
        return;
    BeginUpdate();
    Clear();
    for (const TrNeoTabControlItem *src : other.m_items) {
        TrNeoTabControlItem *item = Add();
        // Writing the fields directly avoids a notification from each setter while the item is
        // only half filled.
        item->m_caption = src->m_caption;
        item->m_tag = src->m_tag;
        item->m_visible = src->m_visible;
        item->m_enabled = src->m_enabled;
        item->m_imageIndex = src->m_imageIndex;
        item->m_symbol = src->m_symbol;
        item->m_closeButton = src->m_closeButton;
        item->m_data = src->m_data;
    }
    EndUpdate();
}

// Takes the position of one changed item, or -1 when the list as a whole changed. While holdBack()
// returns true the control hears nothing from here.
void TrNeoTabControlCollection::notify(int index)
{
    if (holdBack())
        return;
    if (m_control)
        m_control->itemsChanged(index);
}

// ---------------------------------------------------------------------------------------------------------------
// TrNeoTabControl

TrNeoTabControl::TrNeoTabControl(QWidget *parent)
    : QWidget(parent), m_drawingInfo(new TrNeoTabControlDrawingInfo(this)),
      m_items(new TrNeoTabControlCollection(this))
{
    // Qt does not clear the background before painting with this attribute. That works because
    // render() fills an image of the full widget size, which paintEvent() copies over everything.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and hover highlighting would
    // not work.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(width(), 36);
    connect(m_drawingInfo, &TrNeoTabControlDrawingInfo::onChanged, this, qOverload<>(&QWidget::update));
}

TrNeoTabControl::~TrNeoTabControl()
{
    // The collection is created without a QObject parent, so it has to be deleted by hand. The
    // drawing info is a child of the control and goes with it.
    delete m_items;
}

QSize TrNeoTabControl::sizeHint() const
{
    return {400, 36};
}

// The control connects to the list without taking ownership. Connections to the previous list are
// cut first, so that it can no longer trigger repaints here.
void TrNeoTabControl::setImageList(lumo::ImageList *list)
{
    if (m_imageList == list)
        return;
    if (m_imageList)
        disconnect(m_imageList, nullptr, this, nullptr);
    m_imageList = list;
    if (list) {
        connect(list, &lumo::ImageList::changed, this, qOverload<>(&QWidget::update));
        connect(list, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    }
    update();
}

// Clamps the index into the range -1 to Count() - 1, and an empty collection gives -1. The second
// comparison catches values that clamp to the present one: with three tabs and index 2, asking for
// 7 changes nothing and emits nothing. Disabled or hidden tabs are not refused here; the mouse
// code filters them itself.
void TrNeoTabControl::setTabIndex(int v)
{
    if (v == m_tabIndex)
        return;
    if (v < 0)
        v = -1;
    else if (v >= m_items->Count())
        v = m_items->Count() - 1;
    if (v == m_tabIndex)
        return;
    m_tabIndex = v;
    update();
    emit OnChange(this);
}

// Any value may be passed, because layoutTabs() pulls it into range, or to 0 when all tabs fit.
void TrNeoTabControl::setScrollDx(int v)
{
    m_scrollDx = v;
    layoutTabs();
    update();
}

// Scrolls by just the amount that is cut off, using the rectangles of the last layout, which
// already include the scroll offset. With a page 300 wide, a tab ending at 350 scrolls by 50 more,
// and one starting at -40 scrolls back by 40. Nothing happens when the tabs fit.
void TrNeoTabControl::makeVisible(int tabIndex)
{
    const TrNeoTabControlItem *item = m_items->Items(tabIndex);
    if (!item || m_scrollMax == 0)
        return;
    const int old = m_scrollDx;
    const QRect r = item->fRcDraw;
    if (rightOf(r) > m_scrollPageWidth)
        m_scrollDx += rightOf(r) - m_scrollPageWidth;
    else if (r.left() < 0)
        m_scrollDx += r.left();
    if (m_scrollDx != old) {
        layoutTabs();
        update();
    }
}

// Rescales the stored measures by newDpi / oldDpi, so each call must name the scale that the
// values have now. From 96 to 144, a minimum width of 100 becomes 150.
void TrNeoTabControl::changeScale(int newDpi, int oldDpi)
{
    if (newDpi == oldDpi || oldDpi == 0)
        return;
    TrNeoTabControlDrawingInfo &di = *m_drawingInfo;
    // Keeps the setters below from emitting onChanged one by one. Other listeners of the drawing
    // info are not told either; the control repaints through its own update() at the end.
    const QSignalBlocker block(&di);
    auto scale = [&](int v) { return mulDiv(v, newDpi, oldDpi); };
    di.setTabMinWidth(scale(di.TabMinWidth()));
    di.setTabMaxWidth(scale(di.TabMaxWidth()));
    di.setMarginTop(scale(di.MarginTop()));
    di.setMarginLeft(scale(di.MarginLeft()));
    di.setMarginRight(scale(di.MarginRight()));
    di.setMarginBottom(scale(di.MarginBottom()));
    di.setMarginTab(scale(di.MarginTab()));
    di.setTabCloseBtnSize(scale(di.TabCloseBtnSize()));
    di.setMDIButtonSize(scale(di.MDIButtonSize()));
    QFont f = di.SymbolFont();
    // QFont reports a pixel size of -1 when it was set in points, so the font is scaled in the
    // unit it uses. The lower limit of 1 is there because Qt rejects a pixel size of zero.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, scale(f.pixelSize())));
    else
        f.setPointSizeF(f.pointSizeF() * newDpi / oldDpi);
    di.setSymbolFont(f);
    update();
}

void TrNeoTabControl::setMdiArea(QMdiArea *area)
{
    if (m_mdiArea == area)
        return;
    // Deleting the old watcher also drops its connection, so the former area can no longer affect
    // the buttons.
    delete m_mdiWatcher;
    m_mdiWatcher = nullptr;
    m_mdiArea = area;
    if (area) {
        m_mdiWatcher = new lumo::MdiChildrenWatcher(area, this);
        connect(m_mdiWatcher, &lumo::MdiChildrenWatcher::childrenChanged, this, [this] {
            if (m_drawingInfo->MDIButton())
                updateMDIButtons();
        });
    }
    updateMDIButtons();
}

// The window buttons show only while the area's current child is maximized. A repaint is requested
// only when that answer changes, and render() then lays the tabs out again for the width gained or
// lost.
void TrNeoTabControl::updateMDIButtons()
{
    bool show = false;
    if (m_mdiArea && !m_mdiArea->subWindowList().isEmpty()) {
        const QMdiSubWindow *active = m_mdiArea->currentSubWindow();
        show = active && active->isMaximized();
    }
    if (show != m_mdiBtnShow) {
        m_mdiBtnShow = show;
        update();
    }
}

QRect TrNeoTabControl::MDIButtonRect(TrNTCExtraBtns button) const
{
    switch (button) {
    case ntcebMin:
        return m_btnMin;
    case ntcebRestore:
        return m_btnRestore;
    case ntcebClose:
        return m_btnClose;
    default:
        return {};
    }
}

int TrNeoTabControl::visibleCount() const
{
    int n = 0;
    for (int i = 0; i < m_items->Count(); ++i)
        n += m_items->Items(i)->Visible() ? 1 : 0;
    return n;
}

// Clamps while the value is still a double, so a large intermediate result is in range before it
// becomes an int. The inner max keeps the upper limit at 0 or above when the tabs fit, as
// std::clamp needs ordered limits. With 1000 of tabs and a page of 300, 812.4 becomes 700.
int TrNeoTabControl::clampScroll(double dx) const
{
    const double c = std::clamp(dx, 0.0, double(std::max(0, m_scrollMax - m_scrollPageWidth)));
    return int(std::nearbyint(c));
}

// Recomputes the rectangles from the current state and may correct the scroll offset. It requests
// no repaint, so callers that change something call update() themselves, and it is cheap to call
// again before a hit test.
void TrNeoTabControl::layoutTabs()
{
    const TrNeoTabControlDrawingInfo &di = *m_drawingInfo;
    const int w = width();
    const int h = height();
    int a = w - di.MarginLeft() - di.MarginRight();
    const int s = h - di.MarginTop() - di.MarginBottom();

    // The buttons sit flush with the top and right edges, outside the margins, and take three
    // button widths from the tabs. When hidden their rectangles are empty, so hit tests on them
    // fail.
    if (di.MDIButton() && m_mdiBtnShow) {
        const int size = di.MDIButtonSize();
        a -= 3 * size;
        m_btnClose = ltrb(w - size, 0, w, h);
        m_btnRestore = ltrb(w - 2 * size, 0, w - size, h);
        m_btnMin = ltrb(w - 3 * size, 0, w - 2 * size, h);
    } else {
        m_btnMin = m_btnRestore = m_btnClose = QRect();
    }

    // At least 1, so that the division below works without visible tabs.
    const int n = std::max(1, visibleCount());
    int pitch = a / n;
    // The pitch is a tab plus the gap after it, and the limits apply to this sum; the maximum is
    // applied last and wins. In 600 pixels with limits 100 and 200, four tabs get 150 each, while
    // ten would get 60, are raised to 100 and overflow to 1000.
    pitch = std::max(pitch, di.TabMinWidth());
    pitch = std::min(pitch, di.TabMaxWidth());
    m_scrollPageWidth = a;
    if (n * pitch > a) {
        m_scrollMax = n * pitch;
        // Keeps the last page full after the control grows or tabs disappear. With 1000 of tabs
        // and an offset of 400, widening the page to 700 pulls the offset back to 300.
        if (m_scrollDx + a >= m_scrollMax)
            m_scrollDx = std::max(0, m_scrollMax - a);
        m_scrollDx = std::max(0, m_scrollDx);
    } else {
        m_scrollMax = 0;
        m_scrollDx = 0;
    }

    const int t = pitch - di.MarginTab();
    // Counts visible tabs only, so hidden ones leave no hole in the row.
    int k = 0;
    for (int i = 0; i < m_items->Count(); ++i) {
        TrNeoTabControlItem *item = m_items->Items(i);
        if (!item->Visible()) {
            item->fRcDraw = item->fRcDisplay = QRect();
            continue;
        }
        const int left = -m_scrollDx + k * pitch;
        // fRcDraw is relative to the strip inside the margins and fRcDisplay to the whole control.
        // Painting of unselected tabs uses the first, hit tests and the selected tab the second.
        item->fRcDraw = ltrb(left, 0, left + t, s);
        item->fRcDisplay = item->fRcDraw.translated(di.MarginLeft(), di.MarginTop());
        ++k;
    }

    // The scroll bar lies in the bottom margin and exists only while the pointer is inside and the
    // tabs overflow. It maps the tab row onto the full width: with a width of 500, 1000 of tabs, a
    // page of 500 and an offset of 250, it runs from 125 to 375.
    if (m_scrollMax > 0 && m_mouseIn) {
        const double x1 = double(m_scrollDx) * w / m_scrollMax;
        const double x2 = double(m_scrollDx + m_scrollPageWidth) * w / m_scrollMax;
        m_scrollbar = ltrb(int(std::nearbyint(x1)), h - di.MarginBottom(), int(std::nearbyint(x2)), h);
        m_scrollbarFull = ltrb(0, h - di.MarginBottom(), w, h);
    } else {
        m_scrollbar = m_scrollbarFull = QRect();
    }
}

// The result is in the same coordinates as the rectangle passed in, so painting and hit testing
// can share it. A tab ending at 250 with a gap of 4 and a size of 16 has its box from 230 to 246,
// centred vertically.
QRect TrNeoTabControl::closeButtonRect(const QRect &tab) const
{
    const int size = m_drawingInfo->TabCloseBtnSize();
    const int left = rightOf(tab) - m_drawingInfo->MarginTab() - size;
    return QRect(left, tab.top() + (tab.height() - size) / 2, size, size);
}

// Only x is taken from the pointer; the probe height is fixed just above the bottom margin. A
// dragged tab therefore still finds its neighbours when the pointer strays above or below the
// strip. Window buttons cover the tabs beneath them and give -1.
int TrNeoTabControl::tabAtPoint(int x) const
{
    const QPoint pt(x, height() - m_drawingInfo->MarginBottom() - 3);
    if (m_btnMin.contains(pt) || m_btnRestore.contains(pt) || m_btnClose.contains(pt))
        return -1;
    for (int i = 0; i < m_items->Count(); ++i) {
        const TrNeoTabControlItem *item = m_items->Items(i);
        if (item->Visible() && item->fRcDisplay.contains(pt))
            return i;
    }
    return -1;
}

void TrNeoTabControl::itemsChanged(int index)
{
    // During a drag, dragTo() moves the item, corrects the selected index and lays out again
    // itself.
    if (m_dragging)
        return;
    // A tab that can no longer be chosen gives its selection to the nearest usable tab on its left.
    if (index >= 0 && index == m_tabIndex && m_tabIndex < m_items->Count()) {
        const TrNeoTabControlItem *item = m_items->Items(index);
        // The search runs to the left only and skips hidden and disabled tabs. If none is usable
        // the selection becomes -1, and OnChange is emitted in both cases.
        if (!item->Enabled()) {
            int target = -1;
            for (int i = index - 1; i >= 0; --i) {
                if (m_items->Items(i)->Visible() && m_items->Items(i)->Enabled()) {
                    target = i;
                    break;
                }
            }
            m_tabIndex = target;
            emit OnChange(this);
        }
    }
    // Checked after OnChange, whose handlers may have changed the collection. An index past the
    // end becomes the last tab, or -1 when the list is empty, and this correction emits no signal.
    if (m_tabIndex >= m_items->Count())
        m_tabIndex = m_items->Count() - 1;
    if (m_tabHotIndex >= m_items->Count())
        m_tabHotIndex = -1;
    layoutTabs();
    update();
}

// ---------------------------------------------------------------------------------------------------------------
// Painting

void TrNeoTabControl::paintEvent(QPaintEvent *)
{
    const QImage full = render();
    QPainter p(this);
    p.drawImage(0, 0, full);
}

// Paints from back to front: unselected tabs, separators, the selected tab, the scroll bar, then
// the window buttons. It also refreshes the layout and the recorded close box, so it changes the
// control's state as well as returning a picture.
QImage TrNeoTabControl::render()
{
    const TrNeoTabControlDrawingInfo &di = *m_drawingInfo;
    layoutTabs();
    m_tabHotCloseRect = QRect();
    // A QImage of zero width or height is null and cannot be painted on, hence the minimum of one
    // pixel.
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    QImage full(w, h, QImage::Format_RGB32);
    full.fill(di.TabColor());
    QPainter fp(&full);
    fp.setFont(font());

    const int a = m_scrollPageWidth;
    const int s = h - di.MarginTop() - di.MarginBottom();
    if (a > 0 && s > 0) {
        // The tabs get an image of their own because scrolled ones may start before or end after
        // the visible page; its edges cut them off before they reach the margins.
        QImage strip(a, s, QImage::Format_RGB32);
        strip.fill(di.TabColor());
        QPainter sp(&strip);
        sp.setFont(font());
        const QPoint toControl(di.MarginLeft(), di.MarginTop());
        for (int i = 0; i < m_items->Count(); ++i) {
            TrNeoTabControlItem *item = m_items->Items(i);
            const QRect r = item->fRcDraw;
            // The selected tab is left out here and drawn later over its neighbours, as its
            // outline reaches beyond its own rectangle.
            if (!item->Visible() || i == m_tabIndex || rightOf(r) <= 0 || r.left() >= a)
                continue;
            const QColor bg = i == m_tabHotIndex ? di.TabBackgroundHotColor() : di.TabBackgroundColor();
            sp.fillRect(r.adjusted(-2, -2, 2, 2), bg);
            drawTabContent(sp, item, r, toControl);
        }
        // Separators between neighbours of which neither is selected nor hot.
        if (di.TabSeperatorColor().isValid()) {
            sp.setPen(QPen(di.TabBorderColor(), 1));
            // Remembers the last visible tab, so a separator is also drawn between two tabs that
            // have hidden ones between them.
            int previous = -1;
            for (int i = 0; i < m_items->Count(); ++i) {
                if (!m_items->Items(i)->Visible())
                    continue;
                const auto usable = [this](int j) { return j != m_tabIndex && j != m_tabHotIndex; };
                if (previous >= 0 && usable(previous) && usable(i)) {
                    const QRect r = m_items->Items(previous)->fRcDraw;
                    // The middle of the gap: a tab ending at 146 with a gap of 4 puts the line at
                    // 148. The line is shortened by two gaps at either end and dropped when
                    // nothing remains.
                    const int x = rightOf(r) + di.MarginTab() / 2;
                    const int y1 = r.top() + 2 * di.MarginTab();
                    const int y2 = bottomOf(r) - 2 * di.MarginTab();
                    if (y2 > y1)
                        sp.drawLine(x, y1, x, y2 - 1);
                }
                previous = i;
            }
        }
        // Painting on the strip has to be finished before the strip is used as a source.
        sp.end();
        fp.drawImage(di.MarginLeft(), di.MarginTop(), strip);
    }

    // The item is null when no tab is selected, and a hidden selected tab has an empty rectangle,
    // so both are skipped.
    const TrNeoTabControlItem *selected = m_items->Items(m_tabIndex);
    if (selected && selected->Visible())
        drawActiveTab(fp);

    if (!m_scrollbar.isEmpty()) {
        fp.setRenderHint(QPainter::Antialiasing, true);
        // A flat line as thick as the bottom margin and centred in it forms the bar. The ends are
        // computed again without rounding, so it moves smoothly, while m_scrollbar holds the whole
        // pixels for hit tests. m_scrollMax cannot be 0 here, since m_scrollbar would then be
        // empty.
        const double y = h - di.MarginBottom() / 2.0;
        const double x1 = double(m_scrollDx) * w / m_scrollMax;
        const double x2 = double(m_scrollDx + m_scrollPageWidth) * w / m_scrollMax;
        fp.setPen(
            QPen(withAlpha(di.TabScrollbarColor(), 224), di.MarginBottom(), Qt::SolidLine, Qt::FlatCap));
        fp.drawLine(QPointF(x1, y), QPointF(x2, y));
        fp.setRenderHint(QPainter::Antialiasing, false);
    }

    if (di.MDIButton() && m_mdiBtnShow)
        drawMDIButtons(fp);
    return full;
}

// Draws picture, symbol, caption and close cross from left to right, with x marking where the next
// part begins. The rectangle is in the painter's coordinates, and toControl is the shift from
// there to the control, needed for recording the close box.
void TrNeoTabControl::drawTabContent(QPainter &p, TrNeoTabControlItem *item, const QRect &r,
                                     const QPoint &toControl)
{
    const TrNeoTabControlDrawingInfo &di = *m_drawingInfo;
    const int margin = di.TabDrawMarin();
    const bool disabled = !item->Enabled();
    const QColor textColor = disabled ? kInactiveCaption : di.FontColor();
    int x = r.left() + 2 * margin;
    bool decorated = false;

    if (m_imageList && m_imageList->isValidIndex(item->ImageIndex())) {
        const QPixmap pix =
            disabled ? m_imageList->greyed(item->ImageIndex()) : m_imageList->image(item->ImageIndex());
        p.drawPixmap(x, r.top() + margin, pix);
        x += m_imageList->imageSize().width() + margin;
        decorated = true;
    }
    if (!item->Symbol().isEmpty()) {
        const QSize extent = lumo::symbolExtent(item->Symbol(), di.SymbolFont());
        lumo::drawSymbol(p, QRect(x, r.top(), extent.width(), r.height()), item->Symbol(), textColor,
                         di.SymbolFont(), Qt::AlignLeft | Qt::AlignVCenter);
        x += extent.width() + margin;
        decorated = true;
    }
    // A tab with neither picture nor symbol gets a wider indent. With a margin of 4 its caption
    // starts 16 pixels in; after a picture 16 wide it starts at 8 + 16 + 4 = 28.
    if (!decorated)
        x += 2 * margin;

    // The cross appears only on the tab under the pointer and disappears during a drag; the
    // caption gives up room for it just then.
    const bool showClose = item->Index() == m_tabHotIndex && item->CloseButton() && !m_dragging;
    int clipRight = rightOf(r) - 2 * margin;
    if (showClose)
        clipRight -= di.MarginTab() + di.TabCloseBtnSize();
    if (clipRight > x && !item->Caption().isEmpty()) {
        p.save();
        const QRect textRect = ltrb(x, r.top(), clipRight, bottomOf(r));
        // The clip cuts a long caption at the edge without an ellipsis. Intersecting keeps any
        // clip the painter already has, and save and restore confine the new one to the caption.
        p.setClipRect(textRect, Qt::IntersectClip);
        p.setPen(textColor);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   item->Caption());
        p.restore();
    }

    if (!showClose)
        return;
    const QRect sq = closeButtonRect(r);
    const int l = sq.left();
    const int t = sq.top();
    const int rr = rightOf(sq);
    const int bb = bottomOf(sq);
    if (m_tabHotClose) {
        // The highlight behind the cross is a square with two pixels cut off at each corner.
        const QPolygonF octagon({QPointF(l + 2, t), QPointF(rr - 2, t), QPointF(rr, t + 2),
                                 QPointF(rr, bb - 2), QPointF(rr - 2, bb), QPointF(l + 2, bb),
                                 QPointF(l, bb - 2), QPointF(l, t + 2)});
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(di.TabBackgroundHotCloseColor(), 239));
        p.drawPolygon(octagon);
        p.restore();
    }
    // Insets the cross by 30 percent of the box, so a box of 16 gives 4.8, rounded to 5.
    const int c = int(std::nearbyint(0.3 * sq.width()));
    p.setPen(QPen(di.Style() == ntcdBlack ? Qt::white : Qt::black, 1));
    p.drawLine(l + c, t + c, rr - c, bb - c);
    p.drawLine(rr - c, t + c, l + c, bb - c);
    m_tabHotCloseRect = sq.translated(toControl);
}

// Works in control coordinates on top of the finished strip. The caller has to make sure that a
// tab is selected and visible, because the item is used without a check.
void TrNeoTabControl::drawActiveTab(QPainter &p)
{
    const TrNeoTabControlDrawingInfo &di = *m_drawingInfo;
    TrNeoTabControlItem *item = m_items->Items(m_tabIndex);
    QRect rc = item->fRcDisplay;
    if (m_dragging) {
        // Keeps the tab under the pointer at the point where it was grabbed: grabbed 30 pixels in,
        // with the pointer at 200, it is drawn from 170. Only the drawing moves, while fRcDisplay
        // keeps the tab's place in the row.
        rc.moveLeft(m_tabDraggingX - m_tabDownPtDx);
        m_tabDraggingRect = rc;
    }
    const double m = di.MarginTab();
    const double w = width();
    const double h = height();
    // Height of the base line. The outline follows it from the left edge, flares out by one gap at
    // the foot of the tab, goes around the tab with cut corners and continues to the right edge.
    // Its remaining sides lie outside the control and stay unseen.
    const double b = h - di.MarginBottom();
    const double l = rc.left();
    const double t = rc.top();
    const double r = rightOf(rc);
    // Outlines sit on pixel centres so that a one-pixel line stays one pixel wide.
    QPolygonF outline({QPointF(-1, h + 5), QPointF(-1, b), QPointF(l - m, b), QPointF(l, b - m),
                       QPointF(l, t + m), QPointF(l + m, t), QPointF(r - m, t), QPointF(r, t + m),
                       QPointF(r, b - m), QPointF(r + m, b), QPointF(w, b), QPointF(w, h + 5)});
    const QPolygonF centred = outline.translated(0.5, 0.5);

    p.save();
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Two faint wide strokes make a soft shadow. The order matters: the fill afterwards covers
    // their inner half, and the thin border goes on last so that the fill does not hide it.
    p.setPen(QPen(QColor(0, 0, 0, 16), 1.5));
    p.drawPolygon(centred);
    p.setPen(QPen(QColor(0, 0, 0, 16), 3));
    p.drawPolygon(centred);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(di.TabBackgroundActivateColor());
    p.drawPolygon(outline);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(withAlpha(di.TabBorderColor(), 64), 1));
    p.drawPolygon(centred);
    p.restore();

    drawTabContent(p, item, rc, QPoint(0, 0));
}

void TrNeoTabControl::drawMDIButtons(QPainter &p)
{
    const TrNeoTabControlDrawingInfo &di = *m_drawingInfo;
    // The three buttons touch, so the union of the outer two includes the middle one. Filling it
    // hides a tab or scroll bar that reaches under them.
    const QRect area = m_btnMin.united(m_btnClose);
    p.fillRect(area, di.TabColor());
    const bool black = di.Style() == ntcdBlack;
    struct Button {
        TrNTCExtraBtns kind;
        QRect rect;
    };
    const Button buttons[] = {{ntcebMin, m_btnMin}, {ntcebRestore, m_btnRestore}, {ntcebClose, m_btnClose}};
    for (const Button &button : buttons) {
        // Outside a press, m_tabDownExtBtn follows the pointer, so it serves as the hover state
        // too.
        const bool hot = m_tabDownExtBtn == button.kind;
        if (hot)
            p.fillRect(button.rect, lumo::controlColor(button.kind == ntcebClose ? 2298344 : 13421772));
        const QColor ink =
            (black || (hot && button.kind == ntcebClose)) ? QColor(Qt::white) : QColor(Qt::black);
        // The signs are described on a grid of 16 units that spans 55 percent of the button, with
        // grid point (8, 8) at its centre. A button size of 32 makes one unit 1.1 pixels, so the
        // signs grow with the scale.
        const double unit = di.MDIButtonSize() * 0.55 / 16;
        const QPointF origin(button.rect.center().x() + 0.5 - 8 * unit,
                             button.rect.center().y() + 0.5 - 8 * unit);
        auto at = [&](double ux, double uy) { return origin + QPointF(ux * unit, uy * unit); };
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        switch (button.kind) {
        case ntcebMin:
            p.drawLine(at(2, 8), at(14, 8));
            break;
        case ntcebRestore:
            p.drawRect(QRectF(at(2, 5), at(11, 14)));
            p.drawPolyline(QPolygonF({at(5, 5), at(5, 2), at(14, 2), at(14, 11), at(11, 11)}));
            break;
        default:
            p.drawLine(at(2, 2), at(14, 14));
            p.drawLine(at(14, 2), at(2, 14));
            break;
        }
        p.restore();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Pointer and wheel

void TrNeoTabControl::updateHotState(const QPoint &pt)
{
    // Tests against fresh rectangles, in order of precedence: window buttons, then the scroll bar,
    // then tabs. A tab can be hot only when nothing before it was hit and it is enabled.
    layoutTabs();
    TrNTCExtraBtns ext = ntcebUnknown;
    if (m_btnMin.contains(pt))
        ext = ntcebMin;
    else if (m_btnRestore.contains(pt))
        ext = ntcebRestore;
    else if (m_btnClose.contains(pt))
        ext = ntcebClose;
    else if (m_scrollMax > 0 && m_scrollbarFull.contains(pt))
        ext = ntcebScrollbar;

    int hot = -1;
    bool hotClose = false;
    if (ext == ntcebUnknown) {
        hot = tabAtPoint(pt.x());
        if (hot >= 0 && !m_items->Items(hot)->Enabled())
            hot = -1;
        if (hot >= 0 && m_items->Items(hot)->CloseButton() && !m_dragging)
            hotClose = closeButtonRect(m_items->Items(hot)->fRcDisplay).contains(pt);
    }
    // Moves that stay on the same part cause no repaint. The fields written here also drive the
    // press and release handlers, which is why mouseMoveEvent() does not come here while the left
    // button alone is held after a press.
    if (ext != m_tabDownExtBtn || hot != m_tabHotIndex || hotClose != m_tabHotClose) {
        m_tabDownExtBtn = ext;
        m_tabHotIndex = hot;
        m_tabHotClose = hotClose;
        update();
    }
}

void TrNeoTabControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pt = event->position().toPoint();
    // A press can come without a move before it, so the state is brought up to date first.
    updateHotState(pt);
    m_pressed = true;
    m_tabDownPt = pt;
    // Remembered until the release, so that a tab closes only when the button both went down and
    // came up on its cross.
    m_pressOnClose = m_tabHotClose;
    if (m_tabDownExtBtn == ntcebScrollbar) {
        if (m_scrollbar.contains(pt)) {
            m_scrollbarDx = pt.x() - m_scrollbar.left();
        } else {
            // A press beside the bar centres the page on the pointer: with 1200 of tabs, a page of
            // 600 and a divisor of 600, x = 300 gives 600 - 300 = 300. The grab offset is then
            // measured on the moved bar, so the same press can go on as a drag.
            const double c =
                double(pt.x()) * m_scrollMax / (m_scrollbarFull.width() + 1) - m_scrollPageWidth / 2.0;
            m_scrollDx = clampScroll(c);
            layoutTabs();
            m_scrollbarDx = pt.x() - m_scrollbar.left();
            update();
        }
        return;
    }
    // The window buttons act on release, so the press ends here and does not select a tab beneath
    // them.
    if (m_tabDownExtBtn != ntcebUnknown)
        return;
    int index = tabAtPoint(pt.x());
    if (index >= 0 && !m_items->Items(index)->Enabled())
        index = -1;
    if (index >= 0 && index != m_tabIndex && !m_tabHotClose) {
        // Scrolls the tab fully into view before it is selected, so OnChange handlers already find
        // the final scroll position.
        makeVisible(index);
        setTabIndex(index);
    }
    // Measured last, because makeVisible() may have shifted the tab under the pointer.
    if (const TrNeoTabControlItem *selected = m_items->Items(m_tabIndex))
        m_tabDownPtDx = pt.x() - selected->fRcDisplay.left();
}

void TrNeoTabControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    if (m_pressed && event->buttons() == Qt::LeftButton) {
        const QPoint moved = pt - m_tabDownPt;
        // Up to three pixels of movement in either direction still count as a click, so a slight
        // shake of the hand does not start a drag.
        const bool farEnough = std::abs(moved.x()) > 3 || std::abs(moved.y()) > 3;
        // A tab drag needs a press on the selected tab itself, away from its cross. As pressing an
        // enabled tab selects it, one gesture can both choose and move it.
        if (!m_dragging && m_tabDownExtBtn == ntcebUnknown && farEnough && m_tabDraggingAllowed &&
            !m_tabHotClose && m_tabIndex >= 0 && tabAtPoint(m_tabDownPt.x()) == m_tabIndex) {
            m_dragging = true; // the pointer stays with the control while the button is held
        } else if (m_tabDownExtBtn == ntcebScrollbar && farEnough) {
            m_tabDownExtBtn = ntcebScrollbardragging;
        }
        if (m_tabDownExtBtn == ntcebScrollbardragging) {
            // Turns the bar's left edge back into an offset, the reverse of layoutTabs(). With the
            // pointer at 325, a grab offset of 25, a divisor of 600 and 1200 of tabs, the offset
            // becomes 600 before clamping.
            m_scrollDx =
                clampScroll(double(pt.x() - m_scrollbarDx) * m_scrollMax / (m_scrollbarFull.width() + 1));
            layoutTabs();
            update();
            return;
        }
        if (m_dragging) {
            dragTo(pt.x());
            return;
        }
        return;
    }
    updateHotState(pt);
}

// Compares the edges of the dragged tab with the middles of the tabs under them and moves it once
// an edge has passed one. With a left neighbour from 100 to 200, the places change when the
// dragged left edge falls below 150. Each call makes at most one move, which may span several
// tabs.
void TrNeoTabControl::dragTo(int x)
{
    m_tabDraggingX = x;
    layoutTabs();
    const TrNeoTabControlItem *selected = m_items->Items(m_tabIndex);
    if (!selected) {
        update();
        return;
    }
    const int dragLeft = x - m_tabDownPtDx;
    const int dragRight = dragLeft + selected->fRcDisplay.width();
    auto middleOf = [this](int i) {
        const QRect r = m_items->Items(i)->fRcDisplay;
        return r.left() + r.width() / 2;
    };
    int target = -1;
    const int underLeft = tabAtPoint(dragLeft);
    if (underLeft >= 0 && underLeft != m_tabIndex && dragLeft < middleOf(underLeft)) {
        target = underLeft;
    } else {
        int underRight = tabAtPoint(dragRight);
        // Beyond the last tab, or over the window buttons, the right edge finds nothing; the last
        // visible tab then stands in, so a tab can be dragged to the end.
        if (underRight < 0) {
            for (int i = m_items->Count() - 1; i >= 0; --i) {
                if (m_items->Items(i)->Visible()) {
                    underRight = i;
                    break;
                }
            }
        }
        if (underRight >= 0 && underRight != m_tabIndex && middleOf(underRight) < dragRight)
            target = underRight;
    }
    if (target >= 0) {
        const bool wasDragging = m_dragging;
        m_dragging = true; // the collection's notification is ignored while dragging
        m_items->Move(m_tabIndex, target);
        m_dragging = wasDragging;
        m_tabIndex = target; // follows the moved tab without OnChange
        layoutTabs();
    }
    update();
}

void TrNeoTabControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pt = event->position().toPoint();
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // Any left press and release within the control counts, including the end of a drag and a
    // press on the cross. It is emitted before the actions below, so handlers run before a tab is
    // closed.
    if (wasPressed && rect().contains(pt))
        emit OnClick(this);

    // The order was already changed during the drag, so here the tab only settles into its place.
    if (m_dragging) {
        m_dragging = false;
        layoutTabs();
        update();
        return;
    }
    if (m_tabDownExtBtn == ntcebScrollbardragging) {
        m_tabDownExtBtn = ntcebScrollbar;
        updateHotState(pt);
        return;
    }
    if (m_pressOnClose) {
        m_pressOnClose = false;
        // Moves during the press do not update the hot index, so this is still the tab that was
        // pressed. Leaving the control sets it to -1, and the missing item then cancels the close.
        const int index = m_tabHotIndex;
        const TrNeoTabControlItem *item = m_items->Items(index);
        if (item && closeButtonRect(item->fRcDisplay).contains(pt)) {
            bool close = true;
            // A handler can keep the tab by setting the flag to false. The count is checked
            // afterwards because a handler may have removed tabs itself.
            emit OnCloseTab(this, index, &close);
            if (close && index < m_items->Count())
                m_items->Delete(index);
        }
        updateHotState(pt);
        return;
    }
    // Holds the button that was pressed. The pointer must still be over it on release, so sliding
    // off cancels the action.
    const TrNTCExtraBtns pressed = m_tabDownExtBtn;
    if ((pressed == ntcebMin || pressed == ntcebRestore || pressed == ntcebClose) &&
        MDIButtonRect(pressed).contains(pt) && m_mdiArea) {
        if (QMdiSubWindow *child = m_mdiArea->currentSubWindow()) {
            if (pressed == ntcebMin)
                child->showMinimized();
            else if (pressed == ntcebRestore)
                child->showNormal();
            else
                child->close();
        }
    }
    updateHotState(pt);
}

void TrNeoTabControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Together with the presses and releases around it, a double click within the control emits
    // OnClick, OnDblClick and OnClick again.
    if (event->button() == Qt::LeftButton)
        emit OnDblClick(this);
    mousePressEvent(event); // the second press of a double click is a press as well
}

void TrNeoTabControl::wheelEvent(QWheelEvent *event)
{
    layoutTabs();
    // When all tabs fit, the event is left unhandled so that a parent widget can scroll instead.
    if (m_scrollMax == 0) {
        event->ignore();
        return;
    }
    // The vertical wheel takes precedence and the horizontal one is used when there is no vertical
    // movement. Only the sign counts: each event scrolls by the control's height, 36 pixels at the
    // default size.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (delta < 0)
        m_scrollDx = clampScroll(double(m_scrollDx) + height());
    else if (delta > 0)
        m_scrollDx = clampScroll(double(m_scrollDx) - height());
    layoutTabs();
    update();
    event->accept();
}

void TrNeoTabControl::enterEvent(QEnterEvent *event)
{
    // Has to be set before the layout, which creates the scroll bar only while the pointer is
    // inside. If the tabs fit there is no bar to show and no repaint is needed.
    m_mouseIn = true;
    layoutTabs();
    if (m_scrollMax > 0)
        update();
    QWidget::enterEvent(event);
}

void TrNeoTabControl::leaveEvent(QEvent *event)
{
    m_mouseIn = false;
    m_tabHotIndex = -1;
    m_tabHotClose = false;
    // A scroll bar drag continues outside the control, as Qt keeps sending moves to the widget
    // where the button went down. Any other state of the buttons is dropped, which also cancels a
    // pressed window button.
    if (m_tabDownExtBtn != ntcebScrollbardragging)
        m_tabDownExtBtn = ntcebUnknown;
    layoutTabs();
    update();
    QWidget::leaveEvent(event);
}
