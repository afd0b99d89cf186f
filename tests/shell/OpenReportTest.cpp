// The one report of a command that opened several files.
#include "shell/OpenReport.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

QList<OpenFailure> failures(int count)
{
    // Paths run from /data/f0.dat up to one below count, all with the same reason, so a test can
    // tell entries apart only by file name.
    QList<OpenFailure> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("/data/f%1.dat").arg(i), QStringLiteral("not a measurement file")});
    return list;
}

TEST(OpenReport, ListsEachFileWithItsReasonUnderOneText)
{
    // With no failures there is no report at all, which is why the later cases assert the result
    // before dereferencing it.
    EXPECT_FALSE(openReport({}));

    const auto one = openReport({{{"/data/a.dat", "No such file or directory"}}});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->text, QStringLiteral("Invaild file../data/a.dat"));
    EXPECT_EQ(one->informative, QStringLiteral("a.dat: No such file or directory"));

    // Failures from /x and /y share one list: each line carries only the file name and its reason,
    // in the order given, and no line break follows the last.
    const auto three = openReport({{{"/x/random.dat", "not a measurement file"},
                                    {"/x/dir.dat", "not a regular file"},
                                    {"/y/empty.dat", "not a measurement file"}}});
    ASSERT_TRUE(three);
    EXPECT_EQ(three->text, QStringLiteral("3 files could not be opened."));
    EXPECT_EQ(three->informative, QStringLiteral("random.dat: not a measurement file\n"
                                                 "dir.dat: not a regular file\n"
                                                 "empty.dat: not a measurement file"));
}

TEST(OpenReport, ALongListIsCutAndFilesNeverTriedAreCounted)
{
    // Five failures past the limit give maxListedFailures lines plus one closing line for the
    // rest, while the headline still counts them all.
    const auto many = openReport({failures(maxListedFailures + 5)});
    ASSERT_TRUE(many);
    EXPECT_EQ(many->text, QStringLiteral("%1 files could not be opened.").arg(maxListedFailures + 5));
    const QStringList lines = many->informative.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), maxListedFailures + 1);
    EXPECT_EQ(lines.back(), QStringLiteral("... and 5 more files that could not be opened."));

    // One failure plus 40 files never tried makes the 41 of the headline; 1000 is the queue limit
    // quoted in the closing sentence.
    const auto dropped = openReport({failures(1), 40, 1000});
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->text, QStringLiteral("41 files could not be opened."));
    EXPECT_TRUE(dropped->informative.endsWith(
        QStringLiteral("40 more files were not opened: more than 1000 files were waiting to open.")))
        << dropped->informative.toStdString();
}

} // namespace
