#pragma once
// While a host (the ribbon) shows the window buttons of a multiple-document area's maximised child in its own
// row, the maximised child shows no caption band of its own: one set of window buttons, not two. A child
// returns to its caption as soon as it is no longer maximised or the host stops showing the buttons (hidden,
// or its buttons switched off). Children that carry no platform caption (frameless by their own choice) are
// left alone.
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace lumo {

class MaximisedChildCaption : public QObject {
    Q_OBJECT
public:
    explicit MaximisedChildCaption(QObject *parent);

    void setArea(QMdiArea *area);
    // Whether the host shows the buttons of a maximised child now.
    void setHostShowsButtons(bool shows);
    // Brings every child's caption in line with its state.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QMdiSubWindow *child);
    void childStateChanged();
    void apply(QMdiSubWindow *child);

    QPointer<QMdiArea> m_area;
    QPointer<QObject> m_viewport;
    bool m_hostShows = false;
};

} // namespace lumo
