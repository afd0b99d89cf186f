#pragma once
// The snap guide of a multiple-document child: a component owned by the form inside a QMdiSubWindow that
// gives the child a desktop's snapping inside the area. Dragging the caption to an edge or corner of the free
// area shows a translucent preview and, on release, fits the child to that half, quarter or the whole area;
// sizing by the top border to the top edge makes a full-height column. A snapped child dragged away gets its
// old size back under the pointer; double-clicking a border stretches the child to the full width or height
// (and back); maximising a snapped child maximises it from its unsnapped size.
//
// The chain: TrMDIChildGuide (snapping) <- TrMDIChildGuideDock (detach and dock) <- TrMDIChildGuideAlign (the
// layout chooser). All guides share one overlay, TfGuideForm.
#include "controls/CaptionGeometry.h"
#include "controls/GuideGeometry.h"

#include <QColor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

class TfGuideForm;

class TrMDIChildGuide : public QObject {
    Q_OBJECT
public:
    explicit TrMDIChildGuide(QWidget *owner);
    ~TrMDIChildGuide() override;

    bool Activate() const { return m_activate; }
    void setActivate(bool v);
    int GuideAlpha = 160;
    QColor GuideColor;     // 15848889, hex F1D5B9
    QColor GuideEdgeColor; // 14920563, hex E3AB73

    QWidget *owner() const { return m_owner; }
    QMdiSubWindow *subWindow() const { return m_sub; }
    // The area the child lives in (the main form's client), or nullptr.
    QMdiArea *mainArea() const { return m_sub ? m_sub->mdiArea() : nullptr; }

    // State, as the pointer left it.
    QRect fWorkAreaOrig;          // the free area in the area's viewport coordinates
    QRect fWorkArea;              // the same at origin 0, 0
    QRect fFrmRect;               // the child's bounds before it was snapped
    bool fFrmZoom = false;        // snapped
    bool fFrmZoomRestore = false; // a snapped child is being dragged away
    lumo::CaptionHit fHitTest = lumo::CaptionHit::Nowhere;
    TCGSnapWork fSnapWork = cgswNone; // pending target
    QPoint fSnapPoint;                // the pointer it was computed for
    double fDownR = 0;                // the caption press as a fraction of the child's width
    bool bInWork = false;             // the guide moves the child itself

    // The free area of the child's area now (its viewport).
    QRect freeArea() const;
    // The child was placed by something other than a snap: it is no longer snapped, and a maximise or a
    // caption double click no longer leads back to the bounds it had before it was snapped.
    void endSnap();
    // The guide of the chart inside a sub-window, or nullptr.
    static TrMDIChildGuide *of(QMdiSubWindow *sub);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Hooks for the levels above. Positions are in the viewport's coordinates.
    virtual void subWindowAttached() {}
    virtual void captionPressed(QPoint) {}
    // A move step of a caption drag; true when the step is taken over (no snapping, the child stays).
    virtual bool captionDragStep(QPoint) { return false; }
    // The end of a caption drag; true when it was taken over.
    virtual bool captionReleased(QPoint) { return false; }

    // True while the left button is down, as the pointer events tell it.
    bool leftDown() const { return m_leftDown; }
    // Moves or sizes the child without the guide's own handling reacting.
    void placeChild(QMdiSubWindow *child, const QRect &geometry);
    // Marks the child snapped from its present bounds and moves it to geometry.
    void snapTo(const QRect &geometry);
    // The hit-test kind of a point of the sub-window (the caption bar's, when one is drawn).
    lumo::CaptionHit hitOf(QPoint pos) const;

private:
    void attach();
    void detach();
    bool subWindowEvent(QEvent *event);
    void press(const QPoint &pos, const QPoint &areaPos);
    bool moveStep(const QPoint &areaPos);
    void release(const QPoint &areaPos);
    bool doubleClick(const QPoint &pos);
    void setSnapWork(TCGSnapWork target);
    void dragAway(const QPoint &areaPos);
    void placedElsewhere();

    QPointer<QWidget> m_owner;
    QPointer<QMdiSubWindow> m_sub;
    QPointer<QObject> m_subObject; // the same, compared and released without a cast
    bool m_activate = true;
    bool m_leftDown = false;
    bool m_dragging = false;
    bool m_unsnapOnRestore = false;
    bool m_restorePending = false; // a restore from maximised returns to fFrmRect once Qt has restored
    QRect m_snappedAt;             // where the guide put the child when it snapped it
    int m_pressY = 0;
    QPoint m_lastPoint;
};
