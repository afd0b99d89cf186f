#pragma once
// Windows that taper a sweep before its transform to the time domain, and the width of their main lobe.
#include <optional>
#include <string_view>
#include <vector>

namespace lumo {

enum class DtfWindow { Rectangular, Hann, Kaiser };

// "rect", "hann", "kaiser" (any case); nothing for other names.
std::optional<DtfWindow> dtfWindowFromName(std::string_view name);
std::string_view dtfWindowName(DtfWindow window);

// The symmetric window of `length` points; `beta` shapes the Kaiser window.
std::vector<double> windowWeights(DtfWindow window, std::size_t length, double beta);

// Distance from the main lobe's peak to its first null, in units of 1 / bandwidth.
double mainLobeHalfWidth(DtfWindow window, double beta);

} // namespace lumo
