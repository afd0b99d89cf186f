#pragma once
// The CSV export of a measurement's trace: one "%8.6f" value per line for a ".dat" measurement, whose
// samples are evenly spread; for a sweep read from a Touchstone file, whose spacing may vary, a heading row
// and the frequency (MHz) of each value beside it.
#include <string>

class TLVFile;

namespace lumo {

std::string measurementCsvText(const TLVFile &lv, bool vswr, char decimalSeparator = '.');

} // namespace lumo
