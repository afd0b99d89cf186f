#pragma once
// Everything a chart picture is drawn from: the renderer's options, view setting, item selection and table
// scroll, the measurement (headers, limit, markers and the shown trace), the picture's size, scale and font,
// and the renderer's draw count. Taken right after a draw, it tells whether a kept picture is still the
// picture, and whether the renderer's outputs (item rectangles, marker pixels, limit row) are still those of
// that picture: any draw in between, of any size, counts as a change.
#include "measurement/TLVDataHeader.h"
#include "measurement/TLVDataMarker2.h"
#include "measurement/TLVDataTrail.h"
#include "measurement/TLVFileHeader.h"
#include "measurement/TLVFileHeader2.h"
#include "render/TRenderOption.h"
#include "render/TRenderSetting.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class TLVFile;
class TLVRender;

namespace lumo {

struct ChartInputs {
    QSize size;
    float scale = 0;
    QFont font;
    long long draws = 0; // the renderer's draw count
    TRenderOptionTheme theme;
    TLVRenderType drawType = lvrtVSWR;
    bool markerTableDraw = false;
    bool legendDraw = false;
    bool limitDraw = false;
    std::array<TRenderScale, 2> scales{};
    const void *comparison = nullptr; // a comparison is never changed once set, only replaced
    std::array<bool, 29> selected{};
    int markerScroll = 0;
    const TLVFile *file = nullptr;
    TLVFileHeader header;
    TLVDataHeader dataHeader;
    TLVFileHeader2 header2;
    TLVDataTrail dataTrail;
    TLVDataMarker2Array markers;
    const double *trace = nullptr; // the values of the shown trace, their number and a digest of them
    std::size_t traceSize = 0;
    std::uint64_t traceDigest = 0;
    ChartLanguage language = ChartLanguage::Korean;
    QString cable;
    QChar decimalPoint;

    // The inputs of a draw of lv by render at size, scale and font, as they stand now.
    static ChartInputs of(const TLVRender &render, const TLVFile &lv, QSize size, float scale,
                          const QFont &font);
    // The same without the digest of the trace's values (left 0), the one part whose cost grows with the
    // sweep: a caller that finds another difference first needs no digest.
    static ChartInputs withoutDigest(const TLVRender &render, const TLVFile &lv, QSize size, float scale,
                                     const QFont &font);
    // The digest of the values of the trace these inputs name, as they are now (0 without a trace).
    std::uint64_t digestOfTrace() const;

    bool operator==(const ChartInputs &) const = default;
};

} // namespace lumo
