#include "platform/FreedMemoryReuse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)

struct HeapState {
    std::size_t heap;   // bytes the heap holds from the system
    std::size_t mapped; // bytes of blocks mapped on their own
};

HeapState heapState()
{
    const struct mallinfo2 info = mallinfo2();
    return {info.arena, info.hblkhd};
}

std::vector<void *> allocateTouched(const std::vector<std::size_t> &sizes)
{
    std::vector<void *> blocks;
    for (std::size_t size : sizes) {
        blocks.push_back(std::malloc(size));
        std::memset(blocks.back(), 1, size);
    }
    return blocks;
}

void freeAll(const std::vector<void *> &blocks)
{
    for (void *block : blocks)
        std::free(block);
}

// Blocks such as a measurement's samples and traces, and a large image, come from the heap; once freed the
// heap keeps their memory, and the same blocks taken again fit into it.
TEST(FreedMemoryReuseTest, FreedBlocksStayWithTheHeapForTheNextUse)
{
    if (!lumo::keepFreedMemoryForReuse())
        GTEST_SKIP() << "this allocator takes no thresholds";
    const std::vector<std::vector<std::size_t>> cases = {
        {262140, 524280, 524280}, // samples and both traces of 65,535 samples
        {24u << 20},              // a 4K chart image is about this size
    };
    for (const auto &sizes : cases) {
        SCOPED_TRACE(sizes.front());
        const HeapState before = heapState();
        const std::vector<void *> first = allocateTouched(sizes);
        const HeapState taken = heapState();
        EXPECT_EQ(taken.mapped, before.mapped) << "a block was mapped on its own";
        freeAll(first);
        const HeapState freed = heapState();
        EXPECT_EQ(freed.heap, taken.heap) << "the heap handed memory back";
        freeAll(allocateTouched(sizes));
        EXPECT_EQ(heapState().heap, taken.heap) << "the blocks did not fit into the kept memory";
    }
}

#endif

} // namespace
