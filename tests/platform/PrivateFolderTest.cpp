// The folder of the single-instance channel: only a real folder of the user, closed to everybody else, is
// fit.
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumo;

namespace {

constexpr uint me = 1000;
constexpr uint other = 1001;

TEST(PrivateFolder, OnlyARealFolderOfTheUserClosedToOthersIsFit)
{
    const struct {
        const char *what;
        FolderStatus status;
        const char *problem; // a word of the reason; nullptr: fit
    } cases[] = {
        {"own folder, 0700", {true, true, me, 0700}, nullptr},
        {"own folder, 0500", {true, true, me, 0500}, nullptr},
        {"made first by another user",
         {true, true, other, 0700},
         "belongs to user id 1001, not to user id 1000"},
        {"another user's open folder", {true, true, other, 0777}, "belongs to user id 1001"},
        {"own folder open to the group", {true, true, me, 0750}, "mode 750"},
        {"own folder open to everybody", {true, true, me, 01777}, "mode 777"},
        {"a link or a file", {true, false, me, 0700}, "not a folder"},
        {"missing", {false, false, 0, 0}, "does not exist"},
    };
    for (const auto &c : cases) {
        const auto problem = privateFolderProblem(QStringLiteral("/run/x"), c.status, me);
        if (!c.problem) {
            EXPECT_FALSE(problem) << c.what << ": " << problem->toStdString();
            continue;
        }
        ASSERT_TRUE(problem) << c.what;
        EXPECT_TRUE(problem->contains(QLatin1String(c.problem))) << c.what << ": " << problem->toStdString();
        EXPECT_TRUE(problem->startsWith(QStringLiteral("/run/x "))) << c.what;
    }
}

TEST(PrivateFolder, MissingFolderIsMadePrivateAnExistingOneIsCheckedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("cache/lumo-viewer"));
    EXPECT_FALSE(preparePrivateFolder(made));
    const FolderStatus status = folderStatus(made);
    EXPECT_TRUE(status.isDirectory);
    EXPECT_EQ(status.owner, currentUserId());
    EXPECT_EQ(status.mode & 0777, 0700u);

    // Someone else's choice of mode is not quietly changed: the folder is refused.
    const QString open = dir.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkdir(open));
    QFile::setPermissions(open, QFile::Permissions(0x7755));
    const auto openProblem = preparePrivateFolder(open);
    ASSERT_TRUE(openProblem);
    EXPECT_TRUE(openProblem->contains(QStringLiteral("open to other users"))) << openProblem->toStdString();
    EXPECT_EQ(folderStatus(open).mode & 0777, 0755u);

    // A link to a private folder is no private folder (its target could be swapped).
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(made, link));
    EXPECT_TRUE(preparePrivateFolder(link));

    // The same folder checked for another user id is refused: the owner logic, as a second account sees it.
    const auto foreign = preparePrivateFolder(made, currentUserId() + 1);
    ASSERT_TRUE(foreign);
    EXPECT_TRUE(foreign->contains(QStringLiteral("belongs to user id"))) << foreign->toStdString();
}

} // namespace
