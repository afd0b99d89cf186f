/*
 * Collects the captions and values for the information panel of a sweep that has a source. The
 * cell numbers chosen here decide where TLVRender::drawLegend puts each entry.
 */
#include "render/SourceInfoCells.h"

#include "measurement/FrequencyText.h"
#include "measurement/TLVFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lumo {

std::vector<InfoCell> sourceInfoCells(const TLVFile &lv, ChartLanguage language)
{
    const auto caption = [language](const char *sourceText) { return chartText(sourceText, language); };
    if (!lv.source)
        return {};
    const SweepSource &src = *lv.source;
    // Just the last part of the path is shown, without the folders.
    const QString name = QFileInfo(QString::fromStdString(src.fileName)).fileName();
    const QString range = QString::fromStdString(frequencyText(lv.header2.xMin)) + QStringLiteral(" ~ ") +
                          QString::fromStdString(frequencyText(lv.header2.xMax));
    // Cells 3, 7 and 11 are left free on purpose of space: drawLegend lets the values of cells 2,
    // 6 and 10 run on over them, which gives the long frequency range room.
    return {
        {0, caption(QT_TRANSLATE_NOOP("TLVRender", "파일")), name},
        {1, caption(QT_TRANSLATE_NOOP("TLVRender", "형식")), QString::fromStdString(src.formatText())},
        {5, caption(QT_TRANSLATE_NOOP("TLVRender", "기준 임피던스")),
         QString::fromStdString(src.impedanceText())},
        {2, caption(QT_TRANSLATE_NOOP("TLVRender", "측정 주파수")), range},
        {6, caption(QT_TRANSLATE_NOOP("TLVRender", "Span")),
         QString::fromStdString(frequencyText(lv.header2.spaninHz))},
        {10, caption(QT_TRANSLATE_NOOP("TLVRender", "Point")), QString::number(lv.data.size())},
    };
}

} // namespace lumo
