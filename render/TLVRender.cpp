/*
 * Paints one measurement as a chart: title, information panel, grid with axis labels, markers,
 * limit line, traces and marker table. draw() is the entry; it picks the value series, lays out
 * the bands and paints from back to front, taking the part that rarely changes from a kept layer
 * when it can. The painting methods share the file, the value series, the band rectangles and the
 * settings, so they work only after draw() has set these. Painting also writes back: marker
 * readings and pixels go into the file object, axis limits into the settings, and item rectangles
 * and texts into items.
 */
#include "render/TLVRender.h"

#include "measurement/TLVFile.h"
#include "platform/LocaleFormat.h"
#include "render/AxisLabels.h"
#include "render/CableList.h"
#include "render/ChartLayer.h"
#include "render/ChartLayout.h"
#include "render/ComparisonDrawing.h"
#include "render/MarkerLabel.h"
#include "render/MarkerTable.h"
#include "render/MarkerTableFit.h"
#include "render/RenderText.h"
#include "render/SamplePlacement.h"
#include "render/SourceInfoCells.h"
#include "render/ThemeColor.h"
#include "render/TraceDrawing.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

using lumo::rectBottom;
using lumo::rectHasArea;
using lumo::rectLTRB;
using lumo::rectRight;
using lumo::roundEven;

namespace {

// Marker slots run from 1 to 15, while the theme's marker colours are counted from 0 and are
// therefore read at k - 1.
constexpr int markerSlots = 15;

QColor qcolor(TColor c, int alpha = 255)
{
    return lumo::themeColor(c, alpha);
}

// Pixel coordinates of values far outside the plot are kept within a range the rasteriser handles; the
// visible part of the trace does not change.
double clampPixel(double v)
{
    constexpr double limit = 1.0e6;
    // std::clamp would hand a NaN on unchanged, so it is caught first. As a row, the positive
    // limit lies below the plot.
    if (std::isnan(v))
        return limit;
    return std::clamp(v, -limit, limit);
}

// A trace point's row as a finite number: values beyond the float range lie far above or below the plot, and
// a sample that is not a number is put below it.
double finitePixel(float y)
{
    if (std::isnan(y))
        return 1e30;
    return std::clamp(double(y), -1e30, 1e30);
}

// The row below the marker table's header and the rows of inUse markers, unscrolled, at whichever font size
// from nominal down the table's fit may pick (rows of markerTable's table drawn from canvas's font).
int tableRowsBottom(const QPainter &canvas, const QRect &markerTable, int inUse)
{
    const int nominal = canvas.font().pointSize();
    int bottom = markerTable.y();
    for (int points = lumo::markerTableMinPoints(nominal); points <= nominal; ++points) {
        QFont f = canvas.font();
        f.setPointSize(points);
        const int rh = QFontMetrics(f, canvas.device()).height();
        const int p = roundEven(1.5 * rh);
        // Follows drawMarkerTable's own steps: inset 4, header step p + 3, inset 2, then one step
        // of p + 3 per row. With a text height of 14, p is 21, and three rows end 30 + 48 + 17 =
        // 95 pixels below the table's top. A change to the row layout there has to be made here
        // too.
        const int areaTop = markerTable.y() + 4 + p + 3 + 2;
        bottom = std::max(bottom, areaTop + std::max(inUse - 1, 0) * (p + 3) + rh + 3);
    }
    return bottom;
}

int roundPixel(double v)
{
    // Clamped before it is rounded to an integer, because a value far off the plot would not fit
    // into an int.
    return roundEven(clampPixel(v));
}

TLVDataMarker2 &slot(TLVFile &lv, int k)
{
    return lv.markers[k];
}

// Distance and frequency mode are two separate tests, not opposites. For any other dtfType both
// are false, and the chart then has no information panel and no x-axis title.
bool isDistanceMode(const TLVFile &lv)
{
    return lv.dataHeader.dtfType == 0;
}
bool isFrequencyMode(const TLVFile &lv)
{
    return lv.dataHeader.dtfType == 1;
}

// The samples' own positions of a sweep read from another kind of file; empty for a ".dat" measurement,
// whose samples are spread evenly across its range.
std::span<const double> samplePositions(const TLVFile &lv)
{
    // Positions count only when there is one for each sample; with any other number the samples
    // are spread evenly.
    if (lv.source && lv.source->positions.size() == lv.data.size())
        return lv.source->positions;
    return {};
}

double startFreqMHz(const TLVFile &lv)
{
    // A centre of 1850 MHz with a span of 300 MHz starts at 1700.
    return (lv.header2.centerFreqinHz - lv.header2.spaninHz / 2) / 1e6;
}

} // namespace

namespace lumo {
std::uint32_t colorToARGB(TColor color, std::uint8_t alpha)
{
    // TColor keeps red in its lowest byte, ARGB keeps blue there, so the two swap places: 0x0000FF
    // with alpha 255 becomes 0xFFFF0000.
    const std::uint32_t r = color & 0xff;
    const std::uint32_t g = (color >> 8) & 0xff;
    const std::uint32_t b = (color >> 16) & 0xff;
    return (std::uint32_t(alpha) << 24) | (r << 16) | (g << 8) | b;
}
} // namespace lumo

// Both objects belong to the caller and are used by every draw, so they must stay alive as long as
// this renderer paints.
TLVRender::TLVRender(TRenderOption *ro, TRenderSetting *st) : fRenderOption(ro), fRenderSetting(st)
{
}

TRenderOptionTheme &TLVRender::theme() const
{
    // Asked for anew on each call, so a switch of theme shows at the next draw. The reference is
    // writable because calcLayout stores two maxima in the theme.
    return fRenderOption->currentTheme();
}

void TLVRender::setItem(TLVRenderItem item, const QRect &rect, const QString &text)
{
    // Items from lvriTitle to lvriCableLoss, in the enum's order, get 4 pixels more on either
    // side. The selection background is filled from this widened rectangle, so it reaches a little
    // beyond the text.
    QRect r = rect;
    if (item >= lvriTitle && item <= lvriCableLoss)
        r = rectLTRB(r.x() - 4, r.y(), rectRight(r) + 4, rectBottom(r));
    items[item].rect = r;
    items[item].str = text;
}

void TLVRender::draw(QPainter &canvas, int w, int h, TLVFile &lv, float scale, Canvas content)
{
    ++m_draws;
    // Until drawTrace sets the count again, markerExtentNow answers with an empty rectangle. This
    // also covers a draw that ends early or has too few samples.
    m_markerLayout.count = 0;
    m_markerLayout.extents = {};
    m_tableChanging = QRect();
    // The caller's word is not enough: the last draw must also have gone through the layer on this
    // same device. The pointer is cleared right after, and drawStill sets it again, so a draw that
    // skips the layer breaks the chain and the next one copies the whole picture.
    const bool holdsLastDraw = content == Canvas::HoldsLastDraw && m_lastLayeredCanvas == canvas.device();
    m_lastLayeredCanvas = nullptr;
    // Items not drawn this time end up with an empty rectangle and text. Their sel flag is left
    // alone, so a selection survives the redraw.
    for (TLVRenderData &item : items) {
        item.rect = QRect(0, 0, 0, 0);
        item.str.clear();
    }
    fullRect = rectLTRB(0, 0, w, h);
    // Kept after draw() returns, because markerExtentNow reads markers through it. The file must
    // therefore live until the next draw or the last such query.
    fLVFile = &lv;
    const TRenderOptionTheme &t = theme();
    const double s = lumo::effectiveScale(scale, w, h, t.rateUse, t.ratewidth, t.rateheight);

    TRenderSetting &st = *fRenderSetting;
    if (st.drawType == lvrtRL)
        curVal = &lv.dtf_rl;
    else if (st.drawType == lvrtVSWR)
        curVal = &lv.vswr;
    else {
        // Any other draw type paints nothing, and the null pointer makes markerExtentNow return an
        // empty rectangle.
        curVal = nullptr;
        return;
    }

    // Fonts, pens and clips change throughout the drawing; the matching restore gives the caller's
    // painter back as it was.
    canvas.save();
    calcLayout(canvas, w, h, s);

    const TRenderScale &sc = st.scale[st.drawType];
    // perDiv is a divisor in drawAxes and drawTrace, so a scale of 0 or less leaves out the whole
    // plot, not just the grid.
    const bool drawBody = rectHasArea(chartData) && sc.perDiv > 0;
    // The panel shows the number of points drawn, so the first sample is settled before the panel is drawn.
    if (drawBody)
        updateStartIndex();

    drawStill(canvas, w, h, s, drawBody, holdsLastDraw);
    if (drawBody)
        drawTrace(canvas, s, scale);
    if (st.markerTableDraw && rectHasArea(markerTableFull))
        drawMarkerTable(canvas, s);
    canvas.restore();
}

// Background, title, panel, frame, grid and axis labels: the part that stays while markers, limit and trace
// move, copied from the layer when it holds the same picture. Whatever drawTitle, drawLegend and drawAxes
// read must be part of stillKey. Everything drawn after it stays inside the plot (drawn clipped to it) and
// the marker table band, so a canvas holding the last draw of the same still part needs only those two
// copied back.
void TLVRender::drawStill(QPainter &canvas, int w, int h, double s, bool drawBody, bool holdsLastDraw)
{
    // stillKey casts the canvas's device to a QImage, so it may be called only after canServe has
    // agreed.
    const bool layered = lumo::ChartLayer::canServe(canvas, w, h);
    lumo::ChartLayerKey key;
    if (layered) {
        m_lastLayeredCanvas = canvas.device();
        key = stillKey(canvas, s, drawBody);
        if (const lumo::ChartLayerResult *kept = m_layer.find(key)) {
            // When the canvas still shows the previous picture, only the plot and the table band
            // can differ from the layer, and copying those two rectangles is enough.
            if (holdsLastDraw) {
                const std::array<QRect, 2> changing{chartData, markerTableFull};
                m_layer.paint(canvas, changing);
            } else {
                m_layer.paint(canvas);
            }
            // A copied picture skips drawTitle, drawLegend and drawAxes, so what they would have
            // left behind is put back here: item rectangles and texts, title rectangles and axis
            // limits. The loop relies on twelve consecutive enum values from lvriTitle on, as does
            // the one that stores them.
            for (int i = 0; i < 12; ++i) {
                items[std::size_t(lvriTitle + i)].rect = kept->itemRects[std::size_t(i)];
                items[std::size_t(lvriTitle + i)].str = kept->itemTexts[std::size_t(i)];
            }
            titleRectTitle = kept->titleRectTitle;
            titleRectSubTitle = kept->titleRectSubTitle;
            // drawAxes is what sets the axis limits, so without a plot the settings keep the ones
            // they have.
            if (drawBody) {
                fRenderSetting->minX = kept->minX;
                fRenderSetting->maxX = kept->maxX;
                fRenderSetting->minY = kept->minY;
                fRenderSetting->maxY = kept->maxY;
            }
            return;
        }
    }

    canvas.fillRect(fullRect, qcolor(theme().background));
    canvas.setBrush(Qt::NoBrush);
    drawTitle(canvas, s);
    if (fRenderSetting->legendDraw && rectHasArea(legendFull))
        drawLegend(canvas, s);
    if (drawBody)
        drawAxes(canvas, s);

    // Offered right after the still part is painted and before any marker, limit or trace, so none
    // of these can get into the layer.
    if (layered) {
        lumo::ChartLayerResult result;
        for (int i = 0; i < 12; ++i) {
            result.itemRects[std::size_t(i)] = items[std::size_t(lvriTitle + i)].rect;
            result.itemTexts[std::size_t(i)] = items[std::size_t(lvriTitle + i)].str;
        }
        result.titleRectTitle = titleRectTitle;
        result.titleRectSubTitle = titleRectSubTitle;
        result.minX = fRenderSetting->minX;
        result.maxX = fRenderSetting->maxX;
        result.minY = fRenderSetting->minY;
        result.maxY = fRenderSetting->maxY;
        // The painter's state after drawing; the one in the key was taken before it.
        result.state = lumo::PainterState::of(canvas);
        m_layer.offer(key, canvas, result);
    }
}

lumo::ChartLayerKey TLVRender::stillKey(const QPainter &canvas, double s, bool drawBody) const
{
    const auto *image = static_cast<const QImage *>(canvas.device());
    const TRenderSetting &st = *fRenderSetting;
    const TLVFile &lv = *fLVFile;
    lumo::ChartLayerKey key;
    key.size = fullRect.size();
    key.format = image->format();
    key.dotsPerMeterX = image->dotsPerMeterX();
    key.dotsPerMeterY = image->dotsPerMeterY();
    key.state = lumo::PainterState::of(canvas);
    // The effective scale sets the font sizes, so two draws of equal size can still need different
    // pictures.
    key.textScale = s;
    key.theme = theme();
    key.drawType = st.drawType;
    key.legendDraw = st.legendDraw;
    key.bodyDrawn = drawBody;
    // The scale includes startIndex, on which the panel's point count depends. That is why draw()
    // calls updateStartIndex before this key is built.
    key.scale = st.scale[st.drawType];
    key.bands = {titleRectFull, chartFull, chartData, legendFull, markerTableFull};
    key.legends = legends;
    key.header = lv.header;
    key.dataHeader = lv.dataHeader;
    key.header2 = lv.header2;
    key.language = fRenderOption->chartLanguage;
    // The name rather than the stored cable value, because the name is what the panel prints.
    key.cable = cableName(lv.dataHeader.cable);
    if (lv.source)
        key.source = QString::fromStdString(lv.source->fileName + '\n' + lv.source->description());
    // Axis labels and panel values are formatted for the locale, so a changed decimal separator
    // must not find the old picture.
    key.decimalPoint = lumo::decimalSeparator(QLocale());
    // Selection backgrounds of the title and panel items are painted into the still part, so
    // selecting one of them calls for a new picture.
    for (int i = 0; i < 12; ++i)
        key.selected[std::size_t(i)] = items[std::size_t(lvriTitle + i)].sel;
    return key;
}

void TLVRender::calcLayout(QPainter &canvas, int w, int h, double s)
{
    TRenderOptionTheme &t = theme();
    const TRenderSetting &st = *fRenderSetting;
    lumo::LayoutInput in;
    in.w = w;
    in.h = h;
    in.titleRate = t.titleRate;
    in.legendRate = t.legendRate;
    in.markerTableRate = t.markerTableRate;
    in.legendDraw = st.legendDraw;
    in.markerTableDraw = st.markerTableDraw;
    // Text heights are measured on the canvas itself, one font size after another. This leaves the
    // marker table's size set, so each drawing method has to choose its own font size before it
    // writes.
    lumo::setFontSize(canvas, t.title.size, s);
    in.metrics.titleHeight = canvas.fontMetrics().height();
    lumo::setFontSize(canvas, t.legendTitle.size, s);
    in.metrics.legendHeight = canvas.fontMetrics().height();
    lumo::setFontSize(canvas, t.chartLabel.size, s);
    in.metrics.chartLabelHeight = canvas.fontMetrics().height();
    lumo::setFontSize(canvas, t.chartAxisLabel.size, s);
    in.metrics.axisLabelHeight = canvas.fontMetrics().height();
    // A sample text stands in for the axis labels, whose real texts are not formed until drawAxes.
    in.metrics.axisLabelWidth = canvas.fontMetrics().horizontalAdvance(QStringLiteral("xx.xxx"));
    lumo::setFontSize(canvas, t.markerTable.size, s);
    in.metrics.markerTableHeight = canvas.fontMetrics().height();

    const lumo::ChartLayout l = lumo::computeLayout(in);
    titleRectFull = l.titleRectFull;
    chartFull = l.chartFull;
    chartData = l.chartData;
    legendFull = l.legendFull;
    legends = l.legends;
    markerTableFull = l.markerTableFull;
    markerTable = l.markerTable;
    // These maxima go back into the current theme, and each only while its band is shown; with the
    // band hidden the theme keeps its earlier value.
    if (st.legendDraw)
        t.legendMax = l.legendMax;
    if (st.markerTableDraw)
        t.markerTableMax = l.markerTableMax;
}

void TLVRender::updateStartIndex()
{
    TLVFile &lv = *fLVFile;
    TRenderScale &sc = fRenderSetting->scale[fRenderSetting->drawType];
    const double distance = lv.header2.distance;
    // Only distance sweeps can start part of the way along; in frequency mode startIndex stays as
    // the settings have it. The test for a positive distance also prevents a division by zero.
    if (isDistanceMode(lv) && distance > 0) {
        // 500 points over 50 m and a start at 12.5 m give 500 / 50 * 12.5 = 125 as the first
        // sample. The clamp on the next line keeps a start beyond the cable's end, or before its
        // beginning, within the data.
        const double first = std::trunc(double(lv.dataHeader.dataCount) / distance * sc.startDistance);
        sc.startIndex = int(std::clamp(first, 0.0, double(lv.dataHeader.dataCount)));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Title and information panel

void TLVRender::drawTitle(QPainter &canvas, double s)
{
    const TRenderOptionTheme &t = theme();
    const QString title = QString::fromStdString(fLVFile->header2.title);
    const QString subTitle = QString::fromStdString(fLVFile->header2.subTitle);
    const QString tt = lumo::trimBlanks(title);
    const QString st = lumo::trimBlanks(subTitle);

    lumo::setFontSize(canvas, t.title.size, s);
    const int tw = canvas.fontMetrics().horizontalAdvance(tt);
    const int th = canvas.fontMetrics().height();
    const int g = canvas.fontMetrics().horizontalAdvance(QStringLiteral("     "));
    lumo::setFontSize(canvas, t.titleSub.size, s);
    const int sw = canvas.fontMetrics().horizontalAdvance(st);
    const int sh = canvas.fontMetrics().height();

    const QRect &band = titleRectFull;
    const int x0 = band.x() + (band.width() - (tw + sw)) / 2;
    int y = 0;
    int y1 = 0;
    // With the taller title the lower edges line up: in a band 40 high, a title of 24 and a
    // subtitle of 16 start at 8 and 16, and both end at 32.
    if (th > sh) {
        y = band.y() + (band.height() - th) / 2;
        y1 = y + th - sh;
    } else {
        y = band.y() + (band.height() - sh) / 2;
        y1 = y + sh - th;
    }

    lumo::setFontSize(canvas, t.title.size, s);
    // The item keeps the title as stored, outer blanks included, while the trimmed text is what
    // gets measured and drawn. The rectangle has to be set before the selection background, which
    // is filled from it and must lie under the text.
    setItem(lvriTitle, rectLTRB(x0, y, x0 + tw, y + th), title);
    if (items[lvriTitle].sel)
        canvas.fillRect(items[lvriTitle].rect, qcolor(t.selColor));
    canvas.setPen(qcolor(t.title.color));
    lumo::drawTextAt(canvas, x0, y, tt, band);
    titleRectTitle = rectLTRB(x0, y, x0 + tw, y + th);

    const int x1 = x0 + tw + g;
    lumo::setFontSize(canvas, t.titleSub.size, s);
    setItem(lvriSubtitle, rectLTRB(x1, y1, x1 + sw, y1 + sh), st);
    if (items[lvriSubtitle].sel)
        canvas.fillRect(items[lvriSubtitle].rect, qcolor(t.selColor));
    canvas.setPen(qcolor(t.titleSub.color));
    lumo::drawTextAt(canvas, x1, y1, st, band);
    titleRectSubTitle = rectLTRB(x1, y1, x1 + sw, y1 + sh);
}

void TLVRender::drawLegend(QPainter &canvas, double s)
{
    const TLVFile &lv = *fLVFile;
    const bool distanceMode = isDistanceMode(lv);
    if (!distanceMode && !isFrequencyMode(lv))
        return;
    if (lv.source) {
        // This panel leaves cells empty: a value may run on over the empty cells to its right.
        const std::vector<lumo::InfoCell> cells = lumo::sourceInfoCells(lv, fRenderOption->chartLanguage);
        // All cells are marked before any is drawn, because how far a value may run depends on the
        // cells that come after it.
        std::array<bool, 12> used{};
        for (const lumo::InfoCell &c : cells)
            used[std::size_t(c.n)] = true;
        for (const lumo::InfoCell &c : cells) {
            // Cell 2 with cell 3 free gets last = 3 and may run to that cell's right edge; cell 0
            // followed by a used cell 1 stays within its own. The test on last % 4 stops the run
            // at the end of a group of four.
            int last = c.n;
            while (last % 4 != 3 && !used[std::size_t(last + 1)])
                ++last;
            drawLegendItem(canvas, s, c.n, legends[c.n], c.label, c.value, theme().legendTitleRate[c.n % 4],
                           rectRight(legends[last]));
        }
        return;
    }
    const TRenderScale &sc = fRenderSetting->scale[fRenderSetting->drawType];
    const auto &h2 = lv.header2;

    const QString time = QString::fromStdString(h2.datetime);
    const QString gps = lumo::formatFloat("%2.6f", double(lv.header.latitude)) + QStringLiteral(", ") +
                        lumo::formatFloat("%3.6f", double(lv.header.logitude));
    QString freq;
    // A distance sweep shows its centre frequency, a frequency sweep its two ends: a centre of
    // 1850 with a span of 300 reads 1700~2000.
    if (distanceMode) {
        freq = lumo::formatFloat("%4.0f", h2.centerFreqinHz / 1e6);
    } else {
        const double start = startFreqMHz(lv);
        const double stop = start + h2.spaninHz / 1e6;
        freq = lumo::formatFloat("%4.0f", start) + QLatin1Char('~') + lumo::formatFloat("%4.0f", stop);
    }
    // Counts the points from the first drawn one: 500 points with a start index of 125 show 375.
    const QString points = QString::number(int(lv.dataHeader.dataCount) - sc.startIndex);

    struct Cell {
        int n;
        QString label;
        QString value;
    };
    // The captions are drawn in the chart's language.
    const lumo::ChartLanguage language = fRenderOption->chartLanguage;
    const auto caption = [language](const char *sourceText) { return lumo::chartText(sourceText, language); };
    std::vector<Cell> cells{
        {0, caption(QT_TRANSLATE_NOOP("TLVRender", "측정 시간")), time},
        {4, caption(QT_TRANSLATE_NOOP("TLVRender", "GPS 좌표")), gps},
        {1, caption(QT_TRANSLATE_NOOP("TLVRender", "측정 장비")), QString::fromStdString(h2.model)},
        {5, caption(QT_TRANSLATE_NOOP("TLVRender", "시리얼 번호")), QString::fromStdString(h2.ssid)},
        {2, caption(QT_TRANSLATE_NOOP("TLVRender", "측정 주파수(MHz)")), freq},
    };
    if (distanceMode) {
        // The length shown is the stretch drawn, measured from startDistance, in keeping with the
        // point count.
        cells.push_back({6, caption(QT_TRANSLATE_NOOP("TLVRender", "측정거리(m)")),
                         lumo::formatFloat("%4.2f", h2.distance - sc.startDistance)});
        cells.push_back({10, caption(QT_TRANSLATE_NOOP("TLVRender", "Point")), points});
        cells.push_back(
            {3, caption(QT_TRANSLATE_NOOP("TLVRender", "케이블 모델")), cableName(lv.dataHeader.cable)});
        cells.push_back({7, caption(QT_TRANSLATE_NOOP("TLVRender", "전파 속도")),
                         QString::number(lv.dataHeader.relativeVelocity)});
        cells.push_back({11, caption(QT_TRANSLATE_NOOP("TLVRender", "케이블 손실")),
                         lumo::formatFloat("%1.3f", h2.cableLoss)});
    } else {
        const double spanMHz = std::nearbyint(h2.spaninHz / 1e6);
        cells.push_back(
            {6, caption(QT_TRANSLATE_NOOP("TLVRender", "Span(MHz)")), QString::number(spanMHz, 'f', 0)});
        cells.push_back({10, caption(QT_TRANSLATE_NOOP("TLVRender", "Point")), points});
    }
    const TRenderOptionTheme &t = theme();
    for (const Cell &c : cells)
        drawLegendItem(canvas, s, c.n, legends[c.n], c.label, c.value, t.legendTitleRate[c.n % 4],
                       rectRight(legends[c.n]));
}

void TLVRender::drawLegendItem(QPainter &canvas, double s, int n, const QRect &cell, const QString &label,
                               const QString &value, float rate, int valueRight)
{
    // Maps a panel cell to the item that records it. Cells 8 and 9 have none: their text would be
    // drawn, but they could not be selected.
    static constexpr std::array<TLVRenderItem, 12> cellItems{
        lvriTime,          lvriDev,   lvriFreq, lvriCable, lvriGps,   lvriSerial,
        lvriDistance_Span, lvriSpeed, lvriNone, lvriNone,  lvriPoint, lvriCableLoss};
    const TLVRenderItem item = cellItems[n];
    const TRenderOptionTheme &t = theme();

    lumo::setFontSize(canvas, t.legendTitle.size, s);
    const int lh = canvas.fontMetrics().height();
    const int top = cell.y() + (cell.height() - lh) / 2;
    const QRect box = rectLTRB(cell.x(), top, rectRight(cell), rectBottom(cell));
    // The split between caption and value, with a gap of 8 pixels centred on it. A cell 200 wide
    // at a rate of 0.4 ends its caption at 76 and starts its value at 84.
    const int sx = box.x() + roundEven(box.width() * double(rate)) - 4;
    const QRect labelBox = rectLTRB(box.x(), top, sx, rectBottom(box));
    const QRect valueBox = rectLTRB(sx + 8, top, std::max(valueRight, rectRight(box)), rectBottom(box));

    // The caption's width has to be taken now, while its font is still set; the value is measured
    // after the switch on the next line. Together they give an item rectangle that hugs the two
    // texts instead of filling the cell.
    const int lx = std::max(sx - canvas.fontMetrics().horizontalAdvance(label), box.x());
    lumo::setFontSize(canvas, t.legendValue.size, s);
    const int vr = std::min(sx + 8 + canvas.fontMetrics().horizontalAdvance(value), rectRight(valueBox));
    if (item != lvriNone) {
        setItem(item, rectLTRB(lx, top - 2, vr, rectBottom(box)), label + QStringLiteral(": ") + value);
        if (items[item].sel)
            canvas.fillRect(items[item].rect, qcolor(t.selColor));
    }

    lumo::setFontSize(canvas, t.legendTitle.size, s);
    canvas.setPen(qcolor(t.legendTitle.color));
    lumo::drawTextElided(canvas, labelBox, Qt::AlignRight, label);
    lumo::setFontSize(canvas, t.legendValue.size, s);
    canvas.setPen(qcolor(t.legendValue.color));
    lumo::drawTextElided(canvas, valueBox, Qt::AlignLeft, value);
}

// ---------------------------------------------------------------------------------------------------------
// Chart body

void TLVRender::drawAxes(QPainter &canvas, double s)
{
    const auto chartWords = [this](const char *sourceText) {
        return lumo::chartText(sourceText, fRenderOption->chartLanguage);
    };
    const TRenderOptionTheme &t = theme();
    TRenderSetting &st = *fRenderSetting;
    const TLVFile &lv = *fLVFile;
    const TRenderScale &sc = st.scale[st.drawType];
    const bool distanceMode = isDistanceMode(lv);
    const bool frequencyMode = isFrequencyMode(lv);

    const QString valueTitle = st.drawType == lvrtRL ? QStringLiteral("RL") : QStringLiteral("VSWR");
    const QString xTitle = distanceMode    ? chartWords(QT_TRANSLATE_NOOP("TLVRender", "Distance(m)"))
                           : frequencyMode ? chartWords(QT_TRANSLATE_NOOP("TLVRender", "Frequency(MHz)"))
                                           : QString();

    canvas.setPen(qcolor(t.chartBound));
    // drawRect with a one-pixel pen covers one column and one row more than the size it is given,
    // hence the minus 1 to stay inside chartData.
    canvas.drawRect(chartData.x(), chartData.y(), chartData.width() - 1, chartData.height() - 1);

    lumo::setFontSize(canvas, t.chartLabel.size, s);
    canvas.setPen(qcolor(t.chartLabel.color));
    {
        const QFontMetrics fm = canvas.fontMetrics();
        const int lh = fm.height();
        const int bottom = chartData.y() - lh / 5;
        const QRect band =
            rectLTRB(chartFull.x(), bottom - roundEven(1.5 * fm.height()), rectRight(chartFull), bottom);
        lumo::drawTextAt(canvas, chartData.x() - fm.horizontalAdvance(valueTitle) / 2,
                         band.y() + (band.height() - fm.height()) / 2, valueTitle, band);
    }
    lumo::setFontSize(canvas, t.chartAxisLabel.size, s);
    // Only the height of the axis label font is needed here: it leaves room for the labels between
    // the plot and the x-axis title.
    const int ah = canvas.fontMetrics().height();
    lumo::setFontSize(canvas, t.chartLabel.size, s);
    {
        const QFontMetrics fm = canvas.fontMetrics();
        const int top = rectBottom(chartData) + roundEven(1.5 * ah);
        const QRect band = rectLTRB(chartData.x(), top, rectRight(chartData), top + fm.height());
        lumo::drawTextAt(canvas, band.x() + (band.width() - fm.horizontalAdvance(xTitle)) / 2, band.y(),
                         xTitle, band);
    }

    const int cw = chartData.width();
    const int ch = chartData.height();
    const double xstep = cw / 10.0;
    // Pixels per value unit over ten divisions: a plot 400 high at 5 per division gives 8.
    // drawTrace works out the same figure, which keeps the trace on the grid.
    const double ystep = ch / (sc.perDiv * 10);
    lumo::setFontSize(canvas, t.chartAxisLabel.size, s);
    const QFontMetrics fm = canvas.fontMetrics();

    std::array<int, 11> pxs{};
    std::array<int, 11> pys{};
    std::array<int, 11> widths{};
    std::array<QString, 11> valueTexts;
    std::array<QString, 11> xTexts;
    const double distance = lv.header2.distance;
    // A sweep placed by its own positions may span anything from kHz to THz: its labels get the decimals
    // its ticks need.
    const QByteArray xFormat = samplePositions(lv).empty()
                                   ? QByteArray("%6.1f")
                                   : lumo::positionLabelFormat(lv.header2.spaninHz / 1e7);
    // Eleven positions bound ten divisions. On a 50 m cable drawn from 10 m, tick 5 has vx = 20
    // and is labelled 30.
    for (int i = 0; i <= 10; ++i) {
        double vx = 0;
        if (distanceMode)
            vx = (distance - sc.startDistance) * i / 10;
        else if (frequencyMode)
            vx = (lv.header2.centerFreqinHz - lv.header2.spaninHz / 2 + i * lv.header2.spaninHz / 10) / 1e6;
        const double vy = sc.refLevel - i * sc.perDiv;
        pxs[i] = roundEven(i * xstep) + chartData.x();
        pys[i] = roundPixel((sc.refLevel - vy) * ystep) + chartData.y();
        // x values are counted from the start of the cable, as the labels show them.
        const double edgeX = distanceMode ? vx + sc.startDistance : vx;
        // The limits are those of the plot's edges, not sorted values: minY belongs to the top
        // edge and, as perDiv is positive, is larger than maxY. comparisonMapping may read minX
        // and maxX later in the same draw.
        if (i == 0) {
            st.minX = edgeX;
            st.minY = vy;
        } else if (i == 10) {
            st.maxX = edgeX;
            st.maxY = vy;
        }
        valueTexts[i] = lumo::formatFloat("%4.2f", vy);
        xTexts[i] = lumo::formatFloat(xFormat.constData(), vx + sc.startDistance);
        widths[i] = fm.horizontalAdvance(xTexts[i]) + 3;
    }

    canvas.setPen(qcolor(t.chartTick));
    // Ticks 0 and 10 are left out because the frame already runs there. Each line goes a few
    // pixels past the plot, below and to the left, and so serves as grid line and tick mark in
    // one.
    for (int i = 1; i <= 9; ++i) {
        canvas.drawLine(pxs[i], chartData.y(), pxs[i], rectBottom(chartData) + 3);
        canvas.drawLine(chartData.x() - 4, pys[i], rectRight(chartData) - 1, pys[i]);
    }

    canvas.setPen(qcolor(t.chartAxisLabel.color));
    const lumo::AxisLabels values = lumo::valueLabelBoxes(pys, chartFull.x(), chartData.x() - 8, fm.height());
    const lumo::AxisLabels xs =
        lumo::xLabelBoxes(pxs, widths, rectBottom(chartData) + 8, rectBottom(chartFull));
    for (int i = 0; i <= 10; ++i) {
        if (values[i].shown)
            lumo::drawTextInBox(canvas, values[i].box, Qt::AlignRight, valueTexts[i]);
        if (xs[i].shown)
            lumo::drawTextInBox(canvas, xs[i].box, Qt::AlignLeft, xTexts[i]);
    }
}

void TLVRender::drawTrace(QPainter &canvas, double s, float scale)
{
    const int cw = chartData.width();
    const int ch = chartData.height();
    if (cw < 1 || ch < 1)
        return;
    TLVFile &lv = *fLVFile;
    const TRenderOptionTheme &t = theme();
    const TRenderScale &sc = fRenderSetting->scale[fRenderSetting->drawType];
    updateStartIndex();

    // The header's count may promise more than the series holds; the smaller one keeps every index
    // within the values. Clamping first to it makes count 0 at the least.
    const int available = int(std::min<std::size_t>(lv.dataHeader.dataCount, curVal->values.size()));
    const int first = std::clamp(sc.startIndex, 0, available);
    const int count = available - first;
    const double ystep = ch / (sc.perDiv * 10);

    canvas.save();
    // The clip is set before the translation because chartData is in canvas coordinates. From the
    // next line on, (0, 0) is the plot's corner, and all that is drawn up to the restore counts
    // from there.
    canvas.setClipRect(chartData);
    canvas.translate(chartData.x(), chartData.y());

    const lumo::SamplePlacement placement(samplePositions(lv), first, count, cw);
    if (count >= 2) {
        // Remembered so that markerExtentNow can place a marker later exactly as this draw does.
        // From here the order is the stacking order: markers, limit line, compared sweeps, main
        // trace and, on top, the comparison legend.
        m_markerLayout.first = first;
        m_markerLayout.count = count;
        drawMarkers(canvas, count, placement, ystep, scale);
    } else {
        // Fewer than two samples to draw: no trace and no markers.
        for (int k = 1; k <= markerSlots; ++k)
            slot(lv, k).x = slot(lv, k).y = -1;
    }
    drawLimit(canvas, s, ystep);

    const lumo::ChartComparison *comparison = fRenderSetting->comparison.get();
    const lumo::SweepTrace trace =
        fRenderSetting->drawType == lvrtRL ? lumo::SweepTrace::ReturnLoss : lumo::SweepTrace::Vswr;
    if (comparison && count >= 2)
        m_comparisonTraces.draw(canvas, fRenderSetting->comparison, trace,
                                comparisonMapping(first, available, ystep), t, s);

    if (count >= 2) {
        std::vector<QPointF> &points = m_traceDrawing.points(); // kept from one paint to the next
        points.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const float x = float(placement.x(i));
            // Rows count downwards from refLevel: with refLevel 0 and 8 pixels per unit, a value
            // of -20 lies 160 pixels below the top edge.
            const float y = float((sc.refLevel - curVal->values[std::size_t(first + i)]) * ystep);
            points[std::size_t(i)] = QPointF(x, finitePixel(y));
        }
        m_traceDrawing.draw(canvas, points, QSize(cw, ch), t.chartLineWidth, qcolor(t.chartSeires));
    }
    if (comparison && count >= 2)
        lumo::drawComparisonLegend(canvas, *comparison, trace, QSize(cw, ch), t, s,
                                   fRenderOption->chartLanguage);
    canvas.restore();
}

lumo::PlotMapping TLVRender::comparisonMapping(int first, int available, double ystep) const
{
    const TRenderSetting &st = *fRenderSetting;
    lumo::PlotMapping m;
    m.refLevel = st.scale[st.drawType].refLevel;
    m.ystep = ystep;
    m.size = chartData.size();
    // The main trace's samples span the plot from the first drawn to the last; placing compared sweeps by
    // the same positions lays an identical sweep exactly over it.
    const std::vector<double> &positions = st.comparison->main.positions;
    // With 500 samples of which the first 125 are skipped, the edges are positions 125 and 499. If
    // the numbers differ, the positions do not describe these samples, and the axis limits from
    // drawAxes, or from the kept layer, are used instead.
    if (positions.size() == std::size_t(available) && available >= 2) {
        m.x0 = positions[std::size_t(first)];
        m.x1 = positions[std::size_t(available - 1)];
    } else {
        m.x0 = st.minX;
        m.x1 = st.maxX;
    }
    return m;
}

void TLVRender::drawMarkers(QPainter &canvas, int count, const lumo::SamplePlacement &placement, double ystep,
                            float scale)
{
    TLVFile &lv = *fLVFile;
    // Glyphs and label offsets follow the scale the caller passed to draw(), not the effective
    // scale that sets the font sizes.
    m_markerLayout.scale = scale;
    m_markerLayout.style = theme().markerType;
    // One set of font metrics for all markers, taken from the painter's current font.
    // markerExtentAt measures with the same set, so its columns match the labels drawn.
    m_markerLayout.label = canvas.fontMetrics();
    for (int k = 1; k <= markerSlots; ++k) {
        TLVDataMarker2 &m = slot(lv, k);
        // -1 stands for "not on the plot". It is set before any test, so an unused marker, or one
        // outside the drawn range, does not keep the pixels of an earlier draw.
        m.x = -1;
        m.y = -1;
        if (!m.use)
            continue;
        if (const std::optional<MarkerPlace> at = placeMarker(k, count, placement))
            drawMarker(canvas, k, at->index, at->valp, at->px, ystep, scale);
    }
}

std::optional<TLVRender::MarkerPlace> TLVRender::placeMarker(int k, int count,
                                                             const lumo::SamplePlacement &placement) const
{
    const TLVFile &lv = *fLVFile;
    const TLVDataMarker2 &m = lv.markers[k];
    const TRenderScale &sc = fRenderSetting->scale[fRenderSetting->drawType];
    if (placement.byPosition()) {
        // A sample at its own position: the marker reads the nearest sample and stays where it was put.
        const std::optional<int> near = placement.sampleAt(m.data.domainX);
        // A marker beyond the drawn samples has no place and is not drawn.
        if (!near)
            return std::nullopt;
        return MarkerPlace{sc.startIndex + *near, *near, placement.xOfPosition(m.data.domainX)};
    }
    const auto &h2 = lv.header2;
    const int available = int(std::min<std::size_t>(lv.dataHeader.dataCount, curVal->values.size()));
    // f is the marker's place as a fraction of the plot's width. In neither of the two modes it
    // stays 1, which puts the marker on the last drawn sample.
    double f = 1;
    if (isDistanceMode(lv)) {
        f = m.data.domainX - sc.startDistance;
        if (h2.distance - sc.startDistance > 0)
            f /= h2.distance - sc.startDistance;
    } else if (isFrequencyMode(lv)) {
        f = (m.data.domainX - startFreqMHz(lv)) / (h2.spaninHz / 1e6);
    }
    // q counts samples from the first drawn one. With 375 drawn from index 125 over 12.5 to 50 m,
    // a marker at 31.25 m has f = 0.5 and q = 187, so it reads sample 312.
    const double q = (count - 1) * f;
    // A zero frequency span makes the division above infinite or NaN, and such a marker is dropped
    // here, before the conversion to int.
    if (!std::isfinite(q) || q < 0)
        return std::nullopt;
    const double index = std::nearbyint(sc.startIndex + q);
    if (index > available - 1 || index < 0)
        return std::nullopt;
    // The value comes from the nearest whole sample, but the pixel uses the unrounded q, so a
    // marker may stand between two samples. x(1) is the width of one step, because evenly spread
    // samples start at 0.
    return MarkerPlace{int(index), roundEven(q), q * placement.x(1)};
}

// The line's column, the glyph's columns with a pixel of antialiasing on each side, and the label's box
// (its text is drawn clipped to it), all within the plot.
QRect TLVRender::markerExtentAt(int k, double px) const
{
    const MarkerLayout &ml = m_markerLayout;
    // The font metrics are first set when markers are drawn; before that there is nothing to
    // measure a label with.
    if (!ml.label)
        return {};
    const double g6 = roundEven(6 * double(ml.scale));
    const QString label = lumo::markerLabel(*fLVFile, k);
    const QSize labelSize(ml.label->horizontalAdvance(label), ml.label->height());
    // The row is given as 0 because only the box's columns are used, and markerLabelBox works
    // these out from x alone.
    const QRect box = lumo::markerLabelBox(QPointF(px, 0), labelSize, ml.style, ml.scale, chartData.size());
    const double line = roundEven(clampPixel(px));
    // For a diamond at column 100 with scale 1 and a label 20 wide, the glyph takes columns 93 to
    // 107 and the label 100 to 119, so the extent is 93 to 119. rectRight lies one past the last
    // column, hence the minus 1 on the right.
    const double left = std::min({line, std::floor(clampPixel(px - g6)) - 1, double(box.x())});
    const double right = std::max({line, std::ceil(clampPixel(px + g6)) + 1, double(rectRight(box) - 1)});
    const int l = int(std::max(left, 0.0));
    const int r = int(std::min(right, double(chartData.width() - 1)));
    // Happens when line, glyph and label all lie outside the plot.
    if (r < l)
        return {};
    // The full height of the plot is given, since the marker line can cross all of it and a new
    // reading can move the glyph to any row.
    return QRect(chartData.x() + l, chartData.y(), r - l + 1, chartData.height());
}

QRect TLVRender::drawnMarkerExtent(int k) const
{
    if (k < 1 || k > markerSlots)
        return {};
    // Filled in by drawMarker and cleared at the start of each draw, so a marker that was not
    // drawn gives an empty rectangle.
    return m_markerLayout.extents[std::size_t(k)];
}

QRect TLVRender::markerExtentNow(int k) const
{
    const MarkerLayout &ml = m_markerLayout;
    // Works from the first sample and count of the last draw but from the marker's present
    // position, so a marker moved since then is located without painting. Together with
    // drawnMarkerExtent this gives the columns it leaves and those it will enter.
    if (k < 1 || k > markerSlots || ml.count < 2 || !fLVFile || !curVal || !fLVFile->markers[k].use)
        return {};
    const lumo::SamplePlacement placement(samplePositions(*fLVFile), ml.first, ml.count, chartData.width());
    const std::optional<MarkerPlace> at = placeMarker(k, ml.count, placement);
    return at ? markerExtentAt(k, at->px) : QRect();
}

void TLVRender::drawMarker(QPainter &canvas, int k, int index, int valp, double px, double ystep, float scale)
{
    TLVFile &lv = *fLVFile;
    const TRenderOptionTheme &t = theme();
    const TRenderScale &sc = fRenderSetting->scale[fRenderSetting->drawType];
    const int ch = chartData.height();
    const double g2 = roundEven(2 * double(scale));
    const double g6 = roundEven(6 * double(scale));
    const double g12 = roundEven(12 * double(scale));
    const QFontMetrics &fm = *m_markerLayout.label;
    TLVDataMarker2 &m = slot(lv, k);
    // Drawing a marker also takes its reading: domainY gets the value of the active series, and
    // markerRow prints it. The trace therefore has to be drawn before the marker table, or the
    // table would show the readings of the previous draw.
    m.data.domainY = float(curVal->values[std::size_t(index)]);
    m.valp = valp;
    const double py = clampPixel((sc.refLevel - m.data.domainY) * ystep);
    // Stored in canvas coordinates, while px and py count from the plot's corner.
    m.x = roundEven(px) + chartData.x();
    m.y = roundEven(py) + chartData.y();

    const QColor color = qcolor(t.marker[std::size_t(k - 1)]);
    const auto style = t.markerType;
    if (style == romtDiaLine || style == romtTriLine) {
        canvas.setPen(color);
        canvas.drawLine(roundEven(px), 0, roundEven(px), ch - 1);
    }

    QPolygonF glyph;
    if (style == romtDia || style == romtDiaLine) {
        glyph << QPointF(px, py - g6) << QPointF(px - g6, py) << QPointF(px, py + g6) << QPointF(px + g6, py);
    } else if (style == romtTri || style == romtTriLine) {
        // The triangle points down at the sample without touching it. At scale 1 and a point at
        // (100, 50), its tip is at (100, 48) and its upper edge runs from 94 to 106 at row 38.
        glyph << QPointF(px - g6, py - g12) << QPointF(px, py - g2) << QPointF(px + g6, py - g12);
    }
    if (!glyph.isEmpty()) {
        // Smoothing is on for the slanted glyph edges alone, so that straight lines stay sharp.
        // The brush is reset as well, or the next shape drawn would come out filled.
        canvas.setRenderHint(QPainter::Antialiasing, true);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(color);
        canvas.drawPolygon(glyph);
        canvas.setBrush(Qt::NoBrush);
        canvas.setRenderHint(QPainter::Antialiasing, false);
    }
    canvas.setPen(color);
    const QString label = lumo::markerLabel(lv, k);
    const QSize labelSize(fm.horizontalAdvance(label), fm.height());
    const QRect box = lumo::markerLabelBox(QPointF(px, py), labelSize, style, scale, chartData.size());
    lumo::drawTextAt(canvas, box.x(), box.y(), label, box);
    // Worked out by the same function that markerExtentNow uses, so an unmoved marker gives the
    // same columns both times.
    m_markerLayout.extents[std::size_t(k)] = markerExtentAt(k, px);
}

void TLVRender::drawLimit(QPainter &canvas, double s, double ystep)
{
    const auto chartWords = [this](const char *sourceText) {
        return lumo::chartText(sourceText, fRenderOption->chartLanguage);
    };
    const TRenderOptionTheme &t = theme();
    TRenderSetting &st = *fRenderSetting;
    const TRenderScale &sc = st.scale[st.drawType];
    const double limit = fLVFile->dataTrail.limit;
    const double ly = clampPixel((sc.refLevel - limit) * ystep);
    // Set before the return below, so the settings know the limit's row even when the line is
    // switched off. With refLevel 0, a limit of -15 and 8 pixels per unit, that is 120 below the
    // plot's top.
    st.limitY = roundEven(ly) + chartData.y();
    // A sweep without a limit (a Touchstone file, a computed distance sweep) shows neither line nor label.
    if (!st.limitDraw || std::isnan(limit))
        return;
    const int cw = chartData.width();
    const int ch = chartData.height();
    canvas.setPen(qcolor(t.limit.color));
    canvas.drawLine(0, roundEven(ly), cw - 1, roundEven(ly));
    lumo::setFontSize(canvas, t.limit.size, s);
    const QString text =
        chartWords(QT_TRANSLATE_NOOP("TLVRender", "Limit: %1")).arg(lumo::formatFloat("%4.2f", limit));
    const int th = canvas.fontMetrics().height();
    // The label sits on the line when there is room above it, otherwise it starts at the line.
    // With a text 14 high, a line at 120 puts it at 106 and a line at 10 leaves it at 10. The last
    // two tests keep it 4 pixels inside the plot; the lower edge is checked last and wins in a
    // very low plot.
    int ty = roundEven(ly);
    if (th < ty)
        ty -= th;
    if (ty < 4)
        ty = 4;
    if (ty > ch - 4 - th)
        ty = ch - 4 - th;
    lumo::drawTextAt(canvas, 4, ty, text, QRect(0, 0, cw, ch));
}

// ---------------------------------------------------------------------------------------------------------
// Marker table

void TLVRender::drawMarkerTable(QPainter &canvas, double s)
{
    const auto chartWords = [this](const char *sourceText) {
        return lumo::chartText(sourceText, fRenderOption->chartLanguage);
    };
    const TRenderOptionTheme &t = theme();
    TLVFile &lv = *fLVFile;
    const bool selected = items[lvriMarkerTable].sel;
    const bool frequencyMode = isFrequencyMode(lv);
    if (selected)
        canvas.fillRect(markerTable, qcolor(t.selColor));
    canvas.setPen(qcolor(t.markerTableBound));
    canvas.drawRect(markerTable.x(), markerTable.y(), markerTable.width() - 1, markerTable.height() - 1);
    lumo::setFontSize(canvas, t.markerTable.size, s);
    const QColor textColor = qcolor(t.markerTable.color);
    canvas.setPen(textColor);

    const QString positionHeader = frequencyMode ? chartWords(QT_TRANSLATE_NOOP("TLVRender", "Freq(MHz)"))
                                                 : chartWords(QT_TRANSLATE_NOOP("TLVRender", "Distance(m)"));
    const QString deltaHeader = frequencyMode ? chartWords(QT_TRANSLATE_NOOP("TLVRender", "△Freq(MHz)"))
                                              : chartWords(QT_TRANSLATE_NOOP("TLVRender", "△Distance(m)"));
    const QString valueHeader =
        fRenderSetting->drawType == lvrtRL ? QStringLiteral("RL") : QStringLiteral("VSWR");
    const QString markerHeader = chartWords(QT_TRANSLATE_NOOP("TLVRender", "Marker"));
    const std::array<QString, 4> headers{markerHeader, positionHeader, deltaHeader, valueHeader};

    // The columns, and if need be a smaller font, so that no reading is cut.
    std::vector<lumo::MarkerRow> rows;
    // One entry per marker in use, in slot order. The drawing loop further down applies the same
    // test and steps through rows alongside, so the two loops must skip the same slots.
    for (int k = 1; k <= markerSlots; ++k) {
        if (slot(lv, k).use)
            rows.push_back(lumo::markerRow(lv, k));
    }
    // Must run while the theme's font size is still set, because tableRowsBottom takes the largest
    // size from the canvas's font.
    const int rowsBottom = tableRowsBottom(canvas, markerTable, int(rows.size())) + 1;
    // The part of the band that the table's rows can change, from the band's top to the end of the
    // last row but not past the band.
    m_tableChanging = rectLTRB(markerTableFull.x(), markerTableFull.y(), rectRight(markerTableFull),
                               std::min(rowsBottom, rectBottom(markerTableFull)));
    // The same inset of 4 is applied again for r0 below; the two have to agree for the fitted
    // columns to line up with the header row.
    const lumo::MarkerTableFit fit = lumo::fitMarkerTable(
        lumo::rectShrunk(markerTable, 4), frequencyMode, canvas.font().pointSize(),
        [&](int points) { return lumo::measureTableTexts(canvas, points, rows, headers); });
    {
        // Row height and spacing below are taken from the fitted size, so the font must be set
        // before they are measured.
        QFont f = canvas.font();
        f.setPointSize(fit.points);
        canvas.setFont(f);
    }

    QRect r0 = lumo::rectShrunk(markerTable, 4);
    const int rh = canvas.fontMetrics().height();
    const int p = roundEven(1.5 * rh);
    r0 = rectLTRB(r0.x(), r0.y(), rectRight(r0), r0.y() + rh);
    const lumo::TableColumns cols = lumo::withRows(fit.columns, r0);
    // A table too low for its header stops here, and so its item and the marker rows' items keep
    // the empty rectangles from the start of draw().
    if (rectBottom(r0) > rectBottom(markerTable))
        return;
    lumo::drawTableCell(canvas, cols.name, headers[0], QString());
    lumo::drawTableCell(canvas, cols.position, headers[1], QString());
    lumo::drawTableCell(canvas, cols.delta, headers[2], QString());
    lumo::drawTableCell(canvas, cols.value, headers[3], QString());

    const int sep = roundEven(rh / 3.5);
    if (rectBottom(markerTable) < rectBottom(r0) + sep)
        return;
    canvas.drawLine(r0.x() + rh / 4, rectBottom(r0) + sep, rectRight(r0) - rh / 4 - 1, rectBottom(r0) + sep);

    const QRect area = lumo::rectShrunk(
        rectLTRB(markerTable.x(), r0.y() + p + 3, rectRight(markerTable), rectBottom(markerTable)), 2);

    const int inUse = int(rows.size());
    // One step per row, and the offset stops one step short of the total so that the last row
    // stays in view: three rows with p = 21 make 72, and scrolling ends at 48.
    markerScrollMax = inUse * (p + 3);
    if (markerScroll < 0)
        markerScroll = 0;
    if (markerScroll > markerScrollMax - p - 3)
        markerScroll = markerScrollMax - p - 3;

    // The table as text for the item: tabs between the columns and a carriage return before each
    // row. The position column is headed in full here, unlike the shorter frequency caption drawn
    // on the table.
    QString copy = markerHeader + QLatin1Char('\t') +
                   (frequencyMode ? chartWords(QT_TRANSLATE_NOOP("TLVRender", "Frequency(MHz)"))
                                  : chartWords(QT_TRANSLATE_NOOP("TLVRender", "Distance(m)"))) +
                   QLatin1Char('\t') + deltaHeader + QLatin1Char('\t') + valueHeader;

    canvas.save();
    if (rectHasArea(area)) {
        canvas.fillRect(area, qcolor(selected ? t.selColor : t.background));
        canvas.setClipRect(area);
    } else {
        // With no room for rows the clip is empty, but the loop still runs: nothing is painted,
        // yet the items get their rectangles and the copied text is complete.
        canvas.setClipRect(QRect(0, 0, 0, 0));
    }
    canvas.translate(0, area.y());
    // Starts one step above the first row because the loop moves down before it draws.
    int rowTop = -(p + 3) - markerScroll;
    std::size_t rowIndex = 0;
    for (int k = 1; k <= markerSlots; ++k) {
        const TLVDataMarker2 &m = slot(lv, k);
        if (!m.use)
            continue;
        canvas.setPen(qcolor(t.marker[std::size_t(k - 1)]));
        rowTop += p + 3;
        const int rowBottom = rowTop + rh;
        const lumo::MarkerRow &row = rows[rowIndex++];
        const QString rowText = row.name + QLatin1Char('\t') + row.position + QLatin1Char('\t') + row.glyph +
                                row.delta + QLatin1Char('\t') + row.value;
        const TLVRenderItem item = TLVRenderItem(lvriMarker1 + k - 1);
        // The painter is shifted by area.y(), but item rectangles are in canvas coordinates, so
        // the shift is added by hand. Rows scrolled out of view get a rectangle too, lying outside
        // the row area.
        setItem(
            item,
            rectLTRB(cols.name.x(), rowTop + area.y() - 3, rectRight(cols.value), rowBottom + area.y() + 3),
            rowText);
        if (items[item].sel)
            canvas.fillRect(rectLTRB(cols.name.x(), rowTop - 3, rectRight(cols.value), rowBottom + 3),
                            qcolor(t.selColor));
        // The same columns as the header, moved to this row's top and bottom.
        auto rowBox = [&](const QRect &col) { return rectLTRB(col.x(), rowTop, rectRight(col), rowBottom); };
        lumo::drawTableCell(canvas, rowBox(cols.name), row.name, QString());
        lumo::drawTableCell(canvas, rowBox(cols.position), row.position, QString());
        lumo::drawTableCell(canvas, rowBox(cols.delta), row.delta, row.glyph);
        lumo::drawTableCell(canvas, rowBox(cols.value), row.value, QString());
        copy += QLatin1Char('\r') + rowText;
    }
    canvas.restore();
    // Comes last because the text grows with each row drawn.
    setItem(lvriMarkerTable, markerTable, copy);
}
