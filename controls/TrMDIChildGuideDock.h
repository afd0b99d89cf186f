#pragma once
// The detach-and-dock level of the snap guide. While GuideMDIDockAssist is on, the child's caption bar (a
// TrCustomQAT of the same owner) shows a pin as its extra command; clicking it detaches the child into a
// top-level window at the same screen place and state. doAttach docks it back into its area at the same place
// relative to the area and in the same state; with GuideMDIDockDockButton the detached window carries a small
// pin button at its top right that does so. Dragging the detached window from outside over the main window
// docks it too: while OnGuideMDIDockAble lets it dock there, the window hides and the overlay covers the free
// area; a release there docks it where it was dropped, leaving again brings the window back under the
// pointer.
#include "controls/ImageList.h"
#include "controls/TrMDIChildGuide.h"
#include "controls/TrNeoTabControl.h"

#include "platform/SystemPointer.h"

#include <QPointer>

#include <functional>

class QTimer;
class QToolButton;
class TrCustomQAT;

class TrMDIChildGuideDock : public TrMDIChildGuide {
    Q_OBJECT
public:
    explicit TrMDIChildGuideDock(QWidget *owner);
    ~TrMDIChildGuideDock() override;

    bool GuideMDIDockAssist() const { return m_assist; }
    void setGuideMDIDockAssist(bool v);
    bool GuideMDIDockDockButton() const { return m_dockButton; }
    void setGuideMDIDockDockButton(bool v);
    // Pin glyphs from an image list; -1 (or no list) draws the pin.
    QPointer<lumo::ImageList> GuideMDIDockImage;
    int GuideMDIDockAttachIndex = -1;
    int GuideMDIDockDetachIndex = -1;

    void doDetach();
    void doAttach();
    bool isDetached() const { return m_detached; }
    // A detached window dragged over the main window, hidden, that a release there docks.
    bool dockPending() const { return m_dockPending; }
    // The pointer as the window system reports it (the window manager holds it while it moves the detached
    // window); replaceable for tests.
    std::function<lumo::PointerState()> PointerProbe = lumo::systemPointer;

    // The window-list tab strip that offered itself as this child's dock target.
    TrNeoTabControl *dockTarget() const { return m_dockTarget; }
    void setDockTarget(TrNeoTabControl *tabs) { m_dockTarget = tabs; }

signals:
    void OnGuideMDIDockAble(QObject *sender, bool *canDock);
    void OnGuideMDIDockBeforeDetach(QObject *sender);
    void OnGuideMDIDockDrop(QObject *sender);
    void OnGuideMDIDockCancel(QObject *sender);

protected:
    void subWindowAttached() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void linkCaptionBar();
    void drawPin(QPainter &p, const QRect &r, bool attach) const;
    void placeDockButton();
    void attachAt(const QRect &place, Qt::WindowStates state);
    // One step of dragging the detached window: on its moves and on a poll of the pointer while it floats.
    // moved: the window system reported a move of the detached window.
    void dockTrack(bool moved);
    QRect titleBand() const;
    bool overMainWindow(QPoint global) const;
    void showDockPreview();
    void leaveDock(QPoint global);
    QRect dropPlace(QPoint global) const;

    bool m_assist = true;
    bool m_dockButton = false;
    bool m_detached = false;
    QPointer<QMdiArea> m_area; // the area a detached child came from
    QRect m_detachedPlace;     // its bounds there
    Qt::WindowStates m_detachedState;
    QPointer<QToolButton> m_button;
    QPointer<TrNeoTabControl> m_dockTarget;
    QTimer *m_poll = nullptr;
    bool m_dockPending = false;
    bool m_wasDown = false;   // the left button at the last step
    bool m_dragging = false;  // the window manager moves the detached window
    bool m_following = false; // the window, shown again after leaving, follows the pointer until release
    bool m_entering = false;  // the drag was outside the main window since it last came over it
    QPoint m_grab;            // the pointer relative to the detached window's frame
    QSize m_trackSize;        // a move that changes the size is a sizing by the frame, never a dock drag
};
