/*
 * Runs a popup window that can be dragged larger or smaller at its right and bottom edges. A press
 * stores the edge, the cursor position and the size; each move works out a new size from those,
 * and the release hands the result to the owner control. Closing by Escape goes through
 * hideEvent(), which stamps the time and emits closed().
 */
#include "controls/TDropDownForm.h"

#include "controls/TrRibbonControl.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kEdge = 4;
constexpr int kCorner = 10;
} // namespace

TDropDownForm::TDropDownForm(TrRibbonControl *owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint), m_owner(owner)
{
    // A popup window: it is top-most, and a press outside it closes it. Its shadow is the window system's.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(80, 50);
    if (owner && owner->window())
        setFont(owner->window()->font());
}

qint64 TDropDownForm::tickCount()
{
    // The clock starts at the first call, so its values only compare with others from this
    // function.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed() + 1; // never 0, which stands for "never closed"
}

QPoint TDropDownForm::placement(const QRect &owner, const QSize &size, const QRect &workArea)
{
    int x = owner.left();
    // bottom() is the last row inside: an owner with top 100 and height 20 has bottom() 119, so
    // the form's first row covers the owner's last one.
    int y = owner.bottom() + 1 - 1; // top at the owner's bottom - 1
    if (y + size.height() > workArea.bottom() + 1)
        y = owner.top() - size.height();
    if (x + size.width() > workArea.right() + 1)
        x = workArea.right() + 1 - size.width();
    // Runs after the right-hand limit, so a form wider than the work area lines up with its left
    // side.
    if (x < workArea.left())
        x = workArea.left();
    return {x, y};
}

int TDropDownForm::sizingEdge(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return 0;
    const bool canW = SizeMode == rddcrmWidth || SizeMode == rddcrmBoth;
    const bool canH = SizeMode == rddcrmHeight || SizeMode == rddcrmBoth;
    const bool nearRight = pos.x() >= width() - kEdge;
    const bool nearBottom = pos.y() >= height() - kEdge;
    const bool inCorner = pos.x() >= width() - kCorner && pos.y() >= height() - kCorner;
    // Tested before the edges, whose strips run into the corner square. With only one direction
    // allowed, the point falls through to that edge.
    if (inCorner && canW && canH)
        return 3;
    if (nearRight && canW)
        return 1;
    if (nearBottom && canH)
        return 2;
    return 0;
}

void TDropDownForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Stamped before closed() is emitted, so a handler already reads the new time.
    m_deactivateTime = tickCount();
    m_sizing = 0;
    emit closed();
}

void TDropDownForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(QColor(160, 160, 160));
    // A one-pixel pen draws one pixel past the rectangle's right and bottom, hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TDropDownForm::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (!rect().contains(pos)) {
        QWidget::mousePressEvent(event); // Qt closes the popup
        return;
    }
    m_sizing = event->button() == Qt::LeftButton ? sizingEdge(pos) : 0;
    m_pressPos = event->globalPosition().toPoint();
    m_pressSize = size();
}

void TDropDownForm::mouseMoveEvent(QMouseEvent *event)
{
    if (m_sizing == 0) {
        switch (sizingEdge(event->position().toPoint())) {
        case 1:
            setCursor(Qt::SizeHorCursor);
            break;
        case 2:
            setCursor(Qt::SizeVerCursor);
            break;
        case 3:
            setCursor(Qt::SizeFDiagCursor);
            break;
        default:
            unsetCursor();
        }
        return;
    }
    const QPoint d = event->globalPosition().toPoint() - m_pressPos;
    // Always starts from the size at the press: 200x150 dragged by (30, -20) at the corner gives
    // 230x130.
    QSize s = m_pressSize;
    if (m_sizing == 1 || m_sizing == 3)
        s.setWidth(s.width() + d.x());
    if (m_sizing == 2 || m_sizing == 3)
        s.setHeight(s.height() + d.y());
    if (OnSizing)
        OnSizing(s);
    // Applied after OnSizing, so the callback cannot go below the minimum either.
    s = s.expandedTo(minimumSize());
    resize(s);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setGeometry(rect());
}

void TDropDownForm::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_sizing != 0 && m_owner)
        m_owner->setDropDownSize(width(), height());
    m_sizing = 0;
    QWidget::mouseReleaseEvent(event);
}

void TDropDownForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}
