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

Faults::Fault* Faults::Match(int32_t code, const std::string& name, bool failure)
{
    for (Fault& fault : faults_)
        if (fault.code == code && (!fault.scope.name || *fault.scope.name == name) &&
            fault.result.has_value() == failure)
            return &fault;
    return nullptr;
}

std::optional<int32_t> Faults::TakeFailure(int32_t code, const std::string& name)
{
    Fault* fault = Match(code, name, true);
    if (!fault)
        return std::nullopt;
    std::optional<int32_t> result = fault->result;
    if (fault->scope.once)
        faults_.erase(faults_.begin() + (fault - faults_.data()));
    return result;
}

std::optional<Malformation> Faults::TakeMalformation(int32_t code, const std::string& name)
{
    Fault* fault = Match(code, name, false);
    if (!fault)
        return std::nullopt;
    std::optional<Malformation> how = fault->how;
    if (fault->scope.once)
        faults_.erase(faults_.begin() + (fault - faults_.data()));
    return how;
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
