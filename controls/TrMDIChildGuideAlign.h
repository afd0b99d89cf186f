#pragma once
// The layout chooser of the snap guide. Holding the caption still (at most 3 pixels of movement) for
// AlignInterval milliseconds shows, over the free area, one tile per layout for the number of visible
// children; releasing on a tile's slot puts the dragged child alone into that slot (snapped), releasing on a
// tile's box arranges all visible children by that layout in the area's order. Released anywhere else, the
// child stays where it was. The child does not move while the chooser is shown.
#include "controls/TrMDIChildGuideDock.h"

#include <QRegion>

#include <vector>

class TrMDIChildGuideAlign : public TrMDIChildGuideDock {
    Q_OBJECT
public:
    explicit TrMDIChildGuideAlign(QWidget *owner);
    ~TrMDIChildGuideAlign() override;

    bool ActivateAlign = true;
    int AlignInterval = 100;
    int AlignPreviewAlpha = 240;
    QColor AlignPreviewColor; // 4210752, hex 404040
    int AlignPreviewWndWidth = 140;
    int AlignPreviewWndHeight = 140;

    bool chooserShown() const { return m_shown; }
    const std::vector<lumo::ChooserTile> &tiles() const { return m_tiles; }
    lumo::ChooserHit hover() const { return m_hover; }
    // The children a box arranges: visible, not minimised, in the area's order, at most seven.
    QList<QMdiSubWindow *> arrangedChildren() const;

protected:
    void captionPressed(QPoint areaPos) override;
    bool captionDragStep(QPoint areaPos) override;
    bool captionReleased(QPoint areaPos) override;

private:
    void fire();
    void disarm();
    void closeChooser();
    void paintChooser(QPainter &p, QSize size) const;
    // What the overlay shows lit for a hover: a box, or a slot with its target area.
    QRegion hoverRegion(const lumo::ChooserHit &hit) const;
    QSize overlaySize() const { return fWorkArea.size() + QSize(2, 2); }

    bool m_armed = false;
    bool m_shown = false;
    QPoint m_pressPoint;
    std::vector<lumo::ChooserTile> m_tiles;
    lumo::ChooserHit m_hover;
};
