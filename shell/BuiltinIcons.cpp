/*
 * Draws the program's icons in code. The drawing routines work in 32 x 32 units; paintIcon
 * prepares a transparent image, scales the painter and runs the routine, so one drawing serves
 * several sizes. Command icons are looked up by name in commandPainters(), marker icons are built
 * from a kind and a number. The name lists and the fill functions walk the same sequences, which
 * makes the index of a name also the index of its picture; a change of order has to reach both.
 */
#include "shell/BuiltinIcons.h"

#include "controls/ImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <functional>
#include <map>

namespace lumo {

namespace {

const QColor ink(0x33, 0x44, 0x55);
const QColor accent(0x1e, 0x88, 0xe5);
const QColor warm(0xe5, 0x6b, 0x1e);
const QColor paper(0xfa, 0xfa, 0xfa);

// Every icon is drawn on a 32 x 32 design grid and scaled to the requested size.
using Painter = std::function<void(QPainter &)>;

// Widths are in design units and shrink with the icon: the default 2.0 comes out as 1 pixel at
// size 16.
QPen line(const QColor &color, qreal width = 2.0)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The curve that several icons share. y grows downwards, so (16, 8) is the peak, and the peak
// icons place their arrow or marker above it. The pen stays set on return, so callers choose their
// own before they draw on.
void drawPeakTrace(QPainter &p, const QColor &color)
{
    p.setPen(line(color, 2.2));
    const QPointF trace[] = {{3, 26}, {8, 22}, {12, 24}, {16, 8}, {20, 23}, {24, 20}, {29, 26}};
    p.drawPolyline(trace, 7);
}

void drawArrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    p.setPen(line(color, 2.4));
    p.drawLine(from, to);
    // Runs backwards, from tip to tail, because setLength() and setAngle() keep the first point:
    // both copies stay fixed to the tip and become barbs 6 units long, 35 degrees to either side
    // of the shaft. from and to must differ, or the shaft has no direction.
    const QLineF shaft(to, from);
    QLineF a = shaft;
    a.setLength(6);
    a.setAngle(shaft.angle() + 35);
    QLineF b = shaft;
    b.setLength(6);
    b.setAngle(shaft.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

void drawWindowFrame(QPainter &p, const QRectF &r, const QColor &title)
{
    p.setPen(line(ink, 1.6));
    p.setBrush(paper);
    p.drawRect(r);
    // Filled last, so the title strip lies over the upper edge of the frame. What callers draw
    // inside starts below r.top() + 4.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 4), title);
}

// Built on the first call and kept for the whole run. The map sorts by name and so says nothing
// about list order, which comes from commandIconNames(). A name added there needs an entry here,
// or its picture stays empty.
const std::map<QString, Painter> &commandPainters()
{
    static const std::map<QString, Painter> painters = {
        {"about",
         [](QPainter &p) {
             p.setPen(line(accent, 2.4));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(4, 4, 24, 24));
             p.drawLine(QPointF(16, 14), QPointF(16, 23));
             p.setBrush(accent);
             p.drawEllipse(QPointF(16, 9.5), 1.2, 1.2);
         }},
        {"all_clear",
         [](QPainter &p) {
             drawPeakTrace(p, ink);
             p.setPen(line(warm, 3));
             p.drawLine(QPointF(6, 6), QPointF(26, 26));
             p.drawLine(QPointF(26, 6), QPointF(6, 26));
         }},
        {"all_close",
         [](QPainter &p) {
             drawWindowFrame(p, QRectF(4, 5, 24, 22), accent);
             p.setPen(line(warm, 3));
             p.drawLine(QPointF(11, 13), QPointF(21, 23));
             p.drawLine(QPointF(21, 13), QPointF(11, 23));
         }},
        {"auto_scale",
         [](QPainter &p) {
             drawPeakTrace(p, accent);
             drawArrow(p, QPointF(16, 16), QPointF(16, 3), ink);
             drawArrow(p, QPointF(16, 16), QPointF(16, 30), ink);
         }},
        {"cascade",
         [](QPainter &p) {
             // Drawn from back to front, each frame covering what it overlaps of the one before.
             // The step down of 6 units leaves the 4-unit title strips visible.
             drawWindowFrame(p, QRectF(3, 3, 17, 14), accent);
             drawWindowFrame(p, QRectF(8, 9, 17, 14), accent);
             drawWindowFrame(p, QRectF(13, 15, 16, 14), accent);
         }},
        {"color",
         [](QPainter &p) {
             const QColor colors[] = {QColor(0xe5, 0x39, 0x35), QColor(0x43, 0xa0, 0x47), accent,
                                      QColor(0xfd, 0xd8, 0x35)};
             const QPointF centres[] = {{11, 11}, {21, 11}, {11, 21}, {21, 21}};
             p.setPen(line(ink, 1.2));
             // Both arrays are read by the same index and must keep equal length. Centres lie 10
             // apart with a radius of 5.5, so neighbours overlap by 1 unit.
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(colors[i]);
                 p.drawEllipse(centres[i], 5.5, 5.5);
             }
         }},
        {"horizontal",
         [](QPainter &p) {
             drawWindowFrame(p, QRectF(4, 3, 24, 12), accent);
             drawWindowFrame(p, QRectF(4, 17, 24, 12), accent);
         }},
        {"next_peak",
         [](QPainter &p) {
             drawPeakTrace(p, ink);
             // Passes at y 5 over the peak at y 8. pre_peak mirrors this arrow about x 16: 14 to
             // 29 becomes 18 to 3.
             drawArrow(p, QPointF(14, 5), QPointF(29, 5), accent);
         }},
        {"open",
         [](QPainter &p) {
             p.setPen(line(ink, 1.6));
             p.setBrush(QColor(0xf6, 0xc3, 0x44));
             QPainterPath back;
             back.moveTo(3, 8);
             back.lineTo(12, 8);
             back.lineTo(14, 11);
             back.lineTo(27, 11);
             back.lineTo(27, 26);
             back.lineTo(3, 26);
             back.closeSubpath();
             p.drawPath(back);
             // The front shares the bottom corners (3, 26) and (27, 26) with the back and leans
             // right at the top, which makes the folder look open. It has to come second to cover
             // the back.
             p.setBrush(QColor(0xfb, 0xdc, 0x7a));
             const QPointF front[] = {{3, 26}, {8, 15}, {30, 15}, {27, 26}};
             p.drawPolygon(front, 4);
         }},
        {"peak",
         [](QPainter &p) {
             drawPeakTrace(p, ink);
             p.setPen(line(warm, 1.4));
             p.setBrush(warm);
             const QPointF marker[] = {{12, 2}, {20, 2}, {16, 7}};
             p.drawPolygon(marker, 3);
         }},
        {"pre_peak",
         [](QPainter &p) {
             drawPeakTrace(p, ink);
             drawArrow(p, QPointF(18, 5), QPointF(3, 5), accent);
         }},
        {"print",
         [](QPainter &p) {
             p.setPen(line(ink, 1.6));
             p.setBrush(paper);
             p.drawRect(QRectF(9, 3, 14, 9));
             // The order gives the depth: the body, from y 11, covers the end of the upper sheet,
             // which reaches y 12, and the lower sheet, from y 18, lies over the body.
             p.setBrush(QColor(0x90, 0xa4, 0xae));
             p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
             p.setBrush(paper);
             p.drawRect(QRectF(9, 18, 14, 11));
             p.setPen(line(accent, 1.4));
             p.drawLine(QPointF(12, 22), QPointF(20, 22));
             p.drawLine(QPointF(12, 25), QPointF(20, 25));
         }},
        {"report",
         [](QPainter &p) {
             p.setPen(line(ink, 1.6));
             p.setBrush(paper);
             p.drawRect(QRectF(6, 2, 20, 28));
             p.setPen(line(accent, 1.6));
             const QPointF trace[] = {{9, 14}, {12, 11}, {15, 13}, {18, 6}, {21, 12}, {23, 10}};
             p.drawPolyline(trace, 6);
             p.setPen(line(ink, 1.2));
             p.drawLine(QPointF(9, 19), QPointF(16, 19));
             p.drawLine(QPointF(9, 23), QPointF(16, 23));
             p.setPen(line(QColor(0x2e, 0x7d, 0x32), 2.4));
             const QPointF tick[] = {{17, 23}, {20, 26}, {25, 18}};
             p.drawPolyline(tick, 3);
         }},
        {"save",
         [](QPainter &p) {
             p.setPen(line(ink, 1.6));
             p.setBrush(accent);
             p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
             p.setBrush(paper);
             p.drawRect(QRectF(9, 4, 14, 9));
             p.drawRect(QRectF(8, 18, 16, 10));
             p.fillRect(QRectF(18, 6, 3, 5), ink);
         }},
        {"setting",
         [](QPainter &p) {
             p.setPen(line(ink, 1.4));
             p.setBrush(QColor(0x90, 0xa4, 0xae));
             QPainterPath gear;
             // Each tooth is first turned about the origin and then moved to the centre (16, 16);
             // eight steps of 45 degrees close the circle. A tooth spans 7 to 14 units from the
             // centre and the disc has radius 9.5, so the roots lie inside the disc and no gap
             // shows.
             for (int i = 0; i < 8; ++i) {
                 QTransform t;
                 t.translate(16, 16);
                 t.rotate(i * 45);
                 gear.addPolygon(t.map(QPolygonF(QRectF(-3, -14, 6, 7))));
             }
             gear.addEllipse(QPointF(16, 16), 9.5, 9.5);
             p.drawPath(gear.simplified());
             p.setBrush(paper);
             p.drawEllipse(QPointF(16, 16), 4, 4);
         }},
        {"title",
         [](QPainter &p) {
             p.setPen(line(ink, 3));
             p.drawLine(QPointF(6, 6), QPointF(26, 6));
             p.drawLine(QPointF(16, 6), QPointF(16, 27));
             p.setPen(line(accent, 2));
             p.drawLine(QPointF(4, 29), QPointF(28, 29));
         }},
        {"vertical",
         [](QPainter &p) {
             drawWindowFrame(p, QRectF(3, 4, 12, 24), accent);
             drawWindowFrame(p, QRectF(17, 4, 12, 24), accent);
         }},
        {"window",
         [](QPainter &p) {
             drawWindowFrame(p, QRectF(3, 5, 26, 22), accent);
             p.setPen(line(ink, 1.4));
             for (int y : {14, 18, 22})
                 p.drawLine(QPointF(7, y), QPointF(25, y));
         }},
    };
    return painters;
}

QImage paintIcon(int size, const std::function<void(QPainter &)> &paint)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.5, so the grid corner (32, 32) lands on (16, 16). The divisor is
    // 32.0 because 16 / 32 in integers would be 0.
    p.scale(size / 32.0, size / 32.0);
    paint(p);
    return image;
}

} // namespace

// The position of a name is its index in the small and large lists, so an insertion in the middle
// shifts the indices behind it.
const QStringList &commandIconNames()
{
    static const QStringList names = {"about",    "all_clear",  "all_close", "auto_scale", "cascade",
                                      "color",    "horizontal", "next_peak", "open",       "peak",
                                      "pre_peak", "print",      "save",      "setting",    "title",
                                      "vertical", "window",     "report"};
    return names;
}

QImage drawCommandIcon(const QString &name, int size)
{
    const auto &painters = commandPainters();
    const auto found = painters.find(name);
    // An unknown name gives a fully transparent image of the requested size, not a null one.
    if (found == painters.end())
        return paintIcon(size, [](QPainter &) {});
    return paintIcon(size, found->second);
}

QImage drawMarkerIcon(QChar kind, int number, int size)
{
    return paintIcon(size, [kind, number](QPainter &p) {
        // A kind other than 'd' and 'm' gets the grey fill, while the outline, text colour and
        // slash test for 'o' itself. Only 'd' changes the letter, so an off marker 3 reads "M3"
        // with a line through it.
        const QColor fill = kind == QLatin1Char('d')   ? QColor(0x8e, 0x24, 0xaa)
                            : kind == QLatin1Char('m') ? accent
                                                       : QColor(0xb0, 0xbe, 0xc5);
        p.setPen(line(kind == QLatin1Char('o') ? QColor(0x78, 0x90, 0x9c) : ink, 1.4));
        p.setBrush(fill);
        const QPointF diamond[] = {{16, 1.5}, {30.5, 16}, {16, 30.5}, {1.5, 16}};
        p.drawPolygon(diamond, 4);
        QFont font;
        // In design units, scaled with the icon. The smaller size makes room for a second digit,
        // as in "M12".
        font.setPixelSize(number >= 10 ? 10 : 12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kind == QLatin1Char('o') ? ink : Qt::white);
        const QString letter = kind == QLatin1Char('d') ? QStringLiteral("D") : QStringLiteral("M");
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, letter + QString::number(number));
        if (kind == QLatin1Char('o')) {
            p.setPen(line(warm, 2));
            p.drawLine(QPointF(7, 25), QPointF(25, 7));
        }
    });
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn anew instead of being scaled from one picture, which keeps the edges
    // sharp. QPixmap needs an existing QGuiApplication, so the icon cannot be made before that.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(QPixmap::fromImage(paintIcon(size, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x17, 0x6f, 0x7a));
            p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
            p.setPen(line(Qt::white, 2.2));
            const QPointF trace[] = {{5, 24}, {10, 21}, {13, 23}, {16, 7}, {19, 22}, {23, 19}, {27, 24}};
            p.drawPolyline(trace, 7);
            p.setPen(line(QColor(0xff, 0xc1, 0x07), 1.6));
            p.drawLine(QPointF(5, 12), QPointF(27, 12));
        })));
    }
    return icon;
}

QStringList smallIconNames()
{
    QStringList names;
    for (const QString &name : commandIconNames())
        names << QStringLiteral("16_") + name;
    return names;
}

QStringList largeIconNames()
{
    QStringList names;
    for (const QString &name : commandIconNames())
        names << QStringLiteral("32_") + name;
    return names;
}

QStringList markerIconNames()
{
    QStringList names;
    // Fifteen names per kind, then the peak pictures: "32_d1" has index 0, "32_m1" 15, "32_m3" 17,
    // "32_o1" 30 and "32_pre_peak" 45.
    for (const QChar kind : {QLatin1Char('d'), QLatin1Char('m'), QLatin1Char('o')}) {
        for (int n = 1; n <= 15; ++n)
            names << QStringLiteral("32_%1%2").arg(kind).arg(n);
    }
    for (const char *name : {"pre_peak", "peak", "next_peak"})
        names << QStringLiteral("32_") + QLatin1String(name);
    return names;
}

// The lists are filled with what draws each picture: a picture is drawn when it is first shown.
void fillSmallIcons(ImageList &list)
{
    // The name is captured by value, so the function does not depend on this loop when it runs
    // later.
    for (const QString &name : commandIconNames())
        list.addDrawnWhenShown([name] { return QPixmap::fromImage(drawCommandIcon(name, 16)); });
}

void fillLargeIcons(ImageList &list)
{
    for (const QString &name : commandIconNames())
        list.addDrawnWhenShown([name] { return QPixmap::fromImage(drawCommandIcon(name, 32)); });
}

void fillMarkerIcons(ImageList &list)
{
    // The same loops as in markerIconNames(); they have to change together.
    for (const QChar kind : {QLatin1Char('d'), QLatin1Char('m'), QLatin1Char('o')}) {
        for (int n = 1; n <= 15; ++n)
            list.addDrawnWhenShown([kind, n] { return QPixmap::fromImage(drawMarkerIcon(kind, n, 32)); });
    }
    for (const char *name : {"pre_peak", "peak", "next_peak"}) {
        const QString command = QLatin1String(name);
        list.addDrawnWhenShown([command] { return QPixmap::fromImage(drawCommandIcon(command, 32)); });
    }
}

} // namespace lumo
