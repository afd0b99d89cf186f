/*
 * Draws and drives a single ribbon control whose behaviour depends on FRcStyle and whose shape
 * depends on FRcType. The geometry from areas() splits it into an image part and a caption part,
 * and both painting and pointer handling ask for that split, so what is drawn and what reacts stay
 * in step. Pointer events set the hot and pressed flags, then a press opens the menu, opens the
 * drop-down form or arms a click that the release completes through Click(). Changes that may
 * affect the surrounding arrangement are posted to the parent group, which is never called
 * directly.
 */
#include "controls/TrRibbonControl.h"

#include "controls/ImageList.h"
#include "controls/RibbonGlyphs.h"
#include "controls/RibbonTextDraw.h"
#include "controls/TDropDownForm.h"
#include "controls/TrRibbonGroup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using lumo::ControlAreas;

namespace {
// Styles that take part in exclusion groups; uncheckPartners() does nothing for the others.
bool isCheckStyle(TrRibbonCtrlType s)
{
    return s == rctCheckButton || s == rctCheckBox || s == rctCheckBoxDropdown || s == rctRadioButton;
}
bool hasDropMark(TrRibbonCtrlType s)
{
    return s == rctCheckBoxDropdown || s == rctDropdown || s == rctDropdownList || s == rctDropdownControl;
}
} // namespace

TrRibbonControl::TrRibbonControl(QWidget *parent)
    : TrCustomRibbonControl(parent), FDownFontColor(lumo::controlColor(15856113)),
      FHotColor(lumo::controlColor(11955518)), FDownColor(lumo::controlColor(10703119)), m_color(Qt::white),
      m_fontColor(palette().color(QPalette::Active, QPalette::WindowText))
{
    // Moves must arrive with no button held, or updateHot() would not run while the pointer merely
    // hovers.
    setMouseTracking(true);
    // Qt itself gives focus by Tab only; mousePressEvent() sets focus explicitly so that it can
    // leave out rctControl.
    setFocusPolicy(Qt::TabFocus);
    // Qt no longer erases the background before a paint, so paintArea() has to fill each area
    // before anything is drawn on it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // 100 x 30 is the size Qt gives a child widget that nobody has sized; such a control, or an
    // empty one, starts at 60 x 80 instead.
    if (size() == QSize(100, 30) || size().isEmpty())
        resize(60, 80);
    requestGroupLayout();
}

TrRibbonControl::~TrRibbonControl() = default;

// ---- properties ----

void TrRibbonControl::setRcType(TrRibbonCtrlDirection type)
{
    if (type == FRcType)
        return;
    FRcType = type;
    requestGroupLayout();
    update();
}

// Unlike setRcType(), a new style only repaints and asks the group for no new layout.
void TrRibbonControl::setRcStyle(TrRibbonCtrlType style)
{
    if (style == FRcStyle)
        return;
    FRcStyle = style;
    update();
}

void TrRibbonControl::setLineBreak(bool lineBreak)
{
    if (lineBreak == FLineBreak)
        return;
    FLineBreak = lineBreak;
    requestGroupLayout();
}

void TrRibbonControl::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TrRibbonControl::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TrRibbonControl::setFontColor(const QColor &color)
{
    m_fontColor = color;
    update();
}

void TrRibbonControl::setHotColor(const QColor &color)
{
    FHotColor = color;
    update();
}

void TrRibbonControl::setDownColor(const QColor &color)
{
    FDownColor = color;
    update();
}

void TrRibbonControl::setDownFontColor(const QColor &color)
{
    FDownFontColor = color;
    update();
}

// The list is not owned. Its QPointer turns null when the list is destroyed, and areas() and
// paintImage() then behave as if no list had been set.
void TrRibbonControl::setImageList(lumo::ImageList *list)
{
    if (fImageList)
        disconnect(fImageList, nullptr, this, nullptr);
    fImageList = list;
    if (list)
        connect(list, &lumo::ImageList::changed, this, qOverload<>(&QWidget::update));
    update();
}

void TrRibbonControl::setHotImageList(lumo::ImageList *list)
{
    if (FHotImageList)
        disconnect(FHotImageList, nullptr, this, nullptr);
    FHotImageList = list;
    if (list)
        connect(list, &lumo::ImageList::changed, this, qOverload<>(&QWidget::update));
    update();
}

void TrRibbonControl::setImageIndex(int index)
{
    if (index == FImageIndex)
        return;
    FImageIndex = index;
    update();
}

void TrRibbonControl::setImageDraw(bool draw)
{
    fImageDraw = draw;
    update();
}

// Raises no signal, so code can change the state without triggering clicked handlers. The early
// return also means that checking an already checked control leaves its partners alone.
void TrRibbonControl::setChecked(bool v)
{
    if (v == FChecked)
        return;
    FChecked = v;
    update();
    if (v)
        uncheckPartners();
}

// Partners are direct children of the same parent with the same style and the same non-zero group
// number: a radio button and a check button that are both in group 2 do not affect each other. The
// recursion stops after one level because setChecked(false) does not come back here.
void TrRibbonControl::uncheckPartners()
{
    if (!isCheckStyle(FRcStyle) || FRcGroup == 0 || !parentWidget())
        return;
    const auto siblings = parentWidget()->findChildren<TrRibbonControl *>(Qt::FindDirectChildrenOnly);
    for (TrRibbonControl *c : siblings) {
        if (c != this && c->FRcStyle == FRcStyle && c->FRcGroup == FRcGroup && c->FChecked)
            c->setChecked(false);
    }
}

void TrRibbonControl::setHostedControl(QWidget *widget)
{
    if (m_hosted == widget)
        return;
    m_hosted = widget;
    if (widget) {
        // Reparenting hides a widget in Qt, hence the explicit show() after it has been placed.
        widget->setParent(this);
        placeHosted();
        widget->show();
    }
    update();
}

void TrRibbonControl::placeHosted()
{
    if (!m_hosted)
        return;
    const int w = std::min(m_hosted->width(), width());
    // The height is limited to the control and the rest is split evenly: a 24 high widget in an 80
    // high control gets top (80 - 24) / 2 = 28.
    const int h = std::min(m_hosted->height(), height());
    m_hosted->setGeometry(width() - w - 3, (height() - h) / 2, w, h);
}

// Before the form exists the widget is just hidden, so that it does not appear in its old place;
// DropDown() later moves it into the form and shows it.
void TrRibbonControl::setDropDownControl(QWidget *widget)
{
    m_dropDownControl = widget;
    if (widget && m_dropForm)
        widget->setParent(m_dropForm);
    else if (widget)
        widget->hide();
}

// Takes effect at the next DropDown(), and only if both values are positive: 200 and -1 together
// count as not set.
void TrRibbonControl::setDropDownSize(int width, int height)
{
    m_dropWidth = width;
    m_dropHeight = height;
}

// ---- geometry ----

ControlAreas TrRibbonControl::areas() const
{
    lumo::ControlAreaInput in;
    in.client = rect();
    in.direction = FRcType;
    in.style = FRcStyle;
    in.hasImageList = fImageList != nullptr;
    in.imageWidth = fImageList ? fImageList->imageSize().width() : 0;
    in.imageDraw = fImageDraw;
    in.textHeight = fontMetrics().height();
    return lumo::controlAreas(in);
}

// Two lines are possible only in the top-down direction; the caption counts as two-line when
// splitting it at the caption area's width leaves something for the second line.
bool TrRibbonControl::captionUsesTwoLines() const
{
    if (FRcType != rcdTopDown)
        return false;
    return !lumo::splitTwoLines(fontMetrics(), m_caption, areas().caption.width()).second.isEmpty();
}

// Reports the current size, so a layout that asks gets whatever size the control was last given.
QSize TrRibbonControl::sizeHint() const
{
    return size();
}

// The event is posted, so the group lays out after the current handler has returned, and Qt merges
// requests still waiting for the same widget. Several setters in a row therefore cost one layout.
// Under any other kind of parent nothing happens.
void TrRibbonControl::requestGroupLayout()
{
    if (qobject_cast<TrRibbonGroup *>(parentWidget()))
        QCoreApplication::postEvent(parentWidget(), new QEvent(QEvent::LayoutRequest));
}

// ---- hot state ----

bool TrRibbonControl::separateHotAreas() const
{
    // In these two styles the image part clicks while the caption part opens the menu, so each
    // part lights up by itself.
    return FRcStyle == rctCheckBoxDropdown || FRcStyle == rctDropdown;
}

void TrRibbonControl::setHot(bool image, bool caption)
{
    // Mouse moves come in constantly; without this test each one would cause a repaint.
    if (image == bHotImage && caption == bHotCaption)
        return;
    bHotImage = image;
    bHotCaption = caption;
    update();
}

void TrRibbonControl::updateHot(const QPoint &pos)
{
    if (!rect().contains(pos) || !isEnabled()) {
        setHot(false, false);
        return;
    }
    if (!separateHotAreas()) {
        setHot(true, true);
        return;
    }
    const ControlAreas a = areas();
    const bool inCaption = a.caption.contains(pos);
    // Where the two areas overlap the caption wins, in line with pressOpensMenu(), which tests the
    // caption alone.
    setHot(!inCaption && a.image.contains(pos), inCaption);
}

// ---- pointer ----

bool TrRibbonControl::pressOpensMenu(const QPoint &pos) const
{
    if (!m_popupMenu)
        return false;
    if (FRcStyle == rctDropdownList)
        return true;
    if (FRcStyle != rctCheckBoxDropdown && FRcStyle != rctDropdown)
        return false;
    return areas().caption.contains(pos);
}

void TrRibbonControl::showPopupMenu()
{
    // The signal handler and the menu's nested event loop can run code that deletes this control
    // or the menu, so both are watched and checked again before use.
    QPointer<TrRibbonControl> self(this);
    QPointer<QMenu> menu(m_popupMenu);
    fPopupMenu = true;
    // Painted at once rather than by update(), so the down look is on screen before the handler
    // runs and the menu opens.
    repaint();
    emit onBeforePopup(this);
    if (!self)
        return;
    if (menu)
        menu->exec(mapToGlobal(QPoint(0, height())));
    if (!self)
        return;
    fPopupMenu = false;
    // The pointer may have moved anywhere while the menu held the mouse, so the hot state is taken
    // afresh from the cursor position.
    updateHot(mapFromGlobal(QCursor::pos()));
    repaint();
}

void TrRibbonControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        TrCustomRibbonControl::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    // Comes first because paintArea() shows the pressed look only on a hot control.
    updateHot(pos);
    // Both opening branches return before bMouseDown is set, so the release that follows is not
    // taken as a click.
    if (pressOpensMenu(pos)) {
        showPopupMenu();
        return;
    }
    if (FRcStyle == rctDropdownControl && areas().caption.contains(pos)) {
        DropDown();
        return;
    }
    fLastFocused = QApplication::focusWidget();
    if (FRcStyle != rctControl)
        setFocus(Qt::MouseFocusReason);
    bMouseDown = true;
    // Remembers which part was pressed, so that in the split styles only that part is drawn down.
    m_pressInImage = areas().image.contains(pos) && !areas().caption.contains(pos);
    update();
}

void TrRibbonControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // a second press of a quick double click is one more press
    mousePressEvent(event);
}

void TrRibbonControl::mouseMoveEvent(QMouseEvent *event)
{
    updateHot(event->position().toPoint());
    TrCustomRibbonControl::mouseMoveEvent(event);
}

void TrRibbonControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !bMouseDown) {
        TrCustomRibbonControl::mouseReleaseEvent(event);
        return;
    }
    bMouseDown = false;
    // Releasing outside the control cancels the click. Dragging out and back in before the release
    // still clicks.
    const bool over = rect().contains(event->position().toPoint());
    update();
    if (over && isEnabled())
        Click();
}

void TrRibbonControl::leaveEvent(QEvent *event)
{
    setHot(false, false);
    TrCustomRibbonControl::leaveEvent(event);
}

void TrRibbonControl::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is ignored, so holding Space gives one click instead of toggling a check style
    // over and over.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && isEnabled()) {
        Click();
        return;
    }
    TrCustomRibbonControl::keyPressEvent(event);
}

// The state changes before the signal, so handlers read the new Checked value. A radio button that
// is already checked stays checked but still raises clicked.
void TrRibbonControl::Click()
{
    switch (FRcStyle) {
    case rctCheckButton:
    case rctCheckBox:
    case rctCheckBoxDropdown:
        setChecked(!FChecked);
        break;
    case rctRadioButton:
        setChecked(true);
        break;
    default:
        break;
    }
    emit clicked(this);
}

// ---- drop-down form ----

void TrRibbonControl::DropDown()
{
    if (!isEnabled())
        return;
    if (m_dropForm && m_dropForm->isVisible())
        return;
    // A press on the caption can itself deactivate and close an open form. Within 250 ticks of
    // that the request is dropped, so the press closes the form rather than reopening it: closed
    // at 1000, a press at 1100 is ignored and one at 1300 opens.
    if (m_dropForm && m_dropForm->DeActivateTime() != 0 &&
        TDropDownForm::tickCount() - m_dropForm->DeActivateTime() < 250)
        return;
    // The form is created at the first opening and reused afterwards, so closed is connected only
    // once.
    if (!m_dropForm) {
        m_dropForm = new TDropDownForm(this);
        connect(m_dropForm, &TDropDownForm::closed, this, &TrRibbonControl::onDropFormHidden);
    }
    m_dropForm->SizeMode = m_resizeMode;
    // Later choices override earlier ones: the control's width by 64, then the hosted widget's
    // size, then the user's size, and last a minimum of 80 x 50. A 60 wide control with neither of
    // the middle two gets 80 x 64.
    QSize size(width(), 64);
    if (m_dropDownControl) {
        m_dropDownControl->setParent(m_dropForm);
        size = m_dropDownControl->size();
    }
    if (m_dropWidth > 0 && m_dropHeight > 0)
        size = QSize(m_dropWidth, m_dropHeight);
    size = size.expandedTo(QSize(80, 50));
    m_dropForm->resize(size);
    if (m_dropDownControl) {
        m_dropDownControl->setGeometry(m_dropForm->rect());
        m_dropDownControl->show();
    }
    const QRect owner(mapToGlobal(QPoint(0, 0)), this->size());
    QScreen *screen = this->screen();
    const QRect work = screen ? screen->availableGeometry() : QRect(owner.topLeft(), size * 4);
    m_dropForm->move(TDropDownForm::placement(owner, size, work));
    // Set before show(), because onDropFormHidden() ignores a close that arrives while this is
    // false.
    FDroppedDown = true;
    m_dropForm->show();
    m_dropForm->raise();
    m_dropForm->activateWindow();
    if (m_dropDownControl)
        m_dropDownControl->setFocus(Qt::PopupFocusReason);
    else
        m_dropForm->setFocus(Qt::PopupFocusReason);
    update();
    emit dropDownControlShow(this);
}

// Only hides the form; FDroppedDown is cleared and dropDownControlHide raised in
// onDropFormHidden(), when the form reports closed.
void TrRibbonControl::DropDownHide()
{
    if (m_dropForm && m_dropForm->isVisible())
        m_dropForm->hide();
}

void TrRibbonControl::onDropFormHidden()
{
    if (!FDroppedDown)
        return;
    FDroppedDown = false;
    update();
    emit dropDownControlHide(this);
}

// ---- events ----

void TrRibbonControl::resizeEvent(QResizeEvent *event)
{
    TrCustomRibbonControl::resizeEvent(event);
    placeHosted();
    requestGroupLayout();
}

void TrRibbonControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Dropping the press here keeps a control that is disabled while held from clicking on
        // release, even if it has been enabled again by then.
        if (!isEnabled()) {
            bHotImage = bHotCaption = false;
            bMouseDown = false;
        }
        update();
    } else if (event->type() == QEvent::FontChange) {
        update();
    }
    TrCustomRibbonControl::changeEvent(event);
}

void TrRibbonControl::showEvent(QShowEvent *event)
{
    TrCustomRibbonControl::showEvent(event);
    // Spontaneous events come from the window system, for example when the window is restored; the
    // set of shown controls in the group has not changed then.
    if (!event->spontaneous())
        requestGroupLayout();
}

void TrRibbonControl::hideEvent(QHideEvent *event)
{
    TrCustomRibbonControl::hideEvent(event);
    setHot(false, false);
    bMouseDown = false;
    if (!event->spontaneous())
        requestGroupLayout();
}

// ---- drawing ----

void TrRibbonControl::paintArea(QPainter &p, const QRect &area, bool isImageArea, QColor &textColor)
{
    const bool enabled = isEnabled();
    bool hot = separateHotAreas() ? (isImageArea ? bHotImage : bHotCaption) : (bHotImage || bHotCaption);
    if (FRcStyle == rctCheckButton && FChecked)
        hot = true;
    // Needs the pointer still over the control, so dragging out shows it released although the
    // press is still held.
    bool pressedHere = bMouseDown && (bHotImage || bHotCaption);
    if (pressedHere && separateHotAreas())
        pressedHere = isImageArea == m_pressInImage;
    const bool checkedLook = FChecked && (FRcStyle == rctCheckButton || FRcStyle == rctCheckBoxDropdown);
    // An open menu marks both parts as down, except that the image part of rctDropdown stays
    // plain; an open drop-down form marks the caption only.
    bool menuLook =
        (fPopupMenu || (FDroppedDown && !isImageArea)) && !(FRcStyle == rctDropdown && isImageArea);
    QColor bg = m_color;
    textColor = m_fontColor;
    if (FRcStyle != rctControl) {
        if (enabled && (checkedLook || pressedHere || menuLook)) {
            bg = FDownColor;
            textColor = FDownFontColor;
        } else if (hot && enabled) {
            bg = FHotColor;
        }
    }
    if (!enabled)
        textColor = palette().color(QPalette::Disabled, QPalette::WindowText);
    p.fillRect(area, bg);
    p.setBrush(bg);
}

void TrRibbonControl::paintImage(QPainter &p, const QRect &area)
{
    if (FRcStyle == rctCheckBox || FRcStyle == rctRadioButton) {
        const lumo::GlyphState state = !isEnabled()                 ? lumo::GlyphState::Disabled
                                       : (bHotImage || bHotCaption) ? lumo::GlyphState::Hot
                                                                    : lumo::GlyphState::Normal;
        // Centres a 13 pixel glyph: in an area 60 wide starting at 0 the left edge is (60 - 13) /
        // 2 = 23.
        const QPoint tl(area.left() + (area.width() - 13) / 2, area.top() + (area.height() - 13) / 2);
        if (FRcStyle == rctCheckBox)
            lumo::drawCheckGlyph(p, tl, FChecked, state);
        else
            lumo::drawRadioGlyph(p, tl, FChecked, state);
        return;
    }
    // The normal list is required even when a hot list is set, since the hot list only replaces it
    // for hot or checked drawing.
    if (!fImageDraw || !fImageList || FImageIndex < 0)
        return;
    lumo::ImageList *list = fImageList;
    const bool hotNow = separateHotAreas() ? bHotImage : (bHotImage || bHotCaption);
    const bool checkedHot = FChecked && (FRcStyle == rctCheckButton || FRcStyle == rctCheckBoxDropdown);
    if (FHotImageList && (hotNow || checkedHot))
        list = FHotImageList;
    const QPixmap pm = isEnabled() ? list->image(FImageIndex) : list->greyed(FImageIndex);
    if (pm.isNull())
        return; // nothing to draw: the image is left out
    const QSize s = list->imageSize();
    p.drawPixmap(QRect(QPoint(area.left() + (area.width() - s.width()) / 2,
                              area.top() + (area.height() - s.height()) / 2),
                       s),
                 pm);
}

void TrRibbonControl::paintCaption(QPainter &p, const ControlAreas &a, bool &twoLines)
{
    twoLines = false;
    if (FRcType == rcdTopDown) {
        twoLines = drawTwoLineText(p, a.caption, m_caption);
        return;
    }
    // In the left-right direction this style shows just its drop mark, without text.
    if (FRcStyle == rctDropdown)
        return;
    QRect r = a.caption;
    if (m_hosted && m_hosted->isVisibleTo(this))
        r.setRight(std::max(r.left(), m_hosted->geometry().left() - 1));
    drawFittedText(p, r, m_caption, true);
}

void TrRibbonControl::paintDropMark(QPainter &p, const ControlAreas &a, bool twoLines, const QColor &color)
{
    if (!hasDropMark(FRcStyle))
        return;
    lumo::drawDropMark(p, lumo::dropMarkOrigin(a.caption, FRcType == rcdLeftRight || twoLines), color);
}

void TrRibbonControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    const ControlAreas a = areas();
    QColor imageText, captionText;
    if (a.image.isValid() && !a.image.isEmpty()) {
        paintArea(p, a.image, true, imageText);
        paintImage(p, a.image);
    }
    // The caption goes before the drop mark because drawing it determines whether the text took
    // two lines, which decides where the mark goes.
    paintArea(p, a.caption, false, captionText);
    p.setPen(captionText);
    bool twoLines = false;
    paintCaption(p, a, twoLines);
    paintDropMark(p, a, twoLines, captionText);
    const bool hot = bHotImage || bHotCaption || (FRcStyle == rctCheckButton && FChecked);
    if (isEnabled() && hot && FRcStyle != rctControl) {
        p.setPen(FDownColor);
        // paintArea() leaves a solid brush in the painter, which would make drawRect() fill over
        // the finished control.
        p.setBrush(Qt::NoBrush);
        // A one pixel outline extends one pixel beyond the given width and height, so a 60 x 80
        // control passes 59 x 79 to keep the right and bottom edges inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
