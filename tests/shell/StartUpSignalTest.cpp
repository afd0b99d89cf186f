// A termination signal while the program starts, with a box about its configuration open, ends it as a
// signal later would: the box closes, the window closes, and the program leaves nothing of its own behind.
#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

const QString viewer = QStringLiteral(LUMO_BINARY_DIR "/lumo-viewer");
constexpr int generous = 120000; // ms; the machine may be busy

// Whether the process takes SIGTERM itself rather than dying of it.
bool catchesTerminate(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1u;
    }
    return false;
}

} // namespace

TEST(StartUpSignal, ATerminationWhileTheConfigurationBoxIsOpenEndsTheProgramCleanly)
{
    ASSERT_TRUE(QFileInfo(viewer).isExecutable()) << "build lumo-viewer first: " << viewer.toStdString();
    QTemporaryDir home;
    // A pipe cannot be read as a configuration: the start shows a box about it, which no one closes here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.filePath(QStringLiteral("config.ini"))).constData(), 0600), 0);
    const lumo::SingleInstance channel(home.path());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMO_VIEWER_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(viewer, {});
    ASSERT_TRUE(program.waitForStarted(generous));

    // The handler is in place while the box is open; before, the signal would be the default death.
    const QDeadlineTimer deadline(generous);
    while (!catchesTerminate(program.processId()) && !deadline.hasExpired() &&
           program.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(catchesTerminate(program.processId())) << program.readAllStandardError().toStdString();
    QThread::msleep(500); // let the start reach its box

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(generous));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFileInfo::exists(channel.socketPath()));
    EXPECT_FALSE(QFileInfo::exists(channel.lockPath())); // a death by the signal leaves it behind
}
