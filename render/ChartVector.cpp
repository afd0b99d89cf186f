/*
 * Draws a chart through a QPainter into an SVG or PDF document held in memory. chartVector opens
 * the buffer, writeChartVector sets up the generator for the format, and paintChart runs the
 * renderer on it. A failure to begin or end painting travels back as false, and chartVector then
 * returns nothing instead of a partial document.
 */
#include "render/ChartVector.h"

#include "measurement/Utf8Text.h"
#include "render/TLVRender.h"

#include <QBuffer>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace lumo {
namespace {

// Used for the resolution of both formats and for the PDF page size, so that one chart pixel is
// one painter unit in either.
constexpr int chartDpi = 96;

bool paintChart(QPaintDevice &device, QSize size, TLVRender &render, TLVFile &lv, float scale,
                const QFont &font)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(font);
    render.draw(painter, size.width(), size.height(), lv, scale);
    // Ended explicitly, not by the destructor, so that the outcome becomes part of the result.
    return painter.end();
}

bool writeChartVector(QIODevice &device, VectorFormat format, QSize size, TLVRender &render, TLVFile &lv,
                      float scale, const QFont &font)
{
    if (format == VectorFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setResolution(chartDpi);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        return paintChart(svg, size, render, lv, scale, font) && device.isOpen();
    }
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Lumo Viewer"));
    pdf.setResolution(chartDpi);
    // A point is 1/72 inch, so 960 pixels become 960 * 72 / 96 = 720 points. ExactMatch keeps a
    // similar standard paper size from being taken instead, and the empty margins put the
    // painter's origin at the page corner.
    const QSizeF points(size.width() * 72.0 / chartDpi, size.height() * 72.0 / chartDpi);
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    return paintChart(pdf, size, render, lv, scale, font);
}

} // namespace

std::optional<VectorFormat> vectorFormatOf(const QString &suffix)
{
    if (suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return VectorFormat::Svg;
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return VectorFormat::Pdf;
    return std::nullopt;
}

std::optional<QByteArray> chartVector(VectorFormat format, QSize size, TLVRender &render, TLVFile &lv,
                                      float scale, const QFont &font)
{
    if (size.isEmpty())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The generators are local to this call, so the document is complete when bytes is read below.
    if (!writeChartVector(buffer, format, size, render, lv, scale, font))
        return std::nullopt;
    // The generator writes drawn text as it is; a control character in a title would make the document
    // ill-formed.
    if (format == VectorFormat::Svg)
        return QByteArray::fromStdString(xmlSafeUtf8(std::string_view(bytes.constData(), bytes.size())));
    // A PDF is binary and must not pass through the text filter.
    return bytes;
}

} // namespace lumo
