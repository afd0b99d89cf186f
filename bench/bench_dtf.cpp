// Distance to fault of a 1,001-point band into 65,535 distance points, against the inverse FFT of the same
// size alone (plan, run, free), both timed in the same iteration in the thread's CPU time, so the ratio holds
// on a busy machine.
#include "measurement/DistanceToFault.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <ctime>
#include <numbers>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Band {
    std::vector<double> hz;
    std::vector<std::complex<double>> s11;
};

// Two reflections, 0.5 at 12.5 m and 0.1 at 31 m, over 100 MHz to 1 GHz in steps of 900 kHz. The
// factor 2 is the way there and back, so the nearer one is delayed by about 98 ns.
Band cableBand()
{
    Band b;
    const int n = 1001;
    for (int k = 0; k < n; ++k) {
        const double f = 100e6 + 900e6 * k / (n - 1);
        const double delay1 = 2 * 12.5 / (lumo::speedOfLight * 0.85);
        const double delay2 = 2 * 31.0 / (lumo::speedOfLight * 0.85);
        b.hz.push_back(f);
        b.s11.push_back(0.5 * std::polar(1.0, -2 * std::numbers::pi * f * delay1) +
                        0.1 * std::polar(1.0, -2 * std::numbers::pi * f * delay2));
    }
    return b;
}

// Returns the CPU milliseconds of one transform, with allocation and planning included. m must be
// at least input.size(), or the copy runs past the buffer.
double fftAlone(std::size_t m, const std::vector<std::complex<double>> &input)
{
    const double start = cpuMs();
    auto *buffer = static_cast<fftw_complex *>(fftw_malloc(sizeof(fftw_complex) * m));
    // Pads the bins above the band with zeros, as fftw_malloc leaves the memory uninitialised.
    std::fill_n(&buffer[0][0], 2 * m, 0.0);
    fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(m), buffer, buffer, FFTW_BACKWARD, FFTW_ESTIMATE);
    // Filled after planning, since FFTW planning may overwrite its arrays.
    for (std::size_t k = 0; k < input.size(); ++k) {
        buffer[k][0] = input[k].real();
        buffer[k][1] = input[k].imag();
    }
    fftw_execute(plan);
    benchmark::DoNotOptimize(buffer[m / 2][0]);
    fftw_destroy_plan(plan);
    fftw_free(buffer);
    return cpuMs() - start;
}

void DistanceToFault_65535Points(benchmark::State &state)
{
    const Band band = cableBand();
    lumo::DtfOptions options;
    options.points = 65535;
    double transformMs = 0;
    double floorMs = 0;
    std::size_t m = 0;
    for (auto _ : state) {
        const double start = cpuMs();
        const lumo::DtfResult r = lumo::distanceToFault(band.hz, band.s11, options);
        transformMs += cpuMs() - start;
        benchmark::DoNotOptimize(r.sweep->returnLoss.data());
        m = r.transformSize;
        // The floor runs second because it takes its size from the transform just done.
        floorMs += fftAlone(m, band.s11);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["transform_ms"] = transformMs / n;
    state.counters["fft_ms"] = floorMs / n;
    // A ratio of the totals, so longer iterations weigh more.
    state.counters["ratio"] = transformMs / floorMs;
    state.counters["fft_size"] = static_cast<double>(m);
}

} // namespace

// The time columns cover both sides of the loop; only the counters tell them apart.
BENCHMARK(DistanceToFault_65535Points)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->MeasureProcessCPUTime();

BENCHMARK_MAIN();
