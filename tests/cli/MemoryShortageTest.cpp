// Under a memory limit, a file that needs more memory than there is fails alone: the other files are done and
// the command ends with status 1. The command runs in a fresh process of this test program, limited right
// after its start, so that no memory freed by earlier tests serves the reads.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "support/MemoryLimit.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <malloc.h>

namespace {

const char *const filesVariable = "LUMO_TEST_MEMORY_SHORTAGE_FILES";

} // namespace

// The part run in the fresh process; skipped when the test below did not start it.
TEST(MemoryShortageChild, InfoUnderALimit)
{
    const QStringList files =
        qEnvironmentVariable(filesVariable).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (files.isEmpty())
        GTEST_SKIP()
            << "runs in the process MemoryShortage.TheFileThatDoesNotFitFailsAndTheOthersAreDone starts";
    ::mallopt(M_MMAP_THRESHOLD, 1 << 16);
    lumo::test::limitAddressSpace(16u << 20);
    const lumo::test::CommandRun run = lumo::test::runCommand(lumo::cli::runInfo, files);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.count("large.s1p: not enough memory"), 2) << run.err.toStdString();
    EXPECT_EQ(run.out.count('\n'), 1) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("small.s1p")) << run.out.toStdString();
}

TEST(MemoryShortage, TheFileThatDoesNotFitFailsAndTheOthersAreDone)
{
    if (!lumo::test::addressSpaceLimitWorks)
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.s1p")); // its data alone needs tens of megabytes
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray text = "# Hz S RI\n";
        for (int i = 1; i <= 1000000; ++i)
            text += QByteArray::number(i) + " 0.5 0\n";
        file.write(text);
    }
    const QString small = dir.filePath(QStringLiteral("small.s1p"));
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# MHz S RI\n100 0.5 0\n200 0.4 0\n");
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(filesVariable), QStringList{large, small, large}.join(QLatin1Char('\n')));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MemoryShortageChild.InfoUnderALimit")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
