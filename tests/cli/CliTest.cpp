// lumo-cli's subcommands run in process: JSON of info, CSV bytes, hexadecimal import, errors and exit status.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "cli/JsonWriter.h"
#include "measurement/TLVFile.h"
#include "render/CableList.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Result = lumo::test::CommandRun;
// A short name for the shared runner: it takes a subcommand's function and its arguments, and
// answers status, output and error text.
constexpr auto run = &lumo::test::runCommand;

// Replaces whatever the file held. The file closes on return, so a command run afterwards sees all
// the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A measurement with known values, written as a file.
TLVFile knownMeasurement(std::uint16_t dtfType, std::int16_t modeType)
{
    TLVFile file;
    std::vector<std::uint8_t> bytes(442, 0);
    bytes[0] = 44; // len
    EXPECT_TRUE(file.loadFromStream(bytes));
    file.header.modeType = modeType;
    // 0.1 has no exact binary form, so this value shows whether a float reaches the JSON with all
    // its digits.
    file.header.latitude = 0.1f;
    // UTF-8 text beyond ASCII together with double quotes, so the title tests both encoding and
    // escaping.
    file.header2.title = "\xEA\xB8\xB0\xEC\xA7\x80\xEA\xB5\xAD \"A\"";
    file.dataHeader.dtfType = dtfType;
    // The centre is stored in kHz and the span in Hz: 1,500,000 reads back as 1.5e9 Hz, and a
    // frequency sweep starts at 1.5e9 - 200e6 / 2 = 1.4e9 Hz.
    file.dataHeader.centerFreq = 1500000;
    file.dataHeader.span = 200000000;
    file.dataHeader.cable = 9;
    file.dataHeader.userDistance = 120;
    file.dataHeader.dataCount = 3;
    // Distance samples are in dB and frequency samples are VSWR. Each set ends in an extreme: 0 dB
    // is total reflection with an infinite VSWR, and VSWR 1 is no reflection at all.
    file.data = dtfType == 0 ? std::vector<float>{-20, -12.5f, 0} : std::vector<float>{1.5f, 2, 1};
    file.dataTrail.limit = -15;
    // Slots 2 and 7 are in use with a gap between them, so a marker's place in a list differs from
    // its slot number. The count of markers is not set here.
    file.markers[2].use = true;
    file.markers[2].data.domainX = 60;
    file.markers[2].data.domainY = -12.5f;
    file.markers[7].use = true;
    file.markers[7].data.markerType = 1;
    file.markers[7].data.reference = 2;
    return file;
}

// Writes the known measurement into the test's folder and answers its path. Two calls with the
// same types give files with the same content.
QString saveKnown(const QTemporaryDir &dir, const QString &name, std::uint16_t dtfType, std::int16_t modeType)
{
    TLVFile file = knownMeasurement(dtfType, modeType);
    const QString path = dir.filePath(name);
    file.saveToFile(QFile::encodeName(path).toStdString());
    return path;
}

} // namespace

// Gives each test a temporary folder of its own, removed along with the fixture.
class CliTest : public ::testing::Test {
protected:
    // The cable list is shared by the whole program. Loading it from a path that does not exist
    // keeps the cable names independent of any settings on the machine.
    void SetUp() override { loadCableList(m_dir.filePath("no-settings.ini")); }
    QTemporaryDir m_dir;
};

TEST_F(CliTest, InfoPrintsOneJsonObjectPerFile)
{
    const QString dtf = saveKnown(m_dir, "dtf.dat", 0, 0);
    const QString sweep = saveKnown(m_dir, "sweep.dat", 1, 1);
    const Result r = run(lumo::cli::runInfo, {dtf, sweep});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty());
    const QList<QByteArray> lines = r.out.split('\n');
    // Two objects, each ended by a newline, and the empty piece after the last one.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].isEmpty());

    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(lines[0], &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[0].toStdString();
    EXPECT_EQ(o.keys(), (QStringList{"cable", "dataHeader", "dataTrail", "dtf_rl", "file", "header",
                                     "header2", "markers", "vswr"}));
    EXPECT_EQ(o["file"].toString(), dtf);
    // The length is the one written on saving, 148, and no longer the 44 of the blank record.
    EXPECT_EQ(o["header"]["len"].toInt(), 44 + 12 + 92);
    EXPECT_EQ(o["header"]["latitude"].toDouble(), static_cast<double>(0.1f)); // reads back to the same double
    EXPECT_EQ(o["header"]["modeType"].toInt(), 0);
    EXPECT_EQ(o["dataHeader"].toObject().size(), 14);
    EXPECT_EQ(o["dataHeader"]["centerFreq"].toInt(), 1500000);
    EXPECT_EQ(o["dataHeader"]["dataCount"].toInt(), 3);
    EXPECT_EQ(o["header2"].toObject().size(), 15);
    EXPECT_EQ(o["header2"]["xMax"].toDouble(), 120);
    EXPECT_EQ(o["header2"]["centerFreqinHz"].toDouble(), 1.5e9);
    EXPECT_EQ(o["header2"]["title"].toString(), QString::fromUtf8("기지국 \"A\""));
    EXPECT_EQ(o["cable"].toString(), "NONE");
    EXPECT_EQ(o["dataTrail"]["limit"].toDouble(), -15);
    // Comes from the slots marked as in use, since the test data never sets a count.
    EXPECT_EQ(o["dataTrail"]["markerCount"].toInt(), 2);
    EXPECT_EQ(o["dtf_rl"]["min"].toDouble(), -20);
    EXPECT_EQ(o["dtf_rl"]["max"].toDouble(), 0);
    EXPECT_TRUE(o["vswr"]["max"].isNull()); // the infinite VSWR of the 0 dB sample has no JSON number
    const QJsonArray markers = o["markers"].toArray();
    // Only markers in use are listed, by rising slot number: entry 0 is slot 2 and entry 1 is slot
    // 7.
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers[0]["markerIndex"].toInt(), 2);
    EXPECT_EQ(markers[0]["domainX"].toDouble(), 60);
    EXPECT_EQ(markers[0]["origY"].toDouble(), -12.5);
    // Never set in the test data: this marker's reference reads back as its own slot number.
    EXPECT_EQ(markers[0]["reference"].toInt(), 2);
    EXPECT_EQ(markers[1]["markerIndex"].toInt(), 7);
    EXPECT_EQ(markers[1]["markerType"].toInt(), 1);
    EXPECT_EQ(markers[1]["reference"].toInt(), 2);
    // The samples are left out unless "--values" asks for them.
    EXPECT_FALSE(o.contains("values"));

    const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(second["header2"]["xMin"].toDouble(), 1.4e9);
    // VSWR 1.5 is a reflection of 0.5 / 2.5 = 0.2, a return loss of 20 log10(5), about 13.98 dB.
    // VSWR 2 gives less, and the perfect match of VSWR 1 must not become the maximum.
    EXPECT_EQ(second["dtf_rl"]["max"].toDouble(), 20 * std::log10(5.0));
}

TEST_F(CliTest, InfoOverManyFilesPrintsForEachWhatItPrintsAlone)
{
    // Files of both domains, larger and smaller in turn, one that is not a measurement among them: one run
    // over all of them prints for each file the line (or the error) a run on that file alone prints.
    QStringList files;
    // A long sweep comes before a short and an empty one, so samples left over from an earlier
    // file would show up in a later one.
    for (const int count : {2000, 3, 0, 700}) {
        for (const std::uint16_t dtfType : {0, 1}) {
            TLVFile file = knownMeasurement(dtfType, 0);
            file.dataHeader.dataCount = static_cast<std::uint16_t>(count);
            file.data.resize(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                file.data[std::size_t(i)] = dtfType == 0 ? -0.01f * float(i) : 1.0f + 0.001f * float(i);
            // Only the sweeps of 2000 and 700 points use this marker. The short ones that follow
            // the first would reveal it if it were carried over.
            file.markers[7].use = count > 100;
            const QString path = m_dir.filePath(QStringLiteral("sweep-%1-%2.dat").arg(count).arg(dtfType));
            file.saveToFile(QFile::encodeName(path).toStdString());
            files << path;
        }
        // Placed after every pair of good files, so that reading goes on from a failed load
        // several times within one run.
        const QString damaged = m_dir.filePath(QStringLiteral("damaged-%1.dat").arg(count));
        writeFile(damaged, QByteArray(450, '\x01'));
        files << damaged;
    }
    // The samples themselves are compared as well as the summary, since stale values might not
    // show in the summary.
    for (const QStringList &options : {QStringList{}, QStringList{"--values"}}) {
        const Result all = run(lumo::cli::runInfo, options + files);
        // The damaged files set the status, although all the others are printed.
        EXPECT_EQ(all.status, 1);
        QByteArray one;
        QByteArray oneErr;
        for (const QString &path : files) {
            const Result alone = run(lumo::cli::runInfo, options + QStringList{path});
            one += alone.out;
            oneErr += alone.err;
        }
        // Output and errors are joined in the order of the files and compared byte by byte, each
        // stream by itself.
        EXPECT_EQ(all.out, one);
        EXPECT_EQ(all.err, oneErr);
    }
}

TEST_F(CliTest, InfoValuesHoldEverySample)
{
    const QString dtf = saveKnown(m_dir, "dtf.dat", 0, 0);
    const Result r = run(lumo::cli::runInfo, {"--values", dtf});
    ASSERT_EQ(r.status, 0);
    const QJsonObject values = QJsonDocument::fromJson(r.out).object()["values"].toObject();
    TLVFile file;
    // The file loaded directly is the reference, so the JSON must hold exactly the numbers the
    // program works with.
    ASSERT_TRUE(file.loadFromFile(QFile::encodeName(dtf).toStdString()));
    const QJsonArray data = values["data"].toArray();
    const QJsonArray vswr = values["vswr"].toArray();
    const QJsonArray rl = values["dtf_rl"].toArray();
    ASSERT_EQ(data.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data[i].toDouble(), file.data[i]);
        // The infinite VSWR of the 0 dB sample has no JSON number: null.
        if (std::isinf(file.vswr.values[i]))
            EXPECT_TRUE(vswr[i].isNull()) << i;
        else
            EXPECT_EQ(vswr[i].toDouble(), file.vswr.values[i]);
        EXPECT_EQ(rl[i].toDouble(), file.dtf_rl.values[i]);
    }
}

TEST_F(CliTest, NumbersReadBackExactlyAndNonFiniteIsNull)
{
    // Fractions without an exact binary form, the smallest subnormal and the largest finite
    // double: the written digits must lead strtod back to the very same value.
    const double cases[] = {0.1,  1.0 / 3, 1.2222222222222223,    -3.0095e-300,
                            2e10, 5e-324,  1.7976931348623157e308};
    for (double v : cases) {
        const std::string text = lumo::cli::JsonWriter::formatNumber(v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    EXPECT_EQ(lumo::cli::JsonWriter::formatNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(lumo::cli::JsonWriter::formatNumber(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(lumo::cli::JsonWriter::quote(std::string("a\"\\\n\x01", 5)), "\"a\\\"\\\\\\n\\u0001\"");
}

TEST_F(CliTest, DamagedAndMissingFilesFailButOthersAreStillProcessed)
{
    const QString good = saveKnown(m_dir, "good.dat", 0, 0);
    const QString damaged = m_dir.filePath("damaged.dat");
    // Cutting the end off leaves the header in place, so the size no longer agrees with what the
    // header announces.
    writeFile(damaged, lumo::test::fileContents(good).left(500));
    const QString missing = m_dir.filePath("missing.dat");
    // The good file comes last, so its line proves that the run went on after two failures.
    const Result r = run(lumo::cli::runInfo, {damaged, missing, good});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.count('\n'), 1);
    EXPECT_TRUE(r.out.contains("good.dat"));
    // The reason says what is wrong with the file, not only that it is not a measurement.
    EXPECT_TRUE(r.err.contains(
        (damaged + ": not a measurement file: size 500 bytes does not match its header").toUtf8()))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains((missing + ": No such file or directory").toUtf8())) << r.err.toStdString();
}

TEST_F(CliTest, CsvFollowsTheFileViewOrTheTraceOption)
{
    // On a distance sweep view 2 writes return loss and view 3 VSWR; a view with any other number,
    // such as 7 here, falls back to VSWR.
    const QString rlView = saveKnown(m_dir, "rl.dat", 0, 2);
    const QString vswrView = saveKnown(m_dir, "vswr.dat", 0, 3);
    const QString otherView = saveKnown(m_dir, "other.dat", 0, 7);
    const QByteArray rl = "-20.000000\r\n-12.500000\r\n0.000000\r\n";
    // -12.5 dB is a reflection of 0.2371, so VSWR 1.2371 / 0.7629 = 1.621704. INF is padded to
    // eight characters, the width of the other values, and lines end in CR LF.
    const QByteArray vswr = "1.222222\r\n1.621704\r\n     INF\r\n"; // 0 dB: total reflection
    struct Case {
        QStringList arguments;
        QByteArray expected;
    };
    // The last two cases ask for the trace the file's view would not choose: the option wins over
    // the view.
    const Case cases[] = {
        {{rlView}, rl},
        {{vswrView}, vswr},
        {{otherView}, vswr},
        {{rlView, "--trace", "vswr"}, vswr},
        {{vswrView, "--trace", "rl"}, rl},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result r = run(lumo::cli::runCsv, c.arguments);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.expected);
    }
    const QString out = m_dir.filePath("out.csv");
    EXPECT_EQ(run(lumo::cli::runCsv, {rlView, "-o", out}).status, 0);
    EXPECT_EQ(lumo::test::fileContents(out), rl);
}

TEST_F(CliTest, CsvWritesOneFilePerInputIntoAFolder)
{
    const QString a = saveKnown(m_dir, "a.dat", 0, 0);
    // Only the last suffix is replaced, so "b.v2.dat" must become "b.v2.csv" and not "b.csv".
    const QString b = saveKnown(m_dir, "b.v2.dat", 1, 1);
    QDir(m_dir.path()).mkdir("sub");
    // The same base name from another folder maps to the same "a.csv".
    const QString sameName = saveKnown(m_dir, "sub/a.dat", 0, 0);
    const QString outDir = m_dir.filePath("csv");
    QDir().mkdir(outDir);
    const Result r = run(lumo::cli::runCsv, {"-d", outDir, a, b, sameName});
    EXPECT_EQ(r.status, 1); // the second a.dat would overwrite the first's CSV
    EXPECT_EQ(lumo::test::fileContents(outDir + "/a.csv"), "-20.000000\r\n-12.500000\r\n0.000000\r\n");
    EXPECT_EQ(lumo::test::fileContents(outDir + "/b.v2.csv"), "1.500000\r\n2.000000\r\n1.000000\r\n");
    EXPECT_TRUE(r.err.contains(sameName.toUtf8()));
}

TEST_F(CliTest, UsageErrorsAndHelp)
{
    const QString a = saveKnown(m_dir, "a.dat", 0, 0);
    const QString b = saveKnown(m_dir, "b.dat", 0, 0);
    // The measurement files exist, so only the arguments can be at fault: no input, an unknown
    // option, two inputs without a folder, an unknown trace, "-o" together with "-d", and an
    // import lacking its output or its input.
    const std::pair<lumo::cli::CommandFunction, QStringList> failing[] = {
        {lumo::cli::runInfo, {}},
        {lumo::cli::runInfo, {"--bogus", a}},
        {lumo::cli::runCsv, {a, b}},
        {lumo::cli::runCsv, {a, "--trace", "smith"}},
        {lumo::cli::runCsv, {a, "-o", "x.csv", "-d", "y"}},
        {lumo::cli::runHex2Dat, {a}},
        {lumo::cli::runHex2Dat, {"-o", "x.dat"}},
    };
    for (const auto &[command, arguments] : failing) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result r = run(command, arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.startsWith("lumo-cli: "));
        // A usage error leaves standard output empty, so a script reading it never gets part of a
        // result.
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Help that was asked for goes to standard output with status 0, unlike the usage errors
    // above.
    const Result help = run(lumo::cli::runCsv, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--trace"));
    EXPECT_TRUE(help.out.startsWith("Usage: lumo-cli csv [options] FILE...\n")) << help.out.toStdString();
}

TEST_F(CliTest, Hex2DatSavesTheImportedMeasurement)
{
    const QString source = saveKnown(m_dir, "source.dat", 1, 1);
    const QString hex = m_dir.filePath("in.txt");
    // Upper-case digits and one closing newline are accepted, and the import must give back the
    // source byte for byte.
    writeFile(hex, lumo::test::fileContents(source).toHex().toUpper() + "\n");
    const QString out = m_dir.filePath("out.dat");
    const Result r = run(lumo::cli::runHex2Dat, {hex, "-o", out});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(lumo::test::fileContents(out), lumo::test::fileContents(source));

    writeFile(hex, lumo::test::fileContents(source).toHex() + "\r\n"); // one byte too many
    const Result bad = run(lumo::cli::runHex2Dat, {hex, "-o", m_dir.filePath("bad.dat")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains(hex.toUtf8()));
    // A refused import must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("bad.dat")));

    const Result unwritable =
        run(lumo::cli::runHex2Dat, {m_dir.filePath("in.txt"), "-o", m_dir.filePath("no/dir/x.dat")});
    EXPECT_EQ(unwritable.status, 1);
}

TEST_F(CliTest, SampleFilesLoad)
{
    for (const char *name : {"samples/feeder-dtf.dat", "samples/antenna-vswr.dat"}) {
        const Result r = run(lumo::cli::runInfo, {lumo::test::sourcePath(name)});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        // These checks stay loose on purpose of the samples' role: a sample can change as long as
        // it loads and has a title and at least three markers.
        EXPECT_GE(o["markers"].toArray().size(), 3);
        EXPECT_FALSE(o["header2"]["title"].toString().isEmpty());
    }
}
