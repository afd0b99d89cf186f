// The program started to time its start-up: it ends by itself once the first chart has been painted, and
// leaves its configuration as it found it.
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString viewer = QStringLiteral(LUMO_BINARY_DIR "/lumo-viewer");
constexpr int generous = 120000; // ms; the machine may be busy

TEST(QuitAfterFirstPaint, EndsAfterTheFirstChartWithTheConfigurationUntouched)
{
    ASSERT_TRUE(QFileInfo(viewer).isExecutable()) << "build lumo-viewer first: " << viewer.toStdString();
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config.ini"));
    // A configuration the program would rewrite on closing: recent files, and a theme it writes back in full.
    const QByteArray before = "[Config]\nmode=1\n[MRU]\n0=/nowhere/old.dat\n";
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const QDateTime modified = QFileInfo(config).lastModified();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMO_VIEWER_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LUMO_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    QProcess process;
    process.setWorkingDirectory(home.path());
    process.setProcessEnvironment(env);
    process.start(viewer, {lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"))});
    ASSERT_TRUE(process.waitForFinished(generous)) << "the program did not end by itself";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(lumo::test::fileContents(config), before);
    EXPECT_EQ(QFileInfo(config).lastModified(), modified);
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("config.ini*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("config.ini")});
}

} // namespace
