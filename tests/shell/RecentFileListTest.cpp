#include "shell/RecentFileList.h"

#include "platform/IniFile.h"
#include "render/TRenderOption.h"
#include "shell/MainConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumo;

namespace {

QString file(int i)
{
    return QStringLiteral("/data/sweep%1.dat").arg(i);
}

bool anyFile(const QString &)
{
    return true;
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

// Two instances of the program started alone load the same list, open a file each, and save in turn: the
// second save keeps what the first stored since, after its own files; what a list let go stays out.
TEST(RecentFileList, MergesWhatAnotherInstanceStoredSinceTheLoad)
{
    RecentFileList first;
    RecentFileList second;
    first.load({file(1), file(2)}, anyFile);
    second.load({file(1), file(2)}, anyFile);
    first.add(file(3));
    second.add(file(4));
    first.mergeStored({file(1), file(2)}, anyFile);
    EXPECT_EQ(first.paths(), (QStringList{file(3), file(1), file(2)}));
    second.mergeStored(first.paths(), anyFile);
    EXPECT_EQ(second.paths(), (QStringList{file(4), file(1), file(2), file(3)}));

    RecentFileList gone;
    gone.load({file(1), file(5)}, [](const QString &path) { return path != file(5); });
    gone.mergeStored({file(1), file(5), file(6)}, [](const QString &path) { return path != file(6); });
    EXPECT_EQ(gone.paths(), (QStringList{file(1)})); // 5 was let go at the load, 6 is no file

    RecentFileList full;
    for (int i = 1; i <= RecentFileList::maxCount; ++i)
        full.add(file(i));
    full.mergeStored({file(100)}, anyFile);
    EXPECT_EQ(full.count(), RecentFileList::maxCount);
    EXPECT_FALSE(full.contains(file(100)));
}

TEST(RecentFileList, SavingTheConfigurationKeepsAnotherInstancesRecentFiles)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config.ini"));
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files << dir.filePath(QStringLiteral("sweep%1.dat").arg(i));
        QFile f(files.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TRenderOption options;
    options.init();
    RecentFileList seed;
    seed.add(files[0]);
    ASSERT_TRUE(saveConfig(config, {options, seed}));

    RecentFileList first;
    RecentFileList second;
    loadConfig(config, {options, first});
    loadConfig(config, {options, second});
    first.add(files[1]);
    second.add(files[2]);
    ASSERT_TRUE(saveConfig(config, {options, first}));
    ASSERT_TRUE(saveConfig(config, {options, second}));

    RecentFileList reloaded;
    loadConfig(config, {options, reloaded});
    EXPECT_EQ(reloaded.paths(), (QStringList{files[2], files[0], files[1]}));
}
