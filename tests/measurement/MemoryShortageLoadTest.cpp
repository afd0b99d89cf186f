// A file whose reading needs more memory than there is fails with a reason; nothing is thrown past the load.
#include "TempFolder.h"
#include "measurement/MeasurementLoad.h"
#include "measurement/SweepFile.h"
#include "measurement/TLVFile.h"
#include "support/MemoryLimit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <malloc.h>

using lumo::test::TempFolder;

namespace {

// A Touchstone file of the most frequencies read: its data alone needs tens of megabytes.
std::string writeLargeTouchstone(const TempFolder &folder)
{
    const std::string path = folder.path("large.s1p");
    std::ofstream out(path, std::ios::binary);
    out << "# Hz S RI\n";
    std::string text;
    for (int i = 1; i <= 1000000; ++i)
        text += std::to_string(i) + " 0.5 0\n";
    out << text;
    return path;
}

} // namespace

TEST(MemoryShortageLoad, AFileThatNeedsMoreMemoryFailsWithAReason)
{
    if (!lumo::test::addressSpaceLimitWorks)
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    TempFolder folder;
    const std::string large = writeLargeTouchstone(folder);
    const std::string small = folder.path("small.s1p");
    std::ofstream(small) << "# MHz S RI\n100 0.5 0\n200 0.4 0\n";

    const int status = lumo::test::runWithMemoryLimit(16u << 20, [&] {
        ::mallopt(M_MMAP_THRESHOLD, 1 << 16); // large blocks take new address space, as in a fresh program
        TLVFile file;
        const std::optional<std::string> why = lumo::loadMeasurementFile(file, large);
        if (why != lumo::notEnoughMemoryReason)
            return 1;
        if (lumo::readSweepFile(large).error != lumo::notEnoughMemoryReason)
            return 2;
        TLVFile other;
        if (lumo::loadMeasurementFile(other, small) || lumo::readSweepFile(small).error != "")
            return 3;
        return 0;
    });
    EXPECT_EQ(status, 0);
}
