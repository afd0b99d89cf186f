/*
 * Fits captions into rectangles and draws them. drawTwoLineText asks splitTwoLines where to break
 * the caption and hands each part to drawFittedText, which shortens it through fittedText, so a
 * second line that is still too long ends in dots. Widths come from the painter's font metrics, so
 * its font must be set before the call.
 */
#include "controls/RibbonTextDraw.h"

#include <QFontMetrics>
#include <QPainter>

namespace lumo {

QString fittedText(const QFontMetrics &fm, const QString &text, int width)
{
    if (fm.horizontalAdvance(text) <= width)
        return text;
    if (width <= 16)
        return QStringLiteral("...");
    QString s = text;
    // One character is kept whatever its width, so the result can still exceed width;
    // drawFittedText's clipping cuts it off.
    while (s.size() > 1 && fm.horizontalAdvance(s + QStringLiteral("...")) > width)
        s.chop(1);
    return s + QStringLiteral("...");
}

TwoLineSplit splitTwoLines(const QFontMetrics &fm, const QString &text, int width)
{
    if (fm.horizontalAdvance(text) <= width)
        return {text, QString()};
    auto isBreak = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    QString first;
    int pos = 0;
    const int n = int(text.size());
    while (pos < n) {
        int end = pos;
        while (end < n && !isBreak(text[end]))
            ++end;
        const QString word = text.mid(pos, end - pos);
        const bool firstWord = first.trimmed().isEmpty();
        // pos still points at the word that did not fit, so that word opens the second line.
        if (!firstWord && fm.horizontalAdvance(first + word) > width)
            break;
        first += word;
        pos = end;
        if (pos >= n)
            break;
        const QChar sep = text[pos];
        ++pos;
        if (sep != QLatin1Char(' ')) {
            // a line end finishes the first line; a CR LF pair counts as one
            if (sep == QLatin1Char('\r') && pos < n && text[pos] == QLatin1Char('\n'))
                ++pos;
            break;
        }
        // The blank stays in first so that the next measurement counts it; trimmed() removes it at
        // the end of the line.
        first += sep;
    }
    return {first.trimmed(), text.mid(pos).trimmed()};
}

} // namespace lumo

int drawFittedText(QPainter &painter, const QRect &rect, const QString &text, bool leftAligned)
{
    const QFontMetrics fm = painter.fontMetrics();
    const QString s = lumo::fittedText(fm, text, rect.width());
    const int tw = fm.horizontalAdvance(s);
    int x = rect.left() + 8;
    // Text wider than rect would give a negative offset; the maximum pins it to the left edge.
    if (!leftAligned)
        x = std::max(rect.left(), rect.left() + (rect.width() - tw) / 2);
    const int th = fm.height();
    const int y = rect.top() + (rect.height() - th) / 2 + 1;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(QRect(x, y, tw + 1, th), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    painter.restore();
    return x + tw;
}

bool drawTwoLineText(QPainter &painter, const QRect &rect, const QString &text)
{
    const int half = rect.height() / 2;
    const QRect upper(rect.left(), rect.top(), rect.width(), half);
    // The lower half takes the spare pixel of an odd height: 29 splits into 14 and 15.
    const QRect lower(rect.left(), rect.top() + half, rect.width(), rect.height() - half);
    const lumo::TwoLineSplit split = lumo::splitTwoLines(painter.fontMetrics(), text, rect.width());
    drawFittedText(painter, upper, split.first, false);
    if (split.second.isEmpty()) {
        painter.fillRect(lower, painter.brush());
        return false;
    }
    drawFittedText(painter, lower, split.second, false);
    return true;
}
