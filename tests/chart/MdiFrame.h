#pragma once
// A top-level window with a multiple-document area holding chart windows, and pointer input delivered as the
// window system delivers it (the application finds the widget under the pointer, grabs it while a button is
// down, and makes double clicks of quick second presses).
#include "ChartFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <memory>

namespace lumo::test {

struct MdiFrame {
    MdiFrame(QSize size = QSize(1000, 700));
    ~MdiFrame();

    // A chart window in its own sub-window with the given outer geometry (area coordinates).
    QMdiSubWindow *addChart(const QRect &geometry, int samples = 401);
    TfPelochildFrm *chartOf(QMdiSubWindow *sub) const;
    QRect freeArea() const { return area->viewport()->rect(); }

    QTemporaryDir dir;
    TRenderOption options;
    FakeHost host;
    std::unique_ptr<QWidget> window;
    QMdiArea *area = nullptr;
    int opened = 0;
};

// Pointer input at pos in w's coordinates. Each press starts far from the last one in time, unless it is the
// second press of doubleClick.
void systemPress(QWidget *w, QPoint pos);
void systemMove(QWidget *w, QPoint pos, bool leftDown);
void systemRelease(QWidget *w, QPoint pos);
void systemDoubleClick(QWidget *w, QPoint pos);
// Press at from, move in steps of at most 8 pixels to to, release there (unless keepDown).
void systemDrag(QWidget *w, QPoint from, QPoint to, bool keepDown = false);
// Runs the event loop for ms milliseconds, and once more for what came due meanwhile.
void waitFor(int ms);

} // namespace lumo::test
