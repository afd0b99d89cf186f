// Replacing files: links are followed only where following them is safe, devices stay devices, and a
// process that ends while it writes leaves no temporary file behind.
#include "measurement/FileReplacement.h"
#include "TempFolder.h"
#include "measurement/FileError.h"
#include "measurement/FileIO.h"
#include "measurement/OutputLinks.h"
#include "measurement/TemporaryFileNames.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using lumo::test::TempFolder;

namespace {

// A file that can't be opened also gives an empty vector, so an empty result doesn't prove that
// the file exists.
std::vector<std::uint8_t> readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Made-up owners and modes let the link rule be tested without root or real files; the other
// members stay zero.
struct stat statOf(uid_t uid, mode_t mode)
{
    struct stat st {};
    st.st_uid = uid;
    st.st_mode = mode;
    return st;
}

// Runs body in a child process and answers how it ended (as waitpid reports it).
template <typename Body>
int inChild(Body body)
{
    // The child leaves through _exit, which runs no exit handlers and no destructors of the
    // objects copied from the parent, so it can't remove the parent's temporary folder.
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(OutputLinks, AreFollowedInASharedFolderOnlyWhenTheWriterOrTheFolderOwnerMadeThem)
{
    // Three different users, so that each case shows whose ownership decided the answer.
    const uid_t me = 1000, owner = 2000, other = 3000;
    // A link is refused only when three things meet: the folder is sticky, others may write to it,
    // and the link belongs to neither the writer nor the folder's owner. The first three cases
    // each lack one of the folder conditions, so even a stranger's link is followed. Mode 0703 has
    // no group write bit, which shows that the bit for others is enough.
    const struct {
        const char *what;
        mode_t folderMode;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"private folder, someone else's link", S_IFDIR | 0755, other, true},
        {"sticky folder only the owner writes", S_IFDIR | S_ISVTX | 0755, other, true},
        {"folder everyone writes, not sticky", S_IFDIR | 0777, other, true},
        {"shared folder, the writer's own link", S_IFDIR | S_ISVTX | 0777, me, true},
        {"shared folder, the folder owner's link", S_IFDIR | S_ISVTX | 0777, owner, true},
        {"shared folder, someone else's link", S_IFDIR | S_ISVTX | 0777, other, false},
        {"shared folder writable by others only", S_IFDIR | S_ISVTX | 0703, other, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lumo::mayFollowLink(statOf(c.linkOwner, S_IFLNK | 0777), statOf(owner, c.folderMode), me),
                  c.followed);
    }
}

TEST(OutputLinks, SomeoneElsesLinkInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a link of another user needs root";
    TempFolder folder;
    const std::string shared = folder.path("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    // The umask can strip bits from the mode given to mkdir, so chmod sets the sticky and write
    // bits exactly.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string precious = folder.path("precious.txt");
    const std::vector<std::uint8_t> old{'k', 'e', 'e', 'p'};
    lumo::writeFileAtomically(precious, old);

    // A planted link of another user: writing to it must not replace the file it names.
    const std::string planted = shared + "/out.csv";
    ASSERT_EQ(::symlink(precious.c_str(), planted.c_str()), 0);
    // lchown changes the owner of the link itself; chown would follow it and change precious.txt
    // instead.
    ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
    try {
        lumo::writeFileAtomically(planted, std::vector<std::uint8_t>{'n', 'e', 'w'});
        FAIL() << "the link was followed";
    } catch (const lumo::FileError &error) {
        // The error names the path the caller asked for, not the file behind the link.
        EXPECT_EQ(error.path(), planted);
        EXPECT_EQ(error.code(), std::errc::permission_denied);
    }
    EXPECT_EQ(readAll(precious), old);

    // The writer's own link there is followed, and stays a link.
    const std::string own = shared + "/mine.csv";
    // This process made both the folder and the link, so here the writer and the folder's owner
    // are the same user; the table of cases above tells the two apart.
    ASSERT_EQ(::symlink(precious.c_str(), own.c_str()), 0);
    lumo::writeFileAtomically(own, std::vector<std::uint8_t>{'n', 'e', 'w'});
    EXPECT_EQ(readAll(precious), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
    struct stat st {};
    // lstat looks at the link itself. Had the write replaced the link with a regular file, S_ISLNK
    // would fail here.
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(FileReplacement, ADeviceNodeStaysADevice)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    TempFolder folder;
    const std::string node = folder.path("null");
    // Character device 1, 3 is the null device on Linux, so the bytes written below are discarded.
    ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    // The target is relative and is resolved from the link's own folder, so it names the node made
    // above.
    ASSERT_EQ(::symlink("null", folder.path("link").c_str()), 0);
    for (const std::string &path : {node, folder.path("link")}) {
        SCOPED_TRACE(path);
        lumo::FileReplacement file(path);
        // A device has to be written through its node: renaming a finished temporary file over it
        // would leave a regular file there.
        EXPECT_TRUE(file.inPlace());
        file.write(std::vector<std::uint8_t>(5000, 1));
        file.commit();
        struct stat st {};
        // The node is checked in both rounds, also when the write went through the link.
        ASSERT_EQ(::stat(node.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"link", "null"}));
}

TEST(FileReplacement, WritesInPiecesAndReplacesOnlyOnCommit)
{
    TempFolder folder;
    const std::string path = folder.path("out.pdf");
    lumo::writeFileAtomically(path, std::vector<std::uint8_t>{9});
    {
        lumo::FileReplacement file(path);
        file.write(std::vector<std::uint8_t>{1, 2});
        file.write(std::vector<std::uint8_t>{3});
        // Both pieces have been written by now, yet a reader of the path still sees the old
        // content until commit.
        EXPECT_EQ(readAll(path), std::vector<std::uint8_t>{9});
        file.commit();
    }
    EXPECT_EQ(readAll(path), (std::vector<std::uint8_t>{1, 2, 3}));
    {
        // Destroyed without a commit, the replacement must leave the earlier content in place and,
        // as the folder listing below checks, no temporary file.
        lumo::FileReplacement dropped(path);
        dropped.write(std::vector<std::uint8_t>{4});
    }
    EXPECT_EQ(readAll(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.pdf"});
}

TEST(FileReplacement, AKilledWriterLeavesNoTemporaryFile)
{
    TempFolder folder;
    // O_TMPFILE opens a file that has no name in the folder. The kernel frees it when its last
    // descriptor closes, however the process ends, and the test depends on that; file systems
    // without support fail the open and skip the test.
    const int probe = ::open(folder.path("").c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the file system of the temporary folder has no nameless files";
    ::close(probe);
    const std::string path = folder.path("out.csv");
    lumo::writeFileAtomically(path, std::vector<std::uint8_t>{9});
    // SIGKILL can't be caught, so neither a destructor nor a signal handler gets to clean up in
    // the child, and the write is cut off before any commit.
    const int status = inChild([&] {
        lumo::FileReplacement file(path);
        file.write(std::vector<std::uint8_t>(1 << 20, 7));
        ::kill(::getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readAll(path), std::vector<std::uint8_t>{9});
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.csv"});
}

TEST(TemporaryFileNames, ATerminationSignalRemovesTheKeptNamesAndStillEndsTheProcess)
{
    TempFolder folder;
    const std::string kept = folder.path(".out.csv.1.tmp");
    const std::string forgotten = folder.path(".out.csv.2.tmp");
    // Each signal gets a fresh child, so the handlers and the list of kept names never touch the
    // test process or the next round.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const int status = inChild([&] {
            lumo::temporaryFileNames::removeOnTerminationSignals();
            for (const std::string &name : {kept, forgotten})
                ::close(::open(name.c_str(), O_WRONLY | O_CREAT, 0600));
            lumo::temporaryFileNames::keep(kept.c_str());
            // keep returns what forget needs to drop the name again. This file must outlive the
            // signal, which shows that only names still kept are removed.
            lumo::temporaryFileNames::forget(lumo::temporaryFileNames::keep(forgotten.c_str()));
            ::raise(signal);
            ::_exit(3); // not reached: the signal ends the process
        });
        // Had the signal been swallowed, the child would have reached _exit(3) and this would be
        // false.
        ASSERT_TRUE(WIFSIGNALED(status));
        // The parent must see the original signal as the cause of death, not an ordinary exit
        // after the cleanup.
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{".out.csv.2.tmp"});
        ::unlink(forgotten.c_str());
    }
}

} // namespace
