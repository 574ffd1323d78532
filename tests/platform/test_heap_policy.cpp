// The heap policy: a large block of a list comes from the heap, and freeing it keeps the memory for
// the next list instead of handing it back to the system.

#include "platform/HeapPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

TEST(HeapPolicy, LargeBlocksComeFromTheHeapAndStayForTheNext) {
#if defined(__GLIBC__)
    platform::KeepFreedHeap();
    constexpr size_t kBlock = 4 * 1024 * 1024; // the cells of a 10,000-line list
    const size_t mappings = mallinfo2().hblks;
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
    EXPECT_EQ(mallinfo2().hblks, mappings) << "no mapping of its own";
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, kBlock) << "kept in the heap for reuse";
#else
    GTEST_SKIP() << "the policy is for the GNU C library";
#endif
}
