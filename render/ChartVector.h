#pragma once
// A chart as a vector document (SVG or PDF): the renderer draws straight into it, so lines stay lines and
// text stays text. The page is the size of the chart image it stands for, in 96-dpi pixels, and has the
// same layout as that image.
#include "render/ChartImage.h"

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

class TLVFile;
class TLVRender;

namespace lumo {

enum class VectorFormat { Svg, Pdf };

// The vector format of a file name's extension ("svg", "pdf"; any case), if it has one.
std::optional<VectorFormat> vectorFormatOf(const QString &suffix);

// The chart of lv drawn by render at size as a whole document, ready to be written out; nothing when the
// size is empty or the document could not be drawn.
std::optional<QByteArray> chartVector(VectorFormat format, QSize size, TLVRender &render, TLVFile &lv,
                                      float scale = 1.0f, const QFont &font = chartFont());

} // namespace lumo
