// A file whose reading needs more memory than there is fails with a reason; nothing is thrown past the load.
// The loads run in a fresh process of this test program, limited right after its start, so that no memory
// freed by earlier tests serves them.
#include "TempFolder.h"
#include "measurement/MeasurementLoad.h"
#include "measurement/SweepFile.h"
#include "measurement/TLVFile.h"
#include "support/MemoryLimit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

using lumo::test::TempFolder;

namespace {

const char *const folderVariable = "LUMO_TEST_MEMORY_SHORTAGE_FOLDER";

} // namespace

// The part run in the fresh process; skipped when the test below did not start it.
TEST(MemoryShortageLoadChild, LoadsUnderALimit)
{
    const char *folder = std::getenv(folderVariable);
    if (!folder)
        GTEST_SKIP()
            << "runs in the process MemoryShortageLoad.AFileThatNeedsMoreMemoryFailsWithAReason starts";
    const std::string large = std::string(folder) + "/large.s1p";
    const std::string small = std::string(folder) + "/small.s1p";
    ::mallopt(M_MMAP_THRESHOLD, 1 << 16);
    lumo::test::limitAddressSpace(16u << 20);
    TLVFile file;
    EXPECT_EQ(lumo::loadMeasurementFile(file, large), std::string(lumo::notEnoughMemoryReason));
    EXPECT_EQ(lumo::readSweepFile(large).error, lumo::notEnoughMemoryReason);
    TLVFile other;
    EXPECT_EQ(lumo::loadMeasurementFile(other, small), std::nullopt);
    EXPECT_EQ(lumo::readSweepFile(small).error, "");
}

TEST(MemoryShortageLoad, AFileThatNeedsMoreMemoryFailsWithAReason)
{
    if (!lumo::test::addressSpaceLimitWorks)
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    TempFolder folder;
    {
        std::ofstream out(folder.path("large.s1p"), std::ios::binary); // its data alone needs tens of MB
        out << "# Hz S RI\n";
        for (int i = 1; i <= 1000000; ++i)
            out << i << " 0.5 0\n";
    }
    std::ofstream(folder.path("small.s1p")) << "# MHz S RI\n100 0.5 0\n200 0.4 0\n";

    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv(folderVariable, folder.path("").c_str(), 1);
        const char *arguments[] = {"test_measurement",
                                   "--gtest_filter=MemoryShortageLoadChild.LoadsUnderALimit", nullptr};
        ::execv("/proc/self/exe", const_cast<char **>(arguments));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the loads ended on a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
