/*
 * Builds a real main window over a temporary folder and checks how it reads and writes its
 * settings, opens measurement and Touchstone files, and keeps its menus, ribbon and chart windows
 * in step. A shared fixture owns the folder, the window and the lists of collected errors, and the
 * test suites are further names for that same fixture. A test usually puts files in place first,
 * since settings are read while the window is being made, then starts the window, drives it
 * through its public handlers and compares the recent-file list, the chart windows and the errors.
 * Modal dialogs are answered by injected runner functions or by timers, and deletions that Qt
 * postpones are run explicitly before anything is counted.
 */
#include "chart/TfPelochildFrm.h"
#include "controls/TrRibbon.h"
#include "controls/TrRibbonControl.h"
#include "controls/TrRibbonPage.h"
#include "platform/CopyDataFrame.h"
#include "platform/IniFile.h"
#include "render/TRenderOption.h"
#include "shell/CopyData.h"
#include "shell/DialogFolders.h"
#include "shell/MainCommands.h"
#include "shell/MainConfig.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/WindowArrangement.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

// Readable QString values in failure messages.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The parent folders are made first because opening a QFile does not create them. The file is
// opened without text translation, so "\r\n" and "\n" reach the disk exactly as given. A failed
// assertion leaves only this helper, not the test that called it.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A main window in a private folder; errors are collected instead of shown.
struct MainWindowFixture : ::testing::Test {
    // Declared before the paths, because members are initialised in declaration order and the
    // paths are built from this folder. The window comes last and is therefore destroyed first,
    // while the folder and the error lists its reporter writes to still exist.
    QTemporaryDir home;
    lumo::ShellPaths paths = lumo::ShellPaths::inFolder(home.path());
    QStringList errors;
    QStringList details; // the informative text of each error
    std::unique_ptr<TfPeloViewerMainFrm> window;

    // Can be called repeatedly in one test: the new window is fully made before the assignment
    // destroys the previous one. The error lists are not emptied here, so a test that starts
    // several windows has to clear them itself.
    TfPeloViewerMainFrm &start()
    {
        window = std::make_unique<TfPeloViewerMainFrm>(paths);
        // The reporter can only be set once the constructor has returned, so a problem met while
        // the window is being made does not reach these lists.
        window->setErrorReporter([this](const lumo::ErrorMessage &message) {
            errors << message.text;
            details << message.informative;
        });
        return *window;
    }
    // A copy of a sample measurement under a new name in the home folder.
    QString sample(const QString &name, const char *source = "samples/feeder-dtf.dat")
    {
        // The name may contain subfolders, which are created on the way. QFile::copy does not
        // overwrite, so a name should be used once per test.
        const QString path = home.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile::copy(lumo::test::sourcePath(QLatin1String(source)), path);
        return path;
    }
    // Newest first: after opening a and then b the list is b, a.
    QStringList mru() const { return window->recentFiles().paths(); }
    // Lets the event loop open what was handed over.
    static void runEvents()
    {
        // Handling one event can post another, so several rounds are run; the fixed number keeps
        // the wait bounded.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
};

using ConfigTest = MainWindowFixture;
using DocumentsTest = MainWindowFixture;
using WindowMenuTest = MainWindowFixture;

TEST_F(ConfigTest, FirstStartWithoutAnyFileWritesAndReadsTheDefaultText)
{
    // The default text is only used when neither the program's own file nor the alternative one
    // exists, so both are checked before the window is made.
    ASSERT_FALSE(QFile::exists(paths.configFile));
    ASSERT_FALSE(QFile::exists(paths.alternativeConfig));
    TfPeloViewerMainFrm &w = start();
    EXPECT_EQ(w.config(), paths.configFile);
    const QByteArray written = lumo::test::fileContents(paths.configFile);
    ASSERT_FALSE(written.isEmpty());
    // Line ends are first reduced to "\n" and then widened to "\r\n"; widening directly would turn
    // an existing "\r\n" into "\r\r\n". The file is also expected to end with a line break, even
    // if the default text has none.
    QByteArray expected = lumo::defaultConfigText().toUtf8().replace("\r\n", "\n").replace("\n", "\r\n");
    if (!expected.endsWith("\r\n"))
        expected += "\r\n";
    EXPECT_EQ(written, expected);
    // The default text's sizes, not the records' own defaults.
    EXPECT_EQ(w.renderOption().theme[rostBlack].title.size, 13);
    EXPECT_TRUE(w.renderOption().ribbonMode);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ConfigTest, FirstStartTakesThePerUserFile)
{
    const QString kept = sample("kept.dat");
    // The values differ from those of the default start (title size 13, ribbon on), so seeing 21
    // and no ribbon proves that this file was used. Of the two recent files only the first exists.
    writeText(paths.alternativeConfig, "[Config]\r\nmode=0\r\ntitlesize=21\r\n[MRU]\r\n0=" + kept.toUtf8() +
                                           "\r\n1=" + home.filePath("gone.dat").toUtf8() + "\r\n");
    TfPeloViewerMainFrm &w = start();
    EXPECT_TRUE(QFile::exists(paths.configFile));
    EXPECT_EQ(w.renderOption().theme[rostBlack].title.size, 21);
    EXPECT_FALSE(w.renderOption().ribbonMode);
    EXPECT_EQ(mru(), QStringList{kept});
    // Read while the window is still open: the settings have already been carried over to the
    // program's own file, and the entry for the absent recent file is not among them.
    const QByteArray written = lumo::test::fileContents(paths.configFile);
    EXPECT_TRUE(written.contains("titlesize=21"));
    EXPECT_FALSE(written.contains("gone.dat"));
}

TEST_F(ConfigTest, StaleRecentFilesAreDroppedAndOldKeysStayUntilOverwritten)
{
    const QString a = sample("a.dat");
    const QString b = sample("b.dat");
    const QString missing = home.filePath("missing.dat");
    // Differs from the first path in letter case only. Whether the file system finds such a file
    // or not, it must not show up as a second entry.
    QString upperA = a;
    upperA.replace(QStringLiteral("a.dat"), QStringLiteral("A.DAT"));
    // The keys are deliberately out of order. The expected list a, b follows the order of the
    // lines, where 7 comes first, and not the key numbers, which would put b ahead of key 7.
    writeText(paths.configFile, "[MRU]\n7=" + a.toUtf8() + "\n0=" + missing.toUtf8() + "\n1=" +
                                    upperA.toUtf8() + "\n2=" + b.toUtf8() + "\n3=" + missing.toUtf8() + "\n");
    TfPeloViewerMainFrm &w = start();
    EXPECT_EQ(mru(), (QStringList{a, b}));
    // Closing writes the settings, so the file has to be read after this.
    w.close();
    const lumo::IniFile ini(paths.configFile);
    // The two current entries overwrite keys 0 and 1. Keys 2, 3 and 7 are not removed and keep
    // their old values, so the section now names a and b twice each and the missing file once; the
    // second start has to reduce that to a, b again.
    const struct {
        const char *key;
        QString value;
    } keys[] = {{"0", a}, {"1", b}, {"2", b}, {"3", missing}, {"7", a}};
    for (const auto &k : keys)
        EXPECT_EQ(ini.readString("MRU", k.key), k.value) << k.key;
    // The next start reads the same two files again.
    start();
    EXPECT_EQ(mru(), (QStringList{a, b}));
}

TEST_F(ConfigTest, ShortcutsAreKeptInTheHotkeySection)
{
    // 16464 is 16384 + 80, and 80 is the character code of "P"; the test expects it to be read as
    // Ctrl+P. "Open" is given this value so that a shortcut taken from the file can be told from a
    // default.
    writeText(paths.configFile, "[Hotkey]\nOpen=16464\nPrint=junk\n");
    TfPeloViewerMainFrm &w = start();
    const QAction *open = nullptr;
    // The action is looked up by its object name because the section key "Open" is not the name it
    // carries in the window.
    for (QAction *action : w.findChildren<QAction *>())
        if (action->objectName() == QLatin1String("Action1"))
            open = action;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    w.close();
    const lumo::IniFile ini(paths.configFile);
    EXPECT_EQ(ini.readInteger("Hotkey", "Open", 0), 16464);
    EXPECT_EQ(ini.readInteger("Hotkey", "Print", 0), 16464); // unparsable: the default Ctrl+P stays
    // "Save" was not in the file at all: closing writes the shortcuts that were left at their
    // defaults too.
    EXPECT_EQ(ini.readInteger("Hotkey", "Save", 0), 16467);
}

TEST_F(ConfigTest, AConfigurationFileTooLargeToReadIsReportedAndNotRead)
{
    writeText(paths.configFile, "[Config]\nmode=0\n");
    // Growing the file keeps its first bytes, so it still begins with a valid "mode=0" and is one
    // byte over the limit. Had any of it been read, the ribbon would be off at the end of the
    // test.
    QFile::resize(paths.configFile, lumo::IniFile::maxFileSize + 1);
    TRenderOption options;
    options.init();
    lumo::RecentFileList recent;
    QString error;
    // Loading returns its problem through the last argument: the text starts with the path and
    // states the size limit.
    lumo::loadConfig(paths.configFile, {options, recent, nullptr}, &error);
    EXPECT_TRUE(error.startsWith(paths.configFile + QStringLiteral(": "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::number(lumo::IniFile::maxFileSize))) << error.toStdString();
    EXPECT_TRUE(options.ribbonMode); // the default, not the file's
}

TEST_F(ConfigTest, AConfigurationThatCouldNotBeReadIsNeverReplacedAndTheSettingsAreKeptBesideIt)
{
    // Padded with ";" to one byte more than the limit, behind settings that would otherwise be
    // readable.
    const QByteArray oversized =
        QByteArray("[Config]\nmode=0\n").leftJustified(lumo::IniFile::maxFileSize + 1, ';');
    // Each case makes a configuration file that cannot be read at the start. The last one replaces
    // it with a readable file while the window is open, to show that the failed read still counts
    // when the window closes.
    const struct {
        const char *what;
        std::function<void(const QString &)> make;      // the configuration file before the start
        std::function<void(const QString &)> meanwhile; // what happens to it while the program runs
    } cases[] = {
        {"too large", [&](const QString &p) { writeText(p, oversized); }, nullptr},
        {"a named pipe",
         [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, nullptr},
        {"readable again before the end", [&](const QString &p) { writeText(p, oversized); },
         [](const QString &p) {
             QFile::remove(p);
             writeText(p, "[Config]\nmode=0\n");
         }},
    };
    const QString kept = lumo::keptConfigPath(paths.configFile);
    EXPECT_EQ(QFileInfo(kept).fileName(), QStringLiteral("config.kept.ini"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(QFileInfo(paths.configFile).path());
        c.make(paths.configFile);
        // The file type is queried before the window starts, and QFileInfo caches the answer, so
        // this keeps describing the earlier state. Contents are read only from a regular file,
        // since reading a named pipe without a writer would block.
        const QFileInfo before(paths.configFile);
        const QByteArray contents =
            before.isFile() ? lumo::test::fileContents(paths.configFile) : QByteArray();
        // The box that says the file could not be read shows while the window is made: it is closed at once.
        int boxes = 0;
        // The window's constructor waits inside the modal box, so nothing after it in this test
        // can run until the box is gone. The timer still fires in the box's own event loop and
        // rejects it there; counting the boxes shows that the user is told exactly once.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&boxes] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++boxes;
                dialog->reject();
            }
        });
        closer.start();
        start();
        closer.stop();
        EXPECT_EQ(boxes, 1);
        if (c.meanwhile)
            c.meanwhile(paths.configFile);
        // With a replacement in place, its text is what must survive the closing; otherwise it is
        // the text from before the start.
        const QByteArray expected = c.meanwhile ? lumo::test::fileContents(paths.configFile) : contents;
        window->close();

        const QFileInfo after(paths.configFile);
        // A pipe must still be something other than a regular file afterwards, and a regular file
        // must still be one. Contents are compared only in the second case.
        EXPECT_EQ(after.isFile(), before.isFile());
        if (after.isFile()) {
            EXPECT_EQ(lumo::test::fileContents(paths.configFile), expected);
        }
        // The box at the start bypassed the collected errors, so this single entry comes from
        // closing the window. It names the file in which the settings were kept instead.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.last().contains(kept)) << errors.last().toStdString();
        EXPECT_TRUE(lumo::IniFile(kept).sectionExists(QStringLiteral("Config")));

        // Everything is removed before the next case: mkfifo fails if the path already exists, and
        // a leftover kept file would satisfy the check on its own.
        window.reset();
        errors.clear();
        QFile::remove(paths.configFile);
        QFile::remove(kept);
    }
}

TEST_F(ConfigTest, SettingsThatCannotBeKeptAnywhereAreSaidToBeLost)
{
    QDir().mkpath(QFileInfo(paths.configFile).path());
    // Named pipes occupy both the configuration path and the fallback beside it, so neither place
    // takes a regular file and saving has to return false.
    ASSERT_EQ(::mkfifo(QFile::encodeName(paths.configFile).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(lumo::keptConfigPath(paths.configFile)).constData(), 0600), 0);
    TRenderOption options;
    options.init();
    lumo::RecentFileList recent;
    QString error;
    EXPECT_FALSE(lumo::saveConfig(paths.configFile, {options, recent, nullptr}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("were not kept"))) << error.toStdString();
    // The failed save must not have replaced the pipe with a file.
    EXPECT_TRUE(QFileInfo(paths.configFile).exists() && !QFileInfo(paths.configFile).isFile());
}

TEST_F(ConfigTest, CaptionCarriesTheVersion)
{
    const QString title = start().windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Lumo Viewer - "))) << title.toStdString();
    // The prefix "Lumo Viewer - " is 14 characters long; what follows must consist of four parts
    // separated by dots.
    EXPECT_EQ(title.mid(14).split(QLatin1Char('.')).size(), 4) << title.toStdString();
}

TEST_F(DocumentsTest, OpensMeasurementsAndRejectsOtherFiles)
{
    TfPeloViewerMainFrm &w = start();
    const QString good = sample("good.dat");
    const QString text = home.filePath("notes.dat");
    // The text is 25 bytes long, which is the size quoted in the expected message and is below the
    // 398 bytes of a header.
    writeText(text, "this is not a measurement");
    const QString missing = home.filePath("missing.dat");
    const QString later = sample("later.dat", "samples/antenna-vswr.dat");

    EXPECT_FALSE(w.openFiles({text}));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Invaild file..") + text});
    EXPECT_EQ(details,
              QStringList{QStringLiteral("notes.dat: not a measurement file: size 25 bytes is smaller "
                                         "than the file header (398 bytes)")});
    EXPECT_TRUE(mru().isEmpty());

    // A measurement cut short (a copy that did not finish) says how far it falls short.
    const QString cut = sample("cut.dat");
    // 1450 bytes leave the 398-byte header whole, so the refusal comes from comparing the size
    // with what the header announces: 4584 bytes, 3134 more than are there.
    ASSERT_TRUE(QFile::resize(cut, 1450));
    errors.clear();
    details.clear();
    EXPECT_FALSE(w.openFiles({cut}));
    EXPECT_EQ(details, QStringList{QStringLiteral("cut.dat: not a measurement file: size 1450 bytes does not "
                                                  "match its header (expects 4584)")});

    errors.clear();
    details.clear();
    EXPECT_TRUE(w.openFiles({good}));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(mru(), QStringList{good});

    // A file-system error no longer ends the command: the file after it opens, and the error is reported.
    EXPECT_FALSE(w.openFiles({missing, later}));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Invaild file..") + missing});
    EXPECT_EQ(details, QStringList{QStringLiteral("missing.dat: No such file or directory")});
    EXPECT_EQ(mru(), (QStringList{later, good}));
}

// "random.dat empty.dat dir.dat a.dat b.dat c.dat" by every route that opens several files: the good files
// all open, and one report at the end names each bad file with its reason.
TEST_F(DocumentsTest, EveryGoodFileOfABatchOpensAndTheFailuresAreReportedOnceTogether)
{
    // Each route gets the same batch and must give the same result; only the list of expected
    // failures differs, because a dropped folder is searched instead of being reported.
    const struct {
        const char *what;
        std::function<void(TfPeloViewerMainFrm &, const QStringList &)> open;
        QStringList failed; // file names, in order
    } routes[] = {
        {"open dialog",
         [](TfPeloViewerMainFrm &w, const QStringList &files) {
             // The list is captured by value, since the window keeps this runner after the
             // surrounding function has returned.
             w.setOpenDialogRunner(
                 [files](const QStringList &) { return std::optional<QStringList>(files); });
             w.btnOpenClick();
         },
         {"random.dat", "empty.dat", "dir.dat"}},
        {"later start",
         [](TfPeloViewerMainFrm &w, const QStringList &files) {
             // The hand-over is not finished when this call returns, so the event loop has to run
             // before the result is checked.
             w.WMCopyData({lumo::CopyDataUtf16, lumo::utf16Payload(lumo::joinArguments(files))});
             runEvents();
         },
         {"random.dat", "empty.dat", "dir.dat"}},
        // a dropped folder is searched (this one holds nothing), not opened
        {"drop",
         [](TfPeloViewerMainFrm &w, const QStringList &files) { w.WMDropFiles(files); },
         {"random.dat", "empty.dat"}},
    };
    // 700 bytes are more than a header needs, so this file is refused for its contents and not for
    // its size. The formula gives the same bytes on every run: the first four are 11, 84, 157 and
    // 230, which read as a little-endian signed 32-bit number give the -425896949 expected below.
    QByteArray noise(700, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 73 + 11) % 251);
    writeText(home.filePath("batch/random.dat"), noise);
    writeText(home.filePath("batch/empty.dat"), {});
    QDir().mkpath(home.filePath("batch/dir.dat"));
    const QStringList good = {sample("batch/a.dat"), sample("batch/b.dat", "samples/antenna-vswr.dat"),
                              sample("batch/c.dat")};
    // The bad entries stand before the good ones, so a route that stopped at the first failure
    // would open nothing.
    const QStringList batch = {home.filePath("batch/random.dat"),
                               home.filePath("batch/empty.dat"),
                               home.filePath("batch/dir.dat"),
                               good[0],
                               good[1],
                               good[2]};
    for (const auto &route : routes) {
        TfPeloViewerMainFrm &w = start();
        errors.clear();
        details.clear();
        route.open(w, batch);
        EXPECT_EQ(mru(), (QStringList{good[2], good[1], good[0]})) << route.what;
        EXPECT_EQ(w.chartWindows().size(), 3) << route.what;
        ASSERT_EQ(errors.size(), 1) << route.what;
        // The headline counts only real failures: 3 for the dialog and the later start, 2 for the
        // drop. The informative text holds one line per failed file, in the order of the batch.
        EXPECT_EQ(errors[0], QStringLiteral("%1 files could not be opened.").arg(route.failed.size()))
            << route.what;
        const QStringList lines = details[0].split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), route.failed.size()) << route.what << details[0].toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(route.failed[i] + QStringLiteral(": ")))
                << route.what << lines[i].toStdString();
        // The first two failures are the same for every route, so their full wording can be
        // checked here.
        EXPECT_EQ(lines[0], QStringLiteral("random.dat: not a measurement file: its header gives a negative "
                                           "length (-425896949)"))
            << route.what;
        EXPECT_EQ(lines[1],
                  QStringLiteral("empty.dat: not a measurement file: size 0 bytes is smaller than the "
                                 "file header (398 bytes)"))
            << route.what;
    }

    // A recent file that went bad since: its one report, with the reason.
    TfPeloViewerMainFrm &w = start();
    ASSERT_TRUE(w.openFiles({good[0]}));
    w.mnuCloseAll2Click(4);
    // Closed windows are deleted later, and this runs those deletions now. The chart window must
    // be gone, because choosing a recent file that is still open would only show its window and
    // never read the changed file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.chartWindows().isEmpty());
    writeText(good[0], "gone bad");
    errors.clear();
    details.clear();
    w.mruItemClick(0);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Invaild file..") + good[0]});
    EXPECT_EQ(details,
              QStringList{QStringLiteral("a.dat: not a measurement file: size 8 bytes is smaller than "
                                         "the file header (398 bytes)")});
}

TEST_F(DocumentsTest, OpeningAnOpenFileAgainDoesNothing)
{
    TfPeloViewerMainFrm &w = start();
    w.show();
    const QString a = sample("dir/a.dat");
    const QString b = sample("dir/b.dat", "samples/antenna-vswr.dat");
    ASSERT_TRUE(w.openFiles({a, b}));
    ASSERT_EQ(w.chartWindows().size(), 2);
    QWidget *active = w.activeChartWindow();
    EXPECT_EQ(active, w.chartWindows()[1]);
    // Both the folder and the file name change case. Even where no such path exists on disk, the
    // call must succeed, because the file is recognised as one that is already open.
    QString otherCase = a;
    otherCase.replace(QStringLiteral("/dir/a.dat"), QStringLiteral("/DIR/A.DAT"));
    for (const QString &again : {a, otherCase}) {
        EXPECT_TRUE(w.openFiles({again}));
        EXPECT_EQ(w.chartWindows().size(), 2);
        EXPECT_EQ(w.activeChartWindow(), active); // not even activated
        // The order stays b, a: asking for an open file again does not move it to the front.
        EXPECT_EQ(mru(), (QStringList{b, a}));
    }
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(w.chartWindows()[0]->windowTitle(), QStringLiteral("a.dat"));
}

TEST_F(DocumentsTest, DropOfFoldersOpensMeasurementsBelowThemSkippingDotFolders)
{
    TfPeloViewerMainFrm &w = start();
    const QString top = sample("drop/top.DAT");
    const QString nested = sample("drop/sub/deeper/nested.dat", "samples/antenna-vswr.dat");
    sample("drop/.hidden/skipped.dat");
    writeText(home.filePath("drop/readme.txt"), "text");
    const QString single = sample("single.dat");
    // The text file is dropped by itself as well as inside the folder, and is passed over without
    // an error both times. The upper-case ".DAT" counts as a measurement.
    w.WMDropFiles({home.filePath("drop"), home.filePath("drop/readme.txt"), single});
    EXPECT_TRUE(errors.isEmpty());
    QStringList opened = mru();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], single); // the folder's files first, then the single file
    // The order in which a folder is searched is not part of the check, so both lists are sorted
    // before they are compared.
    opened.sort();
    QStringList expected = {top, nested, single};
    expected.sort();
    EXPECT_EQ(opened, expected);
}

TEST_F(DocumentsTest, CopyDataOpensTheNamedFiles)
{
    const QString a = sample("a.dat");
    const QString b = sample("b.dat", "samples/antenna-vswr.dat");
    // Kind 2 carries UTF-16 text and kind 1 code page text, with a bar between file names. An
    // ignored message must leave both the recent files and the errors empty.
    const struct {
        const char *what;
        lumo::CopyDataMessage message;
        QStringList opened; // recent files afterwards, newest first
        int errors;
    } cases[] = {
        {"UTF-16, two files", {2, lumo::utf16Payload(a + "|" + b)}, {b, a}, 0},
        {"code page text", {1, a.toLatin1()}, {a}, 0},
        {"kind 7 is ignored", {7, a.toLatin1()}, {}, 0},
        {"empty payload is ignored", {2, {}}, {}, 0},
        {"blanks after the bar are trimmed", {2, lumo::utf16Payload(a + "|   " + b + "  ")}, {b, a}, 0},
        // the path before the bar keeps its blank: that file does not exist and is reported, the other opens
        {"blank before the bar stays", {2, lumo::utf16Payload(a + " |" + b)}, {b}, 1},
    };
    for (const auto &c : cases) {
        // Each case gets a new window, and the last one is not closed first. The expected lists
        // name only the files of the case itself, so they depend on every start beginning with an
        // empty recent list.
        start();
        errors.clear();
        window->WMCopyData(c.message);
        runEvents();
        EXPECT_EQ(mru(), c.opened) << c.what;
        EXPECT_EQ(errors.size(), c.errors) << c.what;
    }
}

// Chart windows stand in as plain widgets in the MDI area: the menu and the arrangement only see sub-windows.
QList<QMdiSubWindow *> addWindows(TfPeloViewerMainFrm &w, int count)
{
    // The windows are returned in the order they were created, which the tests use as their index.
    // The area wraps each plain widget in a sub-window, and that sub-window is what gets arranged
    // and closed.
    QList<QMdiSubWindow *> subs;
    for (int i = 0; i < count; ++i) {
        auto *chart = new QWidget;
        chart->setWindowTitle(QStringLiteral("chart%1.dat").arg(i + 1));
        QMdiSubWindow *sub = w.mdiArea()->addSubWindow(chart);
        sub->resize(300, 200);
        sub->show();
        subs << sub;
    }
    return subs;
}

QStringList menuTexts(QMenu *menu)
{
    // Turns a menu into text that can be compared in one step: a checked entry gets "*" and a
    // disabled one " (off)", so the active second window reads "chart2.dat*". Hidden entries are
    // left out.
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (action->isVisible())
            texts << action->text() + (action->isChecked() ? "*" : "") +
                         (action->isEnabled() ? "" : " (off)");
    }
    return texts;
}

TEST_F(WindowMenuTest, ListsNoneOrEveryChartWindow)
{
    TfPeloViewerMainFrm &w = start();
    w.resize(1200, 800);
    w.show();
    QMenu *menu = w.windowMenu();
    // The menu is brought up to date by this signal, so emitting it is enough and no popup has to
    // be shown.
    emit menu->aboutToShow();
    EXPECT_EQ(menuTexts(menu), (QStringList{"-Close", "C&lose (off)", "Close All (off)"}));

    const QList<QMdiSubWindow *> subs = addWindows(w, 3);
    w.mdiArea()->setActiveSubWindow(subs[1]);
    emit menu->aboutToShow();
    EXPECT_EQ(menuTexts(menu), (QStringList{"-Close", "C&lose", "Close All", "-Windows", "chart1.dat",
                                            "chart2.dat*", "chart3.dat"}));
    // Opening it again rebuilds the list instead of adding to it; choosing an entry activates its window.
    emit menu->aboutToShow();
    // Four fixed entries, headings included, and three windows make seven; a list that had been
    // appended to would be longer. Index 6 is therefore the third window.
    ASSERT_EQ(menu->actions().size(), 7);
    menu->actions()[6]->trigger();
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), subs[2]);
}

TEST_F(WindowMenuTest, ArrangesAndClosesChartWindows)
{
    TfPeloViewerMainFrm &w = start();
    w.resize(1200, 800);
    w.show();
    const QList<QMdiSubWindow *> subs = addWindows(w, 3);
    // Taken after the window has been sized and shown, since the arrangement fills whatever space
    // the area has by then.
    const QRect area = w.mdiArea()->viewport()->rect();
    for (const auto &[tag, mode] :
         {std::pair{1, lumo::TileMode::Horizontal}, std::pair{2, lumo::TileMode::Vertical}}) {
        w.mnuCloseAll2Click(tag);
        // The expected rectangles come from the arrangement functions themselves. What is checked
        // is that each tag picks the right one and applies it to the windows in creation order.
        const QList<QRect> expected = lumo::tileRects(area, 3, mode);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(subs[i]->geometry(), expected[i]) << tag << " " << i;
    }
    w.mnuCloseAll2Click(0);
    const QList<QRect> cascaded = lumo::cascadeRects(area, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(subs[i]->geometry(), cascaded[i]) << i;
    w.mnuCloseAll2Click(99); // unknown tags do nothing
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 3);

    // Tag 3 closes just the active window, so one is chosen first; tag 4 closes all that remain.
    w.mdiArea()->setActiveSubWindow(subs[0]);
    w.mnuCloseAll2Click(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 2);
    w.mnuCloseAll2Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
}

} // namespace

namespace {

TEST_F(DocumentsTest, RibbonOpenDropDownListsRecentFiles)
{
    TfPeloViewerMainFrm &w = start();
    ASSERT_NE(w.ribbonControls().rcOpen, nullptr);
    EXPECT_EQ(w.ribbonControls().rcOpen->PopupMenu(), w.recentFileMenu());
    EXPECT_EQ(w.ribbonControls().btnWindow->PopupMenu(), w.windowMenu());
    // The "&" in the folder name matters: a single one in a menu text marks the shortcut letter,
    // so the entry has to carry it doubled to show the real path.
    const QString a = sample("R&D/a.dat");
    const QString b = sample("b.dat", "samples/antenna-vswr.dat");
    ASSERT_TRUE(w.openFiles({a, b}));
    QMenu *menu = w.recentFileMenu();
    for (int round = 0; round < 2; ++round) { // refilled, not appended to, each time it opens
        emit menu->aboutToShow();
        ASSERT_EQ(menu->actions().size(), 2);
        EXPECT_EQ(menu->actions()[0]->text(), b);
        EXPECT_EQ(menu->actions()[1]->text(), QString(a).replace("&", "&&"));
    }
    // Choosing the entry of an open file shows its window, restored, and the "Home" page.
    ASSERT_EQ(w.chartWindows().size(), 2);
    QWidget *windowOfA = w.chartWindows()[0];
    // The window is minimised and the ribbon moved to page 0, so that restoring the one and going
    // to page 1 can both be seen.
    windowOfA->parentWidget()->showMinimized();
    w.ribbon()->setTabIndex(0);
    menu->actions()[1]->trigger();
    EXPECT_EQ(w.activeChartWindow(), windowOfA);
    EXPECT_FALSE(windowOfA->parentWidget()->isMinimized());
    EXPECT_EQ(mru(), (QStringList{b, a}));
    EXPECT_EQ(w.ribbon()->TabIndex(), 1);
    // Closed, the same entry opens the file again in a new window.
    windowOfA->parentWidget()->close();
    // Until the postponed deletion has run, the closed window could still count as open, and the
    // entry would show it instead of reading the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w.chartWindows().size(), 1);
    emit menu->aboutToShow();
    menu->actions()[1]->trigger();
    EXPECT_EQ(w.chartWindows().size(), 2);
    // Opening the file anew moves it to the front, unlike the earlier choice that only brought up
    // its window.
    EXPECT_EQ(mru(), (QStringList{a, b}));
}

TEST_F(DocumentsTest, OpenDialogOpensEverySelectedFileInOrder)
{
    TfPeloViewerMainFrm &w = start();
    const QString a = sample("a.dat");
    const QString b = sample("b.dat", "samples/antenna-vswr.dat");
    QStringList filters;
    // An empty optional means the dialog was cancelled. The runner refers to this variable, so
    // assigning a list later changes what the next click returns without setting another runner.
    std::optional<QStringList> answer; // cancelled first
    w.setOpenDialogRunner([&](const QStringList &nameFilters) {
        filters = nameFilters;
        return answer;
    });
    w.ribbon()->setTabIndex(0);
    w.btnOpenClick();
    EXPECT_EQ(filters, (QStringList{"Sweep files (*.dat *.s1p *.s2p *.ts)", "dat file (*.dat)",
                                    "Touchstone files (*.s1p *.s2p *.ts)", "All Files (*.*)"}));
    EXPECT_TRUE(w.chartWindows().isEmpty());
    EXPECT_EQ(w.ribbon()->TabIndex(), 0); // cancelled: nothing changes

    answer = QStringList{a, b};
    w.btnOpenClick();
    ASSERT_EQ(w.chartWindows().size(), 2);
    EXPECT_EQ(w.chartWindows()[0]->windowTitle(), QStringLiteral("a.dat"));
    EXPECT_EQ(w.chartWindows()[1]->windowTitle(), QStringLiteral("b.dat"));
    EXPECT_EQ(mru(), (QStringList{b, a}));
    EXPECT_EQ(w.ribbon()->TabIndex(), 1);
}

TEST_F(DocumentsTest, DialogsStartWhereTheUserLastOpenedAndSavedEvenAfterARestart)
{
    const QString a = sample("measured/a.dat");
    QDir().mkpath(home.filePath("exports"));
    TfPeloViewerMainFrm &w = start();
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.dialogFolders().open, QString());
    w.setOpenDialogRunner([&](const QStringList &) { return std::optional<QStringList>{{a}}; });
    w.btnOpenClick();
    EXPECT_EQ(w.dialogFolders().open, home.filePath("measured"));

    std::vector<lumo::SaveRequest> requests;
    // Notes each request and answers with a path in the export folder, so the second save shows
    // whether the first one's folder was remembered.
    w.commands()->setSaveDialogRunner([&](const lumo::SaveRequest &r) {
        requests.push_back(r);
        return std::optional<QString>(home.filePath("exports/trace.csv"));
    });
    w.commands()->saveMenu().mnuSavecsvfile->trigger(); // nothing saved yet: the dialog's own folder
    // A different kind of save starts in the folder of the previous one: there is one save folder
    // for both.
    w.commands()->saveMenu().mnuSaveimagefile->trigger();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].folder, QString());
    EXPECT_EQ(requests[1].folder, home.filePath("exports"));
    EXPECT_EQ(w.dialogFolders().save, home.filePath("exports"));
    // Closing stores the folders, and the old window is gone before the next start reads them
    // back.
    w.close();
    window.reset();

    TfPeloViewerMainFrm &again = start();
    EXPECT_EQ(again.dialogFolders().open, home.filePath("measured"));
    EXPECT_EQ(again.dialogFolders().save, home.filePath("exports"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST(DialogFolders, OnlyExistingFoldersAreStartedInAndLineBreaksAreNeverStored)
{
    QTemporaryDir home;
    EXPECT_EQ(lumo::DialogFolders::startIn(home.path()), home.path());
    EXPECT_EQ(lumo::DialogFolders::startIn(home.filePath("gone")), QString());
    EXPECT_EQ(lumo::DialogFolders::startIn(QString()), QString());
    // Only the text of the path is split; neither the folder nor the file exists here.
    EXPECT_EQ(lumo::DialogFolders::folderOf(home.filePath("x/y.dat")), home.filePath("x"));

    const QString path = home.filePath("config.ini");
    {
        lumo::IniFile ini(path);
        // Written as it stands, the first folder would end its own line and add a "[Config]"
        // section with a "mode" key. It has to be left out whole, while the second folder is still
        // stored.
        lumo::writeDialogFolders(ini, {home.filePath("a\n[Config]\nmode=0"), home.filePath("b")});
        ASSERT_TRUE(ini.save());
    }
    const lumo::IniFile ini(path);
    const lumo::DialogFolders read = lumo::readDialogFolders(ini);
    EXPECT_EQ(read.open, QString());
    EXPECT_EQ(read.save, home.filePath("b"));
    EXPECT_FALSE(lumo::test::fileContents(path).contains("mode=0"));
}

} // namespace

namespace {

// Records what the main window asks of the marker table.
struct MarkerTableProbe : lumo::MarkerTableLink {
    TfPelochildFrm *frm = nullptr;
    int refills = 0;
    // The table counts as open throughout, so the window has a visible table to keep up to date.
    bool isShown() const override { return true; }
    TfPelochildFrm *ctrlFrm() const override { return frm; }
    void setCtrlFrm(TfPelochildFrm *f) override { frm = f; }
    void showVals() override { ++refills; }
    void MarkerValChanged() override {}
};

TEST_F(WindowMenuTest, MarkerTableEmptiesWhenTheLastChartWindowCloses)
{
    TfPeloViewerMainFrm &w = start();
    w.show();
    MarkerTableProbe probe;
    w.setMarkerTable(&probe);
    ASSERT_TRUE(w.openFiles({sample("a.dat"), sample("b.dat")}));
    // Tag 3 closes the active chart window only.
    w.mnuCloseAll2Click(3); // one of two: the table keeps following the other one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The starting point for the last check: once no chart is left, the table must be refilled
    // again, as clearing its link alone would leave the old values standing.
    const int refillsWithOneLeft = probe.refills;
    EXPECT_NE(probe.frm, nullptr);
    w.mnuCloseAll2Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(probe.frm, nullptr);
    EXPECT_GT(probe.refills, refillsWithOneLeft);
    // The window belongs to the fixture and outlives the probe, so the link is taken away before
    // the probe goes out of scope.
    w.setMarkerTable(nullptr);
}

} // namespace

// Touchstone files open like measurements by every route (here: open, drop of a folder, the recent list and a
// later start's hand-over); "Save" of such a window asks for a ".dat" name instead of writing over the file,
// and "Distance to fault…" on the ribbon opens the distance sweep as a new, unsaved window.
TEST_F(DocumentsTest, TouchstoneFilesOpenSaveAsDatAndGiveADistanceToFaultWindow)
{
    TfPeloViewerMainFrm &w = start();
    QByteArray reflection = "# MHz S RI R 50\n";
    // 201 points from 100 MHz in steps of 4.5 up to 100 + 4.5 * 200 = 1000 MHz, with two
    // alternating reflection values given as real and imaginary part.
    for (int k = 0; k <= 200; ++k)
        reflection += QByteArray::number(100 + 4.5 * k) + (k % 2 ? " 0.1 0.2\n" : " -0.1 0.1\n");
    const QString s1p = home.filePath("feeder.s1p");
    writeText(s1p, reflection);
    const QString s2p = home.filePath("drop/amp.S2P");
    // Each line holds nine numbers: the frequency, then a level in dB and an angle for each of the
    // four parameters of a two-port. The upper-case extension checks that case does not matter
    // when a folder is searched.
    writeText(s2p, "# GHz S DB\n1 -10 0 0 0 0 0 -20 0\n2 -12 0 0 0 0 0 -22 0\n");

    const QByteArray payload = lumo::utf16Payload(s1p);
    w.WMCopyData({2, payload});
    runEvents();
    w.WMDropFiles({home.filePath("drop")});
    runEvents();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString() << details.join('\n').toStdString();
    EXPECT_EQ(mru(), (QStringList{s2p, s1p}));
    ASSERT_EQ(w.chartWindows().size(), 2);
    EXPECT_EQ(w.chartWindows()[0]->windowTitle(), QStringLiteral("feeder.s1p"));
    EXPECT_EQ(w.chartWindows()[1]->windowTitle(), QStringLiteral("amp.S2P"));

    // The ribbon's "Save" on a Touchstone window: a ".dat" name is asked for; cancelled, nothing is written.
    auto *feeder = qobject_cast<TfPelochildFrm *>(w.chartWindows()[0]);
    ASSERT_NE(feeder, nullptr);
    // The other file was opened last, so this window has to be made active before the ribbon acts
    // on it.
    w.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(feeder->parentWidget()));
    std::vector<lumo::SaveRequest> requests;
    w.commands()->setSaveDialogRunner([&](const lumo::SaveRequest &r) {
        requests.push_back(r);
        return std::optional<QString>();
    });
    const QByteArray before = lumo::test::fileContents(s1p);
    w.commands()->ribbon().rcSave->Click();
    ASSERT_EQ(requests.size(), 1u);
    // The proposal stays in the folder of the source file and changes only the extension.
    EXPECT_EQ(requests[0].fileName, home.filePath("feeder.dat"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("Data Files|*.dat"));
    EXPECT_EQ(lumo::test::fileContents(s1p), before);

    // Distance to fault from the ribbon: enabled for this window, the dialog accepted as it stands.
    EXPECT_TRUE(w.commands()->ribbon().rcDistanceToFault->isEnabled());
    // The click below does not return while the dialog is open, so the dialog is accepted from a
    // timer running in its event loop. The timer stops itself first, so it cannot accept a later
    // dialog as well.
    QTimer accept;
    accept.setInterval(5);
    QObject::connect(&accept, &QTimer::timeout, [&accept] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            accept.stop();
            dialog->accept();
        }
    });
    accept.start();
    w.commands()->ribbon().rcDistanceToFault->Click();
    ASSERT_EQ(w.chartWindows().size(), 3);
    auto *dtf = qobject_cast<TfPelochildFrm *>(w.chartWindows()[2]);
    ASSERT_NE(dtf, nullptr);
    EXPECT_EQ(dtf->windowTitle(), QStringLiteral("feeder-dtf"));
    EXPECT_EQ(dtf->lvFile->dataHeader.dtfType, 0);
    // The button follows the active window, which is now the new distance sweep, and it cannot be
    // used on that.
    EXPECT_FALSE(w.commands()->ribbon().rcDistanceToFault->isEnabled());
    // Its "Save" asks for a name too, proposing the window's.
    w.commands()->ribbon().rcSave->Click();
    ASSERT_EQ(requests.size(), 2u);
    // This window has no file yet, so the proposal is a bare name without a folder, unlike the
    // full path proposed for the Touchstone window.
    EXPECT_EQ(requests[1].fileName, QStringLiteral("feeder-dtf.dat"));
    // An unsaved window adds nothing to the recent files, and neither does a cancelled save.
    EXPECT_EQ(mru(), (QStringList{s2p, s1p}));
}
