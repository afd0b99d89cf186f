#pragma once
// A Touchstone file as a measurement the chart window, the renderer and lumo-cli work with: a frequency
// sweep of the reflection at one port whose samples lie at the file's own frequencies (TLVFile::source),
// and the way back to a ".dat" file where its record can hold the sweep.
#include "measurement/Sweep.h"
#include "measurement/TLVFile.h"
#include "measurement/TouchstoneData.h"

#include <memory>
#include <optional>
#include <string>

namespace lumo {

// The most samples a chart holds (the sample count of its record).
inline constexpr std::size_t maxChartSamples = 65535;

struct SourcedMeasurement {
    std::optional<TLVFile> file;
    std::string reason; // why there is no measurement
};

// S11 (port 1) or S22 (port 2 of a two-port file) as a frequency sweep opening in the VSWR view, with no
// limit and no markers. The return-loss trace is 20 log10 |S|, 0 dB at total reflection. A single frequency
// is a sweep of one sample (its readings and verdict hold; there is no trace to draw). Refused when it has
// more samples than a chart holds or none.
SourcedMeasurement measurementFromTouchstone(std::shared_ptr<const TouchstoneData> data, int port,
                                             const std::string &fileName);

// Shows the other port of a two-port source: samples, traces and positions follow; title, limit, view and
// markers stay. False (and nothing changes) when the measurement has no such port.
bool showTouchstonePort(TLVFile &lv, int port);

// Whether the measurement shows a port that its source does not have as the only one (a two-port file).
bool hasPortChoice(const TLVFile &lv);

// The measurement as a ".dat" file can hold it: a measurement read from a ".dat" file as it is; one read from
// another kind of file through measurementFromSweep, keeping its title, subtitle, limit, view and markers.
// Empty with the reason when the record cannot hold the sweep.
MeasurementFit measurementForDat(const TLVFile &lv);

// Loads a Touchstone file (S11) as a measurement. Nothing when it loaded; otherwise why not ("line 7: ..."),
// and file is to be thrown away. Throws lumo::FileError when the file cannot be read.
std::optional<std::string> loadTouchstoneMeasurement(TLVFile &file, const std::string &fn);

} // namespace lumo
