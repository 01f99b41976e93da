#pragma once

#include <cstddef>

namespace plat
{

// The one allocator pair for memory that crosses the host boundary (payloads, replies,
// display texts, the handshake answer). Exactly ::operator new and ::operator delete, so any
// host built with the same C++ runtime can free what a module allocates and the reverse.
void* HostAlloc(std::size_t bytes);
void HostFree(void* ptr) noexcept;

// Sees every HostAlloc and HostFree, so a party that owns blocks (the host stand-in) can check
// who frees what. At most one observer; null removes it.
class HostMemoryObserver
{
public:
    virtual ~HostMemoryObserver() = default;
    virtual void Allocated(void* ptr, std::size_t bytes) = 0;
    // A checking hook, asked before a block is freed: false refuses the free, for a block the
    // observer knows was freed already, so a double free is reported instead of reaching the
    // allocator. Freed follows only when the free goes ahead.
    virtual bool Freeing(void* ptr)
    {
        (void)ptr;
        return true;
    }
    virtual void Freed(void* ptr) = 0;
};

void SetHostMemoryObserver(HostMemoryObserver* observer);

} // namespace plat
