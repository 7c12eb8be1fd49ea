#pragma once

#include <malloc.h>

namespace merrimix {

/// Pictures come and go by the megabyte: each block of a quarter of a megabyte or more is mapped on
/// its own and given back when it goes, rather than left in the heap for the next, which may never
/// come. And the threads share two heaps between them: each thread that rasterises, reads or writes
/// drawings would otherwise have a heap of its own, whose free end is never given back, some 2 MiB
/// in all; with a second heap beside the first, threads that rasterise a scene together seldom wait
/// for each other. The app does this first thing, and so does whatever measures the app's memory.
inline void arrangeHeap() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
}

/// What the heap holds free, in whole pages, goes back to the system: the many small blocks of a
/// scene left behind, its symbols and small drawings, which would otherwise stay with the app.
inline void giveBackFreeHeap() {
    malloc_trim(0);
}

}  // namespace merrimix
