/*
 * Computes a caption bar in three steps that share no state: captionMetrics scales the sizes,
 * captionLayout places the parts with them, and captionHitTest classifies a point against that
 * layout. The layout fills the band from both ends and leaves the middle to the text. The hit test
 * needs the same shape and metrics the layout was made from, or the answers will not fit the
 * rectangles.
 */
#include "controls/CaptionGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumo {

// Sizes scale from a 16-pixel icon, and halves round away from zero. For width 20 the factor is
// 1.25: frame 5, band 33 (from 32.5), button 50, icon cell 20 + 10 = 30.
CaptionMetrics captionMetrics(int smallIconWidth)
{
    CaptionMetrics m;
    const double s = smallIconWidth / 16.0;
    auto scaled = [s](double v) { return std::max(1, int(std::lround(v * s))); };
    m.smallIcon = smallIconWidth;
    m.frame = scaled(4);
    m.band = scaled(26);
    m.button = int(std::lround(2.5 * smallIconWidth));
    m.iconCell = smallIconWidth + scaled(8);
    m.separator = scaled(8);
    m.chevron = scaled(16);
    return m;
}

CaptionLayout captionLayout(const CaptionShape &shape, const CaptionMetrics &m)
{
    CaptionLayout l;
    const int w = shape.size.width();
    l.band = QRect(m.frame, m.frame, std::max(0, w - 2 * m.frame), m.band);
    const int top = l.band.top();

    // From the right: close, maximise/restore, minimise, help, then the extra command.
    int right = l.band.right() + 1;
    // right is the exclusive edge of the free space. A button not shown leaves it unmoved, so the
    // next one closes the gap. With default metrics and a width of 400, right starts at 396 and
    // close, maximise and minimise begin at 356, 316 and 276.
    auto takeButton = [&](bool shown) {
        if (!shown)
            return QRect();
        right -= m.button;
        return QRect(right, top, m.button, m.band);
    };
    l.close = takeButton(shape.closeButton);
    l.max = takeButton(shape.maxButton);
    l.min = takeButton(shape.minButton);
    l.help = takeButton(shape.helpButton);
    l.extra = takeButton(shape.extraCommand);

    // From the left: icon, the quick-access items between two separators, the chevron.
    int left = l.band.left();
    auto takeLeft = [&](int width) {
        const QRect r(left, top, width, m.band);
        left += width;
        return r;
    };
    if (shape.icon)
        l.icon = takeLeft(m.iconCell);
    bool anyItem = false;
    for (const CaptionItemShape &item : shape.items)
        anyItem = anyItem || item.visible;
    // Invisible items keep an empty rectangle, so an index means the same item here and in
    // shape.items.
    l.items.resize(shape.items.size());
    if (anyItem) {
        l.firstSeparator = takeLeft(m.separator);
        for (std::size_t i = 0; i < shape.items.size(); ++i) {
            if (shape.items[i].visible)
                l.items[i] = takeLeft(shape.items[i].width);
        }
        l.lastSeparator = takeLeft(m.separator);
    }
    if (shape.chevron)
        l.chevron = takeLeft(m.chevron);
    // In a narrow window the two sides can meet or overlap; the text then gets width 0 instead of
    // a negative one.
    l.text = QRect(left, top, std::max(0, right - left), m.band);
    return l;
}

namespace {

// The frame kinds, with the same corner regions as the area's own moving and sizing use: a corner reaches the
// caption height along each edge and is as thick as the frame.
CaptionHit frameHit(QSize size, const CaptionMetrics &m, QPoint p)
{
    const int w = size.width(), h = size.height();
    const int f = m.frame, t = m.titleHeight();
    const int x = p.x(), y = p.y();
    const bool left = x < f, right = x >= w - f, top = y < f, bottom = y >= h - f;
    // Corners are tested before edges because their regions overlap. With frame 4 and title height
    // 30, in a window 300 high, (2, 20) is TopLeft but (2, 40) is Left.
    if ((left && y < t) || (top && x < t))
        return CaptionHit::TopLeft;
    if ((right && y < t) || (top && x >= w - t))
        return CaptionHit::TopRight;
    if ((left && y >= h - t) || (bottom && x < t))
        return CaptionHit::BottomLeft;
    if ((right && y >= h - t) || (bottom && x >= w - t))
        return CaptionHit::BottomRight;
    if (top)
        return CaptionHit::Top;
    if (bottom)
        return CaptionHit::Bottom;
    if (left)
        return CaptionHit::Left;
    if (right)
        return CaptionHit::Right;
    return CaptionHit::Nowhere;
}

} // namespace

CaptionHit captionHitTest(const CaptionLayout &layout, const CaptionShape &shape, const CaptionMetrics &m,
                          QPoint p, int *item)
{
    if (item)
        *item = -1;
    if (!QRect(QPoint(0, 0), shape.size).contains(p))
        return CaptionHit::Nowhere;
    // The frame goes first, and Nowhere from frameHit only means that the point is inside it. A
    // window that cannot be sized answers Border for edges and corners alike.
    if (const CaptionHit edge = frameHit(shape.size, m, p); edge != CaptionHit::Nowhere)
        return shape.sizeable ? edge : CaptionHit::Border;
    if (!layout.band.contains(p))
        return CaptionHit::Client;
    // Parts not shown have empty rectangles, which contain no point. Buttons come before the icon
    // and the items, so a button wins where they overlap in a narrow window.
    if (layout.close.contains(p))
        return CaptionHit::Close;
    if (layout.max.contains(p))
        return CaptionHit::MaxButton;
    if (layout.min.contains(p))
        return CaptionHit::MinButton;
    if (layout.help.contains(p))
        return CaptionHit::Help;
    if (layout.extra.contains(p))
        return CaptionHit::Object;
    if (layout.icon.contains(p))
        return CaptionHit::SysMenu;
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        if (layout.items[i].contains(p)) {
            if (item)
                *item = int(i);
            return CaptionHit::Object;
        }
    }
    // The rest of the band, separators and chevron included, counts as caption.
    return CaptionHit::Caption;
}

bool isFrameHit(CaptionHit hit)
{
    switch (hit) {
    case CaptionHit::Caption:
    case CaptionHit::Left:
    case CaptionHit::Right:
    case CaptionHit::Top:
    case CaptionHit::TopLeft:
    case CaptionHit::TopRight:
    case CaptionHit::Bottom:
    case CaptionHit::BottomLeft:
    case CaptionHit::BottomRight:
        return true;
    // Border falls here, as that frame cannot be sized.
    default:
        return false;
    }
}

} // namespace lumo
