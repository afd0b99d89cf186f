// Speed of the close-out report: "lumo-cli report" over 200 measurement files of 65,535 samples each, against
// the PDF floor: a PDF of the same number of pages (cover plus one a file) with one trivial drawing on each,
// written with QPdfWriter in the same loop. The ratio is printed after the table.
#include "DenseSweep.h"
#include "PairedRuns.h"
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
    src.data = lumo::bench::denseSweepTrace(n, static_cast<unsigned>(seed));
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

// The same number of A4 pages, each with one line of text, written atomically.
void writePdfFloor()
{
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

// The report and its floor in turn; wall clock, as the report also waits for its files.
void BM_Report(benchmark::State &state)
{
    const QStringList arguments =
        QStringList{QStringLiteral("-o"), files().output(QStringLiteral("report.pdf"))} + files().paths();
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    lumo::cli::CommandIo io{out, err};
    bool failed = false;
    lumo::bench::runPaired(
        state, [&] { failed = failed || lumo::cli::runReport(arguments, io) != 0; }, writePdfFloor,
        lumo::bench::Clock::wall);
    if (failed)
        state.SkipWithError("report failed");
    state.counters["bytes"] = double(QFileInfo(files().output(QStringLiteral("report.pdf"))).size());
}

} // namespace

BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    lumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        "Report of 200 files of 65,535 samples against the same pages with one drawing each");
    benchmark::Shutdown();
    return 0;
}
