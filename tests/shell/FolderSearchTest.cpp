/*
 * Checks how dropped paths become a list of measurement files, using real folder trees in
 * temporary directories. collectFiles walks a folder and gathers files whatever their extension,
 * isMeasurementPath judges a name by its extension, and measurementFilesOf gives the measurement
 * files for a mix of folders and single files. The trees include dot folders, a missing folder and
 * a link that points back to its own parent.
 */
#include "shell/FolderSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Creates an empty file together with its parent folders. A failed ASSERT_TRUE leaves just this
// helper, so the calling test still runs on.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Directory listing order is not part of what these tests promise, so both sides of a comparison
// are sorted.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(FolderSearch, DropOfFolderFindsMeasurementsInNestedButNotDotFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("drop"));
    // A leading dot hides a folder with its contents but not a file: ".g.dat" is expected,
    // "sub/.hidden/e.dat" is not.
    for (const char *name : {"a.dat", "B.DAT", "notes.txt", "sub/c.Dat", "sub/deeper/d.dat",
                             "sub/.hidden/e.dat", ".git/f.dat", ".g.dat", "sub/noext"})
        touch(root + QLatin1Char('/') + QLatin1String(name));
    touch(dir.filePath(QStringLiteral("single.dat")));
    touch(dir.filePath(QStringLiteral("plain.txt")));

    const QStringList found = measurementFilesOf(
        {root, dir.filePath(QStringLiteral("plain.txt")), dir.filePath(QStringLiteral("single.dat"))});
    // The files of the folder come first, in the folder's order; the single file after them.
    ASSERT_EQ(found.size(), 6);
    EXPECT_EQ(found.last(), dir.filePath(QStringLiteral("single.dat")));
    const QStringList expected = {root + "/.g.dat", root + "/B.DAT", root + "/a.dat", root + "/sub/c.Dat",
                                  root + "/sub/deeper/d.dat"};
    EXPECT_EQ(sorted(found.mid(0, 5)), sorted(expected));

    // Searching a sub-folder alone finds its files and those of its visible sub-folders.
    QStringList all;
    // No extension filter applies here, so "sub/noext" is listed although the drop above left it
    // out.
    collectFiles(root + "/sub", all);
    EXPECT_EQ(sorted(all), sorted({root + "/sub/c.Dat", root + "/sub/deeper/d.dat", root + "/sub/noext"}));
}

TEST(FolderSearch, PlainFilesAndMissingFolders)
{
    QTemporaryDir dir;
    EXPECT_TRUE(measurementFilesOf({dir.filePath("readme.txt")}).isEmpty());
    QStringList list;
    collectFiles(dir.filePath("missing"), list);
    EXPECT_TRUE(list.isEmpty());
    // The last extension decides, in either case. "dat" has no dot and "x.sp" has no port number,
    // so both are refused.
    const struct {
        const char *path;
        bool measurement;
    } cases[] = {{"x.dat", true},      {"x.DaT", true},     {"x.dat.txt", false}, {"dat", false},
                 {"x.data", false},    {"cable.s1p", true}, {"amp.S2P", true},    {"net.ts", true},
                 {"x.s1p.txt", false}, {"x.sp", false}};
    for (const auto &c : cases)
        EXPECT_EQ(isMeasurementPath(QLatin1String(c.path)), c.measurement) << c.path;
}

TEST(FolderSearch, LinkBackToAParentIsNotFollowedForever)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("loop");
    touch(root + "/a.dat");
    // The link makes root/back/a.dat another path to the same file; the walk must end and list
    // a.dat once.
    ASSERT_TRUE(QFile::link(root, root + "/back"));
    QStringList list;
    collectFiles(root, list);
    EXPECT_EQ(list, QStringList{root + "/a.dat"});
}

} // namespace
