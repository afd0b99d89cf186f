#pragma once
// The chart renderer: draws one measurement onto any QPainter at any size (background, title band,
// information panel, chart with grid, axes, limit line, trace and markers, marker table) and leaves behind
// the rectangles of its bands, a table of hit-testable items and the values the chart window needs for
// pointer handling.
//
// Rectangles are QRect(x, y, width, height) in canvas pixels; the exclusive right/bottom edges are
// x + width / y + height (lumo::rectRight / rectBottom). An empty rectangle is QRect(0, 0, 0, 0).
#include "measurement/TLVFileData.h"
#include "render/ChartLayer.h"
#include "render/ComparisonDrawing.h"
#include "render/TRenderOption.h"
#include "render/TRenderSetting.h"
#include "render/TraceDrawing.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

class QPainter;
class QPaintDevice;
class TLVFile;
namespace lumo {
class SamplePlacement;
}

enum TLVRenderItem : int {
    lvriNone = 0,
    lvriTitle,
    lvriSubtitle,
    lvriTime,
    lvriDev,
    lvriFreq,
    lvriCable,
    lvriGps,
    lvriSerial,
    lvriDistance_Span,
    lvriSpeed,
    lvriPoint,
    lvriCableLoss,
    lvriMarker1,
    lvriMarker2,
    lvriMarker3,
    lvriMarker4,
    lvriMarker5,
    lvriMarker6,
    lvriMarker7,
    lvriMarker8,
    lvriMarker9,
    lvriMarker10,
    lvriMarker11,
    lvriMarker12,
    lvriMarker13,
    lvriMarker14,
    lvriMarker15,
    lvriMarkerTable,
};
inline constexpr int lvriCount = 29;

// One hit-testable item. sel is owned by the chart window (the renderer only reads it); rect and str are
// rewritten by every draw, str empty when the item was not drawn.
struct TLVRenderData {
    bool sel = false;
    QRect rect;
    QString str;
};
using TLVRenderDataAr = std::array<TLVRenderData, lvriCount>;

class TLVRender {
public:
    TLVRender(TRenderOption *ro, TRenderSetting *st);

    // What the canvas holds when a draw starts.
    enum class Canvas {
        Unknown,
        // The picture of this renderer's last draw onto the same canvas, untouched since. A draw with the
        // same still part then copies back from the layer only the plot and the marker table band (all a
        // draw changes beyond the still part) instead of the whole picture.
        HoldsLastDraw,
    };

    // Draws lv onto canvas in (0, 0, w, h). scale is the output's size factor (pixels per inch / 96 times the
    // magnification); text also follows the theme's rateUse. The canvas font's face is used for all text (the
    // caller chooses it); the painter's state is restored afterwards.
    //
    // Writes back: into the theme in use legendMax and markerTableMax; into the view setting minX, maxX,
    // minY, maxY, limitY and (distance sweeps) the current scale's startIndex; into lv's marker slots x, y,
    // valp and data.domainY; into this renderer markerScroll (clamped) and markerScrollMax.
    void draw(QPainter &canvas, int w, int h, TLVFile &lv, float scale, Canvas content = Canvas::Unknown);

    TRenderOption *fRenderOption = nullptr;
    TRenderSetting *fRenderSetting = nullptr;
    TLVFile *fLVFile = nullptr; // the measurement of the last draw (not owned)
    PLVFileData curVal = nullptr;
    QRect fullRect;
    QRect titleRectFull;
    QRect titleRectTitle;
    QRect titleRectSubTitle;
    QRect chartFull;
    QRect chartData;
    QRect markerTableFull;
    QRect markerTable;
    int markerScroll = 0;
    int markerScrollMax = 0;
    QRect legendFull;
    std::array<QRect, 12> legends{};
    TLVRenderDataAr items{};

    // The columns of the plot marker k (1 ... 15) covers with its line, glyph and label, as a rectangle of
    // the plot's height in canvas pixels; empty when it is not drawn. drawnMarkerExtent: in the last draw;
    // markerExtentNow: drawn now, with the last draw's layout, scale and label font, from the measurement's
    // marker as it stands. A marker moved over an otherwise unchanged chart changes only these columns of
    // the plot.
    QRect drawnMarkerExtent(int k) const;
    QRect markerExtentNow(int k) const;

    // The part of the marker table band (top part, full width) in which the last draw's table can differ
    // from a draw of the same rows, layout and font whose markers only moved or read other values: the
    // header and the rows at any font size the table may pick; below it lies only their unchanged fill.
    // Empty when the last draw drew no table.
    QRect markerTableChanging() const { return m_tableChanging; }

    // Draws so far (of any size, onto any canvas).
    long long drawCount() const { return m_draws; }
    // Draws whose still part (background, title, panel, frame, grid, axis labels) was copied from the layer
    // kept from the draws before.
    long long layerHits() const { return m_layer.hits(); }
    // Of those, draws onto a canvas holding the last draw that copied back only the plot and the table band.
    long long layerPartHits() const { return m_layer.partHits(); }

private:
    void setItem(TLVRenderItem item, const QRect &rect, const QString &text);
    void calcLayout(QPainter &canvas, int w, int h, double s);
    void drawStill(QPainter &canvas, int w, int h, double s, bool drawBody, bool holdsLastDraw);
    lumo::ChartLayerKey stillKey(const QPainter &canvas, double s, bool drawBody) const;
    void updateStartIndex();
    void drawTitle(QPainter &canvas, double s);
    void drawLegend(QPainter &canvas, double s);
    // valueRight: where the value's room ends; the cell's right edge unless the value may run on into
    // empty cells.
    void drawLegendItem(QPainter &canvas, double s, int n, const QRect &cell, const QString &label,
                        const QString &value, float rate, int valueRight);
    void drawAxes(QPainter &canvas, double s);
    void drawTrace(QPainter &canvas, double s, float scale);
    lumo::PlotMapping comparisonMapping(int first, int available, double ystep) const;
    void drawMarkers(QPainter &canvas, int count, const lumo::SamplePlacement &placement, double ystep,
                     float scale);
    // Where marker k is drawn: the sample it reads, its place among those drawn, its column in the plot.
    struct MarkerPlace {
        int index = 0;
        int valp = 0;
        double px = 0;
    };
    std::optional<MarkerPlace> placeMarker(int k, int count, const lumo::SamplePlacement &placement) const;
    // The canvas columns marker k covers at column px of the plot (see drawnMarkerExtent).
    QRect markerExtentAt(int k, double px) const;
    // Marker k reading sample index (valp counted from the first drawn) at column px of the plot.
    void drawMarker(QPainter &canvas, int k, int index, int valp, double px, double ystep, float scale);
    void drawLimit(QPainter &canvas, double s, double ystep);
    void drawMarkerTable(QPainter &canvas, double s);
    TRenderOptionTheme &theme() const;

    lumo::TraceDrawing m_traceDrawing;
    lumo::ChartLayer m_layer;
    lumo::ComparisonTraces m_comparisonTraces;
    long long m_draws = 0;
    // The canvas of the last draw when its still part went through the layer (compared, never used).
    const QPaintDevice *m_lastLayeredCanvas = nullptr;
    // How the last draw placed and drew its markers: the samples drawn (count 0: no markers drawn), the
    // glyph scale, style and label font, and what each marker covered.
    struct MarkerLayout {
        int first = 0;
        int count = 0;
        float scale = 1;
        TRenderOptionMarkerType style = romtDia;
        std::optional<QFontMetrics> label;
        std::array<QRect, 16> extents{};
    };
    MarkerLayout m_markerLayout;
    QRect m_tableChanging;
};

namespace lumo {
// colour (0x00BBGGRR) and alpha as 32-bit ARGB: alpha * 2^24 + R * 2^16 + G * 2^8 + B.
std::uint32_t colorToARGB(TColor color, std::uint8_t alpha);
} // namespace lumo
