#include "cli/SweepLoading.h"

#include "cli/CommandSupport.h"
#include "measurement/TouchstoneReader.h"

namespace lumo::cli {

std::optional<Sweep> loadSweep(const QString &path, CommandIo &io)
{
    if (!isTouchstoneName(path.toStdString())) {
        TLVFile file;
        if (!loadMeasurement(file, path, io))
            return std::nullopt;
        return sweepFromMeasurement(file);
    }
    try {
        const TouchstoneResult r = readTouchstoneFile(toLocalPath(path));
        if (r)
            return sweepFromTouchstone(*r.data);
        reportError(io, path, QString::fromStdString(r.message()));
    } catch (const lumo::FileError &error) {
        reportError(io, path, QString::fromStdString(error.reason()));
    }
    return std::nullopt;
}

} // namespace lumo::cli
