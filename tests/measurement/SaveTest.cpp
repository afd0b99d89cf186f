// Saving: byte-for-byte round trips, marker packing, title encoding and atomic file replacement.
#include "FileBuilder.h"
#include "TempFolder.h"
#include "measurement/FileIO.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

using lumo::test::FileBuilder;
using lumo::test::MarkerRecord;
using lumo::test::TempFolder;

namespace {

// saveToStream appends, so starting from an empty vector makes the result exactly one file. The
// argument is not const because saving also rebuilds the marker list and its count inside the file
// object.
std::vector<std::uint8_t> saved(TLVFile &file)
{
    std::vector<std::uint8_t> bytes;
    file.saveToStream(bytes);
    return bytes;
}

// A measurement in which lost bytes show up: the reserved bytes are not zero, the title mixes
// three-byte UTF-8 characters with ASCII, and every marker record ends in a different value. The
// markers stand in ascending order (1, 4, 15) because saving writes them that way; another order
// would not come back byte for byte.
FileBuilder richFile()
{
    FileBuilder b;
    b.reservedFill = 0x5A;
    b.title = "\xEA\xB8\xB0\xEC\xA7\x80\xEA\xB5\xAD A";
    b.subTitle = "Feeder 2";
    b.samples = {-40.5f, -31.25f, -12.0f, -0.5f, 3.0f};
    b.markers = {{1, 0, 10.5f, -31.25f, 1, 0x11}, {4, 1, 20.25f, -12.0f, 1, 0x22}, {15, 1, 30, 3, 15, 0x33}};
    return b;
}

// A file that cannot be opened reads as empty, so a missing file appears as a mismatch with the
// expected bytes.
std::vector<std::uint8_t> readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(Save, ReproducesTheInputByteForByte)
{
    for (std::uint16_t dtfType : {0, 1, 9}) {
        SCOPED_TRACE(dtfType);
        FileBuilder b = richFile();
        b.dtfType = dtfType;
        const auto input = b.bytes();
        TLVFile file;
        ASSERT_TRUE(file.loadFromStream(input));
        EXPECT_EQ(saved(file), input);
    }
    // The builder's defaults, without the rich content, must round trip as well.
    FileBuilder empty;
    const auto input = empty.bytes();
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(input));
    EXPECT_EQ(saved(file), input);
}

TEST(Save, AppendsToWhatTheStreamHolds)
{
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(richFile().bytes()));
    // Two bytes already in the vector must stay in front, so the total is 2 more than the file
    // alone.
    std::vector<std::uint8_t> bytes{9, 9};
    file.saveToStream(bytes);
    EXPECT_EQ(bytes.size(), 2 + richFile().bytes().size());
    EXPECT_EQ(bytes[0], 9);
}

TEST(Save, PacksTheSlotsThatAreOnInAscendingOrder)
{
    FileBuilder b;
    b.samples = {-1, -2};
    // Slot 7 comes twice and the later record wins; 0 and 16 have no slot and are dropped. After
    // the switches below, slots 7 and 11 are the ones left on.
    b.markers = {{7, 0, 1, -1, 7}, {2, 0, 2, -2, 0}, {7, 1, 3, -3, 2}, {0, 0, 9, 9, 0}, {16, 0, 9, 9, 0}};
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(b.bytes()));
    file.markers[2].use = false; // switched off: not stored
    file.markers[11].use = true; // switched on
    file.markers[11].data.domainX = 42;
    const auto bytes = saved(file);

    // Saving rewrites markerCount and the marker list from the slots, so these checks are valid
    // only after the call to saved above.
    EXPECT_EQ(file.dataTrail.markerCount, 2);
    ASSERT_EQ(file.marker.size(), 2u);
    EXPECT_EQ(file.marker[0].markerIndex, 7);
    EXPECT_EQ(file.marker[0].markerType, 1); // the later duplicate, written once
    EXPECT_EQ(file.marker[1].markerIndex, 11);
    // No record was loaded for slot 11, so its reference is the slot's own number.
    EXPECT_EQ(file.marker[1].reference, 11);
    // 442 bytes without samples and markers, 2 samples of 4 bytes and 2 marker records of 46
    // bytes: 442 + 8 + 92 = 542.
    EXPECT_EQ(bytes.size(), 442u + 8 + 2 * 46);

    TLVFile again;
    ASSERT_TRUE(again.loadFromStream(bytes));
    // len leaves out the first 398 bytes, so here it is 542 - 398 = 144. It has to follow the
    // markers that were written, not the five that were loaded.
    EXPECT_EQ(again.header.len, static_cast<std::int32_t>(bytes.size() - 398));
    EXPECT_EQ(again.markers[11].data.domainX, 42);
    EXPECT_TRUE(again.markers[7].use);
    EXPECT_FALSE(again.markers[2].use);
    EXPECT_EQ(again.markers[2].data.domainX, 0); // the position of a slot that is off is lost
}

// The load accepts the extra bytes because the builder's len covers them. Saving writes just what
// was parsed and a matching len, so the result equals the file built without them.
TEST(Save, DropsBytesAfterTheLastRecord)
{
    FileBuilder b = richFile();
    const auto clean = b.bytes();
    b.trailing = {1, 2, 3};
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(b.bytes()));
    EXPECT_EQ(saved(file), clean);
}

// Each title field holds 64 bytes. 22 characters of 3 bytes make 66, so the cut falls after 21 of
// them, at 63, and one zero byte fills the field; with a leading "a" the same 21 end exactly at
// 64. Blanks around a title are stored as they are and trimmed only when the file is loaded.
TEST(Save, EncodesTitlesAsZeroPaddedUtf8CutAtAWholeCharacter)
{
    const std::string hangul = "\xEA\xB0\x80"; // three bytes in UTF-8
    std::string twentyTwo;
    for (int i = 0; i < 22; ++i)
        twentyTwo += hangul; // 66 bytes
    struct Case {
        std::string text;
        std::string stored;   // bytes at the start of the field
        std::string reloaded; // header2 text after a reload
    };
    const Case cases[] = {
        {"Plain ASCII", "Plain ASCII", "Plain ASCII"},
        {"  blanks around  ", "  blanks around  ", "blanks around"},
        {std::string(64, 'x'), std::string(64, 'x'), std::string(64, 'x')},
        {std::string(70, 'y'), std::string(64, 'y'), std::string(64, 'y')},
        {twentyTwo, twentyTwo.substr(0, 63), twentyTwo.substr(0, 63)},
        {"a" + twentyTwo, ("a" + twentyTwo).substr(0, 64), ("a" + twentyTwo).substr(0, 64)},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TLVFile file;
        ASSERT_TRUE(file.loadFromStream(richFile().bytes()));
        file.header2.title = c.text;
        file.header2.subTitle = c.text;
        const auto bytes = saved(file);
        // The title fills offsets 228 to 291 and the subtitle 292 to 355, which is why the
        // comparison below leaves out 228 to 355.
        for (std::size_t offset : {228u, 292u}) {
            const std::string field(bytes.begin() + offset, bytes.begin() + offset + 64);
            EXPECT_EQ(field.substr(0, c.stored.size()), c.stored);
            EXPECT_EQ(field.find_first_not_of('\0', c.stored.size()), std::string::npos); // zero padding
        }
        const auto original = richFile().bytes();
        // This must stop the test on failure, since the loop below uses one index for both
        // vectors.
        ASSERT_EQ(bytes.size(), original.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i < 228 || i >= 356) {
                ASSERT_EQ(bytes[i], original[i]) << "offset " << i; // nothing beyond the two fields changes
            }
        }
        TLVFile again;
        ASSERT_TRUE(again.loadFromStream(bytes));
        EXPECT_EQ(again.header2.title, c.reloaded);
        EXPECT_EQ(again.header2.subTitle, c.reloaded);
    }
}

// The name is taken from the path saved to, and the bytes on disk must match what the builder
// made. Listing the folder shows that any temporary file used for the replacement is gone.
TEST(SaveToFile, WritesTheFileAndSetsTheName)
{
    TempFolder folder;
    const std::string path = folder.path("out.dat");
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(richFile().bytes()));
    EXPECT_TRUE(file.saveToFile(path));
    EXPECT_EQ(file.fileName, path);
    EXPECT_EQ(readAll(path), richFile().bytes());
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.dat"}); // no temporary file left

    TLVFile reread;
    EXPECT_TRUE(reread.loadFromFile(path));
    EXPECT_EQ(reread.fileName, path);
    EXPECT_EQ(reread.data, file.data);
}

// The error carries the path as the caller gave it and the system's reason, and what() contains
// the path too, so that a message can name the file.
TEST(SaveToFile, ReportsFailuresWithPathAndReason)
{
    TempFolder folder;
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(richFile().bytes()));
    const std::string missingFolder = folder.path("no/such/folder/out.dat");
    try {
        file.saveToFile(missingFolder);
        FAIL() << "no error";
    } catch (const lumo::FileError &error) {
        EXPECT_EQ(error.path(), missingFolder);
        EXPECT_EQ(error.reason(), "No such file or directory");
        EXPECT_NE(std::string(error.what()).find(missingFolder), std::string::npos);
    }
    // path("") is the folder itself with a slash at the end, so the save is aimed at a directory.
    EXPECT_THROW(file.saveToFile(folder.path("")), lumo::FileError); // a folder
}

// An old file of 300 bytes is saved over with one of more than 8000. The write breaks off at 4096
// bytes, and the old content must still be there, with no temporary file beside it.
TEST(SaveToFile, AFailedWriteLeavesTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.path("keep.dat");
    const std::vector<std::uint8_t> old(300, 0x77);
    lumo::writeFileAtomically(path, old);

    FileBuilder big = richFile();
    big.samples.assign(2000, -20.0f); // about 8 KB, more than the limit below
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(big.bytes()));

    // A file size limit makes the write fail part way, like a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. While it is ignored, the write fails with EFBIG
    // instead, which the save reports as file_too_large.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowering just the soft limit lets an unprivileged process raise it again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is kept in a flag and asserted after the limit is restored; a FAIL inside the
    // try block would leave the function with the limit still in force.
    bool threw = false;
    try {
        file.saveToFile(path);
    } catch (const lumo::FileError &error) {
        threw = true;
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
    // Limit and signal handler belong to the whole process, so both go back before the checks, or
    // later tests would run under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"keep.dat"});
}

// Replacing a file by a new one would give it the mode of a newly created file, so the old mode
// has to be carried over for 0640 to survive.
TEST(SaveToFile, KeepsThePermissionsOfTheReplacedFile)
{
    TempFolder folder;
    const std::string path = folder.path("mode.dat");
    lumo::writeFileAtomically(path, std::vector<std::uint8_t>{1});
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    TLVFile file;
    ASSERT_TRUE(file.loadFromStream(richFile().bytes()));
    file.saveToFile(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // st_mode also holds the file type; the mask leaves the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(LoadFromFile, ReportsFilesThatCannotBeRead)
{
    TempFolder folder;
    TLVFile file;
    const std::string missing = folder.path("missing.dat");
    try {
        file.loadFromFile(missing);
        FAIL() << "no error";
    } catch (const lumo::FileError &error) {
        EXPECT_EQ(error.path(), missing);
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
    // The name is set even though the load threw.
    EXPECT_EQ(file.fileName, missing);
    EXPECT_THROW(file.loadFromFile(folder.path("")), lumo::FileError);
}

// Both files are longer than maxMeasurementSize. The first has a len made for the short content,
// so it must be refused even though its beginning is a complete measurement. The second has a len
// that counts the trailing bytes, so it loads, and its 5 samples are unaffected by the excess.
TEST(LoadFromFile, ChecksTheSizeOfTheWholeFile)
{
    TempFolder folder;
    const std::string path = folder.path("long.dat");
    auto bytes = richFile().bytes();
    bytes.resize(TLVFile::maxMeasurementSize + 10,
                 0); // longer than anything a load reads; len does not match
    lumo::writeFileAtomically(path, bytes);
    TLVFile file;
    EXPECT_FALSE(file.loadFromFile(path));

    FileBuilder b = richFile();
    b.trailing.assign(TLVFile::maxMeasurementSize, 0xEE); // len covers the bytes: accepted
    lumo::writeFileAtomically(path, b.bytes());
    EXPECT_TRUE(file.loadFromFile(path));
    EXPECT_EQ(file.data.size(), 5u);
}

// A relative link counts from the folder the link lies in, not from the current directory:
// data/out.dat holding ../real.dat leads to real.dat in the test folder. The save must land in the
// file at the end of the chain, which need not exist yet.
TEST(SaveToFile, WritesThroughSymbolicLinksAndKeepsThem)
{
    struct Case {
        const char *what;
        std::vector<std::pair<std::string, std::string>> links; // link name -> what it holds
        std::string target;                                     // the file the save must land in
    };
    const Case cases[] = {
        {"relative link", {{"out.dat", "data/real.dat"}}, "data/real.dat"},
        {"link in another folder", {{"data/out.dat", "../real.dat"}}, "real.dat"},
        {"chain of links", {{"out.dat", "mid.dat"}, {"mid.dat", "data/real.dat"}}, "data/real.dat"},
        {"link to a file not there yet", {{"out.dat", "data/new.dat"}}, "data/new.dat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ASSERT_EQ(::mkdir(folder.path("data").c_str(), 0755), 0);
        // Both possible targets start with short content of their own, so the 100 bytes written
        // later cannot be mistaken for what was there.
        lumo::writeFileAtomically(folder.path("data/real.dat"), std::vector<std::uint8_t>{1, 2});
        lumo::writeFileAtomically(folder.path("real.dat"), std::vector<std::uint8_t>{3});
        for (const auto &[name, holds] : c.links)
            ASSERT_EQ(::symlink(holds.c_str(), folder.path(name).c_str()), 0);
        // The save goes through the first link listed; further entries are the later steps of a
        // chain.
        const std::string linkPath = folder.path(c.links.front().first);

        const std::vector<std::uint8_t> bytes(100, 0x42);
        lumo::writeFileAtomically(linkPath, bytes);
        struct stat st {};
        // lstat describes the link itself. stat would follow it and could not tell a kept link
        // from a file put in its place.
        ASSERT_EQ(::lstat(linkPath.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(readAll(folder.path(c.target)), bytes);
        // A temporary file could be left beside the link or beside its target, so both folders are
        // searched.
        for (const std::string &sub : {std::string(), std::string("data/")}) {
            for (const auto &entry : std::filesystem::directory_iterator(folder.path(sub)))
                EXPECT_NE(entry.path().extension(), ".tmp") << entry.path(); // no temporary file left
        }
    }
}

// a.dat leads to b.dat and back again, so following the links has to end in an error instead of
// running on. The error names the path passed in, not the link where following stopped.
TEST(SaveToFile, ALinkLoopIsAnError)
{
    TempFolder folder;
    ASSERT_EQ(::symlink("b.dat", folder.path("a.dat").c_str()), 0);
    ASSERT_EQ(::symlink("a.dat", folder.path("b.dat").c_str()), 0);
    try {
        lumo::writeFileAtomically(folder.path("a.dat"), std::vector<std::uint8_t>{1});
        FAIL() << "no error";
    } catch (const lumo::FileError &error) {
        EXPECT_EQ(error.path(), folder.path("a.dat"));
        EXPECT_EQ(error.code(), std::errc::too_many_symbolic_link_levels);
    }
}

// Replacing a device by a new file would destroy its node, so the bytes must go to the device
// itself. /dev/full refuses every write with "no space left", which shows that the system's reason
// reaches the caller.
TEST(SaveToFile, ADeviceIsWrittenInPlaceWithTheSystemReason)
{
    if (::access("/dev/full", W_OK) != 0 || ::access("/dev/null", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/full";
    // Through links in a folder of the test's own, so that a fault replaces a link, never a device.
    TempFolder folder;
    const std::string full = folder.path("full");
    const std::string null = folder.path("null");
    ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
    ASSERT_EQ(::symlink("/dev/null", null.c_str()), 0);
    try {
        lumo::writeFileAtomically(full, std::vector<std::uint8_t>(10, 1));
        FAIL() << "no error";
    } catch (const lumo::FileError &error) {
        EXPECT_EQ(error.path(), full);
        EXPECT_EQ(error.reason(), "No space left on device");
    }
    // /dev/null accepts everything, so this call has to return without an error.
    lumo::writeFileAtomically(null, std::vector<std::uint8_t>(10, 1));
    for (const std::string &link : {full, null}) {
        struct stat st {};
        ASSERT_EQ(::lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    }
    // entries() is sorted, and finding just the two links shows that no temporary file was left
    // next to them.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"full", "null"}));
}
