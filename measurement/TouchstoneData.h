#pragma once
// The network data of a Touchstone file (".s1p", ".s2p", ...): reflection parameters over frequency.
#include <complex>
#include <string>
#include <vector>

namespace lumo {

struct TouchstoneData {
    int version = 1;                       // 1 for the 1.x form, 2 for files that start with [Version] 2.0
    int ports = 1;                         // network ports; each record holds ports * ports parameters
    double z0 = 50;                        // reference impedance of port 1 (ohms)
    char parameter = 'S';                  // only scattering parameters are read
    std::string format;                    // "RI", "MA" or "DB", as the option line gave it
    std::vector<double> frequencyHz;       // strictly increasing
    std::vector<std::complex<double>> s11; // one per frequency
    std::vector<std::complex<double>> s22; // two-port files only, one per frequency
};

} // namespace lumo
