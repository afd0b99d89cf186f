// The built lumo-cli as a process: the commands that draw run from its drawing module, found next to the
// program as it is laid out in the build tree; without the module they fail with a clear message while the
// other commands still work, and those never load Qt's GUI library.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProcessRun {
    int status;
    QString out;
    QString err;
};

ProcessRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, QStringLiteral("did not finish")};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString builtProgram = QStringLiteral(LUMO_BINARY_DIR "/lumo-cli");
const QString dtf = lumo::test::sourcePath(QStringLiteral("samples/feeder-dtf.dat"));

// The built program copied alone into a folder of its own, without the module beside it.
QString programWithoutModule(const QTemporaryDir &dir)
{
    const QString copy = dir.filePath(QStringLiteral("bin/lumo-cli"));
    QDir(dir.path()).mkpath(QStringLiteral("bin"));
    const QString real = QFileInfo(builtProgram).canonicalFilePath();
    if (!QFile::copy(real, copy) || !QFile::setPermissions(copy, QFile::permissions(real)))
        return {};
    return copy;
}

} // namespace

TEST(DrawingModule, DrawingCommandsRunFromTheBuiltProgram)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    const ProcessRun image =
        runProgram(builtProgram, {QStringLiteral("image"), dtf, QStringLiteral("-o"), png,
                                  QStringLiteral("--size"), QStringLiteral("320x200")});
    ASSERT_EQ(image.status, 0) << image.err.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(320, 200));

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const ProcessRun report =
        runProgram(builtProgram, {QStringLiteral("report"), dtf, QStringLiteral("-o"), pdf});
    ASSERT_EQ(report.status, 0) << report.err.toStdString();
    EXPECT_TRUE(lumo::test::fileContents(pdf).startsWith("%PDF-"));
}

TEST(DrawingModule, WithoutTheModuleDrawingCommandsFailClearlyAndTheOthersWork)
{
    QTemporaryDir dir;
    const QString program = programWithoutModule(dir);
    ASSERT_FALSE(program.isEmpty());

    for (const QString &command : {QStringLiteral("image"), QStringLiteral("report")}) {
        const QString output = dir.filePath(command + QStringLiteral(".out"));
        const ProcessRun r = runProgram(program, {command, dtf, QStringLiteral("-o"), output});
        EXPECT_EQ(r.status, 1) << command.toStdString();
        EXPECT_TRUE(r.err.startsWith(
            QStringLiteral("lumo-cli: %1: the module that draws charts cannot be loaded: ").arg(command)))
            << r.err.toStdString();
        // It names the file it looked for, beside the program and not in the current folder.
        EXPECT_TRUE(r.err.contains(dir.path() + QStringLiteral("/lib/")) &&
                    r.err.contains(QStringLiteral(".so")))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }

    const ProcessRun info = runProgram(program, {QStringLiteral("info"), dtf});
    EXPECT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.startsWith(QStringLiteral("{\"file\":"))) << info.out.toStdString();
    const ProcessRun help = runProgram(program, {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("  image ")));
}

TEST(DrawingModule, CommandsThatDrawNothingLoadNoGuiLibrary)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs")); // the loader lists what it loads
    const QStringList commands[] = {
        {QStringLiteral("info"), dtf},
        {QStringLiteral("check"), dtf},
        {QStringLiteral("csv"), dtf, QStringLiteral("-o"), dir.filePath(QStringLiteral("a.csv"))},
        {QStringLiteral("sites"), dtf, QStringLiteral("-o"), dir.filePath(QStringLiteral("a.geojson"))},
        {QStringLiteral("--version")},
    };
    for (const QStringList &arguments : commands) {
        const ProcessRun r = runProgram(builtProgram, arguments, environment);
        EXPECT_NE(r.status, -1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("libQt6Core.so"))) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("libQt6Gui.so"))) << arguments.join(u' ').toStdString();
    }
}
