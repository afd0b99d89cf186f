#pragma once
// Layout arithmetic of a chart picture: the bands of title, information panel, chart and marker table, from
// the picture size, the theme's ratios and the text heights of the fonts in use. Pure: no painting, no fonts.
//
// Rectangles are QRect(x, y, width, height); the exclusive right and bottom edges are x + width and
// y + height (use lumo::rectRight / rectBottom, not QRect::right(), which is one less). An empty rectangle is
// QRect(0, 0, 0, 0).
#include <QRect>
#include <array>
#include <cmath>

namespace lumo {

// Nearest integer, ties to even.
inline int roundEven(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

inline QRect rectLTRB(int l, int t, int r, int b)
{
    return QRect(l, t, r - l, b - t);
}
inline int rectRight(const QRect &r)
{
    return r.x() + r.width();
}
inline int rectBottom(const QRect &r)
{
    return r.y() + r.height();
}
inline bool rectHasArea(const QRect &r)
{
    return r.width() > 0 && r.height() > 0;
}
// r with every edge moved inwards by d (outwards when d is negative).
inline QRect rectShrunk(const QRect &r, int d)
{
    return rectLTRB(r.x() + d, r.y() + d, rectRight(r) - d, rectBottom(r) - d);
}

// Text extents the layout needs, measured by the caller with each font at its effective size.
struct LayoutMetrics {
    int titleHeight = 0;       // TH("H") in the title font
    int legendHeight = 0;      // TH("H") in the information caption font
    int chartLabelHeight = 0;  // TH("H") in the axis title font (a)
    int axisLabelHeight = 0;   // TH("H") in the tick label font (b)
    int axisLabelWidth = 0;    // TW("xx.xxx") in the tick label font
    int markerTableHeight = 0; // TH("H") in the marker table font
};

struct LayoutInput {
    int w = 0;
    int h = 0;
    float titleRate = 0.1f;
    float legendRate = 0.2f;
    float markerTableRate = 0.25f;
    bool legendDraw = true;
    bool markerTableDraw = true;
    LayoutMetrics metrics;
};

struct ChartLayout {
    QRect titleRectFull;
    QRect chartFull;
    QRect chartData;
    QRect legendFull;
    std::array<QRect, 12> legends{}; // 3 rows x 4 columns, row by row
    QRect markerTableFull;
    QRect markerTable;
    int legendMax = 0;      // written into the theme in use (only when the panel is laid out)
    int markerTableMax = 0; // written into the theme in use (only when the table is laid out)
};

ChartLayout computeLayout(const LayoutInput &in);

// The effective text scale of a drawing of w x h: scale, times min(w / ratewidth, h / rateheight) limited to
// 0.5 ... 2 when rateUse is set.
double effectiveScale(double scale, int w, int h, bool rateUse, int ratewidth, int rateheight);

} // namespace lumo
