#include "render/SourceInfoCells.h"

#include "measurement/FrequencyText.h"
#include "measurement/TLVFile.h"

#include <QFileInfo>

namespace lumo {

std::vector<InfoCell> sourceInfoCells(const TLVFile &lv)
{
    if (!lv.source)
        return {};
    const SweepSource &src = *lv.source;
    const QString name = QFileInfo(QString::fromStdString(src.fileName)).fileName();
    const QString range = QString::fromStdString(frequencyText(lv.header2.xMin)) + QStringLiteral(" ~ ") +
                          QString::fromStdString(frequencyText(lv.header2.xMax));
    return {
        {0, QStringLiteral("File"), name},
        {1, QStringLiteral("Format"), QString::fromStdString(src.description())},
        {2, QStringLiteral("Frequency"), range},
        {6, QStringLiteral("Span"), QString::fromStdString(frequencyText(lv.header2.spaninHz))},
        {10, QStringLiteral("Point"), QString::number(lv.data.size())},
    };
}

} // namespace lumo
