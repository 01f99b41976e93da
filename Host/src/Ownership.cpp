#include "host/Ownership.h"

namespace host
{

Ownership::Ownership()
{
    plat::SetHostMemoryObserver(this);
}

Ownership::~Ownership()
{
    plat::SetHostMemoryObserver(nullptr);
}

void* Ownership::AllocateReply(size_t bytes, const std::string& what)
{
    pending_ = &what;
    void* ptr = plat::HostAlloc(bytes);
    pending_ = nullptr;
    return ptr;
}

void Ownership::Dispose(void* ptr, const std::string& what)
{
    auto it = live_.find(ptr);
    if (it != live_.end())
        it->second.what = what;
    plat::HostFree(ptr);
}

size_t Ownership::SizeOf(const void* ptr) const
{
    auto it = live_.find(ptr);
    return it == live_.end() ? 0 : it->second.bytes;
}

void Ownership::Allocated(void* ptr, size_t bytes)
{
    freed_.erase(ptr);
    live_[ptr] = Live{bytes, ++sequence_, pending_ ? *pending_ : std::string()};
}

bool Ownership::Freeing(void* ptr)
{
    if (live_.count(ptr))
        return true;
    auto previous = freed_.find(ptr);
    if (previous == freed_.end())
        return true;
    if (report)
        report(Describe(previous->second) + " freed twice");
    return false;
}

void Ownership::Freed(void* ptr)
{
    auto it = live_.find(ptr);
    if (it == live_.end())
        return;
    // Described only if it is freed again: most blocks never are.
    freed_[ptr] = std::move(it->second);
    live_.erase(it);
}

std::string Ownership::Describe(const Live& live) const
{
    if (!live.what.empty())
        return live.what;
    return "block of " + std::to_string(live.bytes) + " bytes allocated by the module";
}

std::vector<std::string> Ownership::Unreleased(uint64_t mark, const std::string& during,
                                               const void* handedOver)
{
    std::map<uint64_t, const void*> held;
    for (const auto& [ptr, live] : live_)
        if (live.sequence > mark && ptr != handedOver)
            held.emplace(live.sequence, ptr);
    std::vector<std::string> faults;
    for (const auto& [sequence, ptr] : held)
    {
        faults.push_back(Describe(live_.at(ptr)) + " not freed by the end of " + during);
        plat::HostFree(const_cast<void*>(ptr));
    }
    return faults;
}

std::vector<std::string> Ownership::Reclaim()
{
    return Unreleased(0, "the session");
}

} // namespace host
