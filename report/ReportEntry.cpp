#include "report/ReportEntry.h"

#include "measurement/LimitVerdict.h"

#include <QFile>

namespace lumo {

TRenderSetting openingView(const TLVFile &file)
{
    TRenderSetting view;
    view.init();
    view.drawType = openingTrace(file) == JudgedTrace::ReturnLoss ? lvrtRL : lvrtVSWR;
    return view;
}

ReportEntry fileReportEntry(const QString &path)
{
    auto load = [path](ReportSheet &sheet, QString &error) {
        try {
            sheet.file = TLVFile{};
            if (!sheet.file.loadFromFile(QFile::encodeName(path).toStdString())) {
                error = QStringLiteral("not a measurement file");
                return false;
            }
        } catch (const FileError &e) {
            error = QString::fromStdString(e.reason());
            return false;
        }
        sheet.view = openingView(sheet.file);
        return true;
    };
    return {path, load};
}

ReportEntry sheetReportEntry(const QString &name, const TLVFile &file, const TRenderSetting &view)
{
    auto shared = std::make_shared<const ReportSheet>(ReportSheet{file, view});
    auto load = [shared](ReportSheet &sheet, QString &) {
        sheet = *shared;
        return true;
    };
    return {name, load};
}

} // namespace lumo
