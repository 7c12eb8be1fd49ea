#include "platform/heap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace merrimix {
namespace {

/// How many heaps the allocator keeps, as it tells them.
int heapsKept() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* const out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    const std::string info(text, size);
    std::free(text);
    int heaps = 0;
    for (std::size_t at = info.find("<heap nr="); at != std::string::npos;
         at = info.find("<heap nr=", at + 1))
        ++heaps;
    return heaps;
}

// Run in a process of its own, as the app runs it first thing: the allocator settles how many heaps
// it may make once the first thread asks for one.
TEST(HeapDeathTest, ThreadsShareTwoHeapsWhateverTheirNumber) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            arrangeHeap();
            std::vector<std::jthread> threads;
            for (int i = 0; i < 8; ++i)
                threads.emplace_back([] {
                    std::vector<std::vector<char>> blocks;
                    for (int j = 0; j < 100; ++j) blocks.emplace_back(1000);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                });
            threads.clear();
            std::exit(heapsKept() <= 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace merrimix
