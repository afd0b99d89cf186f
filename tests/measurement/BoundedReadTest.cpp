// Reads take regular files only and never more than the kind of file can hold: a pipe, a device or an
// oversized text is refused with the path and the reason, before it can block or fill the memory.
#include "TempFolder.h"
#include "measurement/FileIO.h"
#include "measurement/TLVFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using lumo::test::TempFolder;

namespace {

// The error a read throws, or nothing.
std::optional<lumo::FileError> errorOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const lumo::FileError &error) {
        return error;
    }
    return std::nullopt;
}

// A pipe that holds some bytes and whose writer is gone: a plain read would take them as the file.
class FilledPipe {
public:
    explicit FilledPipe(const std::string &path) : m_path(path)
    {
        ::mkfifo(path.c_str(), 0600);
        m_keep = ::open(path.c_str(), O_RDWR | O_NONBLOCK); // holds the pipe open without blocking
        const std::string text(64, '0');
        [[maybe_unused]] const auto written = ::write(m_keep, text.data(), text.size());
    }
    ~FilledPipe() { ::close(m_keep); }

private:
    std::string m_path;
    int m_keep = -1;
};

} // namespace

TEST(BoundedRead, RefusesWhatIsNotARegularFile)
{
    TempFolder folder;
    const std::string pipe = folder.path("pipe.txt");
    FilledPipe filled(pipe);
    const struct {
        const char *what;
        std::function<void()> read;
        std::string path;
    } cases[] = {
        {"a pipe as hexadecimal text", [&] { TLVFile().loadFromTextFile(pipe); }, pipe},
        {"a pipe as measurement", [&] { TLVFile().loadFromFile(pipe); }, pipe},
        {"a device as hexadecimal text", [] { TLVFile().loadFromTextFile("/dev/zero"); }, "/dev/zero"},
        {"a device as measurement", [] { TLVFile().loadFromFile("/dev/zero"); }, "/dev/zero"},
    };
    for (const auto &c : cases) {
        const auto error = errorOf(c.read);
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->path(), c.path) << c.what;
        EXPECT_EQ(error->reason(), "not a regular file") << c.what;
    }
    const auto folderError = errorOf([&] { lumo::readWholeFile(folder.path(""), 100); });
    ASSERT_TRUE(folderError);
    EXPECT_EQ(folderError->code(), std::errc::is_a_directory);
}

TEST(BoundedRead, RefusesAFileLargerThanItsKindCanHoldAndNamesTheLimit)
{
    TempFolder folder;
    const std::string path = folder.path("big.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(TLVFile::maxHexTextSize + 1, '0');
    }
    const auto error = errorOf([&] { TLVFile().loadFromTextFile(path); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), std::errc::file_too_large);
    EXPECT_EQ(error->path(), path);
    EXPECT_NE(error->reason().find(std::to_string(TLVFile::maxHexTextSize)), std::string::npos)
        << error->reason();

    // At the limit itself the text is read (and is no measurement: all zero bytes).
    ::truncate(path.c_str(), TLVFile::maxHexTextSize);
    EXPECT_FALSE(TLVFile().loadFromTextFile(path));
    EXPECT_EQ(lumo::readWholeFile(path, TLVFile::maxHexTextSize).size(), TLVFile::maxHexTextSize);
}
