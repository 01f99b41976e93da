#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace
{

std::atomic<size_t> g_live{0};

void* Allocate(std::size_t bytes) noexcept
{
    void* ptr = std::malloc(bytes ? bytes : 1);
    if (ptr)
        g_live.fetch_add(malloc_usable_size(ptr), std::memory_order_relaxed);
    return ptr;
}

void* AllocateOrThrow(std::size_t bytes)
{
    void* ptr = Allocate(bytes);
    if (!ptr)
        throw std::bad_alloc();
    return ptr;
}

void Release(void* ptr) noexcept
{
    if (!ptr)
        return;
    g_live.fetch_sub(malloc_usable_size(ptr), std::memory_order_relaxed);
    std::free(ptr);
}

} // namespace

namespace bench
{

size_t LiveBytes()
{
    return g_live.load(std::memory_order_relaxed);
}

} // namespace bench

void* operator new(std::size_t bytes)
{
    return AllocateOrThrow(bytes);
}

void* operator new[](std::size_t bytes)
{
    return AllocateOrThrow(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    return Allocate(bytes);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept
{
    return Allocate(bytes);
}

void operator delete(void* ptr) noexcept
{
    Release(ptr);
}

void operator delete[](void* ptr) noexcept
{
    Release(ptr);
}

void operator delete(void* ptr, std::size_t) noexcept
{
    Release(ptr);
}

void operator delete[](void* ptr, std::size_t) noexcept
{
    Release(ptr);
}

void operator delete(void* ptr, const std::nothrow_t&) noexcept
{
    Release(ptr);
}

void operator delete[](void* ptr, const std::nothrow_t&) noexcept
{
    Release(ptr);
}
