#pragma once
// Tables on report pages: a shaded header row, then rows of text cells elided to their column, with thin
// rules between rows. Coordinates are page pixels (96 dpi).
#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace lumo {

struct ReportColumn {
    QString title;
    double share = 0; // of the table's width
    bool right = false;
};

struct ReportCell {
    ReportCell(QString t = {}, QColor c = {}, bool b = false) : text(std::move(t)), color(c), bold(b) {}
    QString text;
    QColor color; // invalid: the page's text colour
    bool bold = false;
};

inline constexpr int reportRowHeight = 15;

class ReportTable {
public:
    ReportTable(std::vector<ReportColumn> columns, int left, int width);

    // Draws the header row at y; answers the y below it.
    int drawHeader(QPainter &p, int y) const;
    // Draws one row at y; answers the y below it.
    int drawRow(QPainter &p, int y, const std::vector<ReportCell> &cells) const;

private:
    std::vector<ReportColumn> m_columns;
    int m_left;
    int m_width;
};

} // namespace lumo
