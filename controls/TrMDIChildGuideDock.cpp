#include "controls/TrMDIChildGuideDock.h"

#include "controls/ImageList.h"
#include "controls/TrCustomQAT.h"

#include <QAction>
#include <QChildEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

TrMDIChildGuideDock::TrMDIChildGuideDock(QWidget *owner) : TrMDIChildGuide(owner)
{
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
    placeDockButton();
}

void TrMDIChildGuideDock::doAttach()
{
    QWidget *form = owner();
    if (!m_detached || !form || !m_area)
        return;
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
    sub->setGeometry(m_detachedPlace);
    if (m_detachedState.testFlag(Qt::WindowMaximized))
        sub->showMaximized();
    else if (m_detachedState.testFlag(Qt::WindowMinimized))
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
        m_button->setToolTip(QStringLiteral("Dock"));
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
