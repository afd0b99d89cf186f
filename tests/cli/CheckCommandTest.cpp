// lumo-cli check in process: one JSON object per file with verdict, worst point, margin, excursions and
// faults; the exit status for passing, failing, unreadable files and usage errors.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "measurement/TLVFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status;
    QList<QJsonObject> objects;
    QString err;
};

Result check(const QStringList &arguments, bool json = true)
{
    const lumo::test::CommandRun run = lumo::test::runCommand(lumo::cli::runCheck, arguments);
    Result r{run.status, {}, QString::fromUtf8(run.err)};
    for (const QByteArray &line : run.out.split('\n')) {
        if (line.isEmpty() || !json)
            continue;
        QJsonParseError error{};
        r.objects.append(QJsonDocument::fromJson(line, &error).object());
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    }
    return r;
}

// A distance sweep over 100 m, opening in the return-loss view, with samples 25 m apart.
QString saveSweep(const QTemporaryDir &dir, const QString &name, std::vector<float> samples, float limit)
{
    TLVFile file;
    std::vector<std::uint8_t> bytes(442, 0);
    bytes[0] = 44;
    EXPECT_TRUE(file.loadFromStream(bytes));
    file.header.modeType = 0;
    file.dataHeader.userDistance = 100;
    file.dataHeader.dataCount = std::uint16_t(samples.size());
    file.data = std::move(samples);
    file.dataTrail.limit = limit;
    const QString path = dir.filePath(name);
    file.saveToFile(QFile::encodeName(path).toStdString());
    return path;
}

} // namespace

TEST(CheckCommand, PrintsVerdictWorstMarginExcursionsAndFaults)
{
    QTemporaryDir dir;
    const QString bad = saveSweep(dir, "bad.dat", {-40, -12, -35, -40, -20}, -15);
    const QString good = saveSweep(dir, "good.dat", {-40, -32, -35, -36, -45}, -15);
    const Result r = check({bad, good});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    ASSERT_EQ(r.objects.size(), 2);

    const QJsonObject &o = r.objects[0];
    EXPECT_EQ(o.keys(),
              (QStringList{"excursions", "faults", "file", "limit", "margin", "trace", "verdict", "worst"}));
    EXPECT_EQ(o["file"].toString(), bad);
    EXPECT_EQ(o["trace"].toString(), "rl");
    EXPECT_EQ(o["verdict"].toString(), "fail");
    EXPECT_EQ(o["limit"].toDouble(), -15);
    EXPECT_EQ(o["worst"]["x"].toDouble(), 25);
    EXPECT_EQ(o["worst"]["value"].toDouble(), -12);
    EXPECT_EQ(o["margin"].toDouble(), -3);
    const QJsonArray excursions = o["excursions"].toArray();
    ASSERT_EQ(excursions.size(), 1);
    EXPECT_EQ(excursions[0]["from"].toDouble(), 25);
    EXPECT_EQ(excursions[0]["to"].toDouble(), 25);
    const QJsonArray faults = o["faults"].toArray();
    ASSERT_EQ(faults.size(), 2); // -12 at 25 m and -20 at the last sample, 100 m
    EXPECT_EQ(faults[1]["x"].toDouble(), 100);
    EXPECT_EQ(faults[1]["returnLoss"].toDouble(), -20);
    EXPECT_NEAR(faults[1]["reflection"].toDouble(), 0.1, 1e-12);
    EXPECT_NEAR(faults[1]["vswr"].toDouble(), 1.2222, 1e-4);
    EXPECT_NEAR(faults[1]["mismatchLoss"].toDouble(), 0.04365, 1e-5);

    EXPECT_EQ(r.objects[1]["verdict"].toString(), "pass");
    EXPECT_EQ(r.objects[1]["margin"].toDouble(), 17);
    EXPECT_TRUE(r.objects[1]["faults"].toArray().isEmpty());
}

TEST(CheckCommand, OptionsReplaceTheLimitAndTheThreshold)
{
    QTemporaryDir dir;
    const QString path = saveSweep(dir, "a.dat", {-40, -12, -35, -40, -20}, -15);
    const Result r = check({path, "--limit", "-10", "--threshold", "-15"});
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.objects.size(), 1);
    EXPECT_EQ(r.objects[0]["limit"].toDouble(), -10);
    EXPECT_EQ(r.objects[0]["verdict"].toString(), "pass");
    EXPECT_EQ(r.objects[0]["faults"].toArray().size(), 1);
}

TEST(CheckCommand, NoLimitPassesTheExitStatusAndWritesNulls)
{
    QTemporaryDir dir;
    const QString path = saveSweep(dir, "a.dat", {-40, -12}, std::numeric_limits<float>::quiet_NaN());
    const Result r = check({path});
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.objects.size(), 1);
    EXPECT_EQ(r.objects[0]["verdict"].toString(), "none");
    EXPECT_TRUE(r.objects[0]["limit"].isNull());
    EXPECT_TRUE(r.objects[0]["margin"].isNull());
    EXPECT_EQ(r.objects[0]["worst"]["value"].toDouble(), -12);
}

TEST(CheckCommand, UnreadableFilesAndUsageErrorsHaveTheirOwnStatus)
{
    QTemporaryDir dir;
    const QString failing = saveSweep(dir, "f.dat", {-40, -12}, -15);
    const Result missing = check({failing, dir.filePath("missing.dat")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.objects.size(), 1); // the readable file is still judged
    EXPECT_TRUE(missing.err.contains("missing.dat"));

    const QStringList usageErrors[] = {
        {}, {failing, "--limit", "abc"}, {failing, "--threshold", "inf"}, {failing, "--unknown"}};
    for (const QStringList &args : usageErrors) {
        const Result r = check(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.objects.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(check({"--help"}, false).status, 0);
}
