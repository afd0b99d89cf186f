/*
 * Paints the caption band and frame of the hooked sub-window in place of the sub-window's own
 * painting. The base class's event filter hands over events only while the bar is drawing; a paint
 * event is consumed here and the others go back to the base. One layout is computed per paint and
 * its rectangles are handed to the drawing steps, where an empty rectangle means that the part is
 * left out. Colours of buttons and items follow buttonState and itemState, which a derived class
 * overrides to report hot and pressed states.
 */
#include "controls/TrCustomThemeQAT.h"

#include "controls/ControlColor.h"
#include "controls/ImageList.h"
#include "controls/RibbonGlyphs.h"
#include "controls/RibbonTextDraw.h"
#include "controls/TrQATCollection.h"

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

QColor TrCustomThemeQAT::closeHotColor()
{
    return lumo::controlColor(2298344);
}

QColor TrCustomThemeQAT::closeDownColor()
{
    return lumo::controlColor(8024305);
}

QColor TrCustomThemeQAT::buttonHotColor()
{
    return lumo::controlColor(15066597);
}

QColor TrCustomThemeQAT::buttonDownColor()
{
    return lumo::controlColor(13421772);
}

bool TrCustomThemeQAT::isActiveWindow() const
{
    // The active child is told by its window state flag; without a hooked sub-window the answer is
    // false, so callers need no check of their own.
    return subWindow() && subWindow()->windowState().testFlag(Qt::WindowActive);
}

bool TrCustomThemeQAT::subWindowEvent(QMdiSubWindow *sub, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return TrCustomQAT::subWindowEvent(sub, event);
    // Returning true makes the event filter swallow the event, so the sub-window's own paint
    // handler does not run and cannot draw its title bar over this one.
    paint(sub);
    return true;
}

TQATButtonState TrCustomThemeQAT::buttonState(lumo::CaptionHit) const
{
    // At this level buttons are never hot or pressed; the highlight branches in drawButton and
    // drawButtons run only through an override.
    return qatbsNormal;
}

TQATButtonState TrCustomThemeQAT::itemState(int index) const
{
    const TrQATItem *item = Items()->Items(index);
    return item && !item->Enabled() ? qatbsDisable : qatbsNormal;
}

void TrCustomThemeQAT::paint(QMdiSubWindow *sub)
{
    QPainter p(sub);
    const lumo::CaptionLayout layout = captionLayoutFor(sub);
    // The background has to come first: it fills the whole band and would cover whatever was drawn
    // there before it.
    drawBackground(p, sub);
    drawFrame(p, sub);
    if (!layout.icon.isEmpty())
        drawIcon(p, layout.icon);
    drawQuickAccess(p, layout);
    drawButtons(p, layout, sub->isMaximized());
    drawCaptionText(p, layout.text, sub->windowTitle());
}

void TrCustomThemeQAT::drawBackground(QPainter &p, QMdiSubWindow *sub)
{
    // The non-client area: everything outside the contents.
    QRegion area(sub->rect());
    // Cutting the contents out of the clip lets the fill below use the full rectangle without
    // painting over the owner's area.
    area -= QRegion(sub->contentsRect());
    p.save();
    p.setClipRegion(area);
    p.fillRect(sub->rect(), Color);
    p.restore();
}

void TrCustomThemeQAT::drawFrame(QPainter &p, QMdiSubWindow *sub)
{
    const QColor border = isActiveWindow() ? ColorBorder : ColorBorderInactive;
    // An invalid colour is the way to have no frame for that activity state.
    if (!border.isValid())
        return;
    p.save();
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, hence the -1: for a 200 x
    // 100 sub-window it runs along columns 0 and 199 and rows 0 and 99 instead of being cut off at
    // the right and bottom.
    p.drawRect(sub->rect().adjusted(0, 0, -1, -1));
    p.restore();
}

void TrCustomThemeQAT::drawIcon(QPainter &p, const QRect &r)
{
    // The icon is looked for in order: the owner's, the application's, then the style's standard
    // title bar icon.
    QIcon icon = owner() ? owner()->windowIcon() : QIcon();
    if (icon.isNull())
        icon = QApplication::windowIcon();
    if (icon.isNull() && subWindow())
        icon = subWindow()->style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, subWindow());
    const int size = captionMetrics().smallIcon;
    const QRect target(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2, size, size);
    icon.paint(&p, target);
}

void TrCustomThemeQAT::drawQuickAccess(QPainter &p, const lumo::CaptionLayout &layout)
{
    auto separator = [&p](const QRect &r) {
        if (r.isEmpty())
            return;
        const int x = r.center().x();
        // The line is one pixel wide and stops 4 pixels short of both ends: a 22 pixel high area
        // gets a 14 pixel line.
        p.fillRect(QRect(x, r.top() + 4, 1, r.height() - 8), Qt::white);
    };
    separator(layout.firstSeparator);
    if (!layout.chevron.isEmpty()) {
        const QRect &c = layout.chevron;
        lumo::drawDropMark(p, QPoint(c.left() + (c.width() - 16) / 2, c.top() + (c.height() - 16) / 2),
                           ColorChevron);
    }
    // Positions here equal indexes in Items(), because captionShape adds an entry for hidden items
    // too; leaving those out there would make this loop draw the wrong item.
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        if (!layout.items[i].isEmpty())
            drawItem(p, int(i), layout.items[i]);
    }
    separator(layout.lastSeparator);
}

void TrCustomThemeQAT::drawItem(QPainter &p, int index, const QRect &r)
{
    const TrQATItem *item = Items()->Items(index);
    if (!item)
        return;
    if (item->ItemType() == qatSeperator) {
        p.fillRect(QRect(r.center().x(), r.top() + 4, 1, r.height() - 8), Qt::white);
        return;
    }
    const TQATButtonState state = itemState(index);
    p.fillRect(r, state == qatbsHot ? ColorHot : state == qatbsDown ? ColorDown : Color);
    QRect content = r;
    if (item->ItemType() != qatItem) {
        const int markWidth = captionMetrics().smallIcon * 3 / 4;
        // The drop mark takes the same three quarters of an icon that captionShape adds to the
        // width of such items. With 16 pixel icons the item is 16 + 12 + 12 = 40 wide, and 28
        // remain for the image or text.
        content.setRight(r.right() - markWidth);
        lumo::drawDropMark(p, QPoint(content.right() - 4, r.top() + (r.height() - 16) / 2 + 2), ColorChevron);
    }
    lumo::ImageList *images = ImageList();
    // An item without a usable image index, or a bar without an image list, shows its caption as
    // text instead.
    if (images && images->isValidIndex(item->ImageIndex())) {
        const QPixmap pm =
            state == qatbsDisable ? images->greyed(item->ImageIndex()) : images->image(item->ImageIndex());
        p.drawPixmap(content.left() + (content.width() - pm.width()) / 2,
                     content.top() + (content.height() - pm.height()) / 2, pm);
    } else {
        p.save();
        p.setPen(state == qatbsDisable ? ColorCaptionInactive : ColorCaption);
        drawFittedText(p, content, item->Caption(), false);
        p.restore();
    }
}

void TrCustomThemeQAT::drawButtons(QPainter &p, const lumo::CaptionLayout &layout, bool maximized)
{
    drawButton(p, layout.close, lumo::CaptionHit::Close, maximized);
    drawButton(p, layout.max, lumo::CaptionHit::MaxButton, maximized);
    drawButton(p, layout.min, lumo::CaptionHit::MinButton, maximized);
    drawButton(p, layout.help, lumo::CaptionHit::Help, maximized);
    if (!layout.extra.isEmpty() && ExtraCommandDraw) {
        const TQATButtonState state = buttonState(lumo::CaptionHit::Object);
        // The highlight is filled before the handler runs, so the handler draws on top of it and
        // need not paint a background itself.
        if (state == qatbsHot || state == qatbsDown)
            p.fillRect(layout.extra, state == qatbsDown ? buttonDownColor() : buttonHotColor());
        ExtraCommandDraw(p, layout.extra, state);
    }
}

void TrCustomThemeQAT::drawButton(QPainter &p, const QRect &r, lumo::CaptionHit kind, bool maximized)
{
    if (r.isEmpty())
        return;
    const TQATButtonState state = buttonState(kind);
    const bool close = kind == lumo::CaptionHit::Close;
    // Normal and disabled buttons get no fill, so the band's Color stays visible behind the glyph.
    if (state == qatbsHot)
        p.fillRect(r, close ? closeHotColor() : buttonHotColor());
    else if (state == qatbsDown)
        p.fillRect(r, close ? closeDownColor() : buttonDownColor());
    QColor glyphColor = Qt::black;
    if (close && (state == qatbsHot || state == qatbsDown))
        glyphColor = Qt::white;
    else if (state == qatbsDisable)
        glyphColor = ColorCaptionInactive;
    // Glyph sizes are relative to a 16 pixel icon: 24 pixel icons give 1.5. The divisor is a
    // double because integer division would drop the fraction.
    const double scale = captionMetrics().smallIcon / 16.0;
    switch (kind) {
    case lumo::CaptionHit::Close:
        lumo::drawTabButtonGlyph(p, r, lumo::TabButtonGlyph::Close, glyphColor, scale);
        break;
    case lumo::CaptionHit::MaxButton:
        lumo::drawTabButtonGlyph(p, r,
                                 maximized ? lumo::TabButtonGlyph::Restore : lumo::TabButtonGlyph::Maximize,
                                 glyphColor, scale);
        break;
    case lumo::CaptionHit::MinButton:
        lumo::drawTabButtonGlyph(p, r, lumo::TabButtonGlyph::Minimize, glyphColor, scale);
        break;
    case lumo::CaptionHit::Help:
        p.save();
        p.setPen(glyphColor);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        p.restore();
        break;
    default:
        break;
    }
}

void TrCustomThemeQAT::drawCaptionText(QPainter &p, const QRect &r, const QString &text)
{
    if (r.isEmpty())
        return;
    QFont font = owner() ? owner()->font() : p.font();
    // The caption is one step larger than the owner's font. A font set in pixels reports a point
    // size of -1, so it is enlarged by one pixel instead: 9 pt becomes 10 pt, 12 px becomes 13 px.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + 1);
    p.save();
    p.setFont(font);
    p.setPen(isActiveWindow() ? ColorCaption : ColorCaptionInactive);
    drawFittedText(p, r, text, false);
    p.restore();
}
