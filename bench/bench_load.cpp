// Loading a 65,535-sample measurement file (read, checks, derived header, both traces, marker slots) against
// the floor measured in the same run: reading the same bytes and computing 10^(x/20) per sample.
#include "measurement/FileIO.h"
#include "measurement/TLVFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

constexpr std::size_t sampleCount = 65535;

// Writes one full-size sweep of the given domain to a temporary file and returns its path.
std::string writeSweep(std::uint16_t dtfType)
{
    TLVFile file;
    std::vector<std::uint8_t> empty(442, 0);
    empty[0] = 44;
    file.loadFromStream(empty);
    file.dataHeader.dtfType = dtfType;
    file.dataHeader.userDistance = 1000;
    file.dataHeader.dataCount = static_cast<std::uint16_t>(sampleCount);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> db(-60.0f, 0.0f);
    std::uniform_real_distribution<float> vswr(1.0f, 3.0f);
    file.data.resize(sampleCount);
    for (float &s : file.data)
        s = dtfType == 0 ? db(random) : vswr(random);
    for (int m = 1; m <= 15; ++m)
        file.markers[m].use = true;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("lumo-bench-load-" + std::to_string(dtfType) + ".dat"))
            .string();
    file.saveToFile(path);
    return path;
}

const std::string &distancePath()
{
    static const std::string path = writeSweep(0);
    return path;
}

const std::string &frequencyPath()
{
    static const std::string path = writeSweep(1);
    return path;
}

void Floor_ReadAndPow(benchmark::State &state)
{
    const std::string &path = distancePath();
    for (auto _ : state) {
        std::uint64_t total = 0;
        const std::vector<std::uint8_t> bytes =
            lumo::readFilePrefix(path, TLVFile::maxMeasurementSize, total);
        std::vector<double> values(sampleCount);
        for (std::size_t i = 0; i < sampleCount; ++i)
            values[i] = std::pow(10.0, static_cast<double>(lumo::readF32(bytes, 436 + 4 * i)) / 20.0);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sampleCount));
}

void Load_DistanceSweep(benchmark::State &state)
{
    const std::string &path = distancePath();
    for (auto _ : state) {
        TLVFile file;
        if (!file.loadFromFile(path))
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(file.vswr.values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sampleCount));
}

void Load_FrequencySweep(benchmark::State &state)
{
    const std::string &path = frequencyPath();
    for (auto _ : state) {
        TLVFile file;
        if (!file.loadFromFile(path))
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(file.dtf_rl.values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sampleCount));
}

} // namespace

BENCHMARK(Floor_ReadAndPow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Load_DistanceSweep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Load_FrequencySweep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
