/*
 * Draws one table row at a time on the caller's painter, chaining each y into the next call, and
 * leaves page breaks to the caller. The header goes through drawRow too, as bold cells over a
 * shaded band.
 */
#include "report/ReportTable.h"

#include <QPainter>

namespace lumo {
namespace {

constexpr int cellPadding = 4;
const QColor headerShade(0xe6, 0xe9, 0xee);
const QColor ruleColor(0xc8, 0xcc, 0xd2);

} // namespace

ReportTable::ReportTable(std::vector<ReportColumn> columns, int left, int width)
    : m_columns(std::move(columns)), m_left(left), m_width(width)
{
}

int ReportTable::drawHeader(QPainter &p, int y) const
{
    p.fillRect(QRect(m_left, y, m_width, reportRowHeight), headerShade);
    std::vector<ReportCell> cells;
    for (const ReportColumn &c : m_columns)
        cells.push_back({c.title, QColor(), true});
    return drawRow(p, y, cells);
}

int ReportTable::drawRow(QPainter &p, int y, const std::vector<ReportCell> &cells) const
{
    p.save();
    // The pen changes with each cell, so the caller's colour is kept here for cells without a
    // valid one.
    const QColor text = p.pen().color();
    double x = m_left;
    for (std::size_t i = 0; i < m_columns.size() && i < cells.size(); ++i) {
        const ReportColumn &c = m_columns[i];
        const double w = c.share * m_width;
        const QRect box(int(x) + cellPadding, y, int(w) - 2 * cellPadding, reportRowHeight);
        QFont font = p.font();
        font.setBold(cells[i].bold);
        p.setFont(font);
        p.setPen(cells[i].color.isValid() ? cells[i].color : text);
        const QString shown = p.fontMetrics().elidedText(cells[i].text, Qt::ElideRight, box.width());
        p.drawText(box, (c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                   shown);
        // x stays fractional so that truncation does not build up: with the table at 48 and 697
        // wide, a 0.15 share moves x to 152.55, and the next text box starts at 156.
        x += w;
    }
    p.setPen(QPen(ruleColor, 0.5));
    p.drawLine(QPointF(m_left, y + reportRowHeight), QPointF(m_left + m_width, y + reportRowHeight));
    p.restore();
    return y + reportRowHeight;
}

} // namespace lumo
