#pragma once
// Text drawing of the ribbon, the chart window caption bar and their relatives: a one-line text fitted into a
// rectangle, and a caption broken into two centred lines.
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

// Draws text in the painter's font and pen, vertically centred in rect and clipped to it. Text wider than
// rect is shortened from its end with "..." (or becomes "..." in a rectangle of at most 16 pixels).
// leftAligned starts it 8 pixels in; otherwise it is centred, never left of rect. Answers the x just after
// the drawn text.
int drawFittedText(QPainter &painter, const QRect &rect, const QString &text, bool leftAligned);

// Draws text centred in the upper half of rect, or broken into two lines over both halves when it is wider
// than rect. An unused lower half is filled with the painter's brush. Answers whether a second line was
// drawn.
bool drawTwoLineText(QPainter &painter, const QRect &rect, const QString &text);

namespace lumo {

// The text drawFittedText shows for a rectangle width.
QString fittedText(const QFontMetrics &fm, const QString &text, int width);

struct TwoLineSplit {
    QString first;
    QString second; // empty: the caption takes one line
};

// Where drawTwoLineText breaks a caption for a width: words (split at blanks and line ends) go into the first
// line while they fit; a line end ends it at once. The first word always stays on the first line.
TwoLineSplit splitTwoLines(const QFontMetrics &fm, const QString &text, int width);

} // namespace lumo
