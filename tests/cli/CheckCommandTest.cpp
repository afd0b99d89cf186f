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

#include <cmath>

namespace {

// What one run of the command left behind, with standard output already parsed: one object per
// non-empty line, in the order the files were given.
struct Result {
    int status;
    QList<QJsonObject> objects;
    QString err;
};

// Runs the command in process and parses its output line by line, so a test can index objects by
// input file. Pass json = false where the output is plain text, as for "--help"; the objects then
// stay empty.
Result check(const QStringList &arguments, bool json = true)
{
    const lumo::test::CommandRun run = lumo::test::runCommand(lumo::cli::runCheck, arguments);
    Result r{run.status, {}, QString::fromUtf8(run.err)};
    for (const QByteArray &line : run.out.split('\n')) {
        // Output that ends in a newline splits into one empty last piece, which is no object.
        if (line.isEmpty() || !json)
            continue;
        QJsonParseError error{};
        // A line that does not parse still adds an empty object and fails the test just below, so
        // the number of objects keeps matching the number of lines printed.
        r.objects.append(QJsonDocument::fromJson(line, &error).object());
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    }
    return r;
}

// A distance sweep over 100 m, opening in the return-loss view, with samples 25 m apart; or another sweep
// kind (dtfType 1: a frequency sweep whose samples are VSWR) and view.
QString saveSweep(const QTemporaryDir &dir, const QString &name, std::vector<float> samples, float limit,
                  std::uint16_t dtfType = 0, std::int16_t modeType = 0)
{
    // A zeroed record with only its first byte set is enough to load as a blank measurement. The
    // fields are then overwritten one by one, which spares the tests a complete byte image.
    TLVFile file;
    std::vector<std::uint8_t> bytes(442, 0);
    bytes[0] = 44;
    EXPECT_TRUE(file.loadFromStream(bytes));
    file.header.modeType = modeType;
    file.dataHeader.dtfType = dtfType;
    file.dataHeader.centerFreq = 1'500'000;
    file.dataHeader.span = 200'000'000;
    // The samples spread evenly from 0 to this distance, both ends included: five of them lie 100
    // / 4 = 25 m apart, so index 1 is at 25 m and index 4 at 100 m.
    file.dataHeader.userDistance = 100;
    // The count has to be taken before the samples are moved away in the next line.
    file.dataHeader.dataCount = std::uint16_t(samples.size());
    file.data = std::move(samples);
    file.dataTrail.limit = limit;
    const QString path = dir.filePath(name);
    file.saveToFile(QFile::encodeName(path).toStdString());
    return path;
}

} // namespace

// One failing file among passing ones sets the status to 3, while each file still gets an object
// of its own.
TEST(CheckCommand, PrintsVerdictWorstMarginExcursionsAndFaults)
{
    QTemporaryDir dir;
    // Only -12 dB at 25 m breaks the -15 dB limit. The -20 dB at the far end keeps to the limit
    // but still counts as a fault, since faults go by a threshold of their own.
    const QString bad = saveSweep(dir, "bad.dat", {-40, -12, -35, -40, -20}, -15);
    const QString good = saveSweep(dir, "good.dat", {-40, -32, -35, -36, -45}, -15);
    const Result r = check({bad, good});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    ASSERT_EQ(r.objects.size(), 2);

    const QJsonObject &o = r.objects[0];
    // QJsonObject::keys() answers in sorted order, so this checks which keys exist and not the
    // order they were printed in.
    EXPECT_EQ(o.keys(), (QStringList{"excursions", "faults", "file", "limit", "margin", "quantity", "reason",
                                     "trace", "unit", "verdict", "worst"}));
    EXPECT_EQ(o["file"].toString(), bad);
    EXPECT_EQ(o["trace"].toString(), "rl");
    EXPECT_EQ(o["quantity"].toString(), "return loss");
    EXPECT_EQ(o["unit"].toString(), "dB");
    EXPECT_EQ(o["verdict"].toString(), "fail");
    EXPECT_TRUE(o["reason"].isNull());
    EXPECT_EQ(o["limit"].toDouble(), 15); // return loss at least 15 dB
    EXPECT_EQ(o["worst"]["x"].toDouble(), 25);
    EXPECT_EQ(o["worst"]["value"].toDouble(), 12); // return loss, positive
    // Return loss 12 dB less the 15 dB required: a negative margin is a failure.
    EXPECT_EQ(o["margin"].toDouble(), -3);
    const QJsonArray excursions = o["excursions"].toArray();
    // The run above the limit is a single sample long, so it starts and ends at the same distance.
    ASSERT_EQ(excursions.size(), 1);
    EXPECT_EQ(excursions[0]["from"].toDouble(), 25);
    EXPECT_EQ(excursions[0]["to"].toDouble(), 25);
    const QJsonArray faults = o["faults"].toArray();
    ASSERT_EQ(faults.size(), 2); // -12 at 25 m and -20 at the last sample, 100 m
    EXPECT_EQ(faults[1]["x"].toDouble(), 100);
    EXPECT_EQ(faults[1]["returnLoss"].toDouble(), 20);
    // From 20 dB of return loss: reflection 10^(-20/20) = 0.1, VSWR 1.1 / 0.9 = 1.2222, mismatch
    // loss -10 log10(1 - 0.1²) = 0.04365 dB.
    EXPECT_NEAR(faults[1]["reflection"].toDouble(), 0.1, 1e-12);
    EXPECT_NEAR(faults[1]["vswr"].toDouble(), 1.2222, 1e-4);
    EXPECT_NEAR(faults[1]["mismatchLoss"].toDouble(), 0.04365, 1e-5);

    EXPECT_EQ(r.objects[1]["verdict"].toString(), "pass");
    // The worst sample is -32 dB, so the margin is 32 - 15 = 17.
    EXPECT_EQ(r.objects[1]["margin"].toDouble(), 17);
    EXPECT_TRUE(r.objects[1]["faults"].toArray().isEmpty());
}

TEST(CheckCommand, OptionsReplaceTheLimitAndTheThreshold)
{
    QTemporaryDir dir;
    const QString path = saveSweep(dir, "a.dat", {-40, -12, -35, -40, -20}, -15);
    // Both spellings of each number must give the same result. The worst 12 dB clears a limit of
    // 10, and a threshold of 15 drops the -20 dB reflection, leaving one fault of the two found by
    // default.
    for (const char *sign : {"-", ""}) {
        const Result r = check({path, "--limit", sign + QString("10"), "--threshold", sign + QString("15")});
        EXPECT_EQ(r.status, 0);
        ASSERT_EQ(r.objects.size(), 1);
        EXPECT_EQ(r.objects[0]["limit"].toDouble(), 10);
        EXPECT_EQ(r.objects[0]["verdict"].toString(), "pass");
        EXPECT_EQ(r.objects[0]["faults"].toArray().size(), 1);
    }
}

TEST(CheckCommand, NoLimitPassesTheExitStatusAndWritesNulls)
{
    QTemporaryDir dir;
    // NaN in the file means that no limit was set. The worst point is still reported, but there is
    // nothing to take a margin from.
    const QString path = saveSweep(dir, "a.dat", {-40, -12}, std::numeric_limits<float>::quiet_NaN());
    const Result r = check({path});
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.objects.size(), 1);
    EXPECT_EQ(r.objects[0]["verdict"].toString(), "none");
    EXPECT_TRUE(r.objects[0]["limit"].isNull());
    EXPECT_TRUE(r.objects[0]["margin"].isNull());
    EXPECT_EQ(r.objects[0]["worst"]["value"].toDouble(), 12);
    EXPECT_EQ(r.objects[0]["reason"].toString(), "no limit to judge against");
}

TEST(CheckCommand, UnreadableFilesAndUsageErrorsHaveTheirOwnStatus)
{
    QTemporaryDir dir;
    const QString failing = saveSweep(dir, "f.dat", {-40, -12}, -15);
    const Result missing = check({failing, dir.filePath("missing.dat")});
    // An unreadable file outranks a failed limit: the other file alone would give 3.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.objects.size(), 1); // the readable file is still judged
    EXPECT_TRUE(missing.err.contains("missing.dat"));

    // In turn: no file at all, a limit that is no number, a threshold that is not finite, and an
    // unknown option. Three of them name a readable file, yet nothing may be judged.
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

TEST(CheckCommand, AReturnLossLimitAndThresholdAreMagnitudesOnDistanceAndFrequencySweeps)
{
    // One cable whose worst reflection is -18 dB, as a distance sweep (samples in dB, negative) and as a
    // frequency sweep in its return-loss view (samples VSWR, return loss positive).
    QTemporaryDir dir;
    // Each level turns into a VSWR through g = 10^(dB/20) and (1 + g) / (1 - g): -18 dB gives g =
    // 0.1259 and VSWR 1.288. The levels must stay below 0 dB, where g reaches 1 and the divisor 0.
    std::vector<float> db = {-35, -18, -30, -33, -40};
    std::vector<float> vswr;
    for (const float d : db) {
        const double g = std::pow(10.0, d / 20.0);
        vswr.push_back(float((1 + g) / (1 - g)));
    }
    const QString files[] = {saveSweep(dir, "distance.dat", db, 0),
                             saveSweep(dir, "frequency.dat", vswr, 0, 1, 2)};
    for (const QString &file : files) {
        // Return loss 18 against 20 leaves a margin of -2 with either sign. The threshold of 25
        // keeps the -18 dB reflection and leaves out the others, which are at -30 dB or weaker.
        for (const char *limit : {"20", "-20"}) {
            SCOPED_TRACE(file.toStdString() + " --limit " + limit);
            const Result r = check({file, "--limit", limit, "--threshold", "25"});
            EXPECT_EQ(r.status, 3);
            ASSERT_EQ(r.objects.size(), 1);
            EXPECT_EQ(r.objects[0]["verdict"].toString(), "fail");
            EXPECT_EQ(r.objects[0]["limit"].toDouble(), 20);
            EXPECT_NEAR(r.objects[0]["worst"]["value"].toDouble(), 18, 1e-4); // single-precision VSWR
            EXPECT_NEAR(r.objects[0]["margin"].toDouble(), -2, 1e-4);
            const QJsonArray faults = r.objects[0]["faults"].toArray();
            ASSERT_EQ(faults.size(), 1);
            EXPECT_NEAR(faults[0]["returnLoss"].toDouble(), 18, 1e-4);
        }
        for (const char *limit : {"15", "-15"})
            EXPECT_EQ(check({file, "--limit", limit}).status, 0) << limit;
        // A threshold of 30 dB lists the -18 dB reflection on either sweep.
        EXPECT_EQ(check({file, "--threshold", "30"}).objects[0]["faults"].toArray().size(), 1);
    }
}

TEST(CheckCommand, AVswrLimitBelowOneGivesNoVerdictAndItsOwnStatus)
{
    // A distance sweep saved in its VSWR view with the -20 dB limit of its return-loss view.
    QTemporaryDir dir;
    // Unlike a return-loss limit, a VSWR limit is not read as a magnitude: -20 is reported as it
    // stands and the file gets no verdict.
    const QString path = saveSweep(dir, "v.dat", {-40, -6, -30}, -20, 0, 1);
    const Result r = check({path});
    // A limit that cannot be used has a status of its own, whereas a file with no limit at all
    // ends with 0.
    EXPECT_EQ(r.status, 4);
    ASSERT_EQ(r.objects.size(), 1);
    EXPECT_EQ(r.objects[0]["trace"].toString(), "vswr");
    EXPECT_EQ(r.objects[0]["quantity"].toString(), "VSWR");
    EXPECT_EQ(r.objects[0]["unit"].toString(), "ratio");
    EXPECT_EQ(r.objects[0]["verdict"].toString(), "none");
    EXPECT_EQ(r.objects[0]["reason"].toString(), "limit -20 is not a VSWR value");
    EXPECT_EQ(r.objects[0]["limit"].toDouble(), -20);
    EXPECT_TRUE(r.objects[0]["margin"].isNull());
    // A failing file still decides the status.
    const QString failing = saveSweep(dir, "f.dat", {-40, -12}, -15);
    EXPECT_EQ(check({path, failing}).status, 3);
}

TEST(CheckCommand, TotalReflectionIsAnInfiniteVswrThatFails)
{
    // An open (0 dB) and uncalibrated data beyond it (+6 dB, once a VSWR of -3): infinite, failing 1.5.
    QTemporaryDir dir;
    // At +6 dB the reflection is 1.995, and the plain formula gives 2.995 / -0.995 = -3.01, which
    // would pass a limit of 1.5. Anything from 0 dB up must therefore count as infinite.
    for (const float db : {0.0f, 6.0f}) {
        SCOPED_TRACE(db);
        const Result r = check({saveSweep(dir, "open.dat", {-40, db, -30}, 1.5f, 0, 1)});
        EXPECT_EQ(r.status, 3);
        ASSERT_EQ(r.objects.size(), 1);
        EXPECT_EQ(r.objects[0]["verdict"].toString(), "fail");
        // JSON has no number for infinity, so the check writes it as a string, with the sign kept
        // for the margin.
        EXPECT_EQ(r.objects[0]["worst"]["value"].toString(), "inf");
        EXPECT_EQ(r.objects[0]["margin"].toString(), "-inf");
        ASSERT_EQ(r.objects[0]["faults"].toArray().size(), 1);
        EXPECT_EQ(r.objects[0]["faults"][0]["vswr"].toString(), "inf");
        // The reflection itself stays finite, 1 or about 1.995, and must survive the trip through
        // JSON without losing a digit.
        EXPECT_EQ(r.objects[0]["faults"][0]["reflection"].toDouble(), std::pow(10.0, db / 20.0));
    }
}

TEST(CheckCommand, HelpStatesTheJudgementAndTheFaultRule)
{
    // Joining both streams and collapsing white space lets a phrase match wherever the help breaks
    // its lines.
    const lumo::test::CommandRun run = lumo::test::runCommand(lumo::cli::runCheck, {"--help"});
    const QString help = QString::fromUtf8(run.out + run.err).simplified();
    for (const char *words : {"20 and -20 both mean \"return loss at least 20 dB\"", "is not a VSWR value",
                              "\"quantity\"", "positive numbers in dB", "prominence",
                              "30 and -30 are the same", "4 when a limit cannot be a value"})
        EXPECT_TRUE(help.contains(QLatin1String(words))) << words;
}
