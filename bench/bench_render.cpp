// Speed of the chart renderer and of batch image export, each against a floor measured in the same run:
//   - a full draw of a 65,535-sample distance sweep with markers and marker table, in the three line styles,
//     at 1920x1080 and 3840x2160, against filling the image and stroking the same trace as one antialiased
//     polyline with plain QPainter (pen 1, or pen 2 for the thick style);
//   - "lumo-cli image" over 200 measurement files against writing 200 PNG files of the same size from an
//     already drawn image.
// The ratios are printed after the table.
#include "cli/Command.h"
#include "measurement/TLVFile.h"
#include "render/ChartImage.h"
#include "render/TLVRender.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <random>

namespace {

TLVFile denseSweep()
{
    TLVFile src;
    const int n = 65535;
    src.dataHeader.dtfType = 0;
    src.dataHeader.dataCount = n;
    src.dataHeader.distance = 500;
    src.dataHeader.userDistance = 500;
    src.dataHeader.centerFreq = 1850000;
    src.header2.title = "Feeder 65535";
    src.header2.subTitle = "benchmark";
    src.data.resize(n);
    std::mt19937 rng(3);
    std::normal_distribution<double> noise(0, 1.5);
    for (int i = 0; i < n; ++i) {
        double v = -45 + noise(rng);
        for (double at : {0.12, 0.47, 0.81})
            v += 30 * std::exp(-std::pow((double(i) / n - at) * 300, 2));
        src.data[std::size_t(i)] = float(std::min(v, -1.0));
    }
    src.dataTrail.limit = -20;
    std::vector<std::uint8_t> bytes;
    src.saveToStream(bytes);
    TLVFile lv;
    lv.loadFromStream(bytes);
    for (int k = 1; k <= 6; ++k) {
        TLVDataMarker2 &m = lv.markers[k];
        m.use = m.have = true;
        m.data.markerType = k == 2 ? 1 : 0;
        m.data.reference = k == 2 ? 1 : k;
        m.data.domainX = float(40 + 70 * k);
    }
    return lv;
}

TLVFile &sweep()
{
    static TLVFile lv = denseSweep();
    return lv;
}

QSize sizeOf(const benchmark::State &state)
{
    return state.range(1) == 0 ? QSize(1920, 1080) : QSize(3840, 2160);
}

void BM_Draw(benchmark::State &state)
{
    TRenderOption ro;
    ro.init();
    ro.current = &ro.theme[rostBlack];
    ro.current->chartLineWidth = int(state.range(0));
    TRenderSetting st;
    st.init();
    st.drawType = lvrtRL;
    TLVRender render(&ro, &st);
    QImage image = lumo::makeChartImage(sizeOf(state)); // reused between paints, as the window does
    for (auto _ : state) {
        lumo::drawChart(image, render, sweep());
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Fill and one antialiased polyline through all samples, laid out as the renderer lays out the plot.
void BM_Floor(benchmark::State &state)
{
    TLVFile &lv = sweep();
    const QSize size = sizeOf(state);
    QImage image = lumo::makeChartImage(size);
    const int n = lv.dataHeader.dataCount;
    std::vector<QPointF> points(static_cast<std::size_t>(n));
    const double cw = size.width() * 0.72;
    const double ch = size.height() * 0.62;
    for (int i = 0; i < n; ++i)
        points[std::size_t(i)] =
            QPointF(float(i * cw / (n - 1)), float(-lv.dtf_rl.values[std::size_t(i)] * ch / 60));
    const double width = state.range(0) == 3 ? 2.0 : 1.0;
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::black);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(size.width() * 0.08, size.height() * 0.12);
        p.setPen(QPen(QColor(255, 255, 0), width));
        p.drawPolyline(points.data(), n);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// ---- batch export

struct ExportSet {
    QTemporaryDir dir;
    QStringList files;
};

ExportSet &exportSet()
{
    static ExportSet set = [] {
        ExportSet s;
        const QStringList samples{QStringLiteral(LUMO_SOURCE_DIR "/samples/feeder-dtf.dat"),
                                  QStringLiteral(LUMO_SOURCE_DIR "/samples/antenna-vswr.dat")};
        for (int i = 0; i < 200; ++i) {
            const QString path = s.dir.filePath(QStringLiteral("m%1.dat").arg(i, 3, 10, QLatin1Char('0')));
            QFile::copy(samples[i % samples.size()], path);
            s.files.append(path);
        }
        QDir(s.dir.path()).mkdir(QStringLiteral("out"));
        return s;
    }();
    return set;
}

void BM_ExportCli(benchmark::State &state)
{
    ExportSet &set = exportSet();
    QStringList args = set.files;
    args << QStringLiteral("-d") << set.dir.filePath(QStringLiteral("out"));
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    lumo::cli::CommandIo io{out, err};
    for (auto _ : state) {
        if (lumo::cli::runImage(args, io) != 0)
            state.SkipWithError("lumo-cli image failed");
    }
}

void BM_ExportFloor(benchmark::State &state)
{
    ExportSet &set = exportSet();
    TRenderOption ro;
    ro.init();
    ro.current = &ro.theme[rostBlack];
    TRenderSetting st;
    st.init();
    TLVRender render(&ro, &st);
    TLVFile lv;
    lv.loadFromFile(set.files.front().toStdString());
    QImage image = lumo::makeChartImage(QSize(1347, 716));
    lumo::drawChart(image, render, lv);
    const QString out = set.dir.filePath(QStringLiteral("out"));
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            QSaveFile file(out + QStringLiteral("/f%1.png").arg(i));
            file.open(QIODevice::WriteOnly);
            QImageWriter writer(&file, "png");
            writer.setQuality(int(state.range(0)));
            writer.write(image);
            file.commit();
        }
    }
}

// Collects the mean time of every run so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const
    {
        std::printf("\nRatios to the floor (same run):\n");
        for (int style = 1; style <= 3; ++style) {
            for (int big = 0; big <= 1; ++big) {
                const std::string args = "/" + std::to_string(style) + "/" + std::to_string(big);
                const auto draw = m_times.find("BM_Draw" + args + "/real_time");
                const auto floor = m_times.find("BM_Floor" + args + "/real_time");
                const auto thin = m_times.find("BM_Floor/1/" + std::to_string(big) + "/real_time");
                if (draw == m_times.end() || floor == m_times.end() || thin == m_times.end())
                    continue;
                std::printf(
                    "  style %d %s: draw %.2f ms, floor %.2f ms, ratio %.2f (to the pen-1 floor %.2f)\n",
                    style, big ? "3840x2160" : "1920x1080", draw->second, floor->second,
                    draw->second / floor->second, draw->second / thin->second);
            }
        }
        const auto cli = m_times.find("BM_ExportCli/iterations:2/real_time");
        for (int quality : {80, -1}) {
            const auto floor =
                m_times.find("BM_ExportFloor/" + std::to_string(quality) + "/iterations:2/real_time");
            if (cli != m_times.end() && floor != m_times.end())
                std::printf(
                    "  export of 200 files: lumo-cli image %.0f ms, writing 200 PNGs (quality %d) %.0f ms, "
                    "ratio %.2f\n",
                    cli->second, quality, floor->second, cli->second / floor->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

BENCHMARK(BM_Draw)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportCli)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ExportFloor)->Arg(80)->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
