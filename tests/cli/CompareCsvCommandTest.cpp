// lumo-cli csv and image --overlay in process: other sweeps read at the main file's positions or drawn over
// its chart, and refusals.
#include "cli/Command.h"
#include "cli/CommandRun.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Assigning to out and err replaces what an earlier call left there, so a test can pass the same
// pair to several commands and still see the output of the latest one.
int run(int (*command)(const QStringList &, lumo::cli::CommandIo &), const QStringList &arguments,
        QByteArray &out, QByteArray &err)
{
    const lumo::test::CommandRun r = lumo::test::runCommand(command, arguments);
    out = r.out;
    err = r.err;
    return r.status;
}

int runCsv(const QStringList &arguments, QByteArray &out, QByteArray &err)
{
    return run(lumo::cli::runCsv, arguments, out, err);
}

// LUMO_SOURCE_DIR has to be a string literal, because it is joined to "/samples/" by literal
// concatenation when the file is compiled.
QString sample(const char *name)
{
    return QStringLiteral(LUMO_SOURCE_DIR "/samples/") + QString::fromLatin1(name);
}

} // namespace

TEST(CompareCsvCommand, ReadsATouchstoneOverlayAtTheMainFrequencies)
{
    QTemporaryDir dir;
    const QString overlay = dir.filePath(QStringLiteral("visit.s1p"));
    QFile file(overlay);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A row holds frequency, magnitude and angle: magnitude 0.2 gives (1 + 0.2) / (1 - 0.2) = 1.5.
    // Both rows hold the same value, so a position read between them should also give 1.5.
    file.write("# MHz S MA R 50\n1800 0.2 0\n1900 0.2 0\n"); // VSWR 1.5 from 1800 to 1900 MHz
    // The command opens the overlay by its path, so the buffered bytes have to reach the disk
    // first.
    file.close();
    QByteArray out;
    QByteArray err;
    ASSERT_EQ(runCsv({sample("antenna-vswr.dat"), QStringLiteral("--overlay"), overlay,
                      QStringLiteral("--difference")},
                     out, err),
              0)
        << err.toStdString();
    // Lines end in CR LF; splitting at the line feed leaves the carriage return on each line,
    // which is why the expected endings below include it.
    const QList<QByteArray> lines = out.split('\n');
    ASSERT_EQ(lines.size(), 503); // heading, 501 samples, and the empty rest after the last line break
    EXPECT_TRUE(lines[0].startsWith("frequency (MHz),")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(",difference\r"));
    EXPECT_TRUE(lines[1].startsWith("1700.000000,")) << lines[1].toStdString();
    // The last two cells, overlay value and difference, have to be empty and not zero where the
    // overlay has no data.
    EXPECT_TRUE(lines[1].endsWith(",,\r")) << lines[1].toStdString(); // below the overlay's band
    // With the heading at index 0, index 251 is the sample 250 steps after the first: 1700 + 250 *
    // 0.6 = 1850 MHz, the middle of the overlay's band.
    const QList<QByteArray> middle = lines[251].split(',');           // 1850 MHz
    ASSERT_EQ(middle.size(), 4);
    EXPECT_NEAR(middle[2].toDouble(), 1.5, 1e-5);
    // The sign matters: the difference is the main file's value minus the overlay's.
    EXPECT_NEAR(middle[3].toDouble(), middle[1].toDouble() - 1.5, 1e-5);
}

TEST(CompareCsvCommand, RefusesAnotherDomainAndMisusedOptions)
{
    struct Case {
        QStringList arguments;
        const char *says;
        int status; // 1: the files cannot be compared; 2: the command line is wrong
    };
    const QString feeder = sample("feeder-dtf.dat");
    const QString antenna = sample("antenna-vswr.dat");
    const QString overlay = QStringLiteral("--overlay");
    // The first row is a well-formed command line whose files do not match, hence status 1. The
    // last row gives --overlay five times, one more than the limit of 4.
    const Case cases[] = {
        {{feeder, overlay, antenna}, "cannot be compared", 1},
        {{feeder, QStringLiteral("--difference")}, "needs --overlay", 2},
        {{feeder, antenna, overlay, feeder, QStringLiteral("-d"), QStringLiteral("/tmp")}, "one FILE", 2},
        {{feeder, overlay, feeder, overlay, feeder, overlay, feeder, overlay, feeder, overlay, feeder},
         "at most 4",
         2},
    };
    for (const Case &c : cases) {
        QByteArray out;
        QByteArray err;
        EXPECT_EQ(runCsv(c.arguments, out, err), c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        // A refusal has to come before the heading is written, or a reader of standard output
        // would take it for a result.
        EXPECT_TRUE(out.isEmpty());
    }
}

TEST(CompareImageCommand, DrawsTheOverlayAndRefusesAnotherDomain)
{
    QTemporaryDir dir;
    const QString feeder = sample("feeder-dtf.dat");
    const QString plain = dir.filePath(QStringLiteral("plain.png"));
    const QString compared = dir.filePath(QStringLiteral("compared.png"));
    QByteArray out;
    QByteArray err;
    ASSERT_EQ(run(lumo::cli::runImage, {feeder, QStringLiteral("-o"), plain}, out, err), 0)
        << err.toStdString();
    ASSERT_EQ(run(lumo::cli::runImage,
                  {feeder, QStringLiteral("--overlay"), sample("feeder-dtf-revisit.dat"),
                   QStringLiteral("--difference"), QStringLiteral("-o"), compared},
                  out, err),
              0)
        << err.toStdString();
    const QImage a(plain);
    const QImage b(compared);
    ASSERT_FALSE(a.isNull());
    // Images of different sizes also compare unequal, so without this check the next one could
    // pass with no overlay drawn.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a, b);

    const QString refused = dir.filePath(QStringLiteral("refused.png"));
    EXPECT_EQ(
        run(lumo::cli::runImage,
            {feeder, QStringLiteral("--overlay"), sample("antenna-vswr.dat"), QStringLiteral("-o"), refused},
            out, err),
        1);
    EXPECT_TRUE(err.contains("cannot be compared")) << err.toStdString();
    // The domains have to be compared before the output file is created.
    EXPECT_FALSE(QFile::exists(refused));
    EXPECT_EQ(run(lumo::cli::runImage,
                  {feeder, QStringLiteral("--difference"), QStringLiteral("-o"), refused}, out, err),
              2);
    EXPECT_TRUE(err.contains("needs --overlay")) << err.toStdString();
}
