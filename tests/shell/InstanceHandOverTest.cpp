// Two real processes of the program: a later start hands its files to the first one and ends.
#include "platform/IniFile.h"
#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString viewer = QStringLiteral(LUMO_BINARY_DIR "/lumo-viewer");
constexpr int generous = 120000; // ms; the machine may be busy

// The program in a private folder: its own configuration and its own instance channel.
QProcessEnvironment privateEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMO_VIEWER_HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Starts the program and waits until it has taken the name and listens.
bool waitUntilListening(QProcess &process, const QString &socketPath)
{
    const QDeadlineTimer deadline(generous);
    while (!deadline.hasExpired()) {
        if (QFileInfo::exists(socketPath))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
        process.waitForFinished(50);
    }
    return false;
}

TEST(InstanceHandOver, LaterStartHandsItsFilesToTheFirstAndEnds)
{
    ASSERT_TRUE(QFileInfo(viewer).isExecutable()) << "build lumo-viewer first: " << viewer.toStdString();
    QTemporaryDir home;
    const lumo::SingleInstance channel(home.path());
    const QString feeder = lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"));
    const QString antenna = lumo::test::sourcePath(QStringLiteral("samples/antenna-vswr.dat"));

    QProcess first;
    first.setWorkingDirectory(home.path());
    first.setProcessEnvironment(privateEnvironment(home.path()));
    first.start(viewer, {});
    ASSERT_TRUE(waitUntilListening(first, channel.socketPath()))
        << first.readAllStandardError().toStdString();

    const struct {
        const char *what;
        QStringList arguments;
    } laterStarts[] = {{"two files, the second relative to the later start's folder",
                        {feeder, QStringLiteral("samples/antenna-vswr.dat")}},
                       {"no arguments: activation only", {}}};
    for (const auto &start : laterStarts) {
        QProcess later;
        later.setWorkingDirectory(QFileInfo(antenna).canonicalPath() + QStringLiteral("/.."));
        later.setProcessEnvironment(privateEnvironment(home.path()));
        later.start(viewer, start.arguments);
        ASSERT_TRUE(later.waitForFinished(generous)) << start.what;
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit) << start.what;
        EXPECT_EQ(later.exitCode(), 0) << start.what;
    }
    EXPECT_EQ(first.state(), QProcess::Running);

    // A polite termination closes the first instance's window, which saves its configuration: the files the
    // later start named were opened there, the last one on top, each under its full path.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(generous));
    EXPECT_EQ(first.exitCode(), 0);
    const lumo::IniFile ini(home.filePath(QStringLiteral("config.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("0")),
              QFileInfo(antenna).canonicalFilePath());
    EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("1")), feeder);
    EXPECT_FALSE(ini.valueExists(QStringLiteral("MRU"), QStringLiteral("2")));

    // With the first instance gone, the next start is the first instance itself.
    QProcess next;
    next.setProcessEnvironment(privateEnvironment(home.path()));
    next.start(viewer, {});
    ASSERT_TRUE(waitUntilListening(next, channel.socketPath()));
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(generous));
}

// Reads the program's standard error until it holds text (or the program ends).
QString waitForStandardError(QProcess &process, const QString &text)
{
    QString seen;
    const QDeadlineTimer deadline(generous);
    while (!deadline.hasExpired() && !seen.contains(text) && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        seen += QString::fromLocal8Bit(process.readAllStandardError());
    }
    return seen;
}

TEST(InstanceHandOver, LaterStartOpensItsFilesInAWindowOfItsOwnWhenTheFirstDoesNotAnswer)
{
    ASSERT_TRUE(QFileInfo(viewer).isExecutable()) << "build lumo-viewer first: " << viewer.toStdString();
    QTemporaryDir home;
    const lumo::SingleInstance channel(home.path());
    // A first instance that took the name and accepts connections, but never answers (as one that was
    // stopped).
    QLockFile lock(channel.lockPath());
    ASSERT_TRUE(lock.tryLock(0));
    QLocalServer stopped;
    ASSERT_TRUE(stopped.listen(channel.socketPath()));

    const QString feeder = lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"));
    QProcess later;
    later.setProcessEnvironment(privateEnvironment(home.path()));
    later.start(viewer, {feeder});
    ASSERT_TRUE(later.waitForStarted(generous));
    const QString said = waitForStandardError(later, QStringLiteral("in a window of their own"));
    EXPECT_TRUE(said.contains(QStringLiteral("the running instance does not answer"))) << said.toStdString();
    ASSERT_EQ(later.state(), QProcess::Running) << said.toStdString();
    // The window of its own opened the file: it is the newest recent file once that window has closed.
    QThread::msleep(2000);
    later.terminate();
    ASSERT_TRUE(later.waitForFinished(generous));
    EXPECT_EQ(later.exitCode(), 0);
    const lumo::IniFile ini(home.filePath(QStringLiteral("config.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("0")), feeder);
}

TEST(InstanceHandOver, ATerminationSignalEndsTheProgramEvenWhenTheConfigurationCannotBeSaved)
{
    ASSERT_TRUE(QFileInfo(viewer).isExecutable()) << "build lumo-viewer first: " << viewer.toStdString();
    QTemporaryDir home;
    const lumo::SingleInstance channel(home.path());
    const QString config = home.filePath(QStringLiteral("config.ini"));
    // An existing configuration file larger than what the program may write: its save fails like on a full
    // disk.
    QByteArray old = "[Config]\nmode=1\n[MRU]\n";
    for (int i = 0; i < 40; ++i)
        old += QByteArray::number(i) + "=/nowhere/file-" + QByteArray(100, 'x') + ".dat\n";
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QProcess first;
    first.setProcessEnvironment(privateEnvironment(home.path()));
    first.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{2048, 2048};
        setrlimit(RLIMIT_FSIZE, &small);
    });
    first.start(viewer, {});
    ASSERT_TRUE(waitUntilListening(first, channel.socketPath()))
        << first.readAllStandardError().toStdString();

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(generous)) << "the program did not end";
    const QString said = QString::fromLocal8Bit(first.readAllStandardError());
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 1);
    EXPECT_TRUE(said.contains(config + QStringLiteral(": "))) << said.toStdString();
    QFile kept(config);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    EXPECT_FALSE(QFileInfo::exists(channel.socketPath()));
    EXPECT_FALSE(QFileInfo::exists(channel.lockPath()));
}

} // namespace
