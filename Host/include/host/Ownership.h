#pragma once

// Watches every block that crosses the boundary (plat::HostAlloc, plat::HostFree) and checks the
// ownership rules: each reply the host hands out is freed by the module, each block a module
// allocates during an export is handed over or freed by the export's end, nothing is freed twice
// (a second free is refused and reported, so it never reaches the allocator).

#include "host/RequestClock.h"

#include <plat/Memory.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace host
{

class Ownership : public plat::HostMemoryObserver
{
public:
    // The checks made outside a request are timed on clock while it is timing.
    explicit Ownership(RequestClock& clock);
    ~Ownership() override;
    Ownership(const Ownership&) = delete;
    Ownership& operator=(const Ownership&) = delete;

    // A block made by the host for a reply; what says which request it answers.
    void* AllocateReply(size_t bytes, const std::string& what);
    // The host takes over a block the module handed it, then frees it.
    void Dispose(void* ptr, const std::string& what);
    bool IsLive(const void* ptr) const { return live_.count(ptr) != 0; }
    // The size of a block still held, 0 for any other pointer.
    size_t SizeOf(const void* ptr) const;

    // Marks the start of an export call; Unreleased answers what was allocated since and is
    // still held, and frees it so one fault is reported once.
    uint64_t Mark() const { return sequence_; }
    // handedOver, the block an export returned to the host, is not counted.
    std::vector<std::string> Unreleased(uint64_t mark, const std::string& during,
                                        const void* handedOver = nullptr);
    // Every block still held, then freed.
    std::vector<std::string> Reclaim();

    // Where a fault found while a block is freed goes (a block freed twice).
    std::function<void(std::string)> report;

    void Allocated(void* ptr, size_t bytes) override;
    // Refuses the free of a block already freed, reporting it by name.
    bool Freeing(void* ptr) override;
    void Freed(void* ptr) override;

private:
    struct Live
    {
        size_t bytes;
        uint64_t sequence;
        std::string what; // empty for a module's block
    };
    std::string Describe(const Live& live) const;
    template <class Check>
    auto Timed(Check check);
    void Record(void* ptr, size_t bytes);
    bool MayFree(void* ptr);

    std::unordered_map<const void*, Live> live_;
    std::unordered_map<const void*, Live> freed_;
    uint64_t sequence_ = 0;
    const std::string* pending_ = nullptr;
    RequestClock& clock_;
};

} // namespace host
