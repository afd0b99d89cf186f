#pragma once
// The information panel of a sweep read from another kind of file than ".dat": what the file says, and
// nothing that only a ".dat" header holds (time, instrument, serial number, GPS position, cable).
#include "render/ChartLanguage.h"

#include <QString>
#include <vector>

class TLVFile;

namespace lumo {

struct InfoCell {
    int n; // the panel's cell, 0 ... 11 (column by column, four rows)
    QString label;
    QString value;
};

// File name, format, reference impedance, frequency range, span and point count, captioned in language;
// empty for a ".dat" measurement.
std::vector<InfoCell> sourceInfoCells(const TLVFile &lv, ChartLanguage language);

} // namespace lumo
