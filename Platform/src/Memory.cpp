#include "plat/Memory.h"

#include <new>

namespace plat
{

void* HostAlloc(std::size_t bytes)
{
    return ::operator new(bytes);
}

void HostFree(void* ptr) noexcept
{
    ::operator delete(ptr);
}

} // namespace plat
