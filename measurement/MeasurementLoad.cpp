/*
 * Sends a file to the Touchstone or the ".dat" loader by its name and turns each failure it
 * catches into a reason text.
 */
#include "measurement/MeasurementLoad.h"

#include "measurement/FileError.h"
#include "measurement/MeasurementLayout.h"
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneMeasurement.h"
#include "measurement/TouchstoneReader.h"

#include <new>

namespace lumo {

std::optional<std::string> loadMeasurementFile(TLVFile &file, const std::string &fn)
{
    try {
        if (isTouchstoneName(fn))
            return loadTouchstoneMeasurement(file, fn);
        // A false result carries no reason, so the file is read again for one, with a general text
        // should that second check pass.
        if (file.loadFromFile(fn))
            return std::nullopt;
        // The load made the same layout check; this says what it found.
        return measurementFileProblem(fn).value_or("not a measurement file");
    } catch (const FileError &error) {
        return error.reason();
    } catch (const std::bad_alloc &) {
        return std::string(notEnoughMemoryReason);
    }
}

} // namespace lumo
