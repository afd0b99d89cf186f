// lumo-make-samples [FOLDER]: writes the project's synthetic measurement files (default folder: samples).
//   feeder-dtf.dat    distance sweep of a 150 m feeder: connector reflections, loss rising along the line,
//                     the antenna at the far end; Korean title; return-loss view; three markers.
//   feeder-dtf-revisit.dat  the same feeder a year later: a connector at 42 m has gone bad.
//   antenna-vswr.dat  frequency sweep of a dual-resonance antenna over 1700-2000 MHz; English title; VSWR
//   view;
//                     four markers.
// The output is deterministic: the noise comes from a fixed-seed generator.
#include "SampleWriter.h"
#include "measurement/Traces.h"

#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using lumo::samples::nearestSample;
using lumo::samples::placeMarker;
using lumo::samples::setText;

namespace {

constexpr double pi = 3.14159265358979323846;

// Normally distributed noise from a fully specified engine (Box-Muller), the same on every platform.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_engine(seed) {}
    double next(double sigma)
    {
        const double u1 = (static_cast<double>(m_engine()) + 1.0) / 4294967297.0;
        const double u2 = static_cast<double>(m_engine()) / 4294967296.0;
        return sigma * std::sqrt(-2 * std::log(u1)) * std::cos(2 * pi * u2);
    }

private:
    std::mt19937 m_engine;
};

void fillInstrument(TLVFile &file, const char *datetime)
{
    setText(file.header.model, "CA-180");
    setText(file.header.ssid, "SN2405-1187");
    setText(file.header.swVersion, "V2.13.4");
    setText(file.header.datetime, datetime);
}

struct Reflection {
    double at;   // metres
    double rlDb; // return loss of the discontinuity itself
};

struct FeederVisit {
    const char *datetime;
    std::uint32_t seed;
    std::vector<Reflection> reflections;
};

FeederVisit installation()
{
    return {"2026-03-14 10:22:31", 20260314, {{1.2, -27}, {3.6, -31}, {47.8, -29}, {98.5, -33}, {150.0, -9}}};
}

FeederVisit revisit()
{
    FeederVisit v = installation();
    v.datetime = "2027-03-16 09:47:12";
    v.seed = 20270316;
    v.reflections.push_back({42.0, -21});
    return v;
}

TLVFile feederSweep(const FeederVisit &visit)
{
    TLVFile file;
    fillInstrument(file, visit.datetime);
    file.header.latitude = 37.5665f;
    file.header.logitude = 126.9780f;
    file.header.modeType = 0;
    file.header2.title = "기지국 A 급전선 점검";
    file.header2.subTitle = "섹터 2 / 7/8\" 급전선 150 m";

    TLVDataHeader &h = file.dataHeader;
    const int n = 1001;
    const double length = 150.0;
    h.dtfType = 0;
    h.centerFreq = 1850000; // kHz
    h.span = 300000000;     // Hz
    h.cable = 3;
    h.relativeVelocity = 880;
    h.cableLoss = 62; // 0.062 dB/m
    h.distance = 150;
    h.userDistance = static_cast<float>(length);
    h.point = 1001;
    h.resolutionFreq = h.span / (n - 1);
    h.resolutionDistance = static_cast<std::uint32_t>(length / (n - 1) * 10000);
    h.dataCount = n;

    const std::vector<Reflection> &reflections = visit.reflections;
    const double lossPerMetre = h.cableLoss / 1000.0;
    const double resolution = 0.45; // width of a reflection's main lobe in metres
    Noise noise(visit.seed);
    file.data.resize(n);
    for (int i = 0; i < n; ++i) {
        const double x = length * i / (n - 1);
        double amplitude = std::pow(10.0, (-52 + noise.next(1.5)) / 20); // residual floor
        for (const Reflection &r : reflections) {
            const double apparentDb = r.rlDb - 2 * lossPerMetre * r.at; // the way there and back
            const double u = (x - r.at) / resolution;
            const double lobe = std::abs(u) < 1e-9 ? 1.0 : std::sin(pi * u) / (pi * u);
            amplitude += std::pow(10.0, apparentDb / 20) * std::abs(lobe) * std::exp(-0.08 * u * u);
        }
        file.data[static_cast<std::size_t>(i)] = static_cast<float>(20 * std::log10(amplitude));
    }
    file.dataTrail.limit = -20.0f;
    lumo::buildTraces(h.dtfType, file.data, file.vswr, file.dtf_rl);
    placeMarker(file, 1, 0, 1, 47.8f, nearestSample(file, 47.8, 0, length), false);
    placeMarker(file, 2, 0, 2, 150.0f, nearestSample(file, 150.0, 0, length), false);
    placeMarker(file, 3, 1, 1, 98.5f, nearestSample(file, 98.5, 0, length), false);
    return file;
}

// Reflection coefficient of two series resonators in parallel, matched to 50 ohms near their resonances.
double antennaVswr(double hz)
{
    auto branch = [hz](double r, double f0, double q) {
        const double ratio = hz / f0 - f0 / hz;
        return std::complex<double>(r, r * q * ratio);
    };
    const std::complex<double> z1 = branch(62, 1.76e9, 7.5);
    const std::complex<double> z2 = branch(58, 1.94e9, 8.5);
    const std::complex<double> z = 1.0 / (1.0 / z1 + 1.0 / z2) + std::complex<double>(22, 0);
    const double gamma = std::abs((z - 50.0) / (z + 50.0));
    return (1 + gamma) / (1 - gamma);
}

TLVFile antennaSweep()
{
    TLVFile file;
    fillInstrument(file, "2026-03-14 11:05:09");
    file.header.latitude = 37.5651f;
    file.header.logitude = 126.9895f;
    file.header.modeType = 1;
    file.header2.title = "Sector B antenna match";
    file.header2.subTitle = "Band 1710-1990 MHz, jumper included";

    TLVDataHeader &h = file.dataHeader;
    const int n = 501;
    h.dtfType = 1;
    h.centerFreq = 1850000; // kHz
    h.span = 300000000;     // Hz
    h.cable = 5;
    h.relativeVelocity = 880;
    h.cableLoss = 62;
    h.distance = 0;
    h.userDistance = 10.0f;
    h.point = 501;
    h.resolutionFreq = h.span / (n - 1);
    h.resolutionDistance = 200;
    h.dataCount = n;

    const double f0 = 1.7e9;
    const double f1 = 2.0e9;
    Noise noise(1850);
    file.data.resize(n);
    for (int i = 0; i < n; ++i) {
        const double hz = f0 + (f1 - f0) * i / (n - 1);
        file.data[static_cast<std::size_t>(i)] = static_cast<float>(antennaVswr(hz) + noise.next(0.004));
    }
    file.dataTrail.limit = 1.5f;
    lumo::buildTraces(h.dtfType, file.data, file.vswr, file.dtf_rl);

    std::size_t best = 0;
    for (std::size_t i = 1; i < file.vswr.values.size(); ++i) {
        if (file.vswr.values[i] < file.vswr.values[best])
            best = i;
    }
    const auto mhzAt = [&](std::size_t i) {
        return static_cast<float>((f0 + (f1 - f0) * i / (n - 1)) / 1e6);
    };
    placeMarker(file, 1, 0, 1, 1710.0f, nearestSample(file, 1710e6, f0, f1), true);
    placeMarker(file, 2, 0, 2, 1990.0f, nearestSample(file, 1990e6, f0, f1), true);
    placeMarker(file, 3, 0, 3, mhzAt(best), best, true);
    placeMarker(file, 4, 1, 3, 1850.0f, nearestSample(file, 1850e6, f0, f1), true);
    return file;
}

bool save(TLVFile file, const std::string &path)
{
    try {
        file.saveToFile(path);
        std::printf("%s\n", path.c_str());
        return true;
    } catch (const lumo::FileError &error) {
        std::fprintf(stderr, "lumo-make-samples: %s\n", error.what());
        return false;
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::string folder = argc > 1 ? argv[1] : "samples";
    bool ok = save(feederSweep(installation()), folder + "/feeder-dtf.dat");
    ok = save(feederSweep(revisit()), folder + "/feeder-dtf-revisit.dat") && ok;
    ok = save(antennaSweep(), folder + "/antenna-vswr.dat") && ok;
    return ok ? 0 : 1;
}
