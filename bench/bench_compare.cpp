// Speed of a chart with compared sweeps: a 65,535-sample distance sweep with four overlays of 65,535
// samples each (other visits, shifted and of another length) and the difference trace, against the same
// chart alone. Both are drawn in turn within one loop, so drift of the machine hits both alike; the
// counters give the floor's mean time and the ratio.
#include "DenseSweep.h"
#include "PairedRuns.h"
#include "measurement/TLVFile.h"
#include "render/ChartComparison.h"
#include "render/ChartImage.h"
#include "render/TLVRender.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int samples = 65535;

TLVFile mainSweep()
{
    TLVFile src;
    src.dataHeader.dtfType = 0;
    src.dataHeader.dataCount = samples;
    src.dataHeader.distance = 500;
    src.dataHeader.userDistance = 500;
    src.dataHeader.centerFreq = 1850000;
    src.header2.title = "Feeder 65535";
    src.data = lumo::bench::denseSweepTrace(samples, 3);
    src.dataTrail.limit = -20;
    std::vector<std::uint8_t> bytes;
    src.saveToStream(bytes);
    TLVFile lv;
    lv.loadFromStream(bytes);
    for (int k = 1; k <= 6; ++k) {
        TLVDataMarker2 &m = lv.markers[k];
        m.use = m.have = true;
        m.data.reference = k;
        m.data.domainX = float(40 + 70 * k);
    }
    return lv;
}

lumo::Sweep visit(int k)
{
    lumo::Sweep s;
    s.domain = lumo::SweepDomain::Distance;
    std::mt19937 rng(unsigned(10 + k));
    std::normal_distribution<double> noise(0, 1.5);
    const double length = 480 + 15 * k;
    for (int i = 0; i < samples; ++i) {
        const double at = double(i) / (samples - 1);
        s.positions.push_back(at * length);
        const double rl = lumo::bench::denseSweepValue(rng, noise, at * length / 500, 0.002 * k);
        s.returnLoss.push_back(rl);
        s.vswr.push_back((1 + std::pow(10, rl / 20)) / (1 - std::pow(10, rl / 20)));
    }
    return s;
}

void BM_ComparedChart(benchmark::State &state)
{
    const QSize size = state.range(0) == 0 ? QSize(1920, 1080) : QSize(3840, 2160);
    TLVFile lv = mainSweep();
    TRenderOption ro;
    ro.init();
    ro.current = &ro.theme[rostBlack];
    TRenderSetting plain;
    plain.init();
    plain.drawType = lvrtRL;
    TRenderSetting compared = plain;
    std::vector<lumo::ChartOverlay> overlays;
    for (int k = 1; k <= 4; ++k)
        overlays.push_back({visit(k), QStringLiteral("visit %1.dat, 2025-0%1-01").arg(k)});
    compared.comparison = std::make_shared<const lumo::ChartComparison>(
        lumo::makeComparison(lumo::sweepFromMeasurement(lv), std::move(overlays), true));
    TLVRender plainRender(&ro, &plain);
    TLVRender comparedRender(&ro, &compared);
    QImage image = lumo::makeChartImage(size);

    lumo::bench::runPaired(
        state,
        [&] {
            lumo::drawChart(image, comparedRender, lv);
            benchmark::DoNotOptimize(image.constBits());
        },
        [&] {
            lumo::drawChart(image, plainRender, lv);
            benchmark::DoNotOptimize(image.constBits());
        });
}
BENCHMARK(BM_ComparedChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    lumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        "Chart with four compared sweeps and the difference against the chart alone (1080p, 4K)");
    benchmark::Shutdown();
    return 0;
}
