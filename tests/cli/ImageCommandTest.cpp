// lumo-cli image in process: images of the requested size and format, written for every good file while bad
// ones are reported, and usage errors.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Standard output is left out, as the tests here look at the status, the messages and the written
// files.
struct Outcome {
    int status;
    QString err;
};

Outcome image(const QStringList &arguments)
{
    const lumo::test::CommandRun r = lumo::test::runCommand(lumo::cli::runImage, arguments);
    return {r.status, QString::fromUtf8(r.err)};
}

const QString dtf = lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"));
const QString vswr = lumo::test::sourcePath(QStringLiteral("samples/antenna-vswr.dat"));

} // namespace

TEST(ImageCommand, WritesImagesOfTheRequestedSizeAndFormat)
{
    QTemporaryDir dir;
    struct Case {
        QStringList args;
        QString file;
        QByteArray format;
        QSize size;
    };
    // Rows without --size expect the default of 1347 by 716. The third row's extension, .out,
    // names no image format, so --format has to decide.
    const Case cases[] = {
        {{dtf, QStringLiteral("-o"), dir.filePath(QStringLiteral("a.png"))},
         QStringLiteral("a.png"),
         "png",
         QSize(1347, 716)},
        {{vswr, QStringLiteral("-o"), dir.filePath(QStringLiteral("b.jpg")), QStringLiteral("--size"),
          QStringLiteral("850x400"), QStringLiteral("--theme"), QStringLiteral("white")},
         QStringLiteral("b.jpg"),
         "jpeg",
         QSize(850, 400)},
        {{dtf, QStringLiteral("-o"), dir.filePath(QStringLiteral("c.out")), QStringLiteral("--format"),
          QStringLiteral("png"), QStringLiteral("--trace"), QStringLiteral("vswr"),
          QStringLiteral("--autoscale")},
         QStringLiteral("c.out"),
         "png",
         QSize(1347, 716)},
        {{dtf, QStringLiteral("-o"), dir.filePath(QStringLiteral("tiny.png")), QStringLiteral("--size"),
          QStringLiteral("120x60")},
         QStringLiteral("tiny.png"),
         "png",
         QSize(120, 60)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Outcome o = image(c.args);
        EXPECT_EQ(o.status, 0) << o.err.toStdString();
        // The format is asked of the written file, not taken from the arguments: b.jpg is reported
        // as "jpeg", and for c.out the name gives no clue, so the contents have to be recognised
        // as PNG.
        QImageReader reader(dir.filePath(c.file));
        EXPECT_EQ(reader.format(), c.format);
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), c.size);
        // PNG could store transparency, but a chart has to be opaque so that it looks the same on
        // any page.
        EXPECT_FALSE(picture.hasAlphaChannel());
    }
    // The white theme's background and the black theme's differ where nothing else is drawn.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("a.png"))).pixel(2, 2), qRgb(0, 0, 0));
    // JPEG is lossy, so white may come back slightly changed and a lightness above 240 is
    // accepted; the PNG above is lossless and can be compared exactly.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("b.jpg"))).pixelColor(2, 2).lightness() > 240, true);
}

TEST(ImageCommand, BadFilesAreReportedAndTheOthersStillWritten)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.dat"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a measurement");
    f.close();
    // The images go to a folder of their own because broken.dat lies in dir and would otherwise be
    // counted among the files at the end.
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // The two bad files stand between the good ones, so antenna-vswr.jpg appears only if the
    // command goes on after a failure.
    const Outcome o = image({dtf, broken, dir.filePath(QStringLiteral("missing.dat")), vswr,
                             QStringLiteral("-d"), out, QStringLiteral("--format"), QStringLiteral("jpg")});
    // One failed file is enough for status 1, even though two images were written.
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains(QStringLiteral("broken.dat"))) << o.err.toStdString();
    EXPECT_TRUE(o.err.contains(QStringLiteral("missing.dat"))) << o.err.toStdString();
    // With -d the output takes the input's base name and the format's extension: feeder-dtf.dat
    // becomes feeder-dtf.jpg.
    EXPECT_FALSE(QImage(out + QStringLiteral("/feeder-dtf.jpg")).isNull());
    EXPECT_FALSE(QImage(out + QStringLiteral("/antenna-vswr.jpg")).isNull());
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/broken.jpg")));
    // Nothing half-written is left behind.
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 2);
}

TEST(ImageCommand, UsageErrors)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    // The first rows are about how inputs and outputs combine: none given, no output, -o together
    // with -d, and two inputs for a single -o. The others each give one option or extension a
    // value that is not accepted.
    const QStringList cases[] = {
        {},
        {dtf},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("-d"), dir.path()},
        {dtf, vswr, QStringLiteral("-o"), png},
        {dtf, QStringLiteral("-o"), dir.filePath(QStringLiteral("x.gif"))},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("--format"), QStringLiteral("bmp")},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("--size"), QStringLiteral("0x10")},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("--size"), QStringLiteral("wide")},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("--theme"), QStringLiteral("blue")},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("--trace"), QStringLiteral("db")},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("--lang"), QStringLiteral("kr")},
        {dtf, QStringLiteral("-o"), png, QStringLiteral("--lang"), QString()},
    };
    for (const QStringList &args : cases) {
        const Outcome o = image(args);
        EXPECT_EQ(o.status, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(o.err.isEmpty());
    }
    // A configuration file that is missing is a file that fails, as an input that is.
    const Outcome noConfig = image({dtf, QStringLiteral("-o"), png, QStringLiteral("--config"),
                                    dir.filePath(QStringLiteral("none.ini"))});
    EXPECT_EQ(noConfig.status, 1);
    EXPECT_TRUE(noConfig.err.contains(QStringLiteral("none.ini: no such configuration file")))
        << noConfig.err.toStdString();
    // Most of the rows above name this same path, so this one check covers them as well as the
    // missing configuration.
    EXPECT_FALSE(QFile::exists(png));
    // The language has to match exactly: "english" is refused although it begins with "en".
    EXPECT_TRUE(image({dtf, QStringLiteral("-o"), png, QStringLiteral("--lang"), QStringLiteral("english")})
                    .err.contains(QStringLiteral("image: --lang must be ko or en")));
}

TEST(ImageCommand, AConfigurationItCannotReadIsReportedWithTheReason)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.ini"));
    {
        // The inner block ends the file's life before the command runs, which closes it and writes
        // out what is still buffered.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Config]\ntheme=1\n");
        // 4 * 1024 * 1024 + 1 = 4194305 bytes, one more than the 4194304 named in the message. The
        // file starts with ordinary settings, so its size is the reason for the refusal, and
        // resize() extends it without writing the rest.
        ASSERT_TRUE(file.resize(4 * 1024 * 1024 + 1));
    }
    const QString zero = dir.filePath(QStringLiteral("zero.ini"));
    // Reading /dev/zero never reaches an end, and the device does not report a size that a limit
    // could catch, so the kind of file has to be checked before reading. The check has to follow
    // the link, whose own name looks like an ordinary .ini file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const std::pair<QString, QString> cases[] = {{big, QStringLiteral("4194304 bytes")},
                                                 {zero, QStringLiteral("not a regular file")}};
    for (const auto &[config, reason] : cases) {
        const Outcome o = image({dtf, QStringLiteral("-o"), png, QStringLiteral("--config"), config});
        EXPECT_EQ(o.status, 1);
        // The message has to give the path as it was passed, for zero.ini the link and not its
        // target.
        EXPECT_TRUE(o.err.contains(config + QStringLiteral(": "))) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(reason)) << o.err.toStdString();
    }
    // Both cases write to the same path, so one check after the loop is enough: an unreadable
    // configuration stops the command instead of falling back to defaults.
    EXPECT_FALSE(QFile::exists(png));
}
