#include "host/Ownership.h"

namespace host
{

Ownership::Ownership(RequestClock& clock) : clock_(clock)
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

namespace
{

// Moves a record between the live and the freed blocks without making a new one: most blocks are
// made at an address freed just before.
template <class Map>
void MoveRecord(Map& from, Map& to, const void* ptr, typename Map::mapped_type* replacement = nullptr)
{
    auto node = from.extract(ptr);
    if (node.empty())
    {
        if (replacement)
            to[ptr] = std::move(*replacement);
        return;
    }
    if (replacement)
        node.mapped() = std::move(*replacement);
    auto placed = to.insert(std::move(node));
    if (!placed.inserted)
        placed.position->second = std::move(placed.node.mapped());
}

} // namespace

template <class Check>
auto Ownership::Timed(Check check)
{
    if (!clock_.timing || clock_.answering > 0)
        return check();
    ++clock_.checks;
    TimedScope timed(clock_, clock_.checking);
    return check();
}

void Ownership::Allocated(void* ptr, size_t bytes)
{
    Timed([&] { Record(ptr, bytes); });
}

bool Ownership::Freeing(void* ptr)
{
    return Timed([&] { return MayFree(ptr); });
}

void Ownership::Freed(void* ptr)
{
    Timed([&] { MoveRecord(live_, freed_, ptr); });
}

void Ownership::Record(void* ptr, size_t bytes)
{
    Live live{bytes, ++sequence_, pending_ ? *pending_ : std::string()};
    MoveRecord(freed_, live_, ptr, &live);
}

bool Ownership::MayFree(void* ptr)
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
