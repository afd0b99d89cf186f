// The chart window's pointer interaction: hit test, hover cursors, marker / limit / table drags, the
// wheel on the marker table and click selection of chart items. Everything is measured against the
// outputs of the last paint.
#include "chart/TfPelochildFrm.h"

#include "chart/ChartAccess.h"
#include "chart/ChartHost.h"
#include "chart/MarkerMath.h"
#include "controls/TSideToolbar.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace {

constexpr int kReach = 3;      // pixels within which a marker or the limit line is grabbed
constexpr int kWheelStep = 16; // marker table pixels per wheel notch

} // namespace

int TfPelochildFrm::hitTest(int X, int Y, int &k) const
{
    k = -1;
    if (!lvFile)
        return vmNone;
    int r = vmNone;
    if (lumo::contains(flvRender->chartData, X, Y)) {
        if (renderSetting.limitDraw && std::abs(Y - renderSetting.limitY) <= kReach)
            r = vmLimit;
        for (int n = 1; n <= 15; ++n) {
            const TLVDataMarker2 &m = lvFile->markers[n];
            if (m.use && std::abs(X - m.x) <= kReach) {
                k = n;
                r = vmMarker;
                break;
            }
        }
    }
    if (lumo::contains(flvRender->markerTable, X, Y) && renderSetting.markerTableDraw &&
        lumo::widthOf(flvRender->markerTableFull) > 0)
        return vmTable;
    return r;
}

void TfPelochildFrm::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_leftPressed = true;
    if (mode != vmNone)
        return;
    mode = static_cast<TPelomode>(hitTest(pos.x(), pos.y(), markerCur));
    ptDown = pos;
    ptDownY = flvRender->markerScroll;
    if (mode == vmMarker) {
        setMarkerPage((markerCur - 1) / 5);
        showMarkerType();
        updateMarkerMenu(markerCur);
        if (m_host)
            m_host->childMarkersetChange(this);
        emit onMarkerSel(this);
    }
}

void TfPelochildFrm::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (mode == vmNone) {
        int k = -1;
        switch (hitTest(pos.x(), pos.y(), k)) {
        case vmNone:
            setCursor(Qt::ArrowCursor);
            break;
        case vmMarker:
            setCursor(Qt::SplitHCursor);
            break;
        case vmLimit:
            setCursor(Qt::SplitVCursor);
            break;
        default:
            break;
        }
        return;
    }
    if (!lvFile)
        return;
    dragTo(pos);
}

void TfPelochildFrm::dragTo(QPoint pos)
{
    // A marker moved over the picture that is shown changes only the columns of the plot it moves over and
    // the header and rows of the marker table: only they are painted again (from a complete new picture).
    // Anything else changed meanwhile repaints it all.
    const bool onlyMarkerMoves = mode == vmMarker && fsel == lvriNone && keptPictureDiffersOnlyInMarkers();
    clearSelection();
    const auto &plot = flvRender->chartData;
    switch (mode) {
    case vmMarker: {
        TLVDataMarker2 *m = currentMarker();
        if (!m)
            break;
        const double x =
            lumo::dragPosition(pos.x(), lumo::leftOf(plot), lumo::rightOf(plot), renderSetting.minX,
                               renderSetting.maxX, lumo::markerRange(sweepGeometry()));
        m->data.domainX = static_cast<float>(x);
        if (m_host) {
            lumo::MarkerTableLink *link = m_host->markerTable();
            if (link && link->isShown() && link->ctrlFrm() == this)
                link->MarkerValChanged();
        }
        break;
    }
    case vmLimit:
        lvFile->dataTrail.limit = static_cast<float>(lumo::limitFromRow(
            pos.y(), lumo::topOf(plot), lumo::bottomOf(plot), renderSetting.minY, renderSetting.maxY));
        break;
    case vmTable:
        flvRender->markerScroll =
            lumo::clampScroll(ptDownY + (ptDown.y() - pos.y()), flvRender->markerScrollMax);
        break;
    case vmNone:
        return;
    }
    if (!onlyMarkerMoves) {
        update();
        return;
    }
    // Of the plot, only the columns the markers covered in the picture shown and cover now.
    QRegion changed;
    for (int n = 1; n <= 15; ++n) {
        const QRect shown = flvRender->drawnMarkerExtent(n);
        const QRect now = flvRender->markerExtentNow(n);
        if (n == markerCur || shown != now) {
            changed += shown;
            changed += now;
        }
    }
    if (renderSetting.markerTableDraw)
        changed += flvRender->markerTableChanging();
    update(changed);
}

void TfPelochildFrm::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool click = event->button() == Qt::LeftButton && m_leftPressed && rect().contains(pos);
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    if (click)
        FormClick(pos);
    mode = vmNone;
}

void TfPelochildFrm::wheelEvent(QWheelEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int delta = event->angleDelta().y();
    if (!lvFile || delta == 0 || !lumo::contains(flvRender->markerTable, pos.x(), pos.y()) ||
        !renderSetting.markerTableDraw || lumo::widthOf(flvRender->markerTableFull) <= 0) {
        event->ignore();
        return;
    }
    const int step = delta > 0 ? -kWheelStep : kWheelStep;
    flvRender->markerScroll = lumo::clampScroll(flvRender->markerScroll + step, flvRender->markerScrollMax);
    update();
    event->accept();
}

void TfPelochildFrm::FormClick(QPoint pos)
{
    bool found = false;
    for (int i = 0; i < static_cast<int>(std::size(flvRender->items)); ++i) {
        auto &item = flvRender->items[i];
        item.sel = false;
        if (lumo::isEmptyText(item.str))
            continue;
        if (!found && lumo::contains(item.rect, pos.x(), pos.y())) {
            item.sel = true;
            fsel = static_cast<TLVRenderItem>(i);
            found = true;
        }
    }
    if (!found)
        fsel = lvriNone;
    update();
}
