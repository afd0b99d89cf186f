#include "platform/FreedMemoryReuse.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumo {

namespace {
constexpr int kHeapBlocksUpTo = 32 * 1024 * 1024;  // larger blocks are mapped and unmapped on their own
constexpr int kKeptFreeHeapTop = 64 * 1024 * 1024; // free space at the heap's top beyond this is handed back
} // namespace

bool keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Either setting alone also stops the library adapting the other, so both are set.
    return mallopt(M_MMAP_THRESHOLD, kHeapBlocksUpTo) == 1 &&
           mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapTop) == 1;
#else
    return false;
#endif
}

} // namespace lumo
