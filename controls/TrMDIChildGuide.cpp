#include "controls/TrMDIChildGuide.h"

#include "controls/ControlColor.h"
#include "controls/TfGuideForm.h"
#include "controls/TrCustomQAT.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVariant>

#include <utility>

using lumo::CaptionHit;

TrMDIChildGuide::TrMDIChildGuide(QWidget *owner) : QObject(owner), m_owner(owner)
{
    GuideColor = lumo::controlColor(15848889);
    GuideEdgeColor = lumo::controlColor(14920563);
    TfGuideForm::acquire();
    if (owner)
        owner->installEventFilter(this);
    attach();
}

TrMDIChildGuide::~TrMDIChildGuide()
{
    detach();
    TfGuideForm::release();
}

void TrMDIChildGuide::setActivate(bool v)
{
    if (m_activate == v)
        return;
    m_activate = v;
    if (!v)
        setSnapWork(cgswNone);
}

void TrMDIChildGuide::attach()
{
    auto *sub = m_owner ? qobject_cast<QMdiSubWindow *>(m_owner->parentWidget()) : nullptr;
    if (sub == m_sub)
        return;
    detach();
    m_sub = sub;
    m_subObject = sub;
    if (sub) {
        sub->installEventFilter(this);
        subWindowAttached();
    }
}

void TrMDIChildGuide::detach()
{
    // Through its QObject: the sub-window may be in the middle of its destruction.
    if (QObject *sub = m_subObject.data())
        sub->removeEventFilter(this);
    m_sub = nullptr;
    m_subObject = nullptr;
    m_leftDown = false;
    m_dragging = false;
}

QRect TrMDIChildGuide::freeArea() const
{
    QMdiArea *area = mainArea();
    return area ? area->viewport()->rect() : QRect();
}

CaptionHit TrMDIChildGuide::hitOf(QPoint pos) const
{
    if (!m_sub)
        return CaptionHit::Nowhere;
    if (m_owner) {
        const auto bars = m_owner->findChildren<TrCustomQAT *>(QString(), Qt::FindDirectChildrenOnly);
        for (const TrCustomQAT *bar : bars) {
            if (bar->drawing())
                return bar->hitTest(pos);
        }
    }
    // The sub-window's own title bar: its style's title height and frame width, its buttons.
    QStyleOptionTitleBar option;
    option.initFrom(m_sub);
    option.titleBarFlags = m_sub->windowFlags();
    option.titleBarState = m_sub->windowState();
    lumo::CaptionMetrics m;
    m.frame = m_sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, m_sub);
    m.band = std::max(0, m_sub->contentsMargins().top() - m.frame);
    lumo::CaptionShape shape;
    shape.size = m_sub->size();
    shape.sizeable = !m_sub->isMaximized() && !m_sub->isMinimized();
    lumo::CaptionLayout layout;
    layout.band = QRect(m.frame, m.frame, shape.size.width() - 2 * m.frame, m.band);
    option.rect = QRect(0, 0, shape.size.width(), m_sub->contentsMargins().top());
    const QStyle::SubControl control =
        m_sub->style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, pos, m_sub);
    if (control != QStyle::SC_None && control != QStyle::SC_TitleBarLabel && layout.band.contains(pos))
        return CaptionHit::Object;
    return lumo::captionHitTest(layout, shape, m, pos);
}

TrMDIChildGuide *TrMDIChildGuide::of(QMdiSubWindow *sub)
{
    QWidget *form = sub ? sub->widget() : nullptr;
    return form ? form->findChild<TrMDIChildGuide *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TrMDIChildGuide::endSnap()
{
    fFrmZoom = false;
    fFrmZoomRestore = false;
    m_unsnapOnRestore = false;
    m_restorePending = false;
}

static bool isGuideEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::WindowStateChange:
        return true;
    default:
        return false;
    }
}

bool TrMDIChildGuide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_owner) {
        if (event->type() == QEvent::ParentChange)
            attach();
        return false;
    }
    // Only pointer and window-state events concern the guide. Anything else is let through before the
    // sub-window is looked at: children removed while it is being destroyed send events to a sub-window that
    // is no longer one.
    if (!isGuideEvent(event->type()) || watched != m_subObject || !qobject_cast<QMdiSubWindow *>(watched) ||
        bInWork)
        return false;
    return subWindowEvent(event);
}

bool TrMDIChildGuide::subWindowEvent(QEvent *event)
{
    QMdiArea *area = mainArea();
    if (!area)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        press(e->position().toPoint(), area->viewport()->mapFromGlobal(e->globalPosition().toPoint()));
        return false;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (!m_dragging || !e->buttons().testFlag(Qt::LeftButton))
            return false;
        return moveStep(area->viewport()->mapFromGlobal(e->globalPosition().toPoint()));
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        release(area->viewport()->mapFromGlobal(e->globalPosition().toPoint()));
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto *e = static_cast<QMouseEvent *>(event);
        return e->button() == Qt::LeftButton && doubleClick(e->position().toPoint());
    }
    case QEvent::WindowStateChange: {
        // A snapped child that is maximised restores to its unsnapped bounds.
        const auto *e = static_cast<QWindowStateChangeEvent *>(event);
        const bool wasMax = e->oldState().testFlag(Qt::WindowMaximized);
        const bool isMax = m_sub->windowState().testFlag(Qt::WindowMaximized);
        if (!wasMax && isMax && fFrmZoom) {
            fFrmZoom = false;
            m_unsnapOnRestore = true;
        } else if (wasMax && !isMax && m_unsnapOnRestore) {
            m_unsnapOnRestore = false;
            if (!m_sub->windowState().testFlag(Qt::WindowMinimized)) {
                m_restorePending = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (std::exchange(m_restorePending, false))
                            placeChild(m_sub, fFrmRect);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
    case QEvent::Move:
    case QEvent::Resize:
        placedElsewhere();
        return false;
    default:
        return false;
    }
}

void TrMDIChildGuide::press(const QPoint &pos, const QPoint &areaPos)
{
    m_leftDown = true;
    fHitTest = hitOf(pos);
    m_dragging = false;
    if (!m_activate || (fHitTest != CaptionHit::Caption && fHitTest != CaptionHit::Top))
        return;
    if (m_sub->isMaximized() || m_sub->isMinimized())
        return;
    fWorkAreaOrig = freeArea();
    fWorkArea = fWorkAreaOrig.translated(-fWorkAreaOrig.topLeft());
    fDownR = m_sub->width() > 0 ? double(pos.x()) / m_sub->width() : 0;
    m_pressY = pos.y();
    m_lastPoint = areaPos;
    fFrmZoomRestore = false;
    m_dragging = true;
    if (fHitTest == CaptionHit::Caption)
        captionPressed(areaPos);
}

bool TrMDIChildGuide::moveStep(const QPoint &areaPos)
{
    if (captionDragStep(areaPos))
        return true;
    if (areaPos == m_lastPoint)
        return false;
    m_lastPoint = areaPos;
    // The step that takes a snapped child away also looks for a target: a quick drag may come as one step.
    const bool away = fHitTest == CaptionHit::Caption && fFrmZoom;
    if (away)
        dragAway(areaPos);
    const lumo::GuideDrag drag =
        fHitTest == CaptionHit::Caption ? lumo::GuideDrag::Caption : lumo::GuideDrag::TopBorder;
    setSnapWork(m_leftDown ? lumo::snapTarget(fWorkAreaOrig, areaPos, drag) : cgswNone);
    fSnapPoint = areaPos;
    return away;
}

// The first step away from a snapped place: the child gets its old size back, under the pointer at the same
// relative place on the caption, and the sub-window's own move goes on from there.
void TrMDIChildGuide::dragAway(const QPoint &areaPos)
{
    fFrmZoom = false;
    fFrmZoomRestore = true;
    placeChild(m_sub, lumo::dragAwayRect(fFrmRect.size(), areaPos, fDownR, m_pressY));
    const QPoint local = m_sub->mapFromParent(areaPos);
    const QPointF global(m_sub->mapToGlobal(local));
    // A hover tells the sub-window that the pointer is on its caption, the press starts its move there. Both
    // go to the sub-window itself, past the caption bar, even where they land on a button.
    QMouseEvent hover(QEvent::MouseMove, QPointF(local), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent restart(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    bInWork = true;
    m_sub->setProperty("lumoGuideInWork", true);
    QCoreApplication::sendEvent(m_sub, &hover);
    QCoreApplication::sendEvent(m_sub, &restart);
    m_sub->setProperty("lumoGuideInWork", false);
    bInWork = false;
}

void TrMDIChildGuide::release(const QPoint &areaPos)
{
    m_leftDown = false;
    if (!m_dragging)
        return;
    m_dragging = false;
    fFrmZoomRestore = false;
    if (captionReleased(areaPos)) {
        setSnapWork(cgswNone);
        return;
    }
    const TCGSnapWork target = fSnapWork;
    setSnapWork(cgswNone);
    if (target == cgswNone)
        return;
    const QRect preview =
        lumo::snapPreview(target, fWorkArea.size(), m_sub->x() - fWorkAreaOrig.left(), m_sub->width());
    snapTo(preview.translated(fWorkAreaOrig.topLeft()));
}

bool TrMDIChildGuide::doubleClick(const QPoint &pos)
{
    if (!m_activate || m_sub->isMaximized() || m_sub->isMinimized())
        return false;
    const CaptionHit hit = hitOf(pos);
    const bool horizontal = hit == CaptionHit::Left || hit == CaptionHit::Right;
    const bool vertical = hit == CaptionHit::Top || hit == CaptionHit::Bottom;
    if (hit != CaptionHit::Caption && !horizontal && !vertical)
        return false;
    if (fFrmZoom) {
        fFrmZoom = false;
        placeChild(m_sub, fFrmRect);
        return true;
    }
    if (hit == CaptionHit::Caption)
        return false; // the sub-window maximises itself
    const QRect free = freeArea();
    snapTo(horizontal ? lumo::stretchToFullWidth(m_sub->geometry(), free)
                      : lumo::stretchToFullHeight(m_sub->geometry(), free));
    return true;
}

// A move or size the guide did not make itself (the user's frame, cascade, a chooser box, the program): a
// snapped child that is no longer where the guide put it is no longer snapped. Minimising and restoring
// brings it back to the same place, and it stays snapped.
void TrMDIChildGuide::placedElsewhere()
{
    if (!fFrmZoom || m_sub->isMinimized() || m_sub->isMaximized())
        return;
    if (m_sub->geometry() != m_snappedAt)
        endSnap();
}

void TrMDIChildGuide::snapTo(const QRect &geometry)
{
    if (!m_sub)
        return;
    // Snapped again from a snapped place (a chooser slot): the bounds to return to stay the unsnapped ones.
    if (!fFrmZoom)
        fFrmRect = m_sub->geometry();
    fFrmZoom = true;
    placeChild(m_sub, geometry);
    m_snappedAt = m_sub->geometry();
}

void TrMDIChildGuide::placeChild(QMdiSubWindow *child, const QRect &geometry)
{
    if (!child)
        return;
    bInWork = true;
    if (child->isMaximized() || child->isMinimized())
        child->showNormal();
    child->setGeometry(geometry);
    // The sub-window's move and size regions follow at once (it would wait for a timer otherwise).
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(child, &relayout);
    bInWork = false;
}

void TrMDIChildGuide::setSnapWork(TCGSnapWork target)
{
    if (target == fSnapWork)
        return;
    fSnapWork = target;
    TfGuideForm *overlay = TfGuideForm::instance();
    if (!overlay)
        return;
    if (target == cgswNone) {
        overlay->hideOverlay();
        return;
    }
    QRect placed = fWorkAreaOrig;
    placed.setSize(placed.size() + QSize(2, 2));
    overlay->setAlpha(GuideAlpha);
    overlay->setPreview(
        lumo::snapPreview(target, fWorkArea.size(), m_sub->x() - fWorkAreaOrig.left(), m_sub->width()),
        GuideColor, GuideEdgeColor);
    overlay->showOver(mainArea(), placed);
}
