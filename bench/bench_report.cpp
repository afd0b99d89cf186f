// Speed of the close-out report: "lumo-cli report" over 200 measurement files of 65,535 samples each, against
// the PDF floor: a PDF of the same number of pages (cover plus one a file) with one trivial drawing on each,
// written with QPdfWriter in the same run. The ratio is printed after the table.
#include "cli/Command.h"
#include "measurement/TLVFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <random>

namespace {

constexpr int fileCount = 200;

// A 65,535-sample distance sweep with three faults, noise and four markers.
std::vector<std::uint8_t> denseSweepBytes(int seed)
{
    TLVFile src;
    const int n = 65535;
    std::vector<std::uint8_t> empty(442, 0);
    empty[0] = 44;
    src.loadFromStream(empty);
    src.header.modeType = 0;
    src.dataHeader.dataCount = n;
    src.dataHeader.userDistance = 500;
    src.header2.title = "Feeder " + std::to_string(seed);
    src.header2.subTitle = "Sector " + std::to_string(seed % 3 + 1);
    src.data.resize(n);
    std::mt19937 rng{static_cast<unsigned>(seed)};
    std::normal_distribution<double> noise(0, 1.5);
    for (int i = 0; i < n; ++i) {
        double v = -45 + noise(rng);
        for (double at : {0.12, 0.47, 0.81})
            v += 30 * std::exp(-std::pow((double(i) / n - at) * 300, 2));
        src.data[std::size_t(i)] = float(std::min(v, -1.0));
    }
    src.dataTrail.limit = -18;
    for (int k = 1; k <= 4; ++k) {
        src.markers[k].use = true;
        src.markers[k].data.domainX = float(60 + 100 * k);
    }
    std::vector<std::uint8_t> bytes;
    src.saveToStream(bytes);
    return bytes;
}

class Files {
public:
    Files()
    {
        for (int i = 0; i < fileCount; ++i) {
            const QString path =
                m_dir.filePath(QStringLiteral("feeder-%1.dat").arg(i, 3, 10, QLatin1Char('0')));
            QSaveFile file(path);
            file.open(QIODevice::WriteOnly);
            const std::vector<std::uint8_t> bytes = denseSweepBytes(i);
            file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
            file.commit();
            m_paths << path;
        }
    }
    const QStringList &paths() const { return m_paths; }
    QString output(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
};

Files &files()
{
    static Files f;
    return f;
}

void BM_Report(benchmark::State &state)
{
    const QStringList arguments =
        QStringList{QStringLiteral("-o"), files().output(QStringLiteral("report.pdf"))} + files().paths();
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    lumo::cli::CommandIo io{out, err};
    for (auto _ : state) {
        if (lumo::cli::runReport(arguments, io) != 0)
            state.SkipWithError("report failed");
    }
    state.counters["bytes"] = double(QFileInfo(files().output(QStringLiteral("report.pdf"))).size());
}

// The same number of A4 pages, each with one line of text, written atomically.
void BM_PdfFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QSaveFile file(files().output(QStringLiteral("floor.pdf")));
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (int page = 0; page <= fileCount; ++page) {
            if (page > 0)
                writer.newPage();
            painter.drawText(QPointF(48, 48), QStringLiteral("Page %1").arg(page + 1));
        }
        painter.end();
        file.commit();
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio() const
    {
        const auto report = m_times.find("BM_Report/iterations:2/real_time");
        const auto floor = m_times.find("BM_PdfFloor/iterations:2/real_time");
        if (report != m_times.end() && floor != m_times.end())
            std::printf(
                "\nReport of %d files of 65,535 samples: %.0f ms; the same pages with one drawing each: "
                "%.0f ms; ratio %.2f\n",
                fileCount, report->second, floor->second, report->second / floor->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PdfFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
