// The close-out report as a reader sees it: the text of its pages (through pdftotext), the page count, page
// numbers that agree with it, unreadable files on the cover, and no file at all after a cancel.
#include "report/ReportWriter.h"

#include "measurement/TLVFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Returns what pdftotext prints for the file; the "-" argument sends the text to standard output,
// and each page in it ends with a form feed. If the tool is not installed or runs over a minute,
// the text comes back short or empty, so the page count checks are the first to fail.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Counts the pieces between form feeds. The feed after the last page would leave an empty piece
// behind it, which SkipEmptyParts drops; a page without any text would go uncounted too.
int pdfPages(const QString &path)
{
    const QStringList pages = pdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    return int(pages.size());
}

// A distance sweep over 100 m with the given samples; a marker at 50 m.
lumo::ReportEntry sweepEntry(const QString &name, const std::string &title, std::vector<float> samples,
                             float limit, std::optional<TLVRenderType> shown = std::nullopt)
{
    // The nearly blank buffer only serves to give the file a loadable starting state; the fields
    // the tests depend on are set afterwards.
    TLVFile file;
    std::vector<std::uint8_t> bytes(442, 0);
    bytes[0] = 44;
    EXPECT_TRUE(file.loadFromStream(bytes));
    std::vector<std::uint8_t> out;
    file.header.modeType = 0;
    file.header2.title = title;
    file.header2.subTitle = "Sector A";
    file.dataHeader.userDistance = 100;
    // The count is kept in 16 bits, so a sweep must stay below 65536 samples; the longest here has
    // 1201. Samples are spread evenly from 0 to 100 m, so five of them stand at 0, 25, 50, 75 and
    // 100 m.
    file.dataHeader.dataCount = std::uint16_t(samples.size());
    file.data = samples;
    // NaN stands for a file without a limit, which the report shows as having no verdict.
    file.dataTrail.limit = limit;
    file.markers[1].use = true;
    file.markers[1].data.domainX = 50;
    file.saveToStream(out);
    // The entry is built from a saved and reloaded copy, so the report sees what a stored file
    // would give it, not fields that exist only in memory.
    TLVFile loaded;
    EXPECT_TRUE(loaded.loadFromStream(out));
    TRenderSetting view = lumo::openingView(loaded);
    // Without an explicit view, the one openingView picked for the file stays.
    view.drawType = shown.value_or(view.drawType);
    return lumo::sheetReportEntry(name, loaded, view);
}

// An entry whose reader returns false. The report must go on without it: it gets no page of its
// own, and its name and error text appear on the cover.
lumo::ReportEntry failingEntry(const QString &name)
{
    return {name, [](lumo::ReportSheet &, QString &error) {
                error = QStringLiteral("not a measurement file");
                return false;
            }};
}

lumo::ReportOptions whitePaper()
{
    lumo::ReportOptions options;
    options.render.init();
    // Set after init(), so that this choice stands over whatever init() put there.
    options.render.themeSet = rostWhite;
    options.title = QStringLiteral("Site 17 close-out");
    return options;
}

} // namespace

// Alpha peaks at -12 dB over a limit of -15 and fails, bravo peaks at -32 and passes, charlie has
// no limit, and the broken file is counted on the cover without adding a page.
TEST(ReportWriter, CoverAndOnePagePerFileWithTitlesVerdictsAndPageNumbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const std::vector<lumo::ReportEntry> entries{
        sweepEntry("alpha.dat", "Feeder Alpha", {-40, -12, -35, -20, -45}, -15),
        failingEntry("broken.dat"),
        sweepEntry("bravo.dat", "Feeder Bravo", {-40, -32, -35, -36, -45}, -15),
        sweepEntry("charlie.dat", "Feeder Charlie", {-40, -32}, std::numeric_limits<float>::quiet_NaN()),
    };
    const lumo::ReportOutcome outcome = lumo::writeReportFile(path, entries, whitePaper());
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    ASSERT_EQ(outcome.unreadable.size(), 1u);
    EXPECT_EQ(outcome.unreadable[0].name, "broken.dat");

    const QStringList pages = pdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // This has to stop the test on a mismatch, because the checks below index pages 0 to 3
    // directly.
    ASSERT_EQ(pages.size(), 4); // the cover and the three files that were read
    EXPECT_EQ(outcome.pages, 4);
    const QString &cover = pages[0];
    EXPECT_TRUE(cover.contains("Site 17 close-out"));
    EXPECT_TRUE(cover.contains("Files: 4 (1 passed, 1 failed, 1 without a verdict, 1 not read)"));
    for (const char *title : {"Feeder Alpha", "Feeder Bravo", "Feeder Charlie"})
        EXPECT_TRUE(cover.contains(title)) << title;
    EXPECT_TRUE(cover.contains("broken.dat")) << cover.toStdString();
    EXPECT_TRUE(cover.contains("not a measurement"));

    struct Page {
        const char *title;
        const char *verdict;
    };
    const Page expected[] = {{"Feeder Alpha", "FAIL"}, {"Feeder Bravo", "PASS"}, {"Feeder Charlie", "NONE"}};
    // Page 0 is the cover, so file i is on pages[i + 1] and is numbered i + 2: alpha carries "Page
    // 2 of 4".
    for (int i = 0; i < 3; ++i) {
        const QString &page = pages[i + 1];
        EXPECT_TRUE(page.contains(expected[i].title)) << i;
        EXPECT_TRUE(page.contains(expected[i].verdict)) << i;
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1 of 4").arg(i + 2))) << page.toStdString();
    }
    EXPECT_TRUE(pages[1].contains("Judged: return loss at least 15.00 dB")) << pages[1].toStdString();
    // The highest of alpha's samples is -12 at index 1 of 5, hence 25 m. The margin is 12 of
    // return loss less the 15 demanded, which gives -3.
    EXPECT_TRUE(pages[1].contains("Worst 12.00 dB at 25.00 m")); // return loss, positive
    EXPECT_TRUE(pages[1].contains("Margin -3.00 dB"));
    EXPECT_TRUE(pages[1].contains("M1")); // the marker table
}

TEST(ReportWriter, AViewWhoseLimitCannotBeOfItsTraceHasNoVerdictAndSaysWhy)
{
    // A distance sweep with a -15 dB limit reported in its VSWR view: -15 is no VSWR, so no FAIL.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const std::vector<lumo::ReportEntry> entries{
        sweepEntry("alpha.dat", "Feeder Alpha", {-40, -12, -35, -20, -45}, -15, lvrtVSWR),
        sweepEntry("bravo.dat", "Feeder Bravo", {-40, -12, -35, -20, -45}, 1.5f, lvrtVSWR)};
    // Bravo's worst sample of -12 dB is a reflection of about 0.25, a VSWR of about 1.67. That is
    // above its limit of 1.5, so it fails, while alpha's limit cannot be compared at all.
    const lumo::ReportOutcome outcome = lumo::writeReportFile(path, entries, whitePaper());
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    const QStringList pages = pdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    // With every file read, the summary ends after the verdicts and has no "not read" part.
    EXPECT_TRUE(pages[0].contains("Files: 2 (0 passed, 1 failed, 1 without a verdict)"))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("NONE"));
    EXPECT_FALSE(pages[1].contains("FAIL"));
    EXPECT_TRUE(pages[1].contains("No verdict: limit -15 is not a VSWR value.")) << pages[1].toStdString();
    EXPECT_TRUE(pages[2].contains("Judged: VSWR at most 1.500")) << pages[2].toStdString();
    EXPECT_TRUE(pages[2].contains("FAIL"));
}

TEST(ReportWriter, LongTablesContinueAndThePageCountStillHolds)
{
    // A saw-tooth trace: a fault every fourth sample, far more than one page holds.
    std::vector<float> samples(1201, -45.0f);
    // Peaks at indices 2, 6 and so on up to 1198 make 300 faults, each 25 dB above the floor of
    // -45. They need not break the limit of -15 to be listed.
    for (std::size_t i = 2; i < samples.size(); i += 4)
        samples[i] = -20;
    std::vector<lumo::ReportEntry> entries{sweepEntry("saw.dat", "Saw", samples, -15)};
    // Enough unreadable files to make the cover's list long as well; the last one, missing-69.dat,
    // is looked for below to show that the list is not cut off.
    for (int i = 0; i < 70; ++i)
        entries.push_back(failingEntry(QStringLiteral("missing-%1.dat").arg(i)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.pdf"));
    const lumo::ReportOutcome outcome = lumo::writeReportFile(path, entries, whitePaper());
    ASSERT_TRUE(outcome.ok);
    const int pages = pdfPages(path);
    EXPECT_GT(pages, 4);
    EXPECT_EQ(outcome.pages, pages);
    const QString text = pdfText(path);
    // One arg() call fills both places, so this looks for the last page naming itself as the last.
    // It fails if the total printed on the pages differs from the pages really written.
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    EXPECT_TRUE(text.contains("missing-69.dat"));
    EXPECT_TRUE(text.contains("300")); // the last of the 300 faults is listed
}

TEST(ReportWriter, CancelledReportLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        // The inner scope closes the file, so its content is on disk before the report is written
        // to the same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    const std::vector<lumo::ReportEntry> entries{sweepEntry("a.dat", "A", {-40, -12}, -15),
                                                 sweepEntry("b.dat", "B", {-40, -12}, -15)};
    int calls = 0;
    const lumo::ReportOutcome outcome =
        lumo::writeReportFile(path, entries, whitePaper(), [&](int done, int total, const QString &) {
            ++calls;
            // Two entries give four steps, two for each.
            EXPECT_EQ(total, 4);
            return done < 3; // cancel while drawing the first page
        });
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.cancelled);
    // The refusal at the third call must be the end of it; a further call would mean that work
    // went on after the cancel.
    EXPECT_EQ(calls, 3);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old report");
    // No half-written file may stay beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(ReportWriter, AReportCutShortByAFullDiskFailsAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    const std::vector<lumo::ReportEntry> entries{sweepEntry("a.dat", "A", std::vector<float>(500, -20), -15),
                                                 sweepEntry("b.dat", "B", std::vector<float>(500, -30), -15)};
    // A file size limit cuts the writes short, as a disk with a few kilobytes free does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with EFBIG instead, the error whose text is expected below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards without special rights.
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const lumo::ReportOutcome outcome = lumo::writeReportFile(path, entries, whitePaper());
    // The limit holds for the whole process, so it is lifted before anything else is written, such
    // as test output sent to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, QStringLiteral("File too large"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old report");
    // Hidden files are listed too, so that a leftover temporary file with a leading dot would
    // show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")});
}

TEST(ReportWriter, ADeviceAtThePathIsWrittenIntoAndStaysADevice)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    QTemporaryDir dir;
    const QString null = dir.filePath(QStringLiteral("null"));
    // Character device 1,3 is the null device on Linux; making one in the temporary directory
    // keeps the system's own out of the test.
    ASSERT_EQ(::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    const lumo::ReportOutcome outcome =
        lumo::writeReportFile(null, {sweepEntry("a.dat", "A", {-40, -12}, -15)}, whitePaper());
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(null).constData(), &st), 0);
    // Replacing the path with a finished file, as suits an ordinary report, would turn the device
    // into a regular file; the node must still be a character device.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // QDir lists device nodes only when System is given.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("null")});
}

TEST(ReportWriter, PaperFollowsTheLocale)
{
    EXPECT_EQ(lumo::localPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(), QPageSize::Letter);
    EXPECT_EQ(lumo::localPageSize(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);
}
