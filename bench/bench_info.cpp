// lumo-cli info over a batch of 1,000 measurement files, as a whole process, against info_floor (a C
// program doing the floor of that work: fread of each file and 10^(x/20) per sample), both run over the
// same files in one loop and timed on the wall clock (PairedRuns.h). The batch cycles through sweeps of
// 130, 517, 2,065, 8,257 and 65,535 samples, distance and frequency sweeps in turn.
#include "PairedRuns.h"
#include "measurement/TLVFile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

constexpr int fileCount = 1000;
constexpr std::array<std::uint16_t, 5> sampleCounts{130, 517, 2065, 8257, 65535};

struct Batch {
    QTemporaryDir folder;
    QStringList files;

    Batch()
    {
        std::mt19937 random(3);
        std::uniform_real_distribution<float> db(-60.0f, 0.0f);
        std::uniform_real_distribution<float> vswr(1.0f, 3.0f);
        for (int i = 0; i < fileCount; ++i) {
            TLVFile file;
            std::vector<std::uint8_t> empty(442, 0);
            empty[0] = 44;
            file.loadFromStream(empty);
            const std::uint16_t dtfType = i % 2;
            const std::uint16_t count = sampleCounts[std::size_t(i) % sampleCounts.size()];
            file.dataHeader.dtfType = dtfType;
            file.dataHeader.userDistance = 1000;
            file.dataHeader.dataCount = count;
            file.header2.title = "Site " + std::to_string(i);
            file.data.resize(count);
            for (float &s : file.data)
                s = dtfType == 0 ? db(random) : vswr(random);
            for (int m = 1; m <= 4; ++m)
                file.markers[m].use = true;
            const QString path =
                folder.filePath(QStringLiteral("sweep-%1.dat").arg(i, 4, 10, QLatin1Char('0')));
            file.saveToFile(path.toStdString());
            files << path;
        }
    }
};

bool runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(program, arguments);
    return child.waitForFinished(600000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

void BM_InfoBatch(benchmark::State &state)
{
    const Batch batch;
    const QString cli = QStringLiteral(LUMO_BINARY_DIR "/lumo-cli");
    const QString floor = QStringLiteral(LUMO_BENCH_BINARY_DIR "/info_floor");
    const QStringList infoArguments = QStringList{QStringLiteral("info")} + batch.files;
    lumo::bench::runPaired(
        state,
        [&] {
            if (!runToEnd(cli, infoArguments))
                state.SkipWithError("lumo-cli info failed");
        },
        [&] {
            if (!runToEnd(floor, batch.files))
                state.SkipWithError("info_floor failed");
        },
        lumo::bench::Clock::wall);
}
BENCHMARK(BM_InfoBatch)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    lumo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        "lumo-cli info on 1,000 files against fread + 10^(x/20) per sample, whole processes");
    benchmark::Shutdown();
    return 0;
}
