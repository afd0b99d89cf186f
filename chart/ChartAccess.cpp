#include "chart/ChartAccess.h"

#include "measurement/TouchstoneMeasurement.h"
#include "platform/DpiServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace lumo {

namespace {

std::string localPath(const QString &fn)
{
    return QFile::encodeName(fn).toStdString();
}

} // namespace

QString fileNameOf(const TLVFile &lv)
{
    return QFile::decodeName(QByteArray::fromStdString(lv.fileName));
}

QString titleOf(const TLVFile &lv)
{
    return QString::fromStdString(lv.header2.title);
}

QString subTitleOf(const TLVFile &lv)
{
    return QString::fromStdString(lv.header2.subTitle);
}

void setTitles(TLVFile &lv, const QString &title, const QString &subTitle)
{
    lv.header2.title = title.toStdString();
    lv.header2.subTitle = subTitle.toStdString();
}

bool saveMeasurement(TLVFile &lv, const QString &fn)
{
    if (lv.source) {
        // A sweep read from another kind of file goes to ".dat" only where the record can hold it; the
        // window keeps showing the sweep it has, now under the measurement file's name.
        MeasurementFit fit = measurementForDat(lv);
        if (!fit.file)
            throw FileError(localPath(fn), {},
                            QCoreApplication::translate(
                                "ChartAccess", "this sweep cannot be saved as a measurement file: %1")
                                .arg(QString::fromStdString(fit.reason))
                                .toStdString());
        fit.file->saveToFile(localPath(fn));
        lv.fileName = localPath(fn);
        return true;
    }
    // A failed save keeps the name the measurement still has on disk.
    const std::string oldName = lv.fileName;
    try {
        if (lv.saveToFile(localPath(fn)))
            return true;
    } catch (...) {
        lv.fileName = oldName;
        throw;
    }
    lv.fileName = oldName;
    return false;
}

bool saveCsv(TLVFile &lv, const QString &fn, bool vswr)
{
    const QString point = QLocale().decimalPoint();
    const char separator = point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
    return lv.saveToCsvFile(localPath(fn), vswr, separator);
}

void scaleWindowToDpi(QWidget *window, int dpi)
{
    scaleFormToDPI(window, dpi);
}

int pixelsPerInch(const QWidget *window)
{
    return formPixelsPerInch(window);
}

} // namespace lumo
