#include "shell/RecentFileList.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

QString file(int i)
{
    return QStringLiteral("/data/sweep%1.dat").arg(i);
}

TEST(RecentFileList, KeepsTheFiftyNewest)
{
    RecentFileList list;
    for (int i = 1; i <= 51; ++i)
        list.add(file(i));
    ASSERT_EQ(list.count(), 50);
    EXPECT_EQ(list.at(0), file(51));
    EXPECT_EQ(list.at(49), file(2));
    EXPECT_FALSE(list.contains(file(1)));
}

TEST(RecentFileList, ReopeningMovesToTopWithoutDuplicate)
{
    RecentFileList list;
    for (int i = 1; i <= 3; ++i)
        list.add(file(i));
    list.add(QStringLiteral("/DATA/Sweep1.DAT")); // the same file in another letter case
    EXPECT_EQ(list.paths(), (QStringList{"/DATA/Sweep1.DAT", file(3), file(2)}));
}

TEST(RecentFileList, LoadKeepsExistingDistinctFilesInOrder)
{
    const QStringList stored = {file(1), file(2), QStringLiteral("/DATA/SWEEP1.dat"), file(9), file(3)};
    RecentFileList list;
    list.add(file(7));
    list.load(stored, [](const QString &path) { return !path.contains(QLatin1Char('9')); });
    EXPECT_EQ(list.paths(), (QStringList{file(1), file(2), file(3)}));

    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << file(100 + i);
    list.load(many, [](const QString &) { return true; });
    EXPECT_EQ(list.count(), 60); // loading applies no limit; the next open does
    list.add(file(1));
    EXPECT_EQ(list.count(), 50);
}

TEST(RecentFileList, PathsWithLineBreaksAreNeverTaken)
{
    // Each entry is one line of the configuration file: a line break would inject lines of its own.
    const QStringList broken = {QStringLiteral("/data/a\n[Config]\nchartLabelsize=77\nx.dat"),
                                QStringLiteral("/data/b\r.dat"), QStringLiteral("/data/c.dat\n")};
    RecentFileList list;
    list.add(file(1));
    for (const QString &path : broken)
        list.add(path);
    EXPECT_EQ(list.paths(), QStringList{file(1)});
    list.load(broken + QStringList{file(2)}, [](const QString &) { return true; });
    EXPECT_EQ(list.paths(), QStringList{file(2)});
}

} // namespace
