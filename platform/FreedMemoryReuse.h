#pragma once
// How the programs' allocator treats memory that is freed: kept for the next use rather than handed back to
// the system at once.
//
// By default the C library hands a freed block of a few hundred kilobytes back to the system as soon as the
// free space at the top of the heap passes a threshold it adapts as the program runs. A measurement holds
// its samples and two traces (up to 1.3 MB for 65,535 samples); closing a chart window frees them and the
// next file's load then faults the same amount of fresh memory in again, page by page, which costs more than
// reading and converting the samples. Called once at the start of each program (lumo-viewer, lumo-cli and
// the benchmarks that time what they do), this fixes the thresholds where the library's own adaptation would
// end up: blocks up to 32 MiB come from the heap, and free space at its top is kept up to 64 MiB.

namespace lumo {

// Sets the thresholds; false where the allocator takes no such settings (another C library, a sanitizer's
// allocator), which then keeps its own behaviour.
bool keepFreedMemoryForReuse();

} // namespace lumo
