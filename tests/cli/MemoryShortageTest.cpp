// Under a memory limit, a file that needs more memory than there is fails alone: the other files are done and
// the command ends with status 1.
#include "cli/Command.h"
#include "cli/CommandRun.h"
#include "support/MemoryLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <malloc.h>

TEST(MemoryShortage, TheFileThatDoesNotFitFailsAndTheOthersAreDone)
{
    if (!lumo::test::addressSpaceLimitWorks)
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.s1p"));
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
    const int outcome = lumo::test::runWithMemoryLimit(16u << 20, [&] {
        ::mallopt(M_MMAP_THRESHOLD, 1 << 16); // large blocks take new address space, as in a fresh program
        const lumo::test::CommandRun run = lumo::test::runCommand(lumo::cli::runInfo, {large, small, large});
        if (run.status != 1)
            return 1;
        if (run.err.count("large.s1p: not enough memory") != 2)
            return 2;
        if (run.out.count('\n') != 1 || !run.out.contains("small.s1p"))
            return 3;
        return 0;
    });
    EXPECT_EQ(outcome, 0);
}
