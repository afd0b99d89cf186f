// lumo-cli with Touchstone files, in process: info, and dtf turning one reflection into a distance sweep that
// peaks there.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "measurement/TLVFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The tests write small Touchstone files whose reflections are known, run a command on them
// through run(), and compare the results with values worked out by hand. Outputs are read back
// with the matching reader: TLVFile for sweeps, QJsonDocument for info and check, QImage for
// pictures. The texts for err and outText are replaced at each call, so a check has to come before
// the next run that uses the same variables. Either pointer may be null when a test has no use for
// that stream.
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

// Standard output is dropped: the sweep goes to the file given with -o, and what dtf says about it
// arrives in err.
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
    // The first line starts with "!", a Touchstone comment, so the reader has to skip it. The 600
    // points make 599 steps of 1450 / 599 = 2.42 MHz. The file is closed on return, before a
    // command opens it.
    const QByteArray text = "! synthetic cable\n" + lumo::test::reflectionAt20m(600, 50, 1500);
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
    // A range of 40 m with 801 points gives 800 steps of 0.05 m, so the reflection at 20 m falls
    // exactly on index 400.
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
    // The velocity factor is stored in thousandths, so 0.8 becomes 800.
    EXPECT_EQ(file.dataHeader.relativeVelocity, 800);
    // The values are in decibels below zero, so the strongest reflection is the greatest value and
    // not the one of greatest magnitude.
    const auto peak = std::max_element(file.dtf_rl.values.begin(), file.dtf_rl.values.end());
    const double metres = 40.0 * static_cast<double>(peak - file.dtf_rl.values.begin()) / 800;
    // The peak may be off by the resolution that the command itself wrote into the file.
    EXPECT_NEAR(metres, 20, file.header2.resolutionDistanceinM);
    // A reflection of 0.5 is 20 log10 0.5 = -6.02 dB; the transform may miss it by 1 dB.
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
    // The object lives on to the end of the test, so without closing it the text could still sit
    // in its buffer when the command reads the file.
    badFile.close();
    // A step of 1e-40 Hz: its unambiguous range fits no distance sweep.
    const QString tiny = dir.filePath(QStringLiteral("tiny.s1p"));
    QFile tinyFile(tiny);
    ASSERT_TRUE(tinyFile.open(QIODevice::WriteOnly));
    // With steps of 1e-40 Hz the range c / (2 x step) is about 1.5e48 m, more than a
    // single-precision number can hold.
    tinyFile.write("# Hz S RI\n1e-40 0.5 0\n2e-40 0.5 0\n3e-40 0.5 0\n");
    tinyFile.close();
    const QString out = dir.filePath(QStringLiteral("out.dat"));
    struct Case {
        QStringList arguments;
        const char *says;
        int status; // 1: the input fails; 2: the command line is wrong
    };
    // An option value that is wrong in itself gives 2, while a sound request that the file cannot
    // meet gives 1. That is why "highpass" and "lowpass" differ: low-pass is a real mode, but 50
    // MHz is no multiple of the file's step of 2.42 MHz (50 / 2.42 = 20.7). The value 2.9 must be
    // refused, not cut to 2 points.
    const Case cases[] = {
        {{bad, QStringLiteral("-o"), out}, "line 3", 1},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--window"), QStringLiteral("flat")},
         "--window",
         2},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--velocity"), QStringLiteral("2")},
         "--velocity",
         2},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--points"), QStringLiteral("2.9")},
         "whole number",
         2},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--mode"), QStringLiteral("highpass")},
         "--mode",
         2},
        {{good, QStringLiteral("-o"), out, QStringLiteral("--mode"), QStringLiteral("lowpass")},
         "harmonics",
         1},
        {{tiny, QStringLiteral("-o"), out}, "more than a distance sweep can hold", 1},
        {{good}, "usage", 2},
        {{dir.filePath(QStringLiteral("missing.s1p")), QStringLiteral("-o"), out}, "No such file", 1},
    };
    for (const Case &c : cases) {
        QByteArray err;
        EXPECT_EQ(runDtf(c.arguments, &err), c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        // The cases share one output path, which works because none of them may create it.
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(DtfCommand, SaysHowTheTransformWasMadeAndWarnsOfARangeItCuts)
{
    QTemporaryDir dir;
    const QString in = writeReflection(dir);
    const QString out = dir.filePath(QStringLiteral("cable.dat"));
    QByteArray err;
    // No window is named, so the "kaiser window" looked for below is the command's own default.
    ASSERT_EQ(runDtf({in, QStringLiteral("-o"), out, QStringLiteral("--range"), QStringLiteral("100000"),
                      QStringLiteral("--mode"), QStringLiteral("bandpass")},
                     &err),
              0)
        << err.toStdString();
    EXPECT_TRUE(err.contains("warning: the range 100000.00 m lies beyond")) << err.toStdString();
    for (const char *said : {"band-pass", "kaiser window", "resolution", "unambiguous range"})
        EXPECT_TRUE(err.contains(said)) << said << ": " << err.toStdString();
    TLVFile file;
    ASSERT_TRUE(file.loadFromFile(QFile::encodeName(out).toStdString()));
    // For a step of 2.42 MHz, c / (2 x step) is about 62 m, and a slower cable gives less, so
    // 100000 m cannot be kept.
    EXPECT_LT(file.header2.distance, 1000); // cut to what the 2.4 MHz step allows
    // rfind() with position 0 looks only at the start of the text, so the result 0 means that the
    // subtitle begins with these words.
    EXPECT_EQ(file.header2.subTitle.rfind("band-pass, kaiser, res ", 0), 0u) << file.header2.subTitle;
}

TEST(DtfCommand, LowPassNamesTheSignOfEachReflection)
{
    QTemporaryDir dir;
    // Harmonics of 2 MHz: a short (-0.5) at 10 m of a cable with velocity factor 0.85.
    QByteArray text = "# MHz S RI R 50\n";
    // The frequencies run from 2 MHz to 1000 MHz, each a whole multiple of the step. This is what
    // the low-pass transform asks for, and the command chooses that mode without a --mode option.
    for (int k = 1; k <= 500; ++k) {
        const double hz = 2e6 * k;
        // The wave goes to the fault and back, 20 m at 0.85 of the speed of light, which takes
        // 78.5 ns. At 2 MHz this turns the phase by -2 pi x 0.157 = -0.99 rad.
        const double phase = -2 * std::numbers::pi * hz * (2 * 10.0 / (299792458.0 * 0.85));
        // The factor -0.5 stands before both parts: it turns the reflection over, which a short
        // does and an open end does not.
        text += QByteArray::number(hz / 1e6, 'f', 6) + ' ' +
                QByteArray::number(-0.5 * std::cos(phase), 'g', 12) + ' ' +
                QByteArray::number(-0.5 * std::sin(phase), 'g', 12) + '\n';
    }
    const QString in = dir.filePath(QStringLiteral("short.s1p"));
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QByteArray err;
    ASSERT_EQ(runDtf({in, QStringLiteral("-o"), dir.filePath(QStringLiteral("short.dat")),
                      QStringLiteral("--range"), QStringLiteral("30")},
                     &err),
              0)
        << err.toStdString();
    // The file starts at 2 MHz, so the value at 0 Hz has to be worked out from the others, and the
    // command says so.
    EXPECT_TRUE(err.contains("low-pass (0 Hz extrapolated)")) << err.toStdString();
    // No --velocity was given, so 10.00 m comes out only while the default factor matches the 0.85
    // used above. The level is 20 log10 0.5, and the sign is what separates a short from an open
    // end.
    EXPECT_TRUE(err.contains("reflection at 10.00 m, -6.0 dB, negative (towards a short)"))
        << err.toStdString();
}

TEST(TouchstoneCommands, InfoDescribesTheFileAndNamesTheLineOfAFault)
{
    QTemporaryDir dir;
    const QString good = writeReflection(dir);
    QByteArray out;
    QByteArray err;
    // The option --values adds the lists of single values, from which returnLoss is read below.
    ASSERT_EQ(run(&lumo::cli::runInfo, {good, QStringLiteral("--values")}, &err, &out), 0)
        << err.toStdString();
    const QJsonObject info = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(info.value(QStringLiteral("format")).toString(), QStringLiteral("touchstone"));
    EXPECT_EQ(info.value(QStringLiteral("ports")).toInt(), 1);
    EXPECT_EQ(info.value(QStringLiteral("z0")).toDouble(), 50);
    EXPECT_EQ(info.value(QStringLiteral("points")).toInt(), 600);
    // The file counts in MHz, while info gives its band in Hz.
    EXPECT_DOUBLE_EQ(info.value(QStringLiteral("firstHz")).toDouble(), 50e6);
    EXPECT_DOUBLE_EQ(info.value(QStringLiteral("lastHz")).toDouble(), 1500e6);
    // The magnitude is 0.5 at all points, so index 7 stands for any other. The value is negative,
    // about -6.02 dB.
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

namespace {

// An unevenly spaced one-port file: |S11| 0.1, 0.5 and 0.2 at 100, 150 and 400 MHz.
QString writeUneven(const QTemporaryDir &dir, const QString &name = QStringLiteral("ant.s1p"),
                    const QByteArray &text = "# MHz S MA R 50\n100 0.1 0\n150 0.5 0\n400 0.2 0\n")
{
    // The name does more than tell files apart: its extension gives the number of ports, and csv
    // puts it into the column heading.
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

} // namespace

TEST(TouchstoneCommands, CsvWritesEachValueBesideItsOwnFrequency)
{
    QTemporaryDir dir;
    const QString in = writeUneven(dir);
    QByteArray out;
    QByteArray err;
    ASSERT_EQ(run(&lumo::cli::runCsv, {in, QStringLiteral("--trace"), QStringLiteral("rl")}, &err, &out), 0)
        << err.toStdString();
    // The magnitudes 0.1, 0.5 and 0.2 become -20, -6.0206 and -13.9794 dB. The rows keep the
    // uneven 100, 150 and 400 MHz, so values spread over an even grid would fail here.
    EXPECT_EQ(out,
              QByteArray("frequency (MHz),ant.s1p S11\r\n100.000000,-20.000000\r\n150.000000,-6.020600\r\n"
                         "400.000000,-13.979400\r\n"));
    // Without --trace the file's view: VSWR.
    ASSERT_EQ(run(&lumo::cli::runCsv, {in}, &err, &out), 0) << err.toStdString();
    const QList<QByteArray> rows = out.split('\n');
    // The text ends with a line break, so the heading and three rows split into five pieces, the
    // last one empty. The check guards the access to rows[2].
    ASSERT_GE(rows.size(), 4);
    // Row 0 is the heading, so row 2 is the 150 MHz sample: VSWR (1 + 0.5) / (1 - 0.5) = 3.
    EXPECT_TRUE(rows[2].startsWith("150.000000,3.0000")) << rows[2].toStdString();
}

TEST(TouchstoneCommands, ImageCheckAndReportTakeTouchstoneFiles)
{
    QTemporaryDir dir;
    const QString uneven = writeUneven(dir);
    // This band runs from 1 GHz to 1.1 THz, about three decades, with steps as uneven as those of
    // the first file.
    const QString terahertz =
        writeUneven(dir, QStringLiteral("thz.s1p"), "# GHz S RI R 50\n1 0.1 0\n10 0.3 0.1\n1100 0.2 0\n");
    QByteArray out;
    QByteArray err;

    for (const QString &in : {uneven, terahertz}) {
        const QString png = dir.filePath(QFileInfo(in).completeBaseName() + QStringLiteral(".png"));
        ASSERT_EQ(run(&lumo::cli::runImage,
                      {in, QStringLiteral("-o"), png, QStringLiteral("--size"), QStringLiteral("800x450")},
                      &err, &out),
                  0)
            << err.toStdString();
        // A picture that cannot be loaded has the size 0 x 0, so this one check covers both
        // loading and size.
        const QImage image(png);
        EXPECT_EQ(image.size(), QSize(800, 450)) << png.toStdString();
    }

    // check: VSWR judged at the file's own frequencies; the worst point is the 150 MHz sample.
    ASSERT_EQ(run(&lumo::cli::runCheck, {uneven, QStringLiteral("--limit"), QStringLiteral("2")}, &err, &out),
              3)
        << err.toStdString();
    // Status 3 stands for a measurement that fails its limit, not for a command that failed, so
    // the verdict is still on standard output as JSON.
    const QJsonObject verdict = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(verdict.value(QStringLiteral("verdict")).toString(), QStringLiteral("fail"));
    EXPECT_EQ(verdict.value(QStringLiteral("worst")).toObject().value(QStringLiteral("x")).toDouble(), 150);
    // At 150 MHz the VSWR is 1.5 / 0.5 = 3, above the limit of 2; the samples of 0.1 and 0.2 give
    // 1.22 and 1.5 and would pass.
    EXPECT_NEAR(verdict.value(QStringLiteral("worst")).toObject().value(QStringLiteral("value")).toDouble(),
                3, 1e-4);

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(run(&lumo::cli::runReport, {uneven, terahertz, QStringLiteral("-o"), pdf}, &err, &out), 0)
        << err.toStdString();
    QFile report(pdf);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.read(5).startsWith("%PDF"));

    // A faulty file is named with its line by every command.
    const QString bad = writeUneven(dir, QStringLiteral("bad.s1p"), "# MHz S MA\n100 0.1 0\n100 0.2 0\n");
    const struct {
        lumo::cli::CommandFunction command;
        QStringList arguments;
    } faulty[] = {
        {&lumo::cli::runCsv, {bad, QStringLiteral("-o"), dir.filePath(QStringLiteral("x.csv"))}},
        {&lumo::cli::runImage, {bad, QStringLiteral("-o"), dir.filePath(QStringLiteral("x.png"))}},
        {&lumo::cli::runCheck, {bad}},
        {&lumo::cli::runReport, {bad, QStringLiteral("-o"), dir.filePath(QStringLiteral("x.pdf"))}},
    };
    for (const auto &c : faulty) {
        // Only success is ruled out, not a certain status; the line number in the message shows
        // that the fault in the file was the cause.
        EXPECT_NE(run(c.command, c.arguments, &err, &out), 0) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(err.contains("line 3")) << err.toStdString();
    }
}

// A file of a single frequency is one reading: csv writes its row, check judges its one value, info and
// image take it. Distance to fault needs a band and says so.
TEST(TouchstoneCommands, ASingleFrequencyIsOneReading)
{
    QTemporaryDir dir;
    // With a single point there is no step between frequencies and no width of band, so code that
    // divides by either is put to the test here.
    const QString one = writeUneven(dir, QStringLiteral("one.s1p"), "# MHz S MA R 50\n1000 0.2 0\n");
    QByteArray out;
    QByteArray err;

    // |S11| 0.2: return loss 20 log10 0.2 = -13.9794 dB, VSWR 1.2 / 0.8 = 1.5 (to the CSV's six decimals).
    ASSERT_EQ(run(&lumo::cli::runCsv, {one, QStringLiteral("--trace"), QStringLiteral("rl")}, &err, &out), 0)
        << err.toStdString();
    EXPECT_EQ(out, QByteArray("frequency (MHz),one.s1p S11\r\n1000.000000,-13.979400\r\n"));
    ASSERT_EQ(run(&lumo::cli::runCsv, {one}, &err, &out), 0) << err.toStdString();
    // The break before the row is part of the comparison, so the number must start its line, and
    // nothing may follow the row.
    EXPECT_TRUE(out.endsWith("\r\n1000.000000,1.500000\r\n")) << out.toStdString();

    // The reading of 1.5 lies between the two limits, so the same file fails at 1.4 and passes at
    // 2.
    const struct {
        const char *limit;
        int status;
        const char *verdict;
    } limits[] = {{"1.4", 3, "fail"}, {"2", 0, "pass"}};
    for (const auto &c : limits) {
        ASSERT_EQ(run(&lumo::cli::runCheck, {one, QStringLiteral("--limit"), QString::fromLatin1(c.limit)},
                      &err, &out),
                  c.status)
            << c.limit << ": " << err.toStdString();
        const QJsonObject verdict = QJsonDocument::fromJson(out).object();
        EXPECT_EQ(verdict.value(QStringLiteral("verdict")).toString(), QLatin1String(c.verdict)) << c.limit;
        // The worst point is reported for a pass as well, so both rounds can check it. Its x is in
        // MHz.
        const QJsonObject worst = verdict.value(QStringLiteral("worst")).toObject();
        EXPECT_EQ(worst.value(QStringLiteral("x")).toDouble(), 1000);
        EXPECT_NEAR(worst.value(QStringLiteral("value")).toDouble(), 1.5, 1e-6);
    }

    ASSERT_EQ(run(&lumo::cli::runInfo, {one}, &err, &out), 0) << err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(out).object().value(QStringLiteral("points")).toInt(), 1);
    const QString png = dir.filePath(QStringLiteral("one.png"));
    ASSERT_EQ(run(&lumo::cli::runImage, {one, QStringLiteral("-o"), png}, &err, &out), 0)
        << err.toStdString();
    // QImage stays null when the file is missing or is no picture.
    EXPECT_FALSE(QImage(png).isNull());

    // Distance comes from how the phase changes between frequencies, so one point cannot give it.
    // The command line is correct, hence status 1 and not 2.
    EXPECT_EQ(run(&lumo::cli::runDtf, {one, QStringLiteral("-o"), dir.filePath(QStringLiteral("one.dat"))},
                  &err, &out),
              1);
    EXPECT_TRUE(err.contains("at least 2 frequencies")) << err.toStdString();
}
