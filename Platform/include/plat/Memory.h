#pragma once

#include <cstddef>

namespace plat
{

// The one allocator pair for memory that crosses the host boundary (payloads, replies,
// display texts, the handshake answer). Exactly ::operator new and ::operator delete, so any
// host built with the same C++ runtime can free what a module allocates and the reverse.
void* HostAlloc(std::size_t bytes);
void HostFree(void* ptr) noexcept;

} // namespace plat
