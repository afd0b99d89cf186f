#pragma once
// Keeps the keyboard focus of a multiple-document area with its active child, so that only the user's choice
// (a click into a child, a tab of the window list, a window command) changes the active child.
//
// Giving the focus to a child activates it. Qt hands the focus on by itself whenever the focus widget is
// hidden (a ribbon page switched away, a group scrolled out at a small window size, a popup panel closed) or
// a window gets the activation back without a focus widget to return to: it takes the next widget of the tab
// chain, which is easily the first child rather than the active one. Here only the active child is in the
// tab chain (the others take the focus by click alone), and handBack() returns focus that has nowhere left
// to go to the active child.
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace lumo {

class ActiveChildFocus : public QObject {
    Q_OBJECT
public:
    ActiveChildFocus(QMdiArea *area, QObject *parent);

    // When the focus widget is gone or hidden, gives the focus to the active child and answers true.
    bool handBack();

private:
    void follow(QMdiSubWindow *active);

    QPointer<QMdiArea> m_area;
};

} // namespace lumo
