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
        const int inLine = (count - placed) / (lines - line);
        const QList<int> edges =
            rows ? split(area.left(), area.width(), inLine) : split(area.top(), area.height(), inLine);
        for (int i = 0; i < inLine; ++i) {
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
    const int steps = std::max(1, std::min(roomX, roomY) / step + 1);
    const int k = std::max(0, count) % steps;
    return QPoint(k * step, k * step);
}

void cascadeWindows(QMdiArea *area)
{
    area->cascadeSubWindows();
}

void tileWindows(QMdiArea *area, TileMode mode)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    }
    const QList<QRect> rects = tileRects(area->viewport()->rect(), int(windows.size()), mode);
    for (int i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

} // namespace lumo
