#include "plat/Memory.h"

#include <new>

namespace plat
{

namespace
{
HostMemoryObserver* g_observer = nullptr;
}

void* HostAlloc(std::size_t bytes)
{
    void* ptr = ::operator new(bytes);
    if (g_observer)
        g_observer->Allocated(ptr, bytes);
    return ptr;
}

void HostFree(void* ptr) noexcept
{
    if (ptr && g_observer)
    {
        if (!g_observer->Freeing(ptr))
            return;
        g_observer->Freed(ptr);
    }
    ::operator delete(ptr);
}

void SetHostMemoryObserver(HostMemoryObserver* observer)
{
    g_observer = observer;
}

} // namespace plat
