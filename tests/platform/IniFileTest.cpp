// The INI layer: case-insensitive names, integer forms, locale floats, section order, keeping unrelated
// content, atomic saves.
#include "platform/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using lumo::IniFile;

namespace {

// Creates or overwrites a file in the temporary folder and returns its full path. The QFile closes
// when the function returns, so the bytes are on disk before an IniFile opens the path.
QString writeFile(const QTemporaryDir &dir, const QByteArray &content, const QString &name = "test.ini")
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// Holds the awkward cases on purpose: a section repeated in other case with a different Width, the
// key 3 twice, a key with a leading zero, a line without an equals sign and a comment that
// contains one.
const QByteArray sample = "; settings\n"
                          "[Config]\n"
                          "Width = 640\n"
                          "Colour=$00FF8000\n"
                          "Mask=0x10\n"
                          "Flag=1\n"
                          "Name=\"  quoted  \"\n"
                          "Ratio=0.25\n"
                          "\n"
                          "[CableIndexList]\n"
                          "3=HFC33D\n"
                          "1=HFC12D\n"
                          "07=SEVEN\n"
                          "bad line without equals\n"
                          "# comment=ignored\n"
                          "3=SECOND\n"
                          "\n"
                          "[config]\n"
                          "Width=1\n";

} // namespace

TEST(IniFile, MatchesSectionsAndKeysWithoutRegardToCase)
{
    QTemporaryDir dir;
    const IniFile ini(writeFile(dir, sample));
    EXPECT_TRUE(ini.existed());
    EXPECT_EQ(ini.readInteger("CONFIG", "width", 0), 640); // the first of two sections of that name
    EXPECT_EQ(ini.readString("config", "NAME"), "  quoted  ");
    EXPECT_TRUE(ini.sectionExists("cableindexlist"));
    EXPECT_TRUE(ini.valueExists("Config", "FLAG"));
    EXPECT_FALSE(ini.valueExists("Config", "Missing"));
    EXPECT_EQ(ini.readString("Nowhere", "Width", "def"), "def");
    // The repeated section is listed once, in the spelling of its first header.
    EXPECT_EQ(ini.sections(), (QStringList{"Config", "CableIndexList"}));
}

TEST(IniFile, ReadsASectionInFileOrder)
{
    QTemporaryDir dir;
    const IniFile ini(writeFile(dir, sample));
    // The comment and the line without an equals sign are left out, but duplicates stay. Keys are
    // text, so 07 keeps its zero.
    EXPECT_EQ(ini.readSectionValues("CableIndexList"),
              (QStringList{"3=HFC33D", "1=HFC12D", "07=SEVEN", "3=SECOND"}));
    EXPECT_EQ(ini.readSection("cableindexlist"), (QStringList{"3", "1", "07", "3"}));
    EXPECT_EQ(ini.readString("CableIndexList", "3"), "HFC33D"); // the first of duplicate keys
    EXPECT_TRUE(ini.readSectionValues("Missing").isEmpty());
}

TEST(IniFile, ReadsIntegersInDecimalAndHexadecimal)
{
    // Hexadecimal may fill all 32 bits and is then taken as signed, so $FFFFFFFF is -1, while
    // $100000000 needs a 33rd bit and is refused. Decimal must fit an int, so 2147483648 is
    // refused although $80000000 would have the same value. Text left over after the digits
    // refuses the whole value.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"$FF", 255},
        {"$ff", 255},
        {"0x10", 16},
        {"0XaB", 171},
        {"$FFFFFFFF", -1},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"FF", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(IniFile::parseInteger(text), expected);
    }
    QTemporaryDir dir;
    const IniFile ini(writeFile(dir, sample));
    EXPECT_EQ(ini.readInteger("Config", "Colour", 0), 0x00FF8000);
    EXPECT_EQ(ini.readInteger("Config", "Mask", 0), 16);
    // The default of -3 cannot come from the file, so getting it back shows that the quoted text
    // was rejected, not read as 0.
    EXPECT_EQ(ini.readInteger("Config", "Name", -3), -3);
    EXPECT_TRUE(ini.readBool("Config", "Flag", false));
    EXPECT_TRUE(ini.readBool("Config", "Mask", false));  // any nonzero integer
    EXPECT_FALSE(ini.readBool("Config", "Name", false)); // not an integer: the default
    EXPECT_TRUE(ini.readBool("Config", "Missing", true));
}

TEST(IniFile, FloatsUseTheLocaleSeparator)
{
    QTemporaryDir dir;
    // One file is read under two locales. Each accepts only its own decimal separator and answers
    // the other spelling with the default of -1, so a file written under one locale may not give
    // its floats under another.
    const QString path = writeFile(dir, "[S]\nDot=0.25\nComma=0,25\n");
    const IniFile english(path, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(english.readFloat("S", "Dot", -1), 0.25);
    EXPECT_EQ(english.readFloat("S", "Comma", -1), -1);
    IniFile german(path, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.readFloat("S", "Comma", -1), 0.25);
    EXPECT_EQ(german.readFloat("S", "Dot", -1), -1);
    // The text is written with the decimal comma and without a thousands separator, and the same
    // locale reads it back to the same number.
    german.writeFloat("S", "Written", 1234.5);
    EXPECT_EQ(german.readString("S", "Written"), "1234,5");
    EXPECT_EQ(german.readFloat("S", "Written", 0), 1234.5);
}

TEST(IniFile, WritesKeepUnrelatedContent)
{
    QTemporaryDir dir;
    // The file uses CRLF throughout, and the text expected after saving has CRLF on the added
    // lines too. The semicolon after the 1 belongs to the value, so replacing x removes that whole
    // text.
    const QString path = writeFile(dir, "; head\r\n[A]\r\nx = 1 ; not a comment\r\n\r\n[B]\r\ny=2\r\n");
    IniFile ini(path);
    ini.writeInteger("a", "X", 5);    // replaces the line, keeps the key's spelling
    // The last line of the section means its last entry: the blank line before [B] stays behind
    // the new key.
    ini.writeString("A", "new", "v"); // appended after the section's last line
    ini.writeBool("C", "flag", true); // a new section at the end
    ini.writeFloat("B", "f", 0.5);
    EXPECT_TRUE(ini.isModified());
    ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
    EXPECT_EQ(lumo::test::fileContents(path),
              "; head\r\n[A]\r\nx=5\r\nnew=v\r\n\r\n[B]\r\ny=2\r\nf=0.5\r\n[C]\r\nflag=1\r\n");
    EXPECT_FALSE(ini.isModified());

    IniFile reread(path);
    EXPECT_EQ(reread.readInteger("A", "x", 0), 5);
    // Erasing takes the header, the keys and the blank line after them, but the comment above the
    // section stays.
    reread.eraseSection("a");
    reread.deleteKey("B", "y");
    ASSERT_TRUE(reread.save());
    EXPECT_EQ(lumo::test::fileContents(path), "; head\r\n[B]\r\nf=0.5\r\n[C]\r\nflag=1\r\n");
}

TEST(IniFile, ReadsSingleByteFilesAndMissingFiles)
{
    QTemporaryDir dir;
    // The byte E9 followed by a space is not valid UTF-8, so the file is read as single-byte text,
    // in which E9 is é and 80 is €.
    const IniFile ansi(writeFile(dir, "[S]\nName=Caf\xE9 \x80\n"));
    EXPECT_EQ(ansi.readString("S", "Name"), QString::fromUtf8("Café €"));
    // The file starts with a UTF-8 byte order mark; if it were kept as text, the first line would
    // not be recognised as a section header.
    const IniFile utf8(writeFile(dir, "\xEF\xBB\xBF[S]\nName=\xEA\xB0\x80\n", "u.ini"));
    EXPECT_EQ(utf8.readString("s", "name"), QString::fromUtf8("가"));

    IniFile missing(dir.filePath("new.ini"));
    EXPECT_FALSE(missing.existed());
    EXPECT_TRUE(missing.sections().isEmpty());
    // A missing file acts as an empty one and is created by the save, with plain LF line ends as
    // there are none to follow.
    missing.writeString("S", "k", "v");
    ASSERT_TRUE(missing.save());
    EXPECT_EQ(lumo::test::fileContents(dir.filePath("new.ini")), "[S]\nk=v\n");
}

TEST(IniFile, AFailedSaveReportsPathAndReasonAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("no/such/folder.ini");
    IniFile nowhere(missingFolder);
    nowhere.writeString("S", "k", "v");
    EXPECT_FALSE(nowhere.save());
    EXPECT_TRUE(nowhere.errorString().startsWith(missingFolder + ": "))
        << nowhere.errorString().toStdString();
    // Beyond the path and the two characters of the separator there must be some text, the reason
    // itself.
    EXPECT_GT(nowhere.errorString().size(), missingFolder.size() + 2);

    // A file size limit makes the write fail part way, like a full disk: both for a text larger than the
    // device's write buffer and for one that goes out only when the file is committed.
    for (const int size : {20000, 6000}) {
        const QByteArray old = "[Keep]\nk=old\n";
        const QString path = writeFile(dir, old, "keep.ini");
        IniFile ini(path);
        ini.writeString("Big", "k", QString(size, QLatin1Char('x')));

        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default; with
        // the signal ignored, the write fails with an error that save can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
        // without special rights.
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked after the limit and the handler are restored, so the
        // test's own output is not held to 4096 bytes.
        const bool ok = ini.save();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(ok) << size;
        EXPECT_TRUE(ini.errorString().startsWith(path + ": ")) << size;
        EXPECT_EQ(lumo::test::fileContents(path), old) << size;
        // The folder must hold nothing but the old file: a failed save leaves no partly written
        // file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"keep.ini"})) << size;
    }
}

TEST(IniFile, ReadsNeitherADeviceNorAnOversizedFile)
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.ini");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Config]\nmode=0\n");
        // One byte over the limit is enough to be refused. The file begins with a valid section,
        // so the empty section list below comes from its size and not from its content.
        file.resize(IniFile::maxFileSize + 1);
    }
    const QString link = dir.filePath("zero.ini");
    // This device delivers zero bytes without end, so a reader that went on to the end of the file
    // would never return. The link also shows that the target's type counts.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    const struct {
        const char *what;
        QString path;
        const char *reason;
    } cases[] = {{"larger than the limit", big, "4194304 bytes"}, {"a device", link, "not a regular file"}};
    for (const auto &c : cases) {
        const IniFile ini(c.path);
        EXPECT_FALSE(ini.existed()) << c.what;
        EXPECT_TRUE(ini.sections().isEmpty()) << c.what;
        EXPECT_TRUE(ini.readError().startsWith(c.path + QStringLiteral(": "))) << c.what;
        EXPECT_TRUE(ini.readError().contains(QLatin1String(c.reason))) << ini.readError().toStdString();
    }
    // A missing file is no read error; callers tell it from a refused one by the empty readError,
    // as existed is false for both.
    EXPECT_TRUE(IniFile(dir.filePath("missing.ini")).readError().isEmpty());
}

TEST(IniFile, NeverWritesALineBreak)
{
    // A file name with line breaks would otherwise start lines of its own, read back as settings.
    const QString injected = QStringLiteral("a\n[Config]\nchartLabelsize=77\nx.dat");
    // A break is refused in the value, the key and the section name alike, whether it is LF, a
    // lone CR or a CRLF at the very end.
    const struct {
        QString section;
        QString key;
        QString value;
    } refused[] = {
        {"MRU", "0", injected},      {"MRU", "0", "a\rchartLabelsize=77"},
        {"MRU", "0", "a\r\n"},       {"MRU", "0\nchartLabelsize", "77"},
        {"MRU]\n[Config", "0", "x"},
    };
    QTemporaryDir dir;
    const QByteArray old = "[Config]\nchartLabelsize=12\n[MRU]\n0=/old.dat\n";
    const QString path = writeFile(dir, old);
    for (const auto &c : refused) {
        IniFile ini(path);
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value)) << c.value.toStdString();
        EXPECT_FALSE(ini.isModified());
        EXPECT_EQ(ini.toUtf8(), old);
    }
    IniFile ini(path);
    // Semicolons, spaces and further equals signs are allowed in a value, because the line is
    // split at its first equals sign.
    EXPECT_TRUE(ini.writeString("MRU", "1", "/data/a b;c=d.dat"));
    ASSERT_TRUE(ini.save());
    const IniFile reread(path);
    EXPECT_EQ(reread.readString("MRU", "1"), "/data/a b;c=d.dat");
    EXPECT_EQ(reread.readInteger("Config", "chartLabelsize", 0), 12);
}

TEST(IniFile, RangedIntegerReadsGiveTheDefaultOutsideTheRange)
{
    // The range 0 to 255 includes its ends. A value outside gives the default of 1 and is not
    // moved to the nearest end: 256 gives 1, not 255.
    const IniFile ini = IniFile::fromBytes("[S]\nlow=-7\nhigh=256\nedge=255\nhex=$FF\nword=text\n");
    const struct {
        const char *key;
        int expected;
    } cases[] = {{"low", 1}, {"high", 1}, {"edge", 255}, {"hex", 255}, {"word", 1}, {"missing", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(ini.readInteger("S", c.key, 1, 0, 255), c.expected) << c.key;
}

TEST(IniFile, SavingThroughALinkReplacesTheLinkedFile)
{
    // A configuration kept elsewhere and linked into place stays linked.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("kept");
    const QString target = writeFile(dir, "[S]\nk=old\n", "kept/config.ini");
    const QString link = dir.filePath("config.ini");
    ASSERT_TRUE(QFile::link("kept/config.ini", link));
    IniFile ini(link);
    EXPECT_EQ(ini.readString("S", "k"), "old");
    ini.writeString("S", "k", "new");
    ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
    // Renaming a new file over the link's own path would leave a regular file here and the target
    // unchanged.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(lumo::test::fileContents(target), "[S]\nk=new\n");
}

TEST(IniFile, SavingToADeviceWritesIntoItAndKeepsTheNode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    // A configuration linked to a device (like /dev/null) is written into the device, never replaced.
    QTemporaryDir dir;
    const QString node = dir.filePath("null");
    // Major 1, minor 3 is the null device on Linux. It discards what is written, so the test
    // checks that the node survives, not its content.
    ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    const QString link = dir.filePath("config.ini");
    ASSERT_TRUE(QFile::link("null", link));
    for (const QString &path : {node, link}) {
        SCOPED_TRACE(path.toStdString());
        IniFile ini(path);
        ini.writeString("S", "k", "v");
        EXPECT_TRUE(ini.save()) << ini.errorString().toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(node).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    // Just the node and the link may remain, with no temporary file beside them. QDir::System is
    // needed because Qt does not list device nodes otherwise.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              2);
}
