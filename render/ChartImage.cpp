/*
 * Makes the 96-dpi canvas and its font, and lets a TLVRender paint a chart at the image's own
 * pixel size.
 */
#include "render/ChartImage.h"

#include "render/TLVRender.h"

#include <QPainter>

namespace lumo {

QFont chartFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(8);
    return font;
}

QImage makeChartImage(QSize size)
{
    // At least 1 by 1, because an empty size gives a null image that cannot be painted.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(chartDotsPerMeter);
    image.setDotsPerMeterY(chartDotsPerMeter);
    return image;
}

void drawChart(QImage &image, TLVRender &render, TLVFile &lv, float scale, const QFont &font)
{
    QPainter painter(&image);
    painter.setFont(font);
    render.draw(painter, image.width(), image.height(), lv, scale);
}

} // namespace lumo
