// lumo-cli with Touchstone files, in process: info, and dtf turning one reflection into a distance sweep that
// peaks there.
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
#include <numbers>

namespace {

int run(lumo::cli::CommandFunction command, const QStringList &arguments, QByteArray *err,
        QByteArray *outText = nullptr)
{
    const lumo::test::CommandRun r = lumo::test::runCommand(command, arguments);
    if (err)
        *err = r.err;
    if (outText)
        *outText = r.out;
    return r.status;
}

int runDtf(const QStringList &arguments, QByteArray *err = nullptr)
{
    return run(&lumo::cli::runDtf, arguments, err);
}

// A one-port file of |S11| 0.5 at 20 m of a cable with velocity factor 0.8, 600 points from 50 MHz to 1.5
// GHz.
QString writeReflection(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("cable.s1p"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text = "! synthetic cable\n# MHz S RI R 50\n";
    for (int k = 0; k < 600; ++k) {
        const double mhz = 50 + 1450.0 * k / 599;
        const double phase = -2 * std::numbers::pi * mhz * 1e6 * (2 * 20.0 / (299792458.0 * 0.8));
        text += QByteArray::number(mhz, 'f', 6) + ' ' + QByteArray::number(0.5 * std::cos(phase), 'g', 12) +
                ' ' + QByteArray::number(0.5 * std::sin(phase), 'g', 12) + '\n';
    }
    file.write(text);
    return path;
}

} // namespace

TEST(DtfCommand, WritesADistanceSweepPeakingAtTheReflection)
{
    QTemporaryDir dir;
    const QString in = writeReflection(dir);
    const QString out = dir.filePath(QStringLiteral("cable.dat"));
    QByteArray err;
    ASSERT_EQ(runDtf({in, QStringLiteral("-o"), out, QStringLiteral("--velocity"), QStringLiteral("0.8"),
                      QStringLiteral("--range"), QStringLiteral("40"), QStringLiteral("--points"),
                      QStringLiteral("801"), QStringLiteral("--window"), QStringLiteral("hann")},
                     &err),
              0)
        << err.toStdString();
    TLVFile file;
    ASSERT_TRUE(file.loadFromFile(QFile::encodeName(out).toStdString()));
    EXPECT_EQ(file.dataHeader.dtfType, 0);
    EXPECT_EQ(file.dataHeader.dataCount, 801);
    EXPECT_EQ(file.dataHeader.relativeVelocity, 800);
    const auto peak = std::max_element(file.dtf_rl.values.begin(), file.dtf_rl.values.end());
    const double metres = 40.0 * static_cast<double>(peak - file.dtf_rl.values.begin()) / 800;
    EXPECT_NEAR(metres, 20, file.header2.resolutionDistanceinM);
    EXPECT_NEAR(*peak, 20 * std::log10(0.5), 1.0);
}

TEST(DtfCommand, ReportsBadInputAndOptionsAndWritesNothing)
{
    QTemporaryDir dir;
    const QString good = writeReflection(dir);
    const QString bad = dir.filePath(QStringLiteral("bad.s1p"));
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("# MHz S RI\n100 0.5 0\n90 0.5 0\n");
    badFile.close();
    const QString out = dir.filePath(QStringLiteral("out.dat"));
    struct Case {
        QStringList arguments;
        const char *says;
    };
    const Case cases[] = {
        {{bad, QStringLiteral("-o"), out}, "line 3"},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--window"), QStringLiteral("flat")}, "--window"},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--velocity"), QStringLiteral("2")}, "--velocity"},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--range"), QStringLiteral("100000")}, "beyond"},
        {{good}, "usage"},
        {{dir.filePath(QStringLiteral("missing.s1p")), QStringLiteral("-o"), out}, "No such file"},
    };
    for (const Case &c : cases) {
        QByteArray err;
        EXPECT_EQ(runDtf(c.arguments, &err), 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(TouchstoneCommands, InfoDescribesTheFileAndNamesTheLineOfAFault)
{
    QTemporaryDir dir;
    const QString good = writeReflection(dir);
    QByteArray out;
    QByteArray err;
    ASSERT_EQ(run(&lumo::cli::runInfo, {good, QStringLiteral("--values")}, &err, &out), 0)
        << err.toStdString();
    const QJsonObject info = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(info.value(QStringLiteral("format")).toString(), QStringLiteral("touchstone"));
    EXPECT_EQ(info.value(QStringLiteral("ports")).toInt(), 1);
    EXPECT_EQ(info.value(QStringLiteral("z0")).toDouble(), 50);
    EXPECT_EQ(info.value(QStringLiteral("points")).toInt(), 600);
    EXPECT_DOUBLE_EQ(info.value(QStringLiteral("firstHz")).toDouble(), 50e6);
    EXPECT_DOUBLE_EQ(info.value(QStringLiteral("lastHz")).toDouble(), 1500e6);
    EXPECT_NEAR(info.value(QStringLiteral("returnLoss")).toArray().at(7).toDouble(), 20 * std::log10(0.5),
                1e-6);

    const QString bad = dir.filePath(QStringLiteral("bad.s2p"));
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("# MHz S RI\n100 0.5 0\n");
    badFile.close();
    EXPECT_EQ(run(&lumo::cli::runInfo, {bad}, &err, &out), 1);
    EXPECT_TRUE(err.contains("line 2")) << err.toStdString();
}
