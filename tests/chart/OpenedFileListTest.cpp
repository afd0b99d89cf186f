// The program-wide list of open files: case-insensitive lookup, removal by name and by window.
#include "chart/OpenedFileList.h"

#include <gtest/gtest.h>

namespace {
TfPelochildFrm *fakeWindow(int n)
{
    // Only the address is compared; the list never dereferences it.
    return reinterpret_cast<TfPelochildFrm *>(static_cast<quintptr>(0x1000 * n));
}
} // namespace

TEST(OpenedFileList, LooksUpWithoutRegardToCaseAndRemoves)
{
    lumo::OpenedFileList list;
    list.add("/data/Feeder.dat", fakeWindow(1));
    list.add("/data/other.dat", fakeWindow(2));
    EXPECT_EQ(list.windowOf("/DATA/feeder.DAT"), fakeWindow(1));
    EXPECT_EQ(list.indexOf("/data/other.dat"), 1);
    EXPECT_EQ(list.windowOf("/data/missing.dat"), nullptr);

    EXPECT_TRUE(list.remove("/data/FEEDER.dat"));
    EXPECT_FALSE(list.remove("/data/feeder.dat"));
    EXPECT_EQ(list.count(), 1);

    list.add("/data/a.dat", fakeWindow(2));
    list.removeWindow(fakeWindow(2));
    EXPECT_EQ(list.count(), 0);
}
