/*
 * Places the groups side by side, shifts them by a scroll offset and paints the page with its
 * bottom line. Child events, resizing, showing, scrolling and a group's own layout all lead to
 * alignGroups(), which lets each group lay out its controls first because the widths it adds up
 * depend on that. FGroupOffset is the x of the first group, and fGroupWidth keeps the total of the
 * last pass for scrollTo().
 */
#include "controls/TrRibbonPage.h"

#include "controls/RibbonLayout.h"
#include "controls/RibbonVisibility.h"
#include "controls/TrRibbonGroup.h"
#include "controls/TrRibbonGroupScrollButton.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace {
// Far enough right that the sort by x in groups() puts a group without a position last.
constexpr int kParkedLeft = 100000;
constexpr int kScrollButtonWidth = 12;
} // namespace

TrRibbonPage::TrRibbonPage(QWidget *parent)
    : TrCustomRibbonControl(parent), m_edgeColor(lumo::controlColor(13158600)), m_color(Qt::white)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(400, 94);
    m_left = new TrRibbonGroupScrollButton(rsdLeft, this);
    m_right = new TrRibbonGroupScrollButton(rsdRight, this);
    // Hidden explicitly so that they do not appear together with the page; alignGroups() decides
    // when they show.
    m_left->hide();
    m_right->hide();
    connect(m_left, &TrRibbonGroupScrollButton::clicked, this, [this] { scrollTo(rsdLeft); });
    connect(m_right, &TrRibbonGroupScrollButton::clicked, this, [this] { scrollTo(rsdRight); });
}

void TrRibbonPage::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(this);
}

void TrRibbonPage::setEdgeColor(const QColor &color)
{
    m_edgeColor = color;
    update();
}

void TrRibbonPage::setPageColor(const QColor &color)
{
    m_pageColor = color;
    m_left->setFillColor(fillColor());
    m_right->setFillColor(fillColor());
    update();
}

void TrRibbonPage::setColor(const QColor &color)
{
    m_color = color;
    // The buttons keep their own copy of the fill. They get fillColor() and not color, since a
    // valid page colour still takes precedence.
    m_left->setFillColor(fillColor());
    m_right->setFillColor(fillColor());
    update();
}

QColor TrRibbonPage::fillColor() const
{
    return m_pageColor.isValid() ? m_pageColor : m_color;
}

void TrRibbonPage::setTabVisible(bool visible)
{
    if (visible == m_tabVisible)
        return;
    m_tabVisible = visible;
    emit tabVisibleChanged(this);
}

TrRibbonGroup *TrRibbonPage::addGroup(const QString &caption)
{
    auto *g = new TrRibbonGroup(caption, this);
    // A child created after its parent is already visible stays hidden until it is shown.
    g->show();
    return g;
}

std::vector<TrRibbonGroup *> TrRibbonPage::groups() const
{
    std::vector<TrRibbonGroup *> out;
    for (QObject *o : children()) {
        auto *g = qobject_cast<TrRibbonGroup *>(o);
        if (g && lumo::showUnlessHidden(g))
            out.push_back(g);
    }
    // Stable, so groups with the same x stay in child order.
    std::stable_sort(out.begin(), out.end(),
                     [](TrRibbonGroup *a, TrRibbonGroup *b) { return a->x() < b->x(); });
    return out;
}

void TrRibbonPage::alignGroups()
{
    if (bBeginUpdate || m_aligning)
        return;
    m_aligning = true;
    const std::vector<TrRibbonGroup *> list = groups();
    // One row stays free for the bottom edge line: a page 94 high has groups of 93. The lower
    // bound keeps a page of height 0 from asking for -1.
    const int groupHeight = std::max(0, height() - 1);
    int total = 0;
    for (TrRibbonGroup *g : list) {
        if (g->height() != groupHeight)
            g->resize(g->width(), groupHeight);
        // The resize above already lays the group out through its resizeEvent; this call also
        // covers groups whose height was right.
        g->alignControls();
        total += g->width();
    }
    fGroupWidth = total;
    // Clamped on each pass, because a wider page or narrower groups can put the old offset out of
    // range.
    FGroupOffset = lumo::clampGroupOffset(FGroupOffset, width(), total);
    // With an offset of -50, groups 120 and 80 wide go to x -50 and 70.
    int x = FGroupOffset;
    for (TrRibbonGroup *g : list) {
        g->move(x, 0);
        x += g->width();
    }
    m_left->setGeometry(0, 0, kScrollButtonWidth, groupHeight);
    m_right->setGeometry(width() - kScrollButtonWidth, 0, kScrollButtonWidth, groupHeight);
    m_left->setVisible(lumo::leftScrollVisible(FGroupOffset));
    m_right->setVisible(lumo::rightScrollVisible(FGroupOffset, width(), total));
    // The buttons overlap the groups, and a group added later would otherwise be stacked above
    // them.
    m_left->raise();
    m_right->raise();
    m_aligning = false;
}

void TrRibbonPage::scrollTo(TrRibbonScrollDirection direction)
{
    const int offset = lumo::scrollGroupOffset(direction, FGroupOffset, width(), fGroupWidth);
    if (offset == FGroupOffset)
        return;
    FGroupOffset = offset;
    alignGroups();
    update();
}

void TrRibbonPage::endUpdate()
{
    TrCustomRibbonControl::endUpdate();
    alignGroups();
}

bool TrRibbonPage::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        alignGroups();
        return true;
    }
    return TrCustomRibbonControl::event(event);
}

void TrRibbonPage::childEvent(QChildEvent *event)
{
    TrCustomRibbonControl::childEvent(event);
    if (event->added() && m_right) { // the scroll buttons themselves arrive before m_right is set
        // The child list already includes the newcomer: with the two buttons and a first group it
        // has 3 entries, giving x 100030, and the next group gets 100040.
        if (auto *w = qobject_cast<QWidget *>(event->child()); w && w->pos() == QPoint(0, 0))
            w->move(kParkedLeft + int(children().size()) * 10, 0);
        // Posted because a group under construction is not yet a TrRibbonGroup to qobject_cast, so
        // groups() would miss it.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    } else if (event->removed()) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

void TrRibbonPage::resizeEvent(QResizeEvent *event)
{
    TrCustomRibbonControl::resizeEvent(event);
    alignGroups();
}

void TrRibbonPage::showEvent(QShowEvent *event)
{
    TrCustomRibbonControl::showEvent(event);
    alignGroups();
}

void TrRibbonPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), fillColor());
    if (m_edgeColor.isValid()) {
        p.setPen(m_edgeColor);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}
