/*
 * Reads a sweep with the reader that the file's extension calls for and returns failures as text
 * in the result instead of exceptions.
 */
#include "measurement/SweepFile.h"

#include "measurement/FileError.h"
#include "measurement/MeasurementLoad.h"
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneReader.h"

#include <new>

namespace lumo {
namespace {

SweepFileResult readMeasurement(const std::string &path)
{
    // This file object ends with the call, so the sweep returned has to own its values, as its
    // vectors do.
    TLVFile file;
    if (!file.loadFromFile(path))
        return {std::nullopt, {}, "not a measurement file"};
    return {sweepFromMeasurement(file), file.header2.datetime, {}};
}

SweepFileResult readTouchstone(const std::string &path)
{
    const TouchstoneResult r = readTouchstoneFile(path);
    if (!r)
        return {std::nullopt, {}, r.message()};
    // The default port picks S11, and the date stays empty.
    return {sweepFromTouchstone(*r.data), {}, {}};
}

} // namespace

SweepFileResult readSweepFile(const std::string &path)
{
    try {
        return isTouchstoneName(path) ? readTouchstone(path) : readMeasurement(path);
    } catch (const FileError &error) {
        return {std::nullopt, {}, error.reason()};
    } catch (const std::bad_alloc &) {
        return {std::nullopt, {}, notEnoughMemoryReason};
    }
}

} // namespace lumo
