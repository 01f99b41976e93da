#include "plat/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

struct Recorder : plat::HostMemoryObserver
{
    std::vector<std::pair<void*, std::size_t>> allocated;
    std::vector<void*> freed;
    void Allocated(void* ptr, std::size_t bytes) override { allocated.emplace_back(ptr, bytes); }
    void Freed(void* ptr) override { freed.push_back(ptr); }
};

// Refuses the free of a block it saw freed already, as the host's checks do.
struct Checker : Recorder
{
    bool Freeing(void* ptr) override { return std::find(freed.begin(), freed.end(), ptr) == freed.end(); }
};

} // namespace

TEST(HostMemory, ObserverSeesEachBlockAllocatedAndFreed)
{
    Recorder recorder;
    plat::SetHostMemoryObserver(&recorder);
    void* block = plat::HostAlloc(12);
    std::memset(block, 0xAB, 12);
    plat::HostFree(block);
    plat::HostFree(nullptr);
    plat::SetHostMemoryObserver(nullptr);

    ASSERT_EQ(recorder.allocated.size(), 1u);
    EXPECT_EQ(recorder.allocated[0].first, block);
    EXPECT_EQ(recorder.allocated[0].second, 12u);
    EXPECT_EQ(recorder.freed, std::vector<void*>{block});
}

TEST(HostMemory, ObserverMayRefuseTheSecondFreeOfABlock)
{
    Checker checker;
    plat::SetHostMemoryObserver(&checker);
    void* block = plat::HostAlloc(8);
    plat::HostFree(block);
    plat::HostFree(block);
    plat::SetHostMemoryObserver(nullptr);
    EXPECT_EQ(checker.freed, std::vector<void*>{block});
}
