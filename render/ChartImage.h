#pragma once
// A chart as an image: a 96-dpi RGB image of the given size with the chart drawn on it, as the window, the
// clipboard, image files and lumo-cli produce it.
#include <QFont>
#include <QImage>
#include <QSize>

class TLVFile;
class TLVRender;

namespace lumo {

// Dots per metre of every chart image: 96 dpi, so a point is 96/72 pixels.
inline constexpr int chartDotsPerMeter = 3780;

// The face the program asks for; fontconfig substitutes an installed sans face.
QFont chartFont();

// An opaque image of size at 96 dpi, ready to draw on (contents undefined).
QImage makeChartImage(QSize size);

// Draws lv with render onto image (which keeps its size) with font as the canvas font.
void drawChart(QImage &image, TLVRender &render, TLVFile &lv, float scale = 1.0f,
               const QFont &font = chartFont());

} // namespace lumo
