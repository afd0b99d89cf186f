/*
 * Builds a chart measurement from Touchstone data and converts it back for a ".dat" file.
 * measurementFromTouchstone checks port and size, sets up source and lets fillSweep write
 * everything that depends on the port; showTouchstonePort calls fillSweep again to switch ports in
 * place. The parsed data is shared through source, so switching needs no second read of the file.
 */
#include "measurement/TouchstoneMeasurement.h"

#include "measurement/TouchstoneReader.h"
#include "measurement/Traces.h"

#include <limits>

namespace lumo {
namespace {

// Samples, traces, range and positions of the port's sweep; the rest of lv stays.
void fillSweep(TLVFile &lv, const Sweep &sweep)
{
    // The sweep must have at least one sample and lv.source must be set, since both are used
    // unchecked below. The casts to 16 bits rely on the limit of maxChartSamples.
    const std::size_t n = sweep.size();
    lv.data.assign(sweep.vswr.begin(), sweep.vswr.end());
    lv.vswr.values = sweep.vswr;
    lv.dtf_rl.values = sweep.returnLoss;
    computeRange(lv.vswr);
    computeRange(lv.dtf_rl);
    lv.dataHeader.dtfType = 1;
    lv.dataHeader.dataCount = static_cast<std::uint16_t>(n);
    lv.dataHeader.point = static_cast<std::uint16_t>(n);

    // The derived header holds the range in doubles, so any frequency fits; the raw header is left empty
    // rather than holding a range it cannot.
    TLVFileHeader2 &h2 = lv.header2;
    // Positions are in MHz, the derived header in Hz. A sweep from 100 to 200 MHz with 101 samples
    // gets a centre of 1.5e8, a span of 1e8 and a resolution of 1e6 Hz.
    const double firstHz = sweep.positions.front() * 1e6;
    const double lastHz = sweep.positions.back() * 1e6;
    h2.xMin = firstHz;
    h2.xMax = lastHz;
    h2.centerFreqinHz = (firstHz + lastHz) / 2;
    h2.spaninHz = lastHz - firstHz;
    h2.resolutionFreqinHz = n > 1 ? h2.spaninHz / static_cast<double>(n - 1) : 0;
    lv.source->positions = sweep.positions;
}

} // namespace

SourcedMeasurement measurementFromTouchstone(std::shared_ptr<const TouchstoneData> data, int port,
                                             const std::string &fileName)
{
    SourcedMeasurement result;
    // The null test has to come first, as the next one reads through data.
    if (!data || (port == 2 && data->s22.empty()) || (port != 1 && port != 2)) {
        result.reason = "the file has no such port";
        return result;
    }
    const std::size_t n = data->frequencyHz.size();
    if (n == 0) {
        result.reason = "the file has no frequencies";
        return result;
    }
    if (n > maxChartSamples) {
        result.reason = "a chart holds at most 65535 points; the file has " + std::to_string(n);
        return result;
    }
    // Must run before data is moved into the source below, which leaves the pointer empty.
    const Sweep sweep = sweepFromTouchstone(*data, port);
    TLVFile lv;
    lv.fileName = fileName;
    lv.source = SweepSource{fileName, std::move(data), port, {}};
    lv.header.modeType = 1; // the VSWR view
    // NaN stands for no limit; 0 would be a real limit value.
    lv.dataTrail.limit = std::numeric_limits<float>::quiet_NaN();
    lv.markers.numberSlots();
    fillSweep(lv, sweep);
    result.file = std::move(lv);
    return result;
}

bool showTouchstonePort(TLVFile &lv, int port)
{
    if (!lv.source || !lv.source->touchstone || (port != 1 && port != 2))
        return false;
    const TouchstoneData &data = *lv.source->touchstone;
    if (port == 2 && data.s22.empty())
        return false;
    // All refusals lie above, so a false answer has changed nothing. fillSweep replaces only the
    // positions in source, so the reference to the Touchstone data stays valid.
    lv.source->port = port;
    fillSweep(lv, sweepFromTouchstone(data, port));
    return true;
}

bool hasPortChoice(const TLVFile &lv)
{
    return lv.source && lv.source->touchstone && !lv.source->touchstone->s22.empty();
}

MeasurementFit measurementForDat(const TLVFile &lv)
{
    MeasurementFit fit;
    if (!lv.source) {
        fit.file = lv;
        return fit;
    }
    fit = measurementFromSweep(sweepFromMeasurement(lv));
    if (!fit.file)
        return fit;
    TLVFile &out = *fit.file;
    out.fileName = lv.fileName;
    // The titles go into header2 because saveToStream encodes them from there and overwrites those
    // in header.
    out.header2.title = lv.header2.title;
    out.header2.subTitle = lv.header2.subTitle;
    out.header.modeType = lv.header.modeType;
    out.dataTrail.limit = lv.dataTrail.limit;
    out.markers = lv.markers;
    return fit;
}

std::optional<std::string> loadTouchstoneMeasurement(TLVFile &file, const std::string &fn)
{
    TouchstoneResult r = readTouchstoneFile(fn);
    if (!r)
        return r.message();
    SourcedMeasurement m =
        measurementFromTouchstone(std::make_shared<const TouchstoneData>(std::move(*r.data)), 1, fn);
    if (!m.file)
        return m.reason;
    // The only write to file, so it is unchanged when a reason is returned or the read throws.
    file = std::move(*m.file);
    return std::nullopt;
}

} // namespace lumo
