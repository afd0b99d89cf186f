/*
 * Produces the CSV text in one of two forms, chosen by whether the measurement carries a source.
 */
#include "measurement/MeasurementCsv.h"

#include "measurement/CompareCsv.h"
#include "measurement/CsvExport.h"
#include "measurement/Sweep.h"
#include "measurement/TLVFile.h"

namespace lumo {

std::string measurementCsvText(const TLVFile &lv, bool vswr, char decimalSeparator)
{
    if (!lv.source)
        return csvText(vswr ? lv.vswr : lv.dtf_rl, lv.dataHeader.dataCount, decimalSeparator);
    const Sweep sweep = sweepFromMeasurement(lv);
    const std::string &path = lv.source->fileName;
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path stays
    // as the name.
    const std::string name = path.substr(path.find_last_of('/') + 1) + " " + lv.source->parameterName();
    return compareCsvText({name, &sweep}, {}, vswr ? SweepTrace::Vswr : SweepTrace::ReturnLoss, false,
                          decimalSeparator);
}

} // namespace lumo
