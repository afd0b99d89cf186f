// Every lumo-cli command that writes: an output that is one of its inputs (by any name) is refused and the
// input kept; a failed write names the output and the system's reason; an output that is a symbolic link is
// written through to the link's file.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The tests run the commands inside this process and judge them by exit status, standard error and
// what is on disk afterwards. The fixture OutputSafety fills a temporary folder with inputs, and
// tables of WriteCase name those inputs by placeholders that are turned into paths just before a
// run. Trouble is then brought about with links to the inputs, full devices, device nodes and a
// limit on file size. Checks made after a run look for changed inputs, replaced links and
// temporary files left behind.
struct Outcome {
    int status;
    QString err;
};

Outcome run(lumo::cli::CommandFunction command, const QStringList &arguments)
{
    const lumo::test::CommandRun r = lumo::test::runCommand(command, arguments);
    return {r.status, QString::fromUtf8(r.err)};
}

// ASSERT_TRUE may stand here because the function returns void; on failure it leaves only this
// helper, and the caller goes on. The file is closed as it goes out of scope, so the bytes are on
// disk when the function returns.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A one-port Touchstone file the dtf command can transform.
QByteArray touchstoneText()
{
    QByteArray text = "# MHz S RI R 50\n";
    // Line k holds 100 + 10k MHz with the real part 0.1 and the imaginary part 0.01k, so the steps
    // are even and run from 100 MHz to 730 MHz, where the imaginary part is 0.63.
    for (int k = 0; k < 64; ++k)
        text += QByteArray::number(100 + 10 * k) + " 0.1 " + QByteArray::number(0.01 * k) + '\n';
    return text;
}

// The inputs of every writing command, copied into a temporary folder.
class OutputSafety : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may spoil its inputs without harm
    // to the next. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile::copy(lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat")), measurement);
        QFile::copy(lumo::test::sourcePath(QStringLiteral("samples/antenna-vswr.dat")), other);
        // The hex text is made from the copied measurement, so the copy above has to come first.
        writeFile(hexText, lumo::test::fileContents(measurement).toHex());
        writeFile(touchstone, touchstoneText());
        writeFile(config, "[Config]\n");
    }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // The list is taken by value and edited in place, so the table row it came from stays as it
    // was. Placeholders unknown here, such as {node}, pass through unchanged for the caller to
    // replace.
    QStringList expand(QStringList arguments) const
    {
        for (QString &a : arguments) {
            a.replace("{in}", measurement).replace("{other}", other).replace("{hex}", hexText);
            a.replace("{ts}", touchstone).replace("{cfg}", config).replace("{dir}", m_dir.path());
        }
        return arguments;
    }

    // It must stay declared before the paths below: members are initialised in the order of
    // declaration, and path() reads m_dir.
    QTemporaryDir m_dir;
    const QString measurement = path("m.dat");
    const QString other = path("other.dat");
    const QString hexText = path("m.txt");
    const QString touchstone = path("t.s1p");
    const QString config = path("config.ini");
};

// The text in what goes into the failure trace. Two tests add a placeholder of their own to those
// listed here: {fd} for an open descriptor and {node} for a device node.
struct WriteCase {
    const char *what;
    lumo::cli::CommandFunction command;
    QStringList arguments; // {in}, {other}, {hex}, {ts}, {cfg} and {dir} stand for the fixture's paths
};

TEST_F(OutputSafety, AnOutputThatIsAnInputIsRefusedAndTheInputKept)
{
    // A hard link has a path of its own and nothing that points back to m.dat, so resolving names
    // cannot show that both are one file; only the identity of the file can. QFile::link() below
    // makes symbolic links, hence the system call here.
    ASSERT_EQ(
        ::link(QFile::encodeName(measurement).constData(), QFile::encodeName(path("hard.dat")).constData()),
        0);
    QFile::link(measurement, path("soft.dat"));
    QFile::copy(measurement, path("m.csv"));    // a measurement whose CSV name under -d is its own
    QFile::copy(measurement, path("site.kml")); // a measurement named as a map
    QFile open(measurement);                    // the input as the process holds it: /proc/self/fd/N
    ASSERT_TRUE(open.open(QIODevice::ReadOnly));
    // The path leads to the input only while the file object stays open, and "self" is right
    // because the command runs in this same process.
    const QString byDescriptor = QStringLiteral("/proc/self/fd/%1").arg(open.handle());
    // The other spelling goes out of the folder and back in: for a folder /tmp/x it is
    // /tmp/x/./../x/m.dat. In the case of a later input, m.dat would be written as m.csv, which is
    // the second input, so comparing an output with its own source alone would miss it. The image
    // rows name the format because outputs such as m.dat or config.ini have no picture extension.
    const WriteCase cases[] = {
        {"csv onto its input", lumo::cli::runCsv, {"{in}", "-o", "{in}"}},
        {"csv onto a hard link of its input", lumo::cli::runCsv, {"{in}", "-o", "{dir}/hard.dat"}},
        {"csv onto another spelling",
         lumo::cli::runCsv,
         {"{in}", "-o", "{dir}/./../" + QFileInfo(m_dir.path()).fileName() + "/m.dat"}},
        {"csv onto a link to its input", lumo::cli::runCsv, {"{in}", "-o", "{dir}/soft.dat"}},
        {"csv -d onto its input", lumo::cli::runCsv, {"-d", "{dir}", "{dir}/m.csv"}},
        {"csv -d onto a later input", lumo::cli::runCsv, {"-d", "{dir}", "{in}", "{dir}/m.csv"}},
        {"csv onto its overlay", lumo::cli::runCsv, {"{in}", "--overlay", "{other}", "-o", "{other}"}},
        {"image onto its input", lumo::cli::runImage, {"{in}", "-o", "{in}", "--format", "png"}},
        {"image onto its configuration",
         lumo::cli::runImage,
         {"{in}", "-o", "{cfg}", "--format", "png", "--config", "{cfg}"}},
        {"image onto its overlay",
         lumo::cli::runImage,
         {"{in}", "--overlay", "{dir}/m.csv", "-o", "{dir}/m.csv", "--format", "png"}},
        {"hex2dat onto its input", lumo::cli::runHex2Dat, {"{hex}", "-o", "{hex}"}},
        {"dtf onto its input", lumo::cli::runDtf, {"{ts}", "-o", "{ts}"}},
        {"report onto its input", lumo::cli::runReport, {"{in}", "-o", "{in}"}},
        {"report onto its second input", lumo::cli::runReport, {"{in}", "{other}", "-o", "{other}"}},
        {"report onto a link to its input", lumo::cli::runReport, {"{in}", "-o", "{dir}/soft.dat"}},
        {"report onto its input by descriptor", lumo::cli::runReport, {"{in}", "-o", "{fd}"}},
        {"sites onto its input", lumo::cli::runSites, {"{dir}/site.kml", "-o", "{dir}/site.kml"}},
        {"sites onto its second input",
         lumo::cli::runSites,
         {"{in}", "{dir}/site.kml", "-o", "{dir}/site.kml"}},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList arguments;
        // The arguments are copied because the table is const. The replacement is done here rather
        // than by expand(), which does not know {fd}.
        for (QString a : c.arguments) {
            a.replace("{other}", other).replace("{in}", measurement).replace("{hex}", hexText);
            a.replace("{ts}", touchstone).replace("{cfg}", config).replace("{dir}", m_dir.path());
            a.replace("{fd}", byDescriptor);
            arguments << a;
        }
        // The list holds the inputs of all cases, not just those of the case at hand, so damage to
        // a bystander shows as well.
        const QStringList files = {measurement, other,         hexText,         touchstone,
                                   config,      path("m.csv"), path("site.kml")};
        // Read before the run and kept in the order of files, so that index i means the same file
        // in both lists.
        QList<QByteArray> before;
        for (const QString &f : files)
            before << lumo::test::fileContents(f);
        const Outcome r = run(c.command, arguments);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("is the same file as the input")) << r.err.toStdString();
        for (qsizetype i = 0; i < files.size(); ++i)
            EXPECT_EQ(lumo::test::fileContents(files[i]), before[i]) << files[i].toStdString();
    }
}

TEST_F(OutputSafety, AFailedWriteNamesTheOutputAndTheReason)
{
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/full";
    // A link of the test's own leads to the full device, so that a fault replaces the link, not the device.
    const QString full = path("full");
    // Opening the link for writing works, and the failure comes only with the data: the device
    // answers writes with "No space left on device".
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    // The report and sites commands are missing from this table; they meet a full device in the
    // test with device nodes further down.
    const WriteCase cases[] = {
        {"csv", lumo::cli::runCsv, {"{in}", "-o", "{dir}/full"}},
        {"image", lumo::cli::runImage, {"{in}", "-o", "{dir}/full", "--format", "png"}},
        {"hex2dat", lumo::cli::runHex2Dat, {"{hex}", "-o", "{dir}/full"}},
        {"dtf", lumo::cli::runDtf, {"{ts}", "-o", "{dir}/full"}},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(c.command, expand(c.arguments));
        EXPECT_EQ(r.status, 1);
        // The message has to carry the path given with -o, which is the link, and not the device
        // behind it.
        EXPECT_TRUE(r.err.contains("lumo-cli: " + full + ": No space left on device")) << r.err.toStdString();
        // Still a link: a command that put a new file in place of its output would have left a
        // regular file here.
        EXPECT_TRUE(QFileInfo(full).isSymLink());
    }
}

TEST_F(OutputSafety, AnOutputLinkIsWrittenThroughToItsFile)
{
    QDir(m_dir.path()).mkdir("out");
    const QString target = path("out/chart.png");
    writeFile(target, "old");
    // A relative target counts from the folder of the link, not from the working directory, so
    // this leads to out/chart.png inside the temporary folder.
    QFile::link("out/chart.png", path("chart-link.png")); // relative, as ln -s makes it
    const Outcome r = run(lumo::cli::runImage, {measurement, "-o", path("chart-link.png")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(path("chart-link.png")).isSymLink());
    // The target started as "old"; these four bytes open the PNG signature, so the picture reached
    // the file behind the link.
    EXPECT_TRUE(lumo::test::fileContents(target).startsWith("\x89PNG"));
    // Hidden files are listed too, so a temporary file left beside the target would show up as a
    // second entry.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});
}

// stat() follows symbolic links, so a link to a device counts as a device too; that is why the
// tests look at the link itself with isSymLink(). A path that cannot be examined gives false
// before st is read.
bool isCharacterDevice(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

TEST_F(OutputSafety, DevicesAreWrittenIntoAndNeverReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    // Nodes of the test's own, like /dev/null and /dev/full, named so that every command takes them.
    ASSERT_EQ(::mknod(QFile::encodeName(path("null.kml")).constData(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    // On Linux, major 1 with minor 7 is the full device, which refuses data, and minor 3 above is
    // the null device, which takes any amount.
    ASSERT_EQ(::mknod(QFile::encodeName(path("full.kml")).constData(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    ASSERT_TRUE(QFile::link(path("null.kml"), path("null-link.kml")));
    const WriteCase cases[] = {
        {"csv", lumo::cli::runCsv, {"{in}", "-o", "{dir}/{node}"}},
        {"image", lumo::cli::runImage, {"{in}", "-o", "{dir}/{node}", "--format", "png"}},
        {"hex2dat", lumo::cli::runHex2Dat, {"{hex}", "-o", "{dir}/{node}"}},
        {"dtf", lumo::cli::runDtf, {"{ts}", "-o", "{dir}/{node}"}},
        {"report", lumo::cli::runReport, {"{in}", "-o", "{dir}/{node}"}},
        {"sites", lumo::cli::runSites, {"{in}", "-o", "{dir}/{node}"}},
    };
    for (const WriteCase &c : cases) {
        for (const char *node : {"null.kml", "null-link.kml", "full.kml"}) {
            SCOPED_TRACE(std::string(c.what) + " into " + node);
            QStringList arguments = expand(c.arguments);
            // This has to follow expand(), which fills in {dir} and leaves {node} standing.
            arguments.replaceInStrings("{node}", QLatin1String(node));
            const Outcome r = run(c.command, arguments);
            // Both names of the null device must succeed. The full one must fail with the system's
            // reason and the node's own path.
            if (std::string_view(node).starts_with("full")) {
                EXPECT_EQ(r.status, 1);
                EXPECT_TRUE(r.err.contains(path("full.kml") + ": No space left on device"))
                    << r.err.toStdString();
            } else {
                EXPECT_EQ(r.status, 0) << r.err.toStdString();
            }
            // Checked after each run and not once at the end, so that the trace names the command
            // and node at fault.
            EXPECT_TRUE(isCharacterDevice(path("null.kml")));
            EXPECT_TRUE(isCharacterDevice(path("full.kml")));
            EXPECT_TRUE(QFileInfo(path("null-link.kml")).isSymLink());
        }
    }
    // The pattern begins with a dot, and such names are listed only with QDir::Hidden.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({".*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(OutputSafety, AReportCutShortLeavesTheOldOutputAndFails)
{
    const QString out = path("old.pdf");
    // At 100 bytes the old file is far below the 4096 allowed later, so a changed length or
    // content can only come from the command.
    const QByteArray old(100, 'o');
    writeFile(out, old);
    // A file size limit cuts the writes short, as a disk with a few kilobytes free does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit fails
    // with "File too large" instead, which the command can report. It must be ignored before the
    // limit is set.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Outcome r = run(lumo::cli::runReport, {measurement, other, "-o", out});
    // The limit holds for the whole process, so it is lifted before the checks and before any
    // later test writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("lumo-cli: " + out + ": File too large")) << r.err.toStdString();
    EXPECT_EQ(lumo::test::fileContents(out), old);
    EXPECT_TRUE(QDir(m_dir.path()).entryList({".*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
