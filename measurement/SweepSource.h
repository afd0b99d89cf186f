#pragma once
// Where the samples of a measurement came from when they were not read from a ".dat" file: the network data
// of a Touchstone file, the port shown and each sample's own position on the x axis.
#include "measurement/TouchstoneData.h"

#include <memory>
#include <string>
#include <vector>

namespace lumo {

struct SweepSource {
    std::string fileName;                             // the Touchstone file it was read from
    std::shared_ptr<const TouchstoneData> touchstone; // all of its network data (both ports of a 2-port file)
    int port = 1;                                     // the reflection shown: 1 is S11, 2 is S22
    std::vector<double> positions;                    // MHz, one per sample, strictly increasing

    // "Touchstone 1.x, S11, RI, 50 Ω": the file's form, the parameter shown, its number format and z0.
    std::string description() const;
    // "Touchstone 1.x, S11, RI": the description without the reference impedance.
    std::string formatText() const;
    // "50 Ω": the reference impedance; empty without network data.
    std::string impedanceText() const;
    // "S11" or "S22".
    std::string parameterName() const;

    bool operator==(const SweepSource &) const = default;
};

} // namespace lumo
