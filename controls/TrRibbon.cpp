/*
 * Lays out, draws and operates a ribbon's tab row and decides which page shows beneath it.
 * layoutTabs() measures the captions and leaves the rectangles in m_row and the matching tab
 * indexes in m_rowItems; hitTest() and the painting read these, so a change of caption,
 * visibility, font, width or child state needs layoutTabs() before update(). While the ribbon is
 * collapsed, a page can be lent to the window as m_panel, and the code that places, shows or
 * prunes pages has to pass it by. The event filter closes that panel and follows the state of the
 * MDI children.
 */
#include "controls/TrRibbon.h"

#include "controls/MaximisedChildCaption.h"
#include "controls/RibbonGlyphs.h"
#include "controls/RibbonTextDraw.h"
#include "controls/TrRibbonFileMenu.h"
#include "controls/TrRibbonGroup.h"
#include "controls/TrRibbonPage.h"

#include <QApplication>
#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>

using lumo::RibbonHitClose;
using lumo::RibbonHitCollapse;
using lumo::RibbonHitFileMenu;
using lumo::RibbonHitMinimize;
using lumo::RibbonHitNone;
using lumo::RibbonHitRestore;

namespace {
// Falls back to 16 when the style reports no usable size, so the button width and glyph scale
// derived from it cannot become zero.
int smallIconWidth(const QWidget *w)
{
    const int s = w->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w);
    return s > 0 ? s : 16;
}

// A widget counts as inside itself; a null on either side gives false.
bool isInside(const QWidget *w, const QWidget *ancestor)
{
    return w && ancestor && (w == ancestor || ancestor->isAncestorOf(w));
}
} // namespace

TrRibbon::TrRibbon(QWidget *parent)
    : TrCustomRibbonControl(parent), TabColor(lumo::controlColor(10703119)),
      TabFontColor(lumo::controlColor(16382457)), TabDownColor(lumo::controlColor(16777215)),
      TabDownFontColor(lumo::controlColor(10703119)), TabHotColor(lumo::controlColor(11955518)),
      TabHotFontColor(lumo::controlColor(16382457)), TabButtonColor(Qt::white),
      m_tabs(std::make_unique<TrRibbonTabs>(this)), m_color(lumo::controlColor(10703119))
{
    m_fileMenu = new TrRibbonFileMenu(this);
    connect(m_fileMenu, &TrRibbonFileMenu::changed, this, [this] {
        layoutTabs();
        update();
    });
    // Without tracking, move events would arrive only with a button held, and the hot tab could
    // not follow the pointer.
    setMouseTracking(true);
    // Qt no longer clears the background with this attribute, so paintEvent() must cover the whole
    // widget; it begins by filling rect().
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(124);
    m_pageHeight = 124 - m_tabHeight;
    m_childCaption = new lumo::MaximisedChildCaption(this);
}

TrRibbon::~TrRibbon()
{
    if (m_panel) {
        qApp->removeEventFilter(this);
        delete m_panel.data(); // a page shown on the window while collapsed belongs to this ribbon
    }
}

// ---- pages and tabs ----

TrRibbonPage *TrRibbon::addPage(const QString &caption)
{
    auto *page = new TrRibbonPage(this);
    page->setCaption(caption);
    m_tabs->Add(page);
    connect(page, &TrRibbonPage::captionChanged, this, [this] {
        layoutTabs();
        update();
    });
    connect(page, &TrRibbonPage::tabVisibleChanged, this, [this] {
        layoutTabs();
        update();
    });
    // Pages start hidden; showSelectedPage() below runs while no tab is active yet, so later
    // additions leave the current page showing.
    page->hide();
    page->installEventFilter(this); // the pointer entering the page leaves the tab row
    placePages();
    if (!m_activeTab)
        showSelectedPage();
    layoutTabs();
    update();
    return page;
}

TrRibbonPage *TrRibbon::page(int tabIndex) const
{
    TrRibbonTabItem *item = m_tabs->item(tabIndex);
    return item ? item->Page() : nullptr;
}

void TrRibbon::setTabIndex(int n)
{
    if (n == m_tabIndex)
        return;
    m_tabIndex = n;
    showSelectedPage();
    update();
    // Sent after the switch, so a handler already finds the new index and page in place. While
    // collapsed, the index changes but the page stays hidden.
    emit tabChanged(n);
}

void TrRibbon::showSelectedPage()
{
    m_activeTab = m_tabs->item(m_tabIndex);
    for (int i = 0; i < m_tabs->Count(); ++i) {
        TrRibbonPage *p = m_tabs->item(i)->Page();
        // The popped-up page is visible on the window although the ribbon is collapsed; setting
        // its visibility here would hide it.
        if (!p || p == m_panel)
            continue;
        p->setVisible(m_tabs->item(i) == m_activeTab && !m_collapsed);
    }
}

// Besides the given page, this sweeps out entries whose page is gone or has moved to another
// parent, which is why childEvent() can pass null. The popped-up page also has another parent but
// keeps its entry through the m_panel test.
void TrRibbon::pageRemoved(TrRibbonPage *page)
{
    bool removed = false;
    // Runs backwards because a removal shifts the entries after it.
    for (int i = m_tabs->Count() - 1; i >= 0; --i) {
        TrRibbonPage *p = m_tabs->item(i)->Page();
        if (p == page || !p || (p->parentWidget() != this && p != m_panel)) {
            m_tabs->remove(i);
            removed = true;
        }
    }
    if (!removed)
        return;
    // With three tabs and index 2, removing the last leaves a count of 2 and index 1. An empty
    // ribbon gives -1 here, which the next test turns into 0, so the next page added becomes the
    // selected one.
    if (m_tabIndex >= m_tabs->Count())
        m_tabIndex = m_tabs->Count() - 1;
    if (m_tabIndex < 0)
        m_tabIndex = 0;
    showSelectedPage();
    layoutTabs();
    update();
    emit tabChanged(m_tabIndex);
}

void TrRibbon::childEvent(QChildEvent *event)
{
    TrCustomRibbonControl::childEvent(event);
    if (event->removed())
        pageRemoved(nullptr);
}

// ---- geometry ----

void TrRibbon::setRibbonHeight(int height)
{
    // A collapsed ribbon is just the tab row high, so the height is kept for the next expansion:
    // 150 with a row of 24 stores a page height of 126.
    if (m_collapsed) {
        m_pageHeight = std::max(0, height - m_tabHeight);
        return;
    }
    setFixedHeight(height);
}

void TrRibbon::setTabHeight(int height)
{
    if (height <= 0)
        height = 24;
    if (height == m_tabHeight)
        return;
    const int page = m_pageHeight;
    m_tabHeight = height;
    m_pageHeight = page;
    // The page keeps its height and the ribbon absorbs the difference: a row going from 24 to 36
    // above a page of 100 makes the ribbon 136 high.
    setFixedHeight(m_collapsed ? m_tabHeight : m_tabHeight + m_pageHeight);
    layoutTabs();
    placePages();
    update();
}

void TrRibbon::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TrRibbon::setEdgeColor(const QColor &color)
{
    m_edgeColor = color;
    update();
}

void TrRibbon::setShowMDIButton(bool show)
{
    if (show == m_showMDIButton)
        return;
    m_showMDIButton = show;
    updateChildCaptions(isVisible());
    layoutTabs();
    update();
}

void TrRibbon::placePages()
{
    // When collapsed, the widget's own height holds no room for a page, so the remembered height
    // is used instead.
    const int h = m_collapsed ? m_pageHeight : std::max(0, height() - m_tabHeight);
    for (int i = 0; i < m_tabs->Count(); ++i) {
        TrRibbonPage *p = m_tabs->item(i)->Page();
        if (p && p != m_panel)
            p->setGeometry(0, m_tabHeight, width(), h);
    }
}

// Collects the widths of the visible captions, lets layoutTabRow() compute the rectangles and
// copies them back to the tab items. m_rowItems translates a position in the row to a tab index:
// if tab 1 of three is hidden it holds {0, 2}, so the second rectangle belongs to tab 2.
void TrRibbon::layoutTabs()
{
    lumo::TabRowInput in;
    in.width = width();
    in.tabHeight = m_tabHeight;
    // A small icon of 16 pixels gives buttons 40 pixels wide.
    in.buttonWidth = int(std::lround(2.5 * smallIconWidth(this)));
    in.mdiButtons = m_showMDIButton && childMaximized();
    const QFontMetrics fm = fontMetrics();
    // A width of -1 stands for an invisible file menu, as distinct from a visible one with an
    // empty caption, whose width is 0.
    in.fileMenuWidth = m_fileMenu->Visible() ? fm.horizontalAdvance(m_fileMenu->Caption()) : -1;
    m_rowItems.clear();
    for (int i = 0; i < m_tabs->Count(); ++i) {
        TrRibbonPage *p = m_tabs->item(i)->Page();
        if (!p || !p->TabVisible()) {
            // Clears what an earlier layout stored, so a hidden tab keeps no stale rectangle.
            m_tabs->item(i)->fRect = QRect();
            m_tabs->item(i)->fWidth = 0;
            continue;
        }
        in.captionWidths.push_back(fm.horizontalAdvance(p->Caption()));
        m_rowItems.push_back(i);
    }
    m_row = lumo::layoutTabRow(in);
    for (std::size_t k = 0; k < m_rowItems.size(); ++k) {
        TrRibbonTabItem *item = m_tabs->item(m_rowItems[k]);
        item->fRect = m_row.tabs[k];
        item->fWidth = m_row.tabs[k].width();
    }
}

// Returns a tab index or one of the RibbonHit codes. The mouse handlers take any value from 0 up
// as a tab, so those codes have to stay negative. Empty rectangles contain no point, so an element
// without a place in the row cannot be hit.
int TrRibbon::hitTest(const QPoint &pos) const
{
    for (std::size_t k = 0; k < m_row.tabs.size(); ++k)
        if (m_row.tabs[k].contains(pos))
            return m_rowItems[k];
    if (m_row.minimize.contains(pos))
        return RibbonHitMinimize;
    if (m_row.restore.contains(pos))
        return RibbonHitRestore;
    if (m_row.close.contains(pos))
        return RibbonHitClose;
    if (m_row.collapse.contains(pos))
        return RibbonHitCollapse;
    if (m_row.fileMenu.contains(pos))
        return RibbonHitFileMenu;
    return RibbonHitNone;
}

void TrRibbon::changeScale(int m, int d)
{
    if (d == 0)
        return;
    // Multiplies in 64 bits before dividing and drops the fraction: 25 from 96 to 120 dpi is 31.25
    // and becomes 31. The page height is not scaled here.
    setTabHeight(int(qint64(m_tabHeight) * m / d));
    for (TrRibbonGroup *g : findChildren<TrRibbonGroup *>())
        g->changeScale(m, d);
    // The popped-up page is a child of the window at this time, so the search below the ribbon
    // does not reach its groups.
    if (m_panel)
        for (TrRibbonGroup *g : m_panel->findChildren<TrRibbonGroup *>())
            g->changeScale(m, d);
}

// ---- collapse and the page panel ----

void TrRibbon::setTabCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    // Brings a popped-up page back to the ribbon first, so that the steps below treat it like the
    // others.
    closePopupPanel();
    if (collapsed) {
        // The page height is saved and the flag set before the widget shrinks; otherwise
        // resizeEvent() would compute the page height from the bare tab row and overwrite it with
        // 0.
        m_pageHeight = std::max(0, height() - m_tabHeight);
        m_collapsed = true;
        showSelectedPage();
        setFixedHeight(m_tabHeight);
    } else {
        m_collapsed = false;
        setFixedHeight(m_tabHeight + m_pageHeight);
        placePages();
        showSelectedPage();
    }
    layoutTabs();
    update();
}

// Shows a page of the collapsed ribbon over the window's content, just below the tab row. The
// selected index stays as it is; m_popupTab records which tab is open. A ribbon that is itself the
// top-level window has nowhere to put the panel.
void TrRibbon::openPopupPanel(int tabIndex)
{
    closePopupPanel();
    TrRibbonPage *p = page(tabIndex);
    QWidget *form = window();
    if (!p || !form || form == this)
        return;
    // Must be set before setParent(): the move sends a child-removed event to the ribbon, and
    // pageRemoved() would drop the tab of a page that is neither its child nor m_panel.
    m_panel = p;
    m_popupTab = tabIndex;
    p->setParent(form);
    p->setGeometry(QRect(mapTo(form, QPoint(0, m_tabHeight)), QSize(width(), m_pageHeight)));
    // Lets the page itself take the focus, so that a later move of the focus elsewhere can close
    // the panel through onFocusChanged().
    p->setFocusPolicy(Qt::StrongFocus);
    p->show();
    p->raise();
    p->setFocus(Qt::PopupFocusReason);
    // Installed on the application because the clicks that close the panel land on widgets the
    // ribbon does not otherwise watch.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TrRibbon::onFocusChanged, Qt::UniqueConnection);
    update();
}

void TrRibbon::closePopupPanel()
{
    if (!m_panel)
        return;
    QWidget *p = m_panel;
    qApp->removeEventFilter(this);
    // Disconnected before hiding, since hiding the focused page moves the focus and would call
    // closePopupPanel() again halfway through.
    disconnect(qApp, &QApplication::focusChanged, this, &TrRibbon::onFocusChanged);
    p->hide();
    p->setFocusPolicy(Qt::NoFocus);
    p->setParent(this); // m_panel is still set, so the tab item survives the move
    // Cleared before the two calls below, because both skip m_panel and the returned page needs
    // its place and visibility set again.
    m_panel = nullptr;
    m_popupTab = -1;
    placePages();
    showSelectedPage();
    update();
}

void TrRibbon::onFocusChanged(QWidget *, QWidget *now)
{
    // An open menu or drop-down list may belong to the panel, so focus changes during that time do
    // not close it.
    if (!m_panel || QApplication::activePopupWidget())
        return;
    // Qt::Popup includes the Window bit, hence the comparison with the full value; a plain
    // non-zero test would accept any window.
    if (now && (isInside(now, m_panel) || (now->windowFlags() & Qt::Popup) == Qt::Popup))
        return;
    // Clicks on the tab row are left to mousePressEvent(), which decides whether to close the
    // panel or switch it. A null widget, meaning nothing has the focus, goes on to close the
    // panel.
    if (now == this)
        return;
    closePopupPanel();
}

bool TrRibbon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && m_hot != RibbonHitNone && qobject_cast<TrRibbonPage *>(watched)) {
        m_hot = RibbonHitNone;
        update(QRect(0, 0, width(), m_tabHeight));
    }
    // With the filter on the application, events of non-widget objects arrive here too, so the
    // type is checked before the cast.
    if (m_panel && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::Wheel:
            // Presses on the ribbon are exempt: closing here first would make mousePressEvent()
            // find no panel and open the same one again instead of toggling it.
            if (w->window() == window() && !isInside(w, m_panel) && !isInside(w, this))
                closePopupPanel();
            break;
        case QEvent::WindowDeactivate:
            if (w == window() && !QApplication::activePopupWidget())
                closePopupPanel();
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::ChildAdded && m_mdiArea && watched == m_mdiArea->viewport()) {
        // At this moment the child may not be fully constructed, so it is merely checked for being
        // a widget; whether it is an MDI child is tested when its later events arrive.
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    }
    // These events can change whether the active child is maximised and visible, and with it the
    // need for window buttons in the row.
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Close ||
        event->type() == QEvent::Hide || event->type() == QEvent::Show) {
        if (qobject_cast<QMdiSubWindow *>(watched)) {
            layoutTabs();
            update();
        }
    }
    return TrCustomRibbonControl::eventFilter(watched, event);
}

// ---- MDI ----

void TrRibbon::setMdiArea(QMdiArea *area)
{
    if (area == m_mdiArea)
        return;
    if (m_mdiArea) {
        disconnect(m_mdiArea, nullptr, this, nullptr);
        m_mdiArea->viewport()->removeEventFilter(this);
    }
    m_mdiArea = area;
    watchMdiArea();
    layoutTabs();
    update();
}

void TrRibbon::updateChildCaptions(bool ribbonShown)
{
    // The ribbon stands in for the child's buttons only while it is shown and its own MDI buttons
    // are turned on.
    m_childCaption->setHostShowsButtons(ribbonShown && m_showMDIButton);
}

void TrRibbon::watchMdiArea()
{
    // Passed on even when null, so the helper lets go of the previous area as well.
    m_childCaption->setArea(m_mdiArea);
    if (!m_mdiArea)
        return;
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
        // Activation reports null when no child is left. Installing the same filter again does not
        // make it run twice, as Qt just moves it to the front.
        if (w)
            w->installEventFilter(this);
        layoutTabs();
        update();
    });
    for (QMdiSubWindow *w : m_mdiArea->subWindowList())
        w->installEventFilter(this);
    // children added later are watched from the moment they join the area
    m_mdiArea->viewport()->installEventFilter(this);
}

QMdiSubWindow *TrRibbon::activeChild() const
{
    // Unlike the active child, the current one remains known while the application is inactive, so
    // the buttons do not vanish when the user switches programs.
    return m_mdiArea ? m_mdiArea->currentSubWindow() : nullptr;
}

bool TrRibbon::childMaximized() const
{
    QMdiSubWindow *w = activeChild();
    return w && w->isVisible() && w->isMaximized();
}

// ---- events ----

bool TrRibbon::event(QEvent *event)
{
    // Caption widths depend on the font, so the tabs need measuring again.
    if (event->type() == QEvent::FontChange) {
        layoutTabs();
        update();
    }
    return TrCustomRibbonControl::event(event);
}

void TrRibbon::resizeEvent(QResizeEvent *event)
{
    TrCustomRibbonControl::resizeEvent(event);
    // A collapsed ribbon must keep the remembered page height, as its own height says nothing
    // about it.
    if (!m_collapsed)
        m_pageHeight = std::max(0, height() - m_tabHeight);
    layoutTabs();
    placePages();
    if (m_panel)
        m_panel->resize(width(), m_panel->height());
}

void TrRibbon::showEvent(QShowEvent *event)
{
    TrCustomRibbonControl::showEvent(event);
    // The search waits for the show event because the ribbon may reach its final window after
    // construction. An area that is already set is kept.
    if (!m_mdiArea && window() != this) {
        if (auto *area = window()->findChild<QMdiArea *>()) {
            m_mdiArea = area;
            watchMdiArea();
        }
    }
    updateChildCaptions(true);
    layoutTabs();
}

void TrRibbon::hideEvent(QHideEvent *event)
{
    closePopupPanel();
    // A minimised window hides its widgets only for the moment; a hidden ribbon gives the buttons back.
    if (!event->spontaneous())
        updateChildCaptions(false);
    TrCustomRibbonControl::hideEvent(event);
}

void TrRibbon::mouseMoveEvent(QMouseEvent *event)
{
    const int hit = hitTest(event->position().toPoint());
    if (hit != m_hot) {
        m_hot = hit;
        update(QRect(0, 0, width(), m_tabHeight));
    }
    TrCustomRibbonControl::mouseMoveEvent(event);
}

void TrRibbon::leaveEvent(QEvent *event)
{
    if (m_hot != RibbonHitNone) {
        m_hot = RibbonHitNone;
        update(QRect(0, 0, width(), m_tabHeight));
    }
    TrCustomRibbonControl::leaveEvent(event);
}

// Tabs react on the press, while the file menu and the buttons wait for the release. On a
// collapsed ribbon, pressing the tab of the open panel closes it and pressing another tab moves
// the panel there.
void TrRibbon::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        TrCustomRibbonControl::mousePressEvent(event);
        return;
    }
    const int hit = hitTest(event->position().toPoint());
    if (hit >= 0) {
        if (!m_collapsed)
            setTabIndex(hit);
        else if (m_panel && m_popupTab == hit)
            closePopupPanel();
        else
            openPopupPanel(hit);
        return;
    }
    if (hit != RibbonHitNone) {
        m_pressed = hit;
        update(QRect(0, 0, width(), m_tabHeight));
    }
}

void TrRibbon::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed == RibbonHitNone) {
        TrCustomRibbonControl::mouseReleaseEvent(event);
        return;
    }
    // Reset before acting, since the file menu runs its own event loop and the button would stay
    // marked as pressed meanwhile. Releasing elsewhere cancels the press.
    const int pressed = m_pressed;
    m_pressed = RibbonHitNone;
    if (hitTest(event->position().toPoint()) == pressed)
        pressSpecial(pressed);
    layoutTabs();
    update();
}

void TrRibbon::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int hit = hitTest(event->position().toPoint());
    if (event->button() == Qt::LeftButton && hit >= 0) {
        // The first press of the double click has already opened a panel on a collapsed ribbon; it
        // is closed before the ribbon expands with the clicked tab selected.
        closePopupPanel();
        setTabCollapsed(!m_collapsed);
        setTabIndex(hit);
        showSelectedPage();
        return;
    }
    // Qt delivers the second of two quick presses as a double click, so it is handled as a press
    // to keep fast clicking on the buttons working.
    mousePressEvent(event);
}

void TrRibbon::pressSpecial(int hit)
{
    QMdiSubWindow *child = activeChild();
    switch (hit) {
    case RibbonHitFileMenu: {
        QPointer<TrRibbon> self(this);
        // The signal comes before the menu is read, so a handler can still set or fill it.
        emit m_fileMenu->clicked(this);
        if (self && m_fileMenu->PopupMenu())
            m_fileMenu->PopupMenu()->exec(mapToGlobal(m_row.fileMenu.bottomLeft()));
        break;
    }
    case RibbonHitCollapse:
        setTabCollapsed(!m_collapsed);
        break;
    case RibbonHitClose:
        if (child)
            child->close();
        break;
    case RibbonHitRestore:
        if (child)
            child->showNormal();
        break;
    case RibbonHitMinimize:
        if (child)
            child->showMinimized();
        break;
    default:
        break;
    }
}

// ---- drawing ----

void TrRibbon::paintTab(QPainter &p, int item, const QRect &r, const QColor &line)
{
    // An open panel marks its own tab as selected, even if m_tabIndex names another one.
    const int selectedItem =
        m_panel ? m_popupTab : m_tabs->indexOf(m_activeTab ? m_activeTab->Page() : nullptr);
    const bool selected = m_activeTab && item == selectedItem;
    QColor bg = TabColor, fg = TabFontColor;
    if (selected) {
        bg = TabDownColor;
        fg = TabDownFontColor;
    } else if (item == m_hot) {
        bg = TabHotColor;
        fg = TabHotFontColor;
    }
    p.fillRect(r, bg);
    p.setPen(fg);
    drawFittedText(p, r, m_tabs->item(item)->Page()->Caption(), false);
    if (!line.isValid() || r.width() <= 0)
        return;
    p.setPen(line);
    // The selected tab gets no bottom edge, so it opens into the page; the others carry a piece of
    // the base line.
    if (selected) {
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    } else {
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
}

void TrRibbon::paintFileMenu(QPainter &p)
{
    if (m_row.fileMenu.isEmpty())
        return;
    const bool hot = m_hot == RibbonHitFileMenu;
    // A pressed button looks pressed only while the pointer is over it, which matches the release
    // being ignored elsewhere.
    const bool down = m_pressed == RibbonHitFileMenu && hot;
    p.fillRect(m_row.fileMenu, m_fileMenu->colorFor(rfmcBackground, hot, down));
    p.setPen(m_fileMenu->colorFor(rfmcFont, hot, down));
    drawFittedText(p, m_row.fileMenu, m_fileMenu->Caption(), false);
}

void TrRibbon::paintButton(QPainter &p, const QRect &r, int hit)
{
    if (r.isEmpty())
        return;
    const bool hot = m_hot == hit;
    const bool down = hot && m_pressed == hit;
    const QColor bg = down ? TabDownColor : hot ? TabHotColor : TabColor;
    p.fillRect(r, bg);
    QColor pen = TabButtonColor;
    if (down && pen == bg)
        pen = TabDownFontColor; // keep the glyph visible on a pressed button of the button colour
    lumo::TabButtonGlyph glyph = lumo::TabButtonGlyph::Minimize;
    switch (hit) {
    case RibbonHitCollapse:
        glyph = m_collapsed ? lumo::TabButtonGlyph::CollapseDown : lumo::TabButtonGlyph::CollapseUp;
        break;
    case RibbonHitClose:
        glyph = lumo::TabButtonGlyph::Close;
        break;
    case RibbonHitRestore:
        glyph = lumo::TabButtonGlyph::Restore;
        break;
    default:
        break;
    }
    // The glyph is designed for a 16-pixel icon: a size of 24 gives a scale of 1.5.
    lumo::drawTabButtonGlyph(p, r, glyph, pen, smallIconWidth(this) / 16.0);
}

void TrRibbon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.fillRect(rect(), m_color);
    QColor line;
    const int shown = m_panel ? m_popupTab : m_tabIndex;
    // Outlines take the colour of the page being shown and fall back to the edge colour; if
    // neither is valid, no lines are drawn.
    if (TrRibbonPage *sel = m_activeTab ? page(shown) : nullptr)
        line = sel->PageColor();
    if (!line.isValid())
        line = m_edgeColor;

    paintFileMenu(p);
    // QRect::right() is the last pixel inside, so one is added: a tab at 40 with width 60 ends at
    // 99 and the base line starts at 100.
    int lastRight = m_row.fileMenu.isEmpty() ? 0 : m_row.fileMenu.right() + 1;
    for (std::size_t k = 0; k < m_row.tabs.size(); ++k) {
        paintTab(p, m_rowItems[k], m_row.tabs[k], line);
        lastRight = m_row.tabs[k].right() + 1;
    }
    paintButton(p, m_row.collapse, RibbonHitCollapse);
    paintButton(p, m_row.minimize, RibbonHitMinimize);
    paintButton(p, m_row.restore, RibbonHitRestore);
    paintButton(p, m_row.close, RibbonHitClose);
    // Continues the base line from the last tab to the right edge, after the buttons so that their
    // backgrounds cannot cover it.
    if (line.isValid()) {
        p.setPen(line);
        p.drawLine(lastRight, m_tabHeight - 1, width() - 1, m_tabHeight - 1);
    }
}
