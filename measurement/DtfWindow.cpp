/*
 * Computes taper weights for a sweep and the main-lobe width that goes with them. Both depend on
 * the same window and beta, so callers must pass equal values to windowWeights and
 * mainLobeHalfWidth for the stated resolution to fit the weights.
 */
#include "measurement/DtfWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace lumo {
namespace {

// Modified Bessel function of the first kind, order 0, by its power series.
double besselI0(double x)
{
    double sum = 1;
    double term = 1;
    const double q = x * x / 4;
    // Each term follows from the one before by q / k², which avoids large factorials. The loop
    // ends once a term is too small to change the sum in double precision.
    for (int k = 1; k < 200 && term > sum * 1e-17; ++k) {
        term *= q / (static_cast<double>(k) * static_cast<double>(k));
        sum += term;
    }
    return sum;
}

} // namespace

std::optional<DtfWindow> dtfWindowFromName(std::string_view name)
{
    std::string n(name);
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (n == "rect" || n == "rectangular")
        return DtfWindow::Rectangular;
    if (n == "hann")
        return DtfWindow::Hann;
    if (n == "kaiser")
        return DtfWindow::Kaiser;
    return std::nullopt;
}

std::string_view dtfWindowName(DtfWindow window)
{
    switch (window) {
    case DtfWindow::Rectangular:
        return "rect";
    case DtfWindow::Hann:
        return "hann";
    case DtfWindow::Kaiser:
        return "kaiser";
    }
    return "kaiser";
}

std::vector<double> windowWeights(DtfWindow window, std::size_t length, double beta)
{
    std::vector<double> w(length, 1.0);
    // A single point would make the divisor below zero, so it keeps weight 1.
    if (length < 2 || window == DtfWindow::Rectangular)
        return w;
    const double last = static_cast<double>(length - 1);
    const double i0Beta = besselI0(beta);
    for (std::size_t n = 0; n < length; ++n) {
        const double u = static_cast<double>(n) / last; // 0 … 1
        if (window == DtfWindow::Hann) {
            w[n] = 0.5 * (1 - std::cos(2 * std::numbers::pi * u));
        } else {
            const double r = 2 * u - 1;
            // The centre gets 1 and the ends 1 / I0(beta), not 0. The max guards the root against
            // a slightly negative argument from rounding.
            w[n] = besselI0(beta * std::sqrt(std::max(0.0, 1 - r * r))) / i0Beta;
        }
    }
    return w;
}

double mainLobeHalfWidth(DtfWindow window, double beta)
{
    switch (window) {
    case DtfWindow::Rectangular:
        return 1;
    case DtfWindow::Hann:
        return 2;
    case DtfWindow::Kaiser:
        // With beta 0 this is 1, the rectangular width.
        return std::sqrt(1 + (beta / std::numbers::pi) * (beta / std::numbers::pi));
    }
    return 1;
}

} // namespace lumo
