// Loading a 65,535-sample measurement file (read, checks, derived header, both traces, marker slots) against
// its floor timed in the same loop (PairedRuns.h): fread of the file and 10^(x/20) per sample.
// Load_*: a new measurement per load, as a chart window opening a file after another was closed.
// BatchLoad_*: one measurement takes load after load, as lumo-cli's commands over many files do.
// The allocator is set up as lumo-viewer and lumo-cli set it up at their start (keepFreedMemoryForReuse), so
// a new measurement takes the memory the last one freed, as in the programs.
#include "PairedRuns.h"
#include "measurement/TLVFile.h"
#include "platform/FreedMemoryReuse.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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

// The floor: fread of the whole file into a kept buffer and 10^(x/20) of every sample into a kept array.
struct LoadFloor {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(TLVFile::headersSize + 4 * sampleCount + 64);
    std::vector<double> values = std::vector<double>(sampleCount);

    bool run(const std::string &path)
    {
        FILE *file = std::fopen(path.c_str(), "rb");
        if (!file)
            return false;
        const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        if (got < TLVFile::headersSize + 4 * sampleCount)
            return false;
        for (std::size_t i = 0; i < sampleCount; ++i) {
            float x = 0;
            std::memcpy(&x, bytes.data() + TLVFile::headersSize + 4 * i, sizeof x);
            values[i] = std::pow(10.0, static_cast<double>(x) / 20.0);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
        return true;
    }
};

void loadAgainstFloor(benchmark::State &state, const std::string &path, bool keepMeasurement)
{
    LoadFloor floor;
    TLVFile kept;
    auto load = [&](TLVFile &file) {
        if (!file.loadFromFile(path))
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(file.vswr.values.data());
        benchmark::DoNotOptimize(file.dtf_rl.values.data());
        benchmark::ClobberMemory();
    };
    lumo::bench::runPaired(
        state,
        [&] {
            if (keepMeasurement) {
                load(kept);
            } else {
                TLVFile file;
                load(file);
            }
        },
        [&] {
            if (!floor.run(path))
                state.SkipWithError("floor not read");
        });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sampleCount));
}

void Load_DistanceSweep(benchmark::State &state)
{
    loadAgainstFloor(state, distancePath(), false);
}

void Load_FrequencySweep(benchmark::State &state)
{
    loadAgainstFloor(state, frequencyPath(), false);
}

void BatchLoad_DistanceSweep(benchmark::State &state)
{
    loadAgainstFloor(state, distancePath(), true);
}

void BatchLoad_FrequencySweep(benchmark::State &state)
{
    loadAgainstFloor(state, frequencyPath(), true);
}

} // namespace

BENCHMARK(Load_DistanceSweep)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(Load_FrequencySweep)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BatchLoad_DistanceSweep)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BatchLoad_FrequencySweep)->Unit(benchmark::kMicrosecond)->UseManualTime();

int main(int argc, char **argv)
{
    lumo::keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    lumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios("Load against fread + pow per sample");
    benchmark::Shutdown();
    return 0;
}
