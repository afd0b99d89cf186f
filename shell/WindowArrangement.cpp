/*
 * Computes window places as plain rectangles and applies them to a QMdiArea. tileRects and
 * cascadeRects depend on nothing but sizes and counts; cascadeWindows and tileWindows gather the
 * windows that can be arranged, pass their number and the viewport's rectangle to these functions,
 * and let place match windows to rectangles by index.
 */
#include "shell/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

// Splits length into parts pieces that differ by at most one, the larger ones last.
QList<int> split(int start, int length, int parts)
{
    QList<int> edges;
    // Gives parts + 1 edges, so piece i runs from edge i to edge i + 1. A length of 10 in 3 parts
    // gives 0, 3, 6, 10, that is pieces of 3, 3 and 4. The 64-bit product cannot overflow for int
    // arguments.
    for (int i = 0; i <= parts; ++i)
        edges << start + int(qint64(length) * i / parts);
    return edges;
}

} // namespace

QList<QRect> tileRects(const QRect &area, int count, TileMode mode)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    // Lines are rows (horizontal) or columns (vertical); each line holds several windows in a grid.
    const int lines = count <= 3 ? count : int(std::ceil(std::sqrt(double(count))));
    const bool rows = mode == TileMode::Horizontal;
    const QList<int> lineEdges =
        rows ? split(area.top(), area.height(), lines) : split(area.left(), area.width(), lines);
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        // Shares what is left among the lines that are left. Five windows make 3 lines holding 5 /
        // 3 = 1, 4 / 2 = 2 and 2 / 1 = 2. There are never more lines than windows, so no line is
        // empty.
        const int inLine = (count - placed) / (lines - line);
        const QList<int> edges =
            rows ? split(area.left(), area.width(), inLine) : split(area.top(), area.height(), inLine);
        for (int i = 0; i < inLine; ++i) {
            // A QRect built from two points includes the second one, hence the - 1: edges 0 and
            // 400 cover pixels 0 to 399, and the neighbour starts at 400.
            if (rows)
                rects << QRect(QPoint(edges[i], lineEdges[line]),
                               QPoint(edges[i + 1] - 1, lineEdges[line + 1] - 1));
            else
                rects << QRect(QPoint(lineEdges[line], edges[i]),
                               QPoint(lineEdges[line + 1] - 1, edges[i + 1] - 1));
        }
        placed += inLine;
    }
    return rects;
}

QPoint newWindowPosition(const QSize &area, const QSize &window, int count, int step)
{
    const int roomX = area.width() - window.width();
    const int roomY = area.height() - window.height();
    // Counts the positions that fit, the corner included. An 800 x 600 area and a 500 x 400 window
    // leave 300 and 200, so 200 / 26 + 1 = 8 positions, and a count of 8 is back at the corner. A
    // window larger than the area gets the corner alone. step must not be zero.
    const int steps = std::max(1, std::min(roomX, roomY) / step + 1);
    const int k = std::max(0, count) % steps;
    return QPoint(k * step, k * step);
}

QList<QRect> cascadeRects(const QRect &area, int count, int step)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    // The first window needs no offset. Three windows in 1000 x 600 with step 26 get 1000 - 52 =
    // 948 by 600 - 52 = 548. In a height of 300, eight windows would leave 118, so two thirds,
    // 200, is used and the places wrap after 100 / 26 + 1 = 4.
    const int offsets = std::min(count, 8) - 1;
    const QSize size(std::max(area.width() * 2 / 3, area.width() - offsets * step),
                     std::max(area.height() * 2 / 3, area.height() - offsets * step));
    for (int i = 0; i < count; ++i)
        rects << QRect(area.topLeft() + newWindowPosition(area.size(), size, i, step), size);
    return rects;
}

namespace {

QList<QMdiSubWindow *> arrangeableWindows(QMdiArea *area)
{
    QList<QMdiSubWindow *> windows;
    // Creation order keeps the result independent of which window was activated last.
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    }
    return windows;
}

void place(const QList<QMdiSubWindow *> &windows, const QList<QRect> &rects)
{
    for (int i = 0; i < windows.size(); ++i) {
        // Leaving the maximised state restores the window's earlier geometry, so it has to come
        // before setGeometry.
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

} // namespace

void cascadeWindows(QMdiArea *area)
{
    const QList<QMdiSubWindow *> windows = arrangeableWindows(area);
    // The places go down and right in list order, and raising in that order lays each window over
    // the one before, whose top and left strips stay visible.
    place(windows, cascadeRects(area->viewport()->rect(), int(windows.size())));
    // The active window stays on top; the others keep their order below it.
    for (QMdiSubWindow *window : windows)
        window->raise();
    if (QMdiSubWindow *active = area->activeSubWindow())
        active->raise();
}

void tileWindows(QMdiArea *area, TileMode mode)
{
    const QList<QMdiSubWindow *> windows = arrangeableWindows(area);
    // Tiles do not overlap, so the stacking order is left as it is.
    place(windows, tileRects(area->viewport()->rect(), int(windows.size()), mode));
}

} // namespace lumo
