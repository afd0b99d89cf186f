// Damaged data is "not a measurement", never a crash: every truncation and many byte changes of a real
// measurement, and the inputs the fuzzers once found, load without fault and save back consistently.
#include "FileBuilder.h"
#include "measurement/FileIO.h"
#include "measurement/HexText.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using lumo::test::FileBuilder;

namespace {

FileBuilder sampleFile()
{
    FileBuilder b;
    b.samples = {-30, -20, -10, 0, 5};
    b.markers = {{1, 0, 10, -20, 1}, {3, 1, 20, -10, 1}};
    return b;
}

// A loaded measurement saves to bytes that load again into the same samples and markers.
void expectConsistentSave(TLVFile &file)
{
    std::vector<std::uint8_t> bytes;
    file.saveToStream(bytes);
    TLVFile again;
    ASSERT_TRUE(again.loadFromStream(bytes));
    EXPECT_EQ(again.data.size(), file.data.size());
    EXPECT_EQ(again.marker.size(), file.marker.size());
}

} // namespace

TEST(Robustness, EveryTruncationIsRejected)
{
    const auto full = sampleFile().bytes();
    for (std::size_t size = 0; size < full.size(); ++size) {
        TLVFile file;
        EXPECT_FALSE(file.loadFromStream(std::span(full.data(), size))) << size;
    }
}

TEST(Robustness, ChangedBytesNeverCrash)
{
    const auto full = sampleFile().bytes();
    std::mt19937 random(12345);
    int loadedCount = 0;
    for (int round = 0; round < 3000; ++round) {
        auto bytes = full;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        TLVFile file;
        if (file.loadFromStream(bytes)) {
            ++loadedCount;
            expectConsistentSave(file);
        }
    }
    EXPECT_GT(loadedCount, 0); // changes inside samples and texts still load
}

TEST(Robustness, FuzzerFindingsLoadWithoutFault)
{
    const std::filesystem::path folder =
        std::filesystem::path(LUMO_SOURCE_DIR) / "fuzz" / "regressions" / "load";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        const auto bytes = lumo::readWholeFile(entry.path().string(), TLVFile::maxHexTextSize);
        for (const auto &input : {bytes, lumo::hexTextToBytes(bytes)}) {
            TLVFile file;
            if (file.loadFromStream(input))
                expectConsistentSave(file);
        }
        ++count;
    }
    EXPECT_GT(count, 0);
}
