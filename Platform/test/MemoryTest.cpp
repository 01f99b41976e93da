#include "plat/Memory.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(HostMemory, BlockFromHostAllocIsUsableAndFreedByHostFree)
{
    void* block = plat::HostAlloc(12);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 12);
    plat::HostFree(block);
    plat::HostFree(nullptr);
}
