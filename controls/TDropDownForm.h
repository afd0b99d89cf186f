#pragma once
// The borderless popup of a drop-down-control ribbon control. It hosts the control's drop-down widget, can be
// sized at its right and bottom edges, and remembers when it was last closed so that the press that closed it
// does not open it again at once.
#include "controls/RibbonTypes.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class TrRibbonControl;

class TDropDownForm : public QWidget {
    Q_OBJECT
public:
    explicit TDropDownForm(TrRibbonControl *owner);

    TrRibbonControl *dropDownOwner() const { return m_owner; }
    bool BlockActivate = false;
    bool CancelOnDeActivate = true;
    TrRibbonDropDownControlResizeMode SizeMode = rddcrmBoth;
    // Monotonic milliseconds of the last close, 0 before the first.
    qint64 DeActivateTime() const { return m_deactivateTime; }
    // Called while the user drags a sizing edge with the proposed size; may change it.
    std::function<void(QSize &size)> OnSizing;

    // Where a form of size opens for an owner rectangle (global coordinates) inside a work area: below the
    // owner (top at its bottom - 1), above it when it would leave the area at the bottom, moved left to stay
    // inside the area.
    static QPoint placement(const QRect &owner, const QSize &size, const QRect &workArea);
    // Which sizing edge a point is on: 0 none, 1 right, 2 bottom, 3 bottom-right corner, filtered by
    // SizeMode.
    int sizingEdge(const QPoint &pos) const;

    static qint64 tickCount();

signals:
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TrRibbonControl *m_owner;
    qint64 m_deactivateTime = 0;
    int m_sizing = 0;
    QPoint m_pressPos;
    QSize m_pressSize;
};
