#pragma once
// Timing of a piece of work against its floor in one loop: every iteration runs both, in alternating order,
// so drift of a shared machine's speed moves both alike. The benchmark's time is the work's; the counters
// carry the floor's time per iteration and the ratio work / floor, which Google Benchmark also aggregates
// over --benchmark_repetitions. Times are the CPU time of the calling thread by default (both sides run on
// it), so other processes on the machine disturb them little; work done in child processes is timed by the
// wall clock.
//
// RatioReporter prints, after the table, one line per paired benchmark: the median over repetitions when
// there are aggregates, else the single run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace lumo::bench {

inline double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double wallSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

enum class Clock { thread, wall };

// Runs work and floor alternately for every iteration of state; register the benchmark with UseManualTime().
template <typename Work, typename Floor>
void runPaired(benchmark::State &state, Work &&work, Floor &&floor, Clock clock = Clock::thread)
{
    const auto now = clock == Clock::thread ? &threadSeconds : &wallSeconds;
    double workTotal = 0;
    double floorTotal = 0;
    bool workFirst = true;
    for (auto _ : state) {
        double w = 0;
        double f = 0;
        auto timeWork = [&] {
            const double t0 = now();
            work();
            w = now() - t0;
        };
        auto timeFloor = [&] {
            const double t0 = now();
            floor();
            f = now() - t0;
        };
        if (workFirst) {
            timeWork();
            timeFloor();
        } else {
            timeFloor();
            timeWork();
        }
        workFirst = !workFirst;
        state.SetIterationTime(w);
        workTotal += w;
        floorTotal += f;
    }
    const double n = double(state.iterations());
    if (n > 0 && floorTotal > 0) {
        state.counters["floor_ms"] = benchmark::Counter(floorTotal / n * 1e3);
        state.counters["ratio"] = benchmark::Counter(workTotal / floorTotal);
    }
}

// One paired result: work and floor in milliseconds per iteration and their ratio.
struct PairedResult {
    double workMs = 0;
    double floorMs = 0;
    double ratio = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred || !run.counters.count("ratio"))
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration;
            if (!median && !single)
                continue;
            const std::string name = run.run_name.str();
            // A median replaces the single runs of its name; without aggregates the last repetition stands.
            if (single && m_fromMedian[name])
                continue;
            PairedResult &r = m_results[name];
            const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            r.workMs = run.GetAdjustedRealTime() * toMs;
            r.floorMs = run.counters.at("floor_ms").value;
            r.ratio = run.counters.at("ratio").value;
            if (median)
                m_fromMedian[name] = true;
            if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
                m_order.push_back(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const PairedResult *find(const std::string &name) const
    {
        const auto it = m_results.find(name);
        return it == m_results.end() ? nullptr : &it->second;
    }

    void printRatios(const char *title) const
    {
        if (m_order.empty())
            return;
        std::printf("\n%s (same run; median of repetitions where given):\n", title);
        for (const std::string &name : m_order) {
            const PairedResult &r = m_results.at(name);
            std::printf("  %-40s %9.3f ms, floor %9.3f ms, ratio %.2f\n", name.c_str(), r.workMs, r.floorMs,
                        r.ratio);
        }
    }

private:
    std::map<std::string, PairedResult> m_results;
    std::map<std::string, bool> m_fromMedian;
    std::vector<std::string> m_order;
};

} // namespace lumo::bench
