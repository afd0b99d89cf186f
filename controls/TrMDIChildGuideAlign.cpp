/*
 * Opens a chooser of window layouts on the shared overlay when the caption is held down without
 * dragging. captionPressed starts a one-shot timer, captionDragStep cancels it once the pointer
 * moves away, and fire builds the tiles for the present number of children and shows them. From
 * then on drag steps just move the hover, and captionReleased closes the chooser and applies the
 * choice: a slot snaps the dragged child, a tile's box arranges the children. m_armed stands for
 * the pending timer, m_shown for the open chooser.
 */
#include "controls/TrMDIChildGuideAlign.h"

#include "controls/ControlColor.h"
#include "controls/TfGuideForm.h"

#include <QPainter>
#include <QRegion>

#include <cstdlib>

TrMDIChildGuideAlign::TrMDIChildGuideAlign(QWidget *owner) : TrMDIChildGuideDock(owner)
{
    AlignPreviewColor = lumo::controlColor(4210752);
}

TrMDIChildGuideAlign::~TrMDIChildGuideAlign()
{
    // The overlay is shared by all guides, so it is touched here only if this guide has a timer
    // pending or its chooser open; otherwise another guide's timer or preview would be cut off.
    if (m_armed || m_shown) {
        if (TfGuideForm *overlay = TfGuideForm::instance()) {
            overlay->stopOneShot();
            if (m_shown)
                overlay->hideOverlay();
        }
    }
}

QList<QMdiSubWindow *> TrMDIChildGuideAlign::arrangedChildren() const
{
    QList<QMdiSubWindow *> children;
    if (QMdiArea *area = mainArea()) {
        // Creation order, unlike stacking order, does not change when a child is activated, so
        // each child keeps its slot in a layout. After seven children the rest are left out and
        // stay where they are.
        for (QMdiSubWindow *child : area->subWindowList(QMdiArea::CreationOrder)) {
            if (!child->isHidden() && !child->isMinimized() && children.size() < 7)
                children.append(child);
        }
    }
    return children;
}

void TrMDIChildGuideAlign::captionPressed(QPoint areaPos)
{
    if (!ActivateAlign)
        return;
    TfGuideForm *overlay = TfGuideForm::instance();
    if (!overlay)
        return;
    m_armed = true;
    m_pressPoint = areaPos;
    // The overlay holds the callback, so it must not keep a bare pointer to this guide; once the
    // guide is gone, the QPointer is null and the call does nothing.
    QPointer<TrMDIChildGuideAlign> self(this);
    overlay->startOneShot(AlignInterval, [self] {
        if (self)
            self->fire();
    });
}

void TrMDIChildGuideAlign::disarm()
{
    if (!m_armed)
        return;
    m_armed = false;
    if (TfGuideForm *overlay = TfGuideForm::instance())
        overlay->stopOneShot();
}

void TrMDIChildGuideAlign::fire()
{
    const bool armed = m_armed;
    // Cleared before the checks, so that a timer that opens no chooser does not leave the guide
    // armed.
    m_armed = false;
    QMdiArea *area = mainArea();
    TfGuideForm *overlay = TfGuideForm::instance();
    if (!armed || !leftDown() || !area || !overlay)
        return;
    m_tiles = lumo::chooserTiles(overlaySize(), int(arrangedChildren().size()));
    m_hover = {};
    m_shown = true;
    overlay->setAlpha(AlignPreviewAlpha);
    QPointer<TrMDIChildGuideAlign> self(this);
    overlay->setDrawCallback([self](QPainter &p, QSize size) {
        if (self)
            self->paintChooser(p, size);
    });
    overlay->showOver(area, QRect(fWorkAreaOrig.topLeft(), overlaySize()));
}

bool TrMDIChildGuideAlign::captionDragStep(QPoint areaPos)
{
    if (m_shown) {
        const lumo::ChooserHit hit = lumo::chooserHitTest(m_tiles, areaPos - fWorkAreaOrig.topLeft());
        if (!(hit == m_hover)) {
            // Only what the old and the new hover light changes: the windows under the rest of the
            // translucent overlay need not paint again.
            const QRegion changed = hoverRegion(m_hover) + hoverRegion(hit);
            m_hover = hit;
            if (TfGuideForm *overlay = TfGuideForm::instance())
                overlay->update(changed);
        }
        return true;
    }
    const QPoint moved = areaPos - m_pressPoint;
    // Up to 3 pixels on each axis still count as holding still: a move by (3, 3) keeps the timer,
    // (4, 0) stops it and the normal caption drag goes on.
    if (m_armed && (std::abs(moved.x()) > 3 || std::abs(moved.y()) > 3))
        disarm();
    return false;
}

bool TrMDIChildGuideAlign::captionReleased(QPoint areaPos)
{
    disarm();
    if (!m_shown)
        return false;
    const lumo::ChooserHit hit = lumo::chooserHitTest(m_tiles, areaPos - fWorkAreaOrig.topLeft());
    // closeChooser empties m_tiles, and the chosen tile's layout number is still needed after it.
    const std::vector<lumo::ChooserTile> tiles = m_tiles;
    closeChooser();
    // A release beside the tiles just closes the chooser; true keeps the base class from snapping
    // the child.
    if (hit.tile < 0)
        return true;
    const int n = int(arrangedChildren().size());
    const lumo::Layout &layout = lumo::layoutsFor(n)[std::size_t(tiles[std::size_t(hit.tile)].layout)];
    const QPoint origin = fWorkAreaOrig.topLeft();
    if (hit.slot >= 0) {
        snapTo(lumo::slotArea(layout[std::size_t(hit.slot)], overlaySize()).translated(origin));
        return true;
    }
    const QList<QMdiSubWindow *> children = arrangedChildren();
    // Arranged children are placed, not snapped: whatever they return to later is the box's place.
    for (int j = 0; j < children.size() && j < int(layout.size()); ++j) {
        // endSnap has to come before placeChild. It clears the child's own guide's
        // m_unsnapOnRestore, without which restoring a maximised child here would make that guide
        // queue a move back to fFrmRect and undo the arrangement.
        if (TrMDIChildGuide *guide = TrMDIChildGuide::of(children[j]))
            guide->endSnap();
        placeChild(children[j], lumo::slotArea(layout[std::size_t(j)], overlaySize()).translated(origin));
    }
    return true;
}

QRegion TrMDIChildGuideAlign::hoverRegion(const lumo::ChooserHit &hit) const
{
    if (hit.tile < 0 || std::size_t(hit.tile) >= m_tiles.size())
        return {};
    const lumo::ChooserTile &tile = m_tiles[std::size_t(hit.tile)];
    // A tile with no slot means that its box is hovered, and only the box changes colour.
    if (hit.slot < 0)
        return tile.box;
    // A hovered slot also paints its target area over the whole overlay.
    const lumo::Layout &layout = lumo::layoutsFor(int(arrangedChildren().size()))[std::size_t(tile.layout)];
    QRegion region(tile.places[std::size_t(hit.slot)]);
    return region + lumo::slotArea(layout[std::size_t(hit.slot)], overlaySize());
}

void TrMDIChildGuideAlign::closeChooser()
{
    m_shown = false;
    m_tiles.clear();
    m_hover = {};
    if (TfGuideForm *overlay = TfGuideForm::instance())
        overlay->hideOverlay();
}

void TrMDIChildGuideAlign::paintChooser(QPainter &p, QSize size) const
{
    const int n = int(arrangedChildren().size());
    if (m_hover.tile >= 0 && m_hover.slot >= 0) {
        const lumo::Layout &layout =
            lumo::layoutsFor(n)[std::size_t(m_tiles[std::size_t(m_hover.tile)].layout)];
        // Painted before the tiles, so that the target area lies beneath them and does not cover
        // the chooser.
        p.fillRect(lumo::slotArea(layout[std::size_t(m_hover.slot)], size), AlignPreviewColor);
    }
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const lumo::ChooserTile &tile = m_tiles[i];
        p.setPen(GuideEdgeColor);
        p.setBrush(GuideColor);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height; a 10-pixel frame is passed as 9 and fills exactly its 10 pixels, which also
        // keeps the drawing inside hoverRegion.
        p.drawRect(tile.frame.adjusted(0, 0, -1, -1));
        const bool boxHot = m_hover.tile == int(i) && m_hover.slot < 0;
        p.setBrush(boxHot ? QColor(Qt::yellow) : QColor(Qt::white));
        p.drawRect(tile.box.adjusted(0, 0, -1, -1));
        for (std::size_t j = 0; j < tile.places.size(); ++j) {
            const bool slotHot = m_hover.tile == int(i) && m_hover.slot == int(j);
            p.setBrush(slotHot ? QColor(Qt::yellow) : QColor(Qt::white));
            p.drawRect(tile.places[j].adjusted(0, 0, -1, -1));
        }
    }
}
