/*
 * Builds report entries whose load function fills a sheet anew on each call, either by reading the
 * file again or by copying a snapshot taken when the entry was made.
 */
#include "report/ReportEntry.h"

#include "measurement/LimitVerdict.h"
#include "measurement/MeasurementLoad.h"
#include "render/Autoscale.h"
#include "render/TRenderOption.h"

#include <QFile>

namespace lumo {

TRenderSetting openingView(const TLVFile &file)
{
    TRenderSetting view;
    view.init();
    view.drawType = openingTrace(file) == JudgedTrace::ReturnLoss ? lvrtRL : lvrtVSWR;
    autoscaleWhenOffScale(view, file, TRenderOption{}.scalemargin);
    return view;
}

ReportEntry fileReportEntry(const QString &path)
{
    // The path is captured by value because load runs after this function has returned.
    auto load = [path](ReportSheet &sheet, QString &error) {
        // Clears what an earlier load left in the sheet.
        sheet.file = TLVFile{};
        if (const std::optional<std::string> why =
                loadMeasurementFile(sheet.file, QFile::encodeName(path).toStdString())) {
            error = QString::fromLocal8Bit(*why);
            return false;
        }
        sheet.view = openingView(sheet.file);
        return true;
    };
    return {path, load};
}

ReportEntry sheetReportEntry(const QString &name, const TLVFile &file, const TRenderSetting &view)
{
    // Copies of the entry share this one constant snapshot, so changing a loaded sheet does not
    // affect later loads.
    auto shared = std::make_shared<const ReportSheet>(ReportSheet{file, view});
    auto load = [shared](ReportSheet &sheet, QString &) {
        sheet = *shared;
        return true;
    };
    return {name, load};
}

} // namespace lumo
