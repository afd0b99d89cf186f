#include "controls/TrMDIChildGuideDock.h"

#include "controls/ImageList.h"
#include "controls/TfGuideForm.h"
#include "controls/TrCustomQAT.h"

#include <QAction>
#include <QChildEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

TrMDIChildGuideDock::TrMDIChildGuideDock(QWidget *owner) : TrMDIChildGuide(owner), m_poll(new QTimer(this))
{
    m_poll->setInterval(30);
    connect(m_poll, &QTimer::timeout, this, [this] { dockTrack(false); });
}

TrMDIChildGuideDock::~TrMDIChildGuideDock()
{
    delete m_button.data();
}

void TrMDIChildGuideDock::setGuideMDIDockAssist(bool v)
{
    if (m_assist != v) {
        m_assist = v;
        linkCaptionBar();
    }
}

void TrMDIChildGuideDock::setGuideMDIDockDockButton(bool v)
{
    if (m_dockButton != v) {
        m_dockButton = v;
        placeDockButton();
    }
}

void TrMDIChildGuideDock::subWindowAttached()
{
    linkCaptionBar();
}

bool TrMDIChildGuideDock::eventFilter(QObject *watched, QEvent *event)
{
    // A caption bar added to the owner later is linked once it is fully made.
    if (watched == owner() && event->type() == QEvent::ChildAdded)
        QTimer::singleShot(0, this, &TrMDIChildGuideDock::linkCaptionBar);
    if (watched == owner() && event->type() == QEvent::Resize)
        placeDockButton();
    // The window manager moves a detached window: the drag may lead over the main window.
    if (watched == owner() && event->type() == QEvent::Move && m_detached && !m_dockPending && !m_following) {
        if (owner()->size() == m_trackSize)
            dockTrack(true);
        m_trackSize = owner()->size();
    }
    return TrMDIChildGuide::eventFilter(watched, event);
}

// The pin is the caption bar's extra command, shown only while the assist is on.
void TrMDIChildGuideDock::linkCaptionBar()
{
    if (!owner())
        return;
    const auto bars = owner()->findChildren<TrCustomQAT *>(QString(), Qt::FindDirectChildrenOnly);
    for (TrCustomQAT *bar : bars) {
        if (m_assist) {
            QPointer<TrMDIChildGuideDock> self(this);
            bar->ExtraCommandDraw = [self](QPainter &p, const QRect &r, TQATButtonState) {
                if (self)
                    self->drawPin(p, r, false);
            };
            bar->ExtraCommandClick = [self] {
                if (self)
                    QTimer::singleShot(0, self, &TrMDIChildGuideDock::doDetach);
            };
        } else {
            bar->ExtraCommandDraw = nullptr;
            bar->ExtraCommandClick = nullptr;
        }
        bar->setExtraCommand(m_assist);
    }
}

void TrMDIChildGuideDock::drawPin(QPainter &p, const QRect &r, bool attach) const
{
    const int index = attach ? GuideMDIDockAttachIndex : GuideMDIDockDetachIndex;
    if (GuideMDIDockImage && GuideMDIDockImage->isValidIndex(index)) {
        const QPixmap pm = GuideMDIDockImage->image(index);
        p.drawPixmap(r.left() + (r.width() - pm.width()) / 2, r.top() + (r.height() - pm.height()) / 2, pm);
        return;
    }
    // A push pin on a 16-unit grid: head, body, needle; upright when attached, tilted when it detaches.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center() + QPointF(0.5, 0.5));
    if (!attach)
        p.rotate(45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-3, -7, 6, 7));
    p.drawLine(QPointF(-5, 0), QPointF(5, 0));
    p.drawLine(QPointF(0, 0), QPointF(0, 7));
    p.restore();
}

void TrMDIChildGuideDock::doDetach()
{
    QMdiSubWindow *sub = subWindow();
    QWidget *form = owner();
    if (!sub || !form || m_detached)
        return;
    emit OnGuideMDIDockBeforeDetach(this);
    m_area = sub->mdiArea();
    m_detachedPlace = sub->isMaximized() || sub->isMinimized() ? sub->normalGeometry() : sub->geometry();
    if (!m_detachedPlace.isValid())
        m_detachedPlace = sub->geometry();
    m_detachedState = sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
    const QRect screenPlace(form->mapToGlobal(QPoint(0, 0)), form->size());
    m_detached = true;
    sub->setWidget(nullptr); // the form leaves the sub-window as a top-level window
    sub->close();
    form->setParent(nullptr, Qt::Window);
    form->setGeometry(screenPlace);
    form->setWindowState(m_detachedState);
    form->show();
    m_trackSize = form->size();
    m_wasDown = true; // the press on the pin is not a drag
    m_poll->start();
    placeDockButton();
}

void TrMDIChildGuideDock::doAttach()
{
    attachAt(m_detachedPlace, m_detachedState);
}

void TrMDIChildGuideDock::attachAt(const QRect &place, Qt::WindowStates state)
{
    QWidget *form = owner();
    if (!m_detached || !form || !m_area)
        return;
    m_poll->stop();
    m_dockPending = false;
    m_dragging = false;
    m_following = false;
    m_detached = false;
    delete m_button.data();
    QMdiArea *area = m_area;
    form->hide();
    form->setWindowState(Qt::WindowNoState);
    QMdiSubWindow *sub = area->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The program's own actions hold the window shortcuts; the sub-window's menu claims none.
    if (QMenu *menu = sub->systemMenu()) {
        for (QAction *item : menu->actions())
            item->setShortcuts({});
    }
    form->show();
    sub->show();
    sub->setGeometry(place);
    if (state.testFlag(Qt::WindowMaximized))
        sub->showMaximized();
    else if (state.testFlag(Qt::WindowMinimized))
        sub->showMinimized();
    area->setActiveSubWindow(sub);
    emit OnGuideMDIDockDrop(this);
}

void TrMDIChildGuideDock::placeDockButton()
{
    QWidget *form = owner();
    if (!form || !m_detached || !m_dockButton) {
        delete m_button.data();
        return;
    }
    if (!m_button) {
        m_button = new QToolButton(form);
        m_button->setObjectName(QStringLiteral("guideDockButton"));
        m_button->setAutoRaise(true);
        m_button->setToolTip(tr("Dock"));
        QPixmap pin(16, 16);
        pin.fill(Qt::transparent);
        QPainter p(&pin);
        drawPin(p, pin.rect(), true);
        p.end();
        m_button->setIcon(QIcon(pin));
        connect(m_button, &QToolButton::clicked, this, &TrMDIChildGuideDock::doAttach);
    }
    const QSize size = GuideMDIDockImage ? GuideMDIDockImage->imageSize() : QSize(16, 16);
    m_button->setGeometry(QRect(QPoint(form->width() - size.width(), 0), size));
    m_button->raise();
    m_button->show();
}

void TrMDIChildGuideDock::dockTrack(bool moved)
{
    QWidget *form = owner();
    if (!m_detached || !m_assist || !form || !m_area) {
        m_poll->stop();
        return;
    }
    const lumo::PointerState pointer = PointerProbe();
    const bool down = pointer.buttons.testFlag(Qt::LeftButton);
    const bool pressed = down && !m_wasDown;
    m_wasDown = down;
    if (m_dockPending) {
        if (!down) {
            if (TfGuideForm *overlay = TfGuideForm::instance())
                overlay->hideOverlay();
            if (overMainWindow(pointer.pos)) {
                attachAt(dropPlace(pointer.pos), Qt::WindowNoState);
                return;
            }
            leaveDock(pointer.pos); // released where it may no longer dock
        } else if (!overMainWindow(pointer.pos)) {
            leaveDock(pointer.pos);
        }
        return;
    }
    // A window the user closed (hidden) or minimised is not dragged anywhere.
    if (!down || !form->isVisible() || form->isMinimized()) {
        m_dragging = false;
        m_following = false;
        m_entering = false;
        return;
    }
    if (!m_dragging) {
        // The window manager moves the window: it reports the moves, or (some only at the end) the press came
        // on the window's title band.
        if (!moved && !(pressed && titleBand().contains(pointer.pos)))
            return;
        m_dragging = true;
        m_grab = pointer.pos - form->pos();
    }
    if (m_following)
        form->move(pointer.pos - m_grab);
    else if (moved)
        m_grab = pointer.pos - form->pos();
    // Docking is offered when the drag comes over the main window from outside, once each time.
    if (!overMainWindow(pointer.pos)) {
        m_entering = true;
    } else if (std::exchange(m_entering, false)) {
        bool canDock = true;
        emit OnGuideMDIDockAble(this, &canDock);
        if (canDock && m_detached) {
            m_dockPending = true;
            m_following = false;
            form->hide();
            showDockPreview();
        }
    }
}

// The band of the window manager's frame above the detached window's client, where a press moves the window.
QRect TrMDIChildGuideDock::titleBand() const
{
    const QWidget *form = owner();
    if (!form)
        return {};
    const QRect frame = form->frameGeometry();
    const QRect client = form->geometry();
    return QRect(client.left(), frame.top(), client.width(), client.top() - frame.top());
}

bool TrMDIChildGuideDock::overMainWindow(QPoint global) const
{
    QWidget *main = m_area ? m_area->window() : nullptr;
    return main && main != owner() && main->isVisible() && !main->isMinimized() &&
           main->rect().contains(main->mapFromGlobal(global));
}

// The whole free area: the window goes there as a whole.
void TrMDIChildGuideDock::showDockPreview()
{
    TfGuideForm *overlay = TfGuideForm::instance();
    if (!overlay || !m_area)
        return;
    const QRect free = m_area->viewport()->rect();
    overlay->setAlpha(GuideAlpha);
    overlay->setPreview(QRect(QPoint(0, 0), free.size()), GuideColor, GuideEdgeColor);
    overlay->showOver(m_area, QRect(free.topLeft(), free.size() + QSize(2, 2)));
    QPointer<TrMDIChildGuideDock> self(this);
    overlay->setButtonProbe([self] { return self ? self->PointerProbe().buttons : Qt::MouseButtons(); });
}

// The pointer left the main window while the window was hidden over it: the window shows again under the
// pointer and, while the button is held, follows it (the window manager's own move ended with the hide).
void TrMDIChildGuideDock::leaveDock(QPoint global)
{
    m_dockPending = false;
    if (TfGuideForm *overlay = TfGuideForm::instance())
        overlay->hideOverlay();
    emit OnGuideMDIDockCancel(this);
    QWidget *form = owner();
    if (!m_detached || !form)
        return;
    m_following = true; // before the move, whose event must not start a drag of its own
    form->move(global - m_grab);
    form->show();
    m_trackSize = form->size();
}

// Dropped over the main window: the sub-window, at the size it had in the area, goes where the window's frame
// was, with its caption inside the free area.
QRect TrMDIChildGuideDock::dropPlace(QPoint global) const
{
    const QRect free = m_area->viewport()->rect();
    const QPoint frameTopLeft = m_area->viewport()->mapFromGlobal(global - m_grab);
    QRect place(frameTopLeft, m_detachedPlace.size());
    place.moveLeft(
        std::clamp(place.left(), free.left() - place.width() / 2, free.right() - place.width() / 2));
    place.moveTop(std::clamp(place.top(), free.top(), std::max(free.top(), free.bottom() - 30)));
    return place;
}
