/*
 * Draws popup menus in their own look and decides which menus get it. PopupMenuStyle measures and
 * paints: sizeFromContents and drawControl both split the item text at the tab and derive the
 * item's kind from its caption, so the two must agree on heights and text positions. Its drawing
 * flag decides whether it paints itself or hands everything to the base style. One TrPopupList per
 * application owns the style, attaches it to menus and watches for menus being polished.
 * setPopupStyle is the entry point that creates the list when needed and sets its switches.
 */
#include "controls/PopupMenuStyle.h"

#include "controls/ControlColor.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleOptionMenuItem>
#include <array>

namespace lumo {

namespace {

// The drawing code picks entries by number, so their order is fixed: inserting or moving one would
// recolour unrelated parts.
constexpr std::array<std::uint32_t, 23> kColors{15461355, 0,        15724527, 16448250, 12961221, 16119285,
                                                0,        0,        0,        0,        10070188, 10079963,
                                                7776192,  11784407, 16515071, 11925759, 13234943, 15334911,
                                                10939391, 6084095,  9889023,  3577330,  9823231};

constexpr int kStrip = 24;      // width of the icon strip
constexpr int kTextLeft = 32;   // captions start here
constexpr int kShortcutGap = 6; // shortcut texts end this far left of the item's right edge

// Blends linearly: t = 0 gives a, t = 1 gives b, and a channel going from 0.2 to 0.6 is 0.3 at t =
// 0.25. Alpha is not carried over; the result is opaque.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Colour of row y of a column shaded from `top` at t to `middle` at the middle and to `bottom` at b
// (inclusive).
QColor shade(int y, int t, int b, const QColor &top, const QColor &middle, const QColor &bottom)
{
    // For rows 0 to 5 the middle is row 2: row 1 is halfway from top to middle, row 4 two thirds
    // of the way from middle to bottom. In a column of one or two rows the middle coincides with
    // t, and the tests below keep the divisions from having a zero divisor.
    const int mid = (t + b) / 2;
    if (y <= mid)
        return mid == t ? middle : mix(top, middle, double(y - t) / (mid - t));
    return b == mid ? bottom : mix(middle, bottom, double(y - mid) / (b - mid));
}

// Both ends are inclusive, and a reversed range draws nothing, so callers may inset narrow
// rectangles without checking. Filling a rectangle leaves the painter's pen out of it.
void hline(QPainter &p, int x1, int x2, int y, const QColor &c)
{
    if (x2 >= x1)
        p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), c);
}

void pixel(QPainter &p, int x, int y, const QColor &c)
{
    p.fillRect(QRect(x, y, 1, 1), c);
}

// One frame ring: top row, bottom row, shaded side columns; corners coloured separately.
void drawRing(QPainter &p, const QRect &r, const QColor &top, const QColor &bottom, const QColor &middle)
{
    hline(p, r.left() + 1, r.right() - 1, r.top(), top);
    hline(p, r.left() + 1, r.right() - 1, r.bottom(), bottom);
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        const QColor c = shade(y, r.top(), r.bottom(), top, middle, bottom);
        pixel(p, r.left(), y, c);
        pixel(p, r.right(), y, c);
    }
}

void drawHotFrame(QPainter &p, const QRect &r)
{
    const auto c = &PopupMenuStyle::color;
    // drawRing takes the middle colour last, after the bottom one, whereas shade takes it between
    // the two.
    drawRing(p, r, c(11), c(12), c(13));
    // The corners take the fill colour of the menu panel, which makes the frame look rounded.
    for (const QPoint &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        pixel(p, corner.x(), corner.y(), c(3));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    drawRing(p, inner, c(14), c(15), c(16));
    pixel(p, inner.left(), inner.top(), c(14));
    pixel(p, inner.left(), inner.bottom(), c(14));
    pixel(p, inner.right(), inner.top(), c(15));
    pixel(p, inner.right(), inner.bottom(), c(15));
    const QRect fill = inner.adjusted(1, 1, -1, -1);
    // The fill has two separate gradients that meet in a hard edge. In an item 24 pixels high
    // starting at row 0 the fill covers rows 2 to 21, so the upper gradient runs over rows 2 to 11
    // and the lower one over 12 to 21. Bands of a single row would divide by zero, hence the fixed
    // 1.0 and 0.0.
    const int mid = fill.top() + fill.height() / 2;
    for (int y = fill.top(); y <= fill.bottom(); ++y) {
        QColor row;
        if (y < mid)
            row = mix(c(17), c(18),
                      mid - 1 == fill.top() ? 1.0 : double(y - fill.top()) / (mid - 1 - fill.top()));
        else
            row = mix(c(19), c(20), fill.bottom() == mid ? 0.0 : double(y - mid) / (fill.bottom() - mid));
        hline(p, fill.left(), fill.right(), y, row);
    }
}

// The built-in 16 x 16 check glyphs: check mark and radio dot, each with a disabled look.
void drawCheckGlyph(QPainter &p, const QRect &area, bool radio, bool disabled)
{
    const QColor ink = disabled ? PopupMenuStyle::color(10) : QColor(Qt::black);
    // The shapes below use coordinates inside a 16 x 16 square, so the origin is moved to the
    // area; restoring undoes the shift, the pen and the antialiasing for the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(area.topLeft());
    if (radio) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 8), 3.5, 3.5);
    } else {
        QPainterPath mark;
        mark.moveTo(3.5, 8.5);
        mark.lineTo(6.5, 11.5);
        mark.lineTo(12.5, 4.5);
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
    }
    p.restore();
}

struct ItemText {
    QString caption;
    QString shortcut;
};

ItemText splitText(const QString &text)
{
    // Only the first tab separates: "Open\tCtrl+O" gives "Open" and "Ctrl+O", and any later tab
    // stays in the shortcut part.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {text, {}};
    return {text.left(tab), text.mid(tab + 1)};
}

QString withoutMnemonics(QString s)
{
    // Doubled ampersands stand for a real one, so they are parked under a control character while
    // the single markers are removed: "&Save && E&xit" becomes "Save & Exit". Removing the markers
    // first would lose the real one too.
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

int captionWidth(const QFontMetrics &fm, const QString &caption)
{
    return fm.horizontalAdvance(withoutMnemonics(caption));
}

// The shortcut text a menu shows for an action (empty when none).
QString shortcutText(const QAction *action)
{
    // A text after the tab wins over the shortcut set on the action, which counts only if the
    // action lets it show in context menus.
    const ItemText t = splitText(action->text());
    if (!t.shortcut.isEmpty())
        return t.shortcut;
    if (action->shortcut().isEmpty() || !action->isShortcutVisibleInContextMenu())
        return {};
    return action->shortcut().toString(QKeySequence::NativeText);
}

int itemWidth(const QFontMetrics &fm, const QString &caption, int shortcutWidth)
{
    // Shortcuts up to 32 pixels wide cost nothing extra: a caption of 50 needs 113 pixels with or
    // without one, while a shortcut of 40 raises that to 121.
    return captionWidth(fm, caption) + 7 + std::max(shortcutWidth + 24, 56);
}

bool isFirstItem(const QStyleOptionMenuItem *mi, const QWidget *widget)
{
    // Without a QMenu the answer is false, so a header painted on another widget gets its top
    // line.
    const auto *menu = qobject_cast<const QMenu *>(widget);
    if (!menu)
        return false;
    for (QAction *a : menu->actions()) {
        if (a->isVisible())
            return menu->actionGeometry(a).top() == mi->rect.top();
    }
    return false;
}

} // namespace

MenuItemKind menuItemKind(const QString &caption)
{
    if (!caption.startsWith(QLatin1Char('-')))
        return MenuItemKind::Ordinary;
    // This length test has to come before at(1), which needs a second character. Further text
    // after two dashes changes nothing, so "--x" is still a thin divider, and "----" counts as a
    // double one.
    if (caption.size() == 1)
        return MenuItemKind::Separator;
    if (caption.at(1) != QLatin1Char('-'))
        return MenuItemKind::Header;
    if (caption.startsWith(QStringLiteral("---")))
        return MenuItemKind::DoubleDivider;
    return MenuItemKind::ThinDivider;
}

int menuItemHeight(MenuItemKind kind)
{
    // The divider heights match the rows drawControl paints: a thin divider fills both of its
    // rows, a double one uses rows 0, 2 and 3 and leaves row 1 untouched, and a separator has its
    // line in the middle of three.
    switch (kind) {
    case MenuItemKind::Ordinary:
        return 24;
    case MenuItemKind::Separator:
        return 3;
    case MenuItemKind::Header:
        return 25;
    case MenuItemKind::ThinDivider:
        return 2;
    case MenuItemKind::DoubleDivider:
        return 4;
    }
    return 24;
}

PopupMenuStyle::PopupMenuStyle() = default;

QColor PopupMenuStyle::color(int index)
{
    // An index outside the table, negative ones included, makes at() throw std::out_of_range.
    return controlColor(kColors.at(size_t(index)));
}

int PopupMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Each override starts with this test, so a menu that keeps the style while drawing is off is
    // measured and painted entirely by the base style. Mixing the two would put items of one look
    // into the geometry of the other.
    if (!m_drawing)
        return QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
        return 1;
    case PM_MenuVMargin:
        return 2;
    case PM_MenuDesktopFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int PopupMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    if (!m_drawing)
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    switch (hint) {
    case SH_Menu_FlashTriggeredItem:
    case SH_Menu_FadeOutOnHide:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QSize PopupMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                       const QWidget *widget) const
{
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!m_drawing || type != CT_MenuItem || !mi || mi->menuItemType == QStyleOptionMenuItem::EmptyArea)
        return QProxyStyle::sizeFromContents(type, option, size, widget);

    const ItemText text = splitText(mi->text);
    MenuItemKind kind = menuItemKind(text.caption);
    // A separator action is judged by its type, not its caption: it carries the header text
    // without the leading dash, or no text at all.
    if (mi->menuItemType == QStyleOptionMenuItem::Separator)
        kind = mi->text.isEmpty() ? MenuItemKind::Separator : MenuItemKind::Header;
    const int height = menuItemHeight(kind);

    // The menu adds the widest shortcut text to the column itself; the width returned here leaves that out,
    // so that the column ends up as wide as the widest item measured with its own shortcut.
    const auto *menu = qobject_cast<const QMenu *>(widget);
    if (!menu) {
        // With no menu to consult, the item is measured alone, and its width includes its own
        // shortcut.
        const QFontMetrics fm(mi->font);
        return {itemWidth(fm, text.caption, fm.horizontalAdvance(text.shortcut)), height};
    }
    const QFontMetrics fm = menu->fontMetrics();
    int widest = 0;
    int widestShortcut = 0;
    for (const QAction *a : menu->actions()) {
        if (!a->isVisible())
            continue;
        const int shortcut = a->isSeparator() ? 0 : fm.horizontalAdvance(shortcutText(a));
        widest = std::max(widest, itemWidth(fm, splitText(a->text()).caption, shortcut));
        widestShortcut = std::max(widestShortcut, shortcut);
    }
    // Take a caption of 100 without a shortcut (163 wide) and a caption of 50 with a shortcut of
    // 60 (141 wide). The widest item is 163 and the widest shortcut 60, so 103 is returned, and
    // the menu's own addition of 60 brings the column back to 163. Each item returns the same
    // width, whichever one is asked for.
    return {widest - widestShortcut, height};
}

void PopupMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (!m_drawing) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, color(3));
        return;
    case PE_FrameMenu:
        painter->save();
        painter->setPen(color(4));
        painter->setBrush(Qt::NoBrush);
        // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
        // height, so the rectangle is reduced to keep the right and bottom edges inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void PopupMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (!m_drawing) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, color(3));
        return;
    }
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element != CE_MenuItem || !mi) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    QPainter &p = *painter;
    p.save();
    const QRect r = mi->rect;
    const ItemText text = splitText(mi->text);
    MenuItemKind kind = menuItemKind(text.caption);
    QString caption = text.caption;
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        kind = mi->text.isEmpty() ? MenuItemKind::Separator : MenuItemKind::Header;
        // The dash is put in front so that both sources of headers look alike; the header case
        // cuts it off again with mid(1).
        caption = QLatin1Char('-') + mi->text; // a section of the menu shows its text as a header
    }
    const bool enabled = mi->state & State_Enabled;
    // Headers and dividers never get the hot frame, even when the menu marks them as selected.
    const bool hot = (mi->state & State_Selected) && kind == MenuItemKind::Ordinary;
    const int textFlags =
        Qt::TextSingleLine | Qt::TextExpandTabs |
        (proxy()->styleHint(SH_UnderlineShortcut, mi, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
    const QFontMetrics fm(mi->font);
    const int textTop = r.top() + (r.height() - fm.height()) / 2;
    // Paints the strip in columns 0 to 23, its edge in column 24 and the menu's ground from column
    // 25 on.
    auto background = [&] {
        p.fillRect(QRect(r.left(), r.top(), kStrip, r.height()), color(2));
        p.fillRect(QRect(r.left() + kStrip, r.top(), 1, r.height()), color(4));
        p.fillRect(QRect(r.left() + kStrip + 1, r.top(), r.width() - kStrip - 1, r.height()), color(3));
    };

    switch (kind) {
    case MenuItemKind::Separator:
        background();
        hline(p, r.left() + 32, r.right(), r.top() + r.height() / 2, color(4));
        break;
    case MenuItemKind::Header: {
        p.fillRect(r, color(0));
        hline(p, r.left(), r.right(), r.bottom() - 1, color(4));
        hline(p, r.left(), r.right(), r.bottom(), color(5));
        // The first item goes without a top line, since it already lies against the menu's frame.
        if (!isFirstItem(mi, widget))
            hline(p, r.left(), r.right(), r.top(), color(4));
        QFont bold = mi->font;
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(color(enabled ? 9 : 10));
        // The header is centred by the metrics of the bold font it is drawn in, not by those of
        // the item's font used for textTop.
        const QFontMetrics bfm(bold);
        p.drawText(
            QRect(r.left() + 6, r.top() + (r.height() - bfm.height()) / 2, r.width() - 6, bfm.height()),
            Qt::AlignLeft | Qt::AlignTop | textFlags, caption.mid(1));
        break;
    }
    case MenuItemKind::ThinDivider:
        hline(p, r.left(), r.right(), r.top(), color(4));
        hline(p, r.left(), r.right(), r.bottom(), color(5));
        break;
    case MenuItemKind::DoubleDivider:
        hline(p, r.left(), r.right(), r.top(), color(4));
        hline(p, r.left(), r.right(), r.bottom() - 1, color(4));
        hline(p, r.left(), r.right(), r.bottom(), color(5));
        break;
    case MenuItemKind::Ordinary: {
        const bool checked = mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked;
        // Nested squares, counted from the item's corner: the box covers pixels 2 to 21, the
        // checked frame 3 to 20 and the icon area 4 to 19, which gives the 16 x 16 the check
        // glyphs are laid out for.
        const QRect box = QRect(r.left(), r.top(), 24, 24).adjusted(2, 2, -2, -2);
        if (hot) {
            // The hot frame covers the whole item, so the strip and the checked frame are left
            // out; icon, glyph and texts are still drawn on top.
            drawHotFrame(p, r);
        } else {
            background();
            if (checked) {
                const QRect cb = box.adjusted(1, 1, -1, -1);
                p.fillRect(cb.adjusted(1, 1, -1, -1), color(22));
                // The four lines stop short of the corners, where the strip shows through and
                // rounds the frame.
                hline(p, cb.left() + 1, cb.right() - 1, cb.top(), color(21));
                hline(p, cb.left() + 1, cb.right() - 1, cb.bottom(), color(21));
                p.fillRect(QRect(cb.left(), cb.top() + 1, 1, cb.height() - 2), color(21));
                p.fillRect(QRect(cb.right(), cb.top() + 1, 1, cb.height() - 2), color(21));
            }
        }
        const QRect area = box.adjusted(2, 2, -2, -2);
        // An icon takes the place of the check glyph; the two are never drawn together.
        if (!mi->icon.isNull()) {
            const QPixmap pix = mi->icon.pixmap(area.size(), enabled ? QIcon::Normal : QIcon::Disabled);
            p.drawPixmap(area, pix);
        } else if (checked) {
            drawCheckGlyph(p, area, mi->checkType == QStyleOptionMenuItem::Exclusive, !enabled);
        }
        p.setFont(mi->font);
        p.setPen(color(enabled ? 9 : 10));
        // Caption and shortcut share this rectangle, aligned to opposite sides. In an item 200
        // pixels wide starting at 0 it covers columns 32 to 193.
        const QRect textRect(r.left() + kTextLeft, textTop,
                             r.right() + 1 - kShortcutGap - (r.left() + kTextLeft), fm.height());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | textFlags, caption);
        if (!text.shortcut.isEmpty())
            p.drawText(textRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text.shortcut);
        if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
            const int cx = r.right() - 8;
            const int cy = r.top() + r.height() / 2;
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(color(enabled ? 9 : 10));
            p.drawPolygon(QPolygonF({QPointF(cx - 3, cy - 4), QPointF(cx + 1, cy), QPointF(cx - 3, cy + 4)}));
        }
        break;
    }
    }
    p.restore();
}

} // namespace lumo

// ---------------------------------------------------------------------------------------------------------------
// TrPopupList

namespace {
// The pointer clears itself when the list is destroyed, so instance() then gives null instead of a
// dangling address.
QPointer<TrPopupList> g_popupList;
}

TrPopupList::TrPopupList(QObject *parent) : QObject(parent), m_style(new lumo::PopupMenuStyle)
{
    m_style->setParent(this);
    // A filter on the application object sees the events of its widgets, which is how menus
    // created later are found. The application must therefore exist before the list does.
    qApp->installEventFilter(this);
}

TrPopupList *TrPopupList::instance()
{
    return g_popupList;
}

void TrPopupList::apply(QMenu *menu, bool on)
{
    if (on && menu->style() != m_style)
        menu->setStyle(m_style);
    else if (!on && menu->style() == m_style)
        menu->setStyle(nullptr);
}

void TrPopupList::setActive(bool active)
{
    m_active = active;
    // Only the flag changes here: no menu gains or loses the style.
    m_style->setDrawing(active);
}

void TrPopupList::forcedActive(bool forced)
{
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(w))
            apply(menu, forced);
    }
    // The flag is remembered for eventFilter, which needs both it and m_active before it styles a
    // newly polished menu.
    m_forced = forced;
}

bool TrPopupList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && m_active && m_forced) {
        if (auto *menu = qobject_cast<QMenu *>(watched))
            apply(menu, true);
    }
    // The event is only observed; returning true would keep the menu from receiving its own polish
    // event.
    return false;
}

void installPopupStyle(QWidget *)
{
    if (!g_popupList)
        g_popupList = new TrPopupList(qApp);
}

void setPopupStyle(bool active, bool all)
{
    installPopupStyle(nullptr);
    // Drawing is switched before the style is handed out, so menus restyled by forcedActive meet
    // it in its final state. Without `all`, the forced flag keeps its earlier value.
    g_popupList->setActive(active);
    if (all)
        g_popupList->forcedActive(active);
}
