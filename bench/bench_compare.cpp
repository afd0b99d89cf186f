// Speed of a chart with compared sweeps: a 65,535-sample distance sweep with four overlays of 65,535
// samples each (other visits, shifted and of another length) and the difference trace, against the same
// chart alone, each drawn again in the same view and drawn after the view changed. Both are drawn in turn
// within one loop, so drift of the machine hits both alike; the counters give the floor's mean time and the
// ratio.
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

// The two charts of one size, with their views and renderers.
struct Charts {
    explicit Charts(const benchmark::State &state)
        : size(state.range(0) == 0 ? QSize(1920, 1080) : QSize(3840, 2160)), lv(mainSweep())
    {
        ro.init();
        ro.current = &ro.theme[rostBlack];
        plain.init();
        plain.drawType = lvrtRL;
        compared = plain;
        std::vector<lumo::ChartOverlay> overlays;
        for (int k = 1; k <= 4; ++k)
            overlays.push_back({visit(k), QStringLiteral("visit %1.dat, 2025-0%1-01").arg(k)});
        compared.comparison = std::make_shared<const lumo::ChartComparison>(
            lumo::makeComparison(lumo::sweepFromMeasurement(lv), std::move(overlays), true));
    }

    QSize size;
    TLVFile lv;
    TRenderOption ro;
    TRenderSetting plain;
    TRenderSetting compared;
    TLVRender plainRender{&ro, &plain};
    TLVRender comparedRender{&ro, &compared};
    QImage image = lumo::makeChartImage(size);
};

// The same view drawn again (a repaint): what is kept from the last draw is used.
void BM_ComparedChart(benchmark::State &state)
{
    Charts c(state);
    lumo::bench::runPaired(
        state,
        [&] {
            lumo::drawChart(c.image, c.comparedRender, c.lv);
            benchmark::DoNotOptimize(c.image.constBits());
        },
        [&] {
            lumo::drawChart(c.image, c.plainRender, c.lv);
            benchmark::DoNotOptimize(c.image.constBits());
        });
}
BENCHMARK(BM_ComparedChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Every draw after a change of the view (the scale goes from one step per division to another and back), so
// nothing kept from the last draw fits and each trace's pixels are worked out again.
void BM_ComparedChartCold(benchmark::State &state)
{
    Charts c(state);
    auto rescale = [](TRenderSetting &s) {
        double &perDiv = s.scale[lvrtRL].perDiv;
        perDiv = perDiv == 6 ? 5 : 6;
    };
    lumo::bench::runPaired(
        state,
        [&] {
            rescale(c.compared);
            lumo::drawChart(c.image, c.comparedRender, c.lv);
            benchmark::DoNotOptimize(c.image.constBits());
        },
        [&] {
            rescale(c.plain);
            lumo::drawChart(c.image, c.plainRender, c.lv);
            benchmark::DoNotOptimize(c.image.constBits());
        });
}
BENCHMARK(BM_ComparedChartCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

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
        "Chart with four compared sweeps and the difference against the chart alone (1080p, 4K; Cold: "
        "after a change of scale)");
    benchmark::Shutdown();
    return 0;
}
