#pragma once
// The still part of a chart picture (background, title, information panel, frame, grid and axis labels) kept
// as an image between draws, with what drawing it left behind: the item rectangles and texts, the axis edge
// values and the painter's state. A draw whose still part is the same as the kept one copies the image back
// instead of drawing it again, and then draws the trace, limit, markers and marker table over it.
//
// The layer is taken from the target itself: a draw paints the still part straight onto the canvas as
// always; when the same still part is drawn a second time in a row, its pixels are copied out of the canvas
// before anything else is drawn over them. One-off drawings (files, lumo-cli) thus pay nothing, and a copied
// layer holds exactly the pixels a direct drawing gives.
#include "measurement/TLVDataHeader.h"
#include "measurement/TLVFileHeader.h"
#include "measurement/TLVFileHeader2.h"
#include "render/TRenderOption.h"
#include "render/TRenderSetting.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace lumo {

// The painter state that one drawing step leaves for the next.
struct PainterState {
    QFont font;
    QPen pen;
    QBrush brush;
    QPainter::RenderHints hints;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    Qt::LayoutDirection layoutDirection = Qt::LeftToRight;

    static PainterState of(const QPainter &p);
    void applyTo(QPainter &p) const;
    bool operator==(const PainterState &) const = default;
};

// Everything the still part of a chart is drawn from.
struct ChartLayerKey {
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    PainterState state; // as the still part starts with it
    double textScale = 0;
    TRenderOptionTheme theme;
    TLVRenderType drawType = lvrtVSWR;
    bool legendDraw = false;
    bool bodyDrawn = false;
    TRenderScale scale;
    std::array<QRect, 5> bands{}; // title, chart, plot, panel, marker table band
    std::array<QRect, 12> legends{};
    TLVFileHeader header;
    TLVDataHeader dataHeader;
    TLVFileHeader2 header2;
    ChartLanguage language = ChartLanguage::Korean; // of the panel's captions
    QString cable;                                  // the cable model's name shown in the panel
    QString source;     // the file and format a sweep read from another kind of file shows in the panel
    QChar decimalPoint; // of the numbers shown
    std::array<bool, 12> selected{}; // title, subtitle and the panel's items

    bool operator==(const ChartLayerKey &) const = default;
};

// What drawing the still part leaves behind besides its pixels.
struct ChartLayerResult {
    std::array<QRect, 12> itemRects{}; // title, subtitle and the panel's items
    std::array<QString, 12> itemTexts;
    QRect titleRectTitle;
    QRect titleRectSubTitle;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    PainterState state; // as the still part ends with it
};

class ChartLayer {
public:
    // True when canvas writes straight into a 32-bit image holding (0, 0, w, h), untransformed, unclipped,
    // opaque and source-over: then a copy of its pixels is the picture. Printers, vector files and scaled
    // painters draw every part each time.
    static bool canServe(const QPainter &canvas, int w, int h);

    // The result kept for key, or nullptr when the layer holds another still part (or none).
    const ChartLayerResult *find(const ChartLayerKey &key) const;
    // Copies the kept layer onto canvas at (0, 0) and puts its painter state back.
    void paint(QPainter &canvas);
    // The same for a canvas that holds a picture with the kept still part already: only parts (the
    // rectangles drawn over since) are copied back.
    void paint(QPainter &canvas, std::span<const QRect> parts);

    // After the still part of key was drawn onto canvas (which canServe): keeps its pixels when the same
    // still part was drawn by the draw before, else only remembers key.
    void offer(const ChartLayerKey &key, const QPainter &canvas, const ChartLayerResult &result);

    // Forgets the layer.
    void clear();

    // Draws that were served from the layer, for tests and benchmarks; partHits of them copied parts only.
    long long hits() const { return m_hits; }
    long long partHits() const { return m_partHits; }

private:
    std::optional<ChartLayerKey> m_last; // the still part of the draw before (kept or not)
    bool m_kept = false;
    QImage m_image;
    ChartLayerResult m_result;
    long long m_hits = 0;
    long long m_partHits = 0;
};

} // namespace lumo
