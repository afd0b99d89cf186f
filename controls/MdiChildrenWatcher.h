#pragma once
// Tells, once per burst and after the events have been handled, that the children of a multiple-document
// area were created, closed, shown, hidden, activated or changed their window state.
#include <QObject>
#include <QPointer>
#include <QWidget>

class QMdiArea;

namespace lumo {

class MdiChildrenWatcher : public QObject {
    Q_OBJECT
public:
    MdiChildrenWatcher(QMdiArea *area, QObject *parent);

    QMdiArea *area() const { return m_area; }

signals:
    // Queued: emitted from the event loop after the change.
    void childrenChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void watchChildren();

    QPointer<QMdiArea> m_area;
    // Compared in the event filter, which may run while the area is being destroyed; a QWidget pointer
    // stays valid to compare until then, where a QMdiArea pointer would no longer be.
    QPointer<QWidget> m_viewport;
    bool m_scheduled = false;
};

} // namespace lumo
