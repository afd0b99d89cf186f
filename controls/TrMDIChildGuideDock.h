#pragma once
// The detach-and-dock level of the snap guide. While GuideMDIDockAssist is on, the child's caption bar (a
// TrCustomQAT of the same owner) shows a pin as its extra command; clicking it detaches the child into a
// top-level window at the same screen place and state. doAttach docks it back into its area at the same place
// relative to the area and in the same state; with GuideMDIDockDockButton the detached window carries a small
// pin button at its top right that does so.
#include "controls/ImageList.h"
#include "controls/TrMDIChildGuide.h"
#include "controls/TrNeoTabControl.h"

#include <QPointer>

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

    bool m_assist = true;
    bool m_dockButton = false;
    bool m_detached = false;
    QPointer<QMdiArea> m_area; // the area a detached child came from
    QRect m_detachedPlace;     // its bounds there
    Qt::WindowStates m_detachedState;
    QPointer<QToolButton> m_button;
    QPointer<TrNeoTabControl> m_dockTarget;
};
