#pragma once
// Small bridges between the chart window (Qt strings and geometry) and the measurement and renderer
// records it works on: texts and paths, file writers, pixel rectangles with exclusive right and bottom
// edges.
#include "measurement/TLVFile.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace lumo {

// Pixel rectangles: a point lies in one when Left <= X < Right and Top <= Y < Bottom.
inline int leftOf(const QRect &r)
{
    return r.left();
}
inline int topOf(const QRect &r)
{
    return r.top();
}
inline int rightOf(const QRect &r)
{
    return r.left() + r.width();
}
inline int bottomOf(const QRect &r)
{
    return r.top() + r.height();
}
inline int widthOf(const QRect &r)
{
    return r.width();
}
inline bool contains(const QRect &r, int x, int y)
{
    return leftOf(r) <= x && x < rightOf(r) && topOf(r) <= y && y < bottomOf(r);
}

inline bool isEmptyText(const QString &s)
{
    return s.isEmpty();
}
inline QString toQString(const QString &s)
{
    return s;
}

QString fileNameOf(const TLVFile &lv);
QString titleOf(const TLVFile &lv);
QString subTitleOf(const TLVFile &lv);
void setTitles(TLVFile &lv, const QString &title, const QString &subTitle);

// Writers of the measurement layer; a failure throws or answers false.
bool saveMeasurement(TLVFile &lv, const QString &fn);
bool saveCsv(TLVFile &lv, const QString &fn, bool vswr);

// Rescales a window to dpi (0: its screen's).
void scaleWindowToDpi(QWidget *window, int dpi);
// A window's pixels per inch as last scaled (96 until then).
int pixelsPerInch(const QWidget *window);

} // namespace lumo
