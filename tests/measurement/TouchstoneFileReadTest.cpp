// Touchstone files are read a chunk at a time: an oversized file is refused before it is read, and a file
// built to make the reader hold far more than its own size is refused within a small bound.
#include "TempFolder.h"
#include "measurement/FileError.h"
#include "measurement/TouchstoneReader.h"
#include "support/MemoryLimit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using lumo::test::TempFolder;

namespace {

constexpr std::uint64_t memoryBound = 64ull << 20;

// In a child process of little memory: 0 when reading `path` is refused with an error that says `says`.
int refusedWithin(std::uint64_t extraBytes, const std::string &path, const std::string &says)
{
    return lumo::test::runWithMemoryLimit(extraBytes, [&] {
        const lumo::TouchstoneResult r = lumo::readTouchstoneFile(path);
        return !r && r.message().find(says) != std::string::npos ? 0 : 1;
    });
}

} // namespace

// Chunks end inside records, inside comments and between the two bytes of a CRLF line end: the file reads as
// the same text does in memory.
TEST(TouchstoneFileRead, ReadsAcrossChunksAsTheTextInMemory)
{
    std::string text = "\xEF\xBB\xBF! long file\r\n# MHz S RI R 50\r\n";
    for (int i = 1; i <= 20000; ++i)
        text += std::to_string(i) + " 0." + std::to_string(i % 97) + " -0.25 ! point " + std::to_string(i) +
                (i % 3 == 0   ? "\r\n"
                 : i % 3 == 1 ? "\n"
                              : "\r");
    TempFolder folder;
    const std::string path = folder.path("long.s1p");
    std::ofstream(path, std::ios::binary) << text;

    const lumo::TouchstoneResult fromFile = lumo::readTouchstoneFile(path);
    const lumo::TouchstoneResult inMemory = lumo::parseTouchstone(text, 1);
    ASSERT_TRUE(fromFile) << fromFile.message();
    ASSERT_TRUE(inMemory) << inMemory.message();
    ASSERT_EQ(fromFile.data->frequencyHz.size(), 20000u);
    EXPECT_EQ(fromFile.data->frequencyHz, inMemory.data->frequencyHz);
    EXPECT_EQ(fromFile.data->s11, inMemory.data->s11);

    // An error names the same line either way.
    std::ofstream(path, std::ios::binary | std::ios::app) << "5 0.1 0\n";
    const lumo::TouchstoneResult late = lumo::readTouchstoneFile(path);
    EXPECT_FALSE(late);
    EXPECT_EQ(late.errorLine, 20003) << late.message();
}

TEST(TouchstoneFileRead, RefusesAnOversizedFileBeforeReadingIt)
{
    if (!lumo::test::addressSpaceLimitWorks)
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    TempFolder folder;
    const std::string path = folder.path("huge.s1p");
    std::ofstream(path, std::ios::binary) << "# MHz S RI\n";
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(lumo::maxTouchstoneBytes + 1)), 0); // sparse
    EXPECT_EQ(refusedWithin(memoryBound, path, "larger than"), 0);
}

// One line of millions of numbers: refused at that line, holding no more than the longest line read.
TEST(TouchstoneFileRead, RefusesALineOfMillionsOfNumbersWithinASmallBound)
{
    if (!lumo::test::addressSpaceLimitWorks)
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    TempFolder folder;
    const std::string path = folder.path("line.s1p");
    {
        std::ofstream out(path, std::ios::binary);
        out << "# MHz S RI\n! one record per line, but not here\n";
        std::string block;
        for (int i = 0; i < (1 << 19); ++i)
            block += "1 ";
        for (int i = 0; i < 24; ++i) // 24 MiB of numbers, on one line
            out << block;
        out << "\n";
    }
    EXPECT_EQ(refusedWithin(memoryBound, path, "line 3: the line is longer than"), 0);
}
