#include "host/Faults.h"

#include <cstring>

namespace host
{

void Faults::Fail(int32_t code, int32_t result, FaultScope scope)
{
    faults_.push_back({code, std::move(scope), result, std::nullopt});
}

void Faults::Malform(int32_t code, Malformation how, FaultScope scope)
{
    faults_.push_back({code, std::move(scope), std::nullopt, how});
}

// The first fault of the kind that hits this request, used up if it was for once only.
std::optional<Faults::Fault> Faults::Take(int32_t code, const std::string& name, bool failure)
{
    for (auto it = faults_.begin(); it != faults_.end(); ++it)
    {
        if (it->code != code || (it->scope.name && *it->scope.name != name) ||
            it->result.has_value() != failure)
            continue;
        Fault fault = *it;
        if (fault.scope.once)
            faults_.erase(it);
        return fault;
    }
    return std::nullopt;
}

std::optional<int32_t> Faults::TakeFailure(int32_t code, const std::string& name)
{
    const std::optional<Fault> fault = Take(code, name, true);
    return fault ? fault->result : std::nullopt;
}

std::optional<Malformation> Faults::TakeMalformation(int32_t code, const std::string& name)
{
    const std::optional<Fault> fault = Take(code, name, false);
    return fault ? fault->how : std::nullopt;
}

namespace
{

Block FourBytes(int32_t value)
{
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return Block::Raw(std::move(bytes));
}

} // namespace

Block Malformed(Block reply, Malformation how)
{
    switch (how)
    {
    case Malformation::NullData:
        reply.null = true;
        reply.bytes.clear();
        if (reply.size == 0)
            reply.size = -1;
        return reply;
    case Malformation::NoTerminator:
        if (reply.bytes.empty())
            return Block::Raw({'X'});
        reply.bytes.back() = 'X';
        return reply;
    case Malformation::WrongSizeWord:
        if (reply.bytes.empty())
            return Block::Raw({2, 0, 0, 0});
        reply.bytes[0] ^= 0x04;
        return reply;
    case Malformation::ExtraBytes:
        if (reply.size == -1)
            reply = FourBytes(reply.integer);
        reply.bytes.insert(reply.bytes.end(), 4, 0);
        return Block::Raw(std::move(reply.bytes));
    case Malformation::NotInteger:
        if (reply.size == -1)
            return FourBytes(reply.integer);
        return Block::Int(0);
    }
    return reply;
}

} // namespace host
