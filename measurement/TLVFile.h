#pragma once
// One measurement: the records of a ".dat" file, the derived header, both traces and the marker slots.
//
// File layout (little-endian, packed): file header (398 bytes), sweep header (38), N samples as 32-bit
// floats, trail (6), M marker records (46 each). File size = 442 + 4N + 46M + trailing bytes, and the file
// header's len must equal size - 398.
//
// Errors: a load that finds data that is not a measurement answers false ("not a measurement"); this
// includes short, over-long or inconsistent data and a negative marker count, whatever the bytes. Errors of
// the file layer (missing file, no permission, disk full, ...) throw lumo::FileError with the path and the
// system's reason. A failed save leaves the old file untouched.
#include "measurement/CsvExport.h"
#include "measurement/FileError.h"
#include "measurement/RoundTo2.h"
#include "measurement/SweepSource.h"
#include "measurement/TLVDataHeader.h"
#include "measurement/TLVDataMarker.h"
#include "measurement/TLVDataMarker2.h"
#include "measurement/TLVDataTrail.h"
#include "measurement/TLVFileData.h"
#include "measurement/TLVFileHeader.h"
#include "measurement/TLVFileHeader2.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TLVFile {
public:
    static constexpr std::size_t headersSize = TLVFileHeader::size + TLVDataHeader::size; // 436
    // The most bytes a load ever looks at: all samples and all markers a file can announce.
    static constexpr std::size_t maxMeasurementSize =
        headersSize + 4 * 65535 + TLVDataTrail::size + TLVDataMarker::size * 32767;
    // The largest hexadecimal text of a measurement: two digits per byte, and a line break.
    static constexpr std::size_t maxHexTextSize = 2 * maxMeasurementSize + 2;

    std::string fileName; // path of the file last loaded or saved
    TLVFileHeader header;
    TLVFileHeader2 header2;
    TLVDataHeader dataHeader;
    std::vector<float> data; // the samples as stored
    TLVFileData vswr;
    TLVFileData dtf_rl;
    TLVDataTrail dataTrail;
    std::vector<TLVDataMarker> marker; // the stored marker list as last read or written
    TLVDataMarker2Array markers;       // slots 1 to 15
    // Set for a sweep read from another kind of file (a Touchstone file): its samples lie at their own
    // positions, and its raw headers hold no range. Such a measurement is written as ".dat" only through
    // lumo::measurementFromSweep, never by saveToFile.
    std::optional<lumo::SweepSource> source;

    // Reads the file; false when it is not a measurement (the measurement is then to be thrown away). Throws
    // lumo::FileError when it cannot be read. Storage the measurement already has is reused.
    bool loadFromFile(const std::string &fn);
    // Reads one measurement from the start of the bytes; false when they are not a measurement.
    bool loadFromStream(std::span<const std::uint8_t> ms);
    // Writes the measurement atomically; throws lumo::FileError on failure, returns true otherwise.
    bool saveToFile(const std::string &fn);
    // Appends the file's bytes: packs the marker slots into `marker`, encodes title and subtitle, sets len.
    void saveToStream(std::vector<std::uint8_t> &ms);

    // Reads hexadecimal text and parses the bytes as a measurement; throws lumo::FileError when the text
    // file cannot be read or is larger than maxHexTextSize.
    bool loadFromTextFile(const std::string &fn);
    // Writes the VSWR trace (bvswr) or the return-loss trace as CSV, atomically; throws lumo::FileError on
    // failure. `decimalSeparator` is the user's locale's (the chart and lumo-cli pass it in).
    bool saveToCsvFile(const std::string &fn, bool bvswr, char decimalSeparator = '.');

    // Gives marker idx (1 to 15) its first position if it is on and never had one.
    void chkMarker(int idx);

private:
    void takeRecords(std::span<const std::uint8_t> headers, std::span<const std::uint8_t> fromTrail);
    void fillMarkerSlots();
    void packMarkerSlots();
};
